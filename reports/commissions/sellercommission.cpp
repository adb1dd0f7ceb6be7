#include "reports/commissions/sellercommission.h"

#include "data/dataset/datasethelpers.h"
#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/commissions/storecommission.h"
#include "reports/engine/reportdatasource.h"

namespace SellerCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;

// The sales listed: period by launch or settlement date, situation, section, groups that pay
// commission and, where the rows are items, the item operations.
QList<ClauseStep> saleSteps(bool itemRows)
{
    QList<ClauseStep> out{step(StepKind::Period, "", {QStringLiteral(" AND VEN.VEN_DATA BETWEEN ? AND ?"),
                                                      QStringLiteral(" AND VEN.VEN_DATABAIXA BETWEEN ? AND ?")},
                               "cbData")};
    out << common(QStringLiteral("VEN"));
    out << step(StepKind::Value, "edtCodigoSit", {QStringLiteral(" AND VEN.SIT_CODIGO = ?")})
        << step(StepKind::Value, "edtCodigoSec", {QStringLiteral(" AND GRU.SEC_CODIGO = ?")})
        << fixed(QStringLiteral(" AND COALESCE(GRU.GRU_COMISSAO, 0) > 0"));
    if (itemRows)
        out << step(StepKind::Choice, "cbOperacoes", itemOperations());
    return out;
}

// The seller's financed totals. The section is left out: every listed row already belongs to
// it, and the group's section is no grouped column of the seller-first statements.
QList<ClauseStep> sellerTotalSteps()
{
    QList<ClauseStep> out{step(StepKind::Period, "", {QStringLiteral(" AND VDA.VEN_DATA BETWEEN ? AND ?"),
                                                      QStringLiteral(" AND VDA.VEN_DATABAIXA BETWEEN ? AND ?")},
                               "cbData")};
    out << common(QStringLiteral("VDA"));
    out << step(StepKind::Value, "edtCodigoSit", {QStringLiteral(" AND VDA.SIT_CODIGO = ?")});
    return out;
}

// The cancelled sales: by cancellation date, situation 3 whatever the filter says.
QList<ClauseStep> cancellationSteps()
{
    ClauseStep period = fixed(QString());
    period.kind = StepKind::Period;
    period.fragments = {QStringLiteral(" AND VEN.VEN_DATACANC BETWEEN ? AND ?")};
    QList<ClauseStep> out{period};
    out << common(QStringLiteral("VEN"));
    out << fixed(QStringLiteral(" AND VEN.SIT_CODIGO = 3"))
        << step(StepKind::Value, "edtCodigoSec", {QStringLiteral(" AND GRU.SEC_CODIGO = ?")})
        << step(StepKind::Choice, "cbOperacoes", itemOperations());
    return out;
}

// The seller's financed and net totals of the period, or zeros ("Calculada no ").
QueryPiece financed()
{
    QStringList plans;
    for (int n = 1; n <= 5; ++n)
        plans << QStringLiteral("coalesce(vda.ven_totalpp%1, 0)").arg(n);
    const QString from = QStringLiteral(" from vendas vda where vda.fun_codigo = ven.fun_codigo {WHERE_VDA})");
    QueryPiece p;
    p.key = QStringLiteral("{FINANCEIRO}");
    p.control = QStringLiteral("cbComissao");
    p.choices = {
        {0, QStringLiteral("cast(0 as numeric(18,2)) as ven_vlrfin, cast(0 as numeric(18,2)) as ven_vlrliquido")},
        {1, QStringLiteral("(select cast(coalesce(sum(") + plans.join(QLatin1Char('+')) + QStringLiteral("), 0) as numeric(18,2))")
                + from + QStringLiteral(" as ven_vlrfin, (select cast(coalesce(sum(vda.ven_totalliquido), 0) as numeric(18,2))")
                + from + QStringLiteral(" as ven_vlrliquido")},
    };
    return p;
}

