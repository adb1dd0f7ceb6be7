// Banese: the nosso número digit and the ASBACE key, barcodes and digitable lines worked by
// hand, the CNAB 400 and 240 remittances against reference files, returns built field by field,
// and code tables.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancobanese.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancobanese_test {

using BoletoTeste::msg;
using BoletoTeste::retornoLido;
using BoletoTeste::titulo;

namespace {

void configurarBanese(TVIRuBoleto& boleto, const QString& agencia = QStringLiteral("12"),
                      const QString& conta = QStringLiteral("12345"), const QString& digito = QStringLiteral("6"))
{
    BoletoTeste::configurar(boleto, QStringLiteral("123"), TVIRuTipoCobranca::cobBanese);
    boleto.Cedente().setAgencia(agencia);
    boleto.Cedente().setConta(conta);
    boleto.Cedente().ContaDigito = digito;
    boleto.Cedente().AgenciaDigito = QStringLiteral("0");
    boleto.Cedente().CodigoCedente = QStringLiteral("123456");
}

TVIRuBancoBanese& banese(TVIRuBoleto& boleto)
{
    return static_cast<TVIRuBancoBanese&>(boleto.Banco().BancoClass());
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"04794101600000100001200012345600001234704708", "04791.20008 12345.600006 12347.047081 4 10160000010000"},
    {"04798100000001234564700000001000000001504781", "04794.70007 00001.000009 00015.047814 8 10000000123456"},
    {"04797132700000000011298765432187654321604745", "04791.29876 65432.187659 43216.047456 7 13270000000001"},
};

QStringList linhas(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

void titulosRemessa(TVIRuBoleto& boleto)
{
    TVIRuTitulo& a = titulo(boleto, QStringLiteral("1"), QStringLiteral("1234"), Currency(150), QDate(2025, 3, 10));
    a.ValorMoraJuros = Currency::fromScaled(25, 2);
    a.DataMoraJuros = QDate(2025, 3, 11);
    a.setDataProtesto(QDate(2025, 3, 15));
    a.setDiasDeProtesto(5);
    a.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento")};
    TVIRuTitulo& b = titulo(boleto, QStringLiteral("1"), QStringLiteral("5678"), Currency::fromScaled(9990, 2), QDate(2025, 4, 20));
    b.PercentualMulta = Currency(2);
    b.ValorDesconto = Currency(1);
    b.DataDesconto = QDate(1999, 12, 31);
    b.DataBaixa = QDate(2025, 5, 20);
    b.Instrucao1 = QStringLiteral("1");
    b.Sacado.Pessoa = TVIRuPessoa::pJuridica;
    b.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
}

}  // namespace

TEST(BancoBanese, IdentityKeyAndPrintedFields)
{
    TVIRuBoleto boleto;
    configurarBanese(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Banese"));
    EXPECT_EQ(boleto.Banco().Numero(), 47);
    boleto.Cedente().AgenciaDigito.clear();
    boleto.Cedente().ContaDigito.clear();
    EXPECT_EQ(msg([&] {
                  banese(boleto).EhObrigatorioAgenciaDV();
                  banese(boleto).EhObrigatorioContaDV();
              }),
              QStringLiteral("(nenhuma mensagem)"));
    boleto.Cedente().ContaDigito = QStringLiteral("6");
    EXPECT_EQ(banese(boleto).ASBACE(), QStringLiteral("      "));
    TVIRuTitulo& t = titulo(boleto, QString(), QStringLiteral("1234"), Currency(100), QDate(2025, 3, 10));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000001234"));
    // 012 + 00001234 weighs 2..9 from the right to remainder 4: 11 - 4 = 7.
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("7"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("000012347"));
    EXPECT_EQ(banese(boleto).CalcularCampoASBACE(t), QStringLiteral("1200012345600001234704708"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("12/000123456"));
    boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(banese(boleto).ASBACE(), QStringLiteral("1200 0123 4560 0001 2347 0470 8"));
}

TEST(BancoBanese, BarcodesAndLinesWorkedByHand)
{
    struct Case {
        const char* agencia;
        const char* conta;
        const char* digito;
        const char* nossoNumero;
        Currency valor;
        QDate vencimento;
    };
    const Case cases[] = {
        {"12", "12345", "6", "1234", Currency(100), QDate(2025, 3, 10)},
        {"47", "1", "0", "1", Currency::fromScaled(123456, 2), QDate(2025, 2, 22)},
        {"12", "98765432", "1", "87654321", Currency::fromScaled(1, 2), QDate(2026, 1, 15)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        TVIRuBoleto boleto;
        configurarBanese(boleto, QLatin1String(c.agencia), QLatin1String(c.conta), QLatin1String(c.digito));
        TVIRuTitulo& t = titulo(boleto, QString(), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras)) << i;
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha)) << i;
    }
}

