#include "reports/engine/displayformat.h"

#include "core/currency.h"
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

const char16_t* const kLongMonths[] = {u"janeiro", u"fevereiro", u"março", u"abril", u"maio", u"junho",
                                      u"julho", u"agosto", u"setembro", u"outubro", u"novembro", u"dezembro"};
const char16_t* const kShortMonths[] = {u"jan", u"fev", u"mar", u"abr", u"mai", u"jun",
                                       u"jul", u"ago", u"set", u"out", u"nov", u"dez"};
// Monday first, as QDate::dayOfWeek counts.
const char16_t* const kLongDays[] = {u"segunda-feira", u"terça-feira", u"quarta-feira", u"quinta-feira",
                                    u"sexta-feira", u"sábado", u"domingo"};
const char16_t* const kShortDays[] = {u"seg", u"ter", u"qua", u"qui", u"sex", u"sáb", u"dom"};

QString two(int v) { return QString::number(v).rightJustified(2, u'0'); }

qsizetype runLength(const QString& s, qsizetype i)
{
    const QChar c = s.at(i).toLower();
    qsizetype n = 1;
    while (i + n < s.size() && s.at(i + n).toLower() == c)
        ++n;
    return n;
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
    if (!value.isValid())
        return QString();
    const QDate d = value.date();
    const QTime t = value.time();
    if (picture.isEmpty()) {
        const QString day = dateTime(value, QStringLiteral("dd/mm/yyyy"));
        return t == QTime(0, 0) ? day : day + u' ' + dateTime(value, QStringLiteral("hh:nn:ss"));
    }
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture.at(i);
        const QChar lc = c.toLower();
        if (c == u'"' || c == u'\'') {
            const qsizetype end = picture.indexOf(c, i + 1);
            out += picture.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? picture.size() : end + 1;
            continue;
        }
        const qsizetype n = lc.isLetter() ? runLength(picture, i) : 1;
        if (lc == u'd') {
            if (n == 1) out += QString::number(d.day());
            else if (n == 2) out += two(d.day());
            else if (n == 3) out += QString::fromUtf16(kShortDays[d.dayOfWeek() - 1]);
            else if (n == 4) out += QString::fromUtf16(kLongDays[d.dayOfWeek() - 1]);
            else if (n == 5) out += dateTime(value, QStringLiteral("dd/mm/yyyy"));
            else out += dateTime(value, QStringLiteral("dddd, d 'de' mmmm 'de' yyyy"));
            afterHour = false;
        } else if (lc == u'm') {
            if (afterHour && n <= 2) {
                out += n == 1 ? QString::number(t.minute()) : two(t.minute());
            } else if (n == 1) out += QString::number(d.month());
            else if (n == 2) out += two(d.month());
            else if (n == 3) out += QString::fromUtf16(kShortMonths[d.month() - 1]);
            else out += QString::fromUtf16(kLongMonths[d.month() - 1]);
            afterHour = false;
        } else if (lc == u'y') {
            out += n <= 2 ? two(d.year() % 100) : QString::number(d.year()).rightJustified(4, u'0');
            afterHour = false;
        } else if (lc == u'h') {
            out += n == 1 ? QString::number(t.hour()) : two(t.hour());
            afterHour = true;
        } else if (lc == u'n') {
            out += n == 1 ? QString::number(t.minute()) : two(t.minute());
            afterHour = false;
        } else if (lc == u's') {
            out += n == 1 ? QString::number(t.second()) : two(t.second());
            afterHour = false;
        } else if (lc == u'z') {
            out += n >= 3 ? QString::number(t.msec()).rightJustified(3, u'0') : QString::number(t.msec());
            afterHour = false;
        } else if (lc == u'c') {
            out += dateTime(value, QString());
            afterHour = false;
        } else if (lc == u't') {
            out += dateTime(value, n >= 2 ? QStringLiteral("hh:nn:ss") : QStringLiteral("hh:nn"));
            afterHour = false;
        } else {
            out += QString(n, c);
        }
        i += n;
    }
    return out;
}

QString date(const QDate& value, const QString& picture)
{
    if (!value.isValid())
        return QString();
    return dateTime(QDateTime(value, QTime(0, 0)), picture.isEmpty() ? QStringLiteral("dd/mm/yyyy") : picture);
}

QString value(const QVariant& v, const QString& picture)
{
    if (v.isNull() || !v.isValid())
        return QString();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return number(v.value<Currency>(), picture);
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
        return dateTime(QDateTime(QDate(1899, 12, 30), v.toTime()),
                        picture.isEmpty() ? QStringLiteral("hh:nn:ss") : picture);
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
    return month >= 1 && month <= 12 ? QString::fromUtf16(kLongMonths[month - 1]) : QString();
}

QString longDayName(int dayOfWeek)
{
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QString::fromUtf16(kLongDays[dayOfWeek - 1]) : QString();
}

}