// The group's rate as a fraction; four places, so 5,5 % is 0,055 and not cut to 0,05.
const QString kRate = QStringLiteral("(case when gru.gru_comissao > 0 then cast(gru.gru_comissao as numeric(18,4)) / 100 else 0 end)");

const QString kQuantity = QStringLiteral(
    "cast(sum(case when ivd.ivd_operacao = 'V' then ivd.ivd_qtde else 0 end)"
    " - sum(case when ivd.ivd_operacao in ('T','D') then ivd.ivd_qtde else 0 end) as numeric(18,4)) as ivd_quant");

const QString kTables = QStringLiteral(
    " from itensven ivd join produtos pro on pro.pro_codigo = ivd.pro_codigo"
    " join vendas ven on ven.ven_numero = ivd.ven_numero"
    " join grupospro gru on gru.gru_codigo = pro.gru_codigo");

QString queryA()
{
    return QStringLiteral("select ven.fun_codigo, fun.fun_nome, fun.fun_apelido, pro.gru_codigo, gru.gru_descricao, gru.gru_comissao,"
                          " cast(0 as numeric(18,2)) as ivd_vendacanc, cast(0 as numeric(18,2)) as ivd_comissaocanc,"
                          " {FINANCEIRO}, ")
           + kQuantity + QStringLiteral(", {BASE182} as ivd_venda, ") + kRate + QStringLiteral(" * {BASE183} as ivd_comissao")
           + kTables + QStringLiteral(" left join funcionarios fun on fun.fun_codigo = ven.fun_codigo where 1=1 {WHERE}"
                                      " group by 1, 2, 3, 4, 5, 6 order by {ORDER}");
}

QString queryB()
{
    return QStringLiteral("select ven.fun_codigo, fun.fun_nome, fun.fun_apelido, gru.sec_codigo, sec.sec_descricao, pro.gru_codigo,"
                          " gru.gru_descricao, gru.gru_comissao, {FINANCEIRO}, ")
           + kQuantity + QStringLiteral(", {BASE183} as ivd_venda, ") + kRate + QStringLiteral(" * {BASE153} as ivd_comissao")
           + kTables
           + QStringLiteral(" left join seccao sec on sec.sec_codigo = gru.sec_codigo"
                            " left join funcionarios fun on fun.fun_codigo = ven.fun_codigo where 1=1 {WHERE}"
                            " group by fun.fun_nome, fun.fun_apelido, ven.fun_codigo, gru.gru_comissao, gru.sec_codigo,"
                            " sec.sec_descricao, pro.gru_codigo, gru.gru_descricao order by {ORDER}");
}

QString queryD()
{
    const QString money = QStringLiteral("cast(0 as numeric(18,2))");
    return QStringLiteral("select r.fun_codigo, f.fun_nome, f.fun_apelido, r.gru_codigo, g.gru_descricao, g.gru_comissao,"
                          " sum(r.ven_vlrfin) as ven_vlrfin, sum(r.ven_vlrliquido) as ven_vlrliquido,"
                          " sum(r.ivd_vendacanc) as ivd_vendacanc,"
                          " sum(r.ivd_vendacanc * coalesce(g.gru_comissao, 0) / 100) as ivd_comissaocanc,"
                          " sum(r.ivd_quant) as ivd_quant, sum(r.ivd_venda) as ivd_venda,"
                          " sum(r.ivd_venda * coalesce(g.gru_comissao, 0) / 100) as ivd_comissao from ("
                          "select ven.fun_codigo, pro.gru_codigo, ")
           + money + QStringLiteral(" as ivd_vendacanc, {FINANCEIRO}, ") + kQuantity
           + QStringLiteral(", {BASE182} as ivd_venda") + kTables
           + QStringLiteral(" where 1=1 {WHERE} group by ven.fun_codigo, pro.gru_codigo union all "
                            "select ven.fun_codigo, pro.gru_codigo, {BASE182} as ivd_vendacanc, ")
           + money + QStringLiteral(", ") + money + QStringLiteral(", cast(0 as numeric(18,4)), ") + money + kTables
           + QStringLiteral(" join funcionarios fun on fun.fun_codigo = ven.fun_codigo"
                            " where gru.gru_geracomissao = 'S' {WHERE_CANC} group by ven.fun_codigo, pro.gru_codigo) r"
                            " join grupospro g on g.gru_codigo = r.gru_codigo"
                            " join funcionarios f on f.fun_codigo = r.fun_codigo"
                            " group by 1, 2, 3, 4, 5, 6 order by {ORDER}");
}

