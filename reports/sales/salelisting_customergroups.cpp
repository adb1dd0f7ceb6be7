#include "reports/sales/salelisting_customergroups.h"

#include "reports/sales/salelisting_bands.h"

#include "reports/engine/bandreport.h"
#include "reports/engine/listingframe.h"
#include "reports/engine/reportdatasource.h"

#include <vector>

namespace SaleListing {

namespace {

using ListingRules::formatted;
using ListingRules::money;
using ListingRules::percentOf;

constexpr Qt::Alignment L = Qt::AlignLeft;
constexpr Qt::Alignment C = Qt::AlignHCenter;
constexpr Qt::Alignment R = Qt::AlignRight;

// A column: caption, the field it shows (or, starting with "qr", the label a band event fills),
// and the name its totals take under it, completed by the level ("qrBru" + "Gru").
struct Column {
    const char* caption;
    const char* content;
    qreal width;   // as designed; the columns stretch to the printable width
    Qt::Alignment align;
    const char* total = "";
};

// The columns with their x positions on the page.
struct Grid {
    std::vector<Column> columns;
    std::vector<qreal> x;   // one more than the columns: the right edge of the last

    Grid(std::vector<Column> cols, qreal width) : columns(std::move(cols))
    {
        qreal designed = 0;
        for (const Column& c : columns)
            designed += c.width;
        x.push_back(0);
        for (const Column& c : columns)
            x.push_back(x.back() + c.width * width / designed);
    }
    qreal width(size_t i) const { return x[i + 1] - x[i]; }
    size_t firstTotal() const
    {
        size_t i = 0;
        while (i < columns.size() && !*columns[i].total)
            ++i;
        return i;
    }

    void captions(BandReport& r, const QFont& font) const
    {
        ReportBand* heads = r.addBand(BandKind::ColumnHeader, QStringLiteral("QRBand2"), 5);
        heads->background = QColor(0xF9, 0xF9, 0xF9);
        heads->frame.top = heads->frame.bottom = true;
        const Line line{heads, 0.8, 7, true};
        for (size_t i = 0; i < columns.size(); ++i)
            line.label(QStringLiteral("qrCab%1").arg(i + 1), x[i], width(i), QString::fromUtf8(columns[i].caption),
                       columns[i].align)->font = font;
    }
    void cells(ReportBand* row, const QFont& font) const
    {
        const Line line{row, 0.5, 7};
        for (size_t i = 0; i < columns.size(); ++i) {
            const QString content = QString::fromLatin1(columns[i].content);
            ReportItem* item = content.startsWith(u"qr") ? line.label(content, x[i], width(i), QString(), columns[i].align)
                                                         : line.data(content, x[i], width(i), columns[i].align);
            item->font = font;
        }
    }
    // The caption, right-aligned before the first column with a total, and a label under each.
    void totals(ReportBand* band, const QString& caption, const QString& suffix, const QFont& font) const
    {
        const Line line{band, 0.8, 7, true};
        const qreal right = x[firstTotal()];
        ReportItem* c = line.label(QStringLiteral("qrRotulo") + suffix, right - 70, 70, caption, R);
        c->font = font;
        c->font.setBold(true);
        for (size_t i = 0; i < columns.size(); ++i)
            if (*columns[i].total)
                line.label(QString::fromLatin1(columns[i].total) + suffix, x[i], width(i), QStringLiteral("0,00"),
                           columns[i].align)->font = font;
    }
};

// Net over quantity; a line without quantity (services alone, or sales and returns that cancel
// out) shows zero instead of failing the whole listing.
Currency average(Currency net, Currency quantity)
{
    return quantity == Currency() ? Currency() : net / quantity;
}

struct Sums {
    Currency gross, discount, net, quantity;

