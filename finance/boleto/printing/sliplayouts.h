// The built-in slip layouts as band reports. A layout is a list of boxes (caption, the name of
// the value it prints, place and style) over one detail band per slip; the run fills every
// box from the current title's values before the band prints.
#pragma once

#include "finance/boleto/viruboletofc.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class BandReport;
class ReportBand;
class ReportItem;
class TextShaper;

// What the bands read while they print: the current title's values and the logos.
struct SlipRunState {
    QHash<QString, QString> valores;
    QImage logoBanco;
    QImage logoEmpresa;
};

// One report with the items each band fills per slip.
struct SlipReport {
    std::unique_ptr<BandReport> report;
    struct Binding {
        ReportItem* item;
        QString valor;      // value name; empty for images and codes
        enum Kind { Text, LogoBanco, LogoEmpresa, Barcode, Qr } kind = Text;
        qreal pontos = 0;   // the designed type size; a longer value prints smaller to stay in its box
    };
    std::vector<Binding> bindings;
    // Bands that print only for a slip whose value of that name is not empty.
    std::vector<std::pair<ReportBand*, QString>> bandasCondicionais;
    std::unique_ptr<TextShaper> medidor;   // measures the texts against their boxes
    SlipReport();
    ~SlipReport();
    SlipReport(SlipReport&&) noexcept;
};

namespace SlipLayouts {

// The report that prints `layout`; `pixSeparado` is the standard slip's PIX band.
SlipReport build(TVIRuBolLayOut layout, bool cipVisivel);
// Writes the state's values into the report's items.
void fill(SlipReport& report, const SlipRunState& state);

}  // namespace SlipLayouts
