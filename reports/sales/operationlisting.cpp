#include "reports/sales/operationlisting.h"

#include "reports/abc/r_curv02.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace OperationListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    c << code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "Loja não cadastrada!");
    c << searched(code("edtCodigoFor", "Fornecedor", "edtFornecedor", "CREDORES", "CRE_NOME", "CRE_CODIGO", "FORNECEDOR não cadastrado!"),
                  "Cred", "btnPesqCred", "edtCodigoGru");
    c << searched(code("edtCodigoGru", "Grupo", "edtGrupo", "GRUPOSPRO", "GRU_DESCRICAO", "GRU_CODIGO", "Grupo não cadastrado!"),
                  "Grup", "btnPesqGrup", "edtCodigoCli");
    c << searched(code("edtCodigoCli", "Cliente", "edtCliente", "CLIENTES", "CLI_NOME", "CLI_CODIGO", "CLIENTE não cadastrado!"),
                  "Clie", "btnPesqClie", "edtCodigoSit");
    ListingControl sit = code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO",
                              "SITUAÇÃO não cadastrada!");
    sit.defaultText = QStringLiteral("2");
    c << sit;
    c << choice("cbTipoVenda", "Tipo de Venda", shortSaleTypes(), kStandardSaleTypeDefault);
    c << choice("cbData", "Data", {QStringLiteral("1 -Venda"), QStringLiteral("2 - Baixa")}, 1);
    c << choice("cbOperacao", "Operação",
                {QStringLiteral("1 - Venda"), QStringLiteral("2 - Troca"), QStringLiteral("3 - Devolução"), QStringLiteral("4 - Serviço")},
                0);
    c << choice("cbModelo", "Modelo", {QStringLiteral("1 - Analítica"), QStringLiteral("2 - Sintética")}, 1);
    c << plain("edtDe", "Data Inicial", ControlKind::Date);
    c << plain("edtAte", "Data Final", ControlKind::Date);
    return c;
}

// The store filter reads the item's store (whose stock it is), not the selling store's.
QList<ClauseStep> steps()
{
    QList<ClauseStep> out;
    out << period(QStringLiteral("cbData"), {QStringLiteral("VEN.VEN_DATA"), QStringLiteral("VEN.VEN_DATABAIXA")});
    out << store(QStringLiteral("edtCodigoLoj"), QStringLiteral("IVD.LOJ_CODIGO"));
    out << picked("cbTipoVenda", shortSaleTypeFragments());
    out << picked("cbOperacao", {QStringLiteral(" AND IVD.IVD_OPERACAO='V'"), QStringLiteral(" AND IVD.IVD_OPERACAO='T'"),
                                 QStringLiteral(" AND IVD.IVD_OPERACAO='D'"), QStringLiteral(" AND IVD.IVD_OPERACAO='S'")});
    out << equals("edtCodigoSit", QStringLiteral(" AND VEN.SIT_CODIGO=?"));
    out << equals("edtCodigoFor", QStringLiteral(" AND PRO.CRE_CODIGO=?"));
    out << equals("edtCodigoGru", QStringLiteral(" AND PRO.GRU_CODIGO=?"));
    out << equals("edtCodigoCli", QStringLiteral(" AND VEN.CLI_CODIGO=?"));
    return out;
}

const QString kAnalytic = QStringLiteral(
    "SELECT IVD.IVD_QTDE, IVD.PRO_CODIGO, PRO.PRO_DESCRICAO, CLI.CLI_NOME, PRO.PRO_COR, VEN.LOJ_CODIGO AS LOJ_CODIGOO,"
    " LJO.LOJ_NOMEABR AS LOJ_NOMEO, CRE.CRE_NOME, VEN.VEN_DATA, VEN.VEN_NUMERO, IVD.LOJ_CODIGO AS LOJ_CODIGOD,"
    " LJD.LOJ_NOMEABR AS LOJ_NOMED"
    " FROM ITENSVEN IVD INNER JOIN VENDAS VEN ON VEN.VEN_NUMERO=IVD.VEN_NUMERO"
    " INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO=VEN.CLI_CODIGO INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=IVD.PRO_CODIGO"
    " LEFT JOIN CREDORES CRE ON CRE.CRE_CODIGO=PRO.CRE_CODIGO LEFT JOIN LOJAS LJO ON LJO.LOJ_CODIGO=VEN.LOJ_CODIGO"
    " LEFT JOIN LOJAS LJD ON LJD.LOJ_CODIGO=IVD.LOJ_CODIGO"
    " WHERE {WHERE} ORDER BY PRO.PRO_DESCRICAO, VEN.VEN_DATA, VEN.VEN_NUMERO");

