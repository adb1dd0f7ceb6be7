#include "reports/sales/salelisting_sellers.h"

#include "reports/sales/salelisting_bands.h"

#include "reports/engine/bandreport.h"
#include "reports/engine/reportdatasource.h"

namespace SaleListing {

namespace {

using ListingRules::counted;
using ListingRules::formatted;
using ListingRules::money;
using ListingRules::percentOf;

// A column of a caption band and its row: a field, or a label (name starting "qr") that the
// row's handler fills.
struct Column {
    const char* caption;
    const char* content;
    qreal x, w;
    Qt::Alignment align;
};

const QColor kCaptionGrey(0xF9, 0xF9, 0xF9);

void addColumns(const Line& heads, const Line& row, std::initializer_list<Column> columns)
{
    for (const Column& c : columns) {
        const QString content = QString::fromLatin1(c.content);
        heads.label(QStringLiteral("qrCab") + content, c.x, c.w, QString::fromUtf8(c.caption), c.align);
        if (content.startsWith(QLatin1String("qr")))
            row.label(content, c.x, c.w, QString(), c.align);
        else
            row.data(content, c.x, c.w, c.align);
    }
}

ReportBand* captionBand(BandReport& r, const QString& name, qreal height)
{
    ReportBand* heads = r.addBand(BandKind::ColumnHeader, name, height);
    heads->background = kCaptionGrey;
    heads->frame.top = heads->frame.bottom = true;
    return heads;
}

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
    return formatted(sales > Currency() ? net / sales : Currency());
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
        addColumns(Line{captionBand(r, QStringLiteral("QRBand1"), 5), 0.7, 8, true}, Line{row, 0.5, 8},
                   {{"CÓDIGO", "FUN_CODIGO", 0, 14, Qt::AlignHCenter},
                    {"VENDEDOR", "FUN_APELIDO", 14, 38, Qt::AlignLeft},
                    {"LOJA", "LOJ_NOMEABR", 52, 18, Qt::AlignLeft},
                    {"QT.VDA", "VEN_QTDVDA", 70, 16, Qt::AlignRight},
                    {"QT.ITEM", "VEN_QTDITEM", 86, 18, Qt::AlignRight},
                    {"VDA BRT.", "VEN_BRUTO", 104, 25, Qt::AlignRight},
                    {"VLR. DESC.", "VEN_DESCONTO", 129, 23, Qt::AlignRight},
                    {"% PERC", "qrPercVend", 152, 18, Qt::AlignRight},
                    {"VDA LÍQ", "VEN_LIQUIDO", 170, width - 170, Qt::AlignRight}});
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
        bold(sums.label(QStringLiteral("qrTotal"), 14, 38, QStringLiteral("TOTAL:")));
        sums.label(QStringLiteral("qrQtdeVdaGer"), 70, 16, QStringLiteral("0"), Qt::AlignRight);
        sums.label(QStringLiteral("qrQtdeGer"), 86, 18, QStringLiteral("0"), Qt::AlignRight);
        sums.label(QStringLiteral("qrBrutoGer"), 104, 25, QStringLiteral("0,00"), Qt::AlignRight);
        bold(sums.label(QStringLiteral("qrDescontoGer"), 129, 23, QStringLiteral("0,00"), Qt::AlignRight));
        sums.label(QStringLiteral("qrPercGer"), 152, 18, QStringLiteral("0,00"), Qt::AlignRight);
        bold(sums.label(QStringLiteral("qrLiquidoGer"), 170, width - 170, QStringLiteral("0,00"), Qt::AlignRight));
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
        // Where the amounts sit, for the subtotal and total lines under them.
        const qreal at[] = {60, 78, 94, 118, 138, 152, 178, width};
        addColumns(Line{captionBand(r, QStringLiteral("QRBand2"), 5), 0.7, 7, true}, Line{row, 0.3, 7},
                   {{"CÓD.", "CODIGO2", 0, 9, Qt::AlignHCenter},
                    {"VENDEDOR", "NOME2", 9, 27, Qt::AlignLeft},
                    {"CÓD", "CODIGO1", 36, 7, Qt::AlignHCenter},
                    {"LOJA", "NOME1", 43, at[0] - 43, Qt::AlignLeft},
                    {"QTD. ATEND", "VEN_QTDVENDAS", at[0], at[1] - at[0], Qt::AlignHCenter},
                    {"QTD.ITENS", "VEN_QTDITENS", at[1], at[2] - at[1], Qt::AlignHCenter},
                    {"VLR. BRUTO", "VEN_TOTALBRUTO", at[2], at[3] - at[2], Qt::AlignRight},
                    {"VLR. DESC", "VEN_TOTALDESC", at[3], at[4] - at[3], Qt::AlignRight},
                    {"% DESC", "qrPercDesc", at[4], at[5] - at[4], Qt::AlignRight},
                    {"VLR. LÍQUIDO", "qrVlrLiquido", at[5], at[6] - at[5], Qt::AlignRight},
                    {"TK MÉDIO", "qrTkMedio", at[6], at[7] - at[6], Qt::AlignRight}});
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
        // the average ticket, all from the line's own totals.
        const char* const parts[] = {"QtdAte", "QtdIte", "TotBru", "TotDes", "PercDesc", "TotLiq", "TkMed"};
        auto addLine = [&](ReportBand* band, const QString& suffix) {
            const Line sums{band, 0.7, 7};
            for (int i = 0; i < 7; ++i)
                sums.label(QStringLiteral("qr%1%2").arg(QLatin1String(parts[i]), suffix), at[i], at[i + 1] - at[i],
                           i < 2 ? QStringLiteral("0") : QStringLiteral("0,00"), i < 2 ? Qt::AlignHCenter : Qt::AlignRight);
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
        bold(Line{summary, 0.7, 7}.label(QStringLiteral("qrTotal"), 9, 27, QStringLiteral("TOTAL:")));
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
        bold(values.data(QStringLiteral("VEN_NUMERO"), 8, 14));
        values.label(QStringLiteral("qrCabData"), 22, 9, QStringLiteral("DATA:"));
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
            const auto user = hand->users.constFind(code);
            if (discount > Currency() && code > 0 && user != hand->users.cend() && user->percDesc > Currency() && user->percDesc > p)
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
        addColumns(Line{itemCaptions, 0.3, 7, true}, Line{row, 0.3, 7},
                   {{"CÓDIGO", "CLI_CODIGO", 0, 14, Qt::AlignHCenter},    {"CLIENTE", "CLI_NOME", 14, 60, Qt::AlignLeft},
                    {"CÓDIGO", "PRO_CODIGO", 74, 22, Qt::AlignHCenter},   {"PRODUTO", "PRO_DESCRICAO", 96, 70, Qt::AlignLeft},
                    {"OP.", "qrOperacao", 166, 10, Qt::AlignHCenter},     {"QTD.", "IVD_QTDE", 176, 16, Qt::AlignHCenter},
                    {"VDA BRT", "IVD_TOTAL", 192, 20, Qt::AlignRight},    {"VLR.DESC", "IVD_DESCONTO", 212, 18, Qt::AlignRight},
                    {"%", "IVD_PERCDESCONTO", 230, 12, Qt::AlignRight},   {"VDA. LÍQ", "IVD_LIQUIDO", 242, width - 242, Qt::AlignRight}});
        row->beforePrint = [totals, &data](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrOperacao"))->caption = ListingRules::operation(data, false);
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
            if (hand->valorAuxiliarListagem != Currency::fromUnits(1))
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
        grand.label(QStringLiteral("qrQtdGer"), 176, 16, QStringLiteral("0,00"), Qt::AlignHCenter);
        grand.label(QStringLiteral("qrBrutoGer"), 192, 20, QStringLiteral("0,00"), Qt::AlignRight);
        grand.label(QStringLiteral("qrDescontoGer"), 212, 18, QStringLiteral("0,00"), Qt::AlignRight);
        grand.label(QStringLiteral("qrLiquidoGer"), 242, width - 242, QStringLiteral("0,00"), Qt::AlignRight);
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
