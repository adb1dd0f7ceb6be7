// Caixa SICOB: carteira prefixes of the nosso número, its digits and the beneficiary's,
// barcodes and digitable lines worked by hand, codes that do not fit refused, the CNAB 240 and
// 400 remittances against reference files and returns built field by field.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancocaixasicob.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancocaixasicob_test {

using BoletoTeste::msg;
using BoletoTeste::retornoLido;
using BoletoTeste::titulo;

namespace {

void configurarSicob(TVIRuBoleto& boleto, const QString& convenio = QStringLiteral("870123"),
                     const QString& codigo = QStringLiteral("87000000123"))
{
    BoletoTeste::configurar(boleto, convenio, TVIRuTipoCobranca::cobCaixaSicob);
    boleto.Cedente().setAgencia(QStringLiteral("01234"));
    boleto.Cedente().CodigoCedente = codigo;
}

TVIRuCaixaEconomicaSICOB& sicob(TVIRuBoleto& boleto)
{
    return static_cast<TVIRuCaixaEconomicaSICOB&>(boleto.Banco().BancoClass());
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"10494101600000100000000012345123487000000123", "10490.00001 12345.123488 70000.001233 4 10160000010000"},
    {"10491101600000123458212345678123487000000123", "10498.21232 45678.123485 70000.001233 1 10160000012345"},
    {"10491100000999999009000098765123400300000456", "10499.00002 98765.123405 03000.004568 1 10000099999900"},
    {"10491101600000001000012312348712345678901234", "10490.01231 12348.712345 56789.012343 1 10160000000100"},
};

}  // namespace

