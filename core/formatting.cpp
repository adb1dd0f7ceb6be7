#include "core/formatting.h"

#include "core/widemath.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

using WideMath::Int128;
using WideMath::pow10;
using WideMath::divRoundAway;

QString digitsOf(Int128 magnitude)
{
    if (magnitude == 0)
        return QStringLiteral("0");
    QString out;
    while (magnitude > 0) {
        out.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    }
    return out;
}

QString groupThousands(const QString& digits, QChar separator)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

// One section of a picture, reduced to what the digits need.
struct Section {
    QString prefix;
    QString suffix;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
    bool grouped = false;
};

Section parseSection(QStringView picture)
{
    Section s;
    bool seenDigit = false;
    bool seenPoint = false;
    QString pending;  // literal text after a digit; it is the suffix when no digit follows
    for (qsizetype i = 0; i < picture.size(); ++i) {
        const QChar c = picture[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = picture.indexOf(c, i + 1);
            const QStringView literal = picture.mid(i + 1, close < 0 ? -1 : close - i - 1);
            (seenDigit ? pending : s.prefix) += literal;
            i = close < 0 ? picture.size() : close;
        } else if (c == u'0' || c == u'#') {
            seenDigit = true;
            pending.clear();  // literals between digit places are not written
            if (seenPoint) {
                ++s.maxDec;
                if (c == u'0')
                    s.minDec = s.maxDec;
            } else if (c == u'0') {
                ++s.minInt;
            }
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else if (c == u',' && !seenPoint) {
            s.grouped = true;
        } else {
            (seenDigit ? pending : s.prefix) += c;
        }
    }
    s.suffix = pending;
    s.maxDec = std::min(s.maxDec, 18);  // more places than that cannot carry a digit of a Currency
    s.minDec = std::min(s.minDec, s.maxDec);
    return s;
}

// Sections are separated by ";" outside quotes.
QList<QStringView> splitSections(QStringView picture)
{
    QList<QStringView> sections;
    qsizetype start = 0;
    QChar quote;
    for (qsizetype i = 0; i < picture.size(); ++i) {
        const QChar c = picture[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';' && sections.size() < 2) {
            sections.append(picture.mid(start, i - start));
            start = i + 1;
        }
    }
    sections.append(picture.mid(start));
    return sections;
}

// The magnitude rounded to the section's places: mantissa / 10^scale becomes digits / 10^maxDec.
Int128 roundedTo(Int128 mantissa, int scale, int maxDec)
{
    return maxDec >= scale ? mantissa * pow10(maxDec - scale) : divRoundAway(mantissa, pow10(scale - maxDec));
}

QString writeSection(const Section& s, Int128 magnitude, bool minus, QChar decimalPoint, QChar thousands)
{
    QString digits = digitsOf(magnitude);
    if (digits.size() <= s.maxDec)
        digits = QString(s.maxDec + 1 - digits.size(), u'0') + digits;
    QString intDigits = digits.left(digits.size() - s.maxDec);
    QString fracDigits = digits.right(s.maxDec);
    while (!intDigits.isEmpty() && intDigits.front() == u'0')
        intDigits.remove(0, 1);
    if (intDigits.size() < s.minInt)
        intDigits = QString(s.minInt - intDigits.size(), u'0') + intDigits;
    while (fracDigits.size() > s.minDec && fracDigits.back() == u'0')
        fracDigits.chop(1);

    QString out = s.prefix;
    if (minus)
        out += u'-';
    out += s.grouped ? groupThousands(intDigits, thousands) : intDigits;
    if (!fracDigits.isEmpty()) {
        out += decimalPoint;
        out += fracDigits;
    }
    return out + s.suffix;
}

// value = mantissa / 10^scale
QString formatScaled(Int128 mantissa, int scale, QStringView picture, QChar decimalPoint, QChar thousands)
{
    const QList<QStringView> sections = splitSections(picture);
    const Section positive = parseSection(sections[0]);
    const Int128 magnitude = mantissa < 0 ? -mantissa : mantissa;
    const Int128 rounded = roundedTo(magnitude, scale, positive.maxDec);
    if (rounded == 0 && sections.size() == 3 && !sections[2].isEmpty()) {
        const Section zero = parseSection(sections[2]);
        return writeSection(zero, 0, false, decimalPoint, thousands);
    }
    if (mantissa < 0 && sections.size() >= 2 && !sections[1].isEmpty()) {
        const Section negative = parseSection(sections[1]);
        return writeSection(negative, roundedTo(magnitude, scale, negative.maxDec), false, decimalPoint, thousands);
    }
    return writeSection(positive, rounded, mantissa < 0 && rounded != 0, decimalPoint, thousands);
}

QString decimalsPattern(int decimals, int maxDecimals)
{
    if (decimals < 0 || decimals > maxDecimals)
        decimals = 2;
    if (decimals == 0)
        return QStringLiteral("###,##0");
    return QStringLiteral("###,##0.") + QString(decimals, u'0');
}

template <typename Number>
QString sqlNumber(int decimals, const Number& value, QChar decimalPoint)
{
    if (value.isZero())
        return QStringLiteral("0");
    return formatPicture(value, QString(QStringLiteral("0.") + QString(decimals, u'0')), decimalPoint);
}

int sqlDecimals(int decimals)
{
    return decimals < 2 || decimals > 5 ? 6 : decimals;
}

const char16_t* const kLongMonths[] = {u"janeiro", u"fevereiro", u"março", u"abril", u"maio", u"junho",
                                      u"julho", u"agosto", u"setembro", u"outubro", u"novembro", u"dezembro"};
const char16_t* const kShortMonths[] = {u"jan", u"fev", u"mar", u"abr", u"mai", u"jun",
                                       u"jul", u"ago", u"set", u"out", u"nov", u"dez"};
// Monday first, as QDate::dayOfWeek counts.
const char16_t* const kLongDays[] = {u"segunda-feira", u"terça-feira", u"quarta-feira", u"quinta-feira",
                                    u"sexta-feira", u"sábado", u"domingo"};
const char16_t* const kShortDays[] = {u"seg", u"ter", u"qua", u"qui", u"sex", u"sáb", u"dom"};

QString two(int v)
{
    return QString::number(v).rightJustified(2, u'0');
}

qsizetype runLength(QStringView s, qsizetype i)
{
    const QChar c = s.at(i).toLower();
    qsizetype n = 1;
    while (i + n < s.size() && s.at(i + n).toLower() == c)
        ++n;
    return n;
}

}  // namespace

