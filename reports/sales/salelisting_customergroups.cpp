#include "reports/sales/salelisting_customergroups.h"
#include "reports/sales/salecells.h"

#include "reports/sales/salelisting_bands.h"

#include "reports/engine/bandreport.h"
#include "reports/engine/listingframe.h"
#include "reports/engine/reportdatasource.h"

#include <vector>

namespace SaleListing {

namespace {

using ListingRules::average;
using ListingRules::formatted;
using ListingRules::money;
using ListingRules::percentOf;

constexpr Qt::Alignment L = Qt::AlignLeft;
constexpr Qt::Alignment C = Qt::AlignHCenter;
constexpr Qt::Alignment R = Qt::AlignRight;

void setText(ReportBand& band, const QString& name, Currency v)
{
    band.item(name)->caption = formatted(v);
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
    std::vector<SaleSums> levels;
    SaleSums report;
};

}  // namespace

ListingLayout::Bands customerGroupSales(CustomerGroupRows rows)
{
    return [rows](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver>) {
        const Columns grid(columnsOf(rows), width);
        grid.captions(Line{captionBand(r, QStringLiteral("QRBand2"), 5), 0.8, 7, true});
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
        grid.cells(Line{row, 0.5, 7});
        row->beforePrint = [rows, totals, &data](ReportBand& band, bool&) {
            SaleSums s;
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
            for (SaleSums& t : totals->levels)
                t += s;
            setText(band, QStringLiteral("qrPercentual"), percentOf(s.discount, s.gross));
            setText(band, QStringLiteral("qrPrcMedio"), average(s.net, s.quantity));
        };

        for (size_t i = 0; i < levels.size(); ++i) {
            const QString suffix = QString::fromLatin1(levels[i].suffix);
            ReportBand* foot = r.addGroupFooter(groups[i], QString::fromLatin1(levels[i].footer), 5);
            foot->frame.top = true;
            grid.totals(Line{foot, 0.8, 7}, QStringLiteral("qrRotulo") + suffix, QString::fromUtf8(levels[i].caption), suffix, 70);
            if (i == 0)
                foot->item(QStringLiteral("qrRotulo") + suffix)->background = QColor(0xF9, 0xF9, 0xF9);
            foot->beforePrint = [totals, i, suffix](ReportBand& band, bool&) { writeSums(band, totals->levels[i], suffix); };
            foot->afterPrint = [totals, i](ReportBand&, bool) { totals->levels[i] = SaleSums(); };
        }

        ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 5);
        summary->frame.top = true;
        grid.totals(Line{summary, 0.8, 7}, QStringLiteral("qrRotuloGer"), QStringLiteral("TOTAL:"), QStringLiteral("Ger"), 70);
        summary->beforePrint = [totals](ReportBand& band, bool&) { writeSums(band, totals->report, QStringLiteral("Ger")); };
        summary->afterPrint = [totals](ReportBand&, bool) { totals->report = SaleSums(); };
        r.beforePrint = [totals](BandReport&) {
            std::fill(totals->levels.begin(), totals->levels.end(), SaleSums());
            totals->report = SaleSums();
        };
    };
}

namespace {

struct SynthesisTotals {
    Currency gross, discount, net, quantity, bonusQuantity, bonusValue;
};

}  // namespace

ListingLayout::Bands customerSynthesis()
{
    return [](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver> hand) {
        const Columns grid({{"CÓDIGO", "CODIGO", 12, C},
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
        const char* const calibri = "Calibri";
        grid.captions(Line{captionBand(r, QStringLiteral("QRBand2"), 5), 0.8, 7, true, calibri});
        auto totals = std::make_shared<SynthesisTotals>();

        ReportBand* row = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 4.5);
        row->shadeAlternateRows = true;
        grid.cells(Line{row, 0.5, 7, false, calibri});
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
            band.item(QStringLiteral("qrPercentual"))->caption = SaleRules::discountPercent(data);
            // This line's own rule: a negative net or quantity shows zero too.
            setText(band, QStringLiteral("qrPrcMedio"), net > Currency() && quantity > Currency() ? average(net, quantity) : Currency());
            setText(band, QStringLiteral("qrPerc"), percentOf(net, hand->part<SaleHandOver>().valorAuxiliarListagem));
            setText(band, QStringLiteral("qrPercBon"), percentOf(bonusValue, net));
            setText(band, QStringLiteral("qrPrcMedFim"), average(net, quantity + bonusQuantity));
        };

        ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 5);
        summary->frame.top = true;
        grid.totals(Line{summary, 0.8, 7, false, calibri}, QStringLiteral("qrRotuloGer"), QStringLiteral("TOTAL:"),
                    QStringLiteral("Ger"), 70);
        for (const char* name : {"qrPrcMedGer", "qrQtdGer", "qrBruGer", "qrPercGer", "qrDesGer", "qrLiqGer"})
            bold(summary->item(QString::fromLatin1(name)));
        summary->beforePrint = [totals](ReportBand& band, bool&) {
            const SynthesisTotals& t = *totals;
            writeSums(band, SaleSums{t.gross, t.discount, t.net, t.quantity}, QStringLiteral("Ger"));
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