TEST(BancoBanese, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

// The key is weighed as 23 digits: another size would give a key the bank cannot read.
TEST(BancoBanese, KeysOfAnotherSizeAreRefused)
{
    TVIRuBoleto boleto;
    configurarBanese(boleto, QStringLiteral("1A"));
    TVIRuTitulo& t = titulo(boleto, QString(), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }), QStringLiteral("Agência deve ter 2 dígitos para o Banese: 1A"));
    boleto.Cedente().setAgencia(QStringLiteral("12"));
    boleto.Cedente().ContaDigito = QStringLiteral("12");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Conta e dígito devem ter 8 e 1 dígitos para o Banese: 000012345-12"));
    boleto.Cedente().ContaDigito = QStringLiteral("6");
    t.setNossoNumero(QStringLiteral("123456789"));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Nosso número deve ter até 8 dígitos para o Banese: 123456789"));
}

TEST(BancoBanese, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarBanese(boleto);
    titulosRemessa(boleto);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(bytes, 1, {{95, 6}}), QStringLiteral("banese_remessa_400.rem"));
    const QStringList l = linhas(bytes);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[1].mid(62, 10), QStringLiteral("0000123470"));
    EXPECT_EQ(l[1].mid(156, 5), QStringLiteral("P6050"));
    EXPECT_EQ(l[2].mid(156, 5), QStringLiteral("01009"));   // the instructions; no interest
    EXPECT_EQ(l[2].mid(173, 6), QStringLiteral("000000"));   // a discount dated 1999
    EXPECT_EQ(l[2].mid(72, 10), QStringLiteral("1000000200"));
    EXPECT_EQ(l[2].mid(326, 8), QStringLiteral("80010000"));
    EXPECT_EQ(l[3].right(6), QStringLiteral("000004"));
    EXPECT_EQ(TVIRuBancoBanese::ProblemasDeLayout(), QStringList());
}

TEST(BancoBanese, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarBanese(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    boleto.Homologacao = true;
    titulosRemessa(boleto);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: file date and time (file header) and the batch header's date.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(BoletoTeste::mascarar(bytes, 1, {{144, 14}}), 2, {{192, 8}}),
                                   QStringLiteral("banese_remessa_240.rem"));
    const QStringList l = linhas(bytes);
    ASSERT_EQ(l.size(), 10);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(l[2 + i].mid(8, 6), QStringLiteral("0000%1%2").arg(i / 3 + 1).arg(QChar(u"PQR"[i % 3])));
    EXPECT_EQ(l[0].mid(191, 20), QStringLiteral("       REMESSA-TESTE"));
    EXPECT_EQ(l[2].mid(37, 20), QStringLiteral("00000000000000012347"));
    EXPECT_EQ(l[2].mid(220, 7), QStringLiteral("1052060"));   // protest in 5 days, no write-off date
    EXPECT_EQ(l[5].mid(220, 7), QStringLiteral("3001030"));
    EXPECT_EQ(l[4].mid(65, 24), QStringLiteral("000000000000000000000000"));   // no fine
    EXPECT_EQ(l[7].mid(65, 24), QStringLiteral("221042025000000000000200"));
    EXPECT_EQ(l[8].mid(17, 29), QStringLiteral("00000800000200000000000024990"));
    EXPECT_EQ(l[9].mid(23, 6), QStringLiteral("000010"));
    // A second remittance starts its numbering again.
    EXPECT_EQ(linhas(boleto.GerarRemessaBytes(8)).value(2).mid(8, 5), QStringLiteral("00001"));
}

