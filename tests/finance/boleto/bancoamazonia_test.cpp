// Banco da Amazônia: the nosso número's size and digit, both barcode forms worked by hand, the
// remittance file name, the CNAB 240 remittance against a reference file, returns built field
// by field, and code tables.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancoamazonia.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace bancoamazonia_test {

using BoletoTeste::msg;
using BoletoTeste::retornoLido;
using BoletoTeste::titulo;

namespace {

void configurarAmazonia(TVIRuBoleto& boleto, const QString& convenio = QStringLiteral("1234"))
{
    BoletoTeste::configurar(boleto, convenio, TVIRuTipoCobranca::cobBancoDaAmazonia);
    boleto.Cedente().setAgencia(QStringLiteral("123"));
    boleto.Cedente().AgenciaDigito = QStringLiteral("4");
    boleto.Cedente().CodigoCedente = QStringLiteral("12345");
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"00399101600000100001234123400000000000000428", "00391.23419 23400.000008 00000.004283 9 10160000010000"},
    {"00392101600001234560019765432110032500000000", "00390.01979 65432.110032 25000.000007 2 10160000123456"},
};

}  // namespace

TEST(BancoAmazonia, SizesDigitsAndPrintedFields)
{
    TVIRuBoleto boleto;
    configurarAmazonia(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Banco da Amazônia"));
    EXPECT_EQ(boleto.Banco().Numero(), 3);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("27182818284"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(t.Carteira(), QStringLiteral("001"));
    EXPECT_EQ(t.NossoNumero().size(), 20);
    // The first sixteen digits, of which 00000000027 are weighed: 79, remainder 2.
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("9"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("00000000027182818284"));
    t.setCarteira(QStringLiteral("11"));
    t.setNossoNumero(QStringLiteral("42"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("0000000000000042.0"));
    boleto.Cedente().Convenio = QStringLiteral("1234567");
    t.setNossoNumero(QStringLiteral("3141592653"));
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("8"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("3141592653"));
    boleto.Cedente().Convenio = QStringLiteral("   ");
    EXPECT_EQ(boleto.Banco().CalcularTamMaximoNossoNumero(QStringLiteral("011"), {}, {}), 16);
    boleto.Cedente().Convenio.clear();
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCampoNossoNumero(t); }),
              QStringLiteral("Banco da Amazonia requer que o número do convênio seja informado."));
    boleto.Cedente().Convenio = QStringLiteral("1234");
    boleto.Cedente().setConta(QStringLiteral("0012345"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("123-4 / 12345-6"));
}

TEST(BancoAmazonia, BarcodesWorkedByHandAndRefusals)
{
    TVIRuBoleto boleto;
    configurarAmazonia(boleto);
    TVIRuTitulo& a = titulo(boleto, QStringLiteral("11"), QStringLiteral("42"), Currency(100), QDate(2025, 3, 10));
    QString barras = boleto.Banco().MontarCodigoBarras(a);
    EXPECT_EQ(barras, QLatin1String(kSlips[0].barras));
    EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &a), QLatin1String(kSlips[0].linha));
    TVIRuBoleto outro;
    configurarAmazonia(outro);
    outro.Cedente().setAgencia(QStringLiteral("1"));
    outro.Cedente().AgenciaDigito = QStringLiteral("9");
    TVIRuTitulo& b = titulo(outro, QStringLiteral("001"), QStringLiteral("7654321"), Currency::fromScaled(123456, 2), QDate(2025, 3, 10));
    barras = outro.Banco().MontarCodigoBarras(b);
    EXPECT_EQ(barras, QLatin1String(kSlips[1].barras));
    EXPECT_EQ(outro.Banco().MontarLinhaDigitavel(barras, &b), QLatin1String(kSlips[1].linha));
    // Digits beyond the seven of the carteira 001 field, or a convênio of more than four digits, would be cut.
    b.setNossoNumero(QStringLiteral("17654321"));
    EXPECT_EQ(msg([&] { outro.Banco().MontarCodigoBarras(b); }),
              QStringLiteral("Nosso número deve ter até 7 dígitos no código de barras da carteira 001 do Banco da Amazônia: 00000000000017654321"));
    boleto.Cedente().Convenio = QStringLiteral("12345");
    a.setNossoNumero(QStringLiteral("42"));
    EXPECT_NE(msg([&] { boleto.Banco().MontarCodigoBarras(a); }).indexOf(u"não cabem"), -1);
}

