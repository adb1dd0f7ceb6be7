#include "reports/sales/turnoverlisting.h"

#include "reports/sales/salelisting.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace TurnoverListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;
using SaleListing::money;
constexpr Qt::Alignment C = Qt::AlignHCenter;

const QString kExitCodes = QStringLiteral("(5101,5102,6101,6102,6401,5403,5401,5405,6403)");

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    c << plain("edtCodigoLojas", "Loja(s)  ex(1,2,3,..)", ControlKind::CodeList);
    c << plain("edtDeC", "Data Inicial (compras)", ControlKind::Date) << plain("edtAteC", "Data Final (compras)", ControlKind::Date);
    c << plain("edtDeV", "Data Inicial (vendas)", ControlKind::Date) << plain("edtAteV", "Data Final (vendas)", ControlKind::Date);
    c << searched(code("edtCodigoFor", "Fornecedor", "edtFornecedor", "CREDORES", "CRE_NOME", "CRE_CODIGO", "FORNECEDOR não cadastrado"),
                  "Cred", "btnPesqCred", "edtCodigoGru", "Pesquisa ( fornecedor )");
    c << searched(code("edtCodigoSet", "{%SETOR}", "edtSetor", "SETORES", "SET_DESCRICAO", "SET_CODIGO", "{%SETOR} não cadastrado"),
                  "Seto", "btnPesqSeto", "edtCodigoLin", "Pesquisa");
    c << searched(code("edtCodigoLin", "{%LINHA}", "edtLinha", "LINHAS", "LIN_DESCRICAO", "LIN_CODIGO", "{%LINHA} não cadastrada"),
                  "Linh", "btnPesqLinh", "edtCodigoSec", "Pesquisa");
    c << searched(code("edtCodigoSec", "{%SECAO}", "edtSecao", "SECCAO", "SEC_DESCRICAO", "SEC_CODIGO", "{%SECAO} não cadastrada"),
                  "Secc", "btnPesqSeca", "edtCodigoGru", "Pesquisa");
    c << searched(code("edtCodigoGru", "{%GRUPO}", "edtGrupo", "GRUPOSPRO", "GRU_DESCRICAO", "GRU_CODIGO", "{%GRUPO} não cadastrado"),
                  "Grup", "btnPesqGrup", "edtDeC", "Pesquisa");
    c << searched(code("edtCodigoMar", "Marca", "edtMarca", "MARCAS", "MAR_DESCRICAO", "MAR_CODIGO", "MARCA não cadastrada"), "Marc",
                  "btnPesqMarc", "edtCodigoSet", "Pesquisa ( marca )");
    ListingControl size = plain("edtTamanho", "Tamanho", ControlKind::Text);
    size.maxLength = 20;
    ListingControl reference = plain("edtReferencia", "Referência", ControlKind::Text);
    reference.maxLength = 30;
    c << size << reference;
    c << choice("cbSistema", "Sistema", {QStringLiteral("PED"), QStringLiteral("PDV")}, 0, ControlKind::Radio);
    return c;
}

// The product conditions over the aliases of product `p`, group `g`, section `s` and line `l`.
QList<ClauseStep> productSteps(const char* p, const char* g, const char* s, const char* l)
{
    const QString P = QLatin1String(p), G = QLatin1String(g), S = QLatin1String(s), L = QLatin1String(l);
    return {equals("edtCodigoSet", QStringLiteral(" AND %1.SET_CODIGO=?").arg(L)),
            equals("edtCodigoLin", QStringLiteral(" AND %1.LIN_CODIGO=?").arg(S)),
            equals("edtCodigoSec", QStringLiteral(" AND %1.SEC_CODIGO=?").arg(G)),
            equals("edtCodigoGru", QStringLiteral(" AND %1.GRU_CODIGO=?").arg(P)),
            equals("edtCodigoFor", QStringLiteral(" AND %1.CRE_CODIGO=?").arg(P)),
            equals("edtCodigoMar", QStringLiteral(" AND %1.MAR_CODIGO=?").arg(P)),
            equals("edtTamanho", QStringLiteral(" AND %1.PRO_TAM=?").arg(P)),
            equals("edtReferencia", QStringLiteral(" AND %1.PRO_REF=?").arg(P))};
}

