#include "reports/sales/salelisting_customers.h"

#include "reports/sales/salelisting_bands.h"

#include "reports/engine/bandreport.h"
#include "reports/engine/reportdatasource.h"

#include <functional>
#include <memory>
#include <vector>

namespace SaleListing {

namespace {

using ListingRules::formatted;
using ListingRules::money;

constexpr Qt::Alignment R = Qt::AlignRight;
constexpr Qt::Alignment C = Qt::AlignHCenter;
constexpr Qt::Alignment L = Qt::AlignLeft;

// A column: its caption, the field it shows or the name of the label a band event fills, and
// its designed width.
struct Column {
    const char* caption;
    const char* name;
    qreal width;
    Qt::Alignment align;
    bool computed = false;
};

// Columns side by side in their designed proportions across the printable width: the captions
// in the column header, the cells in the detail band, totals under their column elsewhere.
class Columns {
public:
    Columns(std::vector<Column> columns, qreal width)
        : m_columns(std::move(columns))
    {
        qreal designed = 0;
        for (const Column& c : m_columns)
            designed += c.width;
        qreal x = 0;
        for (const Column& c : m_columns) {
            m_x.push_back(x);
            x += c.width * width / designed;
        }
        m_x.push_back(width);
    }

    // The column header on light grey between two rules.
    void header(BandReport& r, qreal points, bool bold, qreal height) const
    {
        ReportBand* band = r.addBand(BandKind::ColumnHeader, QStringLiteral("QRBand2"), height);
        band->background = QColor(0xF9, 0xF9, 0xF9);
        band->frame.top = band->frame.bottom = true;
        const Line line{band, 0.7, points, bold};
        for (size_t i = 0; i < m_columns.size(); ++i)
            line.label(QStringLiteral("qrCab") + QString::fromLatin1(m_columns[i].name), m_x[i], m_x[i + 1] - m_x[i],
                       QString::fromUtf8(m_columns[i].caption), m_columns[i].align);
    }

    // The detail cells: data texts, or empty labels for the computed columns.
    void cells(const Line& line) const
    {
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const Column& c = m_columns[i];
            const QString name = QString::fromLatin1(c.name);
            if (c.computed)
                line.label(name, m_x[i], m_x[i + 1] - m_x[i], QString(), c.align);
            else
                line.data(name, m_x[i], m_x[i + 1] - m_x[i], c.align);
        }
    }

    // A label, or the data text of `field`, under the column that shows `column`.
    ReportItem* label(const Line& line, const char* column, const QString& name) const
    {
        const size_t i = index(column);
        return line.label(name, m_x[i], m_x[i + 1] - m_x[i], QStringLiteral("0,00"), m_columns[i].align);
    }
    ReportItem* data(const Line& line, const char* column, const QString& field) const
    {
        const size_t i = index(column);
        return line.data(field, m_x[i], m_x[i + 1] - m_x[i], m_columns[i].align);
    }
    // A caption ending where the column that shows `column` starts.
    ReportItem* captionBefore(const Line& line, const char* column, const QString& name, const QString& text) const
    {
        const qreal end = m_x[index(column)];
        return line.label(name, 0, end, text, R);
    }

private:
    size_t index(const char* column) const
    {
        for (size_t i = 0; i < m_columns.size(); ++i)
            if (qstrcmp(m_columns[i].name, column) == 0)
                return i;
        return m_columns.size() - 1;
    }

    std::vector<Column> m_columns;
    std::vector<qreal> m_x;   // left edges, and the right edge last
};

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

// part / whole x 100, "0,00" unless both are above zero.
QString percent(Currency part, Currency whole)
{
    if (part <= Currency() || whole <= Currency())
        return formatted(Currency());
    return formatted(part * Currency::fromUnits(100) / whole);
}

// The average price: net over quantity, "0,00" when either is zero.
QString average(Currency net, Currency quantity)
{
    if (net == Currency() || quantity == Currency())
        return formatted(Currency());
    return formatted(net / quantity);
}

struct Sums {
    Currency gross, discount, net, quantity;

    void add(const Sums& s)
    {
        gross += s.gross;
        discount += s.discount;
        net += s.net;
        quantity += s.quantity;
    }
};

// Running totals of the customer group and of the report.
struct Running {
    std::shared_ptr<Sums> customer = std::make_shared<Sums>();
    std::shared_ptr<Sums> report = std::make_shared<Sums>();