TEST(BancoBanese, Return400ReadsAnIndependentFile)
{
    TVIRuBoleto boleto;
    configurarBanese(boleto);
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("banese_retorno_400.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 15));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("000001234"));
    EXPECT_EQ(a.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(a.ValorDocumento(), Currency(150));
    EXPECT_EQ(a.ValorRecebido, Currency(153));
    EXPECT_EQ(a.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(a.CodigoLiquidacao, QStringLiteral("03"));
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringList(4, QStringLiteral("00")));
    EXPECT_TRUE(a.DescricaoMotivoRejeicaoComando.isEmpty());
    const TVIRuTitulo& b = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoRegistroRecusado);
    EXPECT_EQ(b.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("08"), QStringLiteral("00"), QStringLiteral("16"), QStringLiteral("00")}));
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("NOSSO NUMERO INVALIDO"), QStringLiteral("DATA DE VENCIMENTO INVALIDA")}));

    boleto.Cedente().setCNPJCPF(QStringLiteral("11444777000161"));
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("banese_retorno_400.ret")), QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    boleto.Cedente().setCNPJCPF(QStringLiteral("11222333000181"));
    boleto.Cedente().setConta(QStringLiteral("999"));
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("banese_retorno_400.ret")), QStringLiteral("Agencia\\Conta do arquivo inválido"));
}

TEST(BancoBanese, Return400RefusesBadFiles)
{
    TVIRuBoleto boleto;
    configurarBanese(boleto);
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("banese_retorno_400_valor_nao_numerico.ret")),
              QStringLiteral("Linha 2 do arquivo de retorno: posições 156 a 165 deveriam ser numéricas (\"000001X000\")"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);
    EXPECT_NE(retornoLido(boleto, QStringLiteral("banese_retorno_400_truncado.ret")).indexOf(u"trailer"), -1);
}

TEST(BancoBanese, Return240ReadsAnIndependentFile)
{
    TVIRuBoleto boleto;
    configurarBanese(boleto);
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("banese_retorno_240.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 15));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 17));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("000001234"));
    EXPECT_EQ(a.CodigoLiquidacaoDescricao, QStringLiteral("Agências CAIXA"));
    EXPECT_EQ(a.Liquidacao.Banco, 104);   // 000: paid at the bank itself
    EXPECT_EQ(a.ValorPago, Currency::fromScaled(10250, 2));
    EXPECT_EQ(a.DataCredito, QDate(2025, 3, 17));
    const TVIRuTitulo& b = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.SeuNumero, QStringLiteral("000005678"));   // all zeros: the nosso número stands in
    EXPECT_EQ(b.Liquidacao.Banco, 237);
    EXPECT_EQ(b.MotivoRejeicaoComando, (QStringList{QStringLiteral("8"), QStringLiteral("16")}));
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("NOSSO NUMERO INVALIDO"), QStringLiteral("DATA DE VENCIMENTO INVALIDA")}));

    boleto.DataArquivo = QDate(2020, 1, 1);
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("banese_retorno_240_data_zerada.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.DataArquivo, QDate(2020, 1, 1));
}

TEST(BancoBanese, Return240RefusesBadFiles)
{
    TVIRuBoleto boleto;
    configurarBanese(boleto);
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("banese_retorno_240_valor_nao_numerico.ret")),
              QStringLiteral("Linha 3 do arquivo de retorno: posições 82 a 96 deveriam ser numéricas (\"0000000000100X0\")"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("banese_retorno_240_outro_banco.ret")),
              QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
}

TEST(BancoBanese, CodeTables)
{
    using O = TVIRuTipoOcorrencia;
    TVIRuBoleto boleto;
    configurarBanese(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(b.CodOcorrenciaToTipo(29), O::toRetornoOcorrenciasDoSacado);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    EXPECT_EQ(b.CodOcorrenciaToTipo(29), O::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(O::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(O::toRetornoProtestado), QStringLiteral("98"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoBaixado, 5), QStringLiteral("05 - Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoInstrucaoRejeitada, 5), QString());
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoTarifaOcorrencias, 20), QStringLiteral("TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"));
    EXPECT_EQ(TVIRuBancoBanese::CodigoLiquidacao_Descricao(1), QString());
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(O::toRemessaBaixar), QStringLiteral("01"));
}

}  // namespace bancobanese_test
