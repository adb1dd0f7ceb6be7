#include "ui/datasetmodel.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"

#include <QFont>

DatasetModel::DatasetModel(Dataset& dataset, QObject* parent) : QAbstractTableModel(parent), m_dataset(dataset)
{
    reset();
    connect(&dataset, &Dataset::layoutChanged, this, &DatasetModel::reset);
    connect(&dataset, &Dataset::stateChanged, this, &DatasetModel::reset);
    connect(&dataset, &Dataset::dataChanged, this, &DatasetModel::currentRowChanged);
}

void DatasetModel::reset()
{
    beginResetModel();
    m_columns.clear();
    m_titles.clear();
    if (!m_fixedColumns.isEmpty()) {
        for (const auto& [name, title] : std::as_const(m_fixedColumns)) {
            if (const Field* f = m_dataset.findField(name)) {
                m_titles.insert(int(m_columns.size()), title);
                m_columns << f->index();
            }
        }
    } else {
        for (const Field* f : m_dataset.fields()) {
            if (f->visible() && f->type() != FieldType::Nested)
                m_columns << f->index();
        }
    }
    endResetModel();
}

void DatasetModel::setColumns(QList<QPair<QString, QString>> columns)
{
    m_fixedColumns = std::move(columns);
    reset();
}

void DatasetModel::currentRowChanged()
{
    const int row = m_dataset.recNo() - 1;
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_dataset.active() ? 0 : m_dataset.viewCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

Field* DatasetModel::fieldAt(int column) const
{
    return column >= 0 && column < m_columns.size() ? &m_dataset.field(m_columns[column]) : nullptr;
}

int DatasetModel::columnOf(const QString& fieldName) const
{
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_dataset.field(m_columns[c]).name().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const int fi = m_columns[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return m_dataset.displayTextAt(index.row(), fi);
    case Qt::EditRole:
        return m_dataset.valueAt(index.row(), fi);
    case Qt::TextAlignmentRole: {
        const FieldType t = m_dataset.field(fi).type();
        const bool number = t == FieldType::Integer || t == FieldType::BigInt || t == FieldType::Numeric || t == FieldType::Float;
        return QVariant(int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    case Qt::ForegroundRole:
        if (m_textColor) {
            const QColor c = m_textColor(m_dataset, index.row(), m_dataset.field(fi));
            if (c.isValid())
                return c;
        }
        return QVariant();
    case Qt::FontRole:
        if (m_boldColored && m_textColor && m_textColor(m_dataset, index.row(), m_dataset.field(fi)).isValid()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    case Qt::BackgroundRole:
        if (m_cellColor) {
            if (const Field* f = fieldAt(index.column())) {
                const QColor c = m_cellColor(m_dataset, index.row(), *f);
                if (c.isValid())
                    return c;
            }
        }
        if (m_alternate.isValid() && index.row() % 2 == 1)
            return m_alternate;
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    }
    const Field* f = fieldAt(section);
    if (!f)
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_titles.contains(section) ? m_titles.value(section) : f->displayLabel();
    if (role == Qt::BackgroundRole && m_headerColors.contains(section))
        return m_headerColors.value(section);
    return QVariant();
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const Field* field = fieldAt(index.column());
    if (field && !field->readOnly() && field->kind() == FieldKind::Data)
        f |= Qt::ItemIsEditable;
    return f;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    Field* f = fieldAt(index.column());
    if (!f)
        return false;
    try {
        if (m_dataset.recNo() - 1 != index.row())
            m_dataset.setRecNo(index.row() + 1);
        if (value.typeId() == QMetaType::QString)
            f->setAsString(value.toString());
        else
            f->setValue(value);
    } catch (const UserError& e) {
        MostraMensagem(e.message());
        return false;
    }
    return true;
}

void DatasetModel::setHeaderColor(int column, const QColor& color)
{
    m_headerColors[column] = color;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void DatasetModel::clearHeaderColors()
{
    m_headerColors.clear();
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}
