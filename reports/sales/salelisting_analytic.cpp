#include "reports/sales/salelisting_analytic.h"
#include "reports/sales/salecells.h"

#include "reports/sales/salelisting_bands.h"

#include "reports/engine/bandreport.h"
#include "reports/engine/listingframe.h"
#include "reports/engine/reportdatasource.h"

#include <string_view>

namespace SaleListing {

namespace {

using ListingRules::formatted;
using ListingRules::money;

struct SaleTotals {
    Currency gross, discount, net, quantity;
};

// The sale's amounts go to the report totals once, where its group starts; its discount
// percentage waits in the sale footer.
void addSale(SaleTotals& t, ReportBand& band, const ReportDataSource& d)
{
    t.gross += money(d, QStringLiteral("VEN_TOTALBRUTO"));
    t.discount += money(d, QStringLiteral("VEN_TOTALDESC"));
    t.net += money(d, QStringLiteral("VEN_TOTALLIQUIDO"));
    band.report().item(QStringLiteral("qrPercentual"))->caption = SaleRules::discountPercent(d);
}

// How the item rows of a layout look.
struct ItemRows {
    bool shaded;           // alternate shading
    bool longOperations;   // "VENDA" ... rather than "VDA" ...
    bool boldCode;
    const char* batchBand; // the child band of the batch line
};

// The item rows and, under an item with a batch, the batch line.
ReportBand* addItemRows(BandReport& r, const Columns& cols, const ItemRows& how, ReportDataSource& data)
{
    ReportBand* row = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 4);
    row->shadeAlternateRows = how.shaded;
    cols.cells(Line{row, 0.3, 7});
    if (how.boldCode)
        bold(row->item(QStringLiteral("PRO_CODIGO")));
    row->beforePrint = [longTexts = how.longOperations, &data](ReportBand& band, bool&) {
        band.item(QStringLiteral("qrOperacao"))->caption = SaleRules::operation(data, longTexts);
    };
    // A blank batch (the exits carry one) prints no line either.
    ReportBand* batch = r.addChild(row, QString::fromLatin1(how.batchBand), 4);
    const Line batchLine{batch, 0.3, 7};
    const qreal code = cols.left("PRO_CODIGO");
    batchLine.label(QStringLiteral("qrCabLote"), code, 10, QStringLiteral("LOTE:"));
    batchLine.data(QStringLiteral("LOT_NUMERO"), code + 10, 40);
    batch->beforePrint = [&data](ReportBand&, bool& print) {
        print = !data.fieldValue(QStringLiteral("LOT_NUMERO")).toString().trimmed().isEmpty();
    };
    return row;
}

// The caption of a totals line, from the operation column to the item amounts.
void totalsCaption(const Columns& cols, const Line& line, const QString& name, const QString& text)
{
    cols.captionBefore(line, "IVD_TOTAL", name, text, cols.left("IVD_TOTAL") - cols.left("qrOperacao"));
}

// "TOTAL DA VENDA:" and the sale's amounts under the item amounts.
ReportBand* addSaleFooter(BandReport& r, ReportBand* sale, const Columns& cols, qreal height)
{
    ReportBand* foot = r.addGroupFooter(sale, QStringLiteral("QRBand2"), height);
    const Line sums{foot, 0.3, 7};
    totalsCaption(cols, sums, QStringLiteral("qrTotalVenda"), QStringLiteral("TOTAL DA VENDA:"));
    cols.data(sums, "IVD_TOTAL", QStringLiteral("VEN_TOTALBRUTO"));
    cols.data(sums, "IVD_DESCONTO", QStringLiteral("VEN_TOTALDESC"));
    cols.label(sums, "IVD_PERCDESCONTO", QStringLiteral("qrPercentual"));
    cols.data(sums, "IVD_LIQUIDO", QStringLiteral("VEN_TOTALLIQUIDO"));
    return foot;
}

// "TOTAL GERAL:" and the report's gross, discount and net under the item amounts; every pass
// starts from zero.
void addGrandTotals(BandReport& r, const Columns& cols, std::shared_ptr<SaleTotals> totals, bool rule)
{
    ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 5);
    summary->frame.top = rule;
    const Line grand{summary, 0.8, 7, true};
    totalsCaption(cols, grand, QStringLiteral("qrTotalGeral"), QStringLiteral("TOTAL GERAL:"));
    cols.label(grand, "IVD_TOTAL", QStringLiteral("qrBrutoGer"));
    cols.label(grand, "IVD_DESCONTO", QStringLiteral("qrDescontoGer"));
    cols.label(grand, "IVD_LIQUIDO", QStringLiteral("qrLiquidoGer"));
    summary->beforePrint = [totals](ReportBand& band, bool&) {
        band.item(QStringLiteral("qrBrutoGer"))->caption = formatted(totals->gross);
        band.item(QStringLiteral("qrDescontoGer"))->caption = formatted(totals->discount);
        band.item(QStringLiteral("qrLiquidoGer"))->caption = formatted(totals->net);
    };
    r.beforePrint = [totals](BandReport&) { *totals = SaleTotals(); };
}

