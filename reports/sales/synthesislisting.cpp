#include "reports/sales/synthesislisting.h"

#include "core/dialogs.h"
#include "data/dataset/datasethelpers.h"
#include "reports/engine/reportdatasource.h"
#include "reports/sales/salelisting.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace SynthesisListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;
using SaleListing::money;
constexpr Qt::Alignment R = Qt::AlignRight;
constexpr Qt::Alignment C = Qt::AlignHCenter;

const QList<int> kItemModels = {4, 5, 6, 7, 8, 9};

// "Tipo de Venda" of the synthesis: the standard list with the app's external sales ("P").
QStringList saleTypes()
{
    return {QStringLiteral("0 - Vendas Interna"),      QStringLiteral("1 - Vendas Externa/Site"), QStringLiteral("2 - Vendas Loja"),
            QStringLiteral("3 - O.S. Interna"),        QStringLiteral("4 - O.S. Garantia"),       QStringLiteral("5 - O.S (3,4,7,10,11 )"),
            QStringLiteral("6 - Vendas Consignação"),  QStringLiteral("7 - O.S.Retorno"),         QStringLiteral("8 - Vendas (0,1,6,16 )"),
            QStringLiteral("9 - Vendas Comodato"),     QStringLiteral("10 - O.S. Locação"),       QStringLiteral("11 - O.S. Externa"),
            QStringLiteral("12 - O.S. (3,11 )"),       QStringLiteral("13 - Vendas (0,1,2,6,16 )"), QStringLiteral("14 - Troca"),
            QStringLiteral("15 - Devolução"),          QStringLiteral("16 - Venda Ext.APP"),      QStringLiteral("99 - Todas")};
}

QStringList saleTypeConditions()
{
    return saleTypeFragments({"I", "E", "L", "O", "G", "O,G,X,A,R", "C", "R", "I,E,C,S,P", "D", "A", "X", "O,X", "I,E,C,L,P", "T", "U", "P",
                              "I,E,O,G,X,C,P"});
}

// The product and its hierarchy, supplier and brand: `product` names the alias whose product code is compared.
QList<ClauseStep> productSteps(const QString& product, QList<int> models = {})
{
    return {equals("edtCodigoPro", QStringLiteral(" AND %1.PRO_CODIGO=?").arg(product), QString(), models),
            equals("edtCodigoSet", QStringLiteral(" AND LIN.SET_CODIGO=?"), QString(), models),
            equals("edtCodigoLin", QStringLiteral(" AND SEC.LIN_CODIGO=?"), QString(), models),
            equals("edtCodigoSec", QStringLiteral(" AND GRU.SEC_CODIGO=?"), QString(), models),
            equals("edtCodigoGru", QStringLiteral(" AND PRO.GRU_CODIGO=?"), QString(), models),
            equals("edtCodigoFor", QStringLiteral(" AND PRO.CRE_CODIGO=?"), QString(), models),
            equals("edtCodigoMar", QStringLiteral(" AND PRO.MAR_CODIGO=?"), QString(), models)};
}

QList<ClauseStep> pedSteps()
{
    QList<ClauseStep> out;
    out << period(QStringLiteral("cbData"), {QStringLiteral("VEN.VEN_DATABAIXA"), QStringLiteral("VEN.VEN_DATA"),
                                             QStringLiteral("VEN.VEN_DATACANC")});
    out << store(QStringLiteral("edtCodigoLojas"), QStringLiteral("VEN.LOJ_CODIGO"));
    out << inList("edtCodigoLojasExcecaoVendas", QStringLiteral(" AND VEN.LOJ_CODIGO NOT IN (?)"));
    out << equals("edtCodigoSit", QStringLiteral(" AND VEN.SIT_CODIGO=?"), QStringLiteral(" AND VEN.SIT_CODIGO<=2"));
    out << equals("edtNumeroBem", QStringLiteral(" AND VEN.BEM_NUMERO=?"));
    out << equals("edtCodigoVen", QStringLiteral(" AND VEN.FUN_CODIGO=?"));
    out << inList("edtCodigoDesconto", QStringLiteral(" AND VEN.CDD_CODIGO IN (?)"));
    out << picked("cbTipoVenda", saleTypeConditions());
    out << sacrificed("cbSacrificada");
    return out << productSteps(QStringLiteral("IVD"), kItemModels);
}

// The exits (SDA) or invoices (NTF): period, store, situation, sales codes, product.
QList<ClauseStep> exitSteps(bool exits)
{
    const QString d = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
    QList<ClauseStep> out;
    out << period(QStringLiteral("cbData"), {QStringLiteral("%1.%1_DATABAIXA").arg(d), QStringLiteral("%1.%1_DATA").arg(d),
                                             QStringLiteral("%1.%1_DATA").arg(d)});
    out << store(QStringLiteral("edtCodigoLojas"), d + QStringLiteral(".LOJ_CODIGO"));
    out << equals("edtCodigoSit", QStringLiteral(" AND %1.SIT_CODIGO=?").arg(d));
    out << exitSalesOnly(exits);
    return out << productSteps(exits ? QStringLiteral("ISA") : QStringLiteral("INF"), kItemModels);
}