TEST(BancoCaixaSicob, IdentityAndPrintedTexts)
{
    TVIRuBoleto boleto;
    configurarSicob(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Caixa Economica Federal"));
    EXPECT_EQ(boleto.Banco().Numero(), 104);
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite"));
    const QStringList orientacoes = boleto.Banco().OrientacoesBanco();
    ASSERT_EQ(orientacoes.size(), 1);
    EXPECT_EQ(orientacoes[0],
              QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                             "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                             "Ouvidoria: 0800 725 7474\r\n     www.caixa.gov.br      "));
    boleto.Cedente().AgenciaDigito.clear();
    EXPECT_EQ(msg([&] { sicob(boleto).EhObrigatorioAgenciaDV(); }), QStringLiteral("(nenhuma mensagem)"));
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("CS"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    // 1234 + 87000000123 weighs to remainder 8; the short form 00000123 to 5.
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234.870.00000123-3"));
    EXPECT_EQ(sicob(boleto).CalcularDVCedente(false), QStringLiteral("6"));
    EXPECT_EQ(sicob(boleto).CalcularDVAgenciaConta(true), QStringLiteral("9"));
    EXPECT_EQ(sicob(boleto).CalcularDVAgenciaConta(false), QStringLiteral("2"));
    EXPECT_EQ(TVIRuCaixaEconomicaSICOB::CarteiraToCodigo(QStringLiteral("CS")), 11);
    EXPECT_EQ(TVIRuCaixaEconomicaSICOB::CarteiraToCodigo(QStringLiteral("CR")), 12);
    EXPECT_EQ(TVIRuCaixaEconomicaSICOB::CarteiraToCodigo(QStringLiteral("SR")), 14);
    EXPECT_EQ(TVIRuCaixaEconomicaSICOB::CarteiraToCodigo(QStringLiteral("DE")), 41);
    EXPECT_EQ(TVIRuCaixaEconomicaSICOB::CarteiraToCodigo(QStringLiteral("sr")), 11);
}

TEST(BancoCaixaSicob, CarteiraPrefixesSizesAndDigits)
{
    struct Case {
        const char* behaviour;
        const char* convenio;
        TVIRuTipoCarteira tipo;
        const char* carteira;
        const char* nossoNumero;
        int tamanho;
        const char* campo;
    };
    using C = TVIRuTipoCarteira;
    const Case cases[] = {
        {"convênio 870 electronic SR keeps 14 digits", "870", C::tctEletronica, "SR", "12345678901234", 15, "812345678901234-2"},
        {"convênio 870 SR not electronic keeps the last 8", "870", C::tctRegistrada, "SR", "123456712345678", 15, "8212345678-3"},
        {"lower-case sr takes the 9 form", "870", C::tctEletronica, "sr", "98765", 10, "9000098765-0"},
        {"another convênio gives SR ten places", "123", C::tctEletronica, "SR", "12345678", 10, "8212345678-3"},
        {"CS has ten digits, remainder 1", "", C::tctSimples, "CS", "5", 10, "0000000005-1"},
        {"remainder 10 gives 0", "abc", C::tctSimples, "CS", "6", 10, "0000000006-0"},
        {"remainder 0 gives 0", "", C::tctSimples, "CS", "14", 10, "0000000014-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarSicob(boleto, QLatin1String(c.convenio));
        boleto.Cedente().TipoCarteira = c.tipo;
        TVIRuTitulo& t = titulo(boleto, QLatin1String(c.carteira), QLatin1String(c.nossoNumero), Currency(1), QDate(2025, 3, 10));
        EXPECT_EQ(boleto.Banco().CalcularTamMaximoNossoNumero(t.Carteira(), t.NossoNumero(), boleto.Cedente().Convenio), c.tamanho);
        EXPECT_EQ(t.NossoNumero().size(), c.tamanho);
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QLatin1String(c.campo));
    }
}

TEST(BancoCaixaSicob, SlipsCheckedAgainstCasesWorkedByHand)
{
    struct Case {
        const char* behaviour;
        const char* carteira;
        TVIRuTipoCarteira tipo;
        const char* codigo;
        const char* nossoNumero;
        Currency valor;
        QDate vencimento;
        int slip;
    };
    using C = TVIRuTipoCarteira;
    const Case cases[] = {
        {"CS: number, agency, code", "CS", C::tctSimples, "87000000123", "12345", Currency(100), QDate(2025, 3, 10), 0},
        {"SR short form", "SR", C::tctSimples, "87000000123", "12345678", Currency::fromRaw(1234500), QDate(2025, 3, 10), 1},
        {"other carteira, short code zero-filled, new factor base", "CR", C::tctSimples, "300000456", "98765",
         Currency::fromRaw(9999990000), QDate(2025, 2, 22), 2},
        {"electronic SR: code tail, agency, 87 and 14 digits", "SR", C::tctEletronica, "87000000123",
         "12345678901234", Currency(1), QDate(2025, 3, 10), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarSicob(boleto, QStringLiteral("870123"), QLatin1String(c.codigo));
        boleto.Cedente().TipoCarteira = c.tipo;
        TVIRuTitulo& t = titulo(boleto, QLatin1String(c.carteira), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[c.slip].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[c.slip].linha));
    }
}

// Cut, the code or agency would pay another beneficiary.
TEST(BancoCaixaSicob, CodesAndAgenciesThatDoNotFitAreRefused)
{
    TVIRuBoleto boleto;
    configurarSicob(boleto, QStringLiteral("870123"), QStringLiteral("123456789012"));
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("CS"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Código do beneficiário deve ter até 11 dígitos para a Caixa SICOB: 123456789012"));
    boleto.Cedente().CodigoCedente = QStringLiteral("123");
    boleto.Cedente().setAgencia(QStringLiteral("91234"));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Agência deve ter até 4 dígitos para a Caixa SICOB: 91234"));
}

// The slips above, given to an outside validator when node and its package are present.
TEST(BancoCaixaSicob, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoCaixaSicob, OccurrenceTablesByLayout)
{
    using O = TVIRuTipoOcorrencia;
    using L = TVIRuLayoutRemessa;
    struct Case {
        L layout;
        int codigo;
        O tipo;
        const char* cod;
        const char* descricao;
    };
    const Case cases[] = {
        {L::c240, 2, O::toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
        {L::c400, 2, O::toRetornoBaixado, "02", "02-Baixa Confirmada"},
        {L::c240, 6, O::toRetornoLiquidado, "06", "06-Liquidação"},
        {L::c400, 21, O::toRetornoLiquidado, "21", "21-Liquidação"},
        {L::c240, 53, O::toRetornoTituloDDARecusadoCIP, "53", "53-Título DDA recusado pela CIP"},
        {L::c400, 99, O::toRetornoRegistroRecusado, "99", "99-Rejeição do Título"},
        {L::c240, 99, O::toTipoOcorrenciaNenhum, "", ""},
        {L::c240, 20, O::toRetornoRecebimentoInstrucaoSustarProtesto, "20",
         "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codigo);
        TVIRuBoleto boleto;
        configurarSicob(boleto);
        boleto.LayoutRemessa = c.layout;
        TVIRuBancoClass& b = boleto.Banco().BancoClass();
        EXPECT_EQ(b.CodOcorrenciaToTipo(c.codigo), c.tipo);
        if (c.tipo == O::toTipoOcorrenciaNenhum)
            continue;
        EXPECT_EQ(b.TipoOcorrenciaToCod(c.tipo), QLatin1String(c.cod));
        EXPECT_EQ(b.TipoOcorrenciaToDescricao(c.tipo), QString::fromUtf8(c.descricao));
    }
    TVIRuBoleto boleto;
    configurarSicob(boleto);
    boleto.LayoutRemessa = L::c240;
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    // The type lives only in the 400 table.
    EXPECT_EQ(b.TipoOcorrenciaToCod(O::toRetornoTituloEmSer), QString());
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(O::toRetornoTituloEmSer), QString());
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(10), O::toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(32), O::toRemessaCancelarDesconto);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(3), O::toRemessaRegistrar);
}

TEST(BancoCaixaSicob, MotiveTextsByOccurrenceGroup)
{
    using O = TVIRuTipoOcorrencia;
    struct Case {
        O tipo;
        int motivo;
        const char* texto;
    };
    const Case cases[] = {
        {O::toRetornoRegistroRecusado, 1, "01-Código do banco inválido"},
        {O::toRetornoInstrucaoRejeitada, 98, "98-Quantidade de registros no arquivo divergente."},
        {O::toRetornoRegistroConfirmado, 60,
         "60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n"
         "“Cedente não cadastrado” ou\r\n“Agência Cedente não cadastrada ou desativada”."},
        {O::toRetornoRegistroRecusado, 17, ""},
        {O::toRetornoLiquidadoAposBaixaOuNaoRegistro, 2, "02-Casas Lotéricas."},
        {O::toRetornoBaixado, 10, "10-Comandada Cliente Arquivo."},
        {O::toRetornoLiquidado, 1, ""},
        {O::toRetornoDebitoTarifas, 11, "11-Custas de Edital"},
        {O::toRetornoTituloEmSer, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        for (TVIRuLayoutRemessa layout : {TVIRuLayoutRemessa::c240, TVIRuLayoutRemessa::c400}) {
            TVIRuBoleto boleto;
            configurarSicob(boleto);
            boleto.LayoutRemessa = layout;
            EXPECT_EQ(boleto.Banco().BancoClass().CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), QString::fromUtf8(c.texto));
        }
    }
}

namespace {

// Two titles: a simple one with interest, discount and protest, and an "SR" one with a fine and
// a write-off date, so every conditional field is written both ways.
void titulosRemessa(TVIRuBoleto& boleto)
{
    TVIRuTitulo& a = titulo(boleto, QStringLiteral("CS"), QStringLiteral("12345"), Currency(150), QDate(2025, 3, 10));
    a.ValorMoraJuros = Currency::fromScaled(25, 2);
    a.ValorDesconto = Currency(5);
    a.DataDesconto = QDate(2025, 3, 1);
    a.setDataProtesto(QDate(2025, 3, 15));
    a.EspecieDoc = QStringLiteral("NP");
    a.Aceite = TVIRuAceiteTitulo::atSim;
    a.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento")};
    TVIRuTitulo& b = titulo(boleto, QStringLiteral("SR"), QStringLiteral("12345678"), Currency::fromScaled(9990, 2),
                            QDate(2025, 4, 20));
    b.PercentualMulta = Currency(2);
    b.DataBaixa = QDate(2025, 6, 19);
    b.SeuNumero.clear();
    b.Sacado.Pessoa = TVIRuPessoa::pJuridica;
    b.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    b.Sacado.CEP = QStringLiteral("1234");
    b.OcorrenciaOriginal.Tipo = TVIRuTipoOcorrencia::toRemessaDispensarJuros;
}

}  // namespace

TEST(BancoCaixaSicob, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarSicob(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    titulosRemessa(boleto);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: file date and time (file header) and the batch header's date.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(BoletoTeste::mascarar(bytes, 1, {{144, 14}}), 2, {{192, 8}}),
                                   QStringLiteral("sicob_remessa_240.rem"));
    const QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 10);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(linhas[2 + i].mid(8, 6), QStringLiteral("%1%2").arg(i + 1, 5, 10, QLatin1Char('0')).arg(QChar(u"PQR"[i % 3])));
    EXPECT_EQ(linhas[8].mid(17, 6), QStringLiteral("000008"));
    EXPECT_EQ(linhas[9].mid(23, 6), QStringLiteral("000010"));
    // Protest five days after the due date; the second title is written off 60 days after it.
    EXPECT_EQ(linhas[2].mid(220, 9), QStringLiteral("105200009"));
    EXPECT_EQ(linhas[5].mid(220, 9), QStringLiteral("300106009"));
    EXPECT_EQ(linhas[5].mid(15, 2), QStringLiteral("31"));
    // The fine starts the day after the due date when no fine date is given.
    EXPECT_EQ(linhas[7].mid(65, 24), QStringLiteral("221042025000000000000200"));
    EXPECT_EQ(TVIRuCaixaEconomicaSICOB::ProblemasDeLayout(), QStringList());
}

TEST(BancoCaixaSicob, Remittance240Edges)
{
    TVIRuBoleto boleto;
    configurarSicob(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    boleto.Homologacao = true;
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("CS"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    t.setDataProtesto(t.Vencimento());
    t.PercentualMulta = Currency(1);
    t.DataMulta = QDate(2025, 3, 20);
    t.ValorMoraJuros = Currency(1);
    const QStringList linhas = QString::fromLatin1(boleto.GerarRemessaBytes(1)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(linhas[0].mid(191, 20), QStringLiteral("REMESSA-TESTE       "));
    EXPECT_EQ(linhas[2].mid(220, 3), QStringLiteral("300"));
    // The fine has its own date; the interest starts the day after the due date.
    EXPECT_EQ(linhas[4].mid(66, 8), QStringLiteral("20032025"));
    EXPECT_EQ(linhas[2].mid(118, 8), QStringLiteral("11032025"));

    // The electronic number of convênio 870 has 16 characters: cut to 11 it names another title.
    boleto.Cedente().TipoCarteira = TVIRuTipoCarteira::tctEletronica;
    t.setCarteira(QStringLiteral("SR"));
    t.setNossoNumero(QStringLiteral("12345678901234"));
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }),
              QStringLiteral("Nosso número 8123456789012342 não cabe nas 11 posições da remessa CNAB 240 da Caixa SICOB"));
    t.setCarteira(QStringLiteral("CS"));
    t.setNossoNumero(QStringLiteral("1"));
    t.setDataProtesto(QDate(2025, 7, 10));
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("Valor 122 não cabe em 2 dígitos do arquivo"));
    t.setDataProtesto(QDate());
    boleto.Cedente().setAgencia(QStringLiteral("12345"));
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }),
              QStringLiteral("Agência deve ter até 4 dígitos para a Caixa SICOB: 12345"));
}