// A branch's period on its own pair of dates, and the store rule on its alias.
ClauseStep periodOf(const QString& column, bool purchases)
{
    ClauseStep s = period(QString(), {column});
    s.fragments = {column + QStringLiteral(" BETWEEN ? AND ?")};
    s.dates = purchases ? QStringList{QStringLiteral("edtDeC"), QStringLiteral("edtAteC")}
                        : QStringList{QStringLiteral("edtDeV"), QStringLiteral("edtAteV")};
    return s;
}

ClauseStep fixed(const QString& fragment)
{
    ClauseStep s;
    s.kind = StepKind::Fixed;
    s.fragments = {fragment};
    return s;
}

NamedClause branch(const char* key, const char* prefix, const QString& dateColumn, bool purchases, const QString& alias,
                   const QString& more)
{
    return {QString::fromLatin1(key), QString::fromLatin1(prefix),
            {periodOf(dateColumn, purchases), store(QStringLiteral("edtCodigoLojas"), alias + QStringLiteral(".LOJ_CODIGO")),
             fixed(more)}};
}

QList<NamedClause> branches()
{
    NamedClause stock{QStringLiteral("{WHERE_EST}"), QStringLiteral("E"), {store(QStringLiteral("edtCodigoLojas"), QStringLiteral("ES.LOJ_CODIGO"))}};
    return {branch("{WHERE_COM}", "C", QStringLiteral("COM.COM_DATA"), true, QStringLiteral("COM"),
                   QStringLiteral(" AND COM.SIT_CODIGO=2 AND COM.COM_TIPOCOMPRA IN ('1','4','5','6','7')")),
            branch("{WHERE_VEN}", "V", QStringLiteral("VEN.VEN_DATABAIXA"), false, QStringLiteral("VEN"),
                   QStringLiteral(" AND VEN.SIT_CODIGO=2 AND VEN.VEN_TIPO IN ('I','E','C')")),
            branch("{WHERE_ETA}", "A", QStringLiteral("ETA.ETA_DATA"), true, QStringLiteral("ETA"),
                   QStringLiteral(" AND ETA.SIT_CODIGO=2 AND ETA.ETA_TIPOMOV='1'"
                                  " AND NAF.NAF_CFOPAUX IN (1101,1401,1102,2101,2102,1403,1405,2403)")),
            branch("{WHERE_DEV}", "D", QStringLiteral("NTF.NTF_DATA"), false, QStringLiteral("NTF"),
                   QStringLiteral(" AND NTF.SIT_CODIGO=2 AND NAF.NAF_CFOPAUX IN (1201,2201,3201,1202,2202,3202,1203,2203,1204,2204)")),
            branch("{WHERE_SDA}", "S", QStringLiteral("SDA.SDA_DATA"), false, QStringLiteral("SDA"),
                   QStringLiteral(" AND SDA.SIT_CODIGO=2 AND SDA.SDA_TIPOMOV='1' AND NAF.NAF_CFOPAUX IN ") + kExitCodes),
            branch("{WHERE_NTF}", "N", QStringLiteral("NTF.NTF_DATA"), false, QStringLiteral("NTF"),
                   QStringLiteral(" AND NTF.SIT_CODIGO=2 AND NAF.NAF_CFOPAUX IN ") + kExitCodes),
            stock};
}

const QString kZero = QStringLiteral("CAST(0 AS NUMERIC(18,2))");

