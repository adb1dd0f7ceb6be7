#include "finance/fbaixatotal.h"

#include "finance/dmr.h"
#include "ui/datasetmodel.h"
#include "ui/search/searchwidgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfBaixaTotal::TfBaixaTotal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfBaixaTotal"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Baixas de Títulos"));
    dbgLiquida = gradePesquisa(this);
    dbgLiquida->setObjectName(QStringLiteral("dbgLiquida"));
    ligaGrade(dbgLiquida, new DatasetModel(dmr().cdsLiqu(), this));
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    auto* base = new QHBoxLayout;
    base->addStretch(1);
    base->addWidget(fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dbgLiquida, 1);
    layout->addLayout(base);
}
