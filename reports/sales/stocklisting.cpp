#include "reports/sales/stocklisting.h"

#include "reports/engine/reportdatasource.h"
#include "reports/sales/salelisting.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"
#include "reports/sales/unsoldlisting.h"

namespace StockListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;
using SaleListing::money;
constexpr Qt::Alignment R = Qt::AlignRight;

const QString kCfops = QStringLiteral("(5101,5102,6401,6101,6102,5403,5405,6403,5401)");

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    c << code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "Loja não cadastrada");
    c << choice("cbSistema", "Sistema", {QStringLiteral("PED"), QStringLiteral("PDV")}, 0, ControlKind::Radio);
    c << searched(code("edtCodigoFor", "Fornecedor", "edtFornecedor", "CREDORES", "CRE_NOME", "CRE_CODIGO", "FORNECEDOR não cadastrado"),
                  "Cred", "btnPesqForn", "edtCodigoSet", "Pesquisa ( fornecedor )");
    c << searched(code("edtCodigoSet", "Setor", "edtSetor", "SETORES", "SET_DESCRICAO", "SET_CODIGO", "Setor não cadastrado"), "Seto",
                  "btnPesqSeto", "edtCodigoLin");
    c << searched(code("edtCodigoLin", "Linha", "edtLinha", "LINHAS", "LIN_DESCRICAO", "LIN_CODIGO", "Linha não cadastrada"), "Linh",
                  "btnPesqLinh", "edtCodigoSec");
    c << searched(code("edtCodigoSec", "Seção", "edtSecao", "SECCAO", "SEC_DESCRICAO", "SEC_CODIGO", "Seção não cadastrada"), "Secc",
                  "btnPesqSeca", "edtCodigoGru");
    c << searched(code("edtCodigoGru", "Grupo", "edtGrupo", "GRUPOSPRO", "GRU_DESCRICAO", "GRU_CODIGO", "Grupo não cadastrado"), "Grup",
                  "btnPesqGrup", "edtDeV");
    c << choice("cbTipoVenda", "Tipo de Venda", shortSaleTypes(), kStandardSaleTypeDefault);
    c << choice("cbEstoque", "Estoque",
                {QStringLiteral("1 - Estoque (Físico/Fisco)"), QStringLiteral("2 - Estoque Avariado"), QStringLiteral("3 - Estoque Usado"),
                 QStringLiteral("4 - Estoque Uso e Consumo"), QStringLiteral("5 - Estoque Ativo Imobilizado")},
                0);
    c << choice("cbSomente", "Somente Estoque",
                {QStringLiteral("1 - Positivos (+)"), QStringLiteral("2 - Negativos (-)"), QStringLiteral("3 - Zerados (0)"),
                 QStringLiteral("4 - Diferente e Zero (<>0)"), QStringLiteral("9 - Todos")},
                0);
    c << choice("cbTipoProduto", "Tipo de Produto", {QStringLiteral("1 - Produto"), QStringLiteral("2 - Peça"), QStringLiteral("9 - Todos")}, 0);
    c << choice("cbTipoItem", "Tipo de Item",
                {QStringLiteral("1 - Mercadoria para Revenda"), QStringLiteral("2 - Produto Acabado"), QStringLiteral("9 - Todos")}, 0);
    c << choice("cbOrdem", "Ordem", {QStringLiteral("1 - Alfabética"), QStringLiteral("2 - Data da Venda"), QStringLiteral("3 - Estoque")}, 0);
    c << choice("cbData", "Data", {QStringLiteral("1 - Lançamento"), QStringLiteral("2 - Baixa")}, 1);
    ListingControl days = plain("edtQtdDias", "Quantidade de Dias", ControlKind::Text);
    days.daysBefore = QStringLiteral("edtDeV");
    c << days;
    c << plain("edtDeV", "Data Inicial", ControlKind::Date);
    return c;
}

const QStringList kSigns = {QStringLiteral(">0"), QStringLiteral("<0"), QStringLiteral("=0"), QStringLiteral("<>0")};

