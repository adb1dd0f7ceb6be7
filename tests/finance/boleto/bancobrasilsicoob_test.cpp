// Banco do Brasil through Sicoob: the composite nosso número and its modulo 11 digit, barcodes
// worked by hand (data/gerar_bbsicoob.py does the same sums independently), the correspondent's
// remittance against a reference file, and its return built independently and read back.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancobrasilsicoob.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <QFile>
#include <gtest/gtest.h>

namespace bancobrasilsicoob_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void configurarBBSicoob(TVIRuBoleto& boleto, const QString& convenio = QStringLiteral("1234567890"))
{
    BoletoTeste::configurar(boleto, convenio, TVIRuTipoCobranca::cobBancoDoBrasilSICOOB);
    TVIRuCedente& c = boleto.Cedente();
    c.setConta(QStringLiteral("123456"));
    c.ContaDigito = QStringLiteral("7");
    c.CodigoTransmissao = QStringLiteral("54321");
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"00195101600000150000000001234567890000012301", "00190.00009 01234.567897 00000.123018 5 10160000015000"},
    {"00191112800000234990000000000012345000000117", "00190.00009 00000.012344 50000.001177 1 11280000023499"},
    {"00196132700999999990000009876543210999999918", "00190.00009 09876.543217 09999.999189 6 13270099999999"},
};

}  // namespace

TEST(BancoBrasilSicoob, IdentityAndPrintedFields)
{
    TVIRuBoleto boleto;
    configurarBBSicoob(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Banco do Brasil"));
    EXPECT_EQ(boleto.Banco().Numero(), 1);
    EXPECT_EQ(boleto.Banco().NumeroCorrespondente(), 756);
    EXPECT_EQ(TVIRuBancoBrasilSICOOB::ProblemasDeLayout(), QStringList());
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("123"), Currency(150), QDate(2025, 3, 10));
    EXPECT_EQ(t.Carteira(), QStringLiteral("01"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000123"));
    // 12345678900000123 weighed 9, 8 ... 2 from the last digit: 343, remainder 2.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("12345678900000123"));
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("2"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/00123456-7"));
    // Remainder 10 gives 0; the remainders below it are the digit itself.
    struct Case {
        const char* convenio;
        const char* numero;
        const char* digito;
    };
    for (const Case& c : {Case{"0000012345", "1", "0"}, Case{"9876543210", "9999999", "0"}, Case{"1234567890", "1", "5"}}) {
        boleto.Cedente().Convenio = QLatin1String(c.convenio);
        t.setNossoNumero(QLatin1String(c.numero));
        EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QLatin1String(c.digito)) << c.convenio;
    }
}

TEST(BancoBrasilSicoob, BarcodesAndLines)
{
    struct Case {
        const char* convenio;
        const char* nossoNumero;
        const char* carteira;
        QDate vencimento;
        Currency valor;
    };
    const Case cases[] = {
        {"1234567890", "123", "1", QDate(2025, 3, 10), Currency(150)},
        {"0000012345", "1", "17", QDate(2025, 6, 30), Currency::fromScaled(23499, 2)},
        {"9876543210", "9999999", "18", QDate(2026, 1, 15), Currency::fromScaled(99999999, 2)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        TVIRuBoleto boleto;
        configurarBBSicoob(boleto, QLatin1String(c.convenio));
        TVIRuTitulo& t = titulo(boleto, QLatin1String(c.carteira), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras)) << i;
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha)) << i;
    }
}

TEST(BancoBrasilSicoob, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

// A short convênio would move the number and carteira inside the barcode; a long one is cut nowhere.
TEST(BancoBrasilSicoob, RefusesWhatDoesNotFit)
{
    TVIRuBoleto boleto;
    configurarBBSicoob(boleto, QStringLiteral("12345"));
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Convênio (10 dígitos), nosso número (7) e carteira (2) não formam o campo livre do Banco do "
                             "Brasil via Sicoob: 00000012345000000101"));
    boleto.Cedente().Convenio = QStringLiteral("12345678901");
    EXPECT_EQ(msg([&] { boleto.Banco().CalcularDigitoVerificador(t); }),
              QStringLiteral("Convênio deve ter até 10 dígitos para o Banco do Brasil via Sicoob: 12345678901"));
    boleto.Cedente().Convenio = QStringLiteral("1234567890");
    t.EspecieDoc = QStringLiteral("DMI");
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }),
              QStringLiteral("Espécie do título deve ter 2 caracteres para o Banco do Brasil via Sicoob: DMI"));
    EXPECT_EQ(t.EspecieDoc, QStringLiteral("DMI"));
    t.EspecieDoc = QStringLiteral("DM");
    boleto.Cedente().CodigoTransmissao = QStringLiteral("12345678");
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }),
              QStringLiteral("Código de transmissão deve ter até 7 dígitos para o Banco do Brasil via Sicoob: 12345678"));
}

