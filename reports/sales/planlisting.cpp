#include "reports/sales/planlisting.h"

#include "reports/sales/paymentformlisting.h"
#include "reports/sales/salelisting.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace PlanListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;
using SaleListing::money;
constexpr Qt::Alignment R = Qt::AlignRight;
constexpr Qt::Alignment C = Qt::AlignHCenter;

// The sales documents: seller, payment form and exception store apply here, the user does not
// (as the listing has always filtered).
QList<ClauseStep> pedSteps()
{
    QList<ClauseStep> out;
    out << period(QStringLiteral("cbData"), {QStringLiteral("VEN.VEN_DATA"), QStringLiteral("VEN.VEN_DATABAIXA"),
                                             QStringLiteral("VEN.VEN_DATACANC")});
    out << store(QStringLiteral("edtCodigoLoj"), QStringLiteral("VEN.LOJ_CODIGO"));
    out << equals("edtCodigoVen", QStringLiteral(" AND VEN.FUN_CODIGO=?"));
    out << equals("edtCodigoSit", QStringLiteral(" AND VEN.SIT_CODIGO=?"), QStringLiteral(" AND VEN.SIT_CODIGO<=2"));
    out << equals("edtCodigoFor", QStringLiteral(" AND (VEN.FP1_CODIGO=? OR VEN.FP2_CODIGO=? OR VEN.FP3_CODIGO=?"
                                                 " OR VEN.FP4_CODIGO=? OR VEN.FP5_CODIGO=?)"));
    out << picked("cbTipoVenda", standardSaleTypeFragments());
    out << equals("edtCodigoLoj2", QStringLiteral(" AND VEN.LOJ_CODIGO<>?"));
    out << sacrificed("cbSacrificada");
    return out;
}

// The exits or the invoices: the user applies, seller, payment form and exception store not.
QList<ClauseStep> exitSteps(bool exits)
{
    const QString d = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
    QList<ClauseStep> out;
    out << exitPeriod(exits);
    out << store(QStringLiteral("edtCodigoLoj"), d + QStringLiteral(".LOJ_CODIGO"));
    out << equals("edtCodigoSit", QStringLiteral(" AND %1.SIT_CODIGO=?").arg(d));
    out << equals("edtCodigoUsu", QStringLiteral(" AND %1.USU_CODIGO=?").arg(d));
    out << exitSalesOnly(exits);
    return out;
}

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    c << choice("cbSistema", "Sistema", {QStringLiteral("PED"), QStringLiteral("PDV")}, 0, ControlKind::Radio);
    c << code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "LOJA não cadastrada!");
    c << searched(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO", "VENDEDOR não cadastrado!"),
                  "Func", "btnPesqVend", "edtCodigoFor");
    c << searched(code("edtCodigoFor", "Forma de Pagamento", "edtFormaPag", "FORMASPAG", "FPG_DESCRICAO", "FPG_CODIGO",
                       "FORMA DE PAGAMENTO não cadastrada"),
                  "Fpga", "btnPesqForm", "edtCodigoSit");
    c << searched(code("edtCodigoUsu", "Usuário", "edtUsuario", "USUARIOS", "USU_APELIDO", "USU_CODIGO", "USUÁRIO não cadastrado!"),
                  "Usua", "btnPesqUsua", "edtCodigoUsu");
    c << code("edtCodigoLoj2", "Loja de Exceção", "edtLoja2", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "LOJA não cadastrada!");
    ListingControl sit = code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO",
                              "SITUAÇÃO não cadastrada!");
    sit.defaultText = QStringLiteral("2");
    c << sit;
    c << choice("cbTipoVenda", "Tipo de Venda", standardSaleTypes(), kStandardSaleTypeDefault);
    c << choice("cbSacrificada", "Sacrificada", {QStringLiteral("S - Sim"), QStringLiteral("N - Não"), QStringLiteral("T - Todos")}, 2);
    c << choice("cbData", "Modelo de Data",
                {QStringLiteral("1 - Lançamento"), QStringLiteral("2 - Baixa"), QStringLiteral("3 - Cancelamento")}, 1);
    c << choice("cbSaida", "Saída", {QStringLiteral("L - Listagem"), QStringLiteral("G - Gráfico ")}, 0);
    c << plain("edtDe", "Data Inicial", ControlKind::Date);
    c << plain("edtAte", "Data Final", ControlKind::Date);
    return c;
}