// A movement branch per product: quantity and value in, quantity and value out.
QString movement(const QString& product, const QString& qtdIn, const QString& totIn, const QString& qtdOut, const QString& totOut,
                 const QString& from)
{
    auto cast = [](const QString& e) { return e == u"0" ? kZero : QStringLiteral("CAST(%1 AS NUMERIC(18,2))").arg(e); };
    return QStringLiteral("SELECT %1 AS PRO_CODIGO, %2 AS QTD_C, %3 AS TOT_C, %4 AS QTD_V, %5 AS TOT_V FROM %6 GROUP BY 1")
        .arg(product, cast(qtdIn), cast(totIn), cast(qtdOut), cast(totOut), from);
}

// The sales documents' value of an item: a sale or service less its share of the document's
// discount over the sale's sale and service items; a discount without such items keeps the
// item's total rather than dividing by zero.
const QString kSaleValue = QStringLiteral(
    "SUM(CASE WHEN IVD.IVD_OPERACAO IN ('V','S') THEN"
    " CASE WHEN COALESCE(VEN.VEN_TOTALDESC,0)<=0 OR COALESCE(B.BASE,0)=0 THEN COALESCE(IVD.IVD_TOTAL,0)"
    " ELSE COALESCE(IVD.IVD_TOTAL,0) * (100 - CAST(VEN.VEN_TOTALDESC AS NUMERIC(18,6)) / B.BASE * 100) / 100 END"
    " ELSE 0 END) - SUM(CASE WHEN IVD.IVD_OPERACAO IN ('D','T') THEN COALESCE(IVD.IVD_LIQUIDO,0) ELSE 0 END)");

// The exits' value of an item: its own net where it carries a discount or surcharge, else its
// share of the exit's; a cancelled item counts nothing.
const QString kExitValue = QStringLiteral(
    "SUM(CASE WHEN ISA.ISA_CANCELADO='N' AND COALESCE(ISA.ISA_DESCONTO,0)>0 THEN ISA.ISA_LIQUIDO"
    " WHEN ISA.ISA_CANCELADO='N' AND COALESCE(ISA.ISA_ACRESCIMO,0)>0 THEN ISA.ISA_LIQUIDO"
    " WHEN ISA.ISA_CANCELADO='N' AND COALESCE(SDA.SDA_DESCONTO,0)>0 AND COALESCE(X.DESCONTOS,0)=0 AND COALESCE(SDA.SDA_TOTAL,0)<>0"
    " THEN ISA.ISA_TOTAL - SDA.SDA_DESCONTO * (CAST(ISA.ISA_TOTAL AS NUMERIC(18,3)) / CAST(SDA.SDA_TOTAL AS NUMERIC(18,3)) * 100) / 100"
    " WHEN ISA.ISA_CANCELADO='N' AND COALESCE(SDA.SDA_ACRESCIMO,0)>0 AND COALESCE(X.ACRESCIMOS,0)=0 AND COALESCE(SDA.SDA_TOTAL,0)<>0"
    " THEN ISA.ISA_TOTAL + SDA.SDA_ACRESCIMO * (CAST(ISA.ISA_TOTAL AS NUMERIC(18,3)) / CAST(SDA.SDA_TOTAL AS NUMERIC(18,3)) * 100) / 100"
    " WHEN ISA.ISA_CANCELADO='N' THEN ISA.ISA_TOTAL ELSE 0 END)");

