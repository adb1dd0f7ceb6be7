// Money as a fixed-point number with four decimal places, exact in every operation.
#pragma once

#include <QMetaType>
#include <QtGlobal>
#include <compare>
#include <optional>

class QString;
class QStringView;
class QChar;

class Currency {
public:
    static constexpr int kDecimals = 4;
    static constexpr qint64 kScale = 10000;

    constexpr Currency() = default;
    constexpr Currency(int units) : m_raw(qint64(units) * kScale) {}  // NOLINT: whole units read naturally
    static constexpr Currency fromRaw(qint64 raw) { Currency c; c.m_raw = raw; return c; }
    static constexpr Currency fromUnits(qint64 units) { return fromRaw(units * kScale); }
    // A scaled integer from elsewhere (a NUMERIC(p,scale), cents in a bank file), rounded half away from zero.
    static Currency fromScaled(qint64 value, int scale);
    // Rounded half away from zero to four places; for values that arrive as double at an API edge only.
    static Currency fromDouble(double value);
    // Exact, strict parse (see Decimal::parse): with ',' as the point "." only between groups
    // of three digits ("1.234,56"); with '.' no grouping mark. Refuses more than four places
    // unless they are zeros; `error`, when given, gets the sentence a user reads.
    static std::optional<Currency> parse(QStringView text, QChar decimalPoint);
    static std::optional<Currency> parse(QStringView text, QChar decimalPoint, QString* error);
    static std::optional<Currency> parse(const QString& text);  // '.' as the decimal point

    constexpr qint64 raw() const { return m_raw; }
    // The value scaled to `scale` decimals, rounded half away from zero (cents for scale 2).
    qint64 toScaled(int scale) const;
    double toDouble() const { return double(m_raw) / kScale; }
    // Plain text with exactly `decimals` places (rounded half away from zero) and '.' or the given point.
    QString toString(int decimals = 2) const;
    QString toString(int decimals, QChar decimalPoint) const;

    Currency rounded(int decimals) const;    // half away from zero
    Currency truncated(int decimals) const;  // towards zero
    Currency abs() const { return fromRaw(m_raw < 0 ? -m_raw : m_raw); }
    bool isZero() const { return m_raw == 0; }
    bool isNegative() const { return m_raw < 0; }

    constexpr auto operator<=>(const Currency&) const = default;

    Currency operator-() const { return fromRaw(-m_raw); }
    Currency& operator+=(Currency o) { m_raw += o.m_raw; return *this; }
    Currency& operator-=(Currency o) { m_raw -= o.m_raw; return *this; }
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    // Products and quotients are rounded half away from zero to four places.
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator/(Currency a, Currency b);  // throws DivisionByZero on zero
    friend Currency operator*(Currency a, qint64 n) { return fromRaw(a.m_raw * n); }
    friend Currency operator*(qint64 n, Currency a) { return fromRaw(a.m_raw * n); }
    // Division by a whole count, rounded half away from zero.
    friend Currency operator/(Currency a, qint64 n);

private:
    qint64 m_raw = 0;
};

// Divides a total into `parts` shares that add up to it exactly; the last share takes the difference.
QList<Currency> splitEvenly(Currency total, int parts, int decimals = 2);

Q_DECLARE_METATYPE(Currency)