    Sums& operator+=(const Sums& o)
    {
        gross += o.gross;
        discount += o.discount;
        net += o.net;
        quantity += o.quantity;
        return *this;
    }
};

void setText(ReportBand& band, const QString& name, Currency v)
{
    band.item(name)->caption = formatted(v);
}

// A sub-total or the total line: the percentage of gross less net over gross, the sums and the
// average price.
void writeSums(ReportBand& band, const Sums& s, const QString& suffix)
{
    setText(band, QStringLiteral("qrPerc") + suffix, percentOf(s.gross - s.net, s.gross));
    setText(band, QStringLiteral("qrBru") + suffix, s.gross);
    setText(band, QStringLiteral("qrDes") + suffix, s.discount);
    setText(band, QStringLiteral("qrLiq") + suffix, s.net);
    setText(band, QStringLiteral("qrQtd") + suffix, s.quantity);
    setText(band, QStringLiteral("qrPrcMed") + suffix, average(s.net, s.quantity));
}

QString text(const ReportDataSource& d, const char* field)
{
    return d.displayText(QString::fromLatin1(field)).trimmed();
}

QString address(const ReportDataSource& d)
{
    return text(d, "CLI_ENDERECO") + u',' + text(d, "CLI_NUMERO") + u'-' + text(d, "MUN_NOME");
}

// A group level: where it breaks, its header text, and its footer.
struct Level {
    const char* group;
    const char* field;
    const char* label;
    QString (*head)(const ReportDataSource&);
    qreal points;
    const char* footer;
    const char* caption;
    const char* suffix;   // of its footer's labels
};

std::vector<Level> levelsOf(CustomerGroupRows rows)
{
    if (rows != CustomerGroupRows::Products)
        return {{"QRGroup1", "GPL_DESCRICAO", "qrGrupo",
                 [](const ReportDataSource& d) { return QStringLiteral("GRUPO: ") + text(d, "GPL_DESCRICAO"); }, 8, "QRBand6",
                 "SUB-TOTAL:", "Gru"}};
    // The customer level breaks on the code: two customers of one name keep their own lines
    // (the rows come ordered by name and then code).
    return {{"QRGroup1", "GPL_DESCRICAO", "qrGrupo",
             [](const ReportDataSource& d) { return QStringLiteral("GRUPO DE CLIENTES: ") + text(d, "GPL_DESCRICAO"); }, 8,
             "QRBand6", "SUB-TOTAL GRUPO CLIENTE:", "Gru"},
            {"QRGroup2", "CLI_CODIGO", "qrCliente",
             [](const ReportDataSource& d) {
                 return QStringLiteral("CLIENTE: ") + text(d, "CLI_NOME") + u'-' + text(d, "CLI_CODIGO") + QStringLiteral(" - ")
                        + address(d) + QStringLiteral(" - ") + text(d, "CLI_CPF_CNPJ");
             },
             7, "QRBand7", "SUB-TOTAL DO CLIENTE:", "Cli"},
            {"QRGroup3", "GRU_DESCRICAO", "qrGrupoPro",
             [](const ReportDataSource& d) { return QStringLiteral("GRUPO DE PRODUTOS: ") + text(d, "GRU_DESCRICAO"); }, 7,
             "QRBand8", "SUB-TOTAL DO GRUPO DE PRODUTOS:", "GruPro"}};
}

std::vector<Column> columnsOf(CustomerGroupRows rows)
{
    std::vector<Column> c;
    if (rows == CustomerGroupRows::Documents)
        c = {{"NÚM.DAV", "VEN_NUMERO", 16, C}, {"DT.EMISSAO", "VEN_DATA", 19, C}};
    if (rows == CustomerGroupRows::Products)
        c = {{"CÓDIGO", "PRO_CODIGO", 18, C}, {"DESCRIÇÃO", "PRO_DESCRICAO", 100, L}};
    else
        c.insert(c.end(), {{"CÓD.CLI.", "CLI_CODIGO", 15, C}, {"CLIENTE", "CLI_NOME", 42, L},
                           {"ENDEREÇO", "qrEndereco", 50, L}, {"CNPJ", "CLI_CPF_CNPJ", 24, L}});
    const char* discount = rows == CustomerGroupRows::Products ? "qrTotalDesc" : "VEN_TOTALDESC";
    c.insert(c.end(), {{"PRÇ.MÉD.", "qrPrcMedio", 16, R, "qrPrcMed"}, {"QUANT.", "VEN_QUANT", 14, R, "qrQtd"},
                       {"VLR BRT.", "VEN_TOTALBRUTO", 18, R, "qrBru"}, {"% D/A", "qrPercentual", 12, R, "qrPerc"},
                       {"VLR DESC.", discount, 16, R, "qrDes"}, {"VLR. LÍQ.", "VEN_TOTALLIQUIDO", 18, R, "qrLiq"}});
    return c;
}

struct GroupTotals {
    std::vector<Sums> levels;
    Sums report;
};

}  // namespace

ListingLayout::Bands customerGroupSales(CustomerGroupRows rows)
{
    return [rows](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver>) {
        const Grid grid(columnsOf(rows), width);
        const QFont font = ListingFrame::font(7);
        grid.captions(r, ListingFrame::font(7, true));
        const std::vector<Level> levels = levelsOf(rows);
        auto totals = std::make_shared<GroupTotals>();
        totals->levels.resize(levels.size());
        std::vector<ReportBand*> groups;
        for (const Level& l : levels) {
            ReportBand* g = r.addGroup(QString::fromLatin1(l.group), QString::fromLatin1(l.field), l.points > 7 ? 5 : 4.5);
            const QString name = QString::fromLatin1(l.label);
            Line{g, 0.8, l.points, l.points > 7}.label(name, 0, width, QString());
            g->beforePrint = [name, head = l.head, &data](ReportBand& band, bool&) { band.item(name)->caption = head(data); };
            groups.push_back(g);
        }

        ReportBand* row = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 4.5);
        row->shadeAlternateRows = true;
        grid.cells(row, font);
        row->beforePrint = [rows, totals, &data](ReportBand& band, bool&) {
            Sums s;
            s.gross = money(data, QStringLiteral("VEN_TOTALBRUTO"));
            s.net = money(data, QStringLiteral("VEN_TOTALLIQUIDO"));
            s.quantity = money(data, QStringLiteral("VEN_QUANT"));
            if (rows == CustomerGroupRows::Products) {
                s.discount = s.gross - s.net;
                setText(band, QStringLiteral("qrTotalDesc"), s.discount);
            } else {
                s.discount = money(data, QStringLiteral("VEN_TOTALDESC"));
                band.item(QStringLiteral("qrEndereco"))->caption = address(data);
            }
            totals->report += s;
            for (Sums& t : totals->levels)
                t += s;
            setText(band, QStringLiteral("qrPercentual"), percentOf(s.discount, s.gross));
            setText(band, QStringLiteral("qrPrcMedio"), average(s.net, s.quantity));
        };

        for (size_t i = 0; i < levels.size(); ++i) {
            const QString suffix = QString::fromLatin1(levels[i].suffix);
            ReportBand* foot = r.addGroupFooter(groups[i], QString::fromLatin1(levels[i].footer), 5);
            foot->frame.top = true;
            grid.totals(foot, QString::fromUtf8(levels[i].caption), suffix, font);
            if (i == 0)
                foot->item(QStringLiteral("qrRotulo") + suffix)->background = QColor(0xF9, 0xF9, 0xF9);
            foot->beforePrint = [totals, i, suffix](ReportBand& band, bool&) { writeSums(band, totals->levels[i], suffix); };
            foot->afterPrint = [totals, i](ReportBand&, bool) { totals->levels[i] = Sums(); };
        }

        ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 5);
        summary->frame.top = true;
        grid.totals(summary, QStringLiteral("TOTAL:"), QStringLiteral("Ger"), font);
        summary->beforePrint = [totals](ReportBand& band, bool&) { writeSums(band, totals->report, QStringLiteral("Ger")); };
        summary->afterPrint = [totals](ReportBand&, bool) { totals->report = Sums(); };
        r.beforePrint = [totals](BandReport&) {
            std::fill(totals->levels.begin(), totals->levels.end(), Sums());
            totals->report = Sums();
        };
    };
}