// One plan slot of the sales documents: its value, and the sale's discount in the slot's
// proportion of the gross (nothing for a sale without discount or without gross).
QString planSlot(const QString& key)
{
    const QString keys = key.isEmpty() ? QStringLiteral("VEN.PP{N}_CODIGO AS PLP_CODIGO")
                                       : key + QStringLiteral(", VEN.PP{N}_CODIGO AS PLP_CODIGO");
    const QString sums = QStringLiteral(
        "SUM(COALESCE(VEN.VEN_TOTALPP{N},0)) AS VALOR, SUM(CASE WHEN COALESCE(VEN.VEN_TOTALDESC,0)>0"
        " AND COALESCE(VEN.VEN_TOTALBRUTO,0)<>0 THEN CAST(COALESCE(VEN.VEN_TOTALPP{N},0) AS NUMERIC(18,4))"
        " * VEN.VEN_TOTALDESC / VEN.VEN_TOTALBRUTO ELSE 0 END) AS VRDESC");
    return PaymentFormListing::slotPart(keys, key.isEmpty() ? 1 : 2, false, sums, false);
}

// Gross (net plus discount), discount, its percentage, net and the plan's share of the net.
QList<LayoutColumn> planValues(const char* netCaption, const char* shareCaption)
{
    LayoutColumn gross = col("TOTAL BRUTO", "qrTotal", 20, R, CellKind::Sum, true);
    gross.addends = {QStringLiteral("VALOR"), QStringLiteral("VRDESC")};
    LayoutColumn percent = col("% DESC", "qrPercDes", 11, R, CellKind::Percent, true);
    percent.numerator = QStringLiteral("VRDESC");
    percent.denominator = QStringLiteral("qrTotal");
    LayoutColumn share = PaymentFormListing::shareColumn("qrPercPLP", "VALOR", ReferenceTotal::TotalGeral);
    share.caption = QString::fromUtf8(shareCaption);
    return {gross, money("TOTAL DESC", "VRDESC", 20), percent, money(netCaption, "VALOR", 20), share};
}

ListingLayout planLayout(const char* name, const char* title)
{
    ListingLayout l;
    l.name = QString::fromLatin1(name);
    l.title = QString::fromUtf8(title);
    l.columns = {col("CÓDIGO", "PLP_CODIGO", 12, C), col("PLANO DE PAGAMENTO", "PLP_DESCRICAO", 50)};
    l.totalsCaption = QStringLiteral("TOTAL:");
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    return l;
}

ListingLayout vend22()
{
    ListingLayout l = planLayout("TfR_Vend22", "LISTAGEM DE VENDAS POR PLANO DE PAGAMENTO");
    l.columns << planValues("TOTAL LIQUIDO", "% PLP");
    l.columns[3].caption = QStringLiteral("TOTAL DESC.");
    l.columnHeaderBackground = QColor(0xF0, 0xF0, 0xF0);
    return l;
}

ListingLayout vend03()
{
    ListingLayout l = planLayout("TfR_Vend03", "LISTAGEM DE VENDAS POR LOJA/PLANO DE PAGAMENTO");
    l.columns << planValues("TOTAL LIQUIDO", "% PLP");
    l.groupField = QStringLiteral("LOJ_NOMEABR");
    l.groupLabel = QStringLiteral("qrLojas");
    l.groupHead = QStringLiteral("{LOJ_CODIGO}-{LOJ_NOMEABR}");
    l.columnHeaderBackground = QColor(0xDB, 0xDB, 0xDB);
    l.groupFooterBackground = QColor(0xDB, 0xDB, 0xDB);
    return l;
}

