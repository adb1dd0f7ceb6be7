// Santander: nosso número digit, barcodes and digitable lines worked by hand, the title field
// rules, the CNAB 400 remittance compared with a reference file, returns read back and their
// refusals, and the code tables.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancosantander.h"
#include "finance/boleto/virubancosofisasantander.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <QFile>
#include <gtest/gtest.h>

namespace bancosantander_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;
using L = TVIRuLayoutRemessa;

namespace {

void configurarSantander(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobSantander);
    boleto.Cedente().CodigoTransmissao = QStringLiteral("33001234567890");
}

TVIRuBancoSantander& santander(TVIRuBoleto& boleto)
{
    return static_cast<TVIRuBancoSantander&>(boleto.Banco().BancoClass());
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"03396101600000100009000567800000009876540019", "03399.00052 67800.000001 98765.400191 6 10160000010000"},
    {"03391100000001234569000567812345678901230019", "03399.00052 67812.345675 89012.300193 1 10000000123456"},
    {"03397101600000000019000567800000000000420019", "03399.00052 67800.000001 00004.200192 7 10160000000001"},
};

}  // namespace

TEST(BancoSantander, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoSantander::ProblemasDeLayout(), QStringList());
}

TEST(BancoSantander, SlipsCheckedAgainstCasesWorkedByHand)
{
    struct Case {
        const char* behaviour;
        const char* nossoNumero;
        Currency valor;
        QDate vencimento;
        const char* versao;
        const char* campoNossoNumero;
        int slip;
    };
    const Case cases[] = {
        {"98765 has digit 4", "98765", Currency(100), QDate(2025, 3, 10), "1.2", "000000098765 4", 0},
        {"twelve digits all weigh in CNAB 240", "123456789012", Currency::fromRaw(12345600), QDate(2025, 2, 22),
         "1.2", "123456789012 3", 1},
        {"version V1 prints no digit and fills the field with a leading zero", "42", Currency::fromRaw(100),
         QDate(2025, 3, 10), "V1", "000000000042", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarSantander(boleto);
        boleto.LayoutRemessa = L::c240;
        boleto.Configuracoes().WebService.VersaoDF = QLatin1String(c.versao);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("101"), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QLatin1String(c.campoNossoNumero));
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[c.slip].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[c.slip].linha));
    }
}

TEST(BancoSantander, Cnab400DigitWeighsOnlyTheLastSevenDigits)
{
    TVIRuBoleto boleto;
    configurarSantander(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("101"), QStringLiteral("123456789012"), Currency(1), QDate(2025, 3, 10));
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("123456789012 1"));
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("123456789012 3"));
}

