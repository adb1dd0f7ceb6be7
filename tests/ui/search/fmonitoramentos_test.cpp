// The activity-log monitor: each filter, the operation names and the row colours.
#include "data/dataset/dataset.h"
#include "tests/support/printers.h"
#include "tests/ui/search/searchfixture.h"
#include "ui/search/fmonitoramentos.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTableView>

namespace {

class Monitor : public SearchFixture {
protected:
    Monitor()
    {
        sql({QStringLiteral("update or insert into lojas (loj_codigo, loj_nomeabr) values (1, 'MTZ') matching (loj_codigo)"),
             QStringLiteral("update or insert into lojas (loj_codigo, loj_nomeabr) values (2, 'FIL') matching (loj_codigo)"),
             QStringLiteral("insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo) values (11, 'A', 'ANA', 1)"),
             QStringLiteral("insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo) values (12, 'B', 'BIA', 2)")});
        const char* const logs[] = {
            "1, '2026-04-01', 11, 12, 1, 'VD', 50",  // deletion of sale 50 at store 1
            "2, '2026-04-01', 12, 12, 2, 'RC', 51",
            "3, '2026-04-02', 11, 11, 5, 'LG', 0",
            "4, '2026-04-03', 12, 11, 3, 'PR', 52",
            "5, '2026-05-01', 11, 11, 4, 'CX', 53",
            "6, '2026-04-02', 11, 11, 6, 'VD', 50",
        };
        for (const char* l : logs)
            sql({QStringLiteral("insert into logs (log_numero, log_data, usu_codigo, usu_codigl, log_operacao, log_menu, "
                                "log_noregistro) values (%1)").arg(QLatin1String(l))});
        janela = std::make_unique<TfMonitoramentos>();
        janela->findChild<QDateEdit*>(QStringLiteral("edtDe"))->setDate(QDate(2026, 4, 1));
        janela->findChild<QDateEdit*>(QStringLiteral("edtAte"))->setDate(QDate(2026, 4, 30));
    }
    QLineEdit* edit(const char* name) { return janela->findChild<QLineEdit*>(QString::fromUtf8(name)); }
    QComboBox* combo(const char* name) { return janela->findChild<QComboBox*>(QString::fromUtf8(name)); }
    QStringList consulta()
    {
        janela->btnPesqDataClick();
        QStringList out;
        Dataset& ds = dmp->cdsPesqMoni();
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QStringLiteral("LOG_NUMERO")).asString();
        return out;
    }
    std::unique_ptr<TfMonitoramentos> janela;
};

}  // namespace