Commission::SellerRow sellerRow(const ReportDataSource& d)
{
    auto v = [&d](const char* f) { return Commission::fourPlaces(d.fieldValue(QString::fromLatin1(f))); };
    return {v("GRU_COMISSAO"), v("VEN_VLRFIN"), v("VEN_VLRLIQUIDO"), v("IVD_VENDA"), v("IVD_COMISSAO")};
}

LayoutColumn quantity(const char* picture)
{
    LayoutColumn c = column("QUANT.", "IVD_QUANT", 14, Qt::AlignRight, true);
    c.totalPicture = QString::fromLatin1(picture);
    return c;
}

LayoutColumn commissionOnSale()
{
    return rule("VLR COM S/A", "qrComSA", 20, [](const ReportDataSource& d) { return sellerRow(d).commission; });
}

LayoutColumn financedSaleColumn()
{
    return rule("VLR VDA C/A", "qrVdaCA", 20, [](const ReportDataSource& d) { return Commission::financedSale(sellerRow(d)); });
}

LayoutColumn financedCommissionColumn()
{
    return rule("VLR COM C/A", "qrComCA", 20,
                [](const ReportDataSource& d) { return Commission::financedCommission(sellerRow(d)); });
}

// The group, sale and commission columns of the seller-first layouts.
QList<LayoutColumn> groupColumns(const char* groupCaption, const char* quantityPicture)
{
    return {column("CÓD.", "GRU_CODIGO", 10, Qt::AlignLeft),
            column(groupCaption, "GRU_DESCRICAO", 40, Qt::AlignLeft),
            quantity(quantityPicture),
            column("VLR VDA S/A", "IVD_VENDA", 20, Qt::AlignRight, true),
            column("% COM", "GRU_COMISSAO", 11),
            commissionOnSale(),
            financedSaleColumn(),
            financedCommissionColumn(),
            column("VLR RATEIO", "VEN_VLRFIN", 20)};
}

ListingLayout frame(const char* name)
{
    ListingLayout l;
    l.name = QString::fromLatin1(name);
    l.title = QStringLiteral("LISTAGEM DE COMISSÃO POR VENDEDOR");
    l.groupField = QStringLiteral("FUN_NOME");
    l.totalsCaption = QStringLiteral("TOTAL:");
    l.summaryBackground = QColor(0xEF, 0xEF, 0xEF);
    return l;
}

ListingLayout comi03()
{
    ListingLayout l = frame("TfR_Comi03");
    l.groupHead = QStringLiteral("FUNCIONÁRIO: {FUN_CODIGO}-{FUN_NOME}-{FUN_APELIDO}");
    l.columns = groupColumns("GRUPO", "###,##0");
    l.groupTotalsCaption = QStringLiteral("TOTAL DO VENDEDOR:");
    return l;
}

ListingLayout comi12()
{
    ListingLayout l = frame("TfR_Comi12");
    // One line per seller and its sub-total: the rows only add up.
    l.detailHidden = true;
    l.groupHead = QStringLiteral("{FUN_CODIGO}  {FUN_NOME}  {FUN_APELIDO}");
    l.columns = {column("CÓDIGO", "FUN_CODIGO", 14, Qt::AlignLeft),
                 column("NOME", "FUN_NOME", 50, Qt::AlignLeft),
                 column("APELIDO", "FUN_APELIDO", 25, Qt::AlignLeft),
                 column("VLR VDA S/A", "IVD_VENDA", 20, Qt::AlignRight, true),
                 commissionOnSale(),
                 financedSaleColumn(),
                 financedCommissionColumn()};
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    return l;
}

