#include "reports/sales/inactivelisting.h"

#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace InactiveListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    c << code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "Loja não cadastrada");
    c << searched(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO",
                       "VENDEDOR não cadastrado."),
                  "Func", "btnPesqVend", "edtCodigoRot", "Pesquisa ( vendedor )");
    c << searched(code("edtCodigoRot", "Rota", "edtRota", "ROTAS", "ROT_NOME", "ROT_CODIGO", "Rota não cadastrada"), "Rota",
                  "btnPesqRota", "edtCodigoFor", "Pesquisa ( rota )");
    c << searched(code("edtCodigoFor", "Forma de Pagamento", "edtFormaPag", "FORMASPAG", "FPG_DESCRICAO", "FPG_CODIGO",
                       "FORMA DE PAGAMENTO não cadastrada!!!"),
                  "fpga", "btnPesqFpg", "edtDe", "Pesquisa ( forma de pagamento )");
    c << choice("cbTipoVenda", "Tipo de Venda", shortSaleTypes(), kStandardSaleTypeDefault);
    c << choice("cbConceito", "Conceito",
                {QStringLiteral("1 - A"), QStringLiteral("2 - B"), QStringLiteral("2 - C"), QStringLiteral("3 - D"),
                 QStringLiteral("9 - Todos")},
                4);
    c << plain("edtDe", "Data Inicial", ControlKind::Date);
    c << plain("edtAte", "Data Final", ControlKind::Date);
    return c;
}

// The store, seller and sale type of the sales on `alias`, in both tests.
QList<ClauseStep> saleSteps(const QString& alias)
{
    return {store(QStringLiteral("edtCodigoLoj"), alias + QStringLiteral(".LOJ_CODIGO")),
            equals("edtCodigoVen", QStringLiteral(" AND %1.FUN_CODIGO=?").arg(alias)),
            picked("cbTipoVenda", shortSaleTypeFragments(alias))};
}

QList<NamedClause> tests()
{
    // No sale settled in the period...
    ClauseStep period;
    period.kind = StepKind::Period;
    period.fragments = {QStringLiteral(" AND VEN.VEN_DATABAIXA BETWEEN ? AND ?")};
    NamedClause inPeriod{QStringLiteral("{PERIODO}"), QStringLiteral("P"), {period}};
    inPeriod.steps << saleSteps(QStringLiteral("VEN"));
    // ... but some settled sale on record, whenever (paid in the form given).
    NamedClause history{QStringLiteral("{HISTORICO}"), QStringLiteral("H"), saleSteps(QStringLiteral("VD"))};
    history.steps << equals("edtCodigoFor", QStringLiteral(" AND (VD.FP1_CODIGO=? OR VD.FP2_CODIGO=? OR VD.FP3_CODIGO=?"
                                                           " OR VD.FP4_CODIGO=? OR VD.FP5_CODIGO=?)"));
    return {inPeriod, history};
}

QStringList titles()
{
    const char* const kinds[] = {"INTERNA - ", "EXTERNA - ", "LOJA - ", "O.S. INTERNA - ", "O.S GARANTIA  - ",
                                 "O.S (3,4,7,10,11)  - ", "CONSIGNAÇÕES - ", "O.S RETORNO  - ", "(0,1,6)  - ", "COMODATO - ",
                                 "O.S. LOCAÇÃO - ", "O.S. EXTERNA - ", "O.S. (3,11) - ", "(0,1,2,6) - ", "TODOS - "};
    QStringList out;
    for (const char* k : kinds)
        out << QStringLiteral("LISTAGEM DE CLIENTES SEM VENDAS - ") + QString::fromUtf8(k) + QStringLiteral("PERÍODO DE ");
    return out;
}