// Per product: the quantity moved (exchanges and returns coming back) and the value moved, a
// sale or service item less its share of the sale's discount over the sale's "V" items. The
// stock is summed apart, so a product meeting several stock rows counts its movement once; a
// sale with a discount but no "V" base keeps the gross rather than dividing by zero.
const QString kSynthetic = QStringLiteral(
    "SELECT R.PRO_CODIGO, PRO.PRO_DESCRICAO, PRO.PRO_COR, PRO.PRO_REF, PRO.PRO_TAM, EDR.END_DESCRICAO,"
    " S.ESTATUAL, R.IVD_QUANT, R.IVD_VENDA FROM ("
    "SELECT IVD.PRO_CODIGO,"
    " SUM(CASE WHEN IVD.IVD_OPERACAO IN ('V','S') THEN IVD.IVD_QTDE WHEN IVD.IVD_OPERACAO IN ('T','D') THEN -IVD.IVD_QTDE"
    " ELSE 0 END) AS IVD_QUANT,"
    " CAST(SUM(CASE WHEN IVD.IVD_OPERACAO IN ('V','S') THEN"
    " CASE WHEN COALESCE(VEN.VEN_TOTALDESC,0)<=0 OR COALESCE(B.BASE,0)=0 THEN COALESCE(IVD.IVD_TOTAL,0)"
    " ELSE COALESCE(IVD.IVD_TOTAL,0) * CAST(100 - CAST(VEN.VEN_TOTALDESC AS NUMERIC(18,6)) / B.BASE * 100.00 AS NUMERIC(18,6))"
    " / 100 END"
    " WHEN IVD.IVD_OPERACAO IN ('T','D') THEN -COALESCE(IVD.IVD_LIQUIDO,0) ELSE 0 END) AS NUMERIC(18,3)) AS IVD_VENDA"
    " FROM ITENSVEN IVD INNER JOIN VENDAS VEN ON VEN.VEN_NUMERO=IVD.VEN_NUMERO"
    " INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=IVD.PRO_CODIGO"
    " LEFT JOIN (SELECT I2.VEN_NUMERO, SUM(I2.IVD_TOTAL) AS BASE FROM ITENSVEN I2 WHERE I2.IVD_OPERACAO='V'"
    " GROUP BY I2.VEN_NUMERO) B ON B.VEN_NUMERO=IVD.VEN_NUMERO"
    " WHERE {WHERE} GROUP BY IVD.PRO_CODIGO) R"
    " INNER JOIN (SELECT EST.PRO_CODIGO, SUM(EST.EST_ATUAL) AS ESTATUAL FROM ESTOQUE EST WHERE 1=1{WHERE2}"
    " GROUP BY EST.PRO_CODIGO) S ON S.PRO_CODIGO=R.PRO_CODIGO"
    " INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=R.PRO_CODIGO LEFT JOIN ENDERECAMENTOS EDR ON EDR.END_CODIGO=PRO.END_CODIGO"
    " ORDER BY PRO.PRO_DESCRICAO, R.PRO_CODIGO");

LayoutColumn storeOf(const char* name, const char* prefix, const char* code, const char* abbrev)
{
    LayoutColumn c = col("LOJA", name, 28);
    c.cell = CellKind::Pattern;
    c.pattern = QStringLiteral("%1{%2}-{%3}").arg(QLatin1String(prefix), QLatin1String(code), QLatin1String(abbrev));
    return c;
}

}  // namespace