// The stock rows: positive stock, the store rule, (the documents only) the stores excepted from
// the sales as the only ones kept, the product filters and the stores excepted from the stock.
QList<ClauseStep> stockSteps(bool documents)
{
    ClauseStep positive;
    positive.kind = StepKind::Fixed;
    positive.fragments = {QStringLiteral("COALESCE(EST.EST_ATUAL,0)>0")};
    QList<ClauseStep> out{positive, store(QStringLiteral("edtCodigoLojas"), QStringLiteral("EST.LOJ_CODIGO"))};
    if (documents)
        out << inList("edtCodigoLojasExcecaoVendas", QStringLiteral(" AND EST.LOJ_CODIGO IN (?)"));
    out << productSteps(QStringLiteral("EST"));
    out << inList("edtCodigoLojasExcecaoEstoque", QStringLiteral(" AND EST.LOJ_CODIGO NOT IN (?)"));
    return out;
}

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    c << ListingControls::region("edtCodigoLojas", "edtCodigoLojas");
    c << plain("edtCodigoLojas", "Loja(s) - ex: (1,2,3,..)", ControlKind::CodeList);
    c << searched(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO", "VENDEDOR não cadastrado"),
                  "Vend", "btnPesqVend", "edtNumeroBem");
    c << searched(code("edtNumeroBem", "Bem", "edtBem", "BENSPATRIMONIAIS", "BEM_TIPO", "BEM_NUMERO", "BEM não cadastrado"), "Bens",
                  "btnPesqBem", "edtCodigoSet");
    c << searched(code("edtCodigoSet", "{%SETOR}", "edtSetor", "SETORES", "SET_DESCRICAO", "SET_CODIGO", "{%SETOR} não cadastrada"), "Seto",
                  "btnPesqSeto", "edtCodigoLin");
    c << searched(code("edtCodigoLin", "{%LINHA}", "edtLinha", "LINHAS", "LIN_DESCRICAO", "LIN_CODIGO", "{%LINHA} não cadastrada"), "Linh",
                  "btnPesqLinh", "edtCodigoSec");
    c << searched(code("edtCodigoSec", "{%SECAO}", "edtSecao", "SECCAO", "SEC_DESCRICAO", "SEC_CODIGO", "{%SECAO} não cadastrada"), "Secc",
                  "btnPesqSeca", "edtCodigoGru");
    c << searched(code("edtCodigoGru", "{%GRUPO}", "edtGrupo", "GRUPOSPRO", "GRU_DESCRICAO", "GRU_CODIGO", "{%GRUPO} não cadastrado."), "Grup",
                  "btnPesqGrup", "edtCodigoMar");
    c << searched(code("edtCodigoFor", "Fornecedor", "edtFornecedor", "CREDORES", "CRE_NOME", "CRE_CODIGO", "FORNECEDOR não cadastrado"),
                  "Cred", "btnPesqCred", "edtCodigoMar");
    c << searched(code("edtCodigoMar", "Marca", "edtMarca", "MARCAS", "MAR_DESCRICAO", "MAR_CODIGO", "MARCA não cadastrado"), "Marc",
                  "btnPesqMarc", "edtCodigoPro");
    ListingControl product = plain("edtCodigoPro", "Produto", ControlKind::Text);
    product.maxLength = 14;
    product.nameEdit = QStringLiteral("edtProduto");
    c << product;
    c << plain("edtCodigoLojasExcecaoVendas", "Lojas de Exceção p/ Vendas com os modelo(4,5,6,7,8,9). Ex: (1,2,3,.)", ControlKind::CodeList);
    c << plain("edtCodigoLojasExcecaoEstoque", "Lojas de Exceção p/ o Estoque com os modelo(4,5,6,7,8,9). Ex: (1,2,3,.)",
               ControlKind::CodeList);
    ListingControl sit = code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO",
                              "SITUAÇÃO não cadastrada!!!");
    sit.defaultText = QStringLiteral("2");
    c << sit;
    c << plain("edtCodigoDesconto", "Código de Desconto: ex: (1,2,3..)", ControlKind::CodeList);
    c << choice("cbTipoVenda", "Tipo de Venda", saleTypes(), 8);
    c << choice("cbSacrificada", "Sacrificada", {QStringLiteral("S - Sim"), QStringLiteral("N - Não"), QStringLiteral("T - Todos")}, 2);
    c << choice("cbOrdem", "Ordem", {QStringLiteral("1 - Código"), QStringLiteral("2 - Alfabético"), QStringLiteral("3 - Valor")}, 2);
    c << choice("cbData", "Data",
                {QStringLiteral("1 - Data Baixa"), QStringLiteral("2 - Data Lançamento"), QStringLiteral("3 - Data Cancelamento")}, 0);
    c << choice("cbSaida", "Saída em", {QStringLiteral("1 - em Listagem"), QStringLiteral("2 - em Gráfico")}, 0, ControlKind::Radio);
    c << plain("edtDe", "Data Inicial", ControlKind::Date);
    c << plain("edtAte", "Data Final", ControlKind::Date);
    c << choice("cbSistema", "Sistema", {QStringLiteral("PED"), QStringLiteral("PDV")}, 0, ControlKind::Radio);
    return c;
}

// ---- Query shapes -------------------------------------------------------------------------

// The summed columns of the store, seller and item shapes, with their types: every branch of a
// union gives all of them, in this order, 0 where it has nothing.
struct SummedColumn {
    const char* name;
    const char* type;
};
const SummedColumn kSummed[] = {{"QTDDIAS", "NUMERIC(18,2)"},   {"QTDVENDASDIAS", "INTEGER"},      {"QTDPECASVENDIDAS", "NUMERIC(18,3)"},
                                {"QTDPESSOAS", "INTEGER"},       {"BRUTO", "NUMERIC(18,2)"},        {"LIQUIDO", "NUMERIC(18,3)"},
                                {"DESCONTO", "NUMERIC(18,2)"},   {"ENTREGA", "NUMERIC(18,2)"},      {"MONTAGEM", "NUMERIC(18,2)"},
                                {"QTDSEGUROS", "INTEGER"},       {"VLRSEGURADO", "NUMERIC(18,2)"},  {"QTDEST", "NUMERIC(18,3)"},
                                {"VEN_TOTALACRESC", "NUMERIC(18,2)"}};

// One branch: the key as CHAVE and every summed column, from `from` (joins and WHERE).
QString branch(const QString& key, const QHash<QString, QString>& sums, const QString& from)
{
    QStringList cols{key + QStringLiteral(" AS CHAVE")};
    for (const SummedColumn& c : kSummed)
        cols << QStringLiteral("CAST(%1 AS %2) AS %3").arg(sums.value(QLatin1String(c.name), QStringLiteral("0")), QLatin1String(c.type),
                                                           QLatin1String(c.name));
    return QStringLiteral("SELECT %1 FROM %2 GROUP BY 1").arg(cols.join(QStringLiteral(", ")), from);
}

// The branches summed per key, named from `join` (alias N, its name column `name`).
QString summed(const QStringList& branches, const QString& join, const QString& name, bool discountFromNet)
{
    QStringList cols{QStringLiteral("R.CHAVE AS CODIGO"), name + QStringLiteral(" AS NOME")};
    for (const SummedColumn& c : kSummed) {
        const QString n = QLatin1String(c.name);
        cols << (discountFromNet && n == u"DESCONTO" ? QStringLiteral("CAST(SUM(R.BRUTO - R.LIQUIDO) AS NUMERIC(18,2)) AS DESCONTO")
                                                     : QStringLiteral("SUM(R.%1) AS %1").arg(n));
    }
    return QStringLiteral("SELECT %1 FROM (%2) R INNER JOIN %3 GROUP BY 1,2{ORDER}")
        .arg(cols.join(QStringLiteral(", ")), branches.join(QStringLiteral(" UNION ALL ")), join);
}

const QString kDays = QStringLiteral("COUNT(DISTINCT {DATA})");

