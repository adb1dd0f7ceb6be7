#include "core/currency.h"

#include "core/decimal.h"
#include "core/widemath.h"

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

__int128 divRound(__int128 num, __int128 den)
{
    return WideMath::divRoundAway(num, den);
}

qint64 checked(__int128 v)
{
    return WideMath::toInt64(v);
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
        throw NumberOutOfRange();
    return fromRaw(qint64(scaled));
}

std::optional<Currency> Currency::parse(const QString& text)
{
    return parse(QStringView(text), QLatin1Char('.'));
}

std::optional<Currency> Currency::parse(QStringView text, QChar decimalPoint)
{
    return parse(text, decimalPoint, nullptr);
}

std::optional<Currency> Currency::parse(QStringView text, QChar decimalPoint, QString* error)
{
    const std::optional<Decimal> exact = Decimal::parse(text, decimalPoint, error);
    if (!exact)
        return std::nullopt;
    const Decimal d = exact->normalized();
    if (d.scale() > kDecimals) {
        if (error)
            *error = QStringLiteral("\"%1\" tem mais de %2 casas decimais.").arg(text.trimmed().toString()).arg(kDecimals);
        return std::nullopt;
    }
    if (d.abs() > Decimal(fromRaw(std::numeric_limits<qint64>::max()))) {
        if (error)
            *error = Decimal::outOfRangeText(text.trimmed().toString());
        return std::nullopt;
    }
    return d.toCurrency();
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
        throw DivisionByZero();
    return Currency::fromRaw(checked(divRound(__int128(a.m_raw) * Currency::kScale, b.m_raw)));
}

Currency operator/(Currency a, qint64 n)
{
    if (n == 0)
        throw DivisionByZero();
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
