// MoneyPlus: slips worked by hand, the CNAB 400 remittance against its reference file, the
// CNAB 240 segments numbered by the title's place, the code tables of each layout, returns
// built from the bank's positions read back and damaged ones refused.
#include "finance/boleto/virubancobradescomoneyplus.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancomoneyplus_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void moneyplus(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobMoneyPlus);
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"27494101600000123451234090000000012300123450", "27491.23408 90000.000019 23001.234501 4 10160000012345"},
    {"27498132700009999991234190000000456700123450", "27491.23416 90000.000456 67001.234508 8 13270000999999"},
};

}  // namespace

TEST(BancoMoneyPlus, IdentityAndRecordTables)
{
    TVIRuBoleto boleto;
    moneyplus(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("MONEYPLUS"));
    EXPECT_EQ(boleto.Banco().Numero(), 274);
    EXPECT_EQ(boleto.Banco().LayoutVersaoArquivo(), 84);
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do MONEYPLUS"));
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(274, QString()), TVIRuTipoCobranca::cobMoneyPlus);
    EXPECT_EQ(TVIRuBancoBradescoMoneyPlus::ProblemasDeLayout(), QStringList());
}

TEST(BancoMoneyPlus, SlipsWorkedByHand)
{
    struct Case {
        const char* carteira;
        const char* nossoNumero;
        QDate vencimento;
        Currency valor;
        const char* impresso;
    };
    const Case cases[] = {
        {"09", "123", QDate(2025, 3, 10), Currency::fromScaled(12345, 2), "09/00000000123-9"},
        {"19", "4567", QDate(2026, 1, 15), Currency::fromScaled(999999, 2), "19/00000004567-6"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TVIRuBoleto boleto;
        moneyplus(boleto);
        TVIRuTitulo& t = titulo(boleto, QLatin1String(cases[i].carteira), QLatin1String(cases[i].nossoNumero),
                                cases[i].valor, cases[i].vencimento);
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QLatin1String(cases[i].impresso));
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha));
        EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234 / 12345-6"));
    }
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoMoneyPlus, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    moneyplus(boleto);
    titulo(boleto, QStringLiteral("09"), QStringLiteral("123"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("19"), QStringLiteral("4567"), Currency(200), QDate(2026, 1, 15));
    t2.PercentualMulta = Currency(5);
    t2.Mensagem = {QStringLiteral("Primeira linha"), QStringLiteral("Segunda linha")};
    t2.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Maria Souza");
    t2.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("529.982.247-25");
    auto nfe = std::make_unique<TVIRuDadosNFe>();
    nfe->ChaveNFe = QStringLiteral("41250311222333000181550010000010011000010010");
    t2.ListaDadosNFe.push_back(std::move(nfe));
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}}),
                                   QStringLiteral("moneyplus_remessa_400.rem"));
}

TEST(BancoMoneyPlus, VersionsTwoAndThreeAddTheGuarantorRecords)
{
    for (int versao : {2, 3}) {
        SCOPED_TRACE(versao);
        TVIRuBoleto boleto;
        moneyplus(boleto);
        boleto.Banco().setLayoutVersaoArquivo(versao);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
        t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Maria Souza");
        t.Sacado.SacadoAvalista.Logradouro = QStringLiteral("Av Brasil");
        t.EspecieDoc = QStringLiteral("XY");
        QStringList remessa;
        boleto.Banco().GerarRegistroTransacao400(t, remessa);
        ASSERT_EQ(remessa.size(), 2);
        EXPECT_EQ(remessa[0].mid(62, 3), versao == 2 ? QStringLiteral("274") : QStringLiteral("000"));
        EXPECT_EQ(remessa[0].mid(147, 2), versao == 2 ? QStringLiteral("XY") : QStringLiteral("  "));
        EXPECT_EQ(remessa[1].left(1), versao == 2 ? QStringLiteral("7") : QStringLiteral("2"));
        EXPECT_EQ(remessa[1].right(6), QStringLiteral("000002"));
    }
}