TEST(BancoSantander, IdentityCarteiraAndCodesThatDoNotFitTheBarcode)
{
    TVIRuBoleto boleto;
    configurarSantander(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("BANCO SANTANDER"));
    EXPECT_EQ(boleto.Banco().Numero(), 33);
    EXPECT_EQ(boleto.Banco().CodigosMoraAceitos(), QStringLiteral("123456"));
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("4"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/5678"));
    const char* const carteiras[][2] = {{"4", "102"}, {"005", "101"}, {"6", "201"}, {"101", "101"}};
    for (const auto& c : carteiras) {
        t.setCarteira(QLatin1String(c[0]));
        boleto.Banco().MontarCampoNossoNumero(t);
        EXPECT_EQ(t.Carteira(), QLatin1String(c[1])) << c[0];
    }
    // A longer code would send the payment to another beneficiary: refused, not cut.
    boleto.Cedente().CodigoCedente = QStringLiteral("12345678");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Código do cedente deve ter até 7 dígitos para o código de barras do Santander"));
    boleto.Cedente().CodigoCedente = QStringLiteral("5678");
    boleto.Cedente().Modalidade = QStringLiteral("1019");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Modalidade deve ter até 3 dígitos para o código de barras do Santander"));
}

TEST(BancoSantander, TitleFieldRulesOfEachLayout)
{
    TVIRuBoleto boleto;
    configurarSantander(boleto);
    TVIRuBancoSantander& b = santander(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("101"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    struct Especie {
        L layout;
        const char* especie;
        const char* codigo;   // nullptr: refused
    };
    const Especie especies[] = {
        {L::c240, "DM", "02"}, {L::c240, "AP", "20"}, {L::c240, "17", "17"}, {L::c240, "XX", nullptr},
        {L::c400, "DM", "01"}, {L::c400, "BCC", "19"}, {L::c400, "XX", "XX"},
    };
    for (const Especie& e : especies) {
        boleto.LayoutRemessa = e.layout;
        t.EspecieDoc = QLatin1String(e.especie);
        if (e.codigo) {
            EXPECT_EQ(b.DefineEspecieDoc(t), QLatin1String(e.codigo)) << e.especie;
        }
        else
            EXPECT_EQ(msg([&] { b.DefineEspecieDoc(t); }), QStringLiteral("Espécie de documento informada incorretamente!"));
    }

    // CNAB 240: protest code, days and write-off code.
    boleto.LayoutRemessa = L::c240;
    t.setDataProtesto(QDate(2025, 3, 15));
    t.setDiasDeProtesto(5);
    t.Instrucao1 = QStringLiteral("1");
    t.Instrucao2.clear();
    EXPECT_EQ(b.DefineInstrucoesProtesto(t), QStringLiteral("1052"));
    EXPECT_EQ(t.Instrucao2, QStringLiteral("2"));
    t.Instrucao2 = QStringLiteral("7");
    EXPECT_EQ(msg([&] { b.DefineInstrucoesProtesto(t); }),
              QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));

    // CNAB 400: the protest days, and instruction 06 in the first free instruction.
    boleto.LayoutRemessa = L::c400;
    t.Instrucao1 = QStringLiteral("02");
    t.Instrucao2.clear();
    t.setDataProtesto(QDate(2025, 3, 20));
    EXPECT_EQ(b.DefineInstrucoesProtesto(t), QStringLiteral("10"));
    EXPECT_EQ(t.Instrucao2, QStringLiteral("06"));
    t.setDataProtesto(QDate(2025, 7, 10));   // 122 days do not fit two digits
    EXPECT_NE(msg([&] { b.DefineInstrucoesProtesto(t); }), QStringLiteral("(nenhuma mensagem)"));
}

namespace {

// A plain title of carteira 101, and one with fine, interest, discount, rebate, protest, five
// message lines and PIX data.
void titulosRemessa(TVIRuBoleto& boleto)
{
    boleto.Cedente().PIX.TipoChavePIX = TVIRuPIXTipoChave::tchEmail;
    boleto.Cedente().PIX.Chave = QStringLiteral("pix@loja.example.com");
    titulo(boleto, QStringLiteral("101"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("4"), QStringLiteral("1234567890"), Currency::fromRaw(205000),
                             QDate(2025, 3, 20));
    t2.EspecieDoc = QStringLiteral("DS");
    t2.PercentualMulta = Currency::fromRaw(25000);
    t2.DataMulta = QDate(2025, 3, 21);
    t2.ValorMoraJuros = Currency::fromRaw(3300);
    t2.DataDesconto = QDate(2025, 3, 15);
    t2.ValorDesconto = Currency(5);
    t2.DataAbatimento = QDate(1999, 12, 31);
    t2.ValorAbatimento = Currency(1);
    t2.Instrucao1 = QStringLiteral("02");
    t2.setDataProtesto(QDate(2025, 3, 30));
    t2.Mensagem << QStringLiteral("Não receber após 30 dias") << QStringLiteral("Linha dois")
                << QStringLiteral("Uma linha de mensagem que passa de cinquenta caracteres no total")
                << QStringLiteral("Quarta") << QStringLiteral("Quinta");
    t2.QtdeParcelas = 2;
    t2.TipoPagamento = TTipo_Pagamento::tpNao_Aceita_Valor_Divergente;
    t2.QrCode().txId = QStringLiteral("tx2025abc");
}

}  // namespace

TEST(BancoSantander, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarSantander(boleto);
    titulosRemessa(boleto);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: the header carries the day the file is written.
    const QByteArray gerado = BoletoTeste::mascarar(bytes, 1, {{95, 6}});
    const QByteArray esperado = BoletoTeste::lerArquivo(QStringLiteral("santander_remessa_400.rem"));
    if (gerado != esperado) {
        QFile got(BoletoTeste::caminhoDados(QStringLiteral("santander_remessa_400.rem.got")));
        if (got.open(QIODevice::WriteOnly))
            got.write(gerado);
    }
    EXPECT_EQ(gerado, esperado);
}

TEST(BancoSantander, Remittance400RefusesAnAmountThatDoesNotFitAndKeepsTheListWhole)
{
    TVIRuBoleto boleto;
    configurarSantander(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("101"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    t.ValorMoraJuros = Currency::fromUnits(100000000000LL);   // 13 digits cannot hold its cents
    EXPECT_NE(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("(nenhuma mensagem)"));
    QStringList remessa;
    santander(boleto).GerarRegistroHeader400(1, remessa);
    EXPECT_NE(msg([&] { santander(boleto).GerarRegistroTransacao400(t, remessa); }), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(remessa.size(), 1);   // no half-written title
}

TEST(BancoSantander, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarSantander(boleto);
    boleto.LayoutRemessa = L::c240;
    boleto.Cedente().PIX.TipoChavePIX = TVIRuPIXTipoChave::tchEmail;
    boleto.Cedente().PIX.Chave = QStringLiteral("pix@loja.example.com");
    TVIRuTitulo& novo = titulo(boleto, QStringLiteral("101"), QStringLiteral("98765"), Currency(150), QDate(2025, 3, 10));
    novo.PercentualMulta = Currency(2);
    novo.DataMulta = QDate(2025, 3, 11);
    novo.Mensagem << QStringLiteral("Mensagem um") << QStringLiteral("Mensagem dois") << QStringLiteral("Mensagem tres");
    novo.QrCode().txId = QStringLiteral("tx98765");
    TVIRuTitulo& baixa = titulo(boleto, QStringLiteral("101"), QStringLiteral("12"), Currency::fromRaw(205000),
                                QDate(2025, 3, 20));
    baixa.OcorrenciaOriginal.Tipo = T::toRemessaBaixar;
    baixa.DataBaixa = QDate(2025, 3, 25);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: the file and lot headers carry the day the file is written.
    const QByteArray gerado = BoletoTeste::mascarar(BoletoTeste::mascarar(bytes, 1, {{144, 8}}), 2, {{192, 8}});
    const QByteArray esperado = BoletoTeste::lerArquivo(QStringLiteral("santander_remessa_240.rem"));
    if (gerado != esperado) {
        QFile got(BoletoTeste::caminhoDados(QStringLiteral("santander_remessa_240.rem.got")));
        if (got.open(QIODevice::WriteOnly))
            got.write(gerado);
    }
    EXPECT_EQ(gerado, esperado);
    EXPECT_EQ(baixa.Instrucao2, QStringLiteral("2"));   // the write-off code the file carries
}

TEST(BancoSantander, Segment240PAndQFieldsFromTheTitle)
{
    struct Case {
        const char* behaviour;
        Currency juros;
        const char* agenciaDigito;
        const char* cep;
        const char* juros119;    // positions 119-141 of segment P (date and amount)
        const char* agencia18;   // positions 18-22 of segment P
        const char* cep129;      // positions 129-136 of segment Q
    };
    const Case cases[] = {
        {"interest with its date and amount", Currency::fromRaw(5000), "5", "80010-000",
         "11032025000000000000050", "12345", "80010000"},
        {"no agency digit: a zero in front of the agency", Currency(), "", "80010-000",
         "00000000000000000000000", "01234", "80010000"},
        {"a short CEP fills each part with zeros on the left", Currency(), "5", "123", "00000000000000000000000",
         "12345", "00123000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarSantander(boleto);
        boleto.LayoutRemessa = L::c240;
        boleto.Cedente().AgenciaDigito = QLatin1String(c.agenciaDigito);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("101"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
        t.ValorMoraJuros = c.juros;
        t.DataMoraJuros = QDate(2025, 3, 11);
        t.Sacado.CEP = QLatin1String(c.cep);
        // Straight to the writer: the component asks for the agency digit before writing.
        santander(boleto).GerarRegistroHeader240(1);
        const QList<QByteArray> linhas = santander(boleto).GerarRegistroTransacao240(t).toLatin1().split('\n');
        const QByteArray p = linhas.value(0);
        const QByteArray q = linhas.value(1);
        EXPECT_EQ(p.mid(117, 1) == "3", c.juros == Currency());   // "3": no interest
        EXPECT_EQ(p.mid(118, 23), QByteArray(c.juros119));
        EXPECT_EQ(p.mid(17, 5), QByteArray(c.agencia18));
        EXPECT_EQ(q.mid(128, 8), QByteArray(c.cep129));
    }
}

TEST(BancoSantander, Return240GivesEachTitleItsOccurrenceValuesMotivesAndPix)
{
    TVIRuBoleto boleto;
    configurarSantander(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("santander_retorno_240.ret")), QString());
    EXPECT_EQ(boleto.LayoutRemessa, L::c240);
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.NumeroArquivo, 7);
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("005678123"));
    TVIRuTitulo& pago = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000000098765"));
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("03-No próprio banco")});
    EXPECT_EQ(pago.ValorDocumento(), Currency(150));
    EXPECT_EQ(pago.ValorRecebido, Currency(151));
    EXPECT_EQ(pago.ValorMoraJuros, Currency(1));
    EXPECT_EQ(pago.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(pago.Sacado.CNPJCPF, QStringLiteral("52998224725"));
    EXPECT_FALSE(pago.QrCode().emv.isEmpty());
    const TVIRuTitulo& recusado = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("12")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Tipo de documento invalido")});
    const TVIRuTitulo& dda = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(dda.OcorrenciaOriginal.Tipo, T::toRetornoTituloDDAReconhecidoPagador);
    EXPECT_TRUE(dda.MotivoRejeicaoComando.isEmpty());

    // The whole number with its digit, for those lines only: the bank's maximum stays twelve.
    boleto.LerNossoNumeroCompleto = true;
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("santander_retorno_240.ret")), QString());
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), QStringLiteral("0000000987654"));
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 12);

    TVIRuBoleto outro;
    configurarSantander(outro);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(outro, QStringLiteral("santander_retorno_240_valor_nao_numerico.ret")),
              QStringLiteral("Linha 7 do arquivo de retorno: posições 93 a 107 deveriam ser numéricas (\"00000000000002X\")"));
    EXPECT_EQ(outro.ListadeBoletos().size(), 2u);   // only the refused title is dropped
}