QString pedShape()
{
    const QString purchases = movement(QStringLiteral("ICP.PRO_CODIGO"), QStringLiteral("SUM(ICP.ICP_QTDE)"), QStringLiteral("SUM(ICP.ICP_VLRTOTAL)"),
                                       QStringLiteral("0"), QStringLiteral("0"),
                                       QStringLiteral("ITENSCOM ICP INNER JOIN COMPRAS COM ON COM.COM_NUMERO=ICP.COM_NUMERO WHERE {WHERE_COM}"));
    const QString sales = movement(
        QStringLiteral("IVD.PRO_CODIGO"), QStringLiteral("0"), QStringLiteral("0"),
        QStringLiteral("SUM(CASE WHEN IVD.IVD_OPERACAO IN ('V','P') THEN IVD.IVD_QTDE ELSE 0 END)"
                       " - SUM(CASE WHEN IVD.IVD_OPERACAO IN ('T','D') THEN IVD.IVD_QTDE ELSE 0 END)"),
        kSaleValue,
        QStringLiteral("ITENSVEN IVD INNER JOIN VENDAS VEN ON VEN.VEN_NUMERO=IVD.VEN_NUMERO"
                       " LEFT JOIN (SELECT I2.VEN_NUMERO, SUM(I2.IVD_TOTAL) AS BASE FROM ITENSVEN I2 WHERE I2.IVD_OPERACAO IN ('V','S')"
                       " GROUP BY I2.VEN_NUMERO) B ON B.VEN_NUMERO=IVD.VEN_NUMERO WHERE {WHERE_VEN}"));
    return QStringLiteral(
               "SELECT RR.PRO_CODIGO, PRO.PRO_DESCRICAO, PRO.PRO_UNIDADE, PRO.PRO_COR, PRO.GRU_CODIGO, GRU.GRU_DESCRICAO, MAR.MAR_DESCRICAO,"
               " PRO.PRO_TAM, CRE.CRE_NOME, SUM(E.QTD_E) AS QTD_E, MAX(E.DUC_C) AS DUC_C, SUM(RR.QTD_C) AS QTD_C, SUM(RR.QTD_V) AS QTD_V,"
               " SUM(RR.TOT_C) AS TOT_C, SUM(RR.TOT_V) AS TOT_V FROM (SELECT R.PRO_CODIGO, SUM(R.QTD_C) AS QTD_C, SUM(R.TOT_C) AS TOT_C,"
               " SUM(R.QTD_V) AS QTD_V, SUM(R.TOT_V) AS TOT_V FROM (%1 UNION ALL %2) R GROUP BY 1) RR"
               " INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=RR.PRO_CODIGO INNER JOIN MARCAS MAR ON MAR.MAR_CODIGO=PRO.MAR_CODIGO"
               " INNER JOIN CREDORES CRE ON CRE.CRE_CODIGO=PRO.CRE_CODIGO INNER JOIN GRUPOSPRO GRU ON GRU.GRU_CODIGO=PRO.GRU_CODIGO"
               " INNER JOIN SECCAO SEC ON SEC.SEC_CODIGO=GRU.SEC_CODIGO INNER JOIN LINHAS LIN ON LIN.LIN_CODIGO=SEC.LIN_CODIGO"
               " INNER JOIN SETORES STO ON STO.SET_CODIGO=LIN.SET_CODIGO %3 ON E.PRO_CODIGO=RR.PRO_CODIGO"
               " WHERE PRO.PRO_TIPO IN ('A','P'){WHERE} GROUP BY 1,2,3,4,5,6,7,8,9{ORDER}")
        .arg(purchases, sales, QStringLiteral("INNER JOIN (SELECT ES.PRO_CODIGO, SUM(ES.EST_ATUAL) AS QTD_E,"
                                              " MAX(ES.PRO_DTULTCOMPRA) AS DUC_C FROM ESTOQUE ES WHERE ES.LOJ_CODIGO IS NOT NULL{WHERE_EST}"
                                              " GROUP BY 1) E"));
}

