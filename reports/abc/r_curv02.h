// The product ABC curve (TfR_Curv02) as a declared layout over cdsCurv02: each product's
// stock, quantity and value moved, and its shares of the run's nTotal and nQtde.
#pragma once

#include "reports/listingdeclaration.h"

namespace AbcCurves {

ListingLayout curv02();
// The totals the run sums before the layout prints: nTotal over IVD_VENDA, nQtde over IVD_QUANT.
QList<ReferenceSum> curv02References();

}  // namespace AbcCurves