TEST_F(Monitor, EachFilterNarrowsTheRowsOfThePeriod)
{
    struct Case {
        const char* behaviour;
        const char* loja;
        const char* usuario;
        const char* noLanc;
        const char* operacao;
        const char* modulo;
        QStringList rows;
    };
    const Case cases[] = {
        {"the whole period", "", "", "", "Todos", "Todos", {"1", "2", "3", "6", "4"}},
        {"the store of the attributed user", "2", "", "", "Todos", "Todos", {"2", "4"}},
        {"the attributed user", "", "11", "", "Todos", "Todos", {"1", "3", "6"}},
        {"a record number", "", "", "50", "Todos", "Todos", {"1", "6"}},
        {"an operation", "", "", "", "Exclusão", "Todos", {"1"}},
        {"a module", "", "", "", "Todos", "Davs", {"1", "6"}},
        {"renegotiations read the receivables code", "", "", "", "Todos", "Renegociações", {"2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        edit("edtLoja")->setText(QString::fromUtf8(c.loja));
        edit("edtUsuario")->setText(QString::fromUtf8(c.usuario));
        edit("edtNoLanc")->setText(QString::fromUtf8(c.noLanc));
        combo("cbOperacao")->setCurrentText(QString::fromUtf8(c.operacao));
        combo("cbModulo")->setCurrentText(QString::fromUtf8(c.modulo));
        EXPECT_EQ(consulta(), c.rows);
    }
    janela->findChild<QDateEdit*>(QStringLiteral("edtDe"))->setDate(QDate(2026, 5, 2));
    edit("edtLoja")->clear();
    edit("edtUsuario")->clear();
    edit("edtNoLanc")->clear();
    combo("cbOperacao")->setCurrentText(QStringLiteral("Todos"));
    combo("cbModulo")->setCurrentText(QStringLiteral("Todos"));
    EXPECT_EQ(consulta(), QStringList());  // a start after the end finds nothing
}

TEST_F(Monitor, GridShowsOperationNamesInBlueButDeletionsInBlack)
{
    consulta();
    auto* grade = janela->findChild<QTableView*>(QStringLiteral("dbgMonitor"));
    QAbstractItemModel* m = grade->model();
    QStringList titulos, linhas;
    for (int c = 0; c < m->columnCount(); ++c)
        titulos << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({"Loja", "Data", "Hora", "Usuário Logado", "Usuário Autorizou", "Operação",
                                    "No. Lanç.", "Código", "Vendedor", "Processo", "Quant.", "Valor (R$)"}));
    for (int r = 0; r < m->rowCount(); ++r)
        linhas << m->index(r, 0).data().toString() + QLatin1Char('|') + m->index(r, 5).data().toString() + QLatin1Char('|')
                      + m->index(r, 5).data(Qt::ForegroundRole).value<QColor>().name() + QLatin1Char('|')
                      + m->index(r, 0).data(Qt::BackgroundRole).value<QColor>().name();
    EXPECT_EQ(linhas, QStringList({"MTZ|EXCLUSÃO|#000000|#000000", "FIL|INCLUSÃO|#0000ff|#dfeeff",
                                   "MTZ|LOGIN|#0000ff|#000000", "MTZ|OUTRAS|#0000ff|#dfeeff",
                                   "FIL|ALTERAÇÃO|#0000ff|#000000"}));
}

TEST_F(Monitor, CodesAreCheckedOnEnter)
{
    QApplication::setActiveWindow(janela.get());
    edit("edtLoja")->setText(QStringLiteral("2"));
    tecla(edit("edtLoja"), Qt::Key_Return);
    EXPECT_EQ(janela->findChild<QLabel*>(QStringLiteral("lblLoja"))->text(), QStringLiteral("FIL"));
    edit("edtLoja")->setText(QStringLiteral("9"));
    tecla(edit("edtLoja"), Qt::Key_Return);
    edit("edtUsuario")->setText(QStringLiteral("77"));
    tecla(edit("edtNoLanc"), Qt::Key_Return);  // the record number's Enter checks the user code too
    EXPECT_EQ(dialogs.messageTexts(), QStringList({QStringLiteral("LOJA não cadastrada!!!"),
                                                   QStringLiteral("USUÁRIO não cadastrado!!!")}));
    EXPECT_EQ(edit("edtLoja")->text(), QString());
    EXPECT_EQ(edit("edtUsuario")->text(), QString());
    digita(edit("edtLoja"), QStringLiteral("1x"));
    EXPECT_EQ(edit("edtLoja")->text(), QStringLiteral("1"));  // only digits reach a code box
}

TEST_F(Monitor, ASalesDocumentShowsItsOwnLogOrSaysThereIsNone)
{
    QStringList vistos;
    quandoModal([&](QWidget* w) {
        vistos << w->windowTitle() << QString::number(dmp->cdsPesqMoni().recordCount());
        tecla(w, Qt::Key_Escape);
    });
    TfPesqLogs::MostraLogsDocumento(50);
    EXPECT_EQ(vistos, QStringList({QStringLiteral("[ Monitoramento ]"), QStringLiteral("2")}));
    TfPesqLogs::MostraLogsDocumento(999);
    EXPECT_EQ(dialogs.messageTexts(), QStringList({QStringLiteral("Busca sem resultado!")}));
}