// The header sums of the sales documents and their insurance rows, per `key` (store or seller).
QString headerShape(const QString& key, const QString& join, const QString& name)
{
    const QString sales = QStringLiteral("VENDAS VEN INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO=VEN.LOJ_CODIGO WHERE {WHERE}");
    const QHash<QString, QString> header = {
        {"QTDDIAS", kDays},
        {"QTDVENDASDIAS", "COUNT(*)"},
        {"QTDPECASVENDIDAS", "SUM(COALESCE(VEN.VEN_QUANT,0))"},
        {"QTDPESSOAS", "SUM(COALESCE(VEN.VEN_QTDPESSOAS,0))"},
        {"BRUTO", "SUM(COALESCE(VEN.VEN_TOTALBRUTO,0))"},
        {"LIQUIDO", "SUM(COALESCE(VEN.VEN_TOTALLIQUIDO,0))"},
        {"DESCONTO", "SUM(COALESCE(VEN.VEN_TOTALDESC,0))"},
        {"ENTREGA", "SUM(COALESCE(VEN.VEN_VALORENT,0))"},
        {"MONTAGEM", "SUM(COALESCE(VEN.VEN_VALORMON,0))"},
        {"VEN_TOTALACRESC", "SUM(COALESCE(VEN.VEN_TOTALACRESC,0))"}};
    // A sold insurance counts one, an exchanged or returned one takes one off.
    const QHash<QString, QString> insurance = {
        {"QTDSEGUROS", "SUM(CASE WHEN SEG.SEG_OPERACAO='V' THEN 1 WHEN SEG.SEG_OPERACAO IN ('T','D') THEN -1 ELSE 0 END)"},
        {"VLRSEGURADO", "SUM(CASE WHEN SEG.SEG_OPERACAO='V' THEN COALESCE(SEG.SEG_VRTOTAL,0)"
                        " WHEN SEG.SEG_OPERACAO IN ('T','D') THEN -COALESCE(SEG.SEG_VRTOTAL,0) ELSE 0 END)"}};
    const QString insured = QStringLiteral("SEGUROS SEG INNER JOIN VENDAS VEN ON VEN.VEN_NUMERO=SEG.VEN_NUMERO"
                                           " INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO=VEN.LOJ_CODIGO WHERE {WHERE}");
    return summed({branch(key, header, sales), branch(key, insurance, insured)},
                  join, name, false);
}

const QString kHierarchyJoins = QStringLiteral(
    " INNER JOIN GRUPOSPRO GRU ON GRU.GRU_CODIGO=PRO.GRU_CODIGO INNER JOIN SECCAO SEC ON SEC.SEC_CODIGO=GRU.SEC_CODIGO"
    " INNER JOIN LINHAS LIN ON LIN.LIN_CODIGO=SEC.LIN_CODIGO");

// The key and name of an item model, under the documents (pdv false) or the point of sale.
struct ItemKey {
    QString stock, items, exits, invoices, join, name;
    bool brandJoin = false;
};
ItemKey itemKey(int model, bool pdv)
{
    switch (model) {
    case 4:
        return {"LIN.SET_CODIGO", "LIN.SET_CODIGO", "LIN.SET_CODIGO", "LIN.SET_CODIGO", "SETORES N ON N.SET_CODIGO=R.CHAVE",
                "N.SET_DESCRICAO"};
    case 5:
        return {"SEC.LIN_CODIGO", "SEC.LIN_CODIGO", "SEC.LIN_CODIGO", "SEC.LIN_CODIGO", "LINHAS N ON N.LIN_CODIGO=R.CHAVE",
                "N.LIN_DESCRICAO"};
    case 6:
        return {"GRU.SEC_CODIGO", "GRU.SEC_CODIGO", "GRU.SEC_CODIGO", "GRU.SEC_CODIGO", "SECCAO N ON N.SEC_CODIGO=R.CHAVE",
                "N.SEC_DESCRICAO"};
    case 7: {
        const QString k = pdv ? QStringLiteral("PRO.GRU_CODIGO") : QStringLiteral("GRU.GRU_CODIGO");
        return {k, k, k, k, "GRUPOSPRO N ON N.GRU_CODIGO=R.CHAVE", "N.GRU_DESCRICAO"};
    }
    case 8:
        return {"EST.LOJ_CODIGO", "VEN.LOJ_CODIGO", "SDA.LOJ_CODIGO", "NTF.LOJ_CODIGO", "LOJAS N ON N.LOJ_CODIGO=R.CHAVE",
                "N.LOJ_NOMEABR"};
    }
    const QString k = pdv ? QStringLiteral("PRO.MAR_CODIGO") : QStringLiteral("MAR.MAR_CODIGO");
    return {k, k, k, k, "MARCAS N ON N.MAR_CODIGO=R.CHAVE", "N.MAR_DESCRICAO", !pdv};
}

QString productJoins(const QString& on, bool brand)
{
    return QStringLiteral(" INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=%1").arg(on) + kHierarchyJoins
           + (brand ? QStringLiteral(" INNER JOIN MARCAS MAR ON MAR.MAR_CODIGO=PRO.MAR_CODIGO") : QString());
}

QString stockBranch(const ItemKey& k, const char* where)
{
    return branch(k.stock, {{"QTDEST", "SUM(EST.EST_ATUAL)"}},
                  QStringLiteral("ESTOQUE EST") + productJoins(QStringLiteral("EST.PRO_CODIGO"), k.brandJoin) + QStringLiteral(" WHERE ")
                      + QLatin1String(where));
}

// Models 4 to 9 under the documents: the stock and the items, returns and exchanges subtracting.
QString pedItemShape(int model)
{
    const ItemKey k = itemKey(model, false);
    const QString pieces = model == 7 ? QStringLiteral("'V','S'") : QStringLiteral("'V'");
    const QHash<QString, QString> items = {
        {"QTDDIAS", kDays},
        {"QTDVENDASDIAS", "COUNT(DISTINCT VEN.VEN_NUMERO)"},
        {"BRUTO", "SUM(CASE WHEN IVD.IVD_OPERACAO IN ('V','S') THEN COALESCE(IVD.IVD_TOTAL,0)"
                  " WHEN IVD.IVD_OPERACAO IN ('T','D') THEN -COALESCE(IVD.IVD_TOTAL,0) ELSE 0 END)"},
        {"LIQUIDO", SqlValorLiquidoItens(2)
                        + QStringLiteral("SUM(CASE WHEN IVD.IVD_OPERACAO IN ('D','T') THEN COALESCE(IVD.IVD_LIQUIDO,0) ELSE 0 END)"
                                         " AS NUMERIC(18,3))")},
        {"QTDPECASVENDIDAS", QStringLiteral("SUM(CASE WHEN IVD.IVD_OPERACAO IN (%1) THEN COALESCE(IVD.IVD_QTDE,0)"
                                            " WHEN IVD.IVD_OPERACAO IN ('T','D') THEN -COALESCE(IVD.IVD_QTDE,0) ELSE 0 END)")
                                 .arg(pieces)}};
    const QString from = QStringLiteral("ITENSVEN IVD INNER JOIN VENDAS VEN ON VEN.VEN_NUMERO=IVD.VEN_NUMERO")
                         + productJoins(QStringLiteral("IVD.PRO_CODIGO"), k.brandJoin) + QStringLiteral(" WHERE {WHERE}");
    return summed({stockBranch(k, "{WHERE_EST}"), branch(k.items, items, from)}, k.join, k.name, true);
}

