#include "core/decimal.h"

#include "core/widemath.h"

#include <limits>
#include <stdexcept>

namespace {

using WideMath::Int128;
using WideMath::pow10;

qint64 checked(Int128 v)
{
    return WideMath::toInt64(v);
}

Int128 divRound(Int128 num, Int128 den)
{
    return WideMath::divRoundAway(num, den);
}

void checkScale(int scale)
{
    if (scale < 0 || scale > Decimal::kMaxScale)
        throw std::out_of_range("decimal scale out of range");
}

bool allDigits(QStringView s)
{
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// "1.234.567" with every group after the first of exactly three digits.
bool validGroups(QStringView whole, QChar mark)
{
    const QList<QStringView> groups = whole.split(mark);
    if (groups.first().isEmpty() || groups.first().size() > 3 || !allDigits(groups.first()))
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups[i].size() != 3 || !allDigits(groups[i]))
            return false;
    }
    return true;
}

std::optional<Decimal> refuse(QStringView text, QChar decimalPoint, QString* error)
{
    if (error) {
        const QString shown = text.trimmed().toString();
        *error = decimalPoint == u','
            ? QStringLiteral("\"%1\" não é um número válido. Use \",\" para os decimais e \".\" "
                             "só entre grupos de três dígitos, como em 1.234,56.").arg(shown)
            : QStringLiteral("\"%1\" não é um número válido.").arg(shown);
    }
    return std::nullopt;
}

// Well formed, but larger than the type holds: a message of its own, not the form's hint.
std::optional<Decimal> tooLarge(QStringView text, QString* error)
{
    if (error)
        *error = Decimal::outOfRangeText(text.trimmed().toString());
    return std::nullopt;
}

// A Decimal in a QVariant converts like the built-in numbers: to its text in the program's
// form ("0.123456") and to a double, so generic code never reads it as empty or zero.
const bool kConvertersRegistered = [] {
    QMetaType::registerConverter<Decimal, QString>([](const Decimal& d) { return d.toString(); });
    QMetaType::registerConverter<Decimal, double>([](const Decimal& d) { return d.toString().toDouble(); });
    return true;
}();

}  // namespace

Decimal Decimal::fromScaled(qint64 mantissa, int scale)
{
    checkScale(scale);
    Decimal d;
    d.m_mantissa = mantissa;
    d.m_scale = scale;
    return d;
}

std::optional<Decimal> Decimal::parse(QStringView text, QChar decimalPoint, QString* error)
{
    QStringView t = text.trimmed();
    bool negative = false;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        negative = t.front() == u'-';
        t = t.mid(1);
    }
    const qsizetype point = t.indexOf(decimalPoint);
    QStringView whole = point < 0 ? t : t.left(point);
    QStringView fraction = point < 0 ? QStringView() : t.mid(point + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return refuse(text, decimalPoint, error);
    if (!allDigits(fraction))
        return refuse(text, decimalPoint, error);
    const QChar groupMark = u'.';
    if (decimalPoint == u',' && whole.contains(groupMark)) {
        if (!validGroups(whole, groupMark))
            return refuse(text, decimalPoint, error);
    } else if (!allDigits(whole)) {
        return refuse(text, decimalPoint, error);
    }
    while (fraction.size() > kMaxScale && fraction.back() == u'0')
        fraction.chop(1);
    if (fraction.size() > kMaxScale)
        return refuse(text, decimalPoint, error);

    Int128 value = 0;
    for (QStringView part : {whole, fraction}) {
        for (QChar c : part) {
            if (c == groupMark)
                continue;
            value = value * 10 + (c.unicode() - u'0');
            if (value > std::numeric_limits<qint64>::max())
                return tooLarge(text, error);
        }
    }
    return fromScaled(qint64(negative ? -value : value), int(fraction.size()));
}

QString Decimal::outOfRangeText(const QString& shown)
{
    return QStringLiteral("\"%1\" está fora do limite de valores aceito pelo sistema.").arg(shown);
}

Currency Decimal::toCurrency() const
{
    if (m_scale <= Currency::kDecimals)
        return Currency::fromRaw(checked(Int128(m_mantissa) * pow10(Currency::kDecimals - m_scale)));
    return Currency::fromRaw(checked(divRound(m_mantissa, pow10(m_scale - Currency::kDecimals))));
}

