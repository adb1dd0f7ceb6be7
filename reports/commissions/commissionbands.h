// A layout of titles, each earning the rate of its band of days late, whose collector (and
// store) footers and summary give per band the value paid and the commission, with a line of
// the whole value and the sum of the band commissions.
#pragma once

#include "reports/listinglayout.h"
#include "reports/sales/salelisting_bands.h"

#include <functional>
#include <vector>

namespace CommissionBands {

// A row's band (-1: none, the row counts only in the whole value) and rate.
struct RowBand {
    int band = -1;
    Currency rate;
};

struct BandedLayout {
    std::vector<SaleListing::Column> columns;   // qrValor, qrPerc and qrComissao among them
    QStringList bandCaptions;
    QStringList bandStems;                      // the labels' stems ("001", "150" ...)
    bool byStore = false;                       // a store level around the collector's
    bool totalFirst = true;                     // the "TOTAL:" line above the band lines
    QString collectorHeading, storeHeading, reportHeading;
    std::function<RowBand(const ReportDataSource&)> band;
    std::function<Currency(const ReportDataSource&)> value;
    // The row's other labels (days late, original value).
    std::function<void(ReportBand&, const ReportDataSource&)> cells;
};

ListingLayout::Bands bands(BandedLayout layout);

}  // namespace CommissionBands
