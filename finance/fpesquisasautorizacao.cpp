#include "finance/fpesquisasautorizacao.h"

#include "app/formopener.h"
#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/fb/dberror.h"
#include "finance/dmccc.h"
#include "ui/datasetmodel.h"
#include "ui/search/searchwidgets.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfPesquisasAutorizacao::TfPesquisasAutorizacao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfPesquisasAutorizacao"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Pesquisas "));
    Dataset& ds = dmccc().cdsPesqAuto();
    dbgPesquisas = gradePesquisa(this);
    m_model = new DatasetModel(ds, this);
    m_model->setAlternateColor(QColor(0xDF, 0xEF, 0xFF));
    ligaGrade(dbgPesquisas, m_model);
    const QList<SearchColumn> colunas = {
        {QStringLiteral("CCC_NUMERO"), QStringLiteral("Número")},
        {QStringLiteral("CCC_DATA"), QStringLiteral("Data")},
        {QStringLiteral("LOJ_CODIGO"), QStringLiteral("Lj"), 18},
        {QStringLiteral("VEN_NUMERO"), QStringLiteral("Núm.DAV")},
        {QStringLiteral("CLI_CODIGO"), QStringLiteral("Código")},
        {QStringLiteral("CLI_NOME"), QStringLiteral("Cliente"), 286},
        {QStringLiteral("CCC_VALOR"), QStringLiteral("Valor"), 82, QStringLiteral("###,##0.00")},
    };
    QStringList ordem;
    for (const SearchColumn& c : colunas)
        ordem << c.expr;
    if (ds.active())
        aplicaColunasPorNome(ds, dbgPesquisas, m_model, colunas, ordem);

    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(dbgPesquisas, &QTableView::clicked, this, &TfPesquisasAutorizacao::trazLancamento);
    auto* base = new QHBoxLayout;
    base->addWidget(new QLabel(QStringLiteral("        Duplo Click para Buscar"), this), 1);
    base->addWidget(fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dbgPesquisas, 1);
    layout->addLayout(base);
}

void TfPesquisasAutorizacao::trazLancamento()
{
    Dataset& ds = dmccc().cdsPesqAuto();
    if (!ds.active() || ds.isEmpty())
        return;
    AbreCdsParamInteiro(dmccc().cdsCccl(), ds.fieldByName(QStringLiteral("CCC_NUMERO")).asInteger(),
                        QStringLiteral("CCC_NUMERO"));
}

void TfPesquisasAutorizacao::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfPesquisasAutorizacao::PesquisaAutorizacao(const QString& numero)
{
    int encontrados = 0;
    try {
        encontrados = dmccc().PesquisaAutorizacao(numero);
    } catch (const DbError& e) {
        MostraMensagem(e.message());
        return;
    }
    if (encontrados == 0) {
        MostraMensagem(QStringLiteral("Busca sem resultado!"));
        return;
    }
    AbreFormPerfil([] { return new TfPesquisasAutorizacao; }, QStringLiteral("USU_PERFIS"), sCodigoMenu(), 101);
}
