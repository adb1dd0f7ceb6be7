// The main receivables listing's condition on a database: each filter narrows the rows the
// listing query returns, in the listing's order; typed text is bound and changes nothing else.
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "core/formatting.h"
#include "finance/jurosatraso.h"
#include "reports/dmrela.h"
#include "reports/receivables/cobrancaexcel.h"
#include "reports/receivables/condicaoreceber.h"
#include "reports/receivables/receivableslisting.h"
#include "tests/reports/engine/reporttesting.h"
#include "tests/reports/engine/readback.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/recordingdialogs.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class CondicaoReceber : public ::testing::Test {
protected:
    void SetUp() override
    {
        exec(db.attachment(), {
            "insert into lojas (loj_codigo, loj_nomeabr) values (1, 'CENTRO')",
            "insert into lojas (loj_codigo, loj_nomeabr) values (2, 'AVENID')",
            "insert into municipios (mun_codigo, mun_nome) values (1, 'FORTALEZA')",
            "insert into rotas (rot_codigo, rot_nome) values (1, 'ROTA NORTE')",
            "insert into prestadores (pre_codigo, pre_nome, pre_apelido) values (1, 'PAULO COBRADOR', 'PAULO')",
            "update or insert into formaspag (fpg_codigo, fpg_descricao) values (3, 'CARNE') matching (fpg_codigo)",
            "update or insert into formaspag (fpg_codigo, fpg_descricao) values (4, 'CARTAO') matching (fpg_codigo)",
            "insert into clientes (cli_codigo, cli_nome, loj_codigo, mun_codigo, rot_codigo, cli_bairro, cli_uf, cli_spc)"
            " values (10, 'BRUNO', 1, 1, 1, 'CENTRO', 'CE', 'S')",
            "insert into clientes (cli_codigo, cli_nome, loj_codigo, mun_codigo, cli_bairro, cli_uf, cli_spc)"
            " values (11, 'CLARA', 1, 1, 'ALDEOTA', 'CE', 'N')",
            "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_valor, rec_situacao,"
            " rec_datavenc, pre_codigo) values (1, 1, 10, 3, 'D1', 100, 'A', '2026-03-05', 1)",
            "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_valor, rec_situacao,"
            " rec_datavenc) values (2, 1, 11, 3, 'D2-R/01', 50, 'A', '2026-03-06')",
            "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_valor, rec_situacao,"
            " rec_datavenc, rec_datapag) values (3, 2, 11, 4, 'D3', 30, 'L', '2026-03-07', '2026-03-08')",
            "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_valor, rec_situacao,"
            " rec_datavenc) values (4, 1, 10, 3, 'D4', 20, 'C', '2026-03-07')",
            "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_valor, rec_situacao,"
            " rec_datavenc) values (5, 1, 10, 3, 'D5', 10, 'A', '2026-04-20')",
            "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_valor, rec_situacao,"
            " rec_datavenc) values (6, 1, 11, 3, 'D6-R/02', 40, 'L', '2026-03-08')",
        });
    }

    QStringList documentos(const FiltrosReceber& f)
    {
        const ListingClause c = condicaoReceber(f);
        if (!c.refusal.isEmpty())
            return {c.refusal};
        rela.SqlRece01(c.filter, QStringLiteral("C"), ordemReceber(f));
        QStringList docs;
        Dataset& ds = rela.cdsRece01();
        for (ds.first(); !ds.eof(); ds.next())
            docs << ds.fieldByName(QStringLiteral("REC_DOC")).asString();
        return docs;
    }

    TestDb db{upgradedTemplate()};
    SqlConnection con{db.attachment()};
    TdmRela rela{con};
    RecordingDialogs dialogs;
};

