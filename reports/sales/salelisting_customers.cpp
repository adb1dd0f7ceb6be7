#include "reports/sales/salelisting_customers.h"
#include "reports/sales/salecells.h"

#include "reports/sales/salelisting_bands.h"

#include "reports/engine/bandreport.h"
#include "reports/engine/reportdatasource.h"

#include <memory>
#include <vector>

namespace SaleListing {

namespace {

using ListingRules::formatted;
using ListingRules::money;

constexpr Qt::Alignment R = Qt::AlignRight;
constexpr Qt::Alignment C = Qt::AlignHCenter;
constexpr Qt::Alignment L = Qt::AlignLeft;

// Moves the frame to equal margins on all four sides; returns the new printable width.
qreal withMargins(BandReport& r, qreal width, qreal mm)
{
    const qreal shift = mm - r.page.margins.left();
    r.page.margins = QMarginsF(mm, mm, mm, mm);
    const qreal narrower = width - 2 * shift;
    for (const char* name : {"QRBand1", "QRBand5"})
        for (const auto& i : r.band(QString::fromLatin1(name))->items()) {
            if (i->rect.width() >= width - 0.01)
                i->rect.setWidth(narrower);   // the centred header lines
            else if (i->rect.right() > narrower)
                i->rect.moveRight(i->rect.right() - 2 * shift);
        }
    return narrower;
}

QString text(const ReportDataSource& d, const char* field)
{
    return d.displayText(QString::fromLatin1(field));
}

void setCaption(ReportBand& band, const char* label, const QString& caption)
{
    band.item(QString::fromLatin1(label))->caption = caption;
}

// Running totals of the customer group and of the report.
struct Running {
    std::shared_ptr<SaleSums> customer = std::make_shared<SaleSums>();
    std::shared_ptr<SaleSums> report = std::make_shared<SaleSums>();

    void add(const SaleSums& s) const
    {
        *customer += s;
        *report += s;
    }
};

// A totals line: the caption, then each column's total under it.
void totalsLine(const Columns& cols, ReportBand* band, const QString& caption, const QString& suffix)
{
    cols.totals(Line{band, 0.8, 7, true}, QStringLiteral("qrTotais") + suffix, caption, suffix);
}

// The customer footer (QRBand7) and the white summary (QRBand4): a totals line each, its labels
// ending in "Cli" and "Ger". The customer totals restart after each customer, all of them on
// every pass.
void addTotals(BandReport& r, ReportBand* customerHead, const QString& footCaption, const QString& summaryCaption,
               const Columns& cols, const Running& totals)
{
    ReportBand* foot = r.addGroupFooter(customerHead, QStringLiteral("QRBand7"), 5);
    totalsLine(cols, foot, footCaption, QStringLiteral("Cli"));
    foot->beforePrint = [customer = totals.customer](ReportBand& band, bool&) { writeSums(band, *customer, QStringLiteral("Cli")); };
    foot->afterPrint = [customer = totals.customer](ReportBand&, bool) { *customer = SaleSums(); };

    ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 5);
    summary->frame.top = true;
    summary->background = Qt::white;
    totalsLine(cols, summary, summaryCaption, QStringLiteral("Ger"));
    summary->beforePrint = [report = totals.report](ReportBand& band, bool&) { writeSums(band, *report, QStringLiteral("Ger")); };
    summary->afterPrint = [report = totals.report](ReportBand&, bool) { *report = SaleSums(); };
    r.beforePrint = [totals](BandReport&) {
        *totals.customer = SaleSums();
        *totals.report = SaleSums();
    };
}

// A seller's sold value (net less bonus) against the same goods at table price.
struct Account {
    Currency gross, discount, net, table, bonus, credit, debit;
};

// "100,00c" when the sold value is above the table value, "100,00d" when below.
QString balance(Currency sold, Currency table)
{
    if (table < sold)
        return formatted(sold - table) + QLatin1Char('c');
    if (table > sold)
        return formatted(table - sold) + QLatin1Char('d');
    return QString();
}

}  // namespace