// The product conditions over the stock figure `figure` (a piece of the shape): each row's
// sign here, the sum's in the second clause.
QList<ClauseStep> productSteps(const QString& figure)
{
    QStringList rowSign;
    for (const QString& s : kSigns)
        rowSign << QStringLiteral(" AND COALESCE(%1,0)%2").arg(figure, s);
    rowSign << QString();
    ClauseStep fixed;
    fixed.kind = StepKind::Fixed;
    fixed.fragments = {QStringLiteral(" AND PRO.PRO_SITUACAO='A' AND LOJ.LOJ_SITUACAO='A'")};
    return {store(QStringLiteral("edtCodigoLoj"), QStringLiteral("EST.LOJ_CODIGO")),
            equals("edtCodigoSet", QStringLiteral(" AND LIN.SET_CODIGO=?")),
            equals("edtCodigoLin", QStringLiteral(" AND SEC.LIN_CODIGO=?")),
            equals("edtCodigoSec", QStringLiteral(" AND GRU.SEC_CODIGO=?")),
            equals("edtCodigoGru", QStringLiteral(" AND PRO.GRU_CODIGO=?")),
            equals("edtCodigoFor", QStringLiteral(" AND PRO.CRE_CODIGO=?")),
            fixed,
            picked("cbTipoProduto", {QStringLiteral(" AND PRO.PRO_TIPO='P'"), QStringLiteral(" AND PRO.PRO_TIPO='A'"),
                                     QStringLiteral(" AND PRO.PRO_TIPO IN ('P','A')")}),
            picked("cbTipoItem", {QStringLiteral(" AND PRO.PRO_TIPOITEM='00'"), QStringLiteral(" AND PRO.PRO_TIPOITEM='04'"),
                                  QStringLiteral(" AND PRO.PRO_TIPOITEM IN ('00','04')")}),
            picked("cbSomente", rowSign)};
}

QList<ClauseStep> sumSteps(const QString& figure)
{
    QStringList sumSign;
    for (const QString& s : kSigns)
        sumSign << QStringLiteral(" AND SUM(%1)%2").arg(figure, s);
    sumSign << QString();
    return {picked("cbSomente", sumSign)};
}

// No sale on or after the initial date, of the store chosen.
QList<NamedClause> tests()
{
    auto since = [](const char* key, const char* prefix, const QString& alias, QList<ClauseStep> more = {}) {
        ClauseStep from;
        from.kind = StepKind::Period;
        from.selector = QStringLiteral("cbData");
        from.fragments = {QStringLiteral(" AND %1.%1_DATA>=?").arg(alias), QStringLiteral(" AND %1.%1_DATABAIXA>=?").arg(alias)};
        NamedClause c{QString::fromLatin1(key), QString::fromLatin1(prefix), {from}};
        c.steps << store(QStringLiteral("edtCodigoLoj"), alias + QStringLiteral(".LOJ_CODIGO")) << more;
        return c;
    };
    return {since("{VENDAS}", "V", QStringLiteral("VEN"), {picked("cbTipoVenda", shortSaleTypeFragments())}),
            since("{SAIDAS}", "S", QStringLiteral("SDA")), since("{NOTAS}", "N", QStringLiteral("NTF"))};
}

QList<SqlChoice> orders(const QString& lead)
{
    return {{0, QStringLiteral(" ORDER BY %1PRO.PRO_DESCRICAO").arg(lead)},
            {1, QStringLiteral(" ORDER BY %1PRO_DTULTVENDA DESC").arg(lead)},
            {2, QStringLiteral(" ORDER BY %1PRO_QTDE DESC").arg(lead)}};
}

ListingLayout titled(ListingLayout l)
{
    l.title = QStringLiteral("LISTAGEM DE PRODUTOS SEM MOVIMENTO DE VENDAS ");
    l.periodText = [](const FilterValues& v) {
        return QStringLiteral("PERÍODO DE ") + v.date(QStringLiteral("edtDeV")).toString(QStringLiteral("dd/MM/yyyy"));
    };
    return l;
}