TEST(BancoCaixaSicob, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarSicob(boleto, QStringLiteral("8701234"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    titulosRemessa(boleto);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(bytes, 1, {{95, 6}}), QStringLiteral("sicob_remessa_400.rem"));
    const QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 4);
    const QString& a = linhas[1];
    const QString& b = linhas[2];
    EXPECT_EQ(a.left(1), QStringLiteral("7"));   // a convênio of seven characters
    EXPECT_EQ(a.mid(62, 11), QStringLiteral("0000000000 "));   // carteira CS: the bank numbers it
    EXPECT_EQ(a.mid(106, 4), QStringLiteral("1101"));
    EXPECT_EQ(a.mid(156, 4), QStringLiteral("0000"));   // protest after the due date: no "07"
    EXPECT_EQ(a.mid(173, 6), QStringLiteral("010325"));
    EXPECT_EQ(a.mid(391, 9), QStringLiteral("051000002"));
    EXPECT_EQ(b.mid(62, 11), QStringLiteral("82123456783"));
    EXPECT_EQ(b.mid(106, 4), QStringLiteral("1411"));
    EXPECT_EQ(b.mid(156, 2), QStringLiteral("07"));
    EXPECT_EQ(b.mid(326, 8), QStringLiteral("    1234"));
    EXPECT_EQ(b.mid(357, 10), QStringLiteral("0000000200"));   // 2 % of 99.90 is 1.998, written 200 cents
    EXPECT_EQ(b.mid(391, 9), QStringLiteral("001000003"));
    EXPECT_EQ(linhas[3].mid(394, 6), QStringLiteral("000004"));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->Instrucao1, QStringLiteral("07"));
    EXPECT_EQ(boleto.ListadeBoletos()[0]->Instrucao1, QString());
}