// The portrait layouts that box each sale: its data and plans, its items, its totals.
struct Boxed {
    const char* priceCaption;   // over the sale's price table
    bool firstPlanByForm;       // the first plan's line prints also for a zero total with a payment form
    bool receivables;           // the sale's receivable titles under its totals
};

ListingLayout::Bands boxedSales(Boxed how)
{
    return [how](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver> hand) {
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
            {"NÚMERO", "VEN_NUMERO", 0, 15, Qt::AlignLeft, true},  {"DT. LANC", "VEN_DATA", 15, 13, Qt::AlignLeft, false},
            {"LOJA", "LOJ_NOMEABR", 28, 15, Qt::AlignLeft, false}, {"TV", "VEN_TIPO", 43, 6, Qt::AlignHCenter, false},
            {how.priceCaption, "VEN_PRECO", 49, 6, Qt::AlignHCenter, false}, {"SITUAÇÃO", "", 55, 18, Qt::AlignLeft, false},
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
            addSale(*totals, band, data);
            band.item(QStringLiteral("qrSituacao"))->caption = SaleRules::situation(*hand, data);
        };

        ReportBand* plans = r.addChild(sale, QStringLiteral("ChildBand1"), 3.5);
        plans->background = QColor(0xF3, 0xF3, 0xF3);
        sides(plans);
        addPlanLabels(plans, 0.2, box);
        plans->beforePrint = [hand, &data, byForm = how.firstPlanByForm](ReportBand& band, bool&) {
            writePlans(band, *hand, data, byForm);
        };
        // No plan of this sale is left for the next one.
        plans->afterPrint = [](ReportBand& band, bool) {
            for (const char* n : {"qrPlanoPag", "qrFormaPag", "qrValor"})
                band.item(QString::fromLatin1(n))->caption.clear();
        };

        // Item captions and rows under them.
        const Columns items({{"LJ", "LOJ_CODIGOI", 6},          {"CÓDIGO", "PRO_CODIGO", 16},
                             {"PRODUTO", "PRO_DESCRICAO", 54},     {"COR", "PRO_COR", 16},
                             {"OP.", "qrOperacao", 10},            {"QUANT", "IVD_QTDE", 14, Qt::AlignRight},
                             {"PREÇO", "IVD_PRECO", 17, Qt::AlignRight},     {"BRUTO", "IVD_TOTAL", 17, Qt::AlignRight},
                             {"VR.DESC", "IVD_DESCONTO", 17, Qt::AlignRight}, {"%", "IVD_PERCDESCONTO", 12, Qt::AlignRight},
                             {"LIQUIDO", "IVD_LIQUIDO", 0, Qt::AlignRight}},
                            width, Columns::AsDesigned);
        ReportBand* captions = r.addChild(plans, QStringLiteral("ChildBand2"), 4);
        captions->background = QColor(0xF3, 0xF3, 0xF3);
        sides(captions);
        items.captions(Line{captions, 0.3, 7, true});
        sides(addItemRows(r, items, ItemRows{false, true, true, "ChildBand3"}, data));

        // The sale's totals under the item amounts, with its receivable titles in a box under them.
        ReportBand* foot = addSaleFooter(r, sale, items, how.receivables ? 9 : 4.5);
        foot->background = QColor(0xEF, 0xEF, 0xEF);
        sides(foot);
        foot->frame.bottom = true;
        if (how.receivables) {
            ReportItem* titles = bold(Line{foot, 4.5, 7}.label(QStringLiteral("qrCabDocumento"), 40, width - 80,
                                                                QStringLiteral(" DOCUMENTO|DT.VENC|DT.PAG|VALOR|SITUAÇÃO"),
                                                                Qt::AlignHCenter));
            titles->frame.top = titles->frame.left = titles->frame.right = true;
            ReportItem* docs = bold(Line{foot, 8, 7}.label(QStringLiteral("qrDocumento"), 40, width - 80, QString(), Qt::AlignHCenter));
            docs->autoStretch = true;
            docs->frame.bottom = docs->frame.left = docs->frame.right = true;
            foot->beforePrint = [hand, &data](ReportBand& band, bool&) {
                const QStringList lines = hand->part<SaleHandOver>().receivables ? hand->part<SaleHandOver>().receivables(data.fieldValue(QStringLiteral("VEN_NUMERO")).toInt())
                                                            : QStringList();
                band.item(QStringLiteral("qrDocumento"))->caption = lines.join(QLatin1Char('\r'));
            };
        }
        addGrandTotals(r, items, totals, true);
    };
}

}  // namespace