// By product: the days since the last sale, blank for a product never sold.
ListingLayout vend18()
{
    ListingLayout l = UnsoldListing::vend06();
    l.name = QStringLiteral("TfR_Vend18");
    l.groupField.clear();
    l.groupHead.clear();
    l.columns[5].caption = QStringLiteral("DT.VD/CAN");
    l.columns[6].compute = [](const ReportDataSource& d) {
        const QDate last = d.fieldValue(QStringLiteral("PRO_DTULTVENDA")).toDate();
        return last.isValid() ? Currency::fromUnits(last.daysTo(QDate::currentDate())) : Currency();
    };
    l.columns[6].totalPicture = QStringLiteral("###,###");   // blank for none
    return titled(l);
}

ListingLayout vend17()
{
    ListingLayout l = UnsoldListing::vend06();
    l.name = QStringLiteral("TfR_Vend17");
    l.groupField = QStringLiteral("CRE_NOME");
    l.groupLabel = QStringLiteral("qrFornecedor");
    l.groupHead = QStringLiteral("FORNECEDOR: {CRE_NOME}");
    return titled(l);
}

const char* const kColumns = "PRO.PRO_CODIGO, PRO.PRO_DESCRICAO, PRO.PRO_UNIDADE, PRO.PRO_COR, PRO.PRO_PRCCOMPRA, MAR.MAR_DESCRICAO,"
                             " GRU.GRU_DESCRICAO, CRE.CRE_NOME, MAX(EST.PRO_PRECO1) AS PRO_PRECO1,"
                             " MAX(EST.PRO_DTULTCOMPRA) AS PRO_DTULTCOMPRA, MAX(EST.PRO_DTULTVENDA) AS PRO_DTULTVENDA, SUM(%1) AS PRO_QTDE"
                             " FROM ESTOQUE EST INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=EST.PRO_CODIGO"
                             " INNER JOIN CREDORES CRE ON CRE.CRE_CODIGO=PRO.CRE_CODIGO INNER JOIN MARCAS MAR ON MAR.MAR_CODIGO=PRO.MAR_CODIGO"
                             " INNER JOIN GRUPOSPRO GRU ON GRU.GRU_CODIGO=PRO.GRU_CODIGO INNER JOIN SECCAO SEC ON SEC.SEC_CODIGO=GRU.SEC_CODIGO"
                             " INNER JOIN LINHAS LIN ON LIN.LIN_CODIGO=SEC.LIN_CODIGO INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO=EST.LOJ_CODIGO";

// The stock figure of each kind: the system's own, else the damaged stock.
QList<SqlChoice> figures(const QString& own)
{
    QList<SqlChoice> out{{0, own}};
    for (int i = 1; i <= 4; ++i)
        out << SqlChoice{i, QStringLiteral("EST.EST_AVARIA")};
    return out;
}

