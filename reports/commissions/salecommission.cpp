#include "reports/commissions/salecommission.h"
#include "reports/sales/salecells.h"

#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/reportdatasource.h"

#include <optional>

namespace SaleCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;

// A settled receivable of the sale that is its first instalment.
QString firstInstalmentPaid()
{
    return QStringLiteral(" AND EXISTS(SELECT 1 FROM CONTASRECEBER REC WHERE VEN.VEN_NUMERO = REC.VEN_NUMERO"
                          " AND REC.REC_SITUACAO = 'L'")
           + firstInstalment(QStringLiteral("REC.REC_DOC")) + QLatin1Char(')');
}

const QList<int> kAllButReversals = {1, 2, 3, 4, 6, 7, 8, 9};

QList<ClauseStep> steps()
{
    ClauseStep situation = step(StepKind::Value, "edtCodigoSit", {QStringLiteral(" AND VEN.SIT_CODIGO = ?")});
    situation.whenEmpty = QStringLiteral(" AND VEN.SIT_CODIGO <= 2");
    ClauseStep period = step(StepKind::Period, "", {QStringLiteral(" AND VEN.VEN_DATA BETWEEN ? AND ?"),
                                                    QStringLiteral(" AND VEN.VEN_DATABAIXA BETWEEN ? AND ?")},
                             "cbData");
    period.models = kAllButReversals;
    // Option 05 reads the two dates the other way round and also takes the sales sold before
    // the period and cancelled in it.
    const QString cancelled = QStringLiteral(" OR (VEN.VEN_DATACANC BETWEEN ? AND ? AND VEN.VEN_DATA < ?))");
    ClauseStep reversals = step(StepKind::Period, "", {QStringLiteral(" AND (VEN.VEN_DATABAIXA BETWEEN ? AND ?") + cancelled,
                                                       QStringLiteral(" AND (VEN.VEN_DATA BETWEEN ? AND ?") + cancelled},
                                "cbData");
    reversals.models = {5};
    ClauseStep kind = step(StepKind::Choice, "cbTipoVenda",
                           {QStringLiteral(" AND VEN.VEN_TIPO = 'I'"), QStringLiteral(" AND VEN.VEN_TIPO = 'E'"), QString()});
    kind.models = kAllButReversals;
    // Option 05 filters the kind by the sale date only.
    ClauseStep kindOfReversals = kind;
    kindOfReversals.models = {5};
    kindOfReversals.onlyWhen = QStringLiteral("cbData");
    kindOfReversals.onlyWhenItem = 1;
    return {
        period,
        reversals,
        kind,
        kindOfReversals,
        step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND VEN.LOJ_CODIGO IN (?)"), QStringLiteral(" AND VEN.LOJ_CODIGO = ?")}),
        situation,
        step(StepKind::Value, "edtCodigoVen", {QStringLiteral(" AND VEN.FUN_CODIGO = ?")}),
        step(StepKind::Value, "edtCodigoCor", {QStringLiteral(" AND VEN.PRE_CODIGO = ?")}),
        step(StepKind::Value, "edtCodigoGer", {QStringLiteral(" AND VEN.GER_CODIGO = ?")}),
        step(StepKind::Choice, "cb1aParcelaPaga", {firstInstalmentPaid(), QString()}),
        fixed(QStringLiteral(" AND VEN.VEN_TIPO IN ('I','E','C','S')")),
    };
}

// Option 05's receipts of the period paid before their due date with more discount than
// interest, of the sales of the store and seller filtered.
QList<ClauseStep> receiptSteps()
{
    QList<ClauseStep> out = {
        step(StepKind::Period, "", {QStringLiteral(" AND CXA.CXA_DATA BETWEEN ? AND ?")}),
        fixed(QStringLiteral(" AND CXA.CXA_DATA < CXA.CXA_DATAVENC AND COALESCE(CXA.CXA_DESCONTO, 0) - COALESCE(CXA.CXA_JUROS, 0) > 0")),
        step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND VEN.LOJ_CODIGO IN (?)"), QStringLiteral(" AND VEN.LOJ_CODIGO = ?")}),
        step(StepKind::Value, "edtCodigoVen", {QStringLiteral(" AND VEN.FUN_CODIGO = ?")}),
    };
    for (ClauseStep& s : out)
        s.models = {5};
    return out;
}

