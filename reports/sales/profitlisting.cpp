#include "reports/sales/profitlisting.h"

#include "reports/engine/reportdatasource.h"
#include "reports/sales/salelisting.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace ProfitListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;
using SaleListing::money;
using ListingRules::average;
constexpr Qt::Alignment R = Qt::AlignRight;

const QString kCfops = QStringLiteral("(5101,5102,6401,6101,6102,5403,5405,6403,5401)");

// A row's figures: Q quantity, V net, C cost, P cash price, U the unit price obtained
// (V / Q, zero over a zero quantity, so a row without quantity shows "0,00").
struct Row {
    Currency q, v, c, p, u;
    qint64 sign = 1;   // sales and services add to the totals, other operations subtract
};

Row row(const ReportDataSource& d)
{
    Row r;
    r.q = ListingRules::money(d, QStringLiteral("IVD_QTDE"));
    r.v = ListingRules::money(d, QStringLiteral("IVD_LIQUIDO"));
    r.c = ListingRules::money(d, QStringLiteral("IVD_PRCCUSTO"));
    r.p = ListingRules::money(d, QStringLiteral("IVD_PRCAVISTA"));
    r.u = average(r.v, r.q);
    const QString op = d.fieldValue(QStringLiteral("IVD_OPERACAO")).toString().trimmed();
    r.sign = op == u"V" || op == u"S" ? 1 : -1;
    return r;
}

// A field shown as it is whose totals take the signed amount.
LayoutColumn signedField(const char* caption, const char* field, qreal width, std::function<Currency(const Row&)> amount,
                         const char* totalName)
{
    LayoutColumn c = money(caption, field, width);
    c.totalName = QString::fromLatin1(totalName);
    c.totalOf = [amount](const ReportDataSource& d) {
        const Row r = row(d);
        return amount(r) * r.sign;
    };
    return c;
}

// A computed column: the row's unsigned figure, the signed one to the totals.
LayoutColumn computed(const char* caption, const char* name, qreal width, std::function<Currency(const Row&)> shown,
                      std::function<Currency(const Row&)> summed, const char* totalName)
{
    LayoutColumn c = col(caption, name, width, R, CellKind::Computed, true);
    c.compute = [shown](const ReportDataSource& d) { return shown(row(d)); };
    c.totalOf = [summed](const ReportDataSource& d) {
        const Row r = row(d);
        return summed(r) * r.sign;
    };
    c.totalName = QString::fromLatin1(totalName);
    return c;
}

ListingLayout vend16()
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Vend16");
    l.title = QStringLiteral("LISTAGEM DE MAPA DE VENDAS DIÁRIO ");
    l.periodLead = QStringLiteral("LOJA: ");
    l.periodLeadControl = QStringLiteral("edtCodigoLoj");
    l.periodLeadName = QStringLiteral("edtLoja");
    l.headerRules = true;
    l.totalsCaption = QStringLiteral("Total:");
    LayoutColumn op = col("Op", "IVD_OPERACAO", 6, Qt::AlignHCenter);
    l.columns = {col("Código", "PRO_CODIGO", 18),
                 col("Descrição", "PRO_DESCRICAO", 40),
                 op,
                 col("Data", "VEN_DATA", 16),
                 signedField("Quant", "IVD_QTDE", 14, [](const Row& r) { return r.q; }, "qrQtde"),
                 signedField("Prç. Custo", "IVD_PRCCUSTO", 17, [](const Row& r) { return r.c * r.q; }, "qrCustoGer"),
                 signedField("P. Vista", "IVD_PRCAVISTA", 17, [](const Row& r) { return r.p * r.q; }, "qrVendaGer"),
                 computed("P.Vendido", "qrPrcVendido", 17, [](const Row& r) { return r.u; },
                          [](const Row& r) { return r.u * r.q; }, "qrVendidoGer"),
                 computed("L. Merc", "qrLucroVend", 17, [](const Row& r) { return (r.p - r.c) * r.q; },
                          [](const Row& r) { return (r.p - r.c) * r.q; }, "qrLucroVGer"),
                 computed("L. Financ", "qrFinanc", 17, [](const Row& r) { return (r.u - r.p) * r.q; },
                          [](const Row& r) { return (r.u - r.p) * r.q; }, "qrFinancGer"),
                 computed("L. Bruto", "qrLucroMerc", 17, [](const Row& r) { return (r.u - r.c) * r.q; },
                          [](const Row& r) { return (r.u - r.c) * r.q; }, "qrLucroMGer")};
    return l;
}

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    c << code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "LOJA não cadastrada!");
    c << choice("cbSistema", "Sistema", {QStringLiteral("PED"), QStringLiteral("PDV")}, 0, ControlKind::Radio);
    ListingControl sit = code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO",
                              "SITUAÇÃO não cadastrada");
    sit.defaultText = QStringLiteral("2");
    c << sit;
    c << choice("cbTipoVenda", "Tipo de Venda", shortSaleTypes(), kStandardSaleTypeDefault);
    c << choice("cbData", "Data", {QStringLiteral("1 - Data da Venda"), QStringLiteral("2 - Data da Baixa")}, 1);
    c << plain("edtDe", "Data Inicial", ControlKind::Date);
    c << plain("edtAte", "Data Final", ControlKind::Date);
    return c;
}

