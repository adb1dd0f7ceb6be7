// The commission on receipts by seller ("Listagem de Comissão", TfM_Comi29): every receivable
// paid in a period brings in the items of its sale, each at the percentage of its product, its
// group or the seller; one line per seller with what was received and the commission.
#pragma once

#include "reports/listingdeclaration.h"

namespace ReceiptCommission {

ListingDeclaration declaration();

}  // namespace ReceiptCommission