// Models 4 to 9 under the point of sale: the stock, the exits' and the invoices' items.
QString pdvItemShape(int model)
{
    const ItemKey k = itemKey(model, true);
    auto items = [&](bool exits) {
        const QString d = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
        const QString i = exits ? QStringLiteral("ISA") : QStringLiteral("INF");
        const QHash<QString, QString> sums = {
            {"QTDDIAS", exits ? QStringLiteral("COUNT(DISTINCT {SDATA})") : QStringLiteral("COUNT(DISTINCT {NDATA})")},
            {"QTDVENDASDIAS", QStringLiteral("COUNT(DISTINCT %1.%1_NUMERO)").arg(d)},
            {"BRUTO", QStringLiteral("SUM(COALESCE(%1.%1_TOTAL,0))").arg(i)},
            {"LIQUIDO", QStringLiteral("SUM(COALESCE(%1.%1_LIQUIDO,0))").arg(i)},
            {"QTDPECASVENDIDAS", QStringLiteral("SUM(COALESCE(%1.%1_QTDE,0))").arg(i)}};
        const QString from = exits ? QStringLiteral("ITENS_SDA ISA INNER JOIN SAIDAS_APOIO SDA ON SDA.SDA_NUMERO=ISA.SDA_NUMERO")
                                   : QStringLiteral("ITENSNTF INF INNER JOIN NOTASFISCAIS NTF ON NTF.NTF_NUMERO=INF.NTF_NUMERO");
        return branch(exits ? k.exits : k.invoices, sums,
                      from + QStringLiteral(" INNER JOIN NATUREZASFISCAIS NAF ON NAF.NAF_CFOP=%1.NAF_CFOP").arg(d)
                          + productJoins(i + QStringLiteral(".PRO_CODIGO"), false)
                          + (exits ? QStringLiteral(" WHERE {WHERE}") : QStringLiteral(" WHERE {WHERE2}")));
    };
    return summed({stockBranch(k, "{WHERE_ESTPDV}"), items(true), items(false)}, k.join, k.name, true);
}

// The point of sale's stores: exits, and invoices when the user asked for them ({NFE}).
const QString kPdvStores = QStringLiteral(
    "SELECT R.LOJ_CODIGO, L.LOJ_NOMEABR, CAST(COUNT(DISTINCT R.DATA) AS INTEGER) AS QTDDIAS,"
    " CAST(SUM(R.QTD) AS INTEGER) AS QTDVENDASDIAS, SUM(R.VLRBRUTO) AS VLRBRUTO, SUM(R.VLRDESCONTO) AS VLRDESCONTO,"
    " SUM(R.VLRLIQUIDO) AS VLRLIQUIDO, SUM(R.VLRACRESCIMO) AS VLRACRESCIMO FROM ("
    "SELECT SDA.LOJ_CODIGO, {SDATA} AS DATA, CAST(COUNT(*) AS INTEGER) AS QTD,"
    " CAST(SUM(COALESCE(SDA.SDA_TOTAL,0)) AS NUMERIC(18,2)) AS VLRBRUTO, CAST(SUM(COALESCE(SDA.SDA_DESCONTO,0)) AS NUMERIC(18,2)) AS VLRDESCONTO,"
    " CAST(SUM(COALESCE(SDA.SDA_LIQUIDO,0)) AS NUMERIC(18,2)) AS VLRLIQUIDO,"
    " CAST(SUM(COALESCE(SDA.SDA_ACRESCIMO,0)) AS NUMERIC(18,2)) AS VLRACRESCIMO"
    " FROM SAIDAS_APOIO SDA INNER JOIN NATUREZASFISCAIS NAF ON NAF.NAF_CFOP=SDA.NAF_CFOP WHERE {WHERE} GROUP BY 1,2"
    " UNION ALL SELECT NTF.LOJ_CODIGO, {NDATA}, CAST(COUNT(*) AS INTEGER),"
    " CAST(SUM(COALESCE(NTF.NTF_TOTAL,0)) AS NUMERIC(18,2)), CAST(SUM(COALESCE(NTF.NTF_TOTALDESC,0)) AS NUMERIC(18,2)),"
    " CAST(SUM(COALESCE(NTF.NTF_LIQUIDO,0)) AS NUMERIC(18,2)), CAST(0 AS NUMERIC(18,2))"
    " FROM NOTASFISCAIS NTF INNER JOIN NATUREZASFISCAIS NAF ON NAF.NAF_CFOP=NTF.NAF_CFOP WHERE {WHERE2}{NFE} GROUP BY 1,2"
    ") R INNER JOIN LOJAS L ON L.LOJ_CODIGO=R.LOJ_CODIGO GROUP BY 1,2{ORDER}");

const QString kSalesSums = QStringLiteral(
    "CAST(SUM(COALESCE(VEN.VEN_TOTALBRUTO,0)) AS NUMERIC(18,2)) AS BRUTO, CAST(SUM(COALESCE(VEN.VEN_TOTALLIQUIDO,0)) AS NUMERIC(18,2)) AS LIQUIDO,"
    " CAST(SUM(COALESCE(VEN.VEN_TOTALDESC,0)) AS NUMERIC(18,2)) AS DESCONTO");

const QString kAssets = QStringLiteral(
    "SELECT R.BEM_NUMERO, BEM.BEM_TIPO, SUM(R.QTDDIAS) AS QTDDIAS, SUM(R.QTDVENDASDIAS) AS QTDVENDASDIAS, SUM(R.BRUTO) AS BRUTO,"
    " SUM(R.LIQUIDO) AS LIQUIDO, SUM(R.DESCONTO) AS DESCONTO, SUM(R.ENTREGA) AS ENTREGA, SUM(R.MONTAGEM) AS MONTAGEM FROM ("
    "SELECT VEN.BEM_NUMERO, CAST(COUNT(DISTINCT {DATA}) AS NUMERIC(18,2)) AS QTDDIAS, CAST(COUNT(*) AS NUMERIC(18,2)) AS QTDVENDASDIAS, %1,"
    " CAST(SUM(COALESCE(VEN.VEN_VALORENT,0)) AS NUMERIC(18,2)) AS ENTREGA, CAST(SUM(COALESCE(VEN.VEN_VALORMON,0)) AS NUMERIC(18,2)) AS MONTAGEM"
    " FROM VENDAS VEN WHERE {WHERE} GROUP BY 1) R INNER JOIN BENSPATRIMONIAIS BEM ON BEM.BEM_NUMERO=R.BEM_NUMERO GROUP BY 1,2{ORDER}")
                              .arg(kSalesSums);

