// The main receivables listing's condition on a database: each filter narrows the rows the
// listing query returns, in the listing's order; typed text is bound and changes nothing else.
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "reports/dmrela.h"
#include "reports/receivables/cobrancaexcel.h"
#include "reports/receivables/condicaoreceber.h"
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
        const std::optional<SqlFilter> c = condicaoReceber(f);
        if (!c)
            return {QStringLiteral("recusado")};
        rela.SqlRece01(*c, QStringLiteral("C"), ordemReceber(f));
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
        {"hostile form list", [](FiltrosReceber& f) { f.formas = QStringLiteral("3) OR (1=1"); }, {"recusado"}},
        {"hostile route", [](FiltrosReceber& f) { f.rota = QStringLiteral("1 OR 1=1"); }, {"recusado"}},
    };
    for (const Caso& k : casos) {
        FiltrosReceber f;
        f.de = QDate(2026, 3, 1);
        f.ate = QDate(2026, 3, 31);
        f.dataServidor = QDate(2026, 3, 10);
        k.ajusta(f);
        EXPECT_EQ(documentos(f), k.esperado) << k.nome;
    }
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList{"Formas de pagamento devem ser números inteiros separados por vírgula!!!",
                           "Código da rota deve ser um número inteiro!!!"}));
    EXPECT_EQ(value(db.attachment(), "select count(*) from contasreceber"), QStringLiteral("6"));
}

TEST_F(CondicaoReceber, TheDebtorSpreadsheetReadsBackWithInterestAsOfTheDay)
{
    FiltrosReceber f;
    f.de = QDate(2026, 3, 1);
    f.ate = QDate(2026, 4, 30);
    f.modelo = 17;
    const std::optional<SqlFilter> c = condicaoReceber(f);
    ASSERT_TRUE(c);
    rela.SqlRece01(*c, QStringLiteral("C"), ordemReceber(f));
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

}  // namespace
