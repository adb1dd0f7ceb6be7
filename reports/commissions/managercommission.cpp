#include "reports/commissions/managercommission.h"

#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/reportdatasource.h"

namespace ManagerCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;

ClauseStep storeOf(const char* alias)
{
    return step(StepKind::Store, "edtCodigoLoj",
                {QStringLiteral(" AND %1.LOJ_CODIGO IN (?)").arg(QLatin1String(alias)),
                 QStringLiteral(" AND %1.LOJ_CODIGO = ?").arg(QLatin1String(alias))});
}

// The employees listed; the manager chosen narrows the rows, never the sums.
QList<ClauseStep> employeeSteps()
{
    return {fixed(QStringLiteral(" AND FUN.FUN_SITUACAO = 'A'")),
            step(StepKind::Value, "edtCodigoGer", {QStringLiteral(" AND FUN.FUN_CODIGO = ?")})};
}

QList<ClauseStep> saleSteps()
{
    return {step(StepKind::Period, "", {QStringLiteral(" AND VEN.VEN_DATABAIXA BETWEEN ? AND ?")}), storeOf("VEN"),
            step(StepKind::Value, "edtCodigoSit", {QStringLiteral(" AND VEN.SIT_CODIGO = ?")})};
}

// Instalments due in the period and still open.
QList<ClauseStep> reversalSteps()
{
    return {step(StepKind::Period, "", {QStringLiteral(" AND REC.REC_DATAVENC BETWEEN ? AND ?")}),
            fixed(QStringLiteral(" AND REC.REC_SITUACAO = 'A' AND FPG.FPG_CODIGORES = '5'")), storeOf("REC")};
}

// Instalments due before the period, paid at most the tolerance after their due date.
QList<ClauseStep> creditSteps()
{
    ClauseStep before = step(StepKind::Period, "", {QStringLiteral(" AND REC.REC_DATAVENC < ?")});
    ClauseStep tolerance = step(StepKind::Value, "edtDias", {QStringLiteral(" AND DATEDIFF(DAY FROM REC.REC_DATAVENC TO CAST(REC.REC_DATAPAG AS DATE)) <= ?")});
    tolerance.whenEmpty = QStringLiteral(" AND DATEDIFF(DAY FROM REC.REC_DATAVENC TO CAST(REC.REC_DATAPAG AS DATE)) <= 0");
    return {before, tolerance, fixed(QStringLiteral(" AND REC.REC_SITUACAO = 'L' AND FPG.FPG_CODIGORES = '5'")), storeOf("REC")};
}

QList<ClauseStep> debitSteps()
{
    return {step(StepKind::Period, "", {QStringLiteral(" AND REC.REC_DATAVENC BETWEEN ? AND ?")}),
            fixed(QStringLiteral(" AND REC.REC_SITUACAO = 'A' AND FUN.CLI_CODIGO IS NOT NULL"))};
}

const QString kInstalments = QStringLiteral(
    "(SELECT CAST(COALESCE(SUM(REC.REC_VALORPAGO), 0) AS NUMERIC(18,2)) FROM CONTASRECEBER REC"
    " JOIN FORMASPAG FPG ON FPG.FPG_CODIGO = REC.FPG_CODIGO WHERE 1=1%1)");

const QString kQuery = QStringLiteral(
    "SELECT FUN.FUN_CODIGO, FUN.FUN_APELIDO, FUN.FUN_COMISSAO, FUN.CLI_CODIGO,"
    " (SELECT CAST(COALESCE(SUM(VEN.VEN_TOTALLIQUIDO), 0) AS NUMERIC(18,2)) FROM VENDAS VEN WHERE 1=1{WHERE_VEN}) AS TOTALVENDA, ")
    + kInstalments.arg(QStringLiteral("{WHERE_EST}")) + QStringLiteral(" AS TOTALEST, ")
    + kInstalments.arg(QStringLiteral("{WHERE_CRE}"))
    + QStringLiteral(" AS TOTALCRE,"
                     " (SELECT CAST(COALESCE(SUM(COALESCE(REC.REC_VALORPAGO, 0)), 0) AS NUMERIC(18,2)) FROM CONTASRECEBER REC"
                     " WHERE REC.CLI_CODIGO = FUN.CLI_CODIGO{WHERE_DEB}) AS TOTALDESC"
                     " FROM FUNCIONARIOS FUN WHERE 1=1{WHERE} ORDER BY FUN.FUN_APELIDO, FUN.FUN_CODIGO");