    void add(const Sums& s) const
    {
        customer->add(s);
        report->add(s);
    }
};

using TotalsLine = std::function<void(ReportBand*, const QString& caption, const QString& suffix)>;
using ShowTotals = std::function<void(ReportBand&, const Sums&, const QString& suffix)>;

// The customer footer (QRBand7) and the white summary (QRBand4): a totals line each, its labels
// ending in "Cli" and "Ger". The customer totals restart after each customer, all of them on
// every pass.
void addTotals(BandReport& r, ReportBand* customerHead, const QString& footCaption, const QString& summaryCaption,
               const TotalsLine& line, const ShowTotals& show, const Running& totals)
{
    ReportBand* foot = r.addGroupFooter(customerHead, QStringLiteral("QRBand7"), 5);
    line(foot, footCaption, QStringLiteral("Cli"));
    foot->beforePrint = [customer = totals.customer, show](ReportBand& band, bool&) { show(band, *customer, QStringLiteral("Cli")); };
    foot->afterPrint = [customer = totals.customer](ReportBand&, bool) { *customer = Sums(); };

    ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 5);
    summary->frame.top = true;
    summary->background = Qt::white;
    line(summary, summaryCaption, QStringLiteral("Ger"));
    summary->beforePrint = [report = totals.report, show](ReportBand& band, bool&) { show(band, *report, QStringLiteral("Ger")); };
    summary->afterPrint = [report = totals.report](ReportBand&, bool) { *report = Sums(); };
    r.beforePrint = [totals](BandReport&) {
        *totals.customer = Sums();
        *totals.report = Sums();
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
                                                 {"% D/A", "qrPercentual", 11, R, true},
                                                 {"VLR LÍQ", "VEN_TOTALLIQUIDO", 18, R},
                                                 {"VLR. TABELA", "VEN_TOTALPRCTABELA", 21, R},
                                                 {"VLR. BONIF", "VEN_TOTALBONIFICACAO", 19, R},
                                                 {"VLR CRÉD.", "qrVlrCredito", 18, R, true},
                                                 {"VLR DÉB.", "qrVlrDebito", 18, R, true},
                                                 {"VLR SALDO", "qrSaldo", 22, R, true}},
                                                width)
                                      : Columns({{"NOME", "FUN_APELIDO", 34, L},
                                                 {"VLR LÍQ", "VEN_TOTALLIQUIDO", 27, R},
                                                 {"VLR. TAB.", "VEN_TOTALPRCTABELA", 27, R},
                                                 {"VLR. BONIF", "VEN_TOTALBONIFICACAO", 27, R},
                                                 {"VLR CRÉD.", "qrVlrCredito", 27, R, true},
                                                 {"VLR DÉB.", "qrVlrDebito", 27, R, true},
                                                 {"VLR SDO", "qrSaldo", 27, R, true}},
                                                width);
        cols.header(r, points, analytic, row + 1);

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
                setCaption(band, "qrPercentual", ListingRules::discountPercent(data));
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
        const Columns cols({{"CÓDIGO", "PRO_CODIGO", 18, C},
                            {"DESCRIÇÃO", "PRO_DESCRICAO", 66, L},
                            {"PRÇ.MÉD.", "qrPrcMedio", 18, R, true},
                            {"QUANT.", "VEN_QUANT", 16, R},
                            {"VLR BRT.", "VEN_TOTALBRUTO", 20, R},
                            {"% D/A", "qrPercentual", 12, R, true},
                            {"VLR DESC.", "qrDesconto", 18, R, true},
                            {"VLR. LÍQ.", "VEN_TOTALLIQUIDO", 20, R}},
                           width);
        cols.header(r, 7, true, 5);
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
            Sums row;
            row.gross = money(data, QStringLiteral("VEN_TOTALBRUTO"));
            row.net = money(data, QStringLiteral("VEN_TOTALLIQUIDO"));
            row.quantity = money(data, QStringLiteral("VEN_QUANT"));
            row.discount = row.gross - row.net;
            setCaption(band, "qrDesconto", formatted(row.discount));
            totals.add(row);
            setCaption(band, "qrPercentual", percent(row.discount, row.gross));
            setCaption(band, "qrPrcMedio", average(row.net, row.quantity));
        };

        // A totals line: caption, then average price, quantity, gross, percentage, discount and
        // net under their columns. A quantity of zero shows "0,00" as average, like the rows.
        auto totalsLine = [&cols](ReportBand* band, const QString& caption, const QString& suffix) {
            const Line line{band, 0.8, 7, true};
            cols.captionBefore(line, "qrPrcMedio", QStringLiteral("qrTotais") + suffix, caption);
            for (const auto& [column, label] : {std::pair{"qrPrcMedio", "qrPrcMed"}, std::pair{"VEN_QUANT", "qrQtd"},
                                                std::pair{"VEN_TOTALBRUTO", "qrBru"}, std::pair{"qrPercentual", "qrPerc"},
                                                std::pair{"qrDesconto", "qrDes"}, std::pair{"VEN_TOTALLIQUIDO", "qrLiq"}})
                cols.label(line, column, QString::fromLatin1(label) + suffix);
        };
        auto show = [](ReportBand& band, const Sums& s, const QString& suffix) {
            band.item(QStringLiteral("qrPerc") + suffix)->caption = percent(s.gross - s.net, s.gross);
            band.item(QStringLiteral("qrBru") + suffix)->caption = formatted(s.gross);
            band.item(QStringLiteral("qrDes") + suffix)->caption = formatted(s.discount);
            band.item(QStringLiteral("qrLiq") + suffix)->caption = formatted(s.net);
            band.item(QStringLiteral("qrQtd") + suffix)->caption = formatted(s.quantity);
            band.item(QStringLiteral("qrPrcMed") + suffix)->caption = average(s.net, s.quantity);
        };

        addTotals(r, head, QStringLiteral("SUB-TOTAL:"), QStringLiteral("TOTAL:"), totalsLine, show, totals);
    };
}

