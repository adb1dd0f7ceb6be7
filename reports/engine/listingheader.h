// The header every listing fills before its preview: the store line, the title prefixed with
// the menu code and the period.
#pragma once

#include <QString>

class BandReport;
class QDate;

namespace ListingHeader {

// The menu code, two blanks and the title; the title alone without a menu code.
QString title(const QString& menuCode, const QString& title);
// "PERÍODO DE " + start + " ATÉ " + end, the dates as dd/mm/yyyy.
QString period(const QDate& from, const QDate& to);
// Sets the labels qrLoja, qrTitulo and qrPeriodo of the layout, those it has.
void fill(BandReport& report, const QString& store, const QString& menuCode, const QString& title,
          const QString& period = QString());

}