// On the point-of-sale system option 07 reads the fiscal exits: period, store, situation and
// seller on them; the sales documents' own filters do not apply there.
QList<ClauseStep> pointOfSaleSteps()
{
    ClauseStep situation = step(StepKind::Value, "edtCodigoSit", {QStringLiteral(" AND SDA.SIT_CODIGO = ?")});
    situation.whenEmpty = QStringLiteral(" AND SDA.SIT_CODIGO <= 2");
    QList<ClauseStep> out = {
        step(StepKind::Period, "", {QStringLiteral(" AND SDA.SDA_DATA BETWEEN ? AND ?"),
                                    QStringLiteral(" AND SDA.SDA_DATABAIXA BETWEEN ? AND ?")},
             "cbData"),
        step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND SDA.LOJ_CODIGO IN (?)"), QStringLiteral(" AND SDA.LOJ_CODIGO = ?")}),
        situation,
        step(StepKind::Value, "edtCodigoVen", {QStringLiteral(" AND SDA.FUN_CODIGO = ?")}),
    };
    for (ClauseStep& s : out)
        s.models = {7};
    return out;
}

// One row per sale; beside the columns every option reads, the seller's register percentage
// and each payment line's fees, so the layouts need no list of their own.
QString saleSelect()
{
    QStringList plans, forms;
    for (int n = 1; n <= 5; ++n) {
        plans << QStringLiteral("VEN.VEN_TOTALPP%1, VEN.FP%1_CODIGO, COALESCE(FP%1.FPG_TAXAADM, 0) AS FP%1_TAXAADM,"
                                " COALESCE(FP%1.FPG_ACRESCFINANCEIRO, 0) AS FP%1_ACRESCFINANCEIRO")
                     .arg(n);
        forms << QStringLiteral(" LEFT JOIN FORMASPAG FP%1 ON FP%1.FPG_CODIGO = VEN.FP%1_CODIGO").arg(n);
    }
    return QStringLiteral(
               "SELECT VEN.VEN_NUMERO, VEN.FUN_CODIGO, VEN.SIT_CODIGO, VEN.LOJ_CODIGO, VEN.CLI_CODIGO, VEN.VEN_TIPO, VEN.VEN_DATA,"
               " VEN.VEN_TOTALBRUTO, VEN.VEN_TOTALLIQUIDO, VEN.VEN_TOTALDESC, VEN.VEN_QUANT, CLI.CLI_NOME, SIT.SIT_DESCRICAO,"
               " FUN.FUN_APELIDO, LOJ.LOJ_NOMEABR, COALESCE(VEN.VEN_VALORENT, 0) AS VEN_VALORENT,"
               " COALESCE(VEN.VEN_VALORMON, 0) AS VEN_VALORMON, COALESCE(VEN.VEN_VALORENC, 0) AS VEN_VALORENC,"
               " COALESCE(VEN.FUN_COMISSAO, 0) AS FUN_COMISSAO, ")
           + plans.join(QStringLiteral(", "))
           + QStringLiteral(", VEN.VEN_DATABASE5 AS VEN_DATADESC, VEN.VEN_DATABAIXA, VEN.USU_CODIGO, USU.USU_APELIDO,"
                            " USU.USU_PERCCOMISSAO, COALESCE(VEN.PRE_COMISSAO, 0) AS PRE_COMISSAO,"
                            " COALESCE(VEN.GER_COMISSAO, 0) AS GER_COMISSAO, PRE.PRE_APELIDO, GER.FUN_APELIDO AS GER_APELIDO,"
                            " COALESCE(FUN.FUN_COMISSAO, 0) AS FUN_PERCCADASTRO"
                            " FROM VENDAS VEN JOIN CLIENTES CLI ON CLI.CLI_CODIGO = VEN.CLI_CODIGO"
                            " JOIN SITUACAO SIT ON SIT.SIT_CODIGO = VEN.SIT_CODIGO"
                            " JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = VEN.LOJ_CODIGO"
                            " JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO = VEN.FUN_CODIGO"
                            " JOIN USUARIOS USU ON USU.USU_CODIGO = VEN.USU_CODIGO"
                            " LEFT JOIN PRESTADORES PRE ON PRE.PRE_CODIGO = VEN.PRE_CODIGO"
                            " LEFT JOIN FUNCIONARIOS GER ON GER.FUN_CODIGO = VEN.GER_CODIGO")
           + forms.join(QString());
}

