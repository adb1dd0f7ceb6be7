#include "reports/commissions/paymentformcommission.h"
#include "reports/sales/salecells.h"

#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/reportdatasource.h"

namespace PaymentFormCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;

// The listed forms of "com entrada": 1, 2, 3, 4, 6, 8, 12 to 55, 58, 59 and 61 to 79.
QString listedForms()
{
    QStringList codes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6"),
                         QStringLiteral("8")};
    for (int c = 12; c <= 55; ++c)
        codes << QString::number(c);
    codes << QStringLiteral("58") << QStringLiteral("59");
    for (int c = 61; c <= 79; ++c)
        codes << QString::number(c);
    QStringList parts;
    for (int n = 1; n <= 5; ++n)
        parts << QStringLiteral("VEN.FP%1_CODIGO IN (%2)").arg(n).arg(codes.join(QLatin1Char(',')));
    return QStringLiteral(" AND (") + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// Each slot's amount, form name and rate; and the sale's standing: "ESTORNO" for a sale
// cancelled that was entered before the period ({ANTES} binds its start), "CANCELADA" for
// another cancelled one, "BAIXADA" otherwise.
QString query()
{
    QStringList payments, forms;
    for (int n = 1; n <= 5; ++n) {
        payments << QStringLiteral("VEN.FP%1_CODIGO, VEN.VEN_TOTALPP%1, FP%1.FPG_DESCRICAO AS FP%1_DESCRICAO,"
                                " COALESCE(FP%1.FPG_COMISSAO, 0) AS FP%1_COMISSAO")
                     .arg(n);
        forms << QStringLiteral(" LEFT JOIN FORMASPAG FP%1 ON FP%1.FPG_CODIGO = VEN.FP%1_CODIGO").arg(n);
    }
    return QStringLiteral("SELECT VEN.VEN_NUMERO, VEN.VEN_DATA, VEN.VEN_DATABAIXA, VEN.VEN_TOTALBRUTO, VEN.VEN_TOTALDESC,"
                          " VEN.VEN_TOTALLIQUIDO, VEN.SIT_CODIGO, ")
           + payments.join(QStringLiteral(", "))
           + QStringLiteral(", CLI.CLI_NOME, FUN.FUN_APELIDO, CASE WHEN VEN.SIT_CODIGO = 3{ANTES} THEN 'ESTORNO'"
                            " WHEN VEN.SIT_CODIGO = 3 THEN 'CANCELADA' ELSE 'BAIXADA' END AS SITUACAO"
                            " FROM VENDAS VEN JOIN CLIENTES CLI ON CLI.CLI_CODIGO = VEN.CLI_CODIGO"
                            " LEFT JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO = VEN.FUN_CODIGO")
           + forms.join(QString()) + QStringLiteral(" WHERE 1=1{WHERE} ORDER BY {ORDER}");
}

Currency value(const ReportDataSource& d, const QString& field)
{
    return Commission::fourPlaces(d.fieldValue(field));
}

// The sum of the slots' commissions: a slot of a registered form with an amount earns its rate.
Currency commission(const ReportDataSource& d)
{
    Currency total;
    for (int n = 1; n <= 5; ++n) {
        const Currency amount = value(d, QStringLiteral("VEN_TOTALPP%1").arg(n));
        if (amount > Currency() && !d.fieldValue(QStringLiteral("FP%1_DESCRICAO").arg(n)).isNull())
            total += Commission::percentOf(amount, value(d, QStringLiteral("FP%1_COMISSAO").arg(n)));
    }
    return total;
}

QString standing(const ReportDataSource& d)
{
    return d.fieldValue(QStringLiteral("SITUACAO")).toString().trimmed();
}

// A settled sale adds to the totals, a reversal takes off, a sale cancelled in the period
// changes nothing.
CellRule signedBy(CellRule rule)
{
    return [rule](const ReportDataSource& d) {
        if (d.fieldValue(QStringLiteral("SIT_CODIGO")).toInt() == 2)
            return rule(d);
        return standing(d) == u"ESTORNO" ? -rule(d) : Currency();
    };
}

CellRule field(const char* name)
{
    return [name](const ReportDataSource& d) { return value(d, QString::fromLatin1(name)); };
}

LayoutColumn signedColumn(const char* caption, const char* name, qreal width)
{
    LayoutColumn c = column(caption, name, width, Qt::AlignRight, true);
    c.totalOf = signedBy(field(name));
    return c;
}

LayoutColumn commissionOf(const char* caption, const char* name, CellRule addsWhen)
{
    LayoutColumn c = rule(caption, name, 16, commission);
    c.totalsOnly = true;
    c.totalOf = std::move(addsWhen);
    return c;
}