TEST(BancoSantander, Return400GivesEachTitleItsOccurrenceValuesAndMotives)
{
    TVIRuBoleto boleto;
    configurarSantander(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("santander_retorno_400.ret")), QString());
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.NumeroArquivo, 7);
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("005678123"));
    EXPECT_EQ(boleto.Cedente().Conta(), QStringLiteral("00000012345"));
    const TVIRuTitulo& pago = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(pago.SeuNumero.trimmed(), QStringLiteral("TIT-1"));
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000000000001"));
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), QStringLiteral("06-Liquidação"));
    EXPECT_EQ(pago.ValorDocumento(), Currency(150));
    EXPECT_EQ(pago.ValorRecebido, Currency(151));
    EXPECT_EQ(pago.ValorMoraJuros, Currency(20));
    EXPECT_EQ(pago.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(pago.Aceite, TVIRuAceiteTitulo::atNao);
    const TVIRuTitulo& recusado = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{QStringLiteral("001"), QStringLiteral("005")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("001-NOSSO NUMERO NAO NUMERICO"), QStringLiteral("005-CODIGO DA CARTEIRA NAO NUMERICO")}));
    EXPECT_FALSE(recusado.Vencimento().isValid());
    EXPECT_FALSE(recusado.DataCredito.isValid());
    EXPECT_EQ(recusado.EspecieDoc, QString());
    const TVIRuTitulo& cartorio = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(cartorio.OcorrenciaOriginal.Tipo, T::toRetornoLiquidadoEmCartorio);
    EXPECT_TRUE(cartorio.MotivoRejeicaoComando.isEmpty());   // flag 00: the slots are not read
    EXPECT_EQ(cartorio.EspecieDoc, QStringLiteral("LS"));

    boleto.LerNossoNumeroCompleto = true;
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("santander_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), QStringLiteral("000000000019"));
}