QString saleQuery()
{
    return saleSelect() + QStringLiteral(" WHERE 1=1{WHERE} ORDER BY VEN.FUN_CODIGO, VEN.VEN_DATA, VEN.VEN_NUMERO");
}

// Option 05: the sales, and after them each anticipation-discount receipt as a row of
// situation 0 whose discount is the receipt's discount less its interest. The register
// percentage of a receipt whose seller is not registered stays null.
QString reversalQuery()
{
    QString paymentLines;
    for (int n = 1; n <= 5; ++n)
        paymentLines += QStringLiteral(" 0, 0, 0, 0,");
    return QStringLiteral("SELECT R.* FROM (") + saleSelect()
           + QStringLiteral(" WHERE 1=1{WHERE} UNION ALL"
                            " SELECT VEN.VEN_NUMERO, VEN.FUN_CODIGO, 0, VEN.LOJ_CODIGO, VEN.CLI_CODIGO, VEN.VEN_TIPO, VEN.VEN_DATA,"
                            " 0, 0, COALESCE(CXA.CXA_DESCONTO, 0) - COALESCE(CXA.CXA_JUROS, 0), 0, CLI.CLI_NOME, SIT.SIT_DESCRICAO,"
                            " FUN.FUN_APELIDO, LOJ.LOJ_NOMEABR, 0, 0, 0, 0,")
           + paymentLines
           + QStringLiteral(" CXA.CXA_DATA, CXA.CXA_DATA, VEN.USU_CODIGO, USU.USU_APELIDO, USU.USU_PERCCOMISSAO, 0, 0, ' ', ' ',"
                            " CASE WHEN FUN.FUN_CODIGO IS NULL THEN NULL ELSE COALESCE(FUN.FUN_COMISSAO, 0) END"
                            " FROM CAIXAS CXA JOIN VENDAS VEN ON VEN.VEN_NUMERO = CXA.VEN_NUMERO"
                            " JOIN CLIENTES CLI ON CLI.CLI_CODIGO = VEN.CLI_CODIGO"
                            " JOIN SITUACAO SIT ON SIT.SIT_CODIGO = VEN.SIT_CODIGO"
                            " JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = VEN.LOJ_CODIGO"
                            " JOIN USUARIOS USU ON USU.USU_CODIGO = VEN.USU_CODIGO"
                            " LEFT JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO = VEN.FUN_CODIGO"
                            " WHERE 1=1{WHERE2}) R ORDER BY R.FUN_CODIGO, R.VEN_DATA, R.VEN_NUMERO, R.SIT_CODIGO DESC");
}

// One row per seller: his register percentage and his net sales (without the surcharge for
// the waiters' option).
QString sellerQuery(const char* net)
{
    return QStringLiteral("SELECT VEN.FUN_CODIGO AS CODIGO, FUN.FUN_APELIDO AS NOME, COALESCE(FUN.FUN_COMISSAO, 0) AS PERCCOMISSAO,"
                          " CAST(SUM(%1) AS NUMERIC(18,2)) AS VEN_TOTALLIQUIDO FROM VENDAS VEN"
                          " JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO = VEN.FUN_CODIGO WHERE 1=1{WHERE}"
                          " GROUP BY 1, 2, 3 ORDER BY 2")
        .arg(QLatin1String(net));
}

// Option 07 on the point-of-sale system: the sellers' net of the fiscal exits.
const QString kPointOfSaleSellers = QStringLiteral(
    "SELECT SDA.FUN_CODIGO AS CODIGO, FUN.FUN_APELIDO AS NOME, COALESCE(FUN.FUN_COMISSAO, 0) AS PERCCOMISSAO,"
    " CAST(SUM(SDA.SDA_LIQUIDO) AS NUMERIC(18,2)) AS VEN_TOTALLIQUIDO FROM SAIDAS_APOIO SDA"
    " JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO = SDA.FUN_CODIGO WHERE 1=1{WHERE} GROUP BY 1, 2, 3 ORDER BY 2");

// The bases.
Currency netLessChargeAssemblyDelivery(const ReportDataSource& d)
{
    return money(d, "VEN_TOTALLIQUIDO") - (money(d, "VEN_VALORENC") + money(d, "VEN_VALORMON") + money(d, "VEN_VALORENT"));
}