ListingLayout::Bands sellerCurrentAccount(bool analytic)
{
    return [analytic](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver>) {
        if (!analytic)
            width = withMargins(r, width, 10);
        const qreal points = analytic ? 7 : 12;
        const qreal row = analytic ? 4 : 6;
        const Columns cols = analytic ? Columns({{"CÓDIGO", "FUN_CODIGO", 13, C},
                                                 {"NOME", "FUN_APELIDO", 26, L},
                                                 {"VLR BRT", "VEN_TOTALBRUTO", 18, R},
                                                 {"VLR DESC", "VEN_TOTALDESC", 16, R},
                                                 {"% D/A", "qrPercentual", 11, R},
                                                 {"VLR LÍQ", "VEN_TOTALLIQUIDO", 18, R},
                                                 {"VLR. TABELA", "VEN_TOTALPRCTABELA", 21, R},
                                                 {"VLR. BONIF", "VEN_TOTALBONIFICACAO", 19, R},
                                                 {"VLR CRÉD.", "qrVlrCredito", 18, R},
                                                 {"VLR DÉB.", "qrVlrDebito", 18, R},
                                                 {"VLR SALDO", "qrSaldo", 22, R}},
                                                width)
                                      : Columns({{"NOME", "FUN_APELIDO", 34, L},
                                                 {"VLR LÍQ", "VEN_TOTALLIQUIDO", 27, R},
                                                 {"VLR. TAB.", "VEN_TOTALPRCTABELA", 27, R},
                                                 {"VLR. BONIF", "VEN_TOTALBONIFICACAO", 27, R},
                                                 {"VLR CRÉD.", "qrVlrCredito", 27, R},
                                                 {"VLR DÉB.", "qrVlrDebito", 27, R},
                                                 {"VLR SDO", "qrSaldo", 27, R}},
                                                width);
        cols.captions(Line{captionBand(r, QStringLiteral("QRBand2"), row + 1), 0.7, points, analytic});

        auto totals = std::make_shared<Account>();
        ReportBand* detail = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), row);
        detail->shadeAlternateRows = true;
        cols.cells(Line{detail, 0.3, points, analytic});
        if (!analytic)
            bold(detail->item(QStringLiteral("FUN_APELIDO")));
        detail->beforePrint = [analytic, totals, &data](ReportBand& band, bool&) {
            const Currency net = money(data, QStringLiteral("VEN_TOTALLIQUIDO"));
            const Currency bonus = money(data, QStringLiteral("VEN_TOTALBONIFICACAO"));
            const Currency table = money(data, QStringLiteral("VEN_TOTALPRCTABELA"));
            totals->gross += money(data, QStringLiteral("VEN_TOTALBRUTO"));
            totals->discount += money(data, QStringLiteral("VEN_TOTALDESC"));
            totals->net += net;
            totals->bonus += bonus;
            totals->table += table;
            // Each row shows only its own credit or debit: equal values leave all three empty.
            const Currency sold = net - bonus;
            setCaption(band, "qrVlrCredito", table < sold ? formatted(sold - table) : QString());
            setCaption(band, "qrVlrDebito", table > sold ? formatted(table - sold) : QString());
            setCaption(band, "qrSaldo", balance(sold, table));
            if (table < sold)
                totals->credit += sold - table;
            if (table > sold)
                totals->debit += table - sold;
            if (analytic)
                setCaption(band, "qrPercentual", SaleRules::discountPercent(data));
        };

        ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), row + 1);
        summary->frame.top = true;
        const Line sums{summary, 1, points, true};
        const std::vector<std::pair<const char*, const char*>> under = {
            {"VEN_TOTALBRUTO", "qrVlrTolGer"},      {"VEN_TOTALDESC", "qrVlrDesGer"},
            {"VEN_TOTALLIQUIDO", "qrVlrDesLiq"},    {"VEN_TOTALPRCTABELA", "qrVlrTabGer"},
            {"VEN_TOTALBONIFICACAO", "qrVlrBonGer"}, {"qrVlrCredito", "qrVlrCreGer"},
            {"qrVlrDebito", "qrVlrDebGer"},         {"qrSaldo", "qrVlrSalGer"}};
        for (const auto& [column, label] : under)
            if (analytic || (qstrcmp(label, "qrVlrTolGer") != 0 && qstrcmp(label, "qrVlrDesGer") != 0))
                cols.label(sums, column, QString::fromLatin1(label));
        summary->beforePrint = [totals](ReportBand& band, bool&) {
            if (ReportItem* gross = band.item(QStringLiteral("qrVlrTolGer")))
                gross->caption = formatted(totals->gross);
            if (ReportItem* discount = band.item(QStringLiteral("qrVlrDesGer")))
                discount->caption = formatted(totals->discount);
            setCaption(band, "qrVlrDesLiq", formatted(totals->net));
            setCaption(band, "qrVlrTabGer", formatted(totals->table));
            setCaption(band, "qrVlrBonGer", formatted(totals->bonus));
            setCaption(band, "qrVlrCreGer", formatted(totals->credit));
            setCaption(band, "qrVlrDebGer", formatted(totals->debit));
            const QString b = balance(totals->net - totals->bonus, totals->table);
            setCaption(band, "qrVlrSalGer", b.isEmpty() ? formatted(Currency()) : b);
        };
        r.beforePrint = [totals](BandReport&) { *totals = Account(); };
    };
}

