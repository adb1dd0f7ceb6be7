#include "reports/engine/listingheader.h"

#include "reports/engine/bandreport.h"
#include "reports/engine/displayformat.h"

#include <QDate>

namespace ListingHeader {

QString title(const QString& menuCode, const QString& title)
{
    return menuCode.isEmpty() ? title : menuCode + QStringLiteral("  ") + title;
}

QString period(const QDate& from, const QDate& to)
{
    return QStringLiteral("PERÍODO DE ") + DisplayFormat::date(from) + QStringLiteral(" ATÉ ") + DisplayFormat::date(to);
}

void fill(BandReport& report, const QString& store, const QString& menuCode, const QString& titleText,
          const QString& periodText)
{
    if (ReportItem* i = report.item(QStringLiteral("qrLoja")))
        i->caption = store;
    if (ReportItem* i = report.item(QStringLiteral("qrTitulo")))
        i->caption = title(menuCode, titleText);
    if (ReportItem* i = report.item(QStringLiteral("qrPeriodo")))
        i->caption = periodText;
}

}