ListingLayout::Bands analyticWithReceivables()
{
    return boxedSales(Boxed{"TB", false, true});
}

ListingLayout::Bands analyticPortrait()
{
    return boxedSales(Boxed{"MP", true, false});
}

ListingLayout::Bands analyticLandscape()
{
    return [](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver> hand) {
        r.previewZoom = PreviewZoom::PageWidth;
        r.band(QStringLiteral("QRBand1"))->frame.bottom = false;   // a rule on top only
        auto totals = std::make_shared<SaleTotals>();
        // The sale: captions over its values at the left, its first four plans in two blocks at
        // the right (plans 1 and 2, plans 3 and 4), the item captions under a rule.
        ReportBand* sale = r.addGroup(QStringLiteral("QRGroup1"), QStringLiteral("VEN_NUMERO"), 15.5);
        sale->background = QColor(0xF9, 0xF9, 0xF9);
        sale->frame.top = sale->frame.bottom = true;
        const Line heads{sale, 0.5, 7};
        const Line values{sale, 4.2, 7};
        const struct { const char* caption; const char* field; qreal x, w; Qt::Alignment a; bool bold; } cols[] = {
            {"NÚMERO", "VEN_NUMERO", 0, 12, Qt::AlignLeft, true},      {"DATA", "VEN_DATA", 12, 15, Qt::AlignLeft, false},
            {"TV", "VEN_TIPO", 27, 5, Qt::AlignHCenter, false},        {"TB", "VEN_PRECO", 32, 5, Qt::AlignHCenter, false},
            {"VENDEDOR", "FUN_APELIDO", 37, 18, Qt::AlignLeft, false}, {"CÓDIGO", "CLI_CODIGO", 55, 11, Qt::AlignLeft, true},
            {"CLIENTE", "CLI_NOME", 66, 30, Qt::AlignLeft, true},      {"CORRETOR", "PRE_APELIDO", 96, 18, Qt::AlignLeft, true},
        };
        for (const auto& c : cols) {
            heads.label(QStringLiteral("qrCab") + QString::fromLatin1(c.field), c.x, c.w, QString::fromUtf8(c.caption), c.a);
            values.data(QString::fromLatin1(c.field), c.x, c.w, c.a)->font.setBold(c.bold);
        }
        const qreal plansAt = 115;
        const qreal block = (width - plansAt) / 2;
        const struct { const char* caption; const char* name; qreal x, w; Qt::Alignment a; } plan[] = {
            {"PLANO", "qrPlano%1", 1, 15, Qt::AlignLeft},           {"FORMA PAG", "qrForma%1", 16, 35, Qt::AlignLeft},
            {"VLR TOTAL", "VEN_TOTALPP%1", 51, 12, Qt::AlignRight}, {"VLR. PARC", "qrVlrParc%1", 63, block - 63, Qt::AlignRight},
        };
        const Line planHeads{sale, 0.5, 6};
        for (int b = 0; b < 2; ++b) {
            const qreal left = plansAt + b * block;
            for (const auto& p : plan)
                planHeads.label(QStringLiteral("qrCabPlano%1").arg(b * 4 + (&p - plan) + 1), left + p.x, p.w,
                                QString::fromUtf8(p.caption), p.a);
            for (int line = 0; line < 2; ++line) {
                const Line planValues{sale, 4.2 + 3.2 * line, 6, true};
                const int n = b * 2 + line + 1;
                for (const auto& p : plan) {
                    const QString name = QString::fromLatin1(p.name).arg(n);
                    if (name.startsWith(u"VEN_"))
                        planValues.data(name, left + p.x, p.w, p.a);
                    else
                        planValues.label(name, left + p.x, p.w, QString(), p.a);
                }
            }
        }
        sale->addShape(QStringLiteral("qrLinha"), QRectF(0, 11, width, 0.2), ShapeKind::HorizontalLine);
        const Columns items({{"LJ", "LOJ_CODIGOI", 8},            {"CÓDIGO", "PRO_CODIGO", 20},
                             {"PRODUTO", "PRO_DESCRICAO", 80},     {"COR", "PRO_COR", 25},
                             {"OP.", "qrOperacao", 12},            {"QTD.", "IVD_QTDE", 18, Qt::AlignRight},
                             {"PREÇO", "IVD_PRECO", 22, Qt::AlignRight},       {"VDA BRT", "IVD_TOTAL", 22, Qt::AlignRight},
                             {"VLR.DESC", "IVD_DESCONTO", 22, Qt::AlignRight}, {"%", "IVD_PERCDESCONTO", 14, Qt::AlignRight},
                             {"VDA. LÍQ", "IVD_LIQUIDO", 0, Qt::AlignRight}},
                            width, Columns::AsDesigned);
        items.captions(Line{sale, 11.5, 7, true});
        // Plan n: its payment form's name, and its description and instalment when the plan
        // is registered; a fifth plan has no place here.
        sale->beforePrint = [totals, hand, &data](ReportBand& band, bool&) {
            for (int n = 1; n <= 4; ++n) {
                const int plan = data.fieldValue(QStringLiteral("PP%1_CODIGO").arg(n)).toInt();
                const bool known = hand->part<SaleHandOver>().plans.contains(plan);
                band.item(QStringLiteral("qrPlano%1").arg(n))->caption = known ? hand->part<SaleHandOver>().plans.value(plan) : QString();
                band.item(QStringLiteral("qrVlrParc%1").arg(n))->caption = known ? SaleRules::instalment(data, n) : QString();
                band.item(QStringLiteral("qrForma%1").arg(n))->caption =
                    hand->part<SaleHandOver>().paymentForms.value(data.fieldValue(QStringLiteral("FP%1_CODIGO").arg(n)).toInt());
            }
            addSale(*totals, band, data);
        };
        addItemRows(r, items, ItemRows{true, false, false, "ChildBand1"}, data);
        ReportBand* foot = addSaleFooter(r, sale, items, 4.5);
        foot->frame.top = foot->frame.bottom = true;
        addGrandTotals(r, items, totals, false);
    };
}

