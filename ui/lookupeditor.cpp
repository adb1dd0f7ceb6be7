#include "ui/lookupeditor.h"

#include "data/dataset/dataset.h"

LookupEditor::LookupEditor(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
}

void LookupEditor::setCodes(const QList<QPair<QString, QString>>& codes)
{
    clear();
    for (const auto& [code, text] : codes)
        addItem(text, code);
    setCurrentIndex(-1);
}

void LookupEditor::setList(Dataset& list, const QString& keyField, const QString& textField)
{
    clear();
    if (list.active()) {
        const int key = list.fieldByName(keyField).index();
        const int text = list.fieldByName(textField).index();
        for (int r = 0; r < list.viewCount(); ++r)
            addItem(list.displayTextAt(r, text), list.valueAt(r, key).toString());
    }
    setCurrentIndex(-1);
}
