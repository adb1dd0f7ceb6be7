#include "reports/sales/salelisting_analytic.h"

#include "reports/sales/salelisting_bands.h"

#include "reports/engine/bandreport.h"
#include "reports/engine/listingframe.h"
#include "reports/engine/reportdatasource.h"

namespace SaleListing {

namespace {

using ListingRules::formatted;
using ListingRules::money;

struct SaleTotals {
    Currency gross, discount, net, quantity;
};

}  // namespace

ListingLayout::Bands analyticWithReceivables()
{
    return [](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver> hand) {
        r.previewZoom = PreviewZoom::PageWidth;
        auto totals = std::make_shared<SaleTotals>();
        // The sale: captions over its values, the plan captions at the right over their box.
        ReportBand* sale = r.addGroup(QStringLiteral("QRGroup1"), QStringLiteral("VEN_NUMERO"), 8);
        sale->background = QColor(0xF3, 0xF3, 0xF3);
        sides(sale);
        const qreal box[4] = {width - 52, width - 40, width - 16, width};
        const Line heads{sale, 0.5, 7};
        const Line values{sale, 4.2, 7};
        const struct { const char* caption; const char* field; qreal x, w; Qt::Alignment a; bool bold; } cols[] = {
            {"NÚMERO", "VEN_NUMERO", 0, 13, Qt::AlignLeft, true},  {"DT. LANC", "VEN_DATA", 13, 15, Qt::AlignLeft, false},
            {"LOJA", "LOJ_NOMEABR", 28, 15, Qt::AlignLeft, false}, {"TV", "VEN_TIPO", 43, 6, Qt::AlignHCenter, false},
            {"TB", "VEN_PRECO", 49, 6, Qt::AlignHCenter, false},   {"SITUAÇÃO", "", 55, 18, Qt::AlignLeft, false},
            {"VENDEDOR", "FUN_APELIDO", 73, 18, Qt::AlignLeft, false}, {"CÓDIGO", "CLI_CODIGO", 91, 11, Qt::AlignLeft, true},
            {"CLIENTE", "CLI_NOME", 102, 14, Qt::AlignLeft, true},
        };
        for (const auto& c : cols)
            heads.label(QStringLiteral("qrCab") + QString::fromLatin1(c.field), c.x, c.w, QString::fromUtf8(c.caption), c.a);
        heads.label(QStringLiteral("qrCabCorretor"), 116, 14, QStringLiteral("CORRETOR"));
        bold(heads.data(QStringLiteral("PRE_APELIDO"), 130, box[0] - 131));
        heads.label(QStringLiteral("qrCabPlano"), box[0], box[1] - box[0], QStringLiteral("PLANO"));
        heads.label(QStringLiteral("qrCabForma"), box[1], box[2] - box[1], QStringLiteral("FORMA PAG."));
        heads.label(QStringLiteral("qrCabValor"), box[2], box[3] - box[2], QStringLiteral("VALOR"), Qt::AlignRight);
        for (const auto& c : cols) {
            ReportItem* i = *c.field ? values.data(QString::fromLatin1(c.field), c.x, c.w, c.a)
                                     : values.label(QStringLiteral("qrSituacao"), c.x, c.w, QString(), c.a);
            i->font.setBold(c.bold);
            if (c.field == std::string_view("CLI_NOME"))
                i->rect.setWidth(box[0] - c.x - 1);
        }
        sale->beforePrint = [totals, hand, &data](ReportBand& band, bool&) {
            totals->gross += money(data, QStringLiteral("VEN_TOTALBRUTO"));
            totals->discount += money(data, QStringLiteral("VEN_TOTALDESC"));
            totals->net += money(data, QStringLiteral("VEN_TOTALLIQUIDO"));
            band.report().item(QStringLiteral("qrPercentual"))->caption = ListingRules::discountPercent(data);
            band.item(QStringLiteral("qrSituacao"))->caption = ListingRules::situation(*hand, data);
        };

        ReportBand* plans = r.addChild(sale, QStringLiteral("ChildBand1"), 3.5);
        plans->background = QColor(0xF3, 0xF3, 0xF3);
        sides(plans);
        addPlanLabels(plans, 0.2, box);
        plans->beforePrint = [hand, &data](ReportBand& band, bool&) { writePlans(band, *hand, data); };
        // No plan of this sale is left for the next one.
        plans->afterPrint = [](ReportBand& band, bool) {
            for (const char* n : {"qrPlanoPag", "qrFormaPag", "qrValor"})
                band.item(QString::fromLatin1(n))->caption.clear();
        };

        // Item captions and rows under them.
        const struct { const char* caption; const char* field; qreal x, w; Qt::Alignment a; } items[] = {
            {"LJ", "LOJ_CODIGOI", 0, 6, Qt::AlignLeft},          {"CÓDIGO", "PRO_CODIGO", 6, 16, Qt::AlignLeft},
            {"PRODUTO", "PRO_DESCRICAO", 22, 54, Qt::AlignLeft}, {"COR", "PRO_COR", 76, 16, Qt::AlignLeft},
            {"OP.", "", 92, 10, Qt::AlignLeft},                  {"QUANT", "IVD_QTDE", 102, 14, Qt::AlignRight},
            {"PREÇO", "IVD_PRECO", 116, 17, Qt::AlignRight},     {"BRUTO", "IVD_TOTAL", 133, 17, Qt::AlignRight},
            {"VR.DESC", "IVD_DESCONTO", 150, 17, Qt::AlignRight}, {"%", "IVD_PERCDESCONTO", 167, 12, Qt::AlignRight},
            {"LIQUIDO", "IVD_LIQUIDO", 179, width - 179, Qt::AlignRight},
        };
        ReportBand* captions = r.addChild(plans, QStringLiteral("ChildBand2"), 4);
        captions->background = QColor(0xF3, 0xF3, 0xF3);
        sides(captions);
        ReportBand* row = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 4);
        sides(row);
        const Line itemHeads{captions, 0.3, 7, true};
        const Line itemValues{row, 0.3, 7};
        for (const auto& c : items) {
            itemHeads.label(QStringLiteral("qrCab") + QString::fromLatin1(c.field), c.x, c.w, QString::fromUtf8(c.caption), c.a);
            ReportItem* i = *c.field ? itemValues.data(QString::fromLatin1(c.field), c.x, c.w, c.a)
                                     : itemValues.label(QStringLiteral("qrOperacao"), c.x, c.w, QString(), c.a);
            if (c.field == std::string_view("PRO_CODIGO"))
                i->font.setBold(true);
        }
        row->beforePrint = [&data](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrOperacao"))->caption = ListingRules::operation(data, true);
        };
        ReportBand* batch = r.addChild(row, QStringLiteral("ChildBand3"), 4);
        const Line batchLine{batch, 0.3, 7};
        batchLine.label(QStringLiteral("qrCabLote"), 6, 10, QStringLiteral("LOTE:"));
        batchLine.data(QStringLiteral("LOT_NUMERO"), 16, 40);
        batch->beforePrint = [&data](ReportBand&, bool& print) {
            print = !data.fieldValue(QStringLiteral("LOT_NUMERO")).isNull()
                    && !data.fieldValue(QStringLiteral("LOT_NUMERO")).toString().trimmed().isEmpty();
        };

        // The sale's totals under the item amounts, its receivable titles in a box under them.
        ReportBand* foot = r.addGroupFooter(sale, QStringLiteral("QRBand2"), 9);
        foot->background = QColor(0xEF, 0xEF, 0xEF);
        sides(foot);
        foot->frame.bottom = true;
        const Line sums{foot, 0.3, 7};
        bold(sums.label(QStringLiteral("qrTotalVenda"), 92, 41, QStringLiteral("TOTAL DA VENDA:"), Qt::AlignRight));
        sums.data(QStringLiteral("VEN_TOTALBRUTO"), 133, 17, Qt::AlignRight);
        sums.data(QStringLiteral("VEN_TOTALDESC"), 150, 17, Qt::AlignRight);
        sums.label(QStringLiteral("qrPercentual"), 167, 12, QStringLiteral("0,00"), Qt::AlignRight);
        sums.data(QStringLiteral("VEN_TOTALLIQUIDO"), 179, width - 179, Qt::AlignRight);
        ReportItem* titles = bold(Line{foot, 4.5, 7}.label(QStringLiteral("qrCabDocumento"), 40, width - 80,
                                                            QStringLiteral(" DOCUMENTO|DT.VENC|DT.PAG|VALOR|SITUAÇÃO"),
                                                            Qt::AlignHCenter));
        titles->frame.top = titles->frame.left = titles->frame.right = true;
        ReportItem* docs = bold(Line{foot, 8, 7}.label(QStringLiteral("qrDocumento"), 40, width - 80, QString(), Qt::AlignHCenter));
        docs->autoStretch = true;
        docs->frame.bottom = docs->frame.left = docs->frame.right = true;
        foot->beforePrint = [hand, &data](ReportBand& band, bool&) {
            const QStringList lines = hand->receivables ? hand->receivables(data.fieldValue(QStringLiteral("VEN_NUMERO")).toInt())
                                                        : QStringList();
            band.item(QStringLiteral("qrDocumento"))->caption = lines.join(QLatin1Char('\r'));
        };

        ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 5);
        summary->frame.top = true;
        const Line grand{summary, 0.8, 7, true};
        grand.label(QStringLiteral("qrTotalGeral"), 92, 41, QStringLiteral("TOTAL GERAL:"), Qt::AlignRight);
        grand.label(QStringLiteral("qrBrutoGer"), 133, 17, QStringLiteral("0,00"), Qt::AlignRight);
        grand.label(QStringLiteral("qrDescontoGer"), 150, 17, QStringLiteral("0,00"), Qt::AlignRight);
        grand.label(QStringLiteral("qrLiquidoGer"), 179, width - 179, QStringLiteral("0,00"), Qt::AlignRight);
        summary->beforePrint = [totals](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrBrutoGer"))->caption = formatted(totals->gross);
            band.item(QStringLiteral("qrDescontoGer"))->caption = formatted(totals->discount);
            band.item(QStringLiteral("qrLiquidoGer"))->caption = formatted(totals->net);
        };
        r.beforePrint = [totals](BandReport&) { *totals = SaleTotals(); };
    };
}