ListingLayout vend09()
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Vend09");
    l.store = StoreLine::Login;
    l.groupField = QStringLiteral("PRO_DESCRICAO");
    l.groupName = QStringLiteral("QRGroup2");
    l.groupHead = QStringLiteral("{PRO_CODIGO}  {PRO_DESCRICAO}  {PRO_COR}  {CRE_NOME}");
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL :");
    l.totalsCaption = QStringLiteral("TOTAL:");
    LayoutColumn quant = col("QUANT", "IVD_QTDE", 18, Qt::AlignRight);
    quant.total = true;
    quant.totalPicture = QStringLiteral("###,##0");
    l.columns = {storeOf("qrLjO", "L.O.:", "LOJ_CODIGOO", "LOJ_NOMEO"),
                 storeOf("qrLjD", "L.D.:", "LOJ_CODIGOD", "LOJ_NOMED"),
                 col("CLIENTE", "CLI_NOME", 60),
                 col("DT.VENDA", "VEN_DATA", 20, Qt::AlignRight),
                 col("NO. VENDA", "VEN_NUMERO", 20, Qt::AlignRight),
                 quant};
    l.columnHeaderBackground = QColor(0xF0, 0xF0, 0xF0);
    l.headerRules = true;
    return l;
}

QString itemRows()
{
    return kAnalytic;
}

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend14");
        d.caption = QStringLiteral("Dazuziv Ezirozired - Vendas por Operação");
        d.controls = controls();
        d.steps = steps();
        // The stock of the synthetic model follows the store filter too.
        d.secondSteps = {store(QStringLiteral("edtCodigoLoj"), QStringLiteral("EST.LOJ_CODIGO"))};
        d.modelControl = QStringLiteral("cbModelo");
        d.startDate = QStringLiteral("edtDe");
        d.endDate = QStringLiteral("edtAte");
        d.storeControl = QStringLiteral("edtCodigoLoj");
        d.displayFormats = {{QStringLiteral("IVD_QTDE"), QStringLiteral("###,##0")}};

        ListingModel analytic;
        analytic.number = 1;
        analytic.caption = QStringLiteral("1 - Analítica");
        analytic.dataset = QStringLiteral("cdsVend01");
        analytic.shape = kAnalytic;
        analytic.layout = vend09();
        ListingModel synthetic;
        synthetic.number = 2;
        synthetic.caption = QStringLiteral("2 - Sintética");
        synthetic.dataset = QStringLiteral("cdsCurv02");
        synthetic.shape = kSynthetic;
        synthetic.layout = AbcCurves::curv02();
        synthetic.references = AbcCurves::curv02References();
        d.models = {analytic, synthetic};
        return d;
    }();
    return decl;
}

void setUp(ListingRunner& runner)
{
    runner.prepare = [](const ListingModel& model, const FilterValues& values, Dataset&, ListingHandOver&, ListingLayout& layout) {
        static const QStringList analytic = {QStringLiteral("LISTAGEM DE VENDAS POR POR PRODUTO "),
                                             QStringLiteral("LISTAGEM DE TROCAS POR PRODUTO"),
                                             QStringLiteral("LISTAGEM DE DEVOLUÇÃO POR PRODUTO")};
        static const QStringList synthetic = {QStringLiteral("LISTAGEM DE VENDAS POR POR PRODUTO - PERÍODO DE "),
                                              QStringLiteral("LISTAGEM DE TROCAS POR PRODUTO - PERÍODO DE "),
                                              QStringLiteral("LISTAGEM DE DEVOLUÇÃO POR PRODUTO - PERÍODO DE ")};
        const int op = values.item(QStringLiteral("cbOperacao"));
        const QStringList& titles = model.number == 1 ? analytic : synthetic;
        if (op >= 0 && op < titles.size())
            layout.title = titles[op];
        else if (model.number == 2)
            layout.titleKind = TitleKind::Alone;   // a service keeps the design title, without the period
        return QString();
    };
}

FilterValues startValues(const QDate& serverDate)
{
    FilterValues v = defaultValues(declaration());
    v.set(QStringLiteral("edtDe"), serverDate);
    v.set(QStringLiteral("edtAte"), serverDate);
    return v;
}

}  // namespace OperationListing