ListingLayout::Bands byCustomerAndProduct()
{
    return [](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver>) {
        // A quantity of zero shows "0,00" as average on the totals lines too, like the rows.
        const Columns cols({{"CÓDIGO", "PRO_CODIGO", 18, C},
                            {"DESCRIÇÃO", "PRO_DESCRICAO", 66, L},
                            {"PRÇ.MÉD.", "qrPrcMedio", 18, R, "qrPrcMed"},
                            {"QUANT.", "VEN_QUANT", 16, R, "qrQtd"},
                            {"VLR BRT.", "VEN_TOTALBRUTO", 20, R, "qrBru"},
                            {"% D/A", "qrPercentual", 12, R, "qrPerc"},
                            {"VLR DESC.", "qrDesconto", 18, R, "qrDes"},
                            {"VLR. LÍQ.", "VEN_TOTALLIQUIDO", 20, R, "qrLiq"}},
                           width);
        cols.captions(Line{captionBand(r, QStringLiteral("QRBand2"), 5), 0.7, 7, true});
        const Running totals;

        // Customers of the same name form one group: the break is on the name.
        ReportBand* head = r.addGroup(QStringLiteral("QRGroup2"), QStringLiteral("CLI_NOME"), 4.5);
        Line{head, 0.5, 7}.label(QStringLiteral("qrCliente"), 0, width, QString());
        head->beforePrint = [&data](ReportBand& band, bool&) {
            setCaption(band, "qrCliente",
                       QStringLiteral("CLIENTE: ") + text(data, "CLI_NOME") + QLatin1Char('-') + text(data, "CLI_CODIGO")
                           + QLatin1String(" - ") + text(data, "CLI_ENDERECO") + QLatin1Char(',') + text(data, "CLI_NUMERO")
                           + QLatin1Char('-') + text(data, "MUN_NOME") + QLatin1String(" - ") + text(data, "CLI_CPF_CNPJ"));
        };

        ReportBand* detail = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 4);
        detail->shadeAlternateRows = true;
        cols.cells(Line{detail, 0.3, 7});
        detail->beforePrint = [totals, &data](ReportBand& band, bool&) {
            SaleSums row;
            row.gross = money(data, QStringLiteral("VEN_TOTALBRUTO"));
            row.net = money(data, QStringLiteral("VEN_TOTALLIQUIDO"));
            row.quantity = money(data, QStringLiteral("VEN_QUANT"));
            row.discount = row.gross - row.net;
            setCaption(band, "qrDesconto", formatted(row.discount));
            totals.add(row);
            setCaption(band, "qrPercentual", formatted(ListingRules::percentOf(row.discount, row.gross)));
            setCaption(band, "qrPrcMedio", formatted(ListingRules::average(row.net, row.quantity)));
        };


        addTotals(r, head, QStringLiteral("SUB-TOTAL:"), QStringLiteral("TOTAL:"), cols, totals);
    };
}

