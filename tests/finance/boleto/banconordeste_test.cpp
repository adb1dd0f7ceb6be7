// Banco do Nordeste: the nosso número digit, barcodes and digitable lines worked by hand, the
// CNAB 400 remittance against a reference file, a return built field by field, and code tables.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanconordeste.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace banconordeste_test {

using BoletoTeste::msg;
using BoletoTeste::retornoLido;
using BoletoTeste::titulo;

namespace {

void configurarNordeste(TVIRuBoleto& boleto, const QString& agencia = QStringLiteral("1234"),
                        const QString& conta = QStringLiteral("12345"), const QString& digito = QStringLiteral("6"))
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoDoNordeste);
    boleto.Cedente().setAgencia(agencia);
    boleto.Cedente().setConta(conta);
    boleto.Cedente().ContaDigito = digito;
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"00491101600000100001234001234560001234321000", "00491.23409 01234.560009 12343.210006 1 10160000010000"},
    {"00496100000001234560012765432100000007851000", "00490.01274 65432.100009 00078.510005 6 10000000123456"},
    {"00491132700000000019999000000199999999431000", "00499.99907 00000.199992 99994.310003 1 13270000000001"},
};

QStringList linhas(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

}  // namespace

TEST(BancoNordeste, IdentityDigitsAndPrintedFields)
{
    TVIRuBoleto boleto;
    configurarNordeste(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Banco do Nordeste"));
    EXPECT_EQ(boleto.Banco().Numero(), 4);
    struct Case { const char* carteira; const char* tipo; };
    const Case cases[] = {{"01", "21"}, {"04", "21"}, {"02", "41"}, {"05", "41"}, {"06", "31"}, {"I", "51"}, {"07", "07"}, {"i", "i"}};
    for (const Case& c : cases)
        EXPECT_EQ(TVIRuBancoNordeste::CarteiraToTipoOperacao(QLatin1String(c.carteira)), QLatin1String(c.tipo)) << c.carteira;
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("01"), QStringLiteral("1234"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("0001234-3"));
    EXPECT_EQ(boleto.Banco().MontarCampoCarteira(t), QStringLiteral("21"));
    t.setNossoNumero(QStringLiteral("7"));   // 7 x 2 = 14, remainder 3: 8
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("8"));
    t.setNossoNumero(QStringLiteral("6"));   // 12, remainder 1: 0
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("0"));
    boleto.Cedente().setConta(QStringLiteral("0012345"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234 / 0012345-6"));
}

TEST(BancoNordeste, BarcodesAndLinesWorkedByHand)
{
    struct Case {
        const char* agencia;
        const char* conta;
        const char* digito;
        const char* carteira;
        const char* nossoNumero;
        Currency valor;
        QDate vencimento;
    };
    const Case cases[] = {
        {"1234", "12345", "6", "01", "1234", Currency(100), QDate(2025, 3, 10)},
        {"12", "7654321", "0", "I", "7", Currency::fromScaled(123456, 2), QDate(2025, 2, 22)},
        {"9999", "1", "9", "06", "9999999", Currency::fromScaled(1, 2), QDate(2026, 1, 15)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        TVIRuBoleto boleto;
        configurarNordeste(boleto, QLatin1String(c.agencia), QLatin1String(c.conta), QLatin1String(c.digito));
        TVIRuTitulo& t = titulo(boleto, QLatin1String(c.carteira), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras)) << i;
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha)) << i;
    }
    // A carteira that is not two digits would shorten the barcode.
    TVIRuBoleto boleto;
    configurarNordeste(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("X"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }), QStringLiteral("Carteira inválida para o Banco do Nordeste: X"));
    t.setCarteira(QStringLiteral("01"));
    boleto.Cedente().ContaDigito = QStringLiteral("12");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Dígito da conta deve ter até 1 dígito para o Banco do Nordeste: 12"));
}