TEST(BancoCaixaSicob, Remittance400Edges)
{
    struct Case {
        const char* behaviour;
        const char* convenio;
        Currency desconto;
        QDate dataDesconto;
        const char* inicio;      // position 1
        const char* descontoEm;  // positions 174-179
    };
    const Case cases[] = {
        {"six characters keep kind 1, no discount writes zeros", "870123", Currency(), QDate(), "1", "000000"},
        {"a discount dated 1 January 2000 writes 777777", " 870123 ", Currency(1), QDate(2000, 1, 1), "1", "777777"},
        {"a later discount date is written", "8701234", Currency(1), QDate(2025, 2, 1), "7", "010225"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarSicob(boleto, QLatin1String(c.convenio));
        boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("DE"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
        t.ValorDesconto = c.desconto;
        t.DataDesconto = c.dataDesconto;
        const QString d = QString::fromLatin1(boleto.GerarRemessaBytes(1)).split(QStringLiteral("\r\n")).value(1);
        EXPECT_EQ(d.left(1), QLatin1String(c.inicio));
        EXPECT_EQ(d.mid(173, 6), QLatin1String(c.descontoEm));
    }
    // A fifteen-character number cut to ten would name another title.
    TVIRuBoleto boleto;
    configurarSicob(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    boleto.Cedente().TipoCarteira = TVIRuTipoCarteira::tctEletronica;
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("SR"), QStringLiteral("12345678901234"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }),
              QStringLiteral("Nosso número 812345678901234 não cabe nas 10 posições da remessa CNAB 400 da Caixa SICOB"));
    EXPECT_EQ(t.Instrucao1, QString());
}

TEST(BancoCaixaSicob, Return240ReadsTitlesFromAnIndependentFile)
{
    TVIRuBoleto boleto;
    configurarSicob(boleto);
    boleto.Cedente().setConta(QStringLiteral("00012345"));
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("sicob_retorno_240.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 15));
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 17));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("9000012345"));
    EXPECT_EQ(a.SeuNumero.trimmed(), QStringLiteral("TIT-9000012"));
    EXPECT_EQ(a.NumeroDocumento.trimmed(), QStringLiteral("NF1001"));
    EXPECT_EQ(a.Vencimento(), QDate(2025, 3, 10));
    EXPECT_EQ(a.ValorDocumento(), Currency(100));
    EXPECT_EQ(a.ValorDespesaCobranca, Currency::fromScaled(180, 2));
    EXPECT_EQ(a.ValorMoraJuros, Currency::fromScaled(250, 2));
    EXPECT_EQ(a.ValorRecebido, Currency::fromScaled(10250, 2));
    EXPECT_EQ(a.DataOcorrencia, QDate(2025, 3, 14));
    EXPECT_EQ(a.DataCredito, QDate(2025, 3, 17));
    EXPECT_TRUE(a.MotivoRejeicaoComando.isEmpty());
    const TVIRuTitulo& b = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoRegistroRecusado);
    EXPECT_EQ(b.MotivoRejeicaoComando, QStringList{QStringLiteral("08")});
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("08-Nosso número inválido.")});
    EXPECT_FALSE(b.DataOcorrencia.isValid());
    EXPECT_EQ(boleto.Cedente().TipoInscricao(), TVIRuPessoa::pJuridica);
}

