#include "reports/engine/displayformat.h"

#include "core/currency.h"
#include "core/decimal.h"
#include "core/formatting.h"

#include <QDateTime>
#include <QMetaType>
#include <QVariant>

#include <cmath>
#include <functional>

namespace {

constexpr QChar kDecimalPoint = u',';

// The plain value: no grouping, no trailing zeros.
QString generalNumber(Currency value)
{
    QString s = value.toString(Currency::kDecimals);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    s.replace(u'.', kDecimalPoint);
    return s == u"-0" ? QStringLiteral("0") : s;
}

} // namespace

namespace DisplayFormat {

QString number(Currency value, const QString& picture)
{
    if (picture.isEmpty())
        return generalNumber(value);
    return formatPicture(value, picture);
}

QString number(double value, const QString& picture)
{
    if (std::isnan(value) || std::isinf(value))
        return QString();
    if (std::fabs(value) >= 9.0e14 || (picture.isEmpty() && value != std::trunc(value)
                                       && std::round(value * 10000.0) / 10000.0 != value))
        return QString::number(value, 'g', 15).replace(u'.', kDecimalPoint);  // beyond what money holds
    return number(Currency::fromDouble(value), picture);
}

QString number(qint64 value, const QString& picture)
{
    if (picture.isEmpty())
        return QString::number(value);
    return formatPicture(value, picture);
}

QString dateTime(const QDateTime& value, const QString& picture)
{
    return formatPicture(value, picture);
}

QString date(const QDate& value, const QString& picture)
{
    return formatPicture(value, picture);
}

QString value(const QVariant& v, const QString& picture)
{
    if (v.isNull() || !v.isValid())
        return QString();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return number(v.value<Currency>(), picture);
    if (v.metaType() == QMetaType::fromType<Decimal>()) {  // NUMERIC columns beyond four places
        const Decimal d = v.value<Decimal>().normalized();
        return picture.isEmpty() ? d.toString(d.scale(), kDecimalPoint) : formatPicture(d, picture);
    }
    if (isInteger(v))
        return number(v.toLongLong(), picture);
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return number(v.toDouble(), picture);
    case QMetaType::QDate:
        return date(v.toDate(), picture);
    case QMetaType::QDateTime:
        return dateTime(v.toDateTime(), picture);
    case QMetaType::QTime:
        return formatPicture(v.toTime(), picture);
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

Currency toCurrency(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return Currency();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>().toCurrency();
    if (isInteger(v))
        return Currency::fromUnits(v.toLongLong());
    if (isNumber(v))
        return Currency::fromDouble(v.toDouble());
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString();
        return Currency::parse(s, s.contains(u',') ? u',' : u'.').value_or(Currency());
    }
    return Currency();
}

bool isInteger(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isNumber(const QVariant& v)
{
    return isInteger(v) || v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float
        || v.metaType() == QMetaType::fromType<Currency>();
}

QString longMonthName(int month)
{
    return ::longMonthName(month);
}

QString longDayName(int dayOfWeek)
{
    return ::longDayName(dayOfWeek);
}

}