ListingLayout comi39()
{
    ListingLayout l = frame("TfR_Comi39");
    l.groupHead = QStringLiteral("VENDEDOR: {FUN_CODIGO}-{FUN_NOME}-{FUN_APELIDO}");
    l.columns = groupColumns("GRUPO", "###,##0.00");
    l.innerGroups = {level("QRGroup2", "SEC_DESCRICAO", "qrSecao", "SEÇÃO: {SEC_CODIGO}-{SEC_DESCRICAO}", 5, "QRBand7",
                           "SUB-TOTAL SEÇÃO:")};
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL VENDEDOR:");
    return l;
}

ListingLayout comi55()
{
    ListingLayout l = frame("TfR_Comi55");
    l.landscape = true;
    l.groupHead = QStringLiteral("{FUN_CODIGO}-{FUN_NOME}-{FUN_APELIDO}");
    l.columns = groupColumns("DESCRIÇÃO", "###,##0");
    l.columns << column("VLR VDA CANC", "IVD_VENDACANC", 20, Qt::AlignRight, true)
              << rule("VLR COM CANC", "qrComCanc", 20,
                      [](const ReportDataSource& d) { return Commission::fourPlaces(d.fieldValue(QStringLiteral("IVD_COMISSAOCANC"))); })
              << rule("VLR A REC.", "qrAReceber", 20, [](const ReportDataSource& d) {
                     return sellerRow(d).commission - Commission::fourPlaces(d.fieldValue(QStringLiteral("IVD_COMISSAOCANC")));
                 });
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    return l;
}

ListingModel model(int number, const QString& caption, const char* dataset, const QString& shape, const char* order,
                   ListingLayout layout)
{
    ListingModel m;
    m.number = number;
    m.caption = caption;
    m.dataset = QString::fromLatin1(dataset);
    m.shape = shape;
    m.pieces = {financed(), netSold("{BASE182}", "numeric(18,2)"), netSold("{BASE183}", "numeric(18,3)"),
                netSold("{BASE153}", "numeric(15,3)")};
    m.orders = {{-1, QString::fromLatin1(order)}};
    m.layout = std::move(layout);
    return m;
}

}  // namespace

bool postable(int model)
{
    return model >= 1 && model <= 3;
}