Currency netLessDeliveryAssembly(const ReportDataSource& d)
{
    return money(d, "VEN_TOTALLIQUIDO") - (money(d, "VEN_VALORENT") + money(d, "VEN_VALORMON"));
}

// Each payment line's administration fee and financing surcharge, each kept to four places.
Currency paymentFees(const ReportDataSource& d)
{
    Currency fees;
    for (int n = 1; n <= 5; ++n) {
        const Currency amount = Commission::fourPlaces(d.fieldValue(QStringLiteral("VEN_TOTALPP%1").arg(n)));
        fees += Commission::percentOf(amount, Commission::fourPlaces(d.fieldValue(QStringLiteral("FP%1_TAXAADM").arg(n))));
        fees += Commission::percentOf(amount,
                                      Commission::fourPlaces(d.fieldValue(QStringLiteral("FP%1_ACRESCFINANCEIRO").arg(n))));
    }
    return fees;
}

Currency netLessFeesDeliveryAssembly(const ReportDataSource& d)
{
    return netLessDeliveryAssembly(d) - paymentFees(d);
}

LayoutColumn discountPercent(const char* caption)
{
    LayoutColumn c = column(caption, "qrPercDesc", 10);
    return SaleCells::named(c, "DiscountPercent");
}

LayoutColumn totalsOnly(const char* caption, const char* field, qreal width)
{
    LayoutColumn c = column(caption, field, width, Qt::AlignRight, true);
    c.totalsOnly = true;
    return c;
}

QList<LayoutColumn> saleColumns(const char* store, bool kind)
{
    QList<LayoutColumn> out = {column("NÚMERO", "VEN_NUMERO", 12, Qt::AlignLeft), column("DATA", "VEN_DATA", 14, Qt::AlignLeft),
                               column(store, "LOJ_NOMEABR", 14, Qt::AlignLeft)};
    if (kind)
        out << column("TV", "VEN_TIPO", 5, Qt::AlignLeft);
    out << column("CLIENTE", "CLI_NOME", 36, Qt::AlignLeft);
    return out;
}

ListingLayout frame(const char* name, const char* title)
{
    ListingLayout l;
    l.name = QString::fromLatin1(name);
    l.title = QString::fromUtf8(title);
    l.periodLead = QStringLiteral("VENDEDOR: ");
    l.periodLeadControl = QStringLiteral("edtVendedor");
    l.summaryBackground = QColor(0xEF, 0xEF, 0xEF);
    return l;
}

ListingLayout withPeriodInTitle(ListingLayout l)
{
    l.titleKind = TitleKind::WithPeriod;
    l.title += QStringLiteral(" <<PERÍODO DE ");
    l.titleEnd = QStringLiteral(">>");
    return l;
}

ListingLayout bySeller(ListingLayout l, const char* head, const char* footer, const char* summary)
{
    l.groupField = QStringLiteral("FUN_APELIDO");
    l.groupHead = QString::fromUtf8(head);
    l.groupTotalsCaption = QString::fromUtf8(footer);
    l.totalsCaption = QString::fromUtf8(summary);
    return l;
}

const char* kTitle = "LISTAGEM DE COMISSÃO POR VENDEDOR";

ListingLayout comi04()
{
    ListingLayout l = bySeller(withPeriodInTitle(frame("TfR_Comi04", kTitle)), "VENDEDOR: {FUN_CODIGO}-{FUN_APELIDO}",
                               "TOTAL DO VENDEDOR:", "TOTAL:");
    l.landscape = true;
    l.columns = saleColumns("LOJA", true);
    l.columns << column("VL.BRUTO", "VEN_TOTALBRUTO", 16, Qt::AlignRight, true)
              << column("VL.DESC.", "VEN_TOTALDESC", 14, Qt::AlignRight, true) << discountPercent("% D/A")
              << column("TOT.VENDA", "VEN_TOTALLIQUIDO", 16, Qt::AlignRight, true)
              << totalsOnly("VL.ENC", "VEN_VALORENC", 13) << totalsOnly("VL.MONT", "VEN_VALORMON", 13)
              << totalsOnly("VL.ENTR", "VEN_VALORENT", 13)
              << rule("TOT.LÍQ", "qrTotLiq", 16, netLessChargeAssemblyDelivery) << column("% COM", "FUN_COMISSAO", 10)
              << rule("VLR. COM.", "qrComissao", 15, [](const ReportDataSource& d) {
                     return Commission::percentOf(netLessChargeAssemblyDelivery(d), money(d, "FUN_COMISSAO"));
                 });
    return l;
}

