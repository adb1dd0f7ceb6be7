// The in-memory datasets the label forms fill and the label layouts print, declared as tables
// of fields: no query behind them, the form appends the rows.
#pragma once

#include "data/dataset/field.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class Dataset;

// One declared column. Money is Numeric with two decimals; `size` is a text's length. A column
// with suffixes repeats once per suffix ("PRO_PRECO" with "1".."5" gives PRO_PRECO1..PRO_PRECO5).
struct MemoryField {
    QString name;
    FieldType type;
    int size = 0;
    QStringList suffixes = {};
};

// A dataset of those columns, created and open, with no rows.
std::unique_ptr<Dataset> createMemoryDataset(const QString& name, const QList<MemoryField>& fields);

// The label datasets by name, in declaration order ("cdsEtiqProd", "cdsEtiqClie", ...).
QStringList labelDatasetNames();
// The declared columns of one; a name that is not a label dataset is a programming error
// (std::invalid_argument).
const QList<MemoryField>& labelDatasetFields(const QString& dataset);