ListingLayout::Bands analyticSynthetic()
{
    return [](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver> hand) {
        r.previewZoom = PreviewZoom::PageWidth;
        auto totals = std::make_shared<SaleTotals>();
        const qreal info = width - 70;   // where "INFORMAÇÕES COMPLEMENTARES" starts
        const struct { const char* caption; const char* field; qreal x, w; Qt::Alignment a; } cols[] = {
            {"DAV", "VEN_NUMERO", 0, 12, Qt::AlignHCenter},       {"DATA", "VEN_DATA", 12, 15, Qt::AlignLeft},
            {"LJ", "LOJ_CODIGOC", 27, 6, Qt::AlignLeft},          {"CÓDIGO", "CLI_CODIGO", 33, 11, Qt::AlignHCenter},
            {"CLIENTE", "CLI_NOME", 44, 45, Qt::AlignLeft},       {"CÓDIGO", "PRO_CODIGO", 89, 16, Qt::AlignHCenter},
            {"PRODUTO", "PRO_DESCRICAO", 105, 50, Qt::AlignLeft}, {"OP.", "", 155, 8, Qt::AlignHCenter},
            {"QTD.", "IVD_QTDE", 163, 14, Qt::AlignRight},        {"VDA. LÍQ", "IVD_LIQUIDO", 177, info - 177, Qt::AlignRight},
        };
        ReportBand* sale = r.addGroup(QStringLiteral("QRGroup1"), QStringLiteral("VEN_NUMERO"), 4.5);
        sale->background = QColor(0xDF, 0xDF, 0xDF);
        sale->frame.top = true;
        sides(sale);
        ReportBand* row = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 4);
        row->shadeAlternateRows = true;
        sides(row);
        const Line heads{sale, 0.5, 7, true};
        const Line values{row, 0.3, 7};
        for (const auto& c : cols) {
            heads.label(QStringLiteral("qrCab") + QString::fromLatin1(c.field), c.x, c.w, QString::fromUtf8(c.caption), c.a);
            if (*c.field)
                values.data(QString::fromLatin1(c.field), c.x, c.w, c.a);
            else
                values.label(QStringLiteral("qrOperacao"), c.x, c.w, QString(), c.a);
        }
        heads.label(QStringLiteral("qrCabObs"), info, width - info, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"));
        ReportItem* obs = Line{row, 0.3, 6}.data(QStringLiteral("VEN_OBS"), info, width - info);
        obs->wordWrap = obs->autoStretch = true;
        sale->beforePrint = [totals, &data](ReportBand&, bool&) {
            totals->net += money(data, QStringLiteral("VEN_TOTALLIQUIDO"));
            totals->quantity += money(data, QStringLiteral("VEN_QUANT"));
        };
        row->beforePrint = [&data](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrOperacao"))->caption = ListingRules::operation(data, false);
        };

        ReportBand* foot = r.addGroupFooter(sale, QStringLiteral("QRBand2"), 4.5);
        foot->frame.bottom = true;
        sides(foot);
        const Line sums{foot, 0.5, 7};
        bold(sums.label(QStringLiteral("qrTotalDav"), 105, 58, QStringLiteral("TOTAL DO DAV:"), Qt::AlignRight));
        sums.data(QStringLiteral("VEN_QUANT"), 163, 14, Qt::AlignRight);
        sums.data(QStringLiteral("VEN_TOTALLIQUIDO"), 177, info - 177, Qt::AlignRight);
        const qreal planAt[4] = {info, info + 14, info + 48, width};
        addPlanLabels(foot, 0.5, planAt);
        foot->beforePrint = [hand, &data](ReportBand& band, bool&) { writePlans(band, *hand, data); };

        ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 5);
        summary->frame.top = true;
        const Line grand{summary, 0.8, 7, true};
        grand.label(QStringLiteral("qrTotaisGerais"), 105, 58, QStringLiteral("TOTAIS GERAIS:"), Qt::AlignRight);
        grand.label(QStringLiteral("qrQtdGer"), 163, 14, QStringLiteral("0,00"), Qt::AlignRight);
        grand.label(QStringLiteral("qrLiquidoGer"), 177, info - 177, QStringLiteral("0,00"), Qt::AlignRight);
        summary->beforePrint = [totals](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrQtdGer"))->caption = formatted(totals->quantity);
            band.item(QStringLiteral("qrLiquidoGer"))->caption = formatted(totals->net);
        };
        r.beforePrint = [totals](BandReport&) { *totals = SaleTotals(); };
    };
}

}  // namespace SaleListing