TEST(BancoSantander, Return400RefusesOtherBanksTruncatedFilesAndLettersInAmounts)
{
    struct Case {
        const char* arquivo;
        const char* mensagem;   // "" when read without refusal
        qsizetype titulos;
    };
    const Case cases[] = {
        {"santander_retorno_400_banco353.ret", "", 1},
        {"santander_retorno_400_outro_banco.ret", "não é um arquivo de retorno do BANCO SANTANDER", 0},
        {"santander_retorno_400_truncado.ret",
         "Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"santander_retorno_400_valor_nao_numerico.ret",
         "Linha 3 do arquivo de retorno: posições 153 a 165 deveriam ser numéricas (\"00000000020A0\")", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto boleto;
        configurarSantander(boleto);
        boleto.LayoutRemessa = L::c400;
        // Straight to the bank's reader: the component itself refuses a header of another bank.
        QStringList linhas = QString::fromLatin1(BoletoTeste::lerArquivo(QLatin1String(c.arquivo))).split(QStringLiteral("\r\n"));
        linhas.removeLast();
        const QString m = msg([&] { santander(boleto).LerRetorno400(linhas); });
        if (*c.mensagem) {
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.toStdString();
        }
        else
            EXPECT_EQ(m, QStringLiteral("(nenhuma mensagem)"));
        EXPECT_EQ(qsizetype(boleto.ListadeBoletos().size()), c.titulos);
    }
}

TEST(BancoSantander, CodeTablesOfEachLayout)
{
    TVIRuBoleto boleto;
    configurarSantander(boleto);
    TVIRuBancoSantander& b = santander(boleto);
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaConcederDesconto), QStringLiteral("10"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(24), T::toRetornoRetiradoDeCartorio);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidadoAposBaixaOuNaoRegistro), QStringLiteral("17"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRetiradoDeCartorio), QStringLiteral("24"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoTituloDDAReconhecidoPagador),
              QStringLiteral("51-Título DDA Reconhecido Pelo Sacado"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 66), QString());
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 72),
              QStringLiteral("Entrada de título Sem Registro"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 3), QStringLiteral("03-No próprio banco"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoBaixaAutomatica, 5), QStringLiteral("05 - Outros Motivos"));
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaConcederDesconto), QStringLiteral("01"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaBaixar), QStringLiteral("02"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(24), T::toRetornoCustasCartorio);
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidadoAposBaixaOuNaoRegistro), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRecebimentoInstrucaoProtestar), QStringLiteral("25"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoConfirmacaoAlteracaoValorNominal), QString());
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoTituloDDAReconhecidoPagador),
              QStringLiteral("35-Título DDA Reconhecido Pelo Sacado"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 23), QStringLiteral("023 - Outros Motivos"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(98), T::toRemessaNaoProtestar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(77), T::toRemessaRegistrar);
    EXPECT_EQ(TVIRuBancoSantander::CodEspecieDocToTipo(QStringLiteral("07")), QStringLiteral("LS"));
    EXPECT_EQ(TVIRuBancoSantander::CodEspecieDocToTipo(QStringLiteral("04")), QString());
}

