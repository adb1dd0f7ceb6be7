// The frame every listing shares: paper and margins, the centred header lines (store, address,
// title, period) and the grey page footer with "PÁGINA: " and the time of printing.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class BandReport;

struct ListingFrameSpec {
    bool landscape = false;
    bool a4 = false;              // Letter otherwise
    bool address = false;         // the layout has the store address line
    bool period = true;           // the layout has the period line
    bool titleOnce = false;       // the header lines print once at the start, boxed
    bool headerRules = false;     // rules above and below the page header
    QColor footerBackground = QColor(0xF9, 0xF9, 0xF9);
    QString headerName = QStringLiteral("QRBand1");   // the header (or title) band's name
    bool pageFooter = true;       // the page number and time of printing at the foot of each page
    qreal bottomMargin = 10;      // mm
    qreal sideMargin = 0;         // mm; 0: 7 on Letter, 5 on A4
    QString user;                 // "Usuário: " and the nickname in the page footer; empty: none
};

namespace ListingFrame {

// Sets the page and adds the page header (or the title band) (qrLoja, qrEndereco, qrTitulo, qrPeriodo) and the page
// footer (QRBand5) when it has one. Returns the printable width in mm.
qreal build(BandReport& report, const ListingFrameSpec& spec);
// The listings' typeface: Tahoma at that size.
QFont font(qreal points, bool bold = false);

}
