#include "ui/janelaescolha.h"

#include "data/dataset/dataset.h"
#include "ui/datasetgrid.h"

#include <QCloseEvent>
#include <QVBoxLayout>

JanelaEscolha::JanelaEscolha(Dataset& ds, const QString& titulo, const QList<ColunaEscolha>& colunas, QWidget* parent)
    : QDialog(parent), m_ds(ds)
{
    setWindowTitle(titulo);
    // Only the named columns, in their order, under their titles.
    for (Field* f : ds.fields())
        f->setVisible(false);
    for (const ColunaEscolha& c : colunas) {
        if (Field* f = ds.findField(c.campo)) {
            f->setVisible(true);
            f->setDisplayLabel(c.titulo);
        }
    }
    m_grade = new DatasetGrid(ds, this);
    m_grade->setObjectName(QStringLiteral("dbgGrade"));
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setShade(QColor(186, 220, 220));
    connect(m_grade, &DatasetGrid::activated, this, &QDialog::accept);
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_grade);
    resize(520, 360);
}

void JanelaEscolha::setCorCelula(DatasetModel::CellColor regra)
{
    m_grade->model().setCellColor(std::move(regra));
}

void JanelaEscolha::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (vaiAoPrimeiro && m_ds.active())
        m_ds.first();
    m_grade->setFocus();
}

void JanelaEscolha::closeEvent(QCloseEvent* event)
{
    event->ignore();  // Alt+F4 and the title bar: only Enter leaves
}