TEST(BancoBrasilSicoob, CodeTables)
{
    TVIRuBoleto boleto;
    configurarBBSicoob(boleto);
    TVIRuBanco& b = boleto.Banco();
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Confirmação de Entrada de Título"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoTipoCobrancaAlterado), QStringLiteral("72-Alteração de tipo de cobrança"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(3), T::toRetornoComandoRecusado);
    EXPECT_EQ(b.CodOcorrenciaToTipo(72), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(7), T::toRemessaConcederDesconto);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoComandoRecusado, 14),
              QStringLiteral("14 - Identificação da distribuição do bloqueto inválida"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoComandoRecusado, 88), QStringLiteral("88 – Arquivo em duplicidade"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoComandoRecusado, 70), QString());
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoBaixaSolicitada, 90), QStringLiteral("90-Baixa automática"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroConfirmado, 0), QStringLiteral("00-Por meio magnético"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoTituloEmSer, 0), QString());
}

TEST(BancoBrasilSicoob, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarBBSicoob(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    t1.PercentualMulta = Currency(2);
    t1.setDataProtesto(QDate(2025, 3, 15));
    t1.ValorDesconto = Currency(5);
    t1.DataDesconto = QDate(2025, 3, 1);
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("1"), QStringLiteral("2"), Currency::fromScaled(23499, 2),
                             QDate(2025, 3, 20));
    t2.NumeroDocumento = QStringLiteral("NF1001-2");
    t2.EspecieDoc = QStringLiteral("NP");
    t2.ValorMoraJuros = Currency::fromScaled(33, 2);
    t2.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Maria Souza");
    t2.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("111.444.777-35");
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    const QByteArray esperado = BoletoTeste::lerArquivo(QStringLiteral("bbsicoob_remessa_240.rem"));
    // Masked on purpose: the day the file is written.
    EXPECT_EQ(BoletoTeste::mascarar(bytes, 1, {{189, 8}}), esperado);
    EXPECT_EQ(t1.EspecieDoc, QStringLiteral("02"));   // the code written replaces the species
    // Written again, the stored code is written as it stands.
    EXPECT_EQ(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{189, 8}}), esperado);
}

TEST(BancoBrasilSicoob, Return240ReadsSegmentsTAndU)
{
    TVIRuBoleto boleto;
    configurarBBSicoob(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("bbsicoob_retorno_240.ret")), QString());
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 7);   // given back after the reading
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("00012345678900000001"));
    EXPECT_EQ(a.Carteira(), QStringLiteral("01"));
    EXPECT_EQ(a.Vencimento(), QDate(2025, 3, 10));
    EXPECT_EQ(a.ValorRecebido, Currency(151));
    EXPECT_EQ(a.ValorMoraJuros, Currency(1));
    EXPECT_EQ(a.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando, QStringList({QStringLiteral("01-Liquidação normal")}));
    const TVIRuTitulo& b = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.OcorrenciaOriginal.Tipo, T::toRetornoComandoRecusado);
    EXPECT_FALSE(b.Vencimento().isValid());
    EXPECT_FALSE(b.DataOcorrencia.isValid());
    EXPECT_EQ(b.MotivoRejeicaoComando, QStringList({"00", "45"}));
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando, QStringList({QString(), QStringLiteral("45 – Nome do Pagador não informado")}));

    // Another beneficiary's file is refused.
    boleto.Cedente().setCNPJCPF(QStringLiteral("52998224725"));
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("bbsicoob_retorno_240.ret")),
              QStringLiteral("CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"));

    // A truncated file (no trailer) is refused.
    QStringList linhas = QString::fromLatin1(BoletoTeste::lerArquivo(QStringLiteral("bbsicoob_retorno_240.ret")))
                             .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    linhas.removeLast();
    boleto.Cedente().setCNPJCPF(QStringLiteral("11222333000181"));
    EXPECT_NE(msg([&] { boleto.Banco().BancoClass().LerRetorno240(linhas); }).indexOf(u"trailer"), -1);
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 7);
}

}  // namespace bancobrasilsicoob_test
