#include "core/formatting.h"

#include <QDate>
#include <QTime>

namespace {

__extension__ typedef __int128 Int128;  // wide enough for any scaled Currency

Int128 pow10(int n)
{
    Int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

Int128 divRoundAway(Int128 num, Int128 den)
{
    Int128 q = num / den;
    Int128 r = num % den;
    if (r < 0)
        r = -r;
    if (2 * r >= den)
        q += num < 0 ? -1 : 1;
    return q;
}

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

QString sqlNumber(int decimals, Currency value, QChar decimalPoint)
{
    if (value.isZero())
        return QStringLiteral("0");
    return formatPicture(value, QString(QStringLiteral("0.") + QString(decimals, u'0')), decimalPoint);
}

}  // namespace

QString formatPicture(Currency value, QStringView picture, QChar decimalPoint, QChar thousandsSeparator)
{
    return formatScaled(value.raw(), Currency::kDecimals, picture, decimalPoint, thousandsSeparator);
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
    if (decimals < 2 || decimals > 5)
        decimals = 6;
    return sqlNumber(decimals, value, decimalPoint);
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
