// A list editor for a code field: it shows texts and writes codes, from a fixed code list or
// from a list dataset (its key and text fields). Bound through FieldBinder like any combo box.
#pragma once

#include <QComboBox>
#include <QList>
#include <QPair>

class Dataset;

class LookupEditor : public QComboBox {
    Q_OBJECT
public:
    explicit LookupEditor(QWidget* parent = nullptr);

    void setCodes(const QList<QPair<QString, QString>>& codes);  // (code, text)
    // Reads the list's rows now, without moving it (an inactive list gives no items).
    void setList(Dataset& list, const QString& keyField, const QString& textField);
    QString currentCode() const { return currentData().toString(); }
};
