// How the text exports read a page: bands to rows of cells, left to right.
#pragma once

#include "reports/engine/renderedpage.h"

struct ExportCell {
    QString text;
    QVariant value;
    qreal left = 0;     // mm
    qreal right = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};
using ExportRow = QList<ExportCell>;

namespace ExportRows {

// Data exports (CSV, XLSX) take the page header, title and column header of the first page
// only, every other band, and no page footer: the data once, without page furniture.
bool exportsBand(const RenderedBand& band, int pageNumber);
// Text items whose tops lie within 1 mm of each other form one row; blank texts are left out.
QList<ExportRow> rows(const RenderedBand& band);
// Every printed line of every text on the page as a row, top to bottom (the plain-text export).
QList<ExportRow> pageLines(const RenderedPage& page);

}
