#include "reports/sales/salelisting_sellers.h"
#include "reports/sales/salecells.h"

#include "reports/sales/salelisting_bands.h"

#include "reports/engine/bandreport.h"
#include "reports/engine/reportdatasource.h"

namespace SaleListing {

namespace {

using ListingRules::counted;
using ListingRules::formatted;
using ListingRules::money;
using ListingRules::percentOf;

const QColor kCaptionGrey(0xF9, 0xF9, 0xF9);

// What a seller's lines add up to.
struct Sums {
    Currency gross, discount, net, sales, items;

    void add(const Sums& o)
    {
        gross += o.gross;
        discount += o.discount;
        net += o.net;
        sales += o.sales;
        items += o.items;
    }
};

// The average sale of net over the attendances; "0,00" without attendances.
QString averageTicket(Currency net, Currency sales)
{
    return formatted(ListingRules::average(net, sales));
}

}  // namespace

ListingLayout::Bands sellerSynthesis()
{
    return [](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver>) {
        // The store, title and period lines print once, on the paper, without a box.
        r.band(QStringLiteral("Cab_Pag"))->frame = FrameLines();
        auto totals = std::make_shared<Sums>();
        ReportBand* row = r.addBand(BandKind::Detail, QStringLiteral("QRBand2"), 4.5);
        row->shadeAlternateRows = true;
        const Columns cols({{"CÓDIGO", "FUN_CODIGO", 14, Qt::AlignHCenter},
                            {"VENDEDOR", "FUN_APELIDO", 38},
                            {"LOJA", "LOJ_NOMEABR", 18},
                            {"QT.VDA", "VEN_QTDVDA", 16, Qt::AlignRight},
                            {"QT.ITEM", "VEN_QTDITEM", 18, Qt::AlignRight},
                            {"VDA BRT.", "VEN_BRUTO", 25, Qt::AlignRight},
                            {"VLR. DESC.", "VEN_DESCONTO", 23, Qt::AlignRight},
                            {"% PERC", "qrPercVend", 18, Qt::AlignRight},
                            {"VDA LÍQ", "VEN_LIQUIDO", 0, Qt::AlignRight}},
                           width, Columns::AsDesigned);
        cols.captions(Line{captionBand(r, QStringLiteral("QRBand1"), 5), 0.7, 8, true});
        cols.cells(Line{row, 0.5, 8});
        row->beforePrint = [totals, &data](ReportBand& band, bool&) {
            const Sums line{money(data, QStringLiteral("VEN_BRUTO")), money(data, QStringLiteral("VEN_DESCONTO")),
                            money(data, QStringLiteral("VEN_LIQUIDO")), money(data, QStringLiteral("VEN_QTDVDA")),
                            money(data, QStringLiteral("VEN_QTDITEM"))};
            totals->add(line);
            band.item(QStringLiteral("qrPercVend"))->caption = formatted(percentOf(line.discount, line.gross));
        };

        ReportBand* foot = r.addBand(BandKind::Summary, QStringLiteral("Rodape"), 5);
        foot->background = kCaptionGrey;
        foot->frame.top = true;
        const Line sums{foot, 0.7, 8};
        bold(cols.label(sums, "FUN_APELIDO", QStringLiteral("qrTotal"), QStringLiteral("TOTAL:")));
        cols.label(sums, "VEN_QTDVDA", QStringLiteral("qrQtdeVdaGer"), QStringLiteral("0"));
        cols.label(sums, "VEN_QTDITEM", QStringLiteral("qrQtdeGer"), QStringLiteral("0"));
        cols.label(sums, "VEN_BRUTO", QStringLiteral("qrBrutoGer"));
        bold(cols.label(sums, "VEN_DESCONTO", QStringLiteral("qrDescontoGer")));
        cols.label(sums, "qrPercVend", QStringLiteral("qrPercGer"));
        bold(cols.label(sums, "VEN_LIQUIDO", QStringLiteral("qrLiquidoGer")));
        // The percentage of the totals, not an average of the lines' percentages.
        foot->beforePrint = [totals](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrQtdeVdaGer"))->caption = counted(totals->sales);
            band.item(QStringLiteral("qrQtdeGer"))->caption = counted(totals->items);
            band.item(QStringLiteral("qrBrutoGer"))->caption = formatted(totals->gross);
            band.item(QStringLiteral("qrDescontoGer"))->caption = formatted(totals->discount);
            band.item(QStringLiteral("qrLiquidoGer"))->caption = formatted(totals->net);
            band.item(QStringLiteral("qrPercGer"))->caption = formatted(percentOf(totals->discount, totals->gross));
        };
        foot->afterPrint = [totals](ReportBand&, bool) { *totals = Sums(); };
        r.beforePrint = [totals](BandReport&) { *totals = Sums(); };
    };
}

ListingLayout::Bands dateAndSellers()
{
    return [](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver>) {
        struct Totals {
            Sums date, report;
        };
        auto totals = std::make_shared<Totals>();
        ReportBand* date = r.addGroup(QStringLiteral("QRGroup1"), QStringLiteral("VEN_DATA"), 5);
        Line{date, 0.7, 8, true}.label(QStringLiteral("qrGrupo"), 0, 60, QString());
        date->beforePrint = [&data](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrGrupo"))->caption =
                data.fieldValue(QStringLiteral("VEN_DATA")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
        };

        ReportBand* row = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 4);
        row->shadeAlternateRows = true;
        const Columns cols({{"CÓD.", "CODIGO2", 9, Qt::AlignHCenter},
                            {"VENDEDOR", "NOME2", 27},
                            {"CÓD", "CODIGO1", 7, Qt::AlignHCenter},
                            {"LOJA", "NOME1", 17},
                            {"QTD. ATEND", "VEN_QTDVENDAS", 18, Qt::AlignHCenter},
                            {"QTD.ITENS", "VEN_QTDITENS", 16, Qt::AlignHCenter},
                            {"VLR. BRUTO", "VEN_TOTALBRUTO", 24, Qt::AlignRight},
                            {"VLR. DESC", "VEN_TOTALDESC", 20, Qt::AlignRight},
                            {"% DESC", "qrPercDesc", 14, Qt::AlignRight},
                            {"VLR. LÍQUIDO", "qrVlrLiquido", 26, Qt::AlignRight},
                            {"TK MÉDIO", "qrTkMedio", 0, Qt::AlignRight}},
                           width, Columns::AsDesigned);
        cols.captions(Line{captionBand(r, QStringLiteral("QRBand2"), 5), 0.7, 7, true});
        cols.cells(Line{row, 0.3, 7});
        row->beforePrint = [totals, &data](ReportBand& band, bool&) {
            const Currency gross = money(data, QStringLiteral("VEN_TOTALBRUTO"));
            const Currency discount = money(data, QStringLiteral("VEN_TOTALDESC"));
            const Sums line{gross, discount, gross - discount, money(data, QStringLiteral("VEN_QTDVENDAS")),
                            money(data, QStringLiteral("VEN_QTDITENS"))};
            band.item(QStringLiteral("qrVlrLiquido"))->caption = formatted(line.net);
            totals->date.add(line);
            totals->report.add(line);
            band.item(QStringLiteral("qrPercDesc"))->caption = formatted(percentOf(discount, gross));
            band.item(QStringLiteral("qrTkMedio"))->caption = averageTicket(line.net, line.sales);
        };

        // The date's and the report's lines: counts, amounts, the share of gross given away and
        // the average ticket, all from the line's own totals, each under its column.
        const char* const parts[] = {"QtdAte", "QtdIte", "TotBru", "TotDes", "PercDesc", "TotLiq", "TkMed"};
        const char* const under[] = {"VEN_QTDVENDAS", "VEN_QTDITENS", "VEN_TOTALBRUTO", "VEN_TOTALDESC",
                                     "qrPercDesc",    "qrVlrLiquido", "qrTkMedio"};
        auto addLine = [&](ReportBand* band, const QString& suffix) {
            const Line sums{band, 0.7, 7};
            for (int i = 0; i < 7; ++i)
                cols.label(sums, under[i], QStringLiteral("qr%1%2").arg(QLatin1String(parts[i]), suffix),
                           i < 2 ? QStringLiteral("0") : QStringLiteral("0,00"));
        };
        auto write = [parts](ReportBand& band, const QString& suffix, const Sums& s) {
            const QString texts[] = {counted(s.sales),   counted(s.items),     formatted(s.gross),   formatted(s.discount),
                                     formatted(percentOf(s.gross - s.net, s.gross)), formatted(s.net), averageTicket(s.net, s.sales)};
            for (int i = 0; i < 7; ++i)
                band.item(QStringLiteral("qr%1%2").arg(QLatin1String(parts[i]), suffix))->caption = texts[i];
        };
        ReportBand* dateFoot = r.addGroupFooter(date, QStringLiteral("QRBand6"), 5);
        dateFoot->background = kCaptionGrey;
        addLine(dateFoot, QStringLiteral("Gru"));
        dateFoot->beforePrint = [totals, write](ReportBand& band, bool&) { write(band, QStringLiteral("Gru"), totals->date); };
        dateFoot->afterPrint = [totals](ReportBand&, bool) { totals->date = Sums(); };

        ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 5);
        summary->frame.top = true;
        bold(cols.label(Line{summary, 0.7, 7}, "NOME2", QStringLiteral("qrTotal"), QStringLiteral("TOTAL:")));
        addLine(summary, QStringLiteral("Ger"));
        summary->beforePrint = [totals, write](ReportBand& band, bool&) { write(band, QStringLiteral("Ger"), totals->report); };
        summary->afterPrint = [totals](ReportBand&, bool) { totals->report = Sums(); };
        r.beforePrint = [totals](BandReport&) { *totals = Totals(); };
    };
}

