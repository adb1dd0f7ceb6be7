#include "reports/commissions/latebandcommission.h"

#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/reportdatasource.h"
#include "reports/sales/salelisting_bands.h"

#include <array>

namespace LateBandCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;
using SaleListing::Column;
using SaleListing::Columns;
using SaleListing::Line;

constexpr int kBands = 5;

// One level's sums: value and commission per band.
struct BandSums {
    std::array<Currency, kBands> value{}, commission{};
    Currency total() const
    {
        Currency t;
        for (const Currency& v : value)
            t += v;
        return t;
    }
    Currency commissionTotal() const
    {
        Currency t;
        for (const Currency& c : commission)
            t += c;
        return t;
    }
};

struct Levels {
    BandSums collector, store, report;
};

Currency money(const ReportDataSource& d, const char* field)
{
    return Commission::fourPlaces(d.fieldValue(QString::fromLatin1(field)));
}

// A row's band and percentage: the renegotiation rate counts only while it is above zero.
struct RowBand {
    int band;
    Currency rate;
};
RowBand bandOf(const ReportDataSource& d)
{
    const char* rates[kBands] = {"COM1", "COM2", "COM3", "COM4", "COM5"};
    const bool renegotiated = money(d, "COM5") > Currency()
                              && Commission::renegotiatedDocument(d.fieldValue(QStringLiteral("REC_DOC")).toString());
    const int band = int(Commission::lateBand(daysLate(d), renegotiated));
    return {band, money(d, rates[band])};
}

const char* const kBandCaptions[kBands] = {"01 a 15 dd:", "15 a 60 dd:", "61 a 150 dd:", "151 acima dd:", "Renegociações:"};
const char* const kBandStems[kBands] = {"001", "150", "200", "500", "R"};

// A summary band: its heading, "TOTAL:" and one line per band, each with value and commission.
ReportBand* summary(ReportBand* band, const char* heading, const QString& suffix, qreal width)
{
    using SaleListing::bold;
    const qreal x = width - 110;
    bold(Line{band, 0.7, 7}.label(QStringLiteral("qrResumo") + suffix, x, 60, QString::fromUtf8(heading)));
    const Line total{band, 4.7, 7, true};
    total.label(QStringLiteral("qrTotal") + suffix, x, 40, QStringLiteral("TOTAL:"));
    total.label(QStringLiteral("qrValor") + suffix, x + 40, 35, QStringLiteral("0,00"), Qt::AlignRight);
    total.label(QStringLiteral("qrComissao") + suffix, x + 75, 35, QStringLiteral("0,00"), Qt::AlignRight);
    for (int b = 0; b < kBands; ++b) {
        const Line l{band, 8.7 + 4 * b, 7};
        const QString stem = QString::fromLatin1(kBandStems[b]);
        l.label(QStringLiteral("qrFaixa") + stem + suffix, x, 40, QString::fromUtf8(kBandCaptions[b]));
        l.label(QStringLiteral("qrValor") + stem + suffix, x + 40, 35, QStringLiteral("0,00"), Qt::AlignRight);
        l.label(QStringLiteral("qrComissao") + stem + suffix, x + 75, 35, QStringLiteral("0,00"), Qt::AlignRight);
    }
    band->frame.top = true;
    return band;
}

void write(ReportBand& band, const BandSums& s, const QString& suffix)
{
    using ListingRules::formatted;
    band.item(QStringLiteral("qrValor") + suffix)->caption = formatted(s.total());
    band.item(QStringLiteral("qrComissao") + suffix)->caption = formatted(s.commissionTotal());
    for (int b = 0; b < kBands; ++b) {
        const QString stem = QString::fromLatin1(kBandStems[b]);
        band.item(QStringLiteral("qrValor") + stem + suffix)->caption = formatted(s.value[size_t(b)]);
        band.item(QStringLiteral("qrComissao") + stem + suffix)->caption = formatted(s.commission[size_t(b)]);
    }
}

constexpr qreal kSummaryHeight = 9 + 4 * kBands;