// Stores, counting only the sales that carry a discount code.
const QString kDiscountCodes = QStringLiteral(
    "SELECT R.LOJ_CODIGO AS CODIGO, L.LOJ_NOMEABR AS NOME, SUM(R.QTDVDA) AS QTDVDA, SUM(R.BRUTO) AS BRUTO, SUM(R.LIQUIDO) AS LIQUIDO,"
    " SUM(R.DESCONTO) AS DESCONTO FROM (SELECT VEN.LOJ_CODIGO, CAST(COUNT(*) AS NUMERIC(18,2)) AS QTDVDA, %1 FROM VENDAS VEN"
    " WHERE {WHERE} AND COALESCE(VEN.CDD_CODIGO,0)>0 GROUP BY 1) R INNER JOIN LOJAS L ON L.LOJ_CODIGO=R.LOJ_CODIGO GROUP BY 1,2{ORDER}")
                                    .arg(kSalesSums);

const QString kStates = QStringLiteral(
    "SELECT C.CLI_UF, R.LOJ_CODIGO AS CODIGO, L.LOJ_NOMEABR AS NOME, SUM(R.QTDVDA) AS QTDVDA, SUM(R.BRUTO) AS BRUTO,"
    " SUM(R.LIQUIDO) AS LIQUIDO, SUM(R.DESCONTO) AS DESCONTO FROM (SELECT VEN.LOJ_CODIGO, VEN.CLI_CODIGO,"
    " CAST(COUNT(*) AS NUMERIC(18,2)) AS QTDVDA, %1 FROM VENDAS VEN WHERE {WHERE} GROUP BY 1,2) R"
    " INNER JOIN LOJAS L ON L.LOJ_CODIGO=R.LOJ_CODIGO INNER JOIN CLIENTES C ON C.CLI_CODIGO=R.CLI_CODIGO GROUP BY 1,2,3{ORDER}")
                             .arg(kSalesSums);

const QString kShifts = QStringLiteral(
    "SELECT VEN.TUR_CODIGO, CAST(COUNT(DISTINCT {DATA}) AS NUMERIC(18,2)) AS QTDDIAS, CAST(COUNT(*) AS INTEGER) AS QTDVENDASDIAS, %1,"
    " CAST(SUM(COALESCE(VEN.VEN_VALORENT,0)) AS NUMERIC(18,2)) AS ENTREGA, CAST(SUM(COALESCE(VEN.VEN_VALORMON,0)) AS NUMERIC(18,2)) AS MONTAGEM,"
    " CAST(SUM(COALESCE(VEN.VEN_QUANT,0)) AS NUMERIC(18,3)) AS QTDPECASVENDIDAS,"
    " CAST(SUM(COALESCE(VEN.VEN_TOTALACRESC,0)) AS NUMERIC(18,2)) AS VEN_TOTALACRESC,"
    " CAST(SUM(COALESCE(VEN.VEN_QTDPESSOAS,0)) AS INTEGER) AS QTDPESSOAS FROM VENDAS VEN WHERE {WHERE} GROUP BY 1{ORDER}")
                             .arg(kSalesSums);

QList<SqlChoice> orders(const char* code, const char* name, const char* value)
{
    return {{0, QStringLiteral(" ORDER BY %1").arg(QLatin1String(code))},
            {1, QStringLiteral(" ORDER BY %1").arg(QLatin1String(name))},
            {2, QStringLiteral(" ORDER BY %1 DESC").arg(QLatin1String(value))}};
}

// The date column `cbData` picks, for the day counts.
QList<QueryPiece> datePieces()
{
    auto piece = [](const char* key, const char* alias) {
        const QString a = QLatin1String(alias);
        const bool sales = a == u"VEN";
        return QueryPiece{QString::fromLatin1(key), QStringLiteral("cbData"),
                          {{0, QStringLiteral("%1.%1_DATABAIXA").arg(a)},
                           {1, QStringLiteral("%1.%1_DATA").arg(a)},
                           {2, sales ? QStringLiteral("VEN.VEN_DATACANC") : QStringLiteral("%1.%1_DATA").arg(a)}}};
    };
    // Unanswered, the point of sale lists its exits alone.
    QueryPiece nfe{QStringLiteral("{NFE}"), QStringLiteral("nfe"), {{0, QStringLiteral(" AND 1=0")}, {1, QString()}}};
    return {piece("{DATA}", "VEN"), piece("{SDATA}", "SDA"), piece("{NDATA}", "NTF"), nfe};
}

// ---- Layouts ------------------------------------------------------------------------------

const QString kCount = QStringLiteral("###,##0");

LayoutColumn count(const char* caption, const char* field, qreal width = 11)
{
    LayoutColumn c = money(caption, field, width);
    c.totalPicture = kCount;
    return c;
}

LayoutColumn percentColumn(const char* caption, const char* name, const char* numerator, const char* denominator)
{
    LayoutColumn c = col(caption, name, 11, R, CellKind::Percent, true);
    c.numerator = QString::fromLatin1(numerator);
    c.denominator = QString::fromLatin1(denominator);
    return c;
}

LayoutColumn netShare(const char* net = "LIQUIDO", ReferenceTotal reference = ReferenceTotal::NSaldo)
{
    LayoutColumn c = col("% LIQUIDO", "qrPercLiquido", 12, R, CellKind::Share, true);
    c.source = QString::fromLatin1(net);
    c.reference = reference;
    return c;
}

// A quotient shown "0,00" unless both are above zero; its totals divide the sums.
LayoutColumn average(const char* caption, const char* name, const char* numerator, const char* denominator, bool positive = true)
{
    LayoutColumn c = SaleListing::ratio(col(caption, name, 17, R, CellKind::Ratio, true), numerator, denominator);
    c.positiveOnly = positive;
    return c;
}

LayoutColumn whole(const char* caption, const char* name, const char* field)
{
    LayoutColumn c = col(caption, name, 13, R, CellKind::Computed, true);
    const QString f = QString::fromLatin1(field);
    c.compute = [f](const ReportDataSource& d) { return ListingRules::money(d, f); };
    c.totalPicture = kCount;
    return c;
}

// The sum of the lines' daily tickets (net over days where both are above zero).
LayoutTotal dailyTickets(const char* net = "LIQUIDO")
{
    auto cell = std::make_shared<NamedCell>();
    cell->name = QStringLiteral("SomaTicketDia");
    const QString n = QString::fromLatin1(net);
    cell->row = [n](const ReportDataSource& d, const ListingHandOver&, const ListingLayout&, const LayoutColumn&, Currency& v) {
        const Currency value = ListingRules::money(d, n), days = ListingRules::money(d, QStringLiteral("QTDDIAS"));
        v = value > Currency() && days > Currency() ? value / days : Currency();
        return QString();
    };
    LayoutTotal t;
    t.caption = QStringLiteral("SOMA TK.M.DIA:");
    t.name = QStringLiteral("qrTotMVDGer");
    t.named = cell;
    return t;
}