ListingLayout comi13()
{
    ListingLayout l = frame("TfR_Comi13", kTitle);
    l.totalsCaption = QStringLiteral("TOTAL:");
    l.columns = saleColumns("LOJA", true);
    l.columns << column("BRUTO", "VEN_TOTALBRUTO", 16, Qt::AlignRight, true)
              << column("DESCONTO", "VEN_TOTALDESC", 14, Qt::AlignRight, true) << discountPercent("% D/A")
              << column("TOT. LÍQ", "VEN_TOTALLIQUIDO", 16, Qt::AlignRight, true) << column("% COM", "FUN_PERCCADASTRO", 10)
              << rule("VR. COM.", "qrComissao", 15, [](const ReportDataSource& d) {
                     return Commission::percentOf(money(d, "VEN_TOTALLIQUIDO"), money(d, "FUN_PERCCADASTRO"));
                 });
    return l;
}

// Options 03 and 06: the net less delivery and assembly (and the payment-form fees), at the
// seller's register percentage.
ListingLayout netLess(const char* name, Currency (*base)(const ReportDataSource&))
{
    ListingLayout l = bySeller(frame(name, kTitle), "{FUN_APELIDO}", "SUB-TOTAL DO VENDEDOR:", "TOTAL GERAL:");
    l.columns = saleColumns("LJ", false);
    l.columns << column("VLR.BRUTO", "VEN_TOTALBRUTO", 16, Qt::AlignRight, true)
              << column("VLR.DESC.", "VEN_TOTALDESC", 14, Qt::AlignRight, true) << discountPercent("%")
              << column("TOT VENDA", "VEN_TOTALLIQUIDO", 16, Qt::AlignRight, true)
              << column("VLR. ENT", "VEN_VALORENT", 13, Qt::AlignRight, true)
              << column("VLR.MONT", "VEN_VALORMON", 13, Qt::AlignRight, true) << rule("TOT. LÍQ", "qrTotLiq", 16, base)
              << rule("VLR. COM.", "qrComissao", 15, [base](const ReportDataSource& d) {
                     return Commission::percentOf(base(d), money(d, "FUN_PERCCADASTRO"));
                 });
    return l;
}

LayoutTotal sumLine(const char* caption, const char* field)
{
    LayoutTotal t;
    t.caption = QString::fromUtf8(caption);
    t.field = QString::fromLatin1(field);
    return t;
}

ListingLayout comi08()
{
    ListingLayout l = frame("TfR_Comi08", kTitle);
    l.columns = saleColumns("LOJA", true);
    l.columns << column("BRUTO", "VEN_TOTALBRUTO", 16) << column("DESCONTO", "VEN_TOTALDESC", 14) << discountPercent("% D/A")
              << column("TOT.VENDA", "VEN_TOTALLIQUIDO", 16) << rule("TOT.LÍQ", "qrTotLiq", 16, netLessChargeAssemblyDelivery)
              << column("COMISSÃO", "FUN_COMISSAO", 15);
    l.columns[l.columns.size() - 2].total = false;
    l.summaryColumnTotals = false;
    l.totals = {sumLine("VR. BRUTO:", "VEN_TOTALBRUTO"),    sumLine("VR. DESCONTO:", "VEN_TOTALDESC"),
                sumLine("VR. LÍQUIDO:", "VEN_TOTALLIQUIDO"), sumLine("VR. ENTREGAS:", "VEN_VALORENT"),
                sumLine("VR. MONTAGENS:", "VEN_VALORMON"),   sumLine("VR. ENCARGOS:", "VEN_VALORENC"),
                sumLine("TOTAL DA COMISSÃO:", "FUN_COMISSAO")};
    return l;
}

