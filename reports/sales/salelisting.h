// The general sales listing ("Listagem de Vendas") as a declaration: its controls, the filter
// clause of the sales documents, the 28 models with their query shapes, orders and layouts,
// and the work between opening the rows and printing them (hand-over values).
#pragma once

#include "reports/listingrunner.h"

namespace SaleListing {

// The declaration that TfM_Vend01 and the runner serve.
const ListingDeclaration& declaration();

// The form's starting values for a session: dates, default items, store, source.
struct StartValues {
    QDate serverDate;
    bool freeUser = true;
    QString rights;              // USU_PERFIS: position 198 holds the default sale type
    int loginStore = 0;
    QString storeParam103;       // the login store's parameter 103
};
FilterValues startValues(const StartValues& start);
// 0 "PED", 1 "PDV".
int startSource(const QString& storeParam103);

// A runner for the sales documents source, with the hand-over rules of the listing. The
// answer of "Sim-Retrato Não-Paisagem ?" comes from the dialog service.
void setUp(ListingRunner& runner, SqlConnection& connection);

// The hand-over of the payment-form filter: the single code typed, else 0.
int codigoFormaPagFiltro(const QString& filterText);

}  // namespace SaleListing
