// The open receivables search at the till (TfPesquisas6): open titles by payment form, date and
// value, or by card authorisation, NSU or sale. Typed numbers are checked before anything runs.
#pragma once

#include "data/search/searchstatement.h"

#include <QDate>

struct OpenTitlesRequest {
    int modelo = 1;        // 1 form..date, 2 form..date/value, 3 date..value; 0 none chosen
    QString codigo;        // payment form code as typed
    int data = 1;          // 1 REC_DATALANC, 2 REC_DATAVENC, 3 REC_DATAPAG; 0 none chosen
    QDate de, ate;
    QString valor = QStringLiteral("0");  // "Valor R$" as typed, Brazilian form
};

// The texts a refused search shows.
QString noPaymentFormMessage();     // "Forma de pagamento não informada!!!"
QString invalidPaymentFormMessage();
QString invalidValueMessage();
QString invalidSaleMessage();

// Empty sql (and no refusal) when no model is chosen: nothing runs.
SearchStatement openTitlesStatement(const OpenTitlesRequest& request);
// F10, F11, F12: by card authorisation, by NSU (texts) and by sale number (a whole number).
SearchStatement openTitlesByAuthorisation(const QString& text);
SearchStatement openTitlesByNsu(const QString& text);
SearchStatement openTitlesBySale(const QString& text);