QList<ClauseStep> pedSteps()
{
    return {period(QStringLiteral("cbData"), {QStringLiteral("VEN.VEN_DATA"), QStringLiteral("VEN.VEN_DATABAIXA")}),
            store(QStringLiteral("edtCodigoLoj"), QStringLiteral("VEN.LOJ_CODIGO")),
            equals("edtCodigoSit", QStringLiteral(" AND VEN.SIT_CODIGO=?"), QStringLiteral(" AND VEN.SIT_CODIGO<=2")),
            picked("cbTipoVenda", shortSaleTypeFragments())};
}

QList<ClauseStep> exitSteps(bool exits)
{
    const QString a = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
    ClauseStep fixed;
    fixed.kind = StepKind::Fixed;
    fixed.fragments = {QStringLiteral(" AND %1.NAF_CFOP IN %2").arg(a, kCfops)
                       + (exits ? QStringLiteral(" AND SDA.SDA_TIPOMOV='1' AND ISA.ISA_CANCELADO='N'") : QString())};
    return {period(QStringLiteral("cbData"), {a + QStringLiteral(".") + a + QStringLiteral("_DATA"),
                                              a + QStringLiteral(".") + a + QStringLiteral("_DATABAIXA")}),
            fixed,
            store(QStringLiteral("edtCodigoLoj"), a + QStringLiteral(".LOJ_CODIGO")),
            equals("edtCodigoSit", QStringLiteral(" AND %1.SIT_CODIGO=?").arg(a), QStringLiteral(" AND %1.SIT_CODIGO<=2").arg(a))};
}

QString branch(bool exits)
{
    const char* const shape =
        "SELECT {D%1} AS VEN_DATA, %2.PRO_CODIGO, %2.%2_PRCCUSTO AS IVD_PRCCUSTO, %2.%2_PRCCOMPRA AS IVD_PRCCOMPRA,"
        " EST.PRO_PRECO1 AS IVD_PRCAVISTA, SUM(%2.%2_LIQUIDO) AS IVD_LIQUIDO, SUM(%2.%2_QTDE) AS IVD_QTDE"
        " FROM %3 %2 INNER JOIN %4 %1 ON %1.%1_NUMERO=%2.%1_NUMERO"
        " INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=%2.PRO_CODIGO"
        " INNER JOIN ESTOQUE EST ON EST.PRO_CODIGO=%2.PRO_CODIGO AND EST.LOJ_CODIGO=%1.LOJ_CODIGO"
        " WHERE %5 GROUP BY 1,2,3,4,5";
    return exits ? QString::fromLatin1(shape).arg(QStringLiteral("SDA"), QStringLiteral("ISA"), QStringLiteral("ITENS_SDA"),
                                                  QStringLiteral("SAIDAS_APOIO"), QStringLiteral("{WHERE}"))
                 : QString::fromLatin1(shape).arg(QStringLiteral("NTF"), QStringLiteral("INF"), QStringLiteral("ITENSNTF"),
                                                  QStringLiteral("NOTASFISCAIS"), QStringLiteral("{WHERE2}"));
}

