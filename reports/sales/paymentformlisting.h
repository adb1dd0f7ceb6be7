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
// the slot's sale and financed values summed as VALOR1 and VALOR2 (or `sums`), the slot's
// payment form joined as FPG unless `formJoin` is false.
QString slotPart(const QString& keys, int keyCount, bool customers, const QString& sums = QString(), bool formJoin = true);
// The exits' or the invoices' part: `keys` with %D for the document alias and %P for the
// payment rows', the payment value summed as `valueAs`.
QString exitPart(bool exits, const QString& keys, int keyCount, bool customers, const QString& valueAs = QStringLiteral("FIN_VALOR"));

// Both point-of-sale parts over `keys` (with %D and %P), the payment value summed as FIN_VALOR.
QString unitedExits(const QString& keys, int keyCount);
// The point-of-sale layouts TfR_VendF21 and TfR_VendF02 under `title`; `formField` names the
// column holding the payment form, empty where it holds a plan (no financial discount then).
ListingLayout exitFormLayout(const char* title, const char* formField);
ListingLayout exitPairLayout(const char* title, const char* formField);
// A column of `source`'s share in a reference total.
LayoutColumn shareColumn(const char* name, const char* source, ReferenceTotal reference);

}  // namespace PaymentFormListing