ListingLayout::Bands comi09Bands()
{
    return [](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver>) {
        auto sums = std::make_shared<Levels>();
        ReportBand* store = r.addGroup(QStringLiteral("QRGroup1"), QStringLiteral("LOJ_NOMEABR"), 5);
        SaleListing::bold(Line{store, 0.7, 8}.label(QStringLiteral("qrLojas"), 0, 100, QString()));
        store->beforePrint = [&data](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrLojas"))->caption = data.displayText(QStringLiteral("LOJ_CODIGO")) + QLatin1Char('-')
                                                            + data.displayText(QStringLiteral("LOJ_NOMEABR"));
        };
        ReportBand* collector = r.addGroup(QStringLiteral("QRGroup2"), QStringLiteral("PRE_APELIDO"), 5);
        SaleListing::bold(Line{collector, 0.7, 8}.label(QStringLiteral("qrCobrador"), 3, 100, QString()));
        collector->beforePrint = [&data](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrCobrador"))->caption = data.displayText(QStringLiteral("PRE_CODIGO")) + QLatin1Char('-')
                                                               + data.displayText(QStringLiteral("PRE_APELIDO"));
        };

        const Columns cols({{"CÓDIGO", "CLI_CODIGO", 11},
                            {"CLIENTE", "CLI_NOME", 40},
                            {"NÚM. DOC.", "REC_DOC", 20},
                            {"DT. PAG", "REC_DATAPAG", 14},
                            {"DT. VENC", "REC_DATAVENC", 14},
                            {"D.ATR", "qrDias", 8, Qt::AlignRight},
                            {"VLR.ORIG", "qrVlrOrig", 15, Qt::AlignRight},
                            {"VLR.JURO", "REC_VALORJUROS", 13, Qt::AlignRight},
                            {"VLR.DESC", "REC_VALORDESC", 13, Qt::AlignRight},
                            {"VLR.PAGO", "qrValor", 15, Qt::AlignRight},
                            {"%", "qrPerc", 8, Qt::AlignRight},
                            {"VLR. COM.", "qrComissao", 15, Qt::AlignRight}},
                           width);
        cols.captions(Line{SaleListing::captionBand(r, QStringLiteral("QRBand2"), 5), 0.7, 7, true});
        ReportBand* row = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 4);
        row->shadeAlternateRows = true;
        cols.cells(Line{row, 0.3, 7});
        row->beforePrint = [sums, &data](ReportBand& band, bool&) {
            using ListingRules::formatted;
            const RowBand b = bandOf(data);
            const Currency original = money(data, "REC_VALORORIG");
            const Currency base =
                Commission::settledBase({money(data, "REC_PORCONTA"), money(data, "REC_VALORPAGO"), Currency()}, false);
            const Currency commission = Commission::percentOf(base, b.rate);
            band.item(QStringLiteral("qrDias"))->caption = QString::number(daysLate(data));
            band.item(QStringLiteral("qrVlrOrig"))->caption = formatted(original > Currency() ? original : money(data, "REC_VALOR"));
            band.item(QStringLiteral("qrValor"))->caption = formatted(base);
            band.item(QStringLiteral("qrPerc"))->caption = formatted(b.rate);
            band.item(QStringLiteral("qrComissao"))->caption = formatted(commission);
            for (BandSums* level : {&sums->collector, &sums->store, &sums->report}) {
                level->value[size_t(b.band)] += base;
                level->commission[size_t(b.band)] += commission;
            }
        };

        ReportBand* collectorFoot =
            summary(r.addGroupFooter(collector, QStringLiteral("QRBand6"), kSummaryHeight), "RESUMO DO COBRADOR", QStringLiteral("Cob"), width);
        collectorFoot->beforePrint = [sums](ReportBand& band, bool&) { write(band, sums->collector, QStringLiteral("Cob")); };
        collectorFoot->afterPrint = [sums](ReportBand&, bool) { sums->collector = BandSums(); };
        ReportBand* storeFoot =
            summary(r.addGroupFooter(store, QStringLiteral("QRBand7"), kSummaryHeight), "RESUMO DA LOJA", QStringLiteral("Loj"), width);
        storeFoot->beforePrint = [sums](ReportBand& band, bool&) { write(band, sums->store, QStringLiteral("Loj")); };
        storeFoot->afterPrint = [sums](ReportBand&, bool) { sums->store = BandSums(); };
        ReportBand* all = summary(r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), kSummaryHeight), "RESUMO GERAL",
                                  QStringLiteral("Ger"), width);
        all->beforePrint = [sums](ReportBand& band, bool&) { write(band, sums->report, QStringLiteral("Ger")); };
        all->afterPrint = [sums](ReportBand&, bool) { sums->report = BandSums(); };
        r.beforePrint = [sums](BandReport&) { *sums = Levels(); };
    };
}

ListingLayout comi09()
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Comi09");
    l.title = QStringLiteral("LISTAGEM DE COMISSÕES NA LIQUIDAÇÃO");
    l.periodLead = QStringLiteral("COBRADOR: ");
    l.periodLeadControl = QStringLiteral("edtCobrador");
    l.bands = comi09Bands();
    return l;
}

QList<ListingControl> controls()
{
    QList<ListingControl> out = {
        code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "Loja não cadastrada!!!"),
        searched(code("edtCodigoCob", "Cobrador", "edtCobrador", "PRESTADORES", "PRE_APELIDO", "PRE_CODIGO", "COBRADOR não cadastrado"),
                 "Pres", "btnPesqCobr", "edtCodigoCob", "Pesquisa ( cobrador )"),
        plain("edtDiasVencimento", "Qtd. de dias após o vencimento p/ documento entrar comissão", ControlKind::Code, "15"),
        plain("edtDiasVisita", "Até quantos dias da visita p/ documento entrar comissão", ControlKind::Code, "0"),
        // A legend beside the five percentages; what it selects changes nothing.
        choice("rgIntervalo", "Intervalo",
               {QStringLiteral("1 - <=14 ------------------------->"), QStringLiteral("2 - >=15  E <= 60 -------------->"),
                QStringLiteral("3 - >= 61 E <= 150 ------------->"), QStringLiteral("4 - >= 151  ----------------------->"),
                QStringLiteral("5 - Renegociado----------------->")},
               0, ControlKind::Radio),
    };
    const char* defaults[kBands] = {"0,00", "2,50", "3,50", "9,50", "0,00"};
    for (int b = 0; b < kBands; ++b) {
        ListingControl c = plain("", "Comissão (%)", ControlKind::Decimal, defaults[b]);
        c.name = QStringLiteral("edtComissao%1").arg(b + 1);
        out << c;
    }
    const QStringList yesNo = {QStringLiteral("S - Sim"), QStringLiteral("N - Não")};
    out << choice("cbRenegociados", "Incluir Renegociados", yesNo, 0) << choice("cbSomente", "Somente com Visita", yesNo, 0)
        << choice("cbOrdem", "Ordem",
                  {QStringLiteral("1 - Data Vencimento"), QStringLiteral("2 - Data Pagamento"),
                   QStringLiteral("3 - Cliente...Data Vencimento")},
                  0)
        << period();
    return out;
}

