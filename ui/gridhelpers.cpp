#include "ui/gridhelpers.h"

#include "data/dataset/dataset.h"
#include "ui/datasetmodel.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

void OrdenaGridTitulo(Dataset& ds, DatasetModel& grid, int coluna)
{
    if (!ds.active())
        return;
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    for (int c = 0; c < grid.columnCount(); ++c)
        grid.setHeaderColor(c, buttonFace);
    const Field* f = grid.fieldAt(coluna);
    if (!f || f->type() == FieldType::Blob || f->type() == FieldType::Memo || f->kind() != FieldKind::Data)
        return;
    ds.setIndexFieldNames(f->name());
    grid.setHeaderColor(coluna, QColor(119, 186, 255));
}