ListingLayout comi58()
{
    ListingLayout l = frame("TfR_Comi58", "LISTAGEM DE COMISSÃO POR VENDEDOR ");
    l.periodLeadControl.clear();
    l.totalsCaption = QStringLiteral("TOTAL:");
    l.columns = {column("CÓDIGO", "CODIGO", 14, Qt::AlignLeft), column("NOME", "NOME", 60, Qt::AlignLeft),
                 column("VLR. VENDA", "VEN_TOTALLIQUIDO", 20, Qt::AlignRight, true), column("% COM", "PERCCOMISSAO", 12),
                 rule("VLR. COM.", "qrComissao", 20, [](const ReportDataSource& d) {
                     return Commission::percentOf(money(d, "VEN_TOTALLIQUIDO"), money(d, "PERCCOMISSAO"));
                 })};
    return l;
}

ListingLayout comi70()
{
    ListingLayout l = bySeller(withPeriodInTitle(frame("TfR_Comi70", "LISTAGEM DE COMISSÃO POR VENDEDOR/GERENTE/INTERMEDIADOR DE VENDAS")),
                               "VENDEDOR: {FUN_CODIGO}-{FUN_APELIDO}", "TOTAL DO VENDEDOR:", "TOTAL:");
    l.landscape = true;
    l.columns = saleColumns("LOJA", true);
    auto on = [](const char* rate) {
        return [rate](const ReportDataSource& d) { return Commission::percentOf(money(d, "VEN_TOTALLIQUIDO"), money(d, rate)); };
    };
    l.columns << column("INT. VENDA", "PRE_APELIDO", 16, Qt::AlignLeft) << column("GERENTE", "GER_APELIDO", 16, Qt::AlignLeft)
              << column("VL.BRUTO", "VEN_TOTALBRUTO", 15, Qt::AlignRight, true)
              << column("VL.DESC.", "VEN_TOTALDESC", 13, Qt::AlignRight, true) << discountPercent("% D/A")
              << column("VL. LÍQ.", "VEN_TOTALLIQUIDO", 15, Qt::AlignRight, true) << column("% INT", "PRE_COMISSAO", 9)
              << rule("VL.INT", "qrComInt", 13, on("PRE_COMISSAO")) << column("% GER", "GER_COMISSAO", 9)
              << rule("VL.GER", "qrComGer", 13, on("GER_COMISSAO")) << column("% VD", "FUN_COMISSAO", 9)
              << rule("VLR. COM.", "qrComissao", 13, on("FUN_COMISSAO"));
    return l;
}

// Option 05's figures of the row; a receipt whose seller is not registered has none.
std::optional<Commission::ReversalFigures> reversalFigures(const ReportDataSource& d)
{
    const QVariant rate = d.fieldValue(QStringLiteral("FUN_PERCCADASTRO"));
    if (rate.isNull())
        return std::nullopt;
    return Commission::withReversals(d.fieldValue(QStringLiteral("SIT_CODIGO")).toInt(), money(d, "VEN_TOTALLIQUIDO"),
                                     money(d, "VEN_TOTALDESC"), Commission::fourPlaces(rate));
}

NamedCellRef reversalCell(const char* name, Currency Commission::ReversalFigures::*figure)
{
    auto cell = std::make_shared<NamedCell>();
    cell->name = QString::fromLatin1(name);
    cell->row = [figure](const ReportDataSource& d, const ListingHandOver&, const ListingLayout&, const LayoutColumn&, Currency& v) {
        const auto f = reversalFigures(d);
        v = f ? (*f).*figure : Currency();
        return f ? ListingRules::formatted(v) : QString();
    };
    return cell;
}

LayoutTotal situationLine(const char* caption, const char* field, int situation)
{
    LayoutTotal t = sumLine(caption, field);
    t.when = [situation](const ReportDataSource& d) { return d.fieldValue(QStringLiteral("SIT_CODIGO")).toInt() == situation; };
    return t;
}

LayoutTotal cellLine(const char* caption, NamedCellRef cell)
{
    LayoutTotal t;
    t.caption = QString::fromUtf8(caption);
    t.named = std::move(cell);
    return t;
}

