// The run-time search windows over a caller's dataset: the located code comes back unless the
// user picks another row in the lookup box.
#include "data/dataset/dataset.h"
#include "tests/app/modal.h"
#include "ui/search/pesquisatabela.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

void preenche(Dataset& ds, FieldType tipoCodigo, const QList<QPair<QVariant, QString>>& linhas)
{
    ds.addField(QStringLiteral("CODIGO"), tipoCodigo, 10);
    ds.addField(QStringLiteral("DESCRICAO"), FieldType::String, 40);
    ds.addField(QStringLiteral("EXTRA"), FieldType::String, 10);
    ds.addField(QStringLiteral("SPED"), FieldType::String, 40);
    ds.createDataSet();
    for (const auto& l : linhas) {
        ds.append();
        ds.field(0).setValue(l.first);
        ds.field(1).setValue(l.second);
        ds.field(3).setValue(QStringLiteral("SPED ") + l.second);
        ds.post();
    }
}

QStringList titulos(QWidget* janela)
{
    auto* grade = janela->findChild<QTableView*>();
    QStringList t;
    for (int i = 0; i < grade->model()->columnCount(); ++i)
        t << grade->model()->headerData(i, Qt::Horizontal).toString();
    return t;
}

}  // namespace

TEST(PesquisaTabela, ClosingAtOnceReturnsTheLocatedCode)
{
    Dataset ds(QStringLiteral("cdsQualquer"));
    preenche(ds, FieldType::Integer, {{1, "UM"}, {2, "DOIS"}, {3, "TRES"}});
    QString caption;
    QStringList vistos;
    quandoModal([&](QWidget* janela) {
        caption = janela->windowTitle();
        vistos = titulos(janela);
        janela->close();
    });
    EXPECT_EQ(PesquisaTabelaDS(ds, QStringLiteral("Naturezas"), 2), 2);
    EXPECT_EQ(caption, QStringLiteral("Dazuziv Ezirozired - Naturezas"));
    EXPECT_EQ(vistos.mid(0, 3), (QStringList{"Código", "Descrição", "EXTRA"}));  // only two titles for other datasets
    // A code that is not there leaves the dataset where it was.
    quandoModal([](QWidget* janela) { janela->close(); });
    EXPECT_EQ(PesquisaTabelaDS(ds, QStringLiteral("Naturezas"), 9), 2);
}

TEST(PesquisaTabela, ChoosingInTheLookupBoxChangesTheCode)
{
    Dataset ds(QStringLiteral("cdsEspe"));
    preenche(ds, FieldType::String, {{"NF", "NOTA"}, {"CT", "CONHECIMENTO"}});
    QString caption;
    QString listado;
    quandoModal([&](QWidget* janela) {
        caption = janela->windowTitle();
        auto* lookup = janela->findChild<QComboBox*>(QStringLiteral("dblPesquisa"));
        listado = lookup->itemText(1);
        lookup->setCurrentIndex(1);
        emit lookup->activated(1);
        tecla(janela, Qt::Key_Escape);
    });
    EXPECT_EQ(PesquisaEspecieSPED(ds, QStringLiteral("Espécies"), QStringLiteral("NF")), QStringLiteral("CT"));
    EXPECT_EQ(caption, QStringLiteral("[ Espécies ]"));
    EXPECT_EQ(listado, QStringLiteral("SPED CONHECIMENTO"));  // the species window lists the SPED description
    quandoModal([](QWidget* janela) { janela->close(); });
    EXPECT_EQ(PesquisaTabelaNCM(ds, QStringLiteral("NCM"), QStringLiteral("NF")), QStringLiteral("NF"));
}
