#include "reports/commissions/latebandcommission.h"

#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/commissions/commissionbands.h"
#include "reports/engine/reportband.h"
#include "reports/engine/reportdatasource.h"

namespace LateBandCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;

constexpr int kBands = 5;

// A row's band and percentage: the renegotiation rate counts only while it is above zero.
CommissionBands::RowBand bandOf(const ReportDataSource& d)
{
    const char* rates[kBands] = {"COM1", "COM2", "COM3", "COM4", "COM5"};
    const bool renegotiated = money(d, "COM5") > Currency()
                              && Commission::renegotiatedDocument(d.fieldValue(QStringLiteral("REC_DOC")).toString());
    const int band = int(Commission::lateBand(daysLate(d), renegotiated));
    return {band, money(d, rates[band])};
}

ListingLayout comi09()
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Comi09");
    l.title = QStringLiteral("LISTAGEM DE COMISSÕES NA LIQUIDAÇÃO");
    l.periodLead = QStringLiteral("COBRADOR: ");
    l.periodLeadControl = QStringLiteral("edtCobrador");
    CommissionBands::BandedLayout b;
    b.columns = {{"CÓDIGO", "CLI_CODIGO", 11},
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
                 {"VLR. COM.", "qrComissao", 15, Qt::AlignRight}};
    b.bandCaptions = {QStringLiteral("01 a 15 dd:"), QStringLiteral("15 a 60 dd:"), QStringLiteral("61 a 150 dd:"),
                      QStringLiteral("151 acima dd:"), QStringLiteral("Renegociações:")};
    b.bandStems = {QStringLiteral("001"), QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("500"), QStringLiteral("R")};
    b.byStore = true;
    b.collectorHeading = QStringLiteral("RESUMO DO COBRADOR");
    b.storeHeading = QStringLiteral("RESUMO DA LOJA");
    b.reportHeading = QStringLiteral("RESUMO GERAL");
    b.band = bandOf;
    b.value = collected;
    b.cells = [](ReportBand& band, const ReportDataSource& d) {
        const Currency original = money(d, "REC_VALORORIG");
        band.item(QStringLiteral("qrDias"))->caption = QString::number(daysLate(d));
        band.item(QStringLiteral("qrVlrOrig"))->caption = ListingRules::formatted(original > Currency() ? original : money(d, "REC_VALOR"));
    };
    l.bands = CommissionBands::bands(std::move(b));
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
    out << rateEdits({QStringLiteral("0,00"), QStringLiteral("2,50"), QStringLiteral("3,50"), QStringLiteral("9,50"),
                      QStringLiteral("0,00")});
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
    ListingDeclaration d = titlesListing("TfM_Comi06", "Dazuziv Ezirozired - Listagem de Comissão", controls(), steps());
    d.orderControl = QStringLiteral("cbOrdem");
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