TEST(BancoNordeste, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoNordeste, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarNordeste(boleto);
    TVIRuTitulo& a = titulo(boleto, QStringLiteral("01"), QStringLiteral("1234"), Currency(200), QDate(2025, 3, 10));
    a.PercentualMulta = Currency(5);
    a.MultaValorFixo = true;   // 5.00 of 200.00: 2.5 %, written 02
    a.setDiasDeProtesto(5);
    a.EspecieDoc = QStringLiteral(" DM ");
    a.Instrucao1 = QStringLiteral("7");
    TVIRuTitulo& b = titulo(boleto, QStringLiteral("02"), QStringLiteral("5678"), Currency::fromScaled(9990, 2), QDate(2025, 4, 20));
    b.EspecieDoc = QStringLiteral("XYZ");
    b.ValorDesconto = Currency(1);
    b.DataDesconto = QDate(2025, 4, 10);
    b.Aceite = TVIRuAceiteTitulo::atSim;
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(bytes, 1, {{95, 6}}), QStringLiteral("nordeste_remessa_400.rem"));
    const QStringList l = linhas(bytes);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[1].mid(31, 2), QStringLiteral("02"));
    EXPECT_EQ(l[1].mid(147, 2), QStringLiteral("01"));
    EXPECT_EQ(l[1].mid(156, 4), QStringLiteral("0700"));
    EXPECT_EQ(l[1].mid(391, 3), QStringLiteral("050"));
    EXPECT_EQ(l[2].mid(147, 3), QStringLiteral("XYS"));
    EXPECT_EQ(l[2].mid(391, 3), QStringLiteral("990"));   // no protest term
    EXPECT_EQ(l[2].mid(86, 13), QStringLiteral("0000000000100"));
    EXPECT_EQ(l[2].mid(179, 13), QStringLiteral("0000000000100"));
    EXPECT_EQ(l[2].mid(107, 1), QStringLiteral("4"));
    EXPECT_EQ(TVIRuBancoNordeste::ProblemasDeLayout(), QStringList());

    a.setDiasDeProtesto(120);
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(8); }), QStringLiteral("Prazo de protesto acima de 99 dias para o Banco do Nordeste: 120"));
}

TEST(BancoNordeste, Return400ReadsAnIndependentFile)
{
    TVIRuBoleto boleto;
    configurarNordeste(boleto);
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("nordeste_retorno_400.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 15));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 17));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("0001234"));
    EXPECT_TRUE(a.DescricaoMotivoRejeicaoComando.isEmpty());   // 297 is the credit date here
    EXPECT_EQ(a.DataCredito, QDate(2025, 3, 17));
    EXPECT_EQ(a.ValorRecebido, Currency(153));
    const TVIRuTitulo& b = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoRegistroRecusado);
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("01-Falta valor do IOC."), QStringLiteral("18-Vencimento Inválido.")}));
    EXPECT_TRUE(b.MotivoRejeicaoComando.isEmpty());

    EXPECT_EQ(retornoLido(boleto, QStringLiteral("nordeste_retorno_400_valor_nao_numerico.ret")),
              QStringLiteral("Linha 2 do arquivo de retorno: posições 153 a 165 deveriam ser numéricas (\"00000000150X0\")"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);
    EXPECT_NE(retornoLido(boleto, QStringLiteral("nordeste_retorno_400_truncado.ret")).indexOf(u"trailer"), -1);
    boleto.Cedente().setConta(QStringLiteral("999"));
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("nordeste_retorno_400.ret")),
              QStringLiteral("Agencia: 1234 \\ Conta: 0012345 do arquivo não correspondem aos dados do Cedente!"));
}

TEST(BancoNordeste, CodeTables)
{
    using O = TVIRuTipoOcorrencia;
    TVIRuBoleto boleto;
    configurarNordeste(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), O::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(O::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(O::toRetornoRegistroConfirmado), QStringLiteral("02"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoLiquidado, 0), QStringLiteral("00-Titulo pago com dinheiro"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoLiquidado, 7), QStringLiteral("07 - Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoBaixadoViaArquivo, 10), QStringLiteral("10=Baixa comandada pelo cliente"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoRegistroRecusado, 7), QStringLiteral("Agencia\\Conta\\Digito invalido"));
    EXPECT_EQ(TVIRuBancoNordeste::MotivoRejeicaoColuna(280), QStringLiteral("01-Falta valor do IOC."));
    EXPECT_EQ(TVIRuBancoNordeste::MotivoRejeicaoColuna(357), QString());
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(19), O::toRemessaCancelarInstrucaoProtesto);
}

}  // namespace banconordeste_test