ListingLayout comi10()
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Comi10");
    l.title = QStringLiteral("LISTAGEM DE COMISSÃO POR VENDEDOR");
    l.landscape = true;
    l.periodLead = QStringLiteral("VENDEDOR: ");
    l.periodLeadControl = QStringLiteral("edtVendedor");
    l.groupField = QStringLiteral("FUN_APELIDO");
    l.groupHead = QStringLiteral("{FUN_APELIDO}");
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    l.totalsCaption = QStringLiteral("TOTAL:");
    LayoutColumn percent = column("% D/A", "qrPercentual", 10);
    percent = SaleCells::named(percent, "DiscountPercent");
    LayoutColumn situation = column("SITUAÇÃO", "SITUACAO", 16, Qt::AlignLeft);
    auto settled = [](const ReportDataSource& d) {
        return d.fieldValue(QStringLiteral("SIT_CODIGO")).toInt() == 2 ? commission(d) : Currency();
    };
    auto reversed = [](const ReportDataSource& d) { return standing(d) == u"ESTORNO" ? commission(d) : Currency(); };
    l.columns = {column("NÚMERO", "VEN_NUMERO", 12, Qt::AlignLeft),
                 column("DATA", "VEN_DATA", 14, Qt::AlignLeft),
                 column("DT. BAIXA", "VEN_DATABAIXA", 14, Qt::AlignLeft),
                 situation,
                 column("CLIENTE", "CLI_NOME", 30, Qt::AlignLeft),
                 signedColumn("BRUTO", "VEN_TOTALBRUTO", 15),
                 signedColumn("DESCONTO", "VEN_TOTALDESC", 14),
                 percent,
                 signedColumn("LÍQUIDO", "VEN_TOTALLIQUIDO", 15),
                 column("F. PAG. 1", "FP1_DESCRICAO", 18, Qt::AlignLeft),
                 column("F. PAG. 2", "FP2_DESCRICAO", 18, Qt::AlignLeft),
                 column("F. PAG. 3", "FP3_DESCRICAO", 18, Qt::AlignLeft),
                 column("VALOR 1", "VEN_TOTALPP1", 14),
                 column("VALOR 2", "VEN_TOTALPP2", 14),
                 column("VALOR 3", "VEN_TOTALPP3", 14),
                 rule("COMISSÃO", "qrComissao", 15, commission),
                 commissionOf("BAIXADOS:", "qrTotalCom", settled),
                 commissionOf("ESTORNOS:", "qrTotalCom_E", reversed),
                 commissionOf("LÍQUIDO:", "qrTotalCom_L", [settled, reversed](const ReportDataSource& d) {
                     return settled(d) - reversed(d);
                 })};
    // The row's commission prints on it; its totals are the three columns after it.
    l.columns[15].total = false;
    return l;
}

QList<ListingControl> controls(const char* storeNotFound, const char* sellerNotFound)
{
    QList<ListingControl> out = storeAndSeller(storeNotFound, sellerNotFound);
    out << choice("cbData", "Data", {QStringLiteral("1 - Data Lançamento"), QStringLiteral("2 - Data da Baixa")}, 1) << period();
    return out;
}

ListingDeclaration declared(const char* formClass, const char* caption, QList<ListingControl> fields, QList<ClauseStep> steps)
{
    steps << step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND VEN.LOJ_CODIGO IN (?)"), QStringLiteral(" AND VEN.LOJ_CODIGO = ?")})
          << step(StepKind::Value, "edtCodigoVen", {QStringLiteral(" AND VEN.FUN_CODIGO = ?")})
          << fixed(QStringLiteral(" AND VEN.SIT_CODIGO >= 2"));
    ListingDeclaration d = oneModelListing(formClass, caption, std::move(fields), steps, "cdsVend05", query(), comi10());
    d.namedClauses = {{QStringLiteral("{ANTES}"), QStringLiteral("A"),
                       {step(StepKind::Period, "", {QStringLiteral(" AND VEN.VEN_DATA < ?")})}}};
    d.models[0].caption = QStringLiteral("1 - Vendedores");
    d.displayFormats = {{QStringLiteral("VEN_NUMERO"), QString()}};
    return d;
}

}  // namespace

ListingDeclaration byCredit()
{
    ListingDeclaration d = declared("TfM_Comi05", "Dazuziv Ezirozired - Comissões", controls("Loja não cadastrada!!!", "Vendedor não cadastrado!!!"),
                                    {step(StepKind::Period, "", {QStringLiteral(" AND VEN.VEN_DATA BETWEEN ? AND ?"),
                                                                 QStringLiteral(" AND VEN.VEN_DATABAIXA BETWEEN ? AND ?")},
                                          "cbData")});
    d.models[0].orders = {{-1, QStringLiteral("FUN.FUN_APELIDO, VEN.VEN_DATABAIXA, VEN.VEN_NUMERO")}};
    return d;
}

ListingDeclaration withEntry()
{
    QList<ListingControl> fields = controls("LOJA não cadastrada!", "VENDEDOR não cadastrado!");
    fields << choice("cbOrdem", "Ordem",
                     {QStringLiteral("1 - No. Venda"), QStringLiteral("2 - Data Lançamento"), QStringLiteral("3 - Data Baixa")}, 0);
    ListingDeclaration d = declared(
        "TfM_Comi08", "Dazuziv Ezirozired - Comissão Vendedor", fields,
        {step(StepKind::Period, "",
              {QStringLiteral(" AND ((VEN.VEN_DATA BETWEEN ? AND ?) OR (VEN.VEN_DATACANC BETWEEN ? AND ?))"),
               QStringLiteral(" AND ((VEN.VEN_DATABAIXA BETWEEN ? AND ?) OR (VEN.VEN_DATACANC BETWEEN ? AND ?))")},
              "cbData"),
         fixed(listedForms())});
    d.orderControl = QStringLiteral("cbOrdem");
    d.models[0].orders = {{0, QStringLiteral("FUN.FUN_APELIDO, VEN.VEN_NUMERO")},
                          {1, QStringLiteral("FUN.FUN_APELIDO, VEN.VEN_DATA, VEN.VEN_NUMERO")},
                          {2, QStringLiteral("FUN.FUN_APELIDO, VEN.VEN_DATABAIXA, VEN.VEN_NUMERO")}};
    return d;
}

}  // namespace PaymentFormCommission
