// What the sales-documents layouts share beyond the runtime: the sales hand-over a run fills,
// the rules over a sale's row (operation, situation, plans, instalments) and the named cells
// the sales layouts print.
#pragma once

#include "reports/listinglayout.h"

#include <QHash>

// A user as the layouts read them: who authorised a discount and up to what percentage.
struct ListingUser {
    QString apelido;
    Currency percDesc;
};

// The sales listings' part of the run's hand-over.
struct SaleHandOver {
    int codigoFormaPagUnica = 0;     // only this payment form (0: any)
    int codigoFormaPagFiltro = 0;    // the single payment form of the filter (0: none or several)
    Currency valorAuxiliarListagem;
    QHash<int, QString> situations;  // SIT_CODIGO -> description
    QHash<int, QString> plans;       // PLP_CODIGO -> description
    QHash<int, QString> paymentForms;   // FPG_CODIGO -> description
    // The receivable titles of a sale, a line each: document|due|paid|value|state.
    std::function<QStringList(int venNumero)> receivables;
    QHash<int, ListingUser> users;   // USU_CODIGO -> nickname and discount limit
    QHash<int, Currency> formDiscounts;   // FPG_CODIGO -> financial discount in per cent (FPG_DESCONTO)
};

namespace SaleRules {
using ListingRules::average;
using ListingRules::counted;
using ListingRules::formatted;
using ListingRules::money;
using ListingRules::percentOf;
// "VDA", "SRV", "DEV", "TRC", or "VENDA", "SRVÇO", "DEVOL", "TROCA".
QString operation(const ReportDataSource& d, bool longTexts);
// The sale's situation, "PENDENTE" when unknown.
QString situation(const ListingHandOver& hand, const ReportDataSource& d);
// The sale's discount over its gross, "0,00" unless both are above zero.
QString discountPercent(const ReportDataSource& d);
// The sale's plans a line each: plan (the entry text, "AVISTA" or the code), payment form and
// total. A later plan whose form is unknown adds no form line.
struct PlanBlock {
    QString plans, forms, values;
};
// With `firstByForm` the first plan's line also prints for a total of zero when the plan has a
// payment form.
PlanBlock planBlock(const ListingHandOver& hand, const ReportDataSource& d, const QString& entryText,
                    bool firstByForm = false);
// Plan n's instalment: the total over the instalments (codes 1 to 76), the total itself (77, 88,
// 99); empty for other codes and for a total not above zero.
QString instalment(const ReportDataSource& d, int n);
}  // namespace SaleRules

namespace SaleCells {
// The sales layouts' named cells:
//   DiscountPercent       discount / gross x 100, "0,00" unless both are above zero; totals alike over the sums
//   DiscountPercentOfNet  the same, whose totals take (gross - net) / gross over the sums
//   PaymentFormValue      the plan totals, or those paid in the filtered payment form
//   Operation             "VDA", "SRV", "DEV", "TRC" from IVD_OPERACAO
//   Situation             the situation's description, "PENDENTE" when unknown
//   FirstPlanName         the first plan's name: the entry text, "AVISTA" or the plan's description
//   FirstPlanForm         the first plan's payment-form name, cut to 15 characters
//   FirstPlanInstalment   the first plan's instalment
//   LessFormDiscount      `source` less the financial discount of the payment form in `codeField`
//                         (none registered: no discount; no codeField: the value as it is)
NamedCellRef cell(const QString& name);
// The column `c` printing the named cell.
LayoutColumn named(LayoutColumn c, const char* name);
// A summary line of a named cell's values.
LayoutTotal total(const char* caption, const char* cellName, const char* labelName);
// Rows paid in another form besides the exclusive one of the hand-over are left out.
void exclusivePaymentForm(ListingLayout& layout);
// The band under each sale with its later plans (the labels of `planLines`).
void laterPlans(ListingLayout& layout);
}  // namespace SaleCells
