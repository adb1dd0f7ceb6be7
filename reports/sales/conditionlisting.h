// The sales by seller and payment condition ("Vendas Condições de Pagamentos") as a
// declaration: every sale, or one summed row, per seller and payment-condition class (cash,
// with or without a down payment).
#pragma once

#include "reports/listingrunner.h"

namespace ConditionListing {

const ListingDeclaration& declaration();

// The payment-condition class of a sale of `alias` as CONDICAOPAG, 12 characters: "COM ENTRADA",
// "A VISTA" or "SEM ENTRADA" from its first three plan codes (null taken as 0), or null.
QString conditionClass(const QString& alias = QStringLiteral("VEN"));

// The form's starting values: both dates the server's; a free user starts on the login store,
// a bound one on the sale type of position 198 of his rights ("I" or "E").
FilterValues startValues(const ListingContext& context, const QString& rights);

// The sales by store and payment condition ("Vendas por Condições de Pagamento"), day by day
// or store by store, each class row's net split into cash, with and without a down payment.
const ListingDeclaration& storeDeclaration();
// Both dates the server's, the login store for every user, the bound user's sale type.
FilterValues storeStartValues(const ListingContext& context, const QString& rights);

}  // namespace ConditionListing