// " - code-name" for each product filter given, then the store list.
QString filterSuffix(const FilterValues& v, bool productFilters)
{
    QString out;
    if (productFilters) {
        const char* const pairs[][2] = {{"edtCodigoSet", "edtSetor"}, {"edtCodigoLin", "edtLinha"},   {"edtCodigoSec", "edtSecao"},
                                        {"edtCodigoGru", "edtGrupo"}, {"edtCodigoFor", "edtFornecedor"}, {"edtCodigoMar", "edtMarca"},
                                        {"edtCodigoPro", "edtProduto"}};
        for (const auto& p : pairs)
            if (!v.text(QLatin1String(p[0])).isEmpty())
                out += QStringLiteral(" - ") + v.text(QLatin1String(p[0])) + QLatin1Char('-') + v.text(QLatin1String(p[1]));
    }
    if (!v.text(QStringLiteral("edtCodigoLojas")).isEmpty())
        out += QStringLiteral(" - LOJA(S): ") + v.text(QStringLiteral("edtCodigoLojas"));
    return out;
}

ListingLayout frame(const char* name, const char* title, bool withPeriod, bool productFilters = true)
{
    ListingLayout l;
    l.name = QString::fromLatin1(name);
    l.title = QString::fromUtf8(title);
    l.titleKind = withPeriod ? TitleKind::WithPeriod : TitleKind::Separate;
    l.store = StoreLine::TypedOrLogin;
    l.a4 = true;
    l.landscape = withPeriod;
    l.columnHeaderBackground = l.footerBackground = QColor(0xFC, 0xFC, 0xFC);
    l.titleSuffix = [productFilters](const FilterValues& v) { return filterSuffix(v, productFilters); };
    return l;
}

const char* const kSynthesisTitle = "LISTAGEM DE VENDAS SÍNTESE - PERÍODO DE ";

}  // namespace

ListingLayout vend05()
{
    ListingLayout l = frame("TfR_Vend05", kSynthesisTitle, true);
    l.columns = {col("CÓD", "CODIGO", 10, C),
                 col("NOME", "NOME", 24),
                 money("VL. BRUTO", "BRUTO", 20),
                 money("VL.DESC.", "DESCONTO"),
                 money("VL.LÍQUIDO", "LIQUIDO", 20),
                 percentColumn("% DESC", "qrPercDesc", "DESCONTO", "BRUTO"),
                 money("VL.ENTREGA", "ENTREGA", 17),
                 money("VL.MONTAGEM", "MONTAGEM", 17),
                 netShare(),
                 count("Q.D.P.", "QTDDIAS", 10),
                 average("TK.M.DIA", "qrVlrMVD", "LIQUIDO", "QTDDIAS"),
                 count("Q.V.D.", "QTDVENDASDIAS"),
                 average("TK.M.VDA", "qrVlrMPV", "LIQUIDO", "QTDVENDASDIAS"),
                 money("VL.SEGURO", "VLRSEGURADO", 17),
                 count("QTD.SEG.", "QTDSEGUROS"),
                 money("VLR.ACRES", "VEN_TOTALACRESC", 17),
                 average("VL.M.S.D", "qrVlrMSD", "VLRSEGURADO", "QTDDIAS")};
    l.totals = {dailyTickets()};
    l.legend = {QStringLiteral("LEGENDA:"),
                QStringLiteral("TK.M.DIA: TIKET MÉDIO DIÁRIO   TK.M.VDA.: TICKET MÉDIO POR VENDA   Q.V.D.: QUANT. VENDAS   "
                               "VL.M.S.D: VALOR MÉDIO SEGURO DIA   Q.D.P.: QUANT. DE DIAS NO PERÍODO")};
    return l;
}

ListingLayout vend59()
{
    ListingLayout l = frame("TfR_Vend59", kSynthesisTitle, true);
    LayoutColumn netLessSurcharge = col("VL.LIQ-ACRS", "qrVlLiqAcresc", 19, R, CellKind::Computed, true);
    netLessSurcharge.compute = [](const ReportDataSource& d) {
        return ListingRules::money(d, QStringLiteral("LIQUIDO")) - ListingRules::money(d, QStringLiteral("VEN_TOTALACRESC"));
    };
    l.columns = {col("CÓD", "CODIGO", 10, C),
                 col("NOME", "NOME", 26),
                 money("VL. BRUTO", "BRUTO", 20),
                 money("VL.DESC.", "DESCONTO"),
                 money("VL.ACRÉSC", "VEN_TOTALACRESC", 17),
                 money("VL.LÍQUIDO", "LIQUIDO", 20),
                 percentColumn("% DESC", "qrPercDesc", "DESCONTO", "BRUTO"),
                 netShare(),
                 netLessSurcharge,
                 whole("QT.EST", "qrQtdEstInd", "QTDEST"),
                 whole("QT.PÇ.VD", "qrQtdPecasVen", "QTDPECASVENDIDAS"),
                 count("Q.D.P.", "QTDDIAS", 10),
                 average("TK.M.DIA", "qrVlrMVD", "LIQUIDO", "QTDDIAS"),
                 count("Q.V.D.", "QTDVENDASDIAS"),
                 average("TK. M.VDA", "qrVlrMPV", "LIQUIDO", "QTDVENDASDIAS"),
                 count("Q.P.D.", "QTDPESSOAS", 10),
                 average("TK.M.PESS", "qrVlrMPP", "LIQUIDO", "QTDPESSOAS", false)};
    l.totals = {dailyTickets()};
    l.legend = {QStringLiteral("LEGENDA:"),
                QStringLiteral("TK.M.DIA: TIKET médio dia   Q.D.P.: Quant. de Dias no Período   Q.V.D.: Quant. Vendas Dia   "
                               "Q.P.D.: Quant. Pessoas Dia"),
                QStringLiteral("TK.M.VDA.: TIKET Médio por Venda   QT.PÇ.VD - Qtd. Peças Vendidas   QT. EST - Estoque em Peças.   "
                               "TK.M.PESS.: TICKET Médio por Pessoa")};
    return l;
}