TEST(BancoAmazonia, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoAmazonia, FileNameAndNoCnab400Remittance)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TVIRuBoleto boleto;
    configurarAmazonia(boleto);
    boleto.DirArqRemessa = pasta.path();
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    const QString base = pasta.path() + QStringLiteral("/VAN_AMZ") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral("0000012345_CNAB240REM");
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularNomeArquivoRemessa(), base + QStringLiteral(".001"));
    QFile(base + QStringLiteral(".001")).open(QIODevice::WriteOnly);
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularNomeArquivoRemessa(), base + QStringLiteral(".002"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    titulo(boleto, QStringLiteral("11"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("CNAB 400 não implementado."));
}

TEST(BancoAmazonia, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarAmazonia(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    TVIRuTitulo& a = titulo(boleto, QStringLiteral("11"), QStringLiteral("42"), Currency(150), QDate(2025, 3, 10));
    a.setDataProtesto(QDate(2025, 3, 13));
    a.PercentualMulta = Currency(2);
    a.Sacado.NomeSacado = QStringLiteral("José Silva");
    TVIRuTitulo& b = titulo(boleto, QStringLiteral("51"), QStringLiteral("0"), Currency::fromScaled(9990, 2), QDate(2025, 4, 20));
    b.EspecieDoc = QStringLiteral("CH");
    b.setDataProtesto(QDate(2025, 4, 30));
    b.DataBaixa = QDate(2025, 5, 20);
    b.OcorrenciaOriginal.Tipo = TVIRuTipoOcorrencia::toRemessaDispensarJuros;
    boleto.Cedente().ResponEmissao = TVIRuResponEmissao::tbBancoEmite;
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: file date and time (file header) and the batch header's date.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(BoletoTeste::mascarar(bytes, 1, {{144, 14}}), 2, {{192, 8}}),
                                   QStringLiteral("amazonia_remessa_240.rem"));
    const QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 10);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(l[2 + i].mid(8, 6), QStringLiteral("%1%2").arg(i + 1, 5, 10, QLatin1Char('0')).arg(QChar(u"PQR"[i % 3])));
    EXPECT_EQ(l[2].mid(37, 21), QStringLiteral("420                 1"));   // number, digit, carteira
    EXPECT_EQ(l[2].mid(106, 2), QStringLiteral("02"));
    EXPECT_EQ(l[2].mid(220, 7), QStringLiteral("2032000"));   // protest in 3 days, no write-off
    EXPECT_EQ(l[3].mid(33, 40), QStringLiteral("                              Jose Silva"));
    EXPECT_EQ(l[4].mid(65, 24), QStringLiteral("211032025000000000000200"));   // the fine's own date
    EXPECT_EQ(l[5].mid(37, 21), QStringLiteral("0                   5"));   // the bank numbers it
    EXPECT_EQ(l[5].mid(106, 2), QStringLiteral("CH"));
    EXPECT_EQ(l[5].mid(220, 7), QStringLiteral("1103030"));
    EXPECT_EQ(l[8].mid(17, 6), QStringLiteral("000008"));
    EXPECT_EQ(l[9].mid(23, 6), QStringLiteral("000010"));
    EXPECT_EQ(a.EspecieDoc, QStringLiteral("02"));
    EXPECT_EQ(TVIRuBancoAmazonia::ProblemasDeLayout(), QStringList());
}

TEST(BancoAmazonia, ReturnsReadIndependentFiles)
{
    TVIRuBoleto boleto;
    configurarAmazonia(boleto);
    boleto.Cedente().setConta(QStringLiteral("12345"));
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("amazonia_retorno_240.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("0000000000000042"));
    EXPECT_EQ(a.Carteira(), QStringLiteral("005"));
    EXPECT_EQ(a.ValorRecebido, Currency::fromScaled(10250, 2));
    EXPECT_EQ(a.DataCredito, QDate(2025, 3, 17));
    const TVIRuTitulo& b = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoInstrucaoRejeitada);
    EXPECT_EQ(b.MotivoRejeicaoComando, (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
    EXPECT_EQ(boleto.Banco().BancoClass().TamanhoMaximoNossoNum(), 16);   // reading leaves the setting alone
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("amazonia_retorno_240_valor_nao_numerico.ret")),
              QStringLiteral("Linha 3 do arquivo de retorno: posições 82 a 96 deveriam ser numéricas (\"0000000000100X0\")"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);
    boleto.Cedente().setCNPJCPF(QStringLiteral("11444777000161"));
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("amazonia_retorno_240.ret")), QStringLiteral("CNPJ\\CPF do arquivo inválido"));

    TVIRuBoleto b400;
    configurarAmazonia(b400);
    b400.Cedente().setConta(QStringLiteral("12345"));
    ASSERT_EQ(retornoLido(b400, QStringLiteral("amazonia_retorno_400.ret")), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(b400.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& c = *b400.ListadeBoletos()[0];
    EXPECT_EQ(c.CodigoLiquidacao, QStringLiteral("6"));
    EXPECT_EQ(c.CodigoLiquidacaoDescricao, QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(c.DataCredito, QDate(2025, 3, 17));
    EXPECT_EQ(c.ValorDespesaCobranca, Currency::fromScaled(180, 2));
    const TVIRuTitulo& d = *b400.ListadeBoletos()[1];
    EXPECT_EQ(d.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoBaixaSolicitada);
    EXPECT_EQ(d.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("14-Protestado")});
    EXPECT_NE(retornoLido(b400, QStringLiteral("amazonia_retorno_400_truncado.ret")).indexOf(u"trailer"), -1);
}

TEST(BancoAmazonia, CodeTablesByLayout)
{
    using O = TVIRuTipoOcorrencia;
    TVIRuBoleto boleto;
    configurarAmazonia(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(b.CodOcorrenciaToTipo(7)), QStringLiteral("07-Liquidação por Conta"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(5), O::toRetornoLiquidadoSemRegistro);
    EXPECT_EQ(b.TipoOcorrenciaToCod(O::toRetornoChequePendenteCompensacao), QStringLiteral("46"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoBaixaSolicitada, 15), QStringLiteral("15-Protestado"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(b.CodOcorrenciaToTipo(7)), QStringLiteral("02 – Entrada confirmada"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(5), O::toRetornoTransferenciaCarteiraBaixa);
    EXPECT_EQ(b.TipoOcorrenciaToCod(O::toRetornoChequePendenteCompensacao), QStringLiteral("50"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoBaixaSolicitada, 15), QStringLiteral("15-Título Excluído"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoComandoRecusado, 67), QStringLiteral("66-Título/carne rejeitado"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoRegistroRecusado, 1), QString());
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoBaixaSolicitada, 6), QString());
}

}  // namespace bancoamazonia_test
