// The arithmetic every commission listing and the posting share: shares, apportioned values and
// commissions held as four-decimal Currency, each product or quotient rounded to four places
// with halves to the even neighbour. No floating point: the listing and the posting agree to the
// last place.
#pragma once

#include "core/currency.h"

#include <QVariant>

#include <optional>

namespace Commission {

// a x b / c to four places, halves to even; zero when c is zero (a share of nothing adds nothing).
Currency mulDiv(Currency a, Currency b, Currency c);
// value x percent / 100.
Currency percentOf(Currency value, Currency percent);
// part / whole x 100; zero over a whole of zero.
Currency share(Currency part, Currency whole);
// A value read from a row (Currency, or a Decimal of more places) to four places, halves to even.
Currency fourPlaces(const QVariant& value);

// One listed row of a seller: the group's rate, the seller's financed and net totals, the row's
// net sale and the commission the query computed on it.
struct SellerRow {
    Currency rate;        // GRU_COMISSAO
    Currency financed;    // VEN_VLRFIN
    Currency net;         // VEN_VLRLIQUIDO
    Currency sale;        // IVD_VENDA
    Currency commission;  // IVD_COMISSAO
};

// The row's sale with the seller's financed value apportioned by the row's share of his net
// sales ("VLR VDA C/A"); the row's sale when nothing was financed, zero when he has no net sales.
Currency financedSale(const SellerRow& row);
// The commission on that value ("VLR COM C/A"), the one each seller's posting adds up.
Currency financedCommission(const SellerRow& row);

// What a settled title earns on: the amount paid on account when there is one (the interest
// option then does not apply), else the amount paid, less the interest received when asked.
struct SettledTitle {
    Currency onAccount;   // REC_PORCONTA
    Currency paid;        // REC_VALORPAGO
    Currency interest;    // REC_VALORJUROS
};
Currency settledBase(const SettledTitle& title, bool lessInterest);

// The collectors' bands of days late: up to 14, 15 to 60, 61 to 150, 151 and more, and the
// renegotiated titles, which take their own rate whatever their days.
enum class LateBand { UpTo14, UpTo60, UpTo150, Beyond150, Renegotiated };
LateBand lateBand(int daysLate, bool renegotiated);
// A renegotiated document holds "R/" starting at one of its first fifteen characters.
bool renegotiatedDocument(const QString& document);

// The fixed collection scale: an "R" document earns 2 % whatever its days; any other earns
// 2 % from 11 to 60 days late, 3 % to 150 and 6 % beyond; none up to 10 days (not listed).
std::optional<Currency> fixedScaleRate(int daysLate, const QString& document);

// The bands of days late of the overdue collection: 31 to 90 days, 91 to 180, 181 to 365, 366
// and more (0 to 3); -1 below 31, where no band pays.
int delayBand(int daysLate);

// The collection rate of a title: the typed percentage when one is typed, else the rate of the
// collection band its days fall in (none when no band holds them).
std::optional<Currency> collectionRate(Currency typed, const QVariant& bandRate);

// An item's commission on a paid receivable of its sale: its share of the paid value, the part
// of the paid value that share makes, and the rate on it, each kept to four places; nothing on
// a receivable paid 0.
Currency receiptItemCommission(Currency itemNet, Currency paid, Currency rate);

// A sale's commission with reversals, at the seller's register percentage: a cancelled sale
// (situation 3) reverses its net, an anticipation-discount receipt (situation 0) its discount,
// a pending or settled sale with a negative net takes its commission off; a positive net earns.
struct ReversalFigures {
    Currency commission;      // "VL. COM."
    Currency reversal;        // "VL. EST"
    Currency toCommissions;   // what the commission total gains (negative for a negative net)
    Currency toReversals;     // what the reversal total gains
};
ReversalFigures withReversals(int situation, Currency net, Currency discount, Currency rate);

}  // namespace Commission