Currency value(const ReportDataSource& d, const char* field)
{
    return Commission::fourPlaces(d.fieldValue(QString::fromLatin1(field)));
}

Currency base(const ReportDataSource& d)
{
    return value(d, "TOTALVENDA") + value(d, "TOTALCRE") - value(d, "TOTALEST");
}

Currency commission(const ReportDataSource& d)
{
    return Commission::percentOf(base(d), value(d, "FUN_COMISSAO"));
}

ListingLayout comi19()
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Comi19");
    l.title = QStringLiteral("LISTAGEM DE COMISSÃO DE VENDAS/ESTORNOS POR GERENTE");
    l.periodLead = QStringLiteral("GERENTE: ");
    l.periodLeadControl = QStringLiteral("edtGerente");
    l.totalsCaption = QStringLiteral("TOTAL:");
    l.columnHeaderBackground = QColor(0xF7, 0xF7, 0xF7);
    l.summaryBackground = QColor(0xF7, 0xF7, 0xF7);
    l.footerBackground = QColor(0xF7, 0xF7, 0xF7);
    // A row whose sales and credit equal its reversal and debit is not printed.
    l.rowHidden = [](const ReportDataSource& d) { return base(d) - value(d, "TOTALDESC") == Currency(); };
    l.columns = {column("CÓDIGO", "FUN_CODIGO", 12, Qt::AlignLeft),
                 column("VENDEDOR", "FUN_APELIDO", 24, Qt::AlignLeft),
                 column("COD.CLIENTE", "CLI_CODIGO", 14, Qt::AlignLeft),
                 column("TOT.VENDA", "TOTALVENDA", 16, Qt::AlignRight, true),
                 column("VLR. EST", "TOTALEST", 14, Qt::AlignRight, true),
                 column("VLR. CRÉD", "TOTALCRE", 14, Qt::AlignRight, true),
                 column("VLR. DESC", "TOTALDESC", 14, Qt::AlignRight, true),
                 column("% COM", "FUN_COMISSAO", 9),
                 rule("VLR. COM.", "qrVrCom", 14, commission),
                 rule("VLR.A.REC", "qrVrRec", 15, [](const ReportDataSource& d) { return commission(d) - value(d, "TOTALDESC"); })};
    return l;
}

}  // namespace

ListingDeclaration declaration()
{
    QList<ListingControl> controls = {
        code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "LOJA não cadastrada!"),
        searched(code("edtCodigoGer", "Gerente", "edtGerente", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO", "GERENTE não cadastrado!"),
                 "Func", "btnBuscarVendedor", "edtCodigoGer"),
        code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO", "SITUAÇÃO não cadastrada!!!"),
        plain("edtDias", "Dia Atraso", ControlKind::Code, "30"),
    };
    controls[1].searchHint = QStringLiteral("Pesquisa ( gerente )");
    controls[2].defaultText = QStringLiteral("2");
    controls << period();
    ListingDeclaration d = oneModelListing("TfM_Comi12", "Dazuziv Ezirozired - Comissão Gerente - Vendas/Estorno de Prestações",
                                           controls, employeeSteps(), "cdsVend10", kQuery, comi19());
    d.namedClauses = {{QStringLiteral("{WHERE_VEN}"), QStringLiteral("V"), saleSteps()},
                      {QStringLiteral("{WHERE_EST}"), QStringLiteral("E"), reversalSteps()},
                      {QStringLiteral("{WHERE_CRE}"), QStringLiteral("C"), creditSteps()},
                      {QStringLiteral("{WHERE_DEB}"), QStringLiteral("D"), debitSteps()}};
    d.displayFormats = {{QStringLiteral("FUN_CODIGO"), QString()}, {QStringLiteral("CLI_CODIGO"), QString()}};
    return d;
}

}  // namespace ManagerCommission
