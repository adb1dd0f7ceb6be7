// What the sales listings' parameter forms share, as declaration pieces: the control builders,
// the standard sale-type list, and the clause steps of the period, store, situation and
// "Sacrificada" filters over a sales alias.
#pragma once

#include "reports/listingdeclaration.h"

namespace SalesFrame {

// The control builders are the listing runtime's.
using ListingControls::choice;
using ListingControls::code;
using ListingControls::plain;
using ListingControls::searched;

// "Tipo de Venda", the standard list of 17 items (default "8 - Vendas (0,1,6 )"), and the
// condition each item adds on `alias`.VEN_TIPO.
QStringList standardSaleTypes();
QStringList standardSaleTypeFragments(const QString& alias = QStringLiteral("VEN"));
// The condition of each item of a sale-type list: the letters it takes ("I" or "O,G,X"),
// an equality for one, an IN-list for several.
QStringList saleTypeFragments(std::initializer_list<const char*> letters, const QString& alias = QStringLiteral("VEN"));
inline constexpr int kStandardSaleTypeDefault = 8;

// Each control at its declared default: items for choices and radio groups, texts for edits.
FilterValues defaultValues(const ListingDeclaration& decl);

// The period on the column `cbData` picks (fragments by item, "COL BETWEEN ? AND ?").
ClauseStep period(const QString& selector, const QStringList& columns);
// The store rule on `column`: the typed stores for a free user, the login store otherwise.
ClauseStep store(const QString& control, const QString& column);
// A code equal to the edit's, when given; `whenEmpty` otherwise.
ClauseStep equals(const char* control, const QString& fragment, const QString& whenEmpty = QString(),
                  QList<int> models = {});
// A list of codes, each bound: `fragment` holds "IN (?)".
ClauseStep inList(const char* control, const QString& fragment, QList<int> models = {});
// The control's item picks its fragment (empty adds nothing).
ClauseStep picked(const char* control, QStringList fragments, QList<int> models = {});
// "Sacrificada" ("S - Sim", "N - Não", "T - Todos") on `alias`.VEN_SACRIFICADA.
ClauseStep sacrificed(const char* control, const QString& alias = QStringLiteral("VEN"));

// The exits' (SDA) or invoices' (NTF) period: the settlement date for "Baixa" (item 1), the
// document's date for the other two items.
ClauseStep exitPeriod(bool exits);
// Only outgoing exits and only the sales operation codes of the fiscal nature's auxiliary code.
ClauseStep exitSalesOnly(bool exits);

// A model whose sales-documents shape unites the five payment slots ({SLOTS} in `outer`,
// `slot` the part of each).
ListingModel slottedModel(int number, const char* caption, const char* dataset, const QString& outer, const QString& slot,
                          ListingLayout layout, QList<ReferenceSum> references);

}  // namespace SalesFrame
