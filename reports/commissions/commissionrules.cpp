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

}  // namespace Commission
