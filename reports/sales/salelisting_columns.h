// Short ways to declare the columns of a sales layout on the listing runtime.
#pragma once

#include "reports/listinglayout.h"

namespace SaleListing {

LayoutColumn col(const char* caption, const char* field, qreal width, Qt::Alignment align = Qt::AlignLeft,
                 CellKind cell = CellKind::Field, bool total = false);
// A column printing the sales layouts' named cell `cell` (SaleCells).
LayoutColumn col(const char* caption, const char* field, qreal width, Qt::Alignment align, const char* cell,
                 bool total = false);
// A right-aligned field summed on the totals lines.
LayoutColumn money(const char* caption, const char* field, qreal width = 18);
// The column with its summary total under its own label name (qrBrutoGer).
LayoutColumn named(LayoutColumn c, const char* totalName);
// The column in 6 points, its summary total under `totalName` (empty: the default name).
LayoutColumn small(LayoutColumn c, const char* totalName = "");
// A Ratio column: numerator / denominator, on the totals lines the quotient of their sums.
LayoutColumn ratio(LayoutColumn c, const char* numerator, const char* denominator);

}  // namespace SaleListing