TEST(BancoMoneyPlus, Segments240AreNumberedByTheTitlesPlace)
{
    TVIRuBoleto boleto;
    moneyplus(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(100), QDate(2025, 3, 10));
    t2.OcorrenciaOriginal.Tipo = T::toRemessaConcederDesconto;
    t2.PercentualMulta = Currency(2);
    const QStringList seg = boleto.Banco().GerarRegistroTransacao240(t2).split(QStringLiteral("\r\n"));
    ASSERT_EQ(seg.size(), 3);
    EXPECT_EQ(seg[0].left(17), QStringLiteral("2740001300004P 07"));
    EXPECT_EQ(seg[1].left(17), QStringLiteral("2740001300005Q 07"));
    EXPECT_EQ(seg[2].left(17), QStringLiteral("2740001300006R 07"));
    EXPECT_EQ(seg[0].mid(45, 12), QStringLiteral("00000000002P"));   // remainder 1 gives P
    EXPECT_EQ(seg[2].mid(65, 24), QStringLiteral("211032025000000000000200"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToCodRemessa(T::toRemessaConcederDesconto), QStringLiteral("01"));
}

TEST(BancoMoneyPlus, OccurrenceTablesDependOnTheLayout)
{
    TVIRuBoleto boleto;
    moneyplus(boleto);
    TVIRuBanco& b = boleto.Banco();
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(b.CodOcorrenciaToTipo(25), T::toRetornoBaixaPorProtesto);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRecebimentoInstrucaoSustarProtesto), QStringLiteral("46"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoBaixaPorProtesto), QStringLiteral("25-Protestado e Baixado"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    EXPECT_EQ(b.CodOcorrenciaToTipo(25), T::toRetornoProtestoImediatoFalencia);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRecebimentoInstrucaoSustarProtesto), QStringLiteral("20"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    struct Case {
        T tipo;
        int codigo;
        const char16_t* texto;
    };
    const Case cases[] = {
        {T::toRetornoLiquidado, 0, u"00-Titulo pago com dinheiro"},
        {T::toRetornoLiquidado, 99, u"99 - Outros Motivos"},
        {T::toRetornoRegistroConfirmado, 5, u"05 - Outros Motivos"},
        {T::toRetornoBaixaRejeitada, 77, u"70-Transferencia para desconto nao permitido para a carteira"},
        {T::toRetornoOcorrenciasDoSacado, 116, u"116-Sacado aceita/reconhece o faturamento"},
        {T::toRetornoOcorrenciasDoSacado, 117, u"117 - Outros Motivos"},
        {T::toRetornoBaixaPorProtesto, 1, u"01 - Outros Motivos"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, c.codigo), QString::fromUtf16(c.texto));
}

TEST(BancoMoneyPlus, Return400IsReadWithTheBanksTables)
{
    TVIRuBoleto boleto;
    moneyplus(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("moneyplus_retorno_400.ret")), QString());
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00000000123"));
    EXPECT_EQ(t1.ValorRecebido, Currency::fromScaled(12345, 2));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->OcorrenciaOriginal.Tipo, T::toRetornoProtestoImediatoFalencia);
    const TVIRuTitulo& t3 = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(t3.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(t3.MotivoRejeicaoComando, QStringList({QStringLiteral("07"), QStringLiteral("16")}));
    EXPECT_EQ(t3.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("Agencia\\Conta\\Digito invalido"), QStringLiteral("Data de vencimento invalida")}));
}

TEST(BancoMoneyPlus, DamagedReturnsAreRefusedNamingTheLine)
{
    struct Caso {
        const char* arquivo;
        const char* mensagem;
        std::size_t titulos;
    };
    const Caso casos[] = {
        {"moneyplus_retorno_400_truncado.ret",
         "Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"moneyplus_retorno_400_valor_nao_numerico.ret", "Linha 3 ", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto boleto;
        moneyplus(boleto);
        const QString m = BoletoTeste::lerRetornoDe(boleto, QLatin1String(c.arquivo));
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().size(), c.titulos);
    }
}

TEST(BancoMoneyPlus, Remittance240CountsThreeRecordsPerTitle)
{
    TVIRuBoleto boleto;
    moneyplus(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(2), QDate(2025, 3, 10));
    const QList<QByteArray> linhas = boleto.GerarRemessaBytes(7).trimmed().split('\n');
    ASSERT_EQ(linhas.size(), 10);
    EXPECT_EQ(linhas[0].mid(163, 8), QByteArray("08406250"));   // file version and density
    EXPECT_EQ(linhas[7].mid(8, 5), QByteArray("00006"));
    EXPECT_EQ(linhas[8].mid(17, 6), QByteArray("000008"));      // lot: 3 x 2 titles + 2
    EXPECT_EQ(linhas[9].mid(23, 6), QByteArray("000010"));      // file: 3 x 2 titles + 4
}

}  // namespace bancomoneyplus_test