TEST(BancoCaixaSicob, Return240RefusesBadFiles)
{
    TVIRuBoleto boleto;
    configurarSicob(boleto);
    boleto.Cedente().setConta(QStringLiteral("00012345"));
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("sicob_retorno_240_valor_nao_numerico.ret")),
              QStringLiteral("Linha 3 do arquivo de retorno: posições 82 a 96 deveriam ser numéricas (\"0000000000100X0\")"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);   // the good title stays
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), QStringLiteral("8212345678"));
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("sicob_retorno_240_outro_banco.ret")),
              QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    EXPECT_NE(retornoLido(boleto, QStringLiteral("sicob_retorno_240_sem_trailer.ret")).indexOf(u"trailer"), -1);

    // Read directly, a header that is no return is refused by the bank itself.
    QStringList linhas = QString::fromLatin1(BoletoTeste::lerArquivo(QStringLiteral("sicob_retorno_240.ret")))
                             .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    linhas[0][142] = QLatin1Char('1');
    boleto.NomeArqRetorno = QStringLiteral("r.ret");
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().LerRetorno240(linhas); }),
              QStringLiteral("r.retnão é um arquivo de retorno do Caixa Economica Federal"));
    // Another beneficiary's file is refused before any title is read.
    boleto.Cedente().setConta(QStringLiteral("99999"));
    linhas[0][142] = QLatin1Char('2');
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().LerRetorno240(linhas); }),
              QStringLiteral("Agencia: 01234 \\ Conta: 00012345 do arquivo não correspondem aos dados do Cedente!"));
}