TEST_F(CondicaoReceber, EachFilterNarrowsTheRows)
{
    struct Caso {
        const char* nome;
        std::function<void(FiltrosReceber&)> ajusta;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"defaults: open titles due in the period", [](FiltrosReceber&) {}, {"D1", "D2-R/01"}},
        {"open renegotiated", [](FiltrosReceber& f) { f.situacao = 2; }, {"D2-R/01"}},
        {"settled", [](FiltrosReceber& f) { f.situacao = 3; }, {"D3", "D6-R/02"}},
        {"cancelled", [](FiltrosReceber& f) { f.situacao = 4; }, {"D4"}},
        {"renegotiated settled", [](FiltrosReceber& f) { f.situacao = 7; }, {"D6-R/02"}},
        {"store", [](FiltrosReceber& f) { f.situacao = 3; f.loja = QStringLiteral("2"); }, {"D3"}},
        {"payment forms", [](FiltrosReceber& f) { f.situacao = 3; f.formas = QStringLiteral("4, 9"); }, {"D3"}},
        {"route", [](FiltrosReceber& f) { f.rota = QStringLiteral("1"); }, {"D1"}},
        {"collector", [](FiltrosReceber& f) { f.cobrador = QStringLiteral("1"); }, {"D1"}},
        {"customer", [](FiltrosReceber& f) { f.cliente = QStringLiteral("11"); }, {"D2-R/01"}},
        {"district", [](FiltrosReceber& f) { f.bairro = QStringLiteral("ALDEOTA"); }, {"D2-R/01"}},
        {"credit bureau", [](FiltrosReceber& f) { f.spc = SimNao::Sim; }, {"D1"}},
        {"without renegotiated", [](FiltrosReceber& f) { f.renegociados = SimNao::Nao; }, {"D1"}},
        {"payment date", [](FiltrosReceber& f) { f.situacao = 3; f.data = 3; }, {"D3"}},
        {"assets only", [](FiltrosReceber& f) { f.modelo = 7; }, {}},
        {"hostile district", [](FiltrosReceber& f) { f.bairro = QStringLiteral("X' OR '1'='1"); }, {}},
        {"hostile form list", [](FiltrosReceber& f) { f.formas = QStringLiteral("3) OR (1=1"); },
         {"Formas de pagamento devem ser números inteiros separados por vírgula!!!"}},
        {"hostile route", [](FiltrosReceber& f) { f.rota = QStringLiteral("1 OR 1=1"); },
         {"Código da rota deve ser um número inteiro!!!"}},
    };
    for (const Caso& k : casos) {
        FiltrosReceber f;
        f.de = QDate(2026, 3, 1);
        f.ate = QDate(2026, 3, 31);
        f.dataServidor = QDate(2026, 3, 10);
        k.ajusta(f);
        EXPECT_EQ(documentos(f), k.esperado) << k.nome;
    }
    EXPECT_EQ(value(db.attachment(), "select count(*) from contasreceber"), QStringLiteral("6"));
}

TEST_F(CondicaoReceber, TheDebtorSpreadsheetReadsBackWithInterestAsOfTheDay)
{
    FiltrosReceber f;
    f.de = QDate(2026, 3, 1);
    f.ate = QDate(2026, 4, 30);
    f.modelo = 17;
    const ListingClause c = condicaoReceber(f);
    ASSERT_TRUE(c.refusal.isEmpty());
    rela.SqlRece01(c.filter, QStringLiteral("C"), ordemReceber(f));
    QTemporaryDir pasta;
    // Server date 10/03, workstation 12/03 14:05:09, 3 % a month: D1 is 7 days late
    // (100 × 3 % ÷ 30 × 7 = 0,70), D2 6 days (50 × 3 % ÷ 30 × 6 = 0,30), D5 not due.
    const QString arquivo = exportaCobranca(rela.cdsRece01(), pasta.path(), Currency(3), QDate(2026, 3, 10),
                                            QDateTime(QDate(2026, 3, 12), QTime(14, 5, 9)));
    EXPECT_EQ(QFileInfo(arquivo).fileName(), QStringLiteral("COBRANCA_12032026_140509.xlsx"));
    const QMap<QString, QString> celulas = xlsxCells(arquivo);
    EXPECT_EQ(celulas.value("A1"), "CODIGO");
    EXPECT_EQ(celulas.value("B1"), "CPF");
    EXPECT_EQ(celulas.value("P1"), "VALOR COM JUROS");
    EXPECT_EQ(celulas.value("Q1"), "DT.VENCIMENTO");
    const QStringList esperado[] = {
        {"10", " ", "BRUNO - 10", "100,00", "100,70", "05/03/2026"},
        {"10", " ", "BRUNO - 10", "10,00", "10,00", "20/04/2026"},
        {"11", " ", "CLARA - 11", "50,00", "50,30", "06/03/2026"},
    };
    for (int i = 0; i < 3; ++i) {
        const QString r = QString::number(i + 2);
        EXPECT_EQ((QStringList{celulas.value("A" + r), celulas.value("B" + r), celulas.value("C" + r),
                               celulas.value("O" + r), celulas.value("P" + r), celulas.value("Q" + r)}),
                  esperado[i]);
    }
    EXPECT_FALSE(celulas.contains("A5"));
}