// Sellers, or users under the sellers' columns and groups.
ListingLayout vend20()
{
    ListingLayout l = planLayout("TfR_Vend20", "LISTAGEM DE VENDAS POR VENDEDOR/PLANO DE PAGAMENTO");
    l.columns << planValues("TOTAL LÍQUIDO", "%");
    l.groupField = QStringLiteral("FUN_APELIDO");
    l.groupLabel = QStringLiteral("qrVendedor");
    l.groupHead = QStringLiteral("{FUN_CODIGO}-{FUN_APELIDO}");
    l.columnHeaderBackground = QColor(0xF2, 0xF2, 0xF2);
    l.groupFooterBackground = QColor(0xF2, 0xF2, 0xF2);
    return l;
}

const QString kPlanSums = QStringLiteral("SUM(R.VALOR) AS VALOR, CAST(SUM(R.VRDESC) AS NUMERIC(18,2)) AS VRDESC");
const QString kPlanJoin = QStringLiteral(" INNER JOIN PLANOSPAG PLP ON PLP.PLP_CODIGO=R.PLP_CODIGO");

ListingModel model(int number, const char* caption, const char* dataset, const QString& shape, const QString& slot,
                   ListingLayout layout)
{
    return slottedModel(number, caption, dataset, shape, slot, std::move(layout),
                        {{ReferenceTotal::TotalGeral, QStringLiteral("VALOR")}, {ReferenceTotal::NTotal, QStringLiteral("FIN_VALOR")}});
}

// The point of sale by plan and a first code; its layout has no discount, the code being a plan.
SourceShape exitPairs(const char* key, const QString& join, const char* name, const char* title)
{
    SourceShape s;
    s.source = 1;
    s.dataset = QStringLiteral("cdsVendF02");
    s.shape = QStringLiteral("SELECT R.CODIGO1, %1 AS DESCRICAO1, R.CODIGO2, PLP.PLP_DESCRICAO AS DESCRICAO2,"
                             " SUM(R.FIN_VALOR) AS FIN_VALOR FROM (%2) R %3"
                             " INNER JOIN PLANOSPAG PLP ON PLP.PLP_CODIGO=R.CODIGO2 GROUP BY 1,2,3,4 ORDER BY 2,4")
                  .arg(QLatin1String(name),
                       PaymentFormListing::unitedExits(QStringLiteral("%1 AS CODIGO1, %P.PLP_CODIGO AS CODIGO2").arg(QLatin1String(key)), 2),
                       join);
    s.layout = PaymentFormListing::exitPairLayout(title, "");
    return s;
}