namespace {

QFont calibri(bool bold = false)
{
    QFont f(QStringLiteral("Calibri"));
    f.setPointSizeF(7);
    f.setBold(bold);
    return f;
}

struct SynthesisTotals {
    Currency gross, discount, net, quantity, bonusQuantity, bonusValue;
};

}  // namespace

ListingLayout::Bands customerSynthesis()
{
    return [](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver> hand) {
        const Grid grid({{"CÓDIGO", "CODIGO", 12, C},
                         {"CLIENTE", "DESCRICAO", 50, L},
                         {"PRÇ.MÉD. VDA", "qrPrcMedio", 21, R, "qrPrcMed"},
                         {"QTD. VENDA", "VEN_QUANT", 18, R, "qrQtd"},
                         {"VLR BRUTO", "VEN_TOTALBRUTO", 19, R, "qrBru"},
                         {"% D/A", "qrPercentual", 11, R, "qrPerc"},
                         {"VLR DESC.", "VEN_TOTALDESC", 17, R, "qrDes"},
                         {"VLR. LÍQUIDO", "VEN_TOTALLIQUIDO", 20, R, "qrLiq"},
                         {"%", "qrPerc", 11, C},
                         {"QTD. BONIF", "VEN_QUANTBONIF", 17, R, "qrQtdBon"},
                         {"VLR. BONIF", "VEN_TOTALLIQUIDOBONIF", 18, R, "qrTotBon"},
                         {"% BONIF", "qrPercBon", 14, C, "qrPercBon"},
                         {"PRÇ. MED. FIM", "qrPrcMedFim", 21, R, "qrPrcMedFim"}},
                        width);
        grid.captions(r, calibri(true));
        auto totals = std::make_shared<SynthesisTotals>();

        ReportBand* row = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 4.5);
        row->shadeAlternateRows = true;
        grid.cells(row, calibri());
        row->beforePrint = [totals, hand, &data](ReportBand& band, bool&) {
            const Currency net = money(data, QStringLiteral("VEN_TOTALLIQUIDO"));
            const Currency quantity = money(data, QStringLiteral("VEN_QUANT"));
            const Currency bonusQuantity = money(data, QStringLiteral("VEN_QUANTBONIF"));
            const Currency bonusValue = money(data, QStringLiteral("VEN_TOTALLIQUIDOBONIF"));
            totals->gross += money(data, QStringLiteral("VEN_TOTALBRUTO"));
            totals->discount += money(data, QStringLiteral("VEN_TOTALDESC"));
            totals->net += net;
            totals->quantity += quantity;
            totals->bonusQuantity += bonusQuantity;
            totals->bonusValue += bonusValue;
            band.item(QStringLiteral("qrPercentual"))->caption = ListingRules::discountPercent(data);
            setText(band, QStringLiteral("qrPrcMedio"), net > Currency() && quantity > Currency() ? net / quantity : Currency());
            setText(band, QStringLiteral("qrPerc"), percentOf(net, hand->valorAuxiliarListagem));
            setText(band, QStringLiteral("qrPercBon"), percentOf(bonusValue, net));
            setText(band, QStringLiteral("qrPrcMedFim"), average(net, quantity + bonusQuantity));
        };

        ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 5);
        summary->frame.top = true;
        grid.totals(summary, QStringLiteral("TOTAL:"), QStringLiteral("Ger"), calibri());
        for (const char* name : {"qrPrcMedGer", "qrQtdGer", "qrBruGer", "qrPercGer", "qrDesGer", "qrLiqGer"})
            bold(summary->item(QString::fromLatin1(name)));
        summary->beforePrint = [totals](ReportBand& band, bool&) {
            const SynthesisTotals& t = *totals;
            writeSums(band, Sums{t.gross, t.discount, t.net, t.quantity}, QStringLiteral("Ger"));
            setText(band, QStringLiteral("qrTotBonGer"), t.bonusValue);
            setText(band, QStringLiteral("qrQtdBonGer"), t.bonusQuantity);
            setText(band, QStringLiteral("qrPrcMedFimGer"), average(t.net, t.quantity + t.bonusQuantity));
            setText(band, QStringLiteral("qrPercBonGer"), percentOf(t.bonusValue, t.net));
        };
        summary->afterPrint = [totals](ReportBand&, bool) { *totals = SynthesisTotals(); };
        r.beforePrint = [totals](BandReport&) { *totals = SynthesisTotals(); };
    };
}

}  // namespace SaleListing