TEST_F(CondicaoReceber, TheMainListingPrintsTheChargesCustomerByCustomer)
{
    ListingContext contexto;
    contexto.serverDate = QDate(2026, 3, 10);
    contexto.loginStore = 1;
    contexto.loginStoreAbbrev = QStringLiteral("CENTRO");
    contexto.menuCode = QStringLiteral("C6.7");
    contexto.stores = {ListingStore{1, "CENTRO LTDA", "CENTRO", "CENTRO", {}, {}, {}, {}, {}, {}, {}, {}}};
    ListingRunner runner(con, ReceivablesListing::declaration(), contexto);
    QTemporaryDir planilhas;
    ReceivablesListing::setUp(runner, [] { return QDateTime(QDate(2026, 3, 12), QTime(9, 30, 0)); },
                              [&planilhas] { return planilhas.path(); });
    exec(db.attachment(), {"update formaspag set fpg_desconto = 5 where fpg_codigo = 3"});
    const auto lista = [&](int modelo, std::initializer_list<std::pair<const char*, QVariant>> ajustes) {
        FilterValues v = ReceivablesListing::startValues(QDate(2026, 3, 10));
        v.set(QStringLiteral("edtDeRec"), QDate(2026, 3, 1));
        v.set(QStringLiteral("edtAteRec"), QDate(2026, 3, 31));
        v.set(QStringLiteral("edtTaxa"), QStringLiteral("3"));
        v.set(QStringLiteral("edtMulta"), QStringLiteral("2"));
        for (const auto& [controle, valor] : ajustes)
            v.set(QString::fromLatin1(controle), valor);
        ListingRequest r;
        r.model = modelo;
        r.values = v;
        r.output = ListingOutput::Pages;
        return runner.run(r);
    };
    // Rule 1, no financial discount, server 10/03, workstation 12/03, 3 % a month, 2 % fine:
    // D1 100,00 due 05/03 is 7 days late: interest 100 × 3 % ÷ 30 × 7 = 0,70, fine 2,00;
    // D2 50,00 due 06/03, 6 days: 0,30 and 1,00.
    const Currency j1 = jurosDiasAtraso(Currency(100), Currency(3), 7, ArredondamentoJuros::QuatroCasasPar);
    const Currency j2 = jurosDiasAtraso(Currency(50), Currency(3), 6, ArredondamentoJuros::QuatroCasasPar);
    ASSERT_EQ(j1, *Currency::parse(QStringLiteral("0.7")));
    const Currency t1 = Currency(102) + j1, t2 = Currency(51) + j2;
    const ListingOutcome um = lista(1, {{"cbDesconto", 1}});
    ASSERT_TRUE(um.message.isEmpty()) << um.message.toStdString();
    const auto v = [](Currency c) { return FormataValor(c); };
    EXPECT_EQ(textsOf(um.pages, "QRBand1").join(u'#'),
              "1 - CENTRO|C6.7  LISTAGEM DE CONTAS A RECEBER POR CLIENTE|PERÍODO DE 01/03/2026 ATÉ 31/03/2026");
    EXPECT_EQ(textsOf(um.pages, "QRGroup1"),
              (QStringList{"CLIENTE: BRUNO - 10 -  END:  - , CENTRO", "CLIENTE: CLARA - 11 -  END:  - , ALDEOTA"}));
    EXPECT_EQ(textsOf(um.pages, "QRBand3"),
              (QStringList{"1|D1||A|CARNE||05/03/2026|||7|100,00|2,00|" + v(j1) + "|0,00|" + v(t1),
                           "1|D2-R/01||A|CARNE||06/03/2026|||6|50,00|1,00|" + v(j2) + "|0,00|" + v(t2)}));
    EXPECT_EQ(textsOf(um.pages, "QRBand6"), (QStringList{"SUB-TOTAL:|100,00|2,00|" + v(j1) + "|0,00|" + v(t1),
                                                          "SUB-TOTAL:|50,00|1,00|" + v(j2) + "|0,00|" + v(t2)}));
    EXPECT_EQ(textsOf(um.pages, "QRBand4").join(u'#'),
              "Total de registros: 2|TOTAL:|150,00|3,00|" + v(j1 + j2) + "|0,00|" + v(t1 + t2));

    // Rule 2 with the payment form's 5 %: no fine, the discount only lowers the total; the route
    // line names the looked-up route, and an unknown name typed without Enter stays out.
    const Currency d1 = Currency(5), d2 = *Currency::parse(QStringLiteral("2.5"));
    const ListingOutcome dois = lista(2, {{"edtCodigoRot", "1"}, {"edtRota", "ROTA NORTE"}, {"edtCodigoCob", "1"}});
    ASSERT_TRUE(dois.message.isEmpty()) << dois.message.toStdString();
    EXPECT_EQ(textsOf(dois.pages, "QRBand1").value(0).section(u'|', 2),
              "ROTA: ROTA NORTE - PERÍODO DE 01/03/2026 ATÉ 31/03/2026");
    EXPECT_EQ(textsOf(dois.pages, "QRBand3"),
              (QStringList{"1|||D1|CARNE||05/03/2026|7|100,00|" + v(j1) + "|" + v(Currency(100) + j1 - d1)}));
    EXPECT_EQ(textsOf(dois.pages, "QRBand4").join(u'#'),
              "Total de registros: 1|TOTAL:|100,00|" + v(j1) + "|" + v(Currency(100) + j1 - d1));
    // Both customers, rule 2: the sum of the totals worked from the exact discounts.
    const ListingOutcome todos = lista(2, {});
    EXPECT_EQ(textsOf(todos.pages, "QRBand4").join(u'#'),
              "Total de registros: 2|TOTAL:|150,00|" + v(j1 + j2) + "|" + v(Currency(150) + j1 + j2 - d1 - d2));
    // Nothing in the period; a typed list that is not codes is refused before the query.
    EXPECT_EQ(lista(1, {{"edtDeRec", QDate(2025, 1, 1)}, {"edtAteRec", QDate(2025, 1, 2)}}).message,
              "Nenhum registro a ser listado!!");
    EXPECT_EQ(lista(1, {{"edtCodigosFormasPagamentos", "3;drop table clientes"}}).message,
              "Formas de pagamento devem ser números inteiros separados por vírgula!!!");
    // Rules 3 and 2 in the card, boleto and landscape layouts, without the financial discount:
    // D1 carries a recorded discount of 1,50 that only rule 3 takes.
    exec(db.attachment(), {"update contasreceber set rec_valordesc = 1.5 where rec_numero = 1"});
    const Currency r1 = *Currency::parse(QStringLiteral("1.5"));
    const QString soma3 = "150,00|" + v(j1 + j2) + "|" + v(r1) + "|" + v(Currency(150) + j1 + j2 - r1);
    const struct {
        int modelo;
        QString resumo;
    } sinteses[] = {
        {8, "Qtd. Registros:2|TOTAL:|" + soma3},
        {9, "Total de registros: 2|Total:|150,00|" + v(j1 + j2) + "|" + v(Currency(150) + j1 + j2)},
        {10, "Qtd. de Registros: 2|TOTAL:|" + soma3},
    };
    for (const auto& k : sinteses) {
        const ListingOutcome o = lista(k.modelo, {{"cbDesconto", 1}});
        EXPECT_EQ(textsOf(o.pages, "QRBand4").join(u'#'), k.resumo) << k.modelo;
    }
    // Model 17 writes the debtor spreadsheet into the configured folder instead of printing.
    const ListingOutcome planilha = lista(17, {});
    const QString caminho = planilhas.filePath(QStringLiteral("COBRANCA_12032026_093000.xlsx"));
    EXPECT_EQ(planilha.message, "Planilha gravada em " + caminho);
    EXPECT_TRUE(planilha.pages.isEmpty());
    EXPECT_EQ(xlsxCells(caminho).value("P2"), v(Currency(100) + j1));

    // The same model to PDF, read back.
    QTemporaryDir pasta;
    ListingRequest pdf;
    pdf.model = 1;
    pdf.values = ReceivablesListing::startValues(QDate(2026, 3, 10));
    pdf.values.set(QStringLiteral("edtDeRec"), QDate(2026, 3, 1));
    pdf.values.set(QStringLiteral("edtTaxa"), QStringLiteral("3"));
    pdf.values.set(QStringLiteral("edtMulta"), QStringLiteral("2"));
    pdf.values.set(QStringLiteral("cbDesconto"), 1);
    pdf.output = ListingOutput::Pdf;
    pdf.path = pasta.filePath(QStringLiteral("rece01.pdf"));
    ASSERT_TRUE(runner.run(pdf).message.isEmpty());
    const QString texto = pdfText(pdf.path);
    if (!texto.isNull()) {
        EXPECT_TRUE(texto.contains(QStringLiteral("LISTAGEM DE CONTAS A RECEBER POR CLIENTE")));
        EXPECT_TRUE(texto.contains(v(t1 + t2))) << texto.toStdString();
    }
}

}  // namespace
