// Shows a dataset in a Qt grid: one column per visible field, the current record following the view.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <functional>

class Dataset;
class Field;

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(Dataset& dataset, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    Dataset& dataset() const { return m_dataset; }
    Field* fieldAt(int column) const;
    int columnOf(const QString& fieldName) const;
    // Title colours (sorting by a title click paints the clicked one).
    void setHeaderColor(int column, const QColor& color);
    void clearHeaderColors();
    QColor headerColor(int column) const { return m_headerColors.value(column); }
    // Alternate row shading of listings and grids; invalid colour means none.
    void setAlternateColor(const QColor& color) { m_alternate = color; }
    // A colour for one cell (a stock below zero…), before the shading; invalid: none.
    using CellColor = std::function<QColor(const Dataset&, int row, const Field&)>;
    void setCellColor(CellColor rule) { m_cellColor = std::move(rule); }
    // A font colour for one cell (a row's state…); invalid: the grid's default.
    void setTextColor(CellColor rule) { m_textColor = std::move(rule); }
    // The columns shown, in this order, with their titles (field name, title); fields the
    // dataset lacks are skipped. Empty: every visible field under its label.
    void setColumns(QList<QPair<QString, QString>> columns);
    // Cells the text rule colours are also drawn bold.
    void setBoldWhenColored(bool on) { m_boldColored = on; }

private:
    void reset();
    void currentRowChanged();
    QList<int> m_columns;  // field indexes of visible fields
    Dataset& m_dataset;
    QHash<int, QColor> m_headerColors;
    QColor m_alternate;
    CellColor m_cellColor;
    CellColor m_textColor;
    bool m_boldColored = false;
    QList<QPair<QString, QString>> m_fixedColumns;
    QHash<int, QString> m_titles;  // by column
};