QList<ListingModel> models()
{
    QList<ListingModel> out;
    ListingModel m1 = model(1, "1 - Planos de Pagamentos", "cdsVend07",
                            QStringLiteral("SELECT R.PLP_CODIGO, PLP.PLP_DESCRICAO, %1 FROM ({SLOTS}) R%2 GROUP BY 1,2 ORDER BY 1")
                                .arg(kPlanSums, kPlanJoin),
                            planSlot(QString()), vend22());
    const char* chartName = "GRÁFICO DE VENDAS POR PLANO DE PAGAMENTO";
    m1.chart = {QStringLiteral("PLP_DESCRICAO"), QStringLiteral("PLP_CODIGO"), QStringLiteral("VALOR"), QString::fromUtf8(chartName)};
    SourceShape e1;
    e1.source = 1;
    e1.dataset = QStringLiteral("cdsVendF01");
    e1.shape = QStringLiteral("SELECT R.CODIGO, PLP.PLP_DESCRICAO AS DESCRICAO, SUM(R.FIN_VALOR) AS FIN_VALOR FROM (%1) R"
                              " INNER JOIN PLANOSPAG PLP ON PLP.PLP_CODIGO=R.CODIGO GROUP BY 1,2 ORDER BY 2")
                   .arg(PaymentFormListing::unitedExits(QStringLiteral("%P.PLP_CODIGO AS CODIGO"), 1));
    e1.layout = PaymentFormListing::exitFormLayout("LISTAGEM DE VENDAS POR PLANO DE PAGAMENTO", "");
    e1.chart = {QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO"), QStringLiteral("FIN_VALOR"), QString::fromUtf8(chartName)};
    m1.otherSources = {e1};
    out << m1;

    ListingModel m2 = model(2, "2 - Lojas e Planos de Pagamentos", "cdsVend02",
                            QStringLiteral("SELECT R.LOJ_CODIGO, LOJ.LOJ_NOMEABR, R.PLP_CODIGO, PLP.PLP_DESCRICAO, %1 FROM ({SLOTS}) R"
                                           " INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO=R.LOJ_CODIGO%2 GROUP BY 1,2,3,4 ORDER BY 2,3")
                                .arg(kPlanSums, kPlanJoin),
                            planSlot(QStringLiteral("VEN.LOJ_CODIGO AS LOJ_CODIGO")), vend03());
    m2.otherSources = {exitPairs("%D.LOJ_CODIGO", QStringLiteral("INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO=R.CODIGO1"), "LOJ.LOJ_NOMEABR",
                                 "LISTAGEM DE VENDAS POR LOJA E PLANO DE PAGAMENTO")};
    out << m2;

    // Users print in the sellers' columns: their code and nickname under the sellers' names.
    auto people = [&](int number, const char* caption, const char* column, const char* join, const char* name, const char* title) {
        ListingModel m = model(number, caption, "cdsVend04",
                               QStringLiteral("SELECT R.FUN_CODIGO, %1 AS FUN_APELIDO, R.PLP_CODIGO, PLP.PLP_DESCRICAO, %2 FROM ({SLOTS}) R"
                                              " %3%4 GROUP BY 1,2,3,4 ORDER BY 2,1")
                                   .arg(QLatin1String(name), kPlanSums, QString::fromLatin1(join).arg(QStringLiteral("R.FUN_CODIGO")),
                                        kPlanJoin),
                               planSlot(QStringLiteral("%1 AS FUN_CODIGO").arg(QLatin1String(column))), vend20());
        m.otherSources = {exitPairs(column == QLatin1String("VEN.FUN_CODIGO") ? "%D.FUN_CODIGO" : "%D.USU_CODIGO",
                                    QString::fromLatin1(join).arg(QStringLiteral("R.CODIGO1")), name, title)};
        return m;
    };
    out << people(3, "3 - Vendedores e Planos de Pagamentos", "VEN.FUN_CODIGO", "LEFT JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO=%1",
                  "FUN.FUN_APELIDO", "LISTAGEM DE VENDAS POR VENDEDOR E PLANO DE PAGAMENTO");
    out << people(4, "4 - Usuários e Planos de Pagamentos", "VEN.USU_CODIGO", "LEFT JOIN USUARIOS USU ON USU.USU_CODIGO=%1",
                  "USU.USU_APELIDO", "LISTAGEM DE VENDAS POR USUÁRIO E PLANO DE PAGAMENTO");
    return out;
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend03");
        d.caption = QStringLiteral("Dazuziv Ezirozired - Listagens de Vendas por Planos de Pagamentos");
        d.controls = controls();
        d.steps = pedSteps();
        d.modelControl = QStringLiteral("cbModelo");
        d.sourceControl = QStringLiteral("cbSistema");
        d.sources = {ListingSource{exitSteps(true), exitSteps(false), QStringLiteral("Nenhum gráfico Disponível para este modelo!!")}};
        d.startDate = QStringLiteral("edtDe");
        d.endDate = QStringLiteral("edtAte");
        d.storeControl = QStringLiteral("edtCodigoLoj");
        d.outputControl = QStringLiteral("cbSaida");
        d.noChart = QStringLiteral("Nenhum gráfico Disponível para este modelo!!");
        d.models = models();
        return d;
    }();
    return decl;
}

FilterValues startValues(const QDate& serverDate, const QString& storeParam103)
{
    FilterValues v = defaultValues(declaration());
    v.set(QStringLiteral("edtDe"), serverDate);
    v.set(QStringLiteral("edtAte"), serverDate);
    v.set(QStringLiteral("cbSistema"), SaleListing::startSource(storeParam103));
    v.set(QStringLiteral("cbModelo"), 2);
    return v;
}

}  // namespace PlanListing
