#include "sales/payment/paymentfactors.h"

#include "core/widemath.h"

using WideMath::Int128;

namespace PaymentFactors {

namespace {

// Compound factors are carried at twelve places: far below a cent on any sale amount.
constexpr int kFactorScale = 12;
const Int128 kFactorOne = WideMath::pow10(kFactorScale);

const FactorRow* findFactor(const Tables& t, int store, int plan, int form)
{
    for (const FactorRow& row : t.factors)
        if (row.store == store && row.plan == plan && row.form == form)
            return &row;
    return nullptr;
}

const FactorRow* findPlan(const Tables& t, int plan)
{
    for (const FactorRow& row : t.factors)
        if (row.plan == plan)
            return &row;
    return nullptr;
}

const PaymentForm* findForm(const Tables& t, int form)
{
    for (const PaymentForm& row : t.forms)
        if (row.code == form)
            return &row;
    return nullptr;
}

// An index read as an amount keeps four places; read in full it keeps its six.
Decimal asAmount(const Decimal& index) { return index.rounded(4); }
bool positive(const Decimal& d) { return d > Decimal(0); }
bool positive(Currency c) { return c > Currency(0); }

Currency money(const Decimal& d) { return d.toCurrency(); }
Currency cut2(const Decimal& d) { return d.truncated(2).toCurrency(); }
Currency round2(const Decimal& d) { return d.rounded(2).toCurrency(); }
Decimal dec(Currency c) { return Decimal(c); }
Decimal count(int n) { return Decimal(n); }

Decimal plusInterest(Currency v, Currency rate)
{
    return dec(v) + Decimal::divide(dec(rate) * dec(v), Decimal(100), 10);
}

Decimal minusInterest(Currency v, Currency rate)
{
    return dec(v) - Decimal::divide(dec(rate) * dec(v), Decimal(100), 10);
}

Int128 mulFactor(Int128 a, Int128 b) { return WideMath::divRoundAway(a * b, kFactorOne); }

Int128 powFactor(Int128 base, int exponent)
{
    Int128 result = kFactorOne;
    for (int i = 0; i < exponent; ++i)
        result = mulFactor(result, base);
    return result;
}

// The n-th root of a factor at the factor scale, by Newton steps on the fixed-point value.
Int128 rootFactor(Int128 f, int n)
{
    Int128 x = f;  // a factor at or above one: its root lies between one and itself
    for (int i = 0; i < 200; ++i) {
        const Int128 power = powFactor(x, n - 1);
        const Int128 next = ((n - 1) * x + WideMath::divRoundAway(f * kFactorOne, power)) / n;
        if (next == x || next == x - 1 || next == x + 1) {
            x = next;
            break;
        }
        x = next;
    }
    return x;
}

Currency compound(Currency value, Currency rate, int instalments, const QString& entry)
{
    return ValorJurosCompostos(averageTermDays(instalments, entry), value, rate);
}

Currency noRowResult(Currency value) { return positive(value) ? value : Currency(); }

Currency minOf(Currency a, Currency b) { return a < b ? a : b; }

}  // namespace

int averageTermDays(int instalments, const QString& entry)
{
    const int n = qMax(1, instalments);
    if (entry == QLatin1String("S"))
        return 15 * (n + 1);
    if (entry == QLatin1String("C"))
        return 15 * (n - 1);
    return 0;
}

Currency ValorJurosCompostos(int days, Currency value, Currency ratePercent)
{
    // (1 + J/100) at twelve places; J has four places, so J/100 is exact at six.
    const Int128 base = kFactorOne + Int128(ratePercent.raw()) * WideMath::pow10(kFactorScale - 6);
    // days/30 in half months: whole powers, plus a square root for an odd half.
    const int halves = days / 15;
    Int128 factor = powFactor(base, halves / 2);
    if (halves % 2)
        factor = mulFactor(factor, rootFactor(base, 2));
    if (const int rest = days % 15)
        factor = mulFactor(factor, powFactor(rootFactor(base, 30), rest));
    const Int128 product = Int128(value.raw()) * factor;  // scale 4 + 12
    const Int128 cents = product / WideMath::pow10(Currency::kDecimals + kFactorScale - 2);  // towards zero
    return Currency::fromScaled(WideMath::toInt64(cents), 2);
}

Currency CalculaValorFator(const Tables& t, int store, int n, int plan, int form, const QString& entry,
                           Currency v)
{
    const FactorRow* row = findFactor(t, store, plan, form);
    if (!row)
        return noRowResult(v);
    const Decimal incAmount = asAmount(row->increase);
    const Decimal discAmount = asAmount(row->discount);
    const Decimal entryAmount = asAmount(row->entryIncrease);
    const QString& method = t.method81;
    if (method == QLatin1String("H")) {
        if (positive(row->increase))
            return money(incAmount * dec(v) * count(n));
        if (positive(row->discount))
            return money(row->discount * dec(v));
        if (positive(row->interest))
            return money(plusInterest(v, row->interest));
        return v;
    }
    if (method == QLatin1String("P")) {
        if (row->averageTerm != QLatin1String("S")) {
            if (positive(row->discount))
                return money(row->discount * dec(v));
            if (positive(row->increase))
                return money(row->increase * dec(v));
            if (positive(row->interest))
                return money(plusInterest(v, row->interest));
            return v;
        }
        if (positive(row->interest))
            return compound(v, row->interest, n, entry);
        if (positive(discAmount))
            return money(discAmount * dec(v));
        if (positive(incAmount))
            return money(incAmount * dec(v) * count(n));
        return v;
    }
    if (method == QLatin1String("G")) {
        if (positive(row->interest))
            return compound(v, row->interest, n, QStringLiteral("S"));
        if (entry == QLatin1String("C") && positive(entryAmount))
            return money(entryAmount * dec(v));
        if (entry == QLatin1String("S") && positive(incAmount))
            return money(incAmount * dec(v));
        return Currency();
    }
    if (positive(incAmount))
        return money(incAmount * dec(v) * count(n));
    if (positive(discAmount))
        return money(discAmount * dec(v) * count(n));
    if (positive(row->interest))
        return money(plusInterest(v, row->interest));
    return v;
}

Currency CalculaValorFatorSimulador(const Tables& t, int store, int n, int plan, int form, const QString& entry,
                                    Currency v)
{
    const FactorRow* row = findFactor(t, store, plan, form);
    if (!row)
        return noRowResult(v);
    const Decimal inc = asAmount(row->increase);
    const Decimal disc = asAmount(row->discount);
    const Decimal entryInc = asAmount(row->entryIncrease);
    const Currency rate = row->interest;
    const QString& method = t.method82;
    if (method == QLatin1String("H")) {
        if (positive(inc))
            return cut2(inc * dec(v) * count(n));
        if (positive(disc))
            return cut2(disc * dec(v));
        if (positive(rate))
            return cut2(minusInterest(v, rate));
        return v;
    }
    if (method == QLatin1String("P")) {
        if (row->averageTerm == QLatin1String("S")) {
            if (positive(rate))
                return compound(v, rate, n, entry);
            if (positive(disc))
                return cut2(disc * dec(v));
            if (positive(inc))
                return cut2(inc * dec(v) * count(n));
            return v;
        }
        if (positive(disc))
            return cut2(disc * dec(v));
        if (positive(inc))
            return cut2(inc * dec(v));
        if (positive(rate))
            return cut2(minusInterest(v, rate.truncated(4)));
        return v;
    }
    if (method == QLatin1String("R")) {
        const PaymentForm* f = findForm(t, form);
        const QString type = f ? f->type : QString();
        if ((n == 99 && type == QLatin1String("O")) || type == QLatin1String("D")) {
            const Currency r = positive(inc) ? money(inc * dec(v)) : Currency();
            return cut2(dec(minOf(r, v)));
        }
        if (entry == QLatin1String("S")) {
            if (!positive(inc))
                return Currency();
            if (plan == 12 || plan == 99)
                return v;
            return minOf(round2(inc * dec(v) * count(plan)), v);
        }
        if (entry == QLatin1String("C")) {
            if (!positive(inc))
                return Currency();
            if (plan == 12)
                return v;
            return minOf(round2(inc * dec(v) * count(plan)), v);
        }
        return v;
    }
    if (method == QLatin1String("G")) {
        if (positive(rate))
            return compound(v, rate, n, QStringLiteral("S"));
        if (entry == QLatin1String("C"))
            return positive(entryInc) ? cut2(entryInc * dec(v) * count(plan)) : Currency();
        if (entry == QLatin1String("S"))
            return positive(inc) ? cut2(inc * dec(v) * count(plan)) : Currency();
        return Currency();
    }
    if (positive(inc))
        return cut2(inc * dec(v));
    if (positive(disc))
        return cut2(disc * dec(v));
    if (positive(rate))
        return cut2(minusInterest(v, rate));
    return v;
}

Currency CalculaValorFatorPlano(const Tables& t, int plan, int form, const QString& formType, Currency v,
                                const QString& rule)
{
    const FactorRow* row = findPlan(t, plan);
    if (!row || t.method82 != QLatin1String("R"))
        return Currency();
    const PaymentForm* f = findForm(t, form);
    const QString foundType = f ? f->type : QString();
    if (rule == QLatin1String("4"))
        return v;
    const Decimal inc = asAmount(row->increase);
    const Decimal entryInc = asAmount(row->entryIncrease);
    auto increased = [&](const FactorRow* r) { return round2(asAmount(r->increase) * dec(v)); };
    if (plan == 99 && foundType == QLatin1String("O")) {
        if (rule == QLatin1String("2"))
            return v;
        return positive(inc) ? increased(row) : v;
    }
    if (formType == QLatin1String("D")) {
        if (rule == QLatin1String("2"))
            return v;
        if (rule == QLatin1String("3") || rule == QLatin1String("1")) {
            const FactorRow* other = findPlan(t, rule == QLatin1String("3") ? 1 : 99);
            return other ? increased(other) : Currency();
        }
        return positive(inc) ? increased(row) : Currency();
    }
    if (rule == QLatin1String("2")) {
        if (plan == 1 && foundType == QLatin1String("D"))
            return v;
        return positive(entryInc) ? round2(entryInc * dec(v) * count(plan)) : v;
    }
    if (rule == QLatin1String("3")) {
        const Currency start = plan == 12 ? v : Currency();
        if (plan == 99 && foundType == QLatin1String("O"))
            return increased(row);
        if (positive(inc))
            return round2(inc * dec(v) * count(plan));
        return start;
    }
    return v;
}

bool PlanoFormaPagCompativel(const Tables& t, int plan, int form, const QString& walkIn)
{
    if (plan == 55 || plan == 91)
        plan = 99;
    if (plan <= 0)
        return true;
    const PaymentForm* f = findForm(t, form);
    const QString summary = f ? f->summary : QString();
    if (walkIn == QLatin1String("S")) {
        if (plan != 99 && form != 99)
            return false;
        if (!f)
            return false;
        bool isNumber = false;
        const int code = summary.toInt(&isNumber);
        return (isNumber && code < 3) || f->type == QLatin1String("D");
    }
    if (plan != 99)
        return f && QStringLiteral("34567").contains(summary) && summary.size() == 1;
    if (f && ((summary == QLatin1String("4") && f->type == QLatin1String("D"))
              || (summary.size() == 1 && QStringLiteral("1209").contains(summary))))
        return true;
    return form == 1 || form == 2 || form == 99;
}

static bool summary124(const PaymentForm* f)
{
    return f && f->summary.size() == 1 && QStringLiteral("124").contains(f->summary);
}

bool FormaPagSemResumo124(const Tables& t, int form) { return !summary124(findForm(t, form)); }

bool FormaPagSemResumo124Data(const Tables& t, int form, const QDate& date, const QDate& systemDate,
                              QDate& saleTermDate)
{
    if (summary124(findForm(t, form)))
        return false;
    if (date > systemDate)
        saleTermDate = date;
    return true;
}

bool FormaPagComTabelaPreco(const Tables& t, int form)
{
    const PaymentForm* f = findForm(t, form);
    return f && !f->priceTable.isEmpty();
}

int ParcelasPlano(int plan, int planInstalments)
{
    if (plan == 99)
        return 1;
    if (plan > 100)
        return planInstalments;
    return plan > 0 ? plan : 0;
}

}  // namespace PaymentFactors
