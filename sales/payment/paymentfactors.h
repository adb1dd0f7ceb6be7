// Amount to finance for an instalment sale, from the store's factor table and its method,
// and the tests of which plans go with which payment forms. Pure: the caller hands in the
// rows it holds (the factor and payment-form caches) and the store's methods.
#pragma once

#include "core/currency.h"
#include "core/decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace PaymentFactors {

struct FactorRow {
    int code = 0;
    int store = 0;
    int plan = 0;
    int form = 0;
    Currency interest;      // monthly, in percent, two places
    Decimal increase;       // six places
    Decimal entryIncrease;  // six places, for a sale with an entry
    Decimal discount;       // six places
    QString averageTerm;    // "S": interest over the average term
};

struct PaymentForm {
    int code = 0;
    QString summary;     // one character, "0" to "9"
    QString type;        // "D", "O", ...
    QString priceTable;  // sale price table name, may be empty
};

struct Tables {
    QList<FactorRow> factors;
    QList<PaymentForm> forms;
    QString method81;  // sales documents and service orders
    QString method82;  // pre-sale simulator
};

// Days of the average term of `instalments` monthly instalments: "S" (no entry) 15(N+1),
// "C" (with entry) 15(N-1), anything else 0. N below 1 is taken as 1.
int averageTermDays(int instalments, const QString& entry);
// value × (1 + rate/100)^(days/30), cut to cents.
Currency ValorJurosCompostos(int days, Currency value, Currency ratePercent);

Currency CalculaValorFator(const Tables& t, int store, int instalments, int plan, int form,
                           const QString& entry, Currency value);
Currency CalculaValorFatorSimulador(const Tables& t, int store, int instalments, int plan, int form,
                                    const QString& entry, Currency value);
// `paymentRule` is the simulator row's RPG_CODIGO.
Currency CalculaValorFatorPlano(const Tables& t, int plan, int form, const QString& formType, Currency value,
                                const QString& paymentRule);

bool PlanoFormaPagCompativel(const Tables& t, int plan, int form, const QString& walkIn);
bool FormaPagSemResumo124(const Tables& t, int form);
// Keeps `date` in `saleTermDate` when it is later than `systemDate` (forms outside 1, 2, 4 only).
bool FormaPagSemResumo124Data(const Tables& t, int form, const QDate& date, const QDate& systemDate,
                              QDate& saleTermDate);
bool FormaPagComTabelaPreco(const Tables& t, int form);

// The instalments of a payment line, as the database's PARCELAS_PLANO counts them: 1 for plan
// 99, the plan code itself up to 100, the plan row's PLP_PARCELAS above 100 (`planInstalments`);
// 0 for a plan of 0 or less.
int ParcelasPlano(int plan, int planInstalments);

}  // namespace PaymentFactors