// The fiscal run: entries and return invoices in, exits and sale invoices out; model 1 keeps
// only the sale invoice items of the exit codes.
QString pdvShape(bool groups)
{
    const QString nature = QStringLiteral(" INNER JOIN NATUREZASFISCAIS NAF ON NAF.NAF_CFOP=%1.NAF_CFOP");
    const QString entries = movement(QStringLiteral("ITA.PRO_CODIGO"), QStringLiteral("SUM(ITA.ITA_QTDE)"), QStringLiteral("SUM(ITA.ITA_VLRTOTAL)"),
                                     QStringLiteral("0"), QStringLiteral("0"),
                                     QStringLiteral("ITENS_ETA ITA INNER JOIN ENTRADAS_APOIO ETA ON ETA.ETA_NUMERO=ITA.ETA_NUMERO")
                                         + nature.arg(QStringLiteral("ITA")) + QStringLiteral(" WHERE {WHERE_ETA}"));
    const QString invoices = QStringLiteral("ITENSNTF INF INNER JOIN NOTASFISCAIS NTF ON NTF.NTF_NUMERO=INF.NTF_NUMERO")
                             + nature.arg(QStringLiteral("INF"));
    const QString returns = movement(QStringLiteral("INF.PRO_CODIGO"), QStringLiteral("SUM(INF.INF_QTDE)"), QStringLiteral("SUM(INF.INF_LIQUIDO)"),
                                     QStringLiteral("0"), QStringLiteral("0"), invoices + QStringLiteral(" WHERE {WHERE_DEV}"));
    const QString exits = movement(
        QStringLiteral("ISA.PRO_CODIGO"), QStringLiteral("0"), QStringLiteral("0"),
        QStringLiteral("SUM(CASE WHEN ISA.ISA_CANCELADO='N' THEN ISA.ISA_QTDE ELSE 0 END)"), kExitValue,
        QStringLiteral("ITENS_SDA ISA INNER JOIN SAIDAS_APOIO SDA ON SDA.SDA_NUMERO=ISA.SDA_NUMERO") + nature.arg(QStringLiteral("ISA"))
            + QStringLiteral(" LEFT JOIN (SELECT I2.SDA_NUMERO, SUM(COALESCE(I2.ISA_DESCONTO,0)) AS DESCONTOS,"
                             " SUM(COALESCE(I2.ISA_ACRESCIMO,0)) AS ACRESCIMOS FROM ITENS_SDA I2 GROUP BY I2.SDA_NUMERO) X"
                             " ON X.SDA_NUMERO=ISA.SDA_NUMERO WHERE {WHERE_SDA}"));
    const QString sold = movement(QStringLiteral("INF.PRO_CODIGO"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("SUM(INF.INF_QTDE)"),
                                  QStringLiteral("SUM(INF.INF_LIQUIDO)"),
                                  invoices + QStringLiteral(" WHERE {WHERE_NTF}")
                                      + (groups ? QStringLiteral(" AND INF.NAF_CFOP IN ") + kExitCodes : QString()));
    const QString head = groups ? QStringLiteral("R.PRO_CODIGO, P.PRO_DESCRICAO, P.PRO_UNIDADE, P.PRO_COR, P.GRU_CODIGO, G.GRU_DESCRICAO,"
                                                 " G.SEC_CODIGO, S.SEC_DESCRICAO, M.MAR_DESCRICAO")
                                : QStringLiteral("R.PRO_CODIGO, P.PRO_DESCRICAO, P.PRO_UNIDADE, P.PRO_COR, P.CRE_CODIGO AS CODIGO, C.CRE_NOME AS NOME");
    return QStringLiteral(
               "SELECT %1, SUM(R.QTD_C) AS QTD_C, SUM(R.QTD_V) AS QTD_V, SUM(R.TOT_C) AS TOT_C, SUM(R.TOT_V) AS TOT_V, SUM(E.QTD_E) AS QTD_E,"
               " MAX(E.DUC_C) AS DUC_C FROM (SELECT U.PRO_CODIGO, SUM(U.QTD_C) AS QTD_C, SUM(U.TOT_C) AS TOT_C, SUM(U.QTD_V) AS QTD_V,"
               " SUM(U.TOT_V) AS TOT_V FROM (%2 UNION ALL %3 UNION ALL %4 UNION ALL %5) U GROUP BY 1) R"
               " INNER JOIN PRODUTOS P ON P.PRO_CODIGO=R.PRO_CODIGO INNER JOIN GRUPOSPRO G ON G.GRU_CODIGO=P.GRU_CODIGO"
               " INNER JOIN MARCAS M ON M.MAR_CODIGO=P.MAR_CODIGO INNER JOIN SECCAO S ON S.SEC_CODIGO=G.SEC_CODIGO"
               " INNER JOIN LINHAS L ON L.LIN_CODIGO=S.LIN_CODIGO%6"
               " INNER JOIN (SELECT ES.PRO_CODIGO, SUM(ES.EST_APOIO) AS QTD_E, MAX(ES.PRO_DTULTCOMPRA) AS DUC_C FROM ESTOQUE ES"
               " WHERE ES.LOJ_CODIGO IS NOT NULL{WHERE_EST} GROUP BY 1) E ON E.PRO_CODIGO=R.PRO_CODIGO"
               " WHERE P.PRO_DESCRICAO IS NOT NULL{WHERE} GROUP BY %7 ORDER BY %8")
        .arg(head, entries, returns, exits, sold, groups ? QString() : QStringLiteral(" INNER JOIN CREDORES C ON C.CRE_CODIGO=P.CRE_CODIGO"),
             groups ? QStringLiteral("1,2,3,4,5,6,7,8,9") : QStringLiteral("1,2,3,4,5,6"),
             groups ? QStringLiteral("S.SEC_DESCRICAO, G.GRU_DESCRICAO, P.PRO_DESCRICAO") : QStringLiteral("NOME, P.PRO_DESCRICAO"));
}

// The columns "COMPRA" (last date, quantity, total) and "VENDA" (quantity, total).
QList<LayoutColumn> movementColumns(const char* quantity)
{
    return {col("QTD.EST", "QTD_E", 18, Qt::AlignRight), col("COMPRA ÚLT. DATA", "DUC_C", 20, C), money(quantity, "QTD_C", 18),
            money("TOTAL", "TOT_C", 22), money(quantity, "QTD_V", 18), money("TOTAL", "TOT_V", 22)};
}

ListingLayout frame(const char* name, const char* title)
{
    ListingLayout l;
    l.name = QString::fromLatin1(name);
    l.title = QString::fromUtf8(title);
    l.store = StoreLine::LoginWithList;
    l.storeListPrefix = QStringLiteral(" - LOJAS: ");
    l.landscape = true;
    l.periodText = [](const FilterValues& v) {
        auto d = [&v](const char* control) { return v.date(QLatin1String(control)).toString(QStringLiteral("dd/MM/yyyy")); };
        return QStringLiteral("PERÍODO DE COMPRAS DE ") + d("edtDeC") + QStringLiteral(" ATÉ ") + d("edtAteC")
               + QStringLiteral(" - PERÍODO DE VENDAS DE ") + d("edtDeV") + QStringLiteral(" ATÉ ") + d("edtAteV");
    };
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    l.totalsCaption = QStringLiteral("TOTAL:");
    return l;
}

ListingLayout vend24(bool suppliers)
{
    ListingLayout l = frame("TfR_Vend24", "LISTAGEM DE GIRO DE ESTOQUE FÍSICO ( ENTRADAS / SAIDAS )");
    l.columns = {col("CÓDIGO", "PRO_CODIGO", 20), col("NOME", "PRO_DESCRICAO", 60), col("TAM", "PRO_TAM", 12), col("COR", "PRO_COR", 14),
                 col("MARCA", "MAR_DESCRICAO", 26)};
    l.columns << movementColumns("QTD.");
    l.groupField = suppliers ? QStringLiteral("CRE_NOME") : QStringLiteral("GRU_DESCRICAO");
    l.groupHead = suppliers ? QStringLiteral("{CRE_NOME}") : QStringLiteral("{GRU_DESCRICAO}");
    return l;
}

ListingLayout vendF24()
{
    ListingLayout l = frame("TfR_VendF24", "LISTAGEM DE GIRO DE ESTOQUE FISCAL ( ENTRADAS / SAIDAS )");
    l.columns = {col("CÓDIGO", "PRO_CODIGO", 20), col("DESCRIÇÃO", "PRO_DESCRICAO", 66), col("COR", "PRO_COR", 14),
                 col("MARCA", "MAR_DESCRICAO", 26)};
    l.columns << movementColumns("QTD");
    l.groupField = QStringLiteral("SEC_DESCRICAO");
    l.groupHead = QStringLiteral("SEÇÃO: {SEC_DESCRICAO}");
    l.innerGroups = {LayoutGroup{QStringLiteral("QRGroup2"), QStringLiteral("GRU_DESCRICAO"), QStringLiteral("qrGrupo"),
                                 QStringLiteral("GRUPO: {GRU_DESCRICAO}"), 0, QStringLiteral("QRBand7"), QStringLiteral("SUB-TOTAL:"),
                                 QColor()}};
    return l;
}

ListingLayout vendF25()
{
    ListingLayout l = frame("TfR_VendF25", "LISTAGEM DE GIRO DE ESTOQUE FISCAL ( ENTRADAS / SAIDAS )");
    l.columns = {col("CÓDIGO", "PRO_CODIGO", 20), col("DESCRIÇÃO", "PRO_DESCRICAO", 80), col("COR", "PRO_COR", 16)};
    l.columns << movementColumns("QTD");
    l.groupField = QStringLiteral("NOME");
    l.groupHead = QStringLiteral("{CODIGO}-{NOME}");
    return l;
}

ListingModel model(int number, const char* caption, bool suppliers)
{
    ListingModel m;
    m.number = number;
    m.caption = QString::fromUtf8(caption);
    m.dataset = QStringLiteral("cdsVend08");
    m.shape = pedShape();
    m.orders = {{-1, suppliers ? QStringLiteral(" ORDER BY CRE.CRE_NOME, PRO.PRO_DESCRICAO")
                               : QStringLiteral(" ORDER BY GRU.GRU_DESCRICAO, PRO.PRO_DESCRICAO")}};
    m.layout = vend24(suppliers);
    SourceShape pdv;
    pdv.source = 1;
    pdv.shape = pdvShape(!suppliers);
    pdv.dataset = suppliers ? QStringLiteral("cdsVend09") : QStringLiteral("cdsVend08");
    pdv.layout = suppliers ? vendF25() : vendF24();
    pdv.emptyMessage = QStringLiteral("Nenhum registro a ser listado");
    m.otherSources = {pdv};
    return m;
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend16");
        d.tree = ListingTree::Hierarchy;
        d.caption = QStringLiteral("Dazuziv Ezirozired - Giro de Compras / Vendas");
        d.controls = controls();
        d.steps = productSteps("PRO", "GRU", "SEC", "LIN");
        d.sourceControl = QStringLiteral("cbSistema");
        d.sources = {ListingSource{productSteps("P", "G", "S", "L"), {}, QString()}};
        d.namedClauses = branches();
        d.modelControl = QStringLiteral("cbModelo");
        d.startDate = QStringLiteral("edtDeC");
        d.endDate = QStringLiteral("edtAteC");
        d.storeControl = QStringLiteral("edtCodigoLojas");
        d.models = {model(1, "1 - Grupos de Produtos", false), model(2, "2 - Fornecedores", true)};
        return d;
    }();
    return decl;
}

FilterValues startValues(const QDate& serverDate, const QString& storeParam103)
{
    FilterValues v = defaultValues(declaration());
    for (const char* date : {"edtDeC", "edtAteC", "edtDeV", "edtAteV"})
        v.set(QString::fromLatin1(date), serverDate);
    v.set(QStringLiteral("cbSistema"), SaleListing::startSource(storeParam103));
    v.set(QStringLiteral("cbModelo"), 1);
    return v;
}

}  // namespace TurnoverListing
