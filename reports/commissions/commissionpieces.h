// The pieces the commission listings' declarations are made of: the filter choices, the
// conditions on a sales alias, the net sold value of the items, and layout columns whose cells
// are commission rules.
#pragma once

#include "reports/listingdeclaration.h"

#include <functional>

class ReportDataSource;

namespace CommissionPieces {

// The form's defaults with both dates at the working date and, for a login bound to an
// employee (above 0), the seller fixed to him.
FilterValues startValues(const ListingDeclaration& decl, const QDate& workingDate, int loginEmployee);

// " AND (...)": the receivable document `column` is a first instalment, "1-" with a number
// from 1 to 24 and "/01" at its end.
QString firstInstalment(const QString& column);

// "Tipo de Venda": the captions and, on the alias given, the letters each one lists.
const QStringList& saleKinds();
QStringList saleKindFragments(const QString& alias);

ClauseStep step(StepKind kind, const char* control, QStringList fragments, const char* selector = "");
ClauseStep fixed(const QString& fragment);
// Sale kind, store, seller, user and operation type on the sales alias `a`.
QList<ClauseStep> common(const QString& a);

// "Operações no Item": not services, services, all.
const QStringList& itemOperations();

// The net sold value of the rows' items (returns and exchanges taken off) as `type`, in the
// mode of "Operações no Item"; needs the aliases ivd and ven.
QueryPiece netSold(const char* key, const char* type);

LayoutColumn column(const char* caption, const char* field, qreal width, Qt::Alignment align = Qt::AlignRight,
                    bool total = false);
// A column whose cell is a commission rule, summed on every totals line.
LayoutColumn rule(const char* caption, const char* name, qreal width, CellRule compute);

// The controls every commission form starts with: the store and the seller (with its search)
// and their messages when the code is not registered.
QList<ListingControl> storeAndSeller(const char* storeNotFound, const char* sellerNotFound);
// The store, the service provider (its search behind `searchButton`) and the situation ("2").
QList<ListingControl> storeProviderAndSituation(const char* searchButton);
// The period's pickers, "Data Inicial" and "Data Final".
QList<ListingControl> period();

// A listing of one model over the period of edtDe and edtAte, the store filter edtCodigoLoj.
ListingDeclaration oneModelListing(const char* formClass, const char* caption, QList<ListingControl> controls,
                                   QList<ClauseStep> steps, const char* dataset, const QString& shape, ListingLayout layout);

// A group level inside the layout's group: its header from `head`, its footer band and caption.
LayoutGroup level(const char* name, const char* field, const char* label, const char* head, qreal indent, const char* footer,
                  const char* caption);

// The settled titles of the receivables listing (its columns as R.*) with the columns `extra`
// stands for after them (a named clause's key), {WHERE} its condition and {ORDER} an order on R.
QString settledTitles(const char* extra);
// The store, the route and the collector (with their searches) of the receivable listings.
QList<ListingControl> storeRouteAndCollector();
// A listing of received titles: its form, caption, controls and steps, the period of `start`
// and `end`, the store filter edtCodigoLoj and the model list cbModelo.
ListingDeclaration titlesListing(const char* formClass, const char* caption, QList<ListingControl> controls,
                                 QList<ClauseStep> steps, const char* start = "edtDe", const char* end = "edtAte");
// Percentages typed on the form, bound into the statement as columns: for each control its
// column name; an empty edit is 0, more than four places are rounded to four, a text that is
// no number is refused.
NamedClause typedRates(const char* key, const QList<QPair<const char*, const char*>>& controlsAndColumns);
// A row's value to four places, halves to even.
Currency money(const ReportDataSource& d, const char* field);
// What a collected title brings in: the amount paid on account when there is one, else the amount paid.
Currency collected(const ReportDataSource& d);
// The percentage edits of a band table, "edtComissao1" onwards, with their defaults.
QList<ListingControl> rateEdits(const QStringList& defaults);
// The period line of the two pickers, led by the first named of route, collector, seller and
// manager ("ROTA: " and its name, " - ").
QString namedPeriod(const FilterValues& v, const char* start, const char* end);
// The title's payment date less its due date, in days.
int daysLate(const ReportDataSource& d);
// A column whose cell is a whole number computed from the row, never totalled.
LayoutColumn wholeNumber(const char* caption, const char* name, qreal width, std::function<int(const ReportDataSource&)> compute);

}  // namespace CommissionPieces