ListingLayout::Bands byCustomerAndSale()
{
    return [](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver>) {
        const Columns cols({{"CÓDIGO", "PRO_CODIGO", 18, C},
                            {"DESCRIÇÃO", "PRO_DESCRICAO", 62, L},
                            {"NCM", "PRO_NCM", 18, L},
                            {"QUANT.", "qrQtd", 16, R, true},
                            {"VLR BRT.", "IVD_TOTAL", 20, R},
                            {"% D/A", "IVD_PERCDESCONTO", 12, R},
                            {"VLR DESC.", "IVD_DESCONTO", 18, R},
                            {"VLR. LÍQ.", "IVD_LIQUIDO", 20, R}},
                           width);
        cols.header(r, 7, true, 5);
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
        bold(cols.captionBefore(saleLine, "qrQtd", QStringLiteral("qrTotalDav"), QStringLiteral("TOTAL DO DAV:")));
        for (const auto& [column, field] : {std::pair{"qrQtd", "VEN_QUANT"}, std::pair{"IVD_TOTAL", "VEN_TOTALBRUTO"},
                                            std::pair{"IVD_PERCDESCONTO", "VEN_PERCDESC"},
                                            std::pair{"IVD_DESCONTO", "VEN_TOTALDESC"},
                                            std::pair{"IVD_LIQUIDO", "VEN_TOTALLIQUIDO"}})
            cols.data(saleLine, column, QString::fromLatin1(field));
        saleFoot->beforePrint = [totals, &data](ReportBand&, bool&) {
            Sums sale;
            sale.gross = money(data, QStringLiteral("VEN_TOTALBRUTO"));
            sale.discount = money(data, QStringLiteral("VEN_TOTALDESC"));
            sale.net = money(data, QStringLiteral("VEN_TOTALLIQUIDO"));
            sale.quantity = money(data, QStringLiteral("VEN_QUANT"));
            totals.add(sale);
        };

        auto totalsLine = [&cols](ReportBand* band, const QString& caption, const QString& suffix) {
            const Line line{band, 0.8, 7, true};
            cols.captionBefore(line, "qrQtd", QStringLiteral("qrTotais") + suffix, caption);
            for (const auto& [column, label] : {std::pair{"qrQtd", "qrQtd"}, std::pair{"IVD_TOTAL", "qrBru"},
                                                std::pair{"IVD_DESCONTO", "qrDes"}, std::pair{"IVD_LIQUIDO", "qrLiq"}})
                cols.label(line, column, QString::fromLatin1(label) + suffix);
        };
        auto show = [](ReportBand& band, const Sums& s, const QString& suffix) {
            band.item(QStringLiteral("qrQtd") + suffix)->caption = formatted(s.quantity);
            band.item(QStringLiteral("qrBru") + suffix)->caption = formatted(s.gross);
            band.item(QStringLiteral("qrDes") + suffix)->caption = formatted(s.discount);
            band.item(QStringLiteral("qrLiq") + suffix)->caption = formatted(s.net);
        };

        addTotals(r, customerHead, QStringLiteral("TOTAL DO CLIENTE:"), QStringLiteral("TOTAL GERAL:"), totalsLine, show, totals);
    };
}

}  // namespace SaleListing