TEST(BancoCaixaSicob, Return400ReadsTitlesFromAnIndependentFile)
{
    TVIRuBoleto boleto;
    configurarSicob(boleto);
    boleto.Cedente().setConta(QStringLiteral("00012345"));
    const QString nome = boleto.Cedente().Nome;
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("sicob_retorno_400.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 15));
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.Cedente().Nome, nome);   // not asked to read the beneficiary: kept
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(a.Carteira(), QStringLiteral("14"));
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("0821234567"));
    EXPECT_EQ(a.SeuNumero.trimmed(), QStringLiteral("TIT-821234567"));
    EXPECT_EQ(a.DataOcorrencia, QDate(2025, 3, 15));
    EXPECT_EQ(a.Vencimento(), QDate(2025, 3, 10));
    EXPECT_EQ(a.ValorDocumento(), Currency(150));
    EXPECT_EQ(a.ValorRecebido, Currency(153));
    EXPECT_EQ(a.ValorMoraJuros, Currency(3));
    EXPECT_EQ(a.ValorDespesaCobranca, Currency::fromScaled(180, 2));
    EXPECT_EQ(a.DataCredito, QDate(2025, 3, 17));
    EXPECT_TRUE(a.MotivoRejeicaoComando.isEmpty());
    const TVIRuTitulo& b = *boleto.ListadeBoletos()[1];   // a line of kind "7"
    EXPECT_EQ(b.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoBaixado);
    EXPECT_EQ(b.MotivoRejeicaoComando, QStringList{QStringLiteral("03")});
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("03-Liquidação no próprio Banco.")});
    EXPECT_EQ(b.NossoNumero(), QStringLiteral("0900001234"));

    TVIRuBoleto leitor;
    configurarSicob(leitor);
    leitor.LeCedenteRetorno = true;
    ASSERT_EQ(retornoLido(leitor, QStringLiteral("sicob_retorno_400.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(leitor.Cedente().Nome, QStringLiteral("LOJA EXEMPLO LTDA"));
    EXPECT_EQ(leitor.Cedente().CodigoCedente, QStringLiteral("0000123"));
    EXPECT_EQ(leitor.Cedente().AgenciaDigito, QStringLiteral("5"));
}

TEST(BancoCaixaSicob, Return400RefusesBadFiles)
{
    TVIRuBoleto boleto;
    configurarSicob(boleto);
    boleto.Cedente().setConta(QStringLiteral("00012345"));
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("sicob_retorno_400_valor_nao_numerico.ret")),
              QStringLiteral("Linha 2 do arquivo de retorno: posições 153 a 165 deveriam ser numéricas (\"00000000150X0\")"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("sicob_retorno_400_outro_banco.ret")),
              QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    EXPECT_NE(retornoLido(boleto, QStringLiteral("sicob_retorno_400_truncado.ret")).indexOf(u"trailer"), -1);
}

}  // namespace bancocaixasicob_test
