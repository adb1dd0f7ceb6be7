// The point-of-sale customer layout TfR_Apoi39 of the fiscal listings: one line per customer,
// document, payment form and plan with its value, and the total.
#pragma once

#include "reports/listinglayout.h"

namespace FiscalListings {

// Over rows with CLI_CODIGO, CLI_NOME, DATA, NUMDOC, CODIGO1, DESCRICAO1, CODIGO2, DESCRICAO2,
// FIN_VALOR and LOJ_CODIGO; the caller gives the title.
ListingLayout apoi39Layout(const QString& title);

}  // namespace FiscalListings