ListingLayout comi34()
{
    ListingLayout l = frame("TfR_Comi34", "LISTAGEM DE COMISSÃO POR VENDEDOR - COM ESTORNOS");
    auto shown = [](const char* caption, const char* name, Currency Commission::ReversalFigures::*figure) {
        LayoutColumn c = column(caption, name, 14);
        c.cell = CellKind::Named;
        c.named = reversalCell(name, figure);
        return c;
    };
    l.columns = {column("NÚMERO", "VEN_NUMERO", 11, Qt::AlignLeft),  column("DT.VEND", "VEN_DATA", 13, Qt::AlignLeft),
                 column("DT.BAIX", "VEN_DATABAIXA", 13, Qt::AlignLeft), column("DT.DESC", "VEN_DATADESC", 13, Qt::AlignLeft),
                 column("LJ", "LOJ_CODIGO", 5, Qt::AlignLeft),        column("TV", "VEN_TIPO", 5, Qt::AlignLeft),
                 column("ST", "SIT_CODIGO", 5, Qt::AlignLeft),        column("CLIENTE", "CLI_NOME", 30, Qt::AlignLeft),
                 column("VLR.BRUTO", "VEN_TOTALBRUTO", 15),           column("VLR.DESC", "VEN_TOTALDESC", 13),
                 discountPercent("% D/A"),                            column("VLR. LÍQ.", "VEN_TOTALLIQUIDO", 15),
                 column("%COM (6)", "FUN_PERCCADASTRO", 10),
                 shown("VL. COM.", "qrComissao", &Commission::ReversalFigures::commission),
                 shown("VL. EST", "qrEstorno", &Commission::ReversalFigures::reversal)};
    l.summaryColumnTotals = false;
    const NamedCellRef commissions = reversalCell("Comissoes", &Commission::ReversalFigures::toCommissions);
    const NamedCellRef reversals = reversalCell("Estornos", &Commission::ReversalFigures::toReversals);
    auto toReceive = std::make_shared<NamedCell>();
    toReceive->name = QStringLiteral("AReceber");
    toReceive->row = [](const ReportDataSource& d, const ListingHandOver&, const ListingLayout&, const LayoutColumn&, Currency& v) {
        const auto f = reversalFigures(d);
        v = f ? f->toCommissions - f->toReversals : Currency();
        return QString();
    };
    l.totals = {situationLine("VLR. BRUTO DO PERÍODO 1 :", "VEN_TOTALBRUTO", 2),
                situationLine("VLR. DESCONTO DO PERÍODO 2 :", "VEN_TOTALDESC", 2),
                situationLine("VLR. LÍQUIDO DO PERÍODO 3 :", "VEN_TOTALLIQUIDO", 2),
                situationLine("VLR. DOS CANCEL. P/ESTORNO 4 :", "VEN_TOTALLIQUIDO", 3),
                situationLine("VLR. DOS DESCONTOS P/ ESTORNO 5 :", "VEN_TOTALDESC", 0),
                cellLine("TOTAL DA COMISSÃO SOBRE VLR. LÍQ. 7=((1-2)*6)/100:", commissions),
                cellLine("TOTAL COMISSÃO SOBRE O ESTORNO 8=((4+5) * 6)/100:", reversals),
                cellLine("TOTAL COMISSÃO A RECEBER 9=(7-8):", toReceive)};
    return l;
}

ListingModel model(int number, const char* caption, const char* dataset, const QString& shape, ListingLayout layout)
{
    ListingModel m;
    m.number = number;
    m.caption = QString::fromUtf8(caption);
    m.dataset = QString::fromLatin1(dataset);
    m.shape = shape;
    m.layout = std::move(layout);
    return m;
}

}  // namespace

bool orderSystemOnly(int model)
{
    return model >= 1 && model <= 6;
}