namespace {

ListingLayout vend45()
{
    ListingLayout l = frame("TfR_Vend45", "LISTAGEM DE VENDAS SÍNTESE POR BEM - PERÍODO DE ", true);
    l.columnHeaderBackground = QColor(0xEF, 0xEF, 0xEF);
    l.footerBackground = Qt::white;
    l.columns = {col("CÓDIGO", "BEM_NUMERO", 12, C),
                 col("BEM", "BEM_TIPO", 30),
                 money("VL. BRUTO", "BRUTO", 20),
                 money("VL.DESC.", "DESCONTO"),
                 money("VL.LÍQUIDO", "LIQUIDO", 20),
                 percentColumn("% DESC", "qrPercDesc", "DESCONTO", "BRUTO"),
                 money("VL.ENTREGA", "ENTREGA", 17),
                 money("VL.MONTAGEM", "MONTAGEM", 17),
                 netShare(),
                 count("Q.D.P.", "QTDDIAS", 10),
                 average("VL.M.V.D", "qrVlrMVD", "LIQUIDO", "QTDDIAS"),
                 count("Q.V.D.", "QTDVENDASDIAS"),
                 average("VL.M.P.V.", "qrVlrMPV", "LIQUIDO", "QTDVENDASDIAS")};
    l.totals = {dailyTickets()};
    l.legend = {QStringLiteral("LEGENDA:"), QStringLiteral("VL.M.V.D: VALOR MÉDIA VENDA DIA   Q.D.P.: QUANT. DE DIAS NO PERÍODO   "
                                                           "Q.V.D.: QUANT. VENDAS   VL.M.P.V.: VALOR MÉDIA POR VENDA")};
    return l;
}

// The shifts: TfR_Vend59's measures without code, name, stock and the sum of daily tickets,
// the shift's name first.
ListingLayout vend139()
{
    ListingLayout l = vend59();
    l.name = QStringLiteral("TfR_Vend139");
    l.titleSuffix = [](const FilterValues& v) { return filterSuffix(v, false); };
    LayoutColumn shift = col("TURNO", "qrTurno", 24, Qt::AlignLeft, CellKind::CodeText);
    shift.source = QStringLiteral("TUR_CODIGO");
    shift.codes = {{1, QStringLiteral("MANHÃ")}, {2, QStringLiteral("TARDE")}, {3, QStringLiteral("NOITE")}};
    shift.otherCode = QStringLiteral("ÚNICO");
    l.columns.removeIf([](const LayoutColumn& c) { return c.field == u"CODIGO" || c.field == u"NOME" || c.field == u"qrQtdEstInd"; });
    l.columns.prepend(shift);
    l.totals.clear();
    l.legend = {QStringLiteral("LEGENDA:"),
                QStringLiteral("TK.M.DIA: TICKET médio dia   Q.D.P.: Quant. de Dias no Período   Q.V.D.: Quant. Vendas Dia   "
                               "TK.M.PESS.: TICKET Médio por Pessoa"),
                QStringLiteral("TK.M.VDA.: TICKET Médio por Venda   QT.PÇ.VD - Qtd. Peças Vendidas   Q.P.D.: Quant. Pessoas Dia")};
    return l;
}

ListingLayout vend78()
{
    ListingLayout l = frame("TfR_Vend78", "LISTAGEM DE VENDAS SÍNTESE", false);
    l.columns = {col("CÓD", "CODIGO", 12, C),
                 col("NOME", "NOME", 36),
                 money("VL. BRUTO", "BRUTO", 22),
                 money("VL.DESC.", "DESCONTO", 20),
                 money("VL.LÍQUIDO", "LIQUIDO", 22),
                 percentColumn("% DESC", "qrPercDesc", "DESCONTO", "BRUTO"),
                 netShare(),
                 count("QTD.VDA", "QTDVDA", 14)};
    return l;
}

ListingLayout vend108()
{
    ListingLayout l = frame("TfR_Vend108", "LISTAGEM DE VENDAS POR ESTADO - SÍNTESE", false);
    LayoutColumn uf = col("UF", "qrUF", 10, Qt::AlignLeft, CellKind::Pattern);
    l.columns = {uf,
                 col("CÓD", "CODIGO", 12, C),
                 col("NOME", "NOME", 36),
                 money("VL. BRUTO", "BRUTO", 22),
                 money("VL.DESC.", "DESCONTO", 20),
                 money("VL.LÍQUIDO", "LIQUIDO", 22),
                 percentColumn("% DESC", "qrPercDesc", "DESCONTO", "BRUTO"),
                 count("QTD.VDA", "QTDVDA", 14)};
    l.groupField = QStringLiteral("CLI_UF");
    l.groupLabel = QStringLiteral("qrUF");
    l.groupHead = QStringLiteral("{CLI_UF}");
    l.groupTotalsCaption = QStringLiteral("TOTAL UF:");
    l.totalsCaption = QStringLiteral("TOTAL GERAL:");
    return l;
}

ListingLayout vendF05()
{
    ListingLayout l = frame("TfR_VendF05", "LISTAGEM DE VENDAS SÍNTESE", false, false);
    l.titleSuffix = nullptr;
    l.a4 = false;
    l.columnHeaderBackground = l.footerBackground = QColor(0xF9, 0xF9, 0xF9);
    l.columns = {col("CÓD", "LOJ_CODIGO", 9, C),
                 col("LOJA", "LOJ_NOMEABR", 18),
                 money("VLR.BRUTO", "VLRBRUTO"),
                 money("VLR.DESC.", "VLRDESCONTO", 16),
                 SaleListing::named(money("VLR.ACRESC.", "VLRACRESCIMO", 16), "qrTotalAcr"),
                 money("VLR.LÍQUIDO", "VLRLIQUIDO"),
                 percentColumn("% DESC.", "qrPercDesc", "VLRDESCONTO", "VLRBRUTO"),
                 netShare("VLRLIQUIDO", ReferenceTotal::NTotal),
                 count("Q.D.P.", "QTDDIAS", 9),
                 average("VL.M.V.D", "qrVlrMVD", "VLRLIQUIDO", "QTDDIAS"),
                 count("Q.V.D.", "QTDVENDASDIAS", 10),
                 average("VL.M.P.V.", "qrVlrMPV", "VLRLIQUIDO", "QTDVENDASDIAS")};
    l.legend = {QStringLiteral("LEGENDA:"), QStringLiteral("VL.V.M.D: VALOR MEDIA VENDA DIÁRIA   Q.D.P.: QUANT. DE DIAS NO PERÍODO"),
                QStringLiteral("Q.V.D.: QUANT. VENDAS DIAS   VL.M.P.V.: VALOR MÉDIA POR VENDA")};
    return l;
}

const char* const kPdvRefused = "Modelo não disponível para Sistema PDV!";

ListingChart chartOf(const char* label, const char* code, const char* value)
{
    ListingChart c{QString::fromLatin1(label), QString::fromLatin1(code), QString::fromLatin1(value),
                   QString::fromUtf8("GRÁFICO DE VENDAS POR LOJA ")};
    c.typedOrLoginStore = true;
    return c;
}

ListingModel model(int number, const QString& caption, const char* dataset, const QString& shape, ListingLayout layout,
                   QList<SqlChoice> order)
{
    ListingModel m;
    m.number = number;
    m.caption = caption;
    m.dataset = QString::fromLatin1(dataset);
    m.shape = shape;
    m.pieces = datePieces();
    m.orders = std::move(order);
    m.layout = std::move(layout);
    m.references = {{ReferenceTotal::NSaldo, QStringLiteral("LIQUIDO")}, {ReferenceTotal::NTotal, QStringLiteral("VLRLIQUIDO")}};
    m.chart = chartOf("NOME", "CODIGO", "LIQUIDO");
    // Models without a point-of-sale shape say so.
    SourceShape none;
    none.source = 1;
    none.unavailable = QString::fromUtf8(kPdvRefused);
    m.otherSources = {none};
    return m;
}

QList<ListingModel> models()
{
    const QList<SqlChoice> byCode = orders("CODIGO", "NOME", "LIQUIDO");
    QList<ListingModel> out;
    SourceShape pdvStores;
    pdvStores.source = 1;
    pdvStores.shape = kPdvStores;
    pdvStores.orders = orders("R.LOJ_CODIGO", "L.LOJ_NOMEABR", "VLRLIQUIDO");
    pdvStores.dataset = QStringLiteral("cdsVend07");
    pdvStores.layout = vendF05();
    pdvStores.chart = chartOf("LOJ_NOMEABR", "LOJ_CODIGO", "VLRLIQUIDO");
    const QString stores = headerShape(QStringLiteral("VEN.LOJ_CODIGO"), QStringLiteral("LOJAS N ON N.LOJ_CODIGO=R.CHAVE"),
                                       QStringLiteral("N.LOJ_NOMEABR"));
    const QString sellers = headerShape(QStringLiteral("VEN.FUN_CODIGO"), QStringLiteral("FUNCIONARIOS N ON N.FUN_CODIGO=R.CHAVE"),
                                        QStringLiteral("N.FUN_APELIDO"));
    ListingModel m1 = model(1, QStringLiteral("1 - Lojas, Vendas, Montagem, Entregas e Seguro"), "cdsVend07", stores, vend05(), byCode);
    m1.otherSources = {pdvStores};
    out << m1;
    ListingModel m2 = model(2, QStringLiteral("2 - Lojas e Valores Originados da Capa da Venda"), "cdsVend07", stores, vend59(), byCode);
    m2.otherSources = {pdvStores};
    out << m2;
    ListingModel m3 = model(3, QStringLiteral("3 - Lojas e Bens - Valores Originados da Capa da Venda"), "cdsVend18", kAssets, vend45(),
                            orders("R.BEM_NUMERO", "BEM.BEM_TIPO", "LIQUIDO"));
    m3.chart = chartOf("BEM_TIPO", "BEM_NUMERO", "LIQUIDO");
    out << m3;
    const char* const levels[] = {"4 - {%SETORES}", "5 - {%LINHAS}", "6 - {%SECOES}", "7 - {%GRUPOS}"};
    for (int n = 4; n <= 9; ++n) {
        const QString caption = n <= 7 ? QString::fromUtf8(levels[n - 4]) + QStringLiteral(" - Valores Originados dos Itens")
                                : n == 8 ? QStringLiteral("8 - Lojas e Valores Originados dos Itens")
                                         : QStringLiteral("9 - Marcas e Valores Originados dos Itens");
        ListingModel m = model(n, caption, "cdsVend07", pedItemShape(n), vend59(), byCode);
        SourceShape pdv;
        pdv.source = 1;
        pdv.shape = pdvItemShape(n);
        pdv.orders = byCode;
        pdv.chart = m.chart;
        m.otherSources = {pdv};
        out << m;
    }
    out << model(10, QStringLiteral("10 - Vendedor, Valores e Seguros Originados da Capa da Venda"), "cdsVend07", sellers, vend59(), byCode);
    ListingModel m11 = model(11, QStringLiteral("11 - Lojas e Códigos de Desconto Valores Originados da Capa da Venda"), "cdsVend24",
                             kDiscountCodes, vend78(), byCode);
    out << m11;
    out << model(12, QStringLiteral("12 - Vendedores e Valores Originados da Capa da Venda"), "cdsVend07", sellers, vend05(), byCode);
    // The states and shifts always print their listing.
    ListingModel m13 = model(13, QStringLiteral("13 - Lojas, Estados e Vendas"), "cdsVend35", kStates, vend108(),
                             {{0, QStringLiteral(" ORDER BY 1,2")}, {1, QStringLiteral(" ORDER BY 1,3")}, {2, QStringLiteral(" ORDER BY 1,LIQUIDO DESC")}});
    m13.chart = ListingChart();
    out << m13;
    // The shift rows have no name: "2 - Alfabético" orders by the shift code too.
    ListingModel m14 = model(14, QStringLiteral("14 - Turnos"), "cdsVend38", kShifts, vend139(),
                             {{0, QStringLiteral(" ORDER BY 1")}, {1, QStringLiteral(" ORDER BY 1")}, {2, QStringLiteral(" ORDER BY LIQUIDO DESC")}});
    m14.chart = ListingChart();
    out << m14;
    return out;
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend04");
        d.tree = ListingTree::Hierarchy;
        d.caption = QStringLiteral("Dazuziv Ezirozired - Listagem de Vendas Síntese");
        d.controls = controls();
        d.steps = pedSteps();
        d.modelControl = QStringLiteral("cbModelo");
        d.orderControl = QStringLiteral("cbOrdem");
        d.sourceControl = QStringLiteral("cbSistema");
        d.sources = {ListingSource{exitSteps(true), exitSteps(false), QString()}};
        d.namedClauses = {NamedClause{QStringLiteral("{WHERE_EST}"), QStringLiteral("E"), stockSteps(true)},
                          NamedClause{QStringLiteral("{WHERE_ESTPDV}"), QStringLiteral("P"), stockSteps(false)}};
        d.startDate = QStringLiteral("edtDe");
        d.endDate = QStringLiteral("edtAte");
        d.storeControl = QStringLiteral("edtCodigoLojas");
        d.outputControl = QStringLiteral("cbSaida");
        d.displayFormats = {{QStringLiteral("QTDDIAS"), kCount}, {QStringLiteral("QTDVENDASDIAS"), kCount},
                            {QStringLiteral("QTDSEGUROS"), kCount}, {QStringLiteral("QTDPESSOAS"), kCount},
                            {QStringLiteral("QTDVDA"), kCount}};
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

void setUp(ListingRunner& runner)
{
    runner.complete = [](const ListingModel& model, FilterValues& values) {
        if (values.item(QStringLiteral("cbSistema")) != 1 || model.number > 2)
            return;
        const bool invoices = PerguntaConfirmacao(QStringLiteral("Inclui as Vendas de NFe?"), MsgKind::Confirmacao, 3, 1) == 6;
        values.set(QStringLiteral("nfe"), invoices ? 1 : 0);
    };
}

}  // namespace SynthesisListing
