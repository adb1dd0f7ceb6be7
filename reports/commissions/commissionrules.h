// The arithmetic every commission listing and the posting share: shares, apportioned values and
// commissions held as four-decimal Currency, each product or quotient rounded to four places
// with halves to the even neighbour. No floating point: the listing and the posting agree to the
// last place.
#pragma once

#include "core/currency.h"

#include <QVariant>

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

}  // namespace Commission
