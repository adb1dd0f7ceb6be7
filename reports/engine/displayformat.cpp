#include "reports/engine/displayformat.h"

#include "core/currency.h"

#include <QDateTime>
#include <QMetaType>
#include <QVariant>

#include <cmath>
#include <functional>

namespace {

constexpr QChar kDecimalPoint = u',';
constexpr QChar kThousands = u'.';

// One section of a number picture, reduced to what the digits need.
struct NumberPicture {
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

NumberPicture parseSection(const QString& section)
{
    NumberPicture p;
    bool seenDigit = false;
    bool seenPoint = false;
    int decimals = 0;
    QString pendingLiteral;   // literal text after a digit: prefix-less suffix candidate
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype end = section.indexOf(c, i + 1);
            const QString literal = section.mid(i + 1, end < 0 ? -1 : end - i - 1);
            (seenDigit ? pendingLiteral : p.prefix) += literal;
            i = end < 0 ? section.size() : end;
            continue;
        }
        if (c == u'0' || c == u'#') {
            seenDigit = true;
            pendingLiteral.clear();     // literals between placeholders are dropped
            if (seenPoint) {
                ++decimals;
                if (c == u'0')
                    p.minDecimals = decimals;
            } else if (c == u'0') {
                ++p.minIntegerDigits;
            }
            continue;
        }
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c == u',' && !seenPoint) {
            p.grouping = true;
            continue;
        }
        (seenDigit ? pendingLiteral : p.prefix) += c;
    }
    p.suffix = pendingLiteral;
    p.maxDecimals = decimals;
    return p;
}

QString groupThousands(const QString& digits)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += kThousands;
        out += digits.at(i);
    }
    return out;
}

// Plain digits of |value| with exactly `decimals` places, '.' as point; rounded half away from zero.
QString absoluteDigits(Currency value, int decimals)
{
    const Currency a = value.abs();
    if (decimals <= Currency::kDecimals)
        return a.rounded(decimals).toString(decimals);
    return a.toString(Currency::kDecimals) + QString(decimals - Currency::kDecimals, u'0');
}

QString applyPicture(const QString& absDigits, bool negative, const NumberPicture& p)
{
    const qsizetype point = absDigits.indexOf(u'.');
    QString integer = point < 0 ? absDigits : absDigits.left(point);
    QString fraction = point < 0 ? QString() : absDigits.mid(point + 1);
    while (fraction.size() > p.minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    while (integer.size() > 1 && integer.startsWith(u'0'))
        integer.remove(0, 1);
    if (integer == u"0" && p.minIntegerDigits == 0)
        integer.clear();
    if (integer.size() < p.minIntegerDigits)
        integer = QString(p.minIntegerDigits - integer.size(), u'0') + integer;
    if (p.grouping)
        integer = groupThousands(integer);
    QString out;
    if (negative)
        out += u'-';
    out += p.prefix;
    out += integer;
    if (!fraction.isEmpty()) {
        out += kDecimalPoint;
        out += fraction;
    }
    out += p.suffix;
    return out;
}

QStringList splitSections(const QString& picture)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : picture) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    sections.append(current);
    return sections;
}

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

QString formatWithPicture(const std::function<QString(int)>& digitsFor, bool negative, const QString& picture)
{
    const QStringList sections = splitSections(picture);
    NumberPicture p = parseSection(sections.at(0));
    QString digits = digitsFor(p.maxDecimals);
    bool isZero = true;
    for (const QChar c : digits)
        if (c.isDigit() && c != u'0')
            isZero = false;
    if (isZero && sections.size() >= 3 && !sections.at(2).isEmpty()) {
        p = parseSection(sections.at(2));
        return applyPicture(digitsFor(p.maxDecimals), false, p);
    }
    if (negative && !isZero && sections.size() >= 2 && !sections.at(1).isEmpty()) {
        p = parseSection(sections.at(1));
        return applyPicture(digitsFor(p.maxDecimals), false, p);
    }
    return applyPicture(digits, negative && !isZero, p);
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
    return formatWithPicture([value](int d) { return absoluteDigits(value, d); }, value.isNegative(), picture);
}

QString number(double value, const QString& picture)
{
    if (std::isnan(value) || std::isinf(value))
        return QString();
    if (std::fabs(value) < 9.0e14) {
        if (picture.isEmpty() && value != std::trunc(value)) {
            const double rounded = std::round(value * 10000.0) / 10000.0;
            if (rounded != value) {
                QString s = QString::number(value, 'g', 15);
                return s.replace(u'.', kDecimalPoint);
            }
        }
        return number(Currency::fromDouble(value), picture);
    }
    if (picture.isEmpty())
        return QString::number(value, 'g', 15).replace(u'.', kDecimalPoint);
    return formatWithPicture([value](int d) { return QString::number(std::fabs(value), 'f', d); }, value < 0, picture);
}

QString number(qint64 value, const QString& picture)
{
    if (value > -900000000000000LL && value < 900000000000000LL)
        return number(Currency::fromUnits(value), picture);
    if (picture.isEmpty())
        return QString::number(value);
    QString digits = QString::number(value);
    if (digits.startsWith(u'-'))
        digits.remove(0, 1);
    return formatWithPicture([digits](int d) { return d > 0 ? digits + u'.' + QString(d, u'0') : digits; },
                             value < 0, picture);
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