ListingDeclaration declaration(const QString& sectionPlural, const QString& groupPlural)
{
    ListingDeclaration d;
    d.formClass = QStringLiteral("TfM_Comi02");
    d.caption = QStringLiteral("Dazuziv Ezirozired - Listagem de Comissão por Vendedor");
    d.tree = ListingTree::Hierarchy;  // shown beside the filters, for reference
    d.controls = {
        code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "LOJA não cadastrada"),
        searched(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO",
                      "VENDEDOR não cadastrado"),
                 "Func", "btnPesqVend", "edtCodigoVen"),
        searched(code("edtCodigoUsu", "Usuário", "edtUsuario", "USUARIOS", "USU_APELIDO", "USU_CODIGO", "USUÁRIO não cadastrado"),
                 "Usua", "btnPesqUsua", "edtCodigoSec"),
        searched(code("edtCodigoSec", "Seção", "edtSecao", "SECCAO", "SEC_DESCRICAO", "SEC_CODIGO", "SEÇÃO não cadastrada"),
                 "Secc", "btnPesqSeca", "edtCodigoTpo"),
        searched(code("edtCodigoTpo", "Tipo de Operação", "edtTipoOperacao", "TIPOS_OPERACOES", "TPO_DESCRICAO", "TPO_CODIGO",
                      "TIPO DE OPERAÇÃO não cadastrada"),
                 "Tpop", "btnPesqTpop", "edtCodigoSit"),
        code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO", "SITUACAO não cadastrada!"),
        choice("cbTipoVenda", "Tipo de Venda", saleKinds(), 8),
        choice("cbOperacoes", "Operações no Item",
               {QStringLiteral("1 - Vendas"), QStringLiteral("2 - Serviços"), QStringLiteral("9 - Todos")}, 2),
        choice("cbComissao", "Calculada no ",
               {QStringLiteral("1 - Valor sem Financeiro"), QStringLiteral("2 - Valor com Financeiro")}, 0),
        choice("cbData", "Data", {QStringLiteral("1 - Data Lançamento"), QStringLiteral("2 - Data Baixa")}, 1),
        choice("cbSaida", "Saída",
               {QStringLiteral("1 - Listagem"), QStringLiteral("2 - Gerar Contas Corrente de Funcionários")}, 0),
        plain("edtDe", "Data Inicial", ControlKind::Date),
        plain("edtAte", "Data Final", ControlKind::Date),
    };
    d.controls[5].defaultText = QStringLiteral("2");
    d.steps = saleSteps(true);
    // Insurance rows are no items: the item operations do not filter them.
    d.namedClauses = {{QStringLiteral("{WHERE_VDA}"), QStringLiteral("V"), sellerTotalSteps()},
                      {QStringLiteral("{WHERE_SEG}"), QStringLiteral("S"), saleSteps(false)},
                      {QStringLiteral("{WHERE_CANC}"), QStringLiteral("C"), cancellationSteps()}};
    d.modelControl = QStringLiteral("cbModelo");
    d.startDate = QStringLiteral("edtDe");
    d.endDate = QStringLiteral("edtAte");
    d.storeControl = QStringLiteral("edtCodigoLoj");
    d.models = {
        model(1, QStringLiteral("1 - Vendedor e ") + groupPlural, "cdsComi02", queryA(), "FUN.FUN_NOME, VEN.FUN_CODIGO, GRU.GRU_DESCRICAO",
              comi03()),
        model(2, QStringLiteral("2 - Vendedores.."), "cdsComi02", queryA(), "FUN.FUN_NOME, VEN.FUN_CODIGO", comi12()),
        model(3, QStringLiteral("3 - Vendedores, ") + sectionPlural + QStringLiteral(" e ") + groupPlural, "cdsComi08", queryB(),
              "FUN.FUN_NOME, VEN.FUN_CODIGO, SEC.SEC_DESCRICAO, GRU.GRU_DESCRICAO", comi39()),
        model(9, QStringLiteral("9 - Vendedor e ") + groupPlural + QStringLiteral(" - Cancelamentos"), "cdsComi02", queryD(),
              "F.FUN_NOME, R.FUN_CODIGO, G.GRU_DESCRICAO", comi55()),
    };
    // The store-first models list in between, in caption order.
    const QList<ListingModel> byStore = StoreCommission::models(sectionPlural, groupPlural);
    for (qsizetype i = 0; i < byStore.size(); ++i)
        d.models.insert(3 + i, byStore[i]);
    d.displayFormats = {{QStringLiteral("IVD_QUANT"), QStringLiteral("###,##0")},
                        {QStringLiteral("QTDITENSVENDIDOS"), QStringLiteral("###,##0")},
                        {QStringLiteral("CODIGO"), QString()},
                        {QStringLiteral("LOJ_CODIGO"), QString()},
                        {QStringLiteral("FUN_CODIGO"), QString()},
                        {QStringLiteral("GRU_CODIGO"), QString()}};
    return d;
}

FilterValues startValues(const QDate& workingDate, int loginEmployee)
{
    return CommissionPieces::startValues(declaration(), workingDate, loginEmployee);
}

}  // namespace SellerCommission