ListingLayout::Bands discountAnalysis()
{
    return [](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver> hand) {
        r.previewZoom = PreviewZoom::PageWidth;
        struct Totals {
            Currency gross, discount, net, quantity;
            Currency reference;   // the sale's items at their day price
        };
        auto totals = std::make_shared<Totals>();
        const qreal plans = width - 75;   // the authoriser and plan area
        const QColor grey(0xDF, 0xDF, 0xDF);

        // The sale over two grey boxes: its number, date, store, seller and totals, then who
        // authorised the discount and the plan captions.
        ReportBand* sale = r.addGroup(QStringLiteral("QRGroup1"), QStringLiteral("VEN_NUMERO"), 8.6);
        sale->frame.bottom = true;
        for (const QRectF& box : {QRectF(0, 0.3, plans - 0.6, 8), QRectF(plans, 0.3, width - plans, 8)}) {
            ReportItem* shape = sale->addShape(QStringLiteral("shpVenda%1").arg(box.x() > 0 ? 2 : 1), box, ShapeKind::Rectangle);
            shape->brush = shape->penColor = grey;
        }
        const qreal sums[] = {108, 120, 134, 152, 168, 176, plans - 2};
        const Line top{sale, 0.5, 7};
        const Line values{sale, 4.5, 7};
        bold(top.label(QStringLiteral("qrTotalVenda1"), sums[0], sums[1] - sums[0], QStringLiteral("TOTAL ")));
        const char* captions[] = {"QTD.", "VL. BRUTO", "VL. DESC.", "%", "VL. LÍQ."};
        for (int i = 0; i < 5; ++i)
            top.label(QStringLiteral("qrCabTotal%1").arg(i + 1), sums[i + 1], sums[i + 2] - sums[i + 1],
                      QString::fromUtf8(captions[i]), i == 0 ? Qt::AlignHCenter : Qt::AlignRight);
        top.label(QStringLiteral("qrCabAutorizador"), plans, 20, QStringLiteral("AUTORIZADOR:"));
        bold(top.label(QStringLiteral("qrUsuarioDescontoC"), plans + 20, width - plans - 20, QString()));
        values.label(QStringLiteral("qrCabDav"), 0, 8, QStringLiteral("DAV:"));
        bold(values.data(QStringLiteral("VEN_NUMERO"), 8, 16));   // the invoices' numbers of nine digits
        values.label(QStringLiteral("qrCabData"), 24, 7, QStringLiteral("DATA:"));
        bold(values.data(QStringLiteral("VEN_DATA"), 31, 16));
        values.label(QStringLiteral("qrCabLoja"), 47, 9, QStringLiteral("LOJA:"));
        values.data(QStringLiteral("LOJ_CODIGOC"), 56, 8);
        values.label(QStringLiteral("qrCabVendedor"), 64, 16, QStringLiteral("VENDEDOR:"));
        values.data(QStringLiteral("FUN_APELIDO"), 80, sums[0] - 80);
        bold(values.label(QStringLiteral("qrTotalVenda2"), sums[0], sums[1] - sums[0], QStringLiteral("VENDA")));
        values.data(QStringLiteral("VEN_QUANT"), sums[1], sums[2] - sums[1], Qt::AlignHCenter);
        values.data(QStringLiteral("VEN_TOTALBRUTO"), sums[2], sums[3] - sums[2], Qt::AlignRight);
        values.data(QStringLiteral("VEN_TOTALDESC"), sums[3], sums[4] - sums[3], Qt::AlignRight);
        values.label(QStringLiteral("qrPercentual"), sums[4], sums[5] - sums[4], QStringLiteral("0,00"), Qt::AlignRight);
        values.data(QStringLiteral("VEN_TOTALLIQUIDO"), sums[5], sums[6] - sums[5], Qt::AlignRight);
        const qreal planAt[4] = {plans, plans + 14, plans + 55, width};
        values.label(QStringLiteral("qrCabPlano"), planAt[0], planAt[1] - planAt[0], QStringLiteral("PLANO"));
        values.label(QStringLiteral("qrCabForma"), planAt[1], planAt[2] - planAt[1], QStringLiteral("FORMA PAG."));
        values.label(QStringLiteral("qrCabValor"), planAt[2], planAt[3] - planAt[2], QStringLiteral("VALOR"), Qt::AlignRight);
        sale->beforePrint = [totals, hand, &data](ReportBand& band, bool&) {
            const Currency gross = money(data, QStringLiteral("VEN_TOTALBRUTO"));
            const Currency discount = money(data, QStringLiteral("VEN_TOTALDESC"));
            const Currency p = percentOf(discount, gross);
            // The user who authorised the discount, when that user's limit covers it.
            QString authoriser;
            const int code = data.fieldValue(QStringLiteral("USU_CODIGDV")).toInt();
            const auto user = hand->part<SaleHandOver>().users.constFind(code);
            if (discount > Currency() && code > 0 && user != hand->part<SaleHandOver>().users.cend() && user->percDesc > Currency() && user->percDesc > p)
                authoriser = user->apelido + QStringLiteral(" - ") + formatted(user->percDesc) + QStringLiteral(" % ");
            band.item(QStringLiteral("qrUsuarioDescontoC"))->caption = authoriser;
            totals->gross += gross;
            totals->discount += discount;
            totals->net += money(data, QStringLiteral("VEN_TOTALLIQUIDO"));
            totals->quantity += money(data, QStringLiteral("VEN_QUANT"));
            band.item(QStringLiteral("qrPercentual"))->caption = formatted(p);
        };

        ReportBand* planLines = r.addChild(sale, QStringLiteral("ChildBand1"), 3.5);
        addPlanLabels(planLines, 0.2, planAt);
        planLines->beforePrint = [hand, &data](ReportBand& band, bool&) { writePlans(band, *hand, data); };

        ReportBand* itemCaptions = r.addChild(planLines, QStringLiteral("ChildBand2"), 4);
        ReportBand* row = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 4);
        row->shadeAlternateRows = true;
        sides(row);
        const Columns items({{"CÓDIGO", "CLI_CODIGO", 14, Qt::AlignHCenter},  {"CLIENTE", "CLI_NOME", 60},
                             {"CÓDIGO", "PRO_CODIGO", 22, Qt::AlignHCenter},  {"PRODUTO", "PRO_DESCRICAO", 70},
                             {"OP.", "qrOperacao", 10, Qt::AlignHCenter},     {"QTD.", "IVD_QTDE", 16, Qt::AlignHCenter},
                             {"VDA BRT", "IVD_TOTAL", 20, Qt::AlignRight},    {"VLR.DESC", "IVD_DESCONTO", 18, Qt::AlignRight},
                             {"%", "IVD_PERCDESCONTO", 12, Qt::AlignRight},   {"VDA. LÍQ", "IVD_LIQUIDO", 0, Qt::AlignRight}},
                            width, Columns::AsDesigned);
        items.captions(Line{itemCaptions, 0.3, 7, true});
        items.cells(Line{row, 0.3, 7});
        row->beforePrint = [totals, &data](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrOperacao"))->caption = SaleRules::operation(data, false);
            // The item at its day price; a promotional discount counts back into it.
            const Currency day = money(data, QStringLiteral("IVD_PRCVENDADIA"));
            const Currency promotion = money(data, QStringLiteral("IVD_VRDESC_PROM"));
            const Currency unit = promotion > Currency() && day > Currency() ? day + promotion : day;
            totals->reference += money(data, QStringLiteral("IVD_QTDE")) * unit;
        };

        // In surcharge mode, how far the sale's net total lies above its items' day prices. A
        // sale whose items have no day price has nothing to compare with and shows nothing.
        ReportBand* foot = r.addGroupFooter(sale, QStringLiteral("QRPBand1"), 4.5);
        foot->frame.top = foot->frame.bottom = foot->frame.left = foot->frame.right = true;
        Line{foot, 0.5, 7}.label(QStringLiteral("qrPercAcresc"), 0, width, QString(), Qt::AlignRight);
        foot->beforePrint = [totals, hand, &data](ReportBand& band, bool&) {
            if (hand->part<SaleHandOver>().valorAuxiliarListagem != Currency::fromUnits(1))
                return;
            QString& text = band.item(QStringLiteral("qrPercAcresc"))->caption;
            text.clear();
            const Currency net = money(data, QStringLiteral("VEN_TOTALLIQUIDO"));
            if (net > totals->reference && net > Currency() && totals->reference > Currency())
                text = QStringLiteral(" % de Acréscimo: ") + formatted(percentOf(net - totals->reference, totals->reference));
        };
        foot->afterPrint = [totals](ReportBand&, bool) { totals->reference = Currency(); };

        ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 5);
        summary->frame.top = true;
        const Line grand{summary, 0.7, 7};
        bold(grand.label(QStringLiteral("qrTotal"), 150, 26, QStringLiteral("TOTAL:"), Qt::AlignRight));
        items.label(grand, "IVD_QTDE", QStringLiteral("qrQtdGer"));
        items.label(grand, "IVD_TOTAL", QStringLiteral("qrBrutoGer"));
        items.label(grand, "IVD_DESCONTO", QStringLiteral("qrDescontoGer"));
        items.label(grand, "IVD_LIQUIDO", QStringLiteral("qrLiquidoGer"));
        summary->beforePrint = [totals](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrQtdGer"))->caption = formatted(totals->quantity);
            band.item(QStringLiteral("qrBrutoGer"))->caption = formatted(totals->gross);
            band.item(QStringLiteral("qrDescontoGer"))->caption = formatted(totals->discount);
            band.item(QStringLiteral("qrLiquidoGer"))->caption = formatted(totals->net);
        };
        summary->afterPrint = [totals](ReportBand&, bool) { *totals = Totals(); };
        r.beforePrint = [totals](BandReport&) { *totals = Totals(); };
    };
}

}  // namespace SaleListing
