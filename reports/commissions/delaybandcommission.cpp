#include "reports/commissions/delaybandcommission.h"

#include "reports/commissions/commissionbands.h"
#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/reportband.h"
#include "reports/engine/reportdatasource.h"

namespace DelayBandCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;

constexpr int kBands = 4;

ListingLayout comi20()
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Comi20");
    l.title = QStringLiteral("LISTAGEM DE COMISSÕES NA LIQUIDAÇÃO");
    l.periodLead = QStringLiteral("COBRADOR: ");
    l.periodLeadControl = QStringLiteral("edtCobrador");
    CommissionBands::BandedLayout b;
    b.columns = {{"DT. PAG", "REC_DATAPAG", 15},
                 {"DT. VENC", "REC_DATAVENC", 15},
                 {"DIAS ATR", "qrDias", 10, Qt::AlignRight},
                 {"CÓDIGO", "CLI_CODIGO", 11},
                 {"CLIENTE", "CLI_NOME", 44},
                 {"DOCUMENTO", "REC_DOC", 22},
                 {"VALOR PAGO", "qrValor", 18, Qt::AlignRight},
                 {"%", "qrPerc", 9, Qt::AlignRight},
                 {"COMISSÃO", "qrComissao", 16, Qt::AlignRight}};
    b.bandCaptions = {QStringLiteral("31 a 90 dd:"), QStringLiteral("91 a 180 dd:"), QStringLiteral("181 a 365 dd:"),
                      QStringLiteral("366 acima dd:")};
    b.bandStems = {QStringLiteral("090"), QStringLiteral("180"), QStringLiteral("365"), QStringLiteral("366")};
    b.totalFirst = false;
    b.collectorHeading = QStringLiteral("RESUMO COBRADOR:");
    b.reportHeading = QStringLiteral("RESUMO GERAL:");
    b.band = [](const ReportDataSource& d) {
        const char* rates[kBands] = {"COM1", "COM2", "COM3", "COM4"};
        const int band = Commission::delayBand(daysLate(d));
        return CommissionBands::RowBand{band, band >= 0 ? money(d, rates[band]) : Currency()};
    };
    b.value = collected;
    b.cells = [](ReportBand& band, const ReportDataSource& d) {
        band.item(QStringLiteral("qrDias"))->caption = QString::number(daysLate(d));
    };
    l.bands = CommissionBands::bands(std::move(b));
    return l;
}

QList<ListingControl> controls()
{
    QList<ListingControl> out = {
        code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "Loja não cadastrada!!!"),
        searched(code("edtCodigoCob", "Cobrador", "edtCobrador", "PRESTADORES", "PRE_APELIDO", "PRE_CODIGO", "COBRADOR não cadastrado!!!"),
                 "Pres", "btnPesqCobr", "edtCodigoCob", "Pesquisa ( cobrador )"),
        plain("edtDias", "Dias", ControlKind::Code, "31"),
        // A legend beside the four percentages; what it selects changes nothing.
        choice("rgIntervalo", "Intervalo",
               {QStringLiteral(">=31    E <= 90   ------------>"), QStringLiteral(">= 91   E <= 180 ------------>"),
                QStringLiteral(">= 181 E <= 365 ------------>"), QStringLiteral(">= 366 ------------------------>")},
               0, ControlKind::Radio),
    };
    out << rateEdits({QStringLiteral("4,00"), QStringLiteral("10,00"), QStringLiteral("15,00"), QStringLiteral("20,00")});
    return out << period();
}

}  // namespace

ListingDeclaration declaration()
{
    ListingDeclaration d;
    d.formClass = QStringLiteral("TfM_Comi13");
    d.caption = QStringLiteral("Dazuziv Ezirozired - Listagem de Comissão");
    d.controls = controls();
    // Settled, collected, visited titles of forms that are collected, paid more than the
    // minimum days after their due date.
    ClauseStep late = step(StepKind::Value, "edtDias", {QStringLiteral(" AND CAST(REC.REC_DATAPAG AS DATE) - REC.REC_DATAVENC > ?")});
    late.whenEmpty = QStringLiteral(" AND CAST(REC.REC_DATAPAG AS DATE) - REC.REC_DATAVENC > 0");
    d.steps = {
        fixed(QStringLiteral(" AND REC.PRE_CODIGO > 0 AND REC.REC_SITUACAO = 'L' AND REC.REC_DATAVISITA IS NOT NULL"
                             " AND FPG.FPG_COBRANCA = 'S'")),
        late,
        step(StepKind::Period, "", {QStringLiteral(" AND CAST(REC.REC_DATAPAG AS DATE) BETWEEN ? AND ?")}),
        step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND REC.LOJ_CODIGO IN (?)"), QStringLiteral(" AND REC.LOJ_CODIGO = ?")}),
        step(StepKind::Value, "edtCodigoCob", {QStringLiteral(" AND REC.PRE_CODIGO = ?")}),
    };
    d.modelControl = QStringLiteral("cbModelo");
    d.startDate = QStringLiteral("edtDe");
    d.endDate = QStringLiteral("edtAte");
    d.storeControl = QStringLiteral("edtCodigoLoj");
    d.namedClauses = {typedRates("{COMISSOES}",
                                 {{"edtComissao1", "COM1"}, {"edtComissao2", "COM2"}, {"edtComissao3", "COM3"}, {"edtComissao4", "COM4"}})};
    ListingModel m;
    m.number = 1;
    m.caption = QStringLiteral("LISTAGEM DE COMISSÃO POR COBRADOR");
    m.dataset = QStringLiteral("cdsRece01");
    m.shape = settledTitles("{COMISSOES}");
    m.orders = {SqlChoice{-1, QStringLiteral(" ORDER BY R.PRE_APELIDO, R.REC_DATAVENC")}};
    m.layout = comi20();
    d.models = {m};
    d.displayFormats = {{QStringLiteral("CLI_CODIGO"), QString()},
                        {QStringLiteral("PRE_CODIGO"), QString()},
                        {QStringLiteral("REC_DATAPAG"), QStringLiteral("dd/mm/yyyy")}};
    return d;
}

}  // namespace DelayBandCommission