ListingLayout::Bands byCustomerAndSale()
{
    return [](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver>) {
        const Columns cols({{"CÓDIGO", "PRO_CODIGO", 18, C},
                            {"DESCRIÇÃO", "PRO_DESCRICAO", 62, L},
                            {"NCM", "PRO_NCM", 18, L},
                            {"QUANT.", "qrQtd", 16, R, "qrQtd"},
                            {"VLR BRT.", "IVD_TOTAL", 20, R, "qrBru"},
                            {"% D/A", "IVD_PERCDESCONTO", 12, R},
                            {"VLR DESC.", "IVD_DESCONTO", 18, R, "qrDes"},
                            {"VLR. LÍQ.", "IVD_LIQUIDO", 20, R, "qrLiq"}},
                           width);
        cols.captions(Line{captionBand(r, QStringLiteral("QRBand2"), 5), 0.7, 7, true});
        const Running totals;

        ReportBand* customerHead = r.addGroup(QStringLiteral("QRGroup2"), QStringLiteral("CLI_NOME"), 5);
        Line{customerHead, 0.5, 8, true}.label(QStringLiteral("qrCliente"), 0, width, QString());
        customerHead->beforePrint = [&data](ReportBand& band, bool&) {
            setCaption(band, "qrCliente", QStringLiteral("CLIENTE: ") + text(data, "CLI_NOME") + QLatin1String(" - ")
                                              + text(data, "CLI_CODIGO"));
        };
        ReportBand* saleHead = r.addGroup(QStringLiteral("QRGroup1"), QStringLiteral("VEN_NUMERO"), 5);
        Line{saleHead, 0.5, 8, true}.label(QStringLiteral("qrVenda"), 6, width - 6, QString());
        saleHead->beforePrint = [&data](ReportBand& band, bool&) {
            setCaption(band, "qrVenda", QStringLiteral("DAV: ") + text(data, "VEN_NUMERO"));
        };

        ReportBand* detail = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 4);
        detail->shadeAlternateRows = true;
        cols.cells(Line{detail, 0.3, 7});
        detail->beforePrint = [&data](ReportBand& band, bool&) {
            setCaption(band, "qrQtd", formatted(money(data, QStringLiteral("IVD_QTDE"))));
        };

        // The sale's own totals, once per sale: the customer and report totals add whole sales,
        // not the printed items.
        ReportBand* saleFoot = r.addGroupFooter(saleHead, QStringLiteral("QRBand6"), 4.5);
        const Line saleLine{saleFoot, 0.5, 7};
        cols.captionBefore(saleLine, "qrQtd", QStringLiteral("qrTotalDav"), QStringLiteral("TOTAL DO DAV:"));
        for (const auto& [column, field] : {std::pair{"qrQtd", "VEN_QUANT"}, std::pair{"IVD_TOTAL", "VEN_TOTALBRUTO"},
                                            std::pair{"IVD_PERCDESCONTO", "VEN_PERCDESC"},
                                            std::pair{"IVD_DESCONTO", "VEN_TOTALDESC"},
                                            std::pair{"IVD_LIQUIDO", "VEN_TOTALLIQUIDO"}})
            cols.data(saleLine, column, QString::fromLatin1(field));
        saleFoot->beforePrint = [totals, &data](ReportBand&, bool&) {
            SaleSums sale;
            sale.gross = money(data, QStringLiteral("VEN_TOTALBRUTO"));
            sale.discount = money(data, QStringLiteral("VEN_TOTALDESC"));
            sale.net = money(data, QStringLiteral("VEN_TOTALLIQUIDO"));
            sale.quantity = money(data, QStringLiteral("VEN_QUANT"));
            totals.add(sale);
        };


        addTotals(r, customerHead, QStringLiteral("TOTAL DO CLIENTE:"), QStringLiteral("TOTAL GERAL:"), cols, totals);
    };
}

}  // namespace SaleListing