QString formatPicture(const QDateTime& value, QStringView picture)
{
    if (!value.isValid())
        return QString();
    const QDate d = value.date();
    const QTime t = value.time();
    if (picture.isEmpty()) {
        const QString day = formatPicture(value, u"dd/mm/yyyy");
        return t == QTime(0, 0) ? day : day + u' ' + formatPicture(value, u"hh:nn:ss");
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
            else if (n == 5) out += formatPicture(value, u"dd/mm/yyyy");
            else out += formatPicture(value, u"dddd, d 'de' mmmm 'de' yyyy");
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
            out += formatPicture(value, QStringView());
            afterHour = false;
        } else if (lc == u't') {
            out += formatPicture(value, n >= 2 ? u"hh:nn:ss" : u"hh:nn");
            afterHour = false;
        } else {
            out += QString(n, c);
        }
        i += n;
    }
    return out;
}

QString formatPicture(const QDate& value, QStringView picture)
{
    if (!value.isValid())
        return QString();
    return formatPicture(QDateTime(value, QTime(0, 0)), picture.isEmpty() ? u"dd/mm/yyyy" : picture);
}

QString formatPicture(const QTime& value, QStringView picture)
{
    if (!value.isValid())
        return QString();
    return formatPicture(QDateTime(QDate(1899, 12, 30), value), picture.isEmpty() ? u"hh:nn:ss" : picture);
}

