#include "ui/datasetgrid.h"

#include "data/dataset/dataset.h"
#include "ui/datasetmodel.h"
#include "ui/gridhelpers.h"

#include <QHeaderView>
#include <QKeyEvent>

DatasetGrid::DatasetGrid(Dataset& dataset, QWidget* parent)
    : QTableView(parent), m_dataset(dataset), m_model(new DatasetModel(dataset, this))
{
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { OrdenaGridTitulo(m_dataset, *m_model, column); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (m_following || !current.isValid() || !m_dataset.active())
            return;
        if (m_dataset.recNo() != current.row() + 1)
            m_dataset.setRecNo(current.row() + 1);
    });
    connect(&dataset, &Dataset::currentChanged, this, &DatasetGrid::followDataset);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DatasetGrid::followDataset);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DatasetGrid::sizeColumns);
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { emit activated(); });
    followDataset();
    sizeColumns();
}

void DatasetGrid::sizeColumns()
{
    // Sized when the columns change or the first rows arrive, so a width the user set stays
    // while the rows are edited.
    QStringList titles;
    for (int c = 0; c < m_model->columnCount(); ++c)
        titles << m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    const bool hasRows = m_model->rowCount() > 0;
    if (titles == m_sizedTitles && (m_sizedWithRows || !hasRows))
        return;
    m_sizedTitles = titles;
    m_sizedWithRows = hasRows;
    const int widest = fontMetrics().averageCharWidth() * kWidestColumnChars;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        resizeColumnToContents(c);  // the whole title, and the rows shown
        if (columnWidth(c) > widest)
            setColumnWidth(c, qMax(widest, horizontalHeader()->sectionSizeHint(c)));
    }
}

void DatasetGrid::setShade(const QColor& color)
{
    m_model->setAlternateColor(color);
    viewport()->update();
}

void DatasetGrid::followDataset()
{
    const int row = m_dataset.active() ? m_dataset.recNo() - 1 : -1;
    if (row < 0 || row >= m_model->rowCount() || (currentIndex().isValid() && currentIndex().row() == row))
        return;
    m_following = true;
    setCurrentIndex(m_model->index(row, qMax(0, currentIndex().column())));
    m_following = false;
}

void DatasetGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit activated();
        return;
    }
    QTableView::keyPressEvent(event);
}