ListingModel model(int number, const char* caption, ListingLayout layout, const QString& lead)
{
    ListingModel m;
    m.number = number;
    m.caption = QString::fromUtf8(caption);
    m.dataset = QStringLiteral("cdsVend01");
    m.shape = QStringLiteral("SELECT %1 WHERE NOT EXISTS (SELECT 1 FROM ITENSVEN IVD INNER JOIN VENDAS VEN ON VEN.VEN_NUMERO=IVD.VEN_NUMERO"
                             " WHERE IVD.PRO_CODIGO=PRO.PRO_CODIGO AND IVD.IVD_OPERACAO='V'{VENDAS}){WHERE}"
                             " GROUP BY 1,2,3,4,5,6,7,8 HAVING 1=1{WHERE2}{ORDER}")
                  .arg(QString::fromLatin1(kColumns).arg(QStringLiteral("EST.EST_ATUAL")));
    // The documents' own stock, less the damaged one where the store's parameter 106 says so.
    m.pieces = {{QStringLiteral("{FIGPED}"), QStringLiteral("cbEstoque"),
                 figures(QStringLiteral("{FIG106}"))},
                {QStringLiteral("{FIG106}"), QStringLiteral("param106"),
                 {{0, QStringLiteral("EST.EST_ATUAL")}, {1, QStringLiteral("(EST.EST_ATUAL-COALESCE(EST.EST_AVARIA,0))")}}},
                {QStringLiteral("{FIGPDV}"), QStringLiteral("cbEstoque"),
                 figures(QStringLiteral("EST.EST_APOIO"))}};
    m.orders = orders(lead);
    m.layout = std::move(layout);
    m.emptyMessage = QStringLiteral("Nenhum registro a ser listado");
    SourceShape pdv;
    pdv.source = 1;
    pdv.shape = QStringLiteral("WITH RESULTADO AS (SELECT ISA.PRO_CODIGO FROM ITENS_SDA ISA INNER JOIN SAIDAS_APOIO SDA"
                               " ON SDA.SDA_NUMERO=ISA.SDA_NUMERO WHERE ISA.NAF_CFOP IN %2 AND SDA.SDA_TIPOMOV='1'{SAIDAS}"
                               " UNION ALL SELECT INF.PRO_CODIGO FROM ITENSNTF INF INNER JOIN NOTASFISCAIS NTF"
                               " ON NTF.NTF_NUMERO=INF.NTF_NUMERO WHERE INF.NAF_CFOP IN %2{NOTAS})"
                               " SELECT %1 WHERE NOT EXISTS (SELECT 1 FROM RESULTADO R WHERE R.PRO_CODIGO=EST.PRO_CODIGO){WHERE}"
                               " GROUP BY 1,2,3,4,5,6,7,8 HAVING 1=1{WHERE2}{ORDER}")
                    .arg(QString::fromLatin1(kColumns).arg(QStringLiteral("EST.EST_APOIO")), kCfops);
    pdv.orders = m.orders;
    pdv.emptyMessage = m.emptyMessage;
    m.otherSources = {pdv};
    return m;
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend11");
        d.tree = ListingTree::Hierarchy;
        d.caption = QStringLiteral("Dazuziv Ezirozired - Listagem de Produtos s/ Vendas ");
        d.controls = controls();
        d.steps = productSteps(QStringLiteral("{FIGPED}"));
        d.secondSteps = sumSteps(QStringLiteral("{FIGPED}"));
        d.sourceControl = QStringLiteral("cbSistema");
        d.sources = {ListingSource{productSteps(QStringLiteral("{FIGPDV}")), sumSteps(QStringLiteral("{FIGPDV}")), QString()}};
        d.namedClauses = tests();
        d.modelControl = QStringLiteral("cbModelo");
        d.orderControl = QStringLiteral("cbOrdem");
        d.startDate = QStringLiteral("edtDeV");
        d.endDate = QStringLiteral("edtDeV");
        d.storeControl = QStringLiteral("edtCodigoLoj");
        d.models = {model(1, "1 - Produtos", vend18(), QString()),
                    model(2, "2 - Grupos", UnsoldListing::vend06(), QStringLiteral("GRU.GRU_DESCRICAO, ")),
                    model(3, "3 - Fornecedores", vend17(), QStringLiteral("CRE.CRE_NOME, "))};
        d.models[1].layout = titled(d.models[1].layout);
        return d;
    }();
    return decl;
}

void setUp(ListingRunner& runner)
{
    runner.complete = [&runner](const ListingModel&, FilterValues& values) {
        values.set(QStringLiteral("param106"), runner.context().storeParam106 == u"S" ? 1 : 0);
    };
}

FilterValues startValues(const ListingContext& context)
{
    FilterValues v = defaultValues(declaration());
    v.set(QStringLiteral("edtDeV"), context.serverDate);
    v.set(QStringLiteral("edtCodigoLoj"), QString::number(context.loginStore));
    v.set(QStringLiteral("cbSistema"), SaleListing::startSource(context.storeParam103));
    v.set(QStringLiteral("cbModelo"), 1);
    return v;
}

}  // namespace StockListing