QString longMonthName(int month)
{
    return month >= 1 && month <= 12 ? QString::fromUtf16(kLongMonths[month - 1]) : QString();
}

QString longDayName(int dayOfWeek)
{
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QString::fromUtf16(kLongDays[dayOfWeek - 1]) : QString();
}

QString formatPicture(Currency value, QStringView picture, QChar decimalPoint, QChar thousandsSeparator)
{
    return formatScaled(value.raw(), Currency::kDecimals, picture, decimalPoint, thousandsSeparator);
}

QString formatPicture(const Decimal& value, QStringView picture, QChar decimalPoint, QChar thousandsSeparator)
{
    return formatScaled(value.mantissa(), value.scale(), picture, decimalPoint, thousandsSeparator);
}

QString formatPicture(qint64 value, QStringView picture, QChar decimalPoint, QChar thousandsSeparator)
{
    return formatScaled(value, 0, picture, decimalPoint, thousandsSeparator);
}

QString FormataValor(Currency value)
{
    return formatPicture(value, u"###,##0.00");
}

QString FormataValor3(Currency value)
{
    return formatPicture(value, u"###,##0.000");
}

QString FormataInteiro(qint64 value)
{
    return formatPicture(value, u"###,##0");
}

QString FormataInteiro(Currency value)
{
    return formatPicture(value, u"###,##0");
}

QString FormataValorDecimais(int decimals, Currency value)
{
    return formatPicture(value, decimalsPattern(decimals, 7));
}

QString FormataValorDecimais(int decimals, const Decimal& value)
{
    return formatPicture(value, decimalsPattern(decimals, 7));
}

QString MascaraDecimais(int decimals)
{
    return decimalsPattern(decimals, 6);
}

QString FormataNumeroSQL(Currency value, QChar decimalPoint)
{
    return sqlNumber(2, value, decimalPoint);
}

QString FormataNumeroSQLDecimais(int decimals, Currency value, QChar decimalPoint)
{
    return sqlNumber(sqlDecimals(decimals), value, decimalPoint);
}

QString FormataNumeroSQLDecimais(int decimals, const Decimal& value, QChar decimalPoint)
{
    return sqlNumber(sqlDecimals(decimals), value, decimalPoint);
}

QString FormataDataSQL(const QDate& date)
{
    if (!date.isValid())
        return QString();
    return QLatin1Char('\'') + date.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('\'');
}

QString FormataHoraSQL(const QTime& time)
{
    if (!time.isValid())
        return QString();
    return QLatin1Char('\'') + time.toString(QStringLiteral("hh/mm/ss")) + QLatin1Char('\'');
}

QString ZerosEsquerda(qint64 value, int width)
{
    const bool negative = value < 0;
    QString digits = digitsOf(negative ? -Int128(value) : Int128(value));
    const int room = width - (negative ? 1 : 0);
    if (digits.size() < room)
        digits = QString(room - digits.size(), u'0') + digits;
    return negative ? QLatin1Char('-') + digits : digits;
}

QString RepeteTexto(QStringView text, int count)
{
    if (count <= 0)
        return QString();
    return text.toString().repeated(count);
}

QString PreencheTexto(QStringView text, QStringView side, QStringView fill, int width)
{
    if (width < 0)
        width = 0;
    QString out = text.left(width).toString();
    const qsizetype missing = width - out.size();
    if (missing <= 0 || fill.isEmpty())
        return out;
    const QString padding = fill.toString().repeated(missing).left(missing);
    return side == u"L" ? padding + out : out + padding;
}

QString FormataCNPJ(QStringView cnpj)
{
    QString d;
    for (QChar c : cnpj) {
        if (c >= u'0' && c <= u'9')
            d += c;
        else if (c != u'.' && c != u'/' && c != u'-' && c != u' ')
            return QString();
    }
    if (d.size() != 14)
        return QString();
    return d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}
