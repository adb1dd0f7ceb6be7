#include "core/currency.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <cmath>
#include <stdexcept>

namespace {

constexpr qint64 kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
                             100000000, 1000000000, 10000000000LL, 100000000000LL,
                             1000000000000LL, 10000000000000LL, 100000000000000LL,
                             1000000000000000LL, 10000000000000000LL, 100000000000000000LL,
                             1000000000000000000LL};

qint64 pow10(int n)
{
    if (n < 0 || n > 18)
        throw std::out_of_range("power of ten out of range");
    return kPow10[n];
}

// Integer division rounded half away from zero.
__int128 divRound(__int128 num, __int128 den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    __int128 q = num / den;
    __int128 r = num % den;
    if (r < 0)
        r = -r;
    if (2 * r >= den)
        q += num < 0 ? -1 : 1;
    return q;
}

qint64 checked(__int128 v)
{
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min())
        throw std::overflow_error("currency value out of range");
    return qint64(v);
}

}  // namespace

Currency Currency::fromScaled(qint64 value, int scale)
{
    if (scale == kDecimals)
        return fromRaw(value);
    if (scale < kDecimals)
        return fromRaw(checked(__int128(value) * pow10(kDecimals - scale)));
    return fromRaw(qint64(divRound(value, pow10(scale - kDecimals))));
}

Currency Currency::fromDouble(double value)
{
    const double scaled = std::round(value * kScale);  // std::round is half away from zero
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9.2e18)
        throw std::overflow_error("currency value out of range");
    return fromRaw(qint64(scaled));
}

std::optional<Currency> Currency::parse(const QString& text)
{
    return parse(QStringView(text), QLatin1Char('.'));
}

std::optional<Currency> Currency::parse(QStringView text, QChar decimalPoint)
{
    const QChar thousands = decimalPoint == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    int i = 0;
    if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) {
        negative = text[0] == QLatin1Char('-');
        ++i;
    }
    __int128 whole = 0;
    qint64 frac = 0;
    int fracDigits = 0;
    bool sawDigit = false;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            sawDigit = true;
            const int d = c.unicode() - '0';
            if (!inFraction) {
                whole = whole * 10 + d;
                if (whole > std::numeric_limits<qint64>::max() / kScale)
                    return std::nullopt;
            } else if (fracDigits < kDecimals) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else if (d != 0) {
                return std::nullopt;  // more precision than four places cannot be held exactly
            }
        } else if (c == decimalPoint && !inFraction) {
            inFraction = true;
        } else if (c == thousands && !inFraction) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    if (!sawDigit)
        return std::nullopt;
    const qint64 raw = qint64(whole) * kScale + frac * pow10(kDecimals - fracDigits);
    return fromRaw(negative ? -raw : raw);
}

qint64 Currency::toScaled(int scale) const
{
    if (scale >= kDecimals)
        return checked(__int128(m_raw) * pow10(scale - kDecimals));
    return qint64(divRound(m_raw, pow10(kDecimals - scale)));
}

QString Currency::toString(int decimals) const
{
    return toString(decimals, QLatin1Char('.'));
}

QString Currency::toString(int decimals, QChar decimalPoint) const
{
    decimals = std::clamp(decimals, 0, 8);
    const qint64 scaled = toScaled(decimals);
    const quint64 mag = scaled < 0 ? quint64(-(scaled + 1)) + 1 : quint64(scaled);
    QString digits = QString::number(mag);
    if (digits.size() <= decimals)
        digits = QString(decimals + 1 - digits.size(), QLatin1Char('0')) + digits;
    QString out;
    if (scaled < 0)
        out += QLatin1Char('-');
    out += QStringView(digits).left(digits.size() - decimals);
    if (decimals > 0) {
        out += decimalPoint;
        out += QStringView(digits).right(decimals);
    }
    return out;
}

Currency Currency::rounded(int decimals) const
{
    if (decimals >= kDecimals)
        return *this;
    const qint64 step = pow10(kDecimals - decimals);
    return fromRaw(checked(divRound(m_raw, step) * step));
}

Currency Currency::truncated(int decimals) const
{
    if (decimals >= kDecimals)
        return *this;
    const qint64 step = pow10(kDecimals - decimals);
    return fromRaw((m_raw / step) * step);
}

Currency operator*(Currency a, Currency b)
{
    return Currency::fromRaw(checked(divRound(__int128(a.m_raw) * b.m_raw, Currency::kScale)));
}

Currency operator/(Currency a, Currency b)
{
    if (b.m_raw == 0)
        throw std::domain_error("division by zero");
    return Currency::fromRaw(checked(divRound(__int128(a.m_raw) * Currency::kScale, b.m_raw)));
}

Currency operator/(Currency a, qint64 n)
{
    if (n == 0)
        throw std::domain_error("division by zero");
    return Currency::fromRaw(checked(divRound(a.m_raw, n)));
}

QList<Currency> splitEvenly(Currency total, int parts, int decimals)
{
    QList<Currency> shares;
    if (parts <= 0)
        return shares;
    const Currency share = (total / parts).truncated(decimals);
    Currency sum;
    for (int i = 0; i < parts - 1; ++i) {
        shares.append(share);
        sum += share;
    }
    shares.append(total - sum);
    return shares;
}