ListingLayout clie03()
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Clie03");
    l.titleKind = TitleKind::WithPeriod;
    l.titleControl = QStringLiteral("cbTipoVenda");
    l.titles = titles();
    l.landscape = true;
    l.headerRules = true;
    l.columnHeaderBackground = l.footerBackground = QColor(0xFB, 0xFB, 0xFB);
    l.countPrefix = QStringLiteral("Total: ");
    l.columns = {col("CÓDIGO", "CLI_CODIGO", 14), col("NOME", "CLI_NOME", 45),   col("ENDEREÇO", "CLI_ENDERECO", 45),
                 col("NÚM.", "CLI_NUMERO", 10),   col("BAIRRO", "CLI_BAIRRO", 26), col("CIDADE", "MUN_NOME", 26),
                 col("UF", "CLI_UF", 6),          col("FONE", "CLI_FONE", 18),     col("CELULAR", "CLI_CELULAR", 18),
                 col("DT.VENDA", "CLI_DTULTCOMPRA", 16), col("NO.VENDA", "CLI_NUMULTCOMPRA", 14)};
    return l;
}

ListingLayout clie25()
{
    ListingLayout l = clie03();
    l.name = QStringLiteral("TfR_Clie25");
    l.groupField = QStringLiteral("ROT_NOME");
    l.groupLabel = QStringLiteral("qrRota");
    l.groupHead = QStringLiteral("ROTA: {ROT_CODIGO}-{ROT_NOME}");
    LayoutTotal count;
    count.caption = QStringLiteral("QTD. REGISTROS:");
    count.field = QStringLiteral("#");
    count.name = QStringLiteral("qrQtd");
    l.groupTotals = {count};
    return l;
}

ListingModel model(int number, const char* caption, const char* order, ListingLayout layout)
{
    ListingModel m;
    m.number = number;
    m.caption = QString::fromUtf8(caption);
    m.dataset = QStringLiteral("cdsVend02");
    m.shape = QStringLiteral("SELECT CLI.CLI_CODIGO, CLI.CLI_NOME, CLI.CLI_ENDERECO, CLI.CLI_BAIRRO, CLI.CLI_NUMERO, MUN.MUN_NOME,"
                             " CLI.CLI_UF, CLI.CLI_CPF_CNPJ, CLI.CLI_FONE, CLI.CLI_CELULAR, CLI.CLI_DTULTCOMPRA, CLI.CLI_NUMULTCOMPRA,"
                             " CLI.ROT_CODIGO, ROT.ROT_NOME FROM CLIENTES CLI INNER JOIN MUNICIPIOS MUN ON MUN.MUN_CODIGO=CLI.MUN_CODIGO"
                             " LEFT JOIN ROTAS ROT ON ROT.ROT_CODIGO=CLI.ROT_CODIGO"
                             " WHERE NOT EXISTS (SELECT 1 FROM VENDAS VEN WHERE VEN.CLI_CODIGO=CLI.CLI_CODIGO AND VEN.SIT_CODIGO=2{PERIODO})"
                             " AND EXISTS (SELECT 1 FROM VENDAS VD WHERE VD.CLI_CODIGO=CLI.CLI_CODIGO AND VD.SIT_CODIGO=2{HISTORICO})"
                             "{WHERE} ORDER BY %1")
                  .arg(QLatin1String(order));
    m.layout = std::move(layout);
    m.emptyMessage = QStringLiteral("Nenhum registro a ser listado");
    return m;
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend06");
        d.caption = QStringLiteral("Dazuziv Ezirozired - Clientes sem Vendas");
        d.controls = controls();
        d.steps = {equals("edtCodigoRot", QStringLiteral(" AND CLI.ROT_CODIGO=?")),
                   picked("cbConceito", {QStringLiteral(" AND CLI.CLI_CONCEITO='A'"), QStringLiteral(" AND CLI.CLI_CONCEITO='B'"),
                                         QStringLiteral(" AND CLI.CLI_CONCEITO='C'"), QStringLiteral(" AND CLI.CLI_CONCEITO='D'"),
                                         QString()})};
        d.namedClauses = tests();
        d.modelControl = QStringLiteral("cbModelo");
        d.startDate = QStringLiteral("edtDe");
        d.endDate = QStringLiteral("edtAte");
        d.storeControl = QStringLiteral("edtCodigoLoj");
        d.models = {model(1, "1 - Clientes..Clientes", "CLI.CLI_NOME", clie03()),
                    model(2, "2 - Rotas..Clientes", "ROT.ROT_NOME, CLI.CLI_NOME", clie25())};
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
    v.set(QStringLiteral("cbModelo"), 1);
    return v;
}

}  // namespace InactiveListing
