#include "reports/commissions/firstinstalmentsalescommission.h"

#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/reportdatasource.h"

namespace FirstInstalmentSalesCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;

ClauseStep periodOf(const char* column)
{
    return step(StepKind::Period, "", {QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(QLatin1String(column))});
}

// The employees listed: active ones, of the store and the seller chosen.
QList<ClauseStep> employeeSteps()
{
    return {fixed(QStringLiteral(" AND FUN.FUN_SITUACAO = 'A'")),
            step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND FUN.LOJ_CODIGO IN (?)"), QStringLiteral(" AND FUN.LOJ_CODIGO = ?")}),
            step(StepKind::Value, "edtCodigoVen", {QStringLiteral(" AND FUN.FUN_CODIGO = ?")})};
}

// His sales settled in the period whose first payment form is not the instalment form.
QList<ClauseStep> saleSteps()
{
    return {periodOf("VEN.VEN_DATABAIXA"), fixed(QStringLiteral(" AND FPG.FPG_CODIGO <> 5")),
            step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND VEN.LOJ_CODIGO IN (?)"), QStringLiteral(" AND VEN.LOJ_CODIGO = ?")}),
            step(StepKind::Value, "edtCodigoVen", {QStringLiteral(" AND VEN.FUN_CODIGO = ?")}),
            step(StepKind::Value, "edtCodigoSit", {QStringLiteral(" AND VEN.SIT_CODIGO = ?")})};
}

// First instalments of his instalment sales paid in the period, from any store.
QList<ClauseStep> firstInstalmentSteps()
{
    return {periodOf("REC.REC_DATAPAG"),
            fixed(QStringLiteral(" AND REC.REC_DOC LIKE '%-%/01%' AND REC.REC_SITUACAO = 'L' AND FPG.FPG_CODIGORES = '5'")),
            step(StepKind::Value, "edtCodigoVen", {QStringLiteral(" AND REC.FUN_CODIGO = ?")})};
}

// His own instalments as a customer, due in the period and still open.
QList<ClauseStep> debitSteps()
{
    return {periodOf("REC.REC_DATAVENC"), fixed(QStringLiteral(" AND REC.REC_SITUACAO = 'A' AND FUN.CLI_CODIGO IS NOT NULL"))};
}

const QString kQuery = QStringLiteral(
    "SELECT FUN.FUN_CODIGO, FUN.FUN_APELIDO, FUN.FUN_COMISSAO, FUN.CLI_CODIGO,"
    " (SELECT CAST(COALESCE(SUM(VEN.VEN_TOTALLIQUIDO), 0) AS NUMERIC(18,2)) FROM VENDAS VEN"
    " JOIN FORMASPAG FPG ON FPG.FPG_CODIGO = VEN.FP1_CODIGO WHERE VEN.FUN_CODIGO = FUN.FUN_CODIGO{WHERE_VEN}) AS TOTALVENDA,"
    " (SELECT CAST(COALESCE(SUM(COALESCE(VEN.VEN_TOTALLIQUIDO, 0)), 0) AS NUMERIC(18,2)) FROM CONTASRECEBER REC"
    " JOIN VENDAS VEN ON VEN.VEN_NUMERO = REC.VEN_NUMERO JOIN FORMASPAG FPG ON FPG.FPG_CODIGO = REC.FPG_CODIGO"
    " WHERE REC.FUN_CODIGO = FUN.FUN_CODIGO{WHERE_REC}) AS TOTALREC,"
    " (SELECT CAST(COALESCE(SUM(COALESCE(REC.REC_VALORPAGO, 0)), 0) AS NUMERIC(18,2)) FROM CONTASRECEBER REC"
    " WHERE REC.CLI_CODIGO = FUN.CLI_CODIGO{WHERE_DEB}) AS TOTALDESC"
    " FROM FUNCIONARIOS FUN WHERE 1=1{WHERE} ORDER BY FUN.FUN_APELIDO, FUN.FUN_CODIGO");

Currency value(const ReportDataSource& d, const char* field)
{
    return Commission::fourPlaces(d.fieldValue(QString::fromLatin1(field)));
}

// The register percentage on the sales and the first instalments.
Currency commission(const ReportDataSource& d)
{
    return Commission::percentOf(value(d, "TOTALVENDA") + value(d, "TOTALREC"), value(d, "FUN_COMISSAO"));
}

ListingLayout comi18()
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Comi18");
    l.title = QStringLiteral("LISTAGEM DE COMISSÃO POR VENDEDOR VENDA/PAGAMENTO 1A PARCELA");
    l.periodLead = QStringLiteral("VENDEDOR: ");
    l.periodLeadControl = QStringLiteral("edtVendedor");
    l.totalsCaption = QStringLiteral("TOTAL:");
    l.columnHeaderBackground = QColor(0xF2, 0xF2, 0xF2);
    l.summaryBackground = QColor(0xF2, 0xF2, 0xF2);
    l.footerBackground = QColor(0xF2, 0xF2, 0xF2);
    // An employee with nothing in the period is not printed.
    l.rowHidden = [](const ReportDataSource& d) {
        return value(d, "TOTALVENDA") + value(d, "TOTALREC") + value(d, "TOTALDESC") == Currency();
    };
    l.columns = {column("CÓDIGO", "FUN_CODIGO", 14, Qt::AlignLeft),
                 column("VENDEDOR", "FUN_APELIDO", 30, Qt::AlignLeft),
                 column("COD.CLIENTE", "CLI_CODIGO", 16, Qt::AlignLeft),
                 column("TOT.VENDA", "TOTALVENDA", 18, Qt::AlignRight, true),
                 column("VR.REC 1a PARC", "TOTALREC", 20, Qt::AlignRight, true),
                 column("VR. DEB", "TOTALDESC", 16, Qt::AlignRight, true),
                 column("% COM", "FUN_COMISSAO", 10),
                 // The row's commission, as its total and the sister layouts show it.
                 rule("VR. COM.", "qrVrCom", 16, commission),
                 rule("VR.A.REC", "qrVrRec", 18, [](const ReportDataSource& d) { return commission(d) - value(d, "TOTALDESC"); })};
    return l;
}

}  // namespace

ListingDeclaration declaration()
{
    QList<ListingControl> controls = storeAndSeller("LOJA não cadastrada!!!", "VENDEDOR não cadastrado!");
    controls << code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO",
                     "SITUAÇÃO não cadastrada!!!")
             << period();
    controls[2].defaultText = QStringLiteral("2");
    ListingDeclaration d = oneModelListing("TfM_Comi11", "Dazuziv Ezirozired -  Comissão Vendedor 1a Parcela", controls,
                                           employeeSteps(), "cdsVend09", kQuery, comi18());
    d.namedClauses = {{QStringLiteral("{WHERE_VEN}"), QStringLiteral("V"), saleSteps()},
                      {QStringLiteral("{WHERE_REC}"), QStringLiteral("R"), firstInstalmentSteps()},
                      {QStringLiteral("{WHERE_DEB}"), QStringLiteral("D"), debitSteps()}};
    d.displayFormats = {{QStringLiteral("FUN_CODIGO"), QString()}, {QStringLiteral("CLI_CODIGO"), QString()}};
    return d;
}

}  // namespace FirstInstalmentSalesCommission
