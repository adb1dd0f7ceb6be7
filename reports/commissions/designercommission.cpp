#include "reports/commissions/designercommission.h"
#include "reports/sales/salecells.h"

#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/reportdatasource.h"

namespace DesignerCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;

QList<ClauseStep> steps()
{
    ClauseStep situation = step(StepKind::Value, "edtCodigoSit", {QStringLiteral(" AND VEN.SIT_CODIGO = ?")});
    situation.whenEmpty = QStringLiteral(" AND VEN.SIT_CODIGO <= 2");
    return {step(StepKind::Period, "", {QStringLiteral(" AND VEN.VEN_DATA BETWEEN ? AND ?"),
                                        QStringLiteral(" AND VEN.VEN_DATABAIXA BETWEEN ? AND ?")},
                 "cbData"),
            step(StepKind::Value, "edtCodigoPre", {QStringLiteral(" AND PRJ.PRE_CODIGO = ?")}),
            situation,
            step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND VEN.LOJ_CODIGO IN (?)"), QStringLiteral(" AND VEN.LOJ_CODIGO = ?")})};
}

// Each payment line's charge by the factor of its form and plan (the first store's), kept
// exact so the layout rounds it once; none without a factor.
QString query()
{
    QStringList charges;
    for (int n = 1; n <= 5; ++n)
        charges << QStringLiteral("CAST(VEN.VEN_TOTALPP%1 AS NUMERIC(18,4)) * COALESCE((SELECT FIRST 1 F.FAT_INDICEDESC FROM FATORES F"
                                  " WHERE F.FPG_CODIGO = VEN.FP%1_CODIGO AND F.PLP_CODIGO = VEN.PP%1_CODIGO ORDER BY F.LOJ_CODIGO), 0)"
                                  " / 100 AS ENC%1")
                       .arg(n);
    return QStringLiteral("SELECT PRJ.VEN_NUMERO, PRJ.PRJ_COMISSAO, VEN.CLI_CODIGO, VEN.VEN_DATA, VEN.VEN_TOTALBRUTO,"
                          " VEN.VEN_TOTALLIQUIDO, VEN.VEN_TOTALDESC, COALESCE(VEN.VEN_VALORENT, 0) AS VEN_VALORENT,"
                          " COALESCE(VEN.VEN_VALORMON, 0) AS VEN_VALORMON, COALESCE(VEN.VEN_VALORENC, 0) AS VEN_VALORENC,"
                          " CLI.CLI_NOME, PRJ.PRE_CODIGO, PRE.PRE_APELIDO, FUN.FUN_APELIDO, ")
           + charges.join(QStringLiteral(", "))
           + QStringLiteral(" FROM PROJETOS PRJ JOIN VENDAS VEN ON VEN.VEN_NUMERO = PRJ.VEN_NUMERO"
                            " JOIN PRESTADORES PRE ON PRE.PRE_CODIGO = PRJ.PRE_CODIGO"
                            " JOIN CLIENTES CLI ON CLI.CLI_CODIGO = VEN.CLI_CODIGO JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = VEN.LOJ_CODIGO"
                            " LEFT JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO = VEN.FUN_CODIGO"
                            " WHERE 1=1{WHERE} ORDER BY VEN.VEN_DATA, PRE.PRE_APELIDO, PRJ.VEN_NUMERO");
}

Currency value(const ReportDataSource& d, const QString& field)
{
    return Commission::fourPlaces(d.fieldValue(field));
}

Currency recordedCharge(const ReportDataSource& d)
{
    return value(d, QStringLiteral("VEN_VALORENC"));
}

Currency calculatedCharge(const ReportDataSource& d)
{
    Currency charge;
    for (int n = 1; n <= 5; ++n)
        charge += value(d, QStringLiteral("ENC%1").arg(n));
    return charge;
}

using Charge = Currency (*)(const ReportDataSource&);

ListingLayout layout(const char* name, Charge charge, bool manual)
{
    ListingLayout l;
    l.name = QString::fromLatin1(name);
    l.title = QStringLiteral("LISTAGEM DE COMISSÃO POR PRESTADOR DE SERVIÇOS - PERÍODO DE ");
    l.titleKind = TitleKind::WithPeriod;
    l.landscape = true;
    l.groupField = QStringLiteral("PRE_APELIDO");
    l.groupHead = QStringLiteral("{PRE_APELIDO}");
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    l.totalsCaption = QStringLiteral("TOTAL:");
    LayoutColumn percent = column("% DESC", "qrPercDesc", 10);
    percent = SaleCells::named(percent, "DiscountPercent");
    l.columns = {column("NÚMERO", "VEN_NUMERO", 12, Qt::AlignLeft), column("DATA", "VEN_DATA", 14, Qt::AlignLeft),
                 column("CLIENTE", "CLI_NOME", 34, Qt::AlignLeft)};
    if (!manual)
        l.columns << column("VENDEDOR", "FUN_APELIDO", 18, Qt::AlignLeft);
    l.columns << column("VL. BRUTO", "VEN_TOTALBRUTO", 16, Qt::AlignRight, true)
              << column("VL. DESC.", "VEN_TOTALDESC", 14, Qt::AlignRight, true) << percent
              << column("VL.LÍQUIDO", "VEN_TOTALLIQUIDO", 16, Qt::AlignRight, true);
    if (manual)
        l.columns << column("VL. ENT", "VEN_VALORENT", 13) << column("VL.MONT", "VEN_VALORMON", 13);
    auto base = [charge](const ReportDataSource& d) { return value(d, QStringLiteral("VEN_TOTALLIQUIDO")) - charge(d); };
    l.columns << rule("VL. ENC.", "qrEncargo", 14, charge) << rule("VL. BASE", "qrBase", 16, base)
              << column("%", "PRJ_COMISSAO", 9)
              << rule("VL. COM.", "qrComissao", 15, [base](const ReportDataSource& d) {
                     return Commission::percentOf(base(d), value(d, QStringLiteral("PRJ_COMISSAO")));
                 });
    return l;
}

}  // namespace

ListingDeclaration declaration()
{
    QList<ListingControl> controls = storeProviderAndSituation("btnPesqPres");
    controls << choice("cbData", "Data", {QStringLiteral("Lançamento"), QStringLiteral("Baixa")}, 1);
    controls << period();
    // "Encargos" picks the layout: the recorded charge or the calculated one.
    ListingDeclaration d = oneModelListing("TfM_Comi04", "Dazuziv Ezirozired - Listagem de Comissões", controls, steps(),
                                           "cdsComi02", query(), layout("TfR_Comi05", recordedCharge, true));
    d.modelControl = QStringLiteral("cbModelo");
    d.models[0].caption = QStringLiteral("1 - Manual");
    ListingModel calculated = d.models[0];
    calculated.number = 2;
    calculated.caption = QStringLiteral("2 - Calculado");
    calculated.layout = layout("TfR_Comi06", calculatedCharge, false);
    d.models << calculated;
    d.displayFormats = {{QStringLiteral("VEN_NUMERO"), QString()}};
    return d;
}

}  // namespace DesignerCommission