ListingDeclaration declaration(bool pointOfSale)
{
    ListingDeclaration d;
    d.formClass = QStringLiteral("TfM_Comi03");
    d.caption = QStringLiteral("Dazuziv Ezirozired - Listagem de Comissões");
    ListingControl stores = plain("edtCodigoLoj", "Loja(s) - ex: (1,2,3,..)", ControlKind::CodeList);
    d.controls = {
        stores,
        searched(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO",
                      "VENDEDOR não cadastrado!"),
                 "Func", "btnPesqVend", "edtCodigoVen"),
        searched(code("edtCodigoCor", "Corretor", "edtCorretor", "PRESTADORES", "PRE_APELIDO", "PRE_CODIGO",
                      "CORRETOR não cadastrado!"),
                 "Pres", "btnPesqCore", "edtCodigoCor"),
        searched(code("edtCodigoGer", "Gerente", "edtGerente", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO",
                      "GERENTE não cadastrado!"),
                 "Func", "btnPesqGer", "edtCodigoGer"),
        code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO", "SITUAÇÃO não cadastrada!"),
        choice("cb1aParcelaPaga", "1a. Parcela Paga", {QStringLiteral("1 - Sim"), QStringLiteral("2 - Não")}, 1),
        choice("cbTipoVenda", "Tipo",
               {QStringLiteral("0 - Vendas interna"), QStringLiteral("1 - Vendas Externa"), QStringLiteral("9 - Todos")}, 2),
        choice("cbData", "Data", {QStringLiteral("1 - Lançamento"), QStringLiteral("2 - Baixa")}, 1),
        plain("edtDe", "Data Inicial", ControlKind::Date),
        plain("edtAte", "Data Final", ControlKind::Date),
    };
    d.controls[1].searchHint = QStringLiteral("Pesquisa ( vendedor )");
    d.controls[2].searchHint = QStringLiteral("Pesquisa ( corretor )");
    d.controls[3].searchHint = QStringLiteral("Pesquisa ( gerente )");
    d.controls[4].defaultText = QStringLiteral("2");
    d.steps = steps();
    d.secondSteps = receiptSteps();
    if (pointOfSale) {
        // Option 07 alone reads the fiscal exits; the others keep the sales documents' steps.
        for (ClauseStep& st : d.steps) {
            if (st.models.isEmpty())
                st.models = {1, 2, 3, 4, 5, 6, 8, 9};
            else
                st.models.removeAll(7);
        }
        d.steps << pointOfSaleSteps();
    }
    d.modelControl = QStringLiteral("cbModelo");
    d.startDate = QStringLiteral("edtDe");
    d.endDate = QStringLiteral("edtAte");
    d.storeControl = QStringLiteral("edtCodigoLoj");
    const QString sales = saleQuery();
    const ListingModel reversals = model(5, "05 - Venda ( Valor Líquido - ( Estorno + Desconto na Antecipação da Prestação))",
                                         "cdsVend05", reversalQuery(), comi34());
    d.models = {
        model(1, "01 - Estipulada em um percentual de acordo com cada venda", "cdsVend05", sales, comi04()),
        model(2, "02 - Venda * Percentual Definido no Cadastro do Vendedor", "cdsVend05", sales, comi13()),
        model(3, "03 - Total Líquido - ( % ADM + %. Acresc. Financ.+ Vlr.Montagem + Entrega )", "cdsVend05", sales,
              netLess("TfR_Comi07", netLessFeesDeliveryAssembly)),
        model(4, "04 - Estipulada em um Valor ($) de Acordo com dada venda", "cdsVend05", sales, comi08()),
        reversals,
        model(6, "06 - Total Líquido - (Vlr.Montagem + Entrega)", "cdsVend05", sales,
              netLess("TfR_Comi52", netLessDeliveryAssembly)),
        model(7, "07 - Vendedores com Comissão no Cadastro de Vendedor ( PED/PDV)", "cdsVend30",
              pointOfSale ? kPointOfSaleSellers : sellerQuery("VEN.VEN_TOTALLIQUIDO"), comi58()),
        model(8, "08 - Vendedores, Intermediadores com % de Comissão Baseada na Venda", "cdsVend05", sales, comi70()),
        model(9, "09 - Garçons com Comissão no Cadastro de Garçons (PED)", "cdsVend30",
              sellerQuery("VEN.VEN_TOTALLIQUIDO - COALESCE(VEN.VEN_TOTALACRESC, 0)"), comi58()),
    };
    d.displayFormats = {{QStringLiteral("FUN_COMISSAO"), QStringLiteral("##0.00")},
                        {QStringLiteral("VEN_NUMERO"), QString()},
                        {QStringLiteral("FUN_CODIGO"), QString()},
                        {QStringLiteral("CODIGO"), QString()}};
    return d;
}

FilterValues startValues(const QDate& workingDate, int loginEmployee)
{
    return CommissionPieces::startValues(declaration(false), workingDate, loginEmployee);
}

bool pointOfSaleSystem(const QString& storeParam103)
{
    return storeParam103 != u"S" && storeParam103 != u"P" && storeParam103 != u"L";
}

}  // namespace SaleCommission