// The slips above, given to an outside validator when node and its package are present.
TEST(BancoSantander, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoSofisaSantander, SlipRemittanceAndTablesOfSofisaThroughSantander)
{
    EXPECT_EQ(TVIRuBancoSofisaSantander::ProblemasDeLayout(), QStringList());
    TVIRuBoleto boleto;
    configurarSantander(boleto);
    boleto.Banco().setTipoCobranca(TVIRuTipoCobranca::cobBancoSofisaSantander);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Banco Sofisa"));
    // Twelve digits weigh in the digit whatever the layout; "4" prints as carteira 101.
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("4"), QStringLiteral("123456789012"),
                            Currency::fromRaw(12345600), QDate(2025, 2, 22));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("123456789012 3"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("0101"));
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QLatin1String(kSlips[1].barras));
    EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[1].linha));
    boleto.ListadeBoletos().clear();

    TVIRuTitulo& r = titulo(boleto, QStringLiteral("102"), QStringLiteral("98765"), Currency(150), QDate(2025, 3, 10));
    r.PercentualMulta = Currency(2);
    r.DataMulta = QDate(2025, 3, 15);
    r.Instrucao1 = QStringLiteral("02");
    r.setDataProtesto(QDate(2025, 3, 20));
    for (const char* m : {"Primeira linha", "Segunda", "Terceira", "Quarta", "Quinta", "Sexta", "Sétima"})
        r.Mensagem << QString::fromUtf8(m);
    auto nota = std::make_unique<TVIRuDadosNFe>();
    nota->ChaveNFe = QStringLiteral("35250311222333000181550010000012341000012345");
    r.ListaDadosNFe.push_back(std::move(nota));
    const QByteArray gerado = BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}});
    EXPECT_EQ(gerado, BoletoTeste::lerArquivo(QStringLiteral("sofisa_santander_remessa_400.rem")));
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(8); }), QStringLiteral("Não permitido para o layout deste banco."));
    EXPECT_EQ(msg([&] { boleto.Banco().TipoOcorrenciaToCod(T::toRetornoLiquidado); }),
              QStringLiteral("c240 não implementado!"));
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(msg([&] { boleto.Banco().TipoOcorrenciaToCod(T::toRetornoRegistroConfirmado); }),
              QStringLiteral("Código de tipo de ocorrência identerminado!"));
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToCodRemessa(T::toRemessaNaoProtestar), QStringLiteral("10"));

    // The return, from Sofisa's number 637.
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sofisa_santander_retorno_400.ret")), QString());
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& pago = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), QStringLiteral("Liquidação Normal"));
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000000098765"));
    EXPECT_EQ(pago.NossoNumeroCorrespondente, QStringLiteral("000000098765"));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DS"));
    EXPECT_EQ(pago.ValorRecebido, Currency(151));
    EXPECT_EQ(pago.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(pago.MotivoRejeicaoComando, QStringList{QStringLiteral("01")});
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{QString()});
    EXPECT_EQ(boleto.ListadeBoletos()[1]->DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("05 Solicitação de baixa para título já baixado ou liquidado"),
                           QStringLiteral("06 Solicitação de baixa para título não registrado no sistema")}));
    EXPECT_EQ(boleto.ListadeBoletos()[2]->MotivoRejeicaoComando, (QStringList{QStringLiteral("ZZ"), QStringLiteral("  ")}));
    EXPECT_EQ(boleto.ListadeBoletos()[2]->DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("?? Código de motivo não reconhecido!"),
                           QStringLiteral("?? Código de motivo não reconhecido!")}));
    EXPECT_TRUE(boleto.Cedente().Conta().isEmpty());
}

}  // namespace bancosantander_test