Decimal Decimal::withScale(int scale) const
{
    checkScale(scale);
    if (scale >= m_scale)
        return fromScaled(checked(Int128(m_mantissa) * pow10(scale - m_scale)), scale);
    return fromScaled(checked(divRound(m_mantissa, pow10(m_scale - scale))), scale);
}

Decimal Decimal::rounded(int decimals) const
{
    if (decimals >= m_scale)
        return *this;
    if (m_scale - decimals > 37)
        return Decimal();  // a step wider than any value
    if (decimals >= 0)
        return withScale(decimals);
    // Tens, hundreds...: whole units, a multiple of the step.
    const Int128 step = pow10(m_scale - decimals);
    return fromScaled(checked(divRound(m_mantissa, step) * pow10(-decimals)), 0);
}

Decimal Decimal::truncated(int decimals) const
{
    if (decimals >= m_scale)
        return *this;
    if (m_scale - decimals > 37)
        return Decimal();
    const int target = std::max(decimals, 0);
    const Int128 cut = Int128(m_mantissa) / pow10(m_scale - decimals);
    return fromScaled(checked(cut * pow10(target - decimals)), target);
}

Decimal Decimal::normalized() const
{
    Decimal d = *this;
    while (d.m_scale > 0 && d.m_mantissa % 10 == 0) {
        d.m_mantissa /= 10;
        --d.m_scale;
    }
    return d;
}

Decimal Decimal::abs() const
{
    return m_mantissa < 0 ? -*this : *this;
}

QString Decimal::toString(int decimals, QChar decimalPoint) const
{
    decimals = std::clamp(decimals, 0, kMaxScale);
    const Int128 scaled = decimals >= m_scale ? Int128(m_mantissa) * pow10(decimals - m_scale)
                                              : divRound(m_mantissa, pow10(m_scale - decimals));
    Int128 mag = scaled < 0 ? -scaled : scaled;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(mag % 10)));
        mag /= 10;
    } while (mag > 0);
    if (digits.size() <= decimals)
        digits = QString(decimals + 1 - digits.size(), u'0') + digits;
    QString out;
    if (scaled < 0)
        out += u'-';
    out += QStringView(digits).left(digits.size() - decimals);
    if (decimals > 0) {
        out += decimalPoint;
        out += QStringView(digits).right(decimals);
    }
    return out;
}

int Decimal::compare(const Decimal& a, const Decimal& b)
{
    const int scale = std::max(a.m_scale, b.m_scale);
    const Int128 x = Int128(a.m_mantissa) * pow10(scale - a.m_scale);
    const Int128 y = Int128(b.m_mantissa) * pow10(scale - b.m_scale);
    return x < y ? -1 : x > y ? 1 : 0;
}

Decimal Decimal::operator-() const
{
    return fromScaled(checked(-Int128(m_mantissa)), m_scale);
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    const int scale = std::max(a.m_scale, b.m_scale);
    return Decimal::fromScaled(checked(Int128(a.m_mantissa) * pow10(scale - a.m_scale)
                                       + Int128(b.m_mantissa) * pow10(scale - b.m_scale)),
                               scale);
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    return a + (-b);
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    const Int128 product = Int128(a.m_mantissa) * b.m_mantissa;  // both below 2^63: fits
    const int scale = a.m_scale + b.m_scale;
    if (scale <= Decimal::kMaxScale)
        return Decimal::fromScaled(checked(product), scale);
    return Decimal::fromScaled(checked(divRound(product, pow10(scale - Decimal::kMaxScale))), Decimal::kMaxScale);
}

Decimal Decimal::divide(const Decimal& a, const Decimal& b, int scale)
{
    checkScale(scale);
    if (b.m_mantissa == 0)
        throw DivisionByZero();
    // a/b at `scale` = a.m * 10^(scale + b.s - a.s) / b.m; the shift may be negative.
    const int shift = scale + b.m_scale - a.m_scale;
    Int128 num = a.m_mantissa;
    Int128 den = b.m_mantissa;
    if (shift >= 0) {
        const Int128 limit = std::numeric_limits<Int128>::max() / pow10(std::min(shift, 38));
        if (shift > 38 || num > limit || -num > limit)
            throw NumberOutOfRange();
        num *= pow10(shift);
    } else {
        den *= pow10(-shift);
    }
    return fromScaled(checked(divRound(num, den)), scale);
}
