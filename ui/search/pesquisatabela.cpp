#include "ui/search/pesquisatabela.h"

#include "data/dataset/dataset.h"
#include "ui/datasetmodel.h"
#include "ui/search/searchwidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

struct Desenho {
    QString caption;
    QSize janela;
    QSize grade;
    QRect rotulo;
    QRect lookup;
    QRect botao;
    int campoLista;
    QStringList titulos;
};

QStringList titulosDS(const Dataset& ds)
{
    QStringList t = {QStringLiteral("Código"), QStringLiteral("Descrição")};
    if (ds.objectName() == QLatin1String("cdsNatu"))
        t << QStringLiteral("Op") << QStringLiteral("Calc. Icms") << QStringLiteral("Cst.ICMS") << QStringLiteral("Cst.PIS")
          << QStringLiteral("Cst.COFINS") << QStringLiteral("Baixa Estoque") << QStringLiteral("Preço");
    else if (ds.objectName() == QLatin1String("cdsCnre"))
        t << QStringLiteral("CST") << QStringLiteral("ID");
    return t;
}

// Builds the window, places the dataset on the code, shows it and leaves the dataset on the
// row the user chose.
void mostra(Dataset& ds, const Desenho& d, const QVariant& codigo)
{
    ds.locate(ds.field(0).name(), {codigo});  // a miss leaves the dataset where it was
    QDialog janela(QApplication::activeWindow(), Qt::Tool);
    janela.setObjectName(QStringLiteral("PesquisaTabela"));
    janela.setWindowTitle(d.caption);
    janela.setFixedSize(d.janela);
    const QColor azul(0, 0, 125);
    QTableView* grade = gradePesquisa(&janela);
    grade->setGeometry(0, 0, d.grade.width(), d.grade.height());
    grade->setFont(QFont(QStringLiteral("Tahoma")));
    auto* model = new DatasetModel(ds, &janela);
    ligaGrade(grade, model);
    QPalette cores = grade->palette();
    cores.setColor(QPalette::Text, azul);
    grade->setPalette(cores);
    for (int i = 0; i < d.titulos.size() && i < ds.fieldCount(); ++i)
        ds.field(i).setDisplayLabel(d.titulos[i]);
    if (ds.recNo() > 0)
        grade->setCurrentIndex(model->index(ds.recNo() - 1, 0));

    auto* rotulo = new QLabel(QStringLiteral("Pesquisa"), &janela);
    rotulo->setGeometry(d.rotulo);
    auto* lookup = new QComboBox(&janela);
    lookup->setObjectName(QStringLiteral("dblPesquisa"));
    lookup->setGeometry(d.lookup);
    lookup->setFont(QFont(QStringLiteral("Trebuchet MS")));
    const int lista = qMin(d.campoLista, ds.fieldCount() - 1);
    for (int r = 0; r < ds.viewCount(); ++r)
        lookup->addItem(ds.displayTextAt(r, lista), r);
    lookup->setCurrentIndex(ds.recNo() - 1);
    QObject::connect(lookup, &QComboBox::activated, &janela, [&ds, grade, model, lookup](int i) {
        const int linha = lookup->itemData(i).toInt();
        ds.setRecNo(linha + 1);
        grade->setCurrentIndex(model->index(linha, 0));
    });

    auto* fechar = new QPushButton(QStringLiteral("Fechar"), &janela);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    fechar->setGeometry(d.botao);
    QObject::connect(fechar, &QPushButton::clicked, &janela, &QDialog::reject);
    janela.exec();
}

}  // namespace

int PesquisaTabelaDS(Dataset& ds, const QString& titulo, int codigo)
{
    mostra(ds,
           {QStringLiteral("Dazuziv Ezirozired - ") + titulo, {730, 300}, {720, 200}, {10, 185, 100, 30},
            {10, 210, 600, 30}, {670, 205, 50, 30}, 1, titulosDS(ds)},
           codigo);
    return ds.hasCurrent() ? ds.field(0).asInteger() : codigo;
}

QString PesquisaTabelaNCM(Dataset& ds, const QString& titulo, const QString& codigo)
{
    mostra(ds,
           {QStringLiteral("[ ") + titulo + QStringLiteral(" ]"), {730, 250}, {720, 180}, {10, 185, 100, 30},
            {10, 200, 600, 30}, {670, 195, 50, 30}, 1,
            {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("NCM"), QStringLiteral("% Aliq"),
             QStringLiteral("Dt. Início"), QStringLiteral("Dt. Término")}},
           codigo);
    return ds.hasCurrent() ? ds.field(0).asString() : codigo;
}

QString PesquisaEspecieSPED(Dataset& ds, const QString& titulo, const QString& codigo)
{
    mostra(ds,
           {QStringLiteral("[ ") + titulo + QStringLiteral(" ]"), {600, 250}, {540, 180}, {10, 185, 100, 30},
            {10, 200, 500, 30}, {540, 195, 50, 30}, 3,
            {QStringLiteral("Id RAVO"), QStringLiteral("Descrição RAVO"), QStringLiteral("Id SPED"),
             QStringLiteral("Descricao SPED")}},
           codigo);
    return ds.hasCurrent() ? ds.field(0).asString() : codigo;
}
