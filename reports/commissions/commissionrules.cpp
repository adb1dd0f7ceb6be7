#include "reports/commissions/commissionrules.h"

#include "core/decimal.h"
#include "core/widemath.h"
#include "reports/engine/displayformat.h"

namespace Commission {

namespace {

using WideMath::Int128;

qint64 roundHalfEven(Int128 num, Int128 den)
{
    return WideMath::divRoundHalfEven(num, den);
}

}  // namespace

Currency mulDiv(Currency a, Currency b, Currency c)
{
    if (c == Currency())
        return Currency();
    return Currency::fromRaw(roundHalfEven(Int128(a.raw()) * b.raw(), Int128(c.raw())));
}

Currency percentOf(Currency value, Currency percent)
{
    return mulDiv(value, percent, Currency::fromUnits(100));
}

Currency share(Currency part, Currency whole)
{
    return mulDiv(part, Currency::fromUnits(100), whole);
}

Currency fourPlaces(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Decimal>()) {
        const Decimal d = value.value<Decimal>();
        if (d.scale() <= Currency::kDecimals)
            return d.toCurrency();
        return Currency::fromRaw(roundHalfEven(d.mantissa(), WideMath::pow10(d.scale() - Currency::kDecimals)));
    }
    return DisplayFormat::toCurrency(value);
}

Currency financedSale(const SellerRow& row)
{
    if (row.financed <= Currency())
        return row.sale;
    return percentOf(row.financed, share(row.sale, row.net));
}

Currency financedCommission(const SellerRow& row)
{
    if (row.financed <= Currency())
        return row.commission;
    return percentOf(financedSale(row), row.rate);
}

Currency settledBase(const SettledTitle& title, bool lessInterest)
{
    if (title.onAccount > Currency())
        return title.onAccount;
    return lessInterest ? title.paid - title.interest : title.paid;
}

LateBand lateBand(int daysLate, bool renegotiated)
{
    if (renegotiated)
        return LateBand::Renegotiated;
    if (daysLate < 15)
        return LateBand::UpTo14;
    if (daysLate <= 60)
        return LateBand::UpTo60;
    if (daysLate <= 150)
        return LateBand::UpTo150;
    return LateBand::Beyond150;
}

bool renegotiatedDocument(const QString& document)
{
    const qsizetype at = document.indexOf(QStringLiteral("R/"));
    return at >= 0 && at < 15;
}

std::optional<Currency> fixedScaleRate(int daysLate, const QString& document)
{
    if (document.contains(QLatin1Char('R')))
        return Currency(2);
    if (daysLate <= 10)
        return std::nullopt;
    if (daysLate <= 60)
        return Currency(2);
    if (daysLate <= 150)
        return Currency(3);
    return Currency(6);
}

int delayBand(int daysLate)
{
    if (daysLate < 31)
        return -1;
    if (daysLate <= 90)
        return 0;
    if (daysLate <= 180)
        return 1;
    return daysLate <= 365 ? 2 : 3;
}

std::optional<Currency> collectionRate(Currency typed, const QVariant& bandRate)
{
    if (typed != Currency())
        return typed;
    if (bandRate.isNull())
        return std::nullopt;
    return fourPlaces(bandRate);
}

Currency receiptItemCommission(Currency itemNet, Currency paid, Currency rate)
{
    return percentOf(percentOf(paid, share(itemNet, paid)), rate);
}

ReversalFigures withReversals(int situation, Currency net, Currency discount, Currency rate)
{
    ReversalFigures f;
    if (situation == 3) {
        f.reversal = f.toReversals = percentOf(net.abs(), rate);
    } else if (situation == 0) {
        f.reversal = f.toReversals = percentOf(discount, rate);
    } else if ((situation == 1 || situation == 2) && net < Currency()) {
        f.reversal = percentOf(net.abs(), rate);
        f.toCommissions = -f.reversal;
    } else if (net > Currency()) {
        f.commission = f.toCommissions = percentOf(net, rate);
    }
    return f;
}

}  // namespace Commission
