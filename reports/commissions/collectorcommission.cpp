#include "reports/commissions/collectorcommission.h"

#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/reportdatasource.h"

namespace CollectorCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;

QString document(const ReportDataSource& d)
{
    return d.fieldValue(QStringLiteral("REC_DOC")).toString();
}

// The typed percentage, or the fixed scale's rate (zero for a title the scale leaves out).
Currency typedRate(const ReportDataSource& d)
{
    return money(d, "TAXA");
}

Currency scaleRate(const ReportDataSource& d)
{
    return Commission::fixedScaleRate(daysLate(d), document(d)).value_or(Currency());
}

ListingLayout layout(const char* name, bool fixed, bool byCollector)
{
    ListingLayout l;
    l.name = QString::fromLatin1(name);
    l.title = QStringLiteral("LISTAGEM DE COMISSÕES POR COBRADOR");
    l.periodLead = QStringLiteral("COBRADOR: ");
    l.periodLeadControl = QStringLiteral("edtCobrador");
    l.columnHeaderBackground = QColor(0xDF, 0xDF, 0xDF);
    l.totalsCaption = QStringLiteral("TOTAL:");
    Currency (*rate)(const ReportDataSource&) = fixed ? scaleRate : typedRate;
    if (fixed)
        l.rowLeftOut = [](const ReportDataSource& d, const ListingHandOver&) {
            return !Commission::fixedScaleRate(daysLate(d), document(d));
        };
    LayoutColumn percent = rule("%", "qrPerc", 10, rate);
    percent.total = false;
    const char* days = fixed ? "DIAS" : "D. ATR";
    l.columns = {column("DT. PAG", "REC_DATAPAG", 15, Qt::AlignLeft), column("DT. VENC", "REC_DATAVENC", 15, Qt::AlignLeft)};
    if (qstrcmp(name, "TfR_Comi16") == 0)
        l.columns << column("DT. VISTA", "REC_DATAVISITA", 15, Qt::AlignLeft);
    else if (qstrcmp(name, "TfR_Comi17") == 0)
        l.columns << column("DT. LANC", "REC_DATALANC", 15, Qt::AlignLeft) << column("DT. VISITA", "REC_DATAVISITA", 15, Qt::AlignLeft);
    else if (fixed)
        // The entry date under its own heading (the visit date does not select these titles).
        l.columns << column("DT. LANÇ", "REC_DATALANC", 15, Qt::AlignLeft);
    l.columns << wholeNumber(days, "qrDias", 9, daysLate) << column("CÓDIGO", "CLI_CODIGO", 11, Qt::AlignLeft)
              << column("CLIENTE", "CLI_NOME", 44, Qt::AlignLeft) << column("DOCUMENTO", "REC_DOC", 22, Qt::AlignLeft)
              << rule(fixed ? (byCollector ? "VLR. PAGO" : "VR.PAGO") : "VALOR PAGO", "qrValor", 18, collected) << percent
              << rule(byCollector ? "VLR. COM" : "VR.COM", "qrComissao", 18,
                      [rate](const ReportDataSource& d) { return Commission::percentOf(collected(d), rate(d)); });
    if (byCollector) {
        l.groupField = QStringLiteral("PRE_APELIDO");
        l.groupHead = QStringLiteral("{PRE_CODIGO} - {PRE_APELIDO}");
        l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
        l.groupFooterBackground = QColor(0xF9, 0xF9, 0xF9);
    }
    return l;
}

ListingModel model(int number, const char* caption, ListingLayout l)
{
    ListingModel m;
    m.number = number;
    m.caption = QString::fromUtf8(caption);
    m.dataset = QStringLiteral("cdsRece01");
    m.shape = settledTitles("{TAXA}");
    m.orders = {SqlChoice{-1, QStringLiteral(" ORDER BY R.PRE_APELIDO, R.REC_DATAVENC")}};
    m.emptyMessage = QStringLiteral("Nenhum registro a ser listado");
    m.layout = std::move(l);
    return m;
}

}  // namespace

ListingDeclaration declaration()
{
    ListingDeclaration d;
    d.formClass = QStringLiteral("TfM_Comi10");
    d.caption = QStringLiteral("Dazuziv Ezirozired - Listagem de Comissão");
    ListingControl collector = searched(code("edtCodigoCob", "Cobrador", "edtCobrador", "PRESTADORES", "PRE_APELIDO", "PRE_CODIGO",
                                             "COBRADOR não cadastrado"),
                                        "Pres", "btnPesqCobr", "edtCodigoCob", "Pesquisa ( cobrador )");
    collector.fillsField = QStringLiteral("PRE_COMISSAO");
    collector.fillsAsMoney = true;
    collector.fillsControl = QStringLiteral("edtPerc");
    d.controls = {code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "Loja não cadastrada!!!"), collector,
                  plain("edtPerc", "% Comissão", ControlKind::Decimal, "0"), plain("edtDe", "Data Inicial", ControlKind::Date),
                  plain("edtAte", "Data Final", ControlKind::Date)};
    // Paid on or after a recorded visit, or a renegotiated document.
    ClauseStep visited = fixed(QStringLiteral(" AND ((REC.REC_DATAVISITA <= REC.REC_DATAPAG AND REC.REC_DATAVISITA IS NOT NULL)"
                                              " OR (REC.REC_DOC LIKE '%-R/%'))"));
    visited.models = {1, 2};
    d.steps = {
        fixed(QStringLiteral(" AND REC.PRE_CODIGO > 0 AND REC.REC_SITUACAO = 'L'")),
        step(StepKind::Period, "", {QStringLiteral(" AND CAST(REC.REC_DATAPAG AS DATE) BETWEEN ? AND ?")}),
        visited,
        step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND REC.LOJ_CODIGO IN (?)"), QStringLiteral(" AND REC.LOJ_CODIGO = ?")}),
        step(StepKind::Value, "edtCodigoCob", {QStringLiteral(" AND REC.PRE_CODIGO = ?")}),
    };
    d.modelControl = QStringLiteral("cbComissao");
    d.startDate = QStringLiteral("edtDe");
    d.endDate = QStringLiteral("edtAte");
    d.storeControl = QStringLiteral("edtCodigoLoj");
    d.namedClauses = {typedRates("{TAXA}", {{"edtPerc", "TAXA"}})};
    d.models = {
        model(1, "1 - Data de Pagamento Atrelada a Visitação - Comissão Digitada", layout("TfR_Comi16", false, false)),
        model(2, "2 - Data de Pagamento Atrelada a Visitação - Comissão Fixa", layout("TfR_Comi17", true, false)),
        model(3, "3 - Somente Data de Pagamento - Comissão Digitada", layout("TfR_Comi64", false, true)),
        model(4, "4 - Somente Data de Pagamento - Comissão Fixa", layout("TfR_Comi65", true, true)),
    };
    d.displayFormats = {{QStringLiteral("CLI_CODIGO"), QString()}, {QStringLiteral("REC_DATAPAG"), QStringLiteral("dd/mm/yyyy")}, {QStringLiteral("PRE_CODIGO"), QString()}};
    return d;
}

}  // namespace CollectorCommission