QList<ClauseStep> steps()
{
    // Late (at least the minimum days) and, when asked, visited on or before the payment, and
    // not renegotiated; or renegotiated, when those are included.
    ClauseStep late = step(StepKind::Value, "edtDiasVencimento", {QStringLiteral(" AND ((CAST(REC.REC_DATAPAG AS DATE) - REC.REC_DATAVENC >= ?")});
    late.whenEmpty = QStringLiteral(" AND ((CAST(REC.REC_DATAPAG AS DATE) - REC.REC_DATAVENC >= 0");
    // No limit for 0 (or less): a title without a visit date passes only then.
    ClauseStep visit = step(StepKind::Value, "edtDiasVisita",
                            {QStringLiteral(" AND (CAST(? AS INTEGER) <= 0 OR CAST(REC.REC_DATAPAG AS DATE) - REC.REC_DATAVISITA <= ?)")});
    return {
        fixed(QStringLiteral(" AND REC.PRE_CODIGO > 0 AND REC.REC_SITUACAO = 'L'")),
        late,
        step(StepKind::Choice, "cbSomente",
             {QStringLiteral(" AND REC.REC_DATAVISITA IS NOT NULL AND REC.REC_DATAVISITA <= REC.REC_DATAPAG"), QString()}),
        fixed(QStringLiteral(" AND REC.REC_DOC NOT LIKE '%-R/%')")),
        step(StepKind::Choice, "cbRenegociados", {QStringLiteral(" OR REC.REC_DOC LIKE '%-R/%')"), QStringLiteral(")")}),
        step(StepKind::Period, "", {QStringLiteral(" AND CAST(REC.REC_DATAPAG AS DATE) BETWEEN ? AND ?")}),
        visit,
        step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND REC.LOJ_CODIGO IN (?)"), QStringLiteral(" AND REC.LOJ_CODIGO = ?")}),
        step(StepKind::Value, "edtCodigoCob", {QStringLiteral(" AND REC.PRE_CODIGO = ?")}),
    };
}

}  // namespace

ListingDeclaration declaration()
{
    ListingDeclaration d;
    d.formClass = QStringLiteral("TfM_Comi06");
    d.caption = QStringLiteral("Dazuziv Ezirozired - Listagem de Comissão");
    d.controls = controls();
    d.steps = steps();
    d.modelControl = QStringLiteral("cbModelo");
    d.orderControl = QStringLiteral("cbOrdem");
    d.startDate = QStringLiteral("edtDe");
    d.endDate = QStringLiteral("edtAte");
    d.storeControl = QStringLiteral("edtCodigoLoj");
    d.namedClauses = {typedRates("{COMISSOES}", {{"edtComissao1", "COM1"},
                                                 {"edtComissao2", "COM2"},
                                                 {"edtComissao3", "COM3"},
                                                 {"edtComissao4", "COM4"},
                                                 {"edtComissao5", "COM5"}})};
    ListingModel m;
    m.number = 1;
    m.caption = QStringLiteral("LISTAGEM DE COMISSÃO POR COBRADOR");
    m.dataset = QStringLiteral("cdsRece01");
    m.shape = settledTitles("{COMISSOES}");
    const char* head = " ORDER BY R.LOJ_NOMEABR, R.PRE_APELIDO, ";
    m.orders = {SqlChoice{0, QString::fromLatin1(head) + QStringLiteral("R.REC_DATAVENC")},
                SqlChoice{1, QString::fromLatin1(head) + QStringLiteral("R.REC_DATAPAG")},
                SqlChoice{2, QString::fromLatin1(head) + QStringLiteral("R.CLI_NOME, R.REC_DATAVENC")}};
    m.layout = comi09();
    d.models = {m};
    d.displayFormats = {{QStringLiteral("CLI_CODIGO"), QString()}, {QStringLiteral("REC_DATAPAG"), QStringLiteral("dd/mm/yyyy")}, {QStringLiteral("PRE_CODIGO"), QString()},
                        {QStringLiteral("LOJ_CODIGO"), QString()}};
    return d;
}

}  // namespace LateBandCommission
