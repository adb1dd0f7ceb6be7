// The seller commission by payment form: each payment slot of a sale earns its form's
// percentage. "com crediário" (TfM_Comi05) lists by entry or settlement date; "com entrada"
// (TfM_Comi08) also takes the sales cancelled in the period, keeps those with a slot in the
// listed forms and lets the user choose the order. Settled sales add to "BAIXADOS", cancelled
// sales entered before the period are reversed ("ESTORNOS").
#pragma once

#include "reports/listingdeclaration.h"

namespace PaymentFormCommission {

ListingDeclaration byCredit();   // TfM_Comi05
ListingDeclaration withEntry();  // TfM_Comi08

}  // namespace PaymentFormCommission