ListingLayout::Bands analyticSynthetic()
{
    return [](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver> hand) {
        r.previewZoom = PreviewZoom::PageWidth;
        auto totals = std::make_shared<SaleTotals>();
        const qreal info = width - 70;   // where "INFORMAÇÕES COMPLEMENTARES" starts
        const Columns cols({{"DAV", "VEN_NUMERO", 12, Qt::AlignHCenter}, {"DATA", "VEN_DATA", 15},
                            {"LJ", "LOJ_CODIGOC", 6},                     {"CÓDIGO", "CLI_CODIGO", 11, Qt::AlignHCenter},
                            {"CLIENTE", "CLI_NOME", 45},                  {"CÓDIGO", "PRO_CODIGO", 16, Qt::AlignHCenter},
                            {"PRODUTO", "PRO_DESCRICAO", 50},             {"OP.", "qrOperacao", 8, Qt::AlignHCenter},
                            {"QTD.", "IVD_QTDE", 14, Qt::AlignRight},      {"VDA. LÍQ", "IVD_LIQUIDO", 0, Qt::AlignRight}},
                           info, Columns::AsDesigned);
        ReportBand* sale = r.addGroup(QStringLiteral("QRGroup1"), QStringLiteral("VEN_NUMERO"), 4.5);
        sale->background = QColor(0xDF, 0xDF, 0xDF);
        sale->frame.top = true;
        sides(sale);
        ReportBand* row = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 4);
        row->shadeAlternateRows = true;
        sides(row);
        const Line heads{sale, 0.5, 7, true};
        cols.captions(heads);
        cols.cells(Line{row, 0.3, 7});
        heads.label(QStringLiteral("qrCabObs"), info, width - info, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"));
        ReportItem* obs = Line{row, 0.3, 6}.data(QStringLiteral("VEN_OBS"), info, width - info);
        obs->wordWrap = obs->autoStretch = true;
        sale->beforePrint = [totals, &data](ReportBand&, bool&) {
            totals->net += money(data, QStringLiteral("VEN_TOTALLIQUIDO"));
            totals->quantity += money(data, QStringLiteral("VEN_QUANT"));
        };
        row->beforePrint = [&data](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrOperacao"))->caption = SaleRules::operation(data, false);
        };

        ReportBand* foot = r.addGroupFooter(sale, QStringLiteral("QRBand2"), 4.5);
        foot->frame.bottom = true;
        sides(foot);
        const Line sums{foot, 0.5, 7};
        // The captions of the totals lines span the product and operation columns.
        const qreal captionWidth = cols.left("IVD_QTDE") - cols.left("PRO_DESCRICAO");
        cols.captionBefore(sums, "IVD_QTDE", QStringLiteral("qrTotalDav"), QStringLiteral("TOTAL DO DAV:"), captionWidth);
        cols.data(sums, "IVD_QTDE", QStringLiteral("VEN_QUANT"));
        cols.data(sums, "IVD_LIQUIDO", QStringLiteral("VEN_TOTALLIQUIDO"));
        const qreal planAt[4] = {info, info + 14, info + 48, width};
        addPlanLabels(foot, 0.5, planAt);
        foot->beforePrint = [hand, &data](ReportBand& band, bool&) { writePlans(band, *hand, data); };

        ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 5);
        summary->frame.top = true;
        const Line grand{summary, 0.8, 7, true};
        cols.captionBefore(grand, "IVD_QTDE", QStringLiteral("qrTotaisGerais"), QStringLiteral("TOTAIS GERAIS:"), captionWidth);
        cols.label(grand, "IVD_QTDE", QStringLiteral("qrQtdGer"));
        cols.label(grand, "IVD_LIQUIDO", QStringLiteral("qrLiquidoGer"));
        summary->beforePrint = [totals](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrQtdGer"))->caption = formatted(totals->quantity);
            band.item(QStringLiteral("qrLiquidoGer"))->caption = formatted(totals->net);
        };
        r.beforePrint = [totals](BandReport&) { *totals = SaleTotals(); };
    };
}

}  // namespace SaleListing