ListingModel model()
{
    ListingModel m;
    m.number = 1;
    m.caption = QStringLiteral("1 - Mapa de Lucro Diário");
    m.dataset = QStringLiteral("cdsVend02");
    // Rows chosen by either date show, and are ordered by, the sale's date.
    m.shape = QStringLiteral("SELECT PRO.PRO_DESCRICAO, VEN.VEN_DATA, IVD.PRO_CODIGO, IVD.IVD_PRCCUSTO, IVD.IVD_PRCCOMPRA,"
                             " IVD.IVD_LIQUIDO, IVD.IVD_PRCAVISTA, IVD.IVD_QTDE, IVD.IVD_OPERACAO FROM ITENSVEN IVD"
                             " INNER JOIN VENDAS VEN ON VEN.VEN_NUMERO=IVD.VEN_NUMERO"
                             " INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=IVD.PRO_CODIGO WHERE {WHERE}"
                             " ORDER BY VEN.VEN_DATA, VEN.VEN_NUMERO");
    m.pieces = {{QStringLiteral("{DSDA}"), QStringLiteral("cbData"), {{0, QStringLiteral("SDA.SDA_DATA")}, {1, QStringLiteral("SDA.SDA_DATABAIXA")}}},
                {QStringLiteral("{DNTF}"), QStringLiteral("cbData"), {{0, QStringLiteral("NTF.NTF_DATA")}, {1, QStringLiteral("NTF.NTF_DATABAIXA")}}}};
    m.layout = vend16();
    SourceShape pdv;
    pdv.source = 1;
    pdv.shape = QStringLiteral("SELECT PRO.PRO_DESCRICAO, R.VEN_DATA, R.PRO_CODIGO, CAST('V' AS VARCHAR(1)) AS IVD_OPERACAO,"
                               " R.IVD_PRCCUSTO, R.IVD_PRCCOMPRA, R.IVD_PRCAVISTA, SUM(R.IVD_LIQUIDO) AS IVD_LIQUIDO,"
                               " SUM(R.IVD_QTDE) AS IVD_QTDE FROM (%1 UNION ALL %2) R"
                               " INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=R.PRO_CODIGO GROUP BY 1,2,3,4,5,6,7 ORDER BY R.VEN_DATA")
                    .arg(branch(true), branch(false));
    m.otherSources = {pdv};
    return m;
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend13");
        d.caption = QStringLiteral("Dazuziv Ezirozired - Listagem de Lucro Diário");
        d.controls = controls();
        d.steps = pedSteps();
        d.modelControl = QStringLiteral("cbModelo");
        d.sourceControl = QStringLiteral("cbSistema");
        d.sources = {ListingSource{exitSteps(true), exitSteps(false), QString()}};
        d.startDate = QStringLiteral("edtDe");
        d.endDate = QStringLiteral("edtAte");
        d.storeControl = QStringLiteral("edtCodigoLoj");
        d.models = {model()};
        return d;
    }();
    return decl;
}

FilterValues startValues(const ListingContext& context)
{
    FilterValues v = defaultValues(declaration());
    v.set(QStringLiteral("edtDe"), context.serverDate);
    v.set(QStringLiteral("edtAte"), context.serverDate);
    v.set(QStringLiteral("edtCodigoLoj"), QString::number(context.loginStore));
    v.set(QStringLiteral("cbSistema"), SaleListing::startSource(context.storeParam103));
    v.set(QStringLiteral("cbModelo"), 1);
    return v;
}

}  // namespace ProfitListing
