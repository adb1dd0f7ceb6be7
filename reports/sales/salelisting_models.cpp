// The 28 models of "Listar por": dataset, query shape, orders by "Ordem", and layout.
#include "reports/sales/salelisting_models.h"
#include "reports/sales/salecells.h"

#include "reports/sales/salelisting_analytic.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salelisting_customergroups.h"
#include "reports/sales/salelisting_customers.h"
#include "reports/sales/salelisting_queries.h"
#include "reports/sales/salelisting_sellers.h"
#include "reports/sales/salelisting_regions.h"

#include <tuple>

namespace SaleListing {

namespace {

using Q = SaleQueries::DocumentVariant;
constexpr Qt::Alignment R = Qt::AlignRight;
constexpr Qt::Alignment C = Qt::AlignHCenter;
constexpr Qt::Alignment L = Qt::AlignLeft;

QList<SqlChoice> orders(std::initializer_list<const char*> byItem)
{
    QList<SqlChoice> out;
    int id = 0;
    for (const char* o : byItem)
        out << SqlChoice{id++, QString::fromUtf8(o)};
    return out;
}
QList<SqlChoice> fixedOrder(const char* o)
{
    return {SqlChoice{-1, QString::fromUtf8(o)}};
}

ListingLayout header(const char* name, StoreLine store, bool address, TitleKind kind, const char* title, BrokerOn broker)
{
    ListingLayout l;
    l.name = QString::fromUtf8(name);
    l.store = store;
    l.address = address;
    l.titleKind = kind;
    l.title = QString::fromUtf8(title);
    l.broker = broker;
    return l;
}

// The synthetic listing: one line per sale, with the payment-form value and six totals.
ListingLayout synthetic(ListingLayout l)
{
    // Fifteen columns with whole dates, hours, numbers and captions: landscape.
    l.landscape = true;
    l.columns = {col("NÚMERO", "VEN_NUMERO", 12, C),       col("DT.VENDA", "VEN_DATA", 16),
                 col("DT.BAIXA", "VEN_DATABAIXA", 16),     col("HORA", "VEN_HORABAIXA", 12),
                 col("DT.CANC", "VEN_DATACANC", 16),       col("LJ", "LOJ_CODIGO", 5),
                 col("TV", "VEN_TIPO", 4, C),              col("VENDEDOR", "FUN_APELIDO", 16),
                 col("CÓDIGO", "CLI_CODIGO", 11, C),       col("CLIENTE", "CLI_NOME", 27),
                 col("VLR BRT", "VEN_TOTALBRUTO", 15, R),  col("VLR DESC", "VEN_TOTALDESC", 14, R),
                 col("% D/A", "qrPercentual", 10, R, "DiscountPercent"),
                 col("VLR LÍQ", "VEN_TOTALLIQUIDO", 15, R),
                 col("VLR.F.PAG", "qrVlrFPag", 15, R, "PaymentFormValue")};
    l.totals = {LayoutTotal{QStringLiteral("TOTAL BRUTO:"), QStringLiteral("VEN_TOTALBRUTO"), QStringLiteral("qrBrutoGer")},
                LayoutTotal{QStringLiteral("TOTAL DE DESCONTO:"), QStringLiteral("VEN_TOTALDESC"), QStringLiteral("qrDescontoGer")},
                LayoutTotal{QStringLiteral("TOTAL LÍQUIDO:"), QStringLiteral("VEN_TOTALLIQUIDO"), QStringLiteral("qrLiquidoGer")},
                SaleCells::total("TOTAL P/ FORMA PAG:", "PaymentFormValue", "qrTotalForGer"),
                LayoutTotal{QStringLiteral("TOTAL EM ENTREGAS:"), QStringLiteral("VEN_VALORENT"), QStringLiteral("qrTotalEnt")},
                LayoutTotal{QStringLiteral("TOTAL EM MONTAGENS:"), QStringLiteral("VEN_VALORMON"), QStringLiteral("qrTotalMon")},
                LayoutTotal{QStringLiteral("QTD. DE VENDAS:"), QStringLiteral("#"), QStringLiteral("qrQtdVendas")}};
    // The discount and payment-form lines on grey, the assembly line on a lighter grey.
    l.totals[1].background = l.totals[3].background = QColor(0xF0, 0xF0, 0xF0);
    l.totals[5].background = QColor(0xF4, 0xF4, 0xF4);
    return l;
}

// Sale lines grouped by a person, "code - nickname" over each group and its subtotals under it.
// By seller: with the payment-form value, and the synthetic listing's summary lines. By broker:
// gross, discount and net, and one "TOTAL GERAL:" line.
ListingLayout byPerson(ListingLayout l, bool seller)
{
    const QString person = seller ? QStringLiteral("FUN") : QStringLiteral("PRE");
    l.groupName = QStringLiteral("qrVendedor1");
    l.groupField = person + QStringLiteral("_APELIDO");
    l.groupLabel = seller ? QStringLiteral("qrVendedor") : QStringLiteral("qrCorretor");
    l.groupHeadFields = {person + QStringLiteral("_CODIGO"), person + QStringLiteral("_APELIDO")};
    l.groupHeadSeparator = QStringLiteral(" - ");
    l.groupTotalsCaption = seller ? QStringLiteral("TOTAL VENDEDOR:") : QStringLiteral("TOTAL CORRETOR:");
    auto amount = [](const char* caption, const char* field, const char* group, const char* report,
                     const char* cell = nullptr) {
        LayoutColumn c = cell ? col(caption, field, 17, R, cell, true) : col(caption, field, 17, R, CellKind::Field, true);
        c.groupTotalName = QString::fromLatin1(group);
        c.totalName = QString::fromLatin1(report);
        return c;
    };
    l.columns = {col("NÚMERO", "VEN_NUMERO", 12, C),
                 col("DATA", "VEN_DATA", 14),
                 col("LOJA", "LOJ_CODIGO", 8),
                 col("TV", "VEN_TIPO", 5, C),
                 col("CÓDIGO", "CLI_CODIGO", 10, seller ? C : L),
                 col("CLIENTE", "CLI_NOME", seller ? 44 : 60),
                 amount(seller ? "VLR.BRUTO" : "VDA BRT", "VEN_TOTALBRUTO", "qrBrutoVen", "qrBrutoGer"),
                 amount(seller ? "VLR.DESC" : "VLR.DESC.", "VEN_TOTALDESC", "qrDescontoVen", "qrDescontoGer"),
                 col("% D/A", "qrPercentual", 10, R, "DiscountPercent"),
                 amount(seller ? "VLR. LÍQ" : "VDA. LÍQ.", "VEN_TOTALLIQUIDO", "qrLiquidoVen", "qrLiquidoGer")};
    if (!seller) {
        l.totalsCaption = QStringLiteral("TOTAL GERAL:");
        l.sideMargin = 10;
        l.fitPageWidth = true;
        l.columnHeaderBackground = l.footerBackground = QColor(0xF4, 0xF4, 0xF4);
        return l;
    }
    l.columns << amount("VLR.F.PAG", "qrVlrFPag", "qrVlrFPagVen", "qrTotalForGer", "PaymentFormValue");
    l.totals = synthetic(ListingLayout()).totals;
    l.summaryColumnTotals = false;
    l.columnHeaderBackground = l.footerBackground = QColor(0xF2, 0xF2, 0xF2);
    return l;
}

LayoutColumn onGrey(LayoutColumn c, QColor grey = QColor(0xD7, 0xD7, 0xD7))
{
    c.captionBackground = grey;
    return c;
}

// One line per sale: `lead` columns, the amounts, the first plan and the payment-form value;
// the later plans on a continuation band under it, a line per plan in each label under its
// column (the plan labels, and `cards`' under their own columns). A4 landscape.
ListingLayout withPlans(ListingLayout l, QList<LayoutColumn> lead, QList<PlanLineLabel> cards = {})
{
    l.landscape = true;
    l.a4 = true;
    LayoutColumn gross = money("VDA BRT", "VEN_TOTALBRUTO", 15);
    gross.totalName = QStringLiteral("qrBrutoGer");
    LayoutColumn discount = money("VLR.DESC", "VEN_TOTALDESC", 14);
    discount.totalName = QStringLiteral("qrDescontoGer");
    LayoutColumn net = money("VDA LÍQ", "VEN_TOTALLIQUIDO", 15);
    net.totalName = QStringLiteral("qrLiquidoGer");
    l.columns = std::move(lead);
    l.columns << gross << discount << col("% D/A", "qrPercentual", 9, R, "DiscountPercent") << net
              << onGrey(small(col("PLANO", "qrPlano1", 14, C, "FirstPlanName")))
              << onGrey(small(col("FORMA PAG", "qrForma1", 20, C, "FirstPlanForm")))
              << onGrey(small(col("VLR TOTAL", "VEN_TOTALPP1", 14, R)))
              << onGrey(small(col("VLR. PAR", "qrVlrParc1", 13, R, "FirstPlanInstalment")))
              << onGrey(small(col("VLR. FINC", "qrVlrFPag", 14, R, "PaymentFormValue", true), "qrTotalForGer"),
                        QColor(0xC0, 0xC0, 0xC0));
    l.planLines = std::move(cards);
    SaleCells::laterPlans(l);
    l.planLines << PlanLineLabel{QStringLiteral("qrPlano1"), QStringLiteral("qrPlanoPag"), PlanPart::PlanCode}
                << PlanLineLabel{QStringLiteral("qrForma1"), QStringLiteral("qrFormaPag"), PlanPart::FormName}
                << PlanLineLabel{QStringLiteral("VEN_TOTALPP1"), QStringLiteral("qrValor"), PlanPart::Total}
                << PlanLineLabel{QStringLiteral("qrVlrParc1"), QStringLiteral("qrValorParcela"), PlanPart::Instalment};
    l.countPrefix = QStringLiteral("QTD. VENDAS: ");
    l.totalsCaption = QStringLiteral("TOTAIS:");
    l.summaryBackground = QColor(0xF7, 0xF7, 0xF7);
    return l;
}

// The sale's number, dates, store, type, seller and customer, store before type or after it.
QList<LayoutColumn> saleLead(bool storeFirst)
{
    QList<LayoutColumn> c = {col("NÚMERO", "VEN_NUMERO", 12, C), col("DT.VENDA", "VEN_DATA", 14),
                             col("DT.BAIXA", "VEN_DATABAIXA", 14)};
    if (storeFirst)
        c << col("LJ", "LOJ_CODIGO", 5) << col("TV", "VEN_TIPO", 4, C);
    else
        c << col("TV", "VEN_TIPO", 4) << col("LJ", "LOJ_CODIGO", 5, C);
    c << col("VENDEDOR", "FUN_APELIDO", 16) << col("CLIENTE", "CLI_NOME", 34);
    return c;
}

PlanLineLabel nsuLines() { return PlanLineLabel{QStringLiteral("VEN_NSU1"), QStringLiteral("qrNSU"), PlanPart::Nsu}; }

ListingModel model(int number, const char* caption, const char* dataset, QString shape, QList<SqlChoice> order,
                   ListingLayout layout, bool itemRows = false)
{
    ListingModel m;
    m.number = number;
    m.caption = QString::fromUtf8(caption);
    m.dataset = QString::fromUtf8(dataset);
    m.shape = std::move(shape);
    m.orders = std::move(order);
    m.layout = std::move(layout);
    m.itemRows = itemRows;
    return m;
}

const char* const kItemOrder1 = " ORDER BY VEN.VEN_DATA, VEN.VEN_NUMERO,FUI.FUN_APELIDO ";

QList<SqlChoice> itemOrders()
{
    return orders({kItemOrder1, kItemOrder1, " ORDER BY VEN.VEN_DATA, VEN.VEN_NUMERO, VEN.VEN_TOTALDESC DESC ",
                   " ORDER BY VEN.VEN_DATA, VEN.VEN_NUMERO, VEN.VEN_PERCDESC DESC ",
                   " ORDER BY VEN.VEN_DATA, VEN.VEN_NUMERO, VEN.VEN_TOTALLIQUIDO DESC "});
}

QList<SqlChoice> documentOrders()
{
    return orders({" ORDER BY VEN.VEN_DATA, VEN.VEN_NUMERO ", " ORDER BY VEN.VEN_NUMERO ", " ORDER BY VEN.VEN_TOTALDESC DESC ",
                   " ORDER BY VEN.VEN_PERCDESC DESC ", " ORDER BY VEN.VEN_TOTALLIQUIDO DESC "});
}

QList<SqlChoice> groupedOrders(const char* first, const char* numberColumn)
{
    const QString f = QString::fromUtf8(first);
    const QString n = QString::fromUtf8(numberColumn);
    return {SqlChoice{0, QStringLiteral(" ORDER BY %1, V.VEN_DATABAIXA ").arg(f)},
            SqlChoice{1, QStringLiteral(" ORDER BY %1, %2 ").arg(f, n)},
            SqlChoice{2, QStringLiteral(" ORDER BY %1, VEN_TOTALDESC DESC ").arg(f)},
            SqlChoice{3, QStringLiteral(" ORDER BY %1, VEN_PERCDESC DESC ").arg(f)},
            SqlChoice{4, QStringLiteral(" ORDER BY %1, VEN_TOTALLIQUIDO DESC ").arg(f)}};
}

QList<ListingLayout> layouts()
{
    using S = StoreLine;
    using T = TitleKind;
    using B = BrokerOn;
    QList<ListingLayout> l;
    ListingLayout vend79 = header("TfR_Vend79", S::Short, false, T::Separate, "LISTAGEM DE VENDAS ANALÍTICA", B::None);
    vend79.titleOnce = true;
    vend79.footerBackground = QColor(0xEE, 0xEE, 0xEE);
    vend79.bands = analyticPortrait();
    l << vend79;
    ListingLayout landscape = header("TfR_Vend04", S::Short, false, T::WithPeriod,
                                     "LISTAGEM DE VENDAS - ANALÍTICA - PERÍODO DE ", B::None);
    landscape.landscape = true;
    landscape.headerRules = true;
    landscape.footerBackground = QColor(0xF7, 0xF7, 0xF7);
    landscape.bands = analyticLandscape();
    l << landscape;
    ListingLayout vend01 = synthetic(header("TfR_Vend01", S::Long, true, T::Separate, "LISTAGEM DE VENDAS - SINTÉTICA", B::Period));
    SaleCells::exclusivePaymentForm(vend01);
    l << vend01;
    const char* const kPlansTitle = "LISTAGEM DE VENDAS - SINTÉTICA - PERÍODO DE ";
    l << withPlans(header("TfR_Vend27", S::Short, false, T::WithPeriod, kPlansTitle, B::Title),
                   saleLead(true) << small(col("FIADOR", "CLI_NOMEFIA", 26)) << col("FONE", "VEN_CELCLI", 18)
                                  << small(col("NSU", "VEN_NSU1", 16)),
                   {nsuLines()});
    l << byPerson(header("TfR_Vend10", S::Short, false, T::Separate, "LISTAGEM DE VENDAS - SINTÉTICA", B::Period), true);
    l << byPerson(header("TfR_Vend47", S::Short, false, T::Separate, "LISTAGEM DE VENDAS - SINTÉTICA", B::Period), false);
    ListingLayout vend50 = header("TfR_Vend50", S::Short, false, T::Separate, "LISTAGEM DE VENDAS POR VENDEDOR", B::None);
    vend50.titleOnce = true;
    vend50.headerName = QStringLiteral("Cab_Pag");
    vend50.pageFooter = false;
    vend50.bottomMargin = 22.5;
    vend50.bands = sellerSynthesis();
    l << vend50;
    ListingLayout vend70 = header("TfR_Vend70", S::Short, false, T::WithPeriod,
                                  "LISTAGEM DE VENDAS PARA ANÁLISE DE DESCONTOS - PERÍODO DE ", B::None);
    vend70.landscape = true;
    vend70.headerRules = true;
    vend70.footerBackground = QColor(0xF7, 0xF7, 0xF7);
    vend70.bands = discountAnalysis();
    l << vend70;
    auto landscapeBands = [](ListingLayout lay, ListingLayout::Bands bands) {
        lay.landscape = true;
        lay.bands = std::move(bands);
        return lay;
    };
    l << landscapeBands(header("TfR_Vend83", S::LongPlainList, false, T::Separate,
                               "LISTAGEM DE VENDAS AGRUPADA POR GRUPO DE CLIENTES E DAV", B::Period),
                        customerGroupSales(CustomerGroupRows::Documents));
    l << landscapeBands(header("TfR_Vend84", S::Long, false, T::Separate, "LISTAGEM DE VENDAS AGRUPADA POR GRUPO DE CLIENTES", B::Period),
                        customerGroupSales(CustomerGroupRows::Customers));
    l << landscapeBands(header("TfR_Vend85", S::Long, false, T::Separate,
                               "LISTAGEM DE VENDAS AGRUPADA POR GRUPO DE CLIENTES/PRODUTOS", B::Period),
                        customerGroupSales(CustomerGroupRows::Products));
    l << landscapeBands(header("TfR_Vend86", S::Long, false, T::Separate, "LISTAGEM DE VENDAS AGRUPADA POR GRUPO DE CLIENTES", B::Period),
                        customerSynthesis());
    ListingLayout vend87 = header("TfR_Vend87", S::Long, false, T::Separate, "LISTAGEM DE VENDAS AGRUPADA POR DATA E VENDEDOR", B::Period);
    vend87.bands = dateAndSellers();
    l << vend87;
    for (const char* name : {"TfR_Vend88", "TfR_Vend89"}) {
        ListingLayout cc = header(name, S::Long, true, T::Separate, "LISTAGEM DE VENDAS - CONTA CORRENTE", B::Period);
        cc.bands = sellerCurrentAccount(qstrcmp(name, "TfR_Vend88") == 0);
        l << cc;
    }
    ListingLayout vend93 = header("TfR_Vend93", S::Long, true, T::Separate, "LISTAGEM DE VENDAS - SOMATÓRIO CORRETORES", B::None);
    LayoutColumn quantity = named(money("QTD", "VEN_QUANT", 12), "qrQtd");
    quantity.totalPicture = QStringLiteral("###,##0");   // a whole number on the totals line
    vend93.columns = {col("CÓDIGO", "PRE_CODIGO", 10, C),
                      col("CORRETOR", "PRE_APELIDO", 30),
                      quantity,
                      named(money("VLR BRT", "VEN_TOTALBRUTO"), "qrBrutoGer"),
                      named(money("VLR DESC", "VEN_TOTALDESC"), "qrDescontoGer"),
                      col("% D/A", "qrPercentual", 10, R, "DiscountPercent"),
                      named(money("VLR LÍQ", "VEN_TOTALLIQUIDO"), "qrLiquidoGer")};
    vend93.totalsCaption = QStringLiteral("TOTAIS:");
    vend93.summaryBackground = QColor(0xF9, 0xF9, 0xF9);
    l << vend93;
    ListingLayout wide = withPlans(header("TfR_Vend104", S::Short, false, T::WithPeriod, kPlansTitle, B::Title),
                                   saleLead(false) << small(col("FANTASIA", "VEN_FANTCLI", 22)) << small(col("FONE", "VEN_CELCLI", 16))
                                                   << small(col("% VEND", "FUN_COMISSAO", 8, R))
                                                   << small(col("% INT", "PRE_COMISSAO", 8, R))
                                                   << small(col("% GER", "GER_COMISSAO", 8, R)));
    wide.detailName = QStringLiteral("QRBand6");
    l << wide;
    // Each sale's net value under the column of its sale type's family.
    const struct { const char* caption; const char* field; const char* label; } typeColumns[] = {
        {"VDA.INTEXT", "VEN_VDAINTEXT", "VdaIE"},    {"VD. CSG", "VEN_VDACONSIGNACAO", "VdaCsg"},
        {"VD. LOJA", "VEN_VDALOJA", "VdaLoj"},       {"VD.TROCA", "VEN_VDATROCA", "Vdatrc"},
        {"VD.DEV", "VEN_VDADEVOLUCAO", "VdaDev"},    {"VD.BONIF", "VEN_VDABONIFICACAO", "VdaBon"},
        {"O.S.INTEXT", "VEN_ODSINTEXT", "OSie"},     {"O.S. GAR", "VEN_ODSGARANTIA", "OsGar"},
    };
    for (const bool byCustomer : {false, true}) {
        ListingLayout t = byCustomer ? header("TfR_Vend106", S::Short, false, T::Separate,
                                              "LISTAGEM DE VENDAS POR TIPOS DE VENDAS - SINTÉTICA", B::Title)
                                     : header("TfR_Vend105", S::Short, false, T::WithPeriod,
                                              "LISTAGEM DE VENDAS POR TIPOS DE VENDAS - SINTÉTICA - PERÍODO DE ", B::Title);
        t.a4 = true;
        t.landscape = !byCustomer;
        t.columns = {col("NÚMERO", "VEN_NUMERO", 12, C), col("DT.VENDA", "VEN_DATA", 14), col("DT.BAIXA", "VEN_DATABAIXA", 14),
                     col("LOJA", "LOJ_NOMEABR", 12, C), col("VENDEDOR", "FUN_APELIDO", 16)};
        if (!byCustomer)
            t.columns << col("CLIENTE", "CLI_NOME", 40);
        for (const auto& c : typeColumns) {
            LayoutColumn amount = money(c.caption, c.field, 15);
            amount.totalName = QStringLiteral("qr%1Ger").arg(QLatin1String(c.label));
            amount.groupTotalName = QStringLiteral("qr%1Cli").arg(QLatin1String(c.label));
            t.columns << amount;
        }
        t.summaryBackground = QColor(0xF7, 0xF7, 0xF7);
        if (byCustomer) {
            t.groupField = QStringLiteral("CLI_NOME");
            t.groupLabel = QStringLiteral("qrCliente");
            t.groupHeadFields = {QStringLiteral("CLI_CODIGO"), QStringLiteral("CLI_NOME")};
            t.groupTotalsCaption = QStringLiteral("TOTAL DO CLIENTE:");
            t.totalsCaption = QStringLiteral("TOTAIS GERAL:");
        } else {
            t.countPrefix = QStringLiteral("QTD. VENDAS: ");
            t.totalsCaption = QStringLiteral("TOTAIS:");
        }
        l << t;
    }
    ListingLayout vend110 = header("TfR_Vend110", S::Short, false, T::Separate, "LISTAGEM DE VENDAS ANALÍTICA", B::None);
    vend110.titleOnce = true;
    vend110.footerBackground = QColor(0xEE, 0xEE, 0xEE);
    vend110.bands = analyticWithReceivables();
    l << vend110;
    ListingLayout vend112 = header("TfR_Vend112", S::Long, false, T::Separate,
                                   "LISTAGEM DE VENDAS AGRUPADA POR CLIENTES/PRODUTOS", B::Period);
    vend112.bands = byCustomerAndProduct();
    l << vend112;
    l << byState(header("TfR_Vend116", S::Long, false, T::Separate, "LISTAGEM DE VENDAS AGRUPADA POR UF", B::Period), false);
    l << byState(header("TfR_Vend117", S::Long, false, T::Separate, "LISTAGEM DE VENDAS AGRUPADA POR UF/MUNICÍPIO", B::Period), true);
    l << withPlans(header("TfR_Vend140", S::Short, false, T::WithPeriod, kPlansTitle, B::Title),
                   saleLead(true) << col("FONE", "VEN_CELCLI", 18) << small(col("NSU", "VEN_NSU1", 16))
                                  << small(col("NÚM. AUT.", "VEN_CARTAO1", 16)),
                   {nsuLines(), PlanLineLabel{QStringLiteral("VEN_CARTAO1"), QStringLiteral("qrAuto"), PlanPart::Authorisation}});
    ListingLayout fantasy = withPlans(header("TfR_Vend141", S::Short, false, T::WithPeriod, kPlansTitle, B::Title),
                                      saleLead(false) << small(col("FANTASIA", "VEN_FANTCLI", 46))
                                                      << small(col("FONE", "VEN_CELCLI", 16)));
    fantasy.detailName = QStringLiteral("QRBand6");
    l << fantasy;
    l << customerProfileItems(header("TfR_Vend143", S::Short, false, T::Separate, "LISTAGEM DE VENDAS - SINTÉTICA", B::Title));
    ListingLayout vend146 = header("TfR_Vend146", S::Long, false, T::Separate,
                                   "LISTAGEM DE VENDAS AGRUPADA POR CLIENTES/DAV", B::Period);
    vend146.bands = byCustomerAndSale();
    l << vend146;
    ListingLayout vend147 = header("TfR_Vend147", S::Short, false, T::WithPeriod,
                                   "LISTAGEM DE VENDAS PARA ANALÍTICA SINTÉTICA - PERÍODO DE ", B::None);
    vend147.landscape = true;
    vend147.headerRules = true;
    vend147.footerBackground = QColor(0xF7, 0xF7, 0xF7);
    vend147.bands = analyticSynthetic();
    l << vend147;
    ListingLayout vend150 = synthetic(header("TfR_Vend150", S::Long, true, T::Separate, "LISTAGEM DE VENDAS - SINTÉTICA", B::Period));
    SaleCells::exclusivePaymentForm(vend150);
    vend150.columns[4] = col("ORD.PROD.", "COP_NUMERO", 14);
    l << vend150;
    return l;
}

}  // namespace

ListingLayout saleModelLayout(const QString& name)
{
    static const QList<ListingLayout> all = layouts();
    for (const ListingLayout& l : all)
        if (l.name == name)
            return l;
    return ListingLayout();
}

QList<ListingModel> saleModels()
{
    auto lay = [](const char* name) { return saleModelLayout(QString::fromUtf8(name)); };
    const QString items = SaleQueries::itemRows();
    QList<ListingModel> m;
    m << model(1, "1 - Analítica", "cdsVend06", items, itemOrders(), lay("TfR_Vend79"), true);
    m << model(2, "2 - Sintética", "cdsVend01", SaleQueries::documentRows(Q::BlankNotes), documentOrders(), lay("TfR_Vend01"));
    m << model(3, "3 - Sintética com Fiador, NSU e Financeiro", "cdsVend01", SaleQueries::documentRows(Q::Notes),
               documentOrders(), lay("TfR_Vend27"));
    m << model(4, "4 - Agrupada por Vendedor - Sintética", "cdsVend01", SaleQueries::documentRows(Q::Notes),
               orders({" ORDER BY FUN.FUN_APELIDO,VEN.VEN_DATA, VEN.VEN_NUMERO ", " ORDER BY FUN.FUN_APELIDO,VEN.VEN_NUMERO ",
                       " ORDER BY FUN.FUN_APELIDO,VEN.VEN_TOTALDESC DESC ", " ORDER BY FUN.FUN_APELIDO,VEN.VEN_PERCDESC DESC ",
                       " ORDER BY FUN.FUN_APELIDO,VEN.VEN_TOTALLIQUIDO DESC "}),
               lay("TfR_Vend10"));
    m << model(5, "5 - Agrupada por Corretor - Sintética", "cdsVend01", SaleQueries::documentRows(Q::Notes),
               orders({" ORDER BY PRE.PRE_APELIDO,VEN.VEN_DATA, VEN.VEN_NUMERO ", " ORDER BY PRE.PRE_APELIDO,VEN.VEN_NUMERO ",
                       " ORDER BY PRE.PRE_APELIDO,VEN.VEN_TOTALDESC DESC ", " ORDER BY PRE.PRE_APELIDO,VEN.VEN_PERCDESC DESC ",
                       " ORDER BY PRE.PRE_APELIDO,VEN.VEN_TOTALLIQUIDO DESC "}),
               lay("TfR_Vend47"));
    m << model(6, "6 - Síntese por Vendedor", "cdsVend05", SaleQueries::sellerSynthesis(),
               orders({" ORDER BY FUN.FUN_APELIDO ", " ORDER BY FUN.FUN_APELIDO", " ORDER BY VEN_DESCONTO DESC ",
                       " ORDER BY VEN_DESCONTO DESC ", " ORDER BY VEN_LIQUIDO DESC "}),
               lay("TfR_Vend50"));
    m << model(7, "7 - Análise de Descontos", "cdsVend06", items, itemOrders(), lay("TfR_Vend70"), true);
    m << model(8, "8 - Agrupada por Grupo de Clientes e DAV", "cdsVend25", SaleQueries::documentsByGroup(),
               groupedOrders("G.GPL_DESCRICAO", "R.VEN_NUMERO"), lay("TfR_Vend83"));
    m << model(9, "9 -  Agrupada por Grupo de Clientes e Clientes", "cdsVend26", SaleQueries::customersByGroup(), {},
               lay("TfR_Vend84"));
    // The customer's code after the name keeps two customers of one name apart.
    const char* const byGroupProducts = " ORDER BY G.GPL_DESCRICAO,C.CLI_NOME,R.CLI_CODIGO,GP.GRU_DESCRICAO, VEN_QUANT DESC ";
    m << model(10, "10 - Agrupada por Grupo de Clientes, Clientes, Grupos de Produtos e Produtos", "cdsVend27",
               SaleQueries::customersAndProducts(), fixedOrder(byGroupProducts), lay("TfR_Vend85"));
    m << model(11, "11 - Agrupada por Grupo de Clientes", "cdsVend28", SaleQueries::groupTotals(false), {}, lay("TfR_Vend86"));
    m << model(12, "12 - Agrupada por Clientes", "cdsVend28", SaleQueries::groupTotals(true), {}, lay("TfR_Vend86"));
    ListingModel dates = model(13, "13 - Agrupada Data e Vendedores", "cdsVend29", SaleQueries::dateAndSeller(),
                               orders({" ORDER BY VEN_DATA,FUN.FUN_APELIDO,VEN_QTDVENDAS DESC ",
                                       " ORDER BY VEN_DATA,FUN.FUN_APELIDO,VEN_QTDVENDAS DESC ",
                                       " ORDER BY VEN_DATA,FUN.FUN_APELIDO,VEN_TOTALDESC DESC ",
                                       " ORDER BY VEN_DATA,FUN.FUN_APELIDO,VEN_TOTALDESC DESC ",
                                       " ORDER BY VEN_DATA,FUN.FUN_APELIDO,VEN_TOTALBRUTO DESC "}),
                               lay("TfR_Vend87"));
    auto dateColumn = [](const char* key, const char* alias) {
        const QString a = QString::fromLatin1(alias);
        return QueryPiece{QString::fromLatin1(key), QStringLiteral("cbData"),
                          {SqlChoice{0, QStringLiteral("%1.%1_data").arg(a)}, SqlChoice{1, QStringLiteral("%1.%1_databaixa").arg(a)},
                           SqlChoice{2, QStringLiteral("%1.%1_datacanc").arg(a)}}};
    };
    dates.pieces = {dateColumn("{DATA}", "ven"), dateColumn("{DATA_SDA}", "sda"), dateColumn("{DATA_NTF}", "ntf")};
    m << dates;
    m << model(14, "14 - Vendas Conta Corrrente", "cdsVend31", SaleQueries::sellerBySaleType(),
               fixedOrder(" ORDER BY FUN.FUN_APELIDO "), lay("TfR_Vend88"));
    m << model(15, "15 - Somatório Corretor a Corretor", "cdsVend01", SaleQueries::brokerTotals(),
               orders({" ORDER BY PRE.PRE_APELIDO ", " ORDER BY PRE.PRE_APELIDO ", " ORDER BY VEN_TOTALDESC DESC ",
                       " ORDER BY VEN_TOTALDESC DESC ", " ORDER BY VEN_TOTALLIQUIDO DESC "}),
               lay("TfR_Vend93"));
    m << model(16, "16 - Sintética Paisagem", "cdsVend01", SaleQueries::documentRows(Q::OwnCommission), documentOrders(),
               lay("TfR_Vend104"));
    m << model(17, "17 - Sintética Tipos de Vendas", "cdsVend34", SaleQueries::documentsBySaleType(),
               orders({" ORDER BY VEN.VEN_DATA, VEN.VEN_NUMERO ", " ORDER BY VEN.VEN_NUMERO ", "", "", ""}), lay("TfR_Vend105"));
    // Grouped by customer: every order keeps the customers together.
    m << model(18, "18 - Sintética Tipos de Vendas - Agrupada por Cliente", "cdsVend34", SaleQueries::documentsBySaleType(),
               orders({" ORDER BY CLI.CLI_NOME,VEN.VEN_DATA, VEN.VEN_NUMERO ", " ORDER BY CLI.CLI_NOME,VEN.VEN_NUMERO ",
                       " ORDER BY CLI.CLI_NOME ", " ORDER BY CLI.CLI_NOME ", " ORDER BY CLI.CLI_NOME "}),
               lay("TfR_Vend106"));
    m << model(19, "19 - Analítica com Contas a Receber", "cdsVend06", items, itemOrders(), lay("TfR_Vend110"), true);
    m << model(20, "20 - Agrupada por Clientes e Produtos", "cdsVend27", SaleQueries::customersAndProducts(),
               orders({" ORDER BY CLI_NOME,VEN_QUANT DESC ", " ORDER BY C.CLI_NOME,VEN_QUANT DESC ", " ORDER BY C.CLI_NOME,VEN_QUANT DESC ",
                       " ORDER BY C.CLI_NOME,VEN_QUANT DESC ", " ORDER BY C.CLI_NOME,VEN_QUANT DESC "}),
               lay("TfR_Vend112"));
    m << model(21, "21 - Agrupada por Estado ( PED )", "cdsVend25", SaleQueries::documentsByGroup(),
               groupedOrders("C.CLI_UF", "R.VEN_NUMERO"), lay("TfR_Vend116"));
    m << model(22, "22 - Agrupada por Estado..Município (PED)", "cdsVend25", SaleQueries::documentsByGroup(),
               groupedOrders("C.CLI_UF, M.MUN_NOME", "R.VEN_NUMERO"), lay("TfR_Vend117"));
    m << model(23, "23 - Sintética com NSU, Núm. Aut. do Cartão e Financeiro - (PED)", "cdsVend01",
               SaleQueries::documentRows(Q::Notes), documentOrders(), lay("TfR_Vend140"));
    m << model(24, "24 - Sintética Paisagem com Fantasia Expandido (PED)", "cdsVend01",
               SaleQueries::documentRows(Q::OwnCommission), documentOrders(), lay("TfR_Vend141"));
    m << model(25, "25 - Sintética com detalhe do Cliente e Itens", "cdsVend06", items, itemOrders(), lay("TfR_Vend143"), true);
    m << model(26, "26 - Agrupada por Cliente e Venda", "cdsVend06", items,
               fixedOrder(" ORDER BY CLI.CLI_NOME,VEN.VEN_DATA, VEN.VEN_NUMERO, PRO.PRO_DESCRICAO "), lay("TfR_Vend146"), true);
    m << model(27, "27 - Analítica Sintética", "cdsVend06", items, itemOrders(), lay("TfR_Vend147"), true);
    m << model(28, "28 - Sintética com Número de Ordem de Produção", "cdsVend01", SaleQueries::documentRows(Q::BlankNotes),
               documentOrders(), lay("TfR_Vend150"));

    // The exits and invoices ("PDV"). "5 - Total Líquido" orders by the net total here too.
    const QString exitRows = SaleQueries::exitDocumentRows();
    const QList<SqlChoice> exitOrders = orders({" ORDER BY R.VEN_DATA, R.VEN_NUMERO ", " ORDER BY R.VEN_NUMERO ",
                                                " ORDER BY R.VEN_TOTALDESC DESC ", " ORDER BY R.VEN_PERCDESC DESC ",
                                                " ORDER BY R.VEN_TOTALLIQUIDO DESC "});
    const QList<SqlChoice> exitBySeller = orders({" ORDER BY FUN.FUN_APELIDO,R.VEN_DATA, R.VEN_NUMERO ",
                                                  " ORDER BY FUN.FUN_APELIDO,R.VEN_NUMERO ",
                                                  " ORDER BY FUN.FUN_APELIDO,R.VEN_TOTALDESC DESC ",
                                                  " ORDER BY FUN.FUN_APELIDO,R.VEN_PERCDESC DESC ",
                                                  " ORDER BY FUN.FUN_APELIDO,R.VEN_TOTALLIQUIDO DESC "});
    const QString notHere = QStringLiteral("Não disponível no modo PDV");
    const QString exitItems = SaleQueries::exitItemRows();
    const QList<SqlChoice> exitItemOrders = orders({" ORDER BY R.VEN_DATA, R.VEN_NUMERO, FUN.FUN_APELIDO ",
                                                    " ORDER BY R.VEN_DATA, R.VEN_NUMERO, FUN.FUN_APELIDO ",
                                                    " ORDER BY R.VEN_DATA, R.VEN_NUMERO, R.VEN_TOTALDESC DESC ",
                                                    " ORDER BY R.VEN_DATA, R.VEN_NUMERO, R.VEN_PERCDESC DESC ",
                                                    " ORDER BY R.VEN_DATA, R.VEN_NUMERO, R.VEN_TOTALLIQUIDO DESC "});
    for (ListingModel& each : m) {
        SourceShape pdv;
        pdv.source = 1;
        switch (each.number) {
        case 1: case 7: case 25:
            pdv.shape = exitItems;
            pdv.orders = exitItemOrders;
            break;
        case 26:
            pdv.shape = exitItems;
            pdv.orders = fixedOrder(" ORDER BY CLI.CLI_NOME,R.VEN_DATA, R.VEN_NUMERO, PRO.PRO_DESCRICAO ");
            break;
        case 8:
            pdv.shape = SaleQueries::exitDocumentsByGroup();
            break;
        case 9:
            pdv.shape = SaleQueries::exitCustomersByGroup();
            break;
        case 10: case 20:
            pdv.shape = SaleQueries::exitCustomersAndProducts();
            pdv.orders = fixedOrder(each.number == 10 ? " ORDER BY G.GPL_DESCRICAO,C.CLI_NOME,R.CLI_CODIGO,GP.GRU_DESCRICAO,VEN_QUANT DESC "
                                                      : " ORDER BY C.CLI_NOME,VEN_QUANT DESC ");
            break;
        case 11: case 12:
            pdv.shape = SaleQueries::exitGroupTotals(each.number == 12);
            break;
        case 13:
            pdv.shape = SaleQueries::exitDateAndSeller();
            pdv.orders = each.orders;
            break;
        case 14:
            pdv.shape = SaleQueries::exitSellerTotals();
            pdv.orders = each.orders;
            break;
        case 2: case 3: case 5: case 16: case 23: case 24:
            pdv.shape = exitRows;
            pdv.orders = exitOrders;
            break;
        case 4:
            pdv.shape = exitRows;
            pdv.orders = exitBySeller;
            break;
        case 6:
            pdv.shape = SaleQueries::exitSellerSynthesis();
            // The outer query's own columns: the inner ones are not grouped there.
            pdv.orders = orders({" ORDER BY FUN.FUN_APELIDO ", " ORDER BY FUN.FUN_APELIDO", " ORDER BY VEN_DESCONTO DESC ",
                                 " ORDER BY VEN_DESCONTO DESC ", " ORDER BY VEN_LIQUIDO DESC "});
            break;
        case 17: case 18: case 19: case 21: case 22: case 27: case 28:
            break;   // this source does not list them, and says nothing
        default:
            pdv.unavailable = notHere;
            break;
        }
        each.otherSources << pdv;
    }
    return m;
}

}  // namespace SaleListing
