#include "reports/sales/salelisting_columns.h"

#include "reports/sales/salecells.h"

namespace SaleListing {

LayoutColumn col(const char* caption, const char* field, qreal width, Qt::Alignment align, CellKind cell, bool total)
{
    return LayoutColumn{QString::fromUtf8(caption), QString::fromUtf8(field), width, align, cell, total};
}

LayoutColumn col(const char* caption, const char* field, qreal width, Qt::Alignment align, const char* cell, bool total)
{
    return SaleCells::named(col(caption, field, width, align, CellKind::Field, total), cell);
}

LayoutColumn money(const char* caption, const char* field, qreal width)
{
    return col(caption, field, width, Qt::AlignRight, CellKind::Field, true);
}

LayoutColumn named(LayoutColumn c, const char* totalName)
{
    c.totalName = QString::fromLatin1(totalName);
    return c;
}

LayoutColumn small(LayoutColumn c, const char* totalName)
{
    c.points = 6;
    c.totalName = QString::fromUtf8(totalName);
    return c;
}

LayoutColumn ratio(LayoutColumn c, const char* numerator, const char* denominator)
{
    c.numerator = QString::fromLatin1(numerator);
    c.denominator = QString::fromLatin1(denominator);
    return c;
}

}  // namespace SaleListing
