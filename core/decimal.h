// An exact decimal number with its own count of places (0 to 18): unit prices, quantities,
// rates and factors that need more than the four places of Currency. A 64-bit mantissa and
// a scale, never binary floating point; results that do not fit throw NumberOutOfRange.
#pragma once

#include "core/currency.h"

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <compare>
#include <optional>

class Decimal {
public:
    static constexpr int kMaxScale = 18;

    constexpr Decimal() = default;
    explicit constexpr Decimal(int units) : m_mantissa(units) {}
    explicit Decimal(Currency value) : m_mantissa(value.raw()), m_scale(Currency::kDecimals) {}
    // mantissa / 10^scale; throws std::out_of_range for a scale outside 0..18.
    static Decimal fromScaled(qint64 mantissa, int scale);

    // Strict parse. With "," as the decimal point (the Brazilian form a user types) "." may
    // stand only between groups of three digits: "1.234,56", "1234,56" and ",5" are read,
    // "1.5", "12.34.5" and "1,2,3" are refused. With "." (the program's own form in files
    // and SQL) no grouping mark is allowed at all. Places beyond 18 must be zeros. On refusal
    // `error`, when given, gets the sentence a user reads.
    static std::optional<Decimal> parse(QStringView text, QChar decimalPoint = QLatin1Char('.'),
                                        QString* error = nullptr);
    // The sentence for a well-formed number larger than the type holds.
    static QString outOfRangeText(const QString& shown);

    qint64 mantissa() const { return m_mantissa; }
    int scale() const { return m_scale; }

    // Rounded half away from zero to four places; throws NumberOutOfRange when too large.
    Currency toCurrency() const;
    // The same value held at `scale` places: exact when widening (throws on overflow),
    // rounded half away from zero when narrowing.
    Decimal withScale(int scale) const;
    // Half away from zero at `decimals` places (negative: tens, hundreds...). More places than
    // the value holds leave it unchanged.
    Decimal rounded(int decimals) const;
    // Towards zero at `decimals` places.
    Decimal truncated(int decimals) const;
    // Without trailing zero places (1.2500 gives 1.25).
    Decimal normalized() const;

    bool isZero() const { return m_mantissa == 0; }
    bool isNegative() const { return m_mantissa < 0; }
    Decimal abs() const;

    // Exactly `decimals` places (rounded half away from zero) with the given point, no grouping.
    QString toString(int decimals, QChar decimalPoint = QLatin1Char('.')) const;
    // Every place the value holds.
    QString toString() const { return toString(m_scale); }

    friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return compare(a, b) <=> 0; }

    Decimal operator-() const;
    // Sums keep the larger scale; products take the sum of the scales, rounded to 18 places.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // a / b at `scale` places, rounded half away from zero; throws DivisionByZero on zero.
    static Decimal divide(const Decimal& a, const Decimal& b, int scale);

private:
    static int compare(const Decimal& a, const Decimal& b);

    qint64 m_mantissa = 0;
    int m_scale = 0;
};

Q_DECLARE_METATYPE(Decimal)
