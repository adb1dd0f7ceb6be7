// Small layouts and data for the engine's tests.
#pragma once

#include "reports/engine/bandreport.h"
#include "reports/engine/memorydatasource.h"
#include "reports/engine/renderedpage.h"

#include <QStringList>

// A page of width x height mm with 10 mm margins, no font surprises: DejaVu Sans 8 pt.
inline void smallPage(BandReport& r, qreal width = 100, qreal height = 100)
{
    r.page.size = QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    r.page.orientation = QPageLayout::Portrait;
    r.page.margins = QMarginsF(10, 10, 10, 10);
    r.defaultFont = QFont(QStringLiteral("DejaVu Sans"));
    r.defaultFont.setPointSizeF(8);
    r.setNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
}

// The band names of a page, in print order, separated by blanks.
inline QString bandSequence(const RenderedPage& page)
{
    return page.bandNames().join(u' ');
}

inline QString bandSequence(const QList<RenderedPage>& pages)
{
    QStringList all;
    for (const RenderedPage& p : pages)
        all.append(bandSequence(p));
    return all.join(QStringLiteral(" | "));
}

// The texts of every band of that name across the pages, in order.
inline QStringList textsOf(const QList<RenderedPage>& pages, const QString& band)
{
    QStringList out;
    for (const RenderedPage& p : pages)
        for (const RenderedBand& b : p.bands)
            if (b.name == band)
                out.append(b.texts().join(u'|'));
    return out;
}

inline QString sourceDir()
{
    return qEnvironmentVariable("DZ_SOURCE_DIR");
}
