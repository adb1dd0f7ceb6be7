// The sales by payment form ("Listagens de Vendas por Formas de Pagamentos") as a declaration:
// its controls, the clauses of the sales documents and of the exits and invoices, the nine
// models with their query shapes (every payment slot of a sale under its own form), layouts
// and the chart of model 1.
#pragma once

#include "reports/listingrunner.h"

namespace PaymentFormListing {

const ListingDeclaration& declaration();

// The form's starting values: both dates the server's, the login store, "PED" or "PDV" by the
// store's parameter 103, model 2.
FilterValues startValues(const QDate& serverDate, int loginStore, const QString& storeParam103);

// The runner's own work before the layout: the payment forms' financial discounts.
void setUp(ListingRunner& runner, SqlConnection& connection);

// The sales documents' part of one payment slot ({N}): `keys` (select list with {N}) grouped,
// the slot's sale and financed values summed as VALOR1 and VALOR2.
QString slotPart(const QString& keys, int keyCount, bool customers);
// The exits' or the invoices' part: `keys` with %D for the document alias and %P for the
// payment rows', the payment value summed as `valueAs`.
QString exitPart(bool exits, const QString& keys, int keyCount, bool customers, const QString& valueAs = QStringLiteral("FIN_VALOR"));

}  // namespace PaymentFormListing
