#include "reports/sales/unsoldlisting.h"

#include "reports/engine/reportdatasource.h"
#include "reports/sales/salelisting.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace UnsoldListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;
using SaleListing::money;
constexpr Qt::Alignment R = Qt::AlignRight;

const QString kCfops = QStringLiteral("(5101,5102,6401,6101,6102,5403,5405,6403,5401)");

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    const char* missing = "Loja não cadastrada!!!";
    c << code("edtCodigoLojC", "Loja de Compra", "edtLojaC", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", missing);
    c << choice("cbSistema", "Sistema", {QStringLiteral("PED"), QStringLiteral("PDV")}, 0, ControlKind::Radio);
    c << code("edtCodigoLojV", "Loja de Venda", "edtLojaV", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", missing);
    c << code("edtCodigoLojE", "Loja de Estoque", "edtLojaE", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", missing);
    c << searched(code("edtCodigoFor", "Fornecedor", "edtFornecedor", "CREDORES", "CRE_NOME", "CRE_CODIGO",
                       "FORNECEDOR não cadastrado!!!"),
                  "Cred", "btnBuscarFornecedor", "edtCodigoGru", "Pesquisa ( fornecedor )");
    c << searched(code("edtCodigoGru", "Grupo", "edtGrupo", "GRUPOSPRO", "GRU_DESCRICAO", "GRU_CODIGO", "Grupo não cadastrado."),
                  "Grup", "btnPesqGrup", "edtDeC");
    c << choice("cbEstoque", "Estoque",
                {QStringLiteral("1 - Positivos(+)"), QStringLiteral("2 - Negativos(-)"), QStringLiteral("3 - Zeraros(0)"),
                 QStringLiteral("4 - Diferente de Zero (<> 0)"), QStringLiteral("9 - Todos")},
                0);
    c << choice("cbTipoVenda", "Tipo de Venda", shortSaleTypes(), kStandardSaleTypeDefault);
    c << plain("edtDeC", "Período de Compra - Data Inicial", ControlKind::Date);
    c << plain("edtAteC", "Período de Compra - Data Final", ControlKind::Date);
    c << plain("edtDeV", "Período de Venda - Data Inicial", ControlKind::Date);
    c << plain("edtAteV", "Período de Venda - Data Final", ControlKind::Date);
    return c;
}

ClauseStep periodOf(const QString& column, const char* from, const char* to)
{
    ClauseStep s;
    s.kind = StepKind::Period;
    s.fragments = {QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(column)};
    s.dates = {QString::fromLatin1(from), QString::fromLatin1(to)};
    return s;
}

// The stock store, group, supplier, active products and the stock's sign on `stock`.
QList<ClauseStep> productSteps(const QString& stock)
{
    QStringList sign;
    for (const char* op : {">0", "<0", "=0", "<>0"})
        sign << QStringLiteral(" AND COALESCE(%1,0)%2").arg(stock, QLatin1String(op));
    sign << QString();
    ClauseStep active;
    active.kind = StepKind::Fixed;
    active.fragments = {QStringLiteral(" AND PRO.PRO_SITUACAO='A'")};
    return {store(QStringLiteral("edtCodigoLojE"), QStringLiteral("EST.LOJ_CODIGO")),
            equals("edtCodigoGru", QStringLiteral(" AND PRO.GRU_CODIGO=?")),
            equals("edtCodigoFor", QStringLiteral(" AND PRO.CRE_CODIGO=?")), active, picked("cbEstoque", sign)};
}

QList<NamedClause> tests()
{
    auto sold = [](const char* key, const char* prefix, const QString& alias, const QString& date) {
        NamedClause c{QString::fromLatin1(key), QString::fromLatin1(prefix),
                      {periodOf(date, "edtDeV", "edtAteV"), store(QStringLiteral("edtCodigoLojV"), alias + QStringLiteral(".LOJ_CODIGO"))}};
        return c;
    };
    // Sales of every operation, by settlement date, of the sale types chosen.
    NamedClause sales = sold("{VENDAS}", "V", QStringLiteral("VEN"), QStringLiteral("VEN.VEN_DATABAIXA"));
    sales.steps << picked("cbTipoVenda", shortSaleTypeFragments());
    NamedClause purchases{QStringLiteral("{COMPRAS}"), QStringLiteral("C"),
                          {periodOf(QStringLiteral("COM.COM_DATA"), "edtDeC", "edtAteC"),
                           store(QStringLiteral("edtCodigoLojC"), QStringLiteral("COM.LOJ_CODIGO"))}};
    NamedClause entries{QStringLiteral("{ENTRADAS}"), QStringLiteral("E"),
                        {periodOf(QStringLiteral("ETA.ETA_DATA"), "edtDeC", "edtAteC"),
                         store(QStringLiteral("edtCodigoLojC"), QStringLiteral("ETA.LOJ_CODIGO"))}};
    return {sales, purchases, entries, sold("{SAIDAS}", "S", QStringLiteral("SDA"), QStringLiteral("SDA.SDA_DATA")),
            sold("{NOTAS}", "N", QStringLiteral("NTF"), QStringLiteral("NTF.NTF_DATA"))};
}

Currency figure(const ReportDataSource& d, const char* field)
{
    return ListingRules::money(d, QString::fromLatin1(field));
}


const char* const kColumns = "PRO.PRO_CODIGO, PRO.PRO_DESCRICAO, PRO.PRO_UNIDADE, PRO.PRO_COR, %1 AS PRO_PRCCOMPRA, MAR.MAR_DESCRICAO,"
                             " GRU.GRU_DESCRICAO, CRE.CRE_NOME, %2 AS PRO_PRECO1, EST.PRO_DTULTCOMPRA, EST.PRO_DTULTVENDA,"
                             " %3 AS PRO_QTDE";
const char* const kJoins = " INNER JOIN CREDORES CRE ON CRE.CRE_CODIGO=PRO.CRE_CODIGO INNER JOIN MARCAS MAR ON MAR.MAR_CODIGO=PRO.MAR_CODIGO"
                           " INNER JOIN GRUPOSPRO GRU ON GRU.GRU_CODIGO=PRO.GRU_CODIGO";
const char* const kTail = " GROUP BY 1,2,3,4,5,6,7,8,9,10,11 ORDER BY GRU.GRU_DESCRICAO, PRO.PRO_DESCRICAO";

ListingModel model()
{
    ListingModel m;
    m.number = 1;
    m.caption = QStringLiteral("1 - Produtos por Grupo");
    m.dataset = QStringLiteral("cdsVend01");
    m.shape = QStringLiteral("SELECT %1 FROM (SELECT P.PRO_CODIGO FROM PRODUTOS P WHERE NOT EXISTS (SELECT 1 FROM ITENSVEN IVD"
                             " INNER JOIN VENDAS VEN ON IVD.VEN_NUMERO=VEN.VEN_NUMERO WHERE IVD.PRO_CODIGO=P.PRO_CODIGO{VENDAS})"
                             " AND EXISTS (SELECT 1 FROM ITENSCOM ICP INNER JOIN COMPRAS COM ON ICP.COM_NUMERO=COM.COM_NUMERO"
                             " WHERE ICP.PRO_CODIGO=P.PRO_CODIGO AND COM.SIT_CODIGO=2{COMPRAS})) R"
                             " INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=R.PRO_CODIGO INNER JOIN ESTOQUE EST ON EST.PRO_CODIGO=R.PRO_CODIGO"
                             "%2 WHERE 1=1{WHERE}%3")
                  .arg(QString::fromLatin1(kColumns).arg(QStringLiteral("PRO.PRO_PRCCOMPRA"), QStringLiteral("EST.PRO_PRECO1"),
                                                         QStringLiteral("SUM(EST.EST_ATUAL)")),
                       QLatin1String(kJoins), QLatin1String(kTail));
    m.layout = vend06();
    SourceShape pdv;
    pdv.source = 1;
    pdv.shape = QStringLiteral("SELECT %1 FROM PRODUTOS PRO INNER JOIN ESTOQUE EST ON EST.PRO_CODIGO=PRO.PRO_CODIGO%2"
                               " WHERE NOT EXISTS (SELECT 1 FROM ITENS_SDA ISA INNER JOIN SAIDAS_APOIO SDA ON SDA.SDA_NUMERO=ISA.SDA_NUMERO"
                               " WHERE ISA.PRO_CODIGO=PRO.PRO_CODIGO AND ISA.NAF_CFOP IN %4 AND SDA.SDA_TIPOMOV='1'{SAIDAS})"
                               " AND NOT EXISTS (SELECT 1 FROM ITENSNTF INF INNER JOIN NOTASFISCAIS NTF ON NTF.NTF_NUMERO=INF.NTF_NUMERO"
                               " WHERE INF.PRO_CODIGO=PRO.PRO_CODIGO AND INF.NAF_CFOP IN %4{NOTAS})"
                               " AND EXISTS (SELECT 1 FROM ITENS_ETA ITA INNER JOIN ENTRADAS_APOIO ETA ON ETA.ETA_NUMERO=ITA.ETA_NUMERO"
                               " WHERE ITA.PRO_CODIGO=PRO.PRO_CODIGO AND ETA.SIT_CODIGO=2{ENTRADAS}){WHERE}%3")
                    .arg(QString::fromLatin1(kColumns).arg(QStringLiteral("CAST(PRO.PRO_PRCCOMPRA AS NUMERIC(15,4))"),
                                                           QStringLiteral("CAST(EST.PRO_PRECO1 AS NUMERIC(15,4))"),
                                                           QStringLiteral("CAST(SUM(EST.EST_APOIO) AS NUMERIC(15,4))")),
                         QLatin1String(kJoins), QLatin1String(kTail), kCfops);
    m.otherSources = {pdv};
    return m;
}

}  // namespace

ListingLayout vend06()
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Vend06");
    l.title = QStringLiteral("LISTAGEM DE PRODUTOS COM MOVIMENTAÇÕES DE COMPRAS E SEM MOVIMENTAÇÕES DE VENDAS");
    l.landscape = true;
    l.headerRules = true;
    l.periodText = [](const FilterValues& v) {
        return QStringLiteral("PERÍODO DE COMPRAS DE %1 ATÉ %2 - PERÍODO SEM VENDAS DE %3 ATÉ %4")
            .arg(v.date(QStringLiteral("edtDeC")).toString(QStringLiteral("dd/MM/yyyy")),
                 v.date(QStringLiteral("edtAteC")).toString(QStringLiteral("dd/MM/yyyy")),
                 v.date(QStringLiteral("edtDeV")).toString(QStringLiteral("dd/MM/yyyy")),
                 v.date(QStringLiteral("edtAteV")).toString(QStringLiteral("dd/MM/yyyy")));
    };
    // Days since the last sale, else since the last purchase, else none.
    LayoutColumn days = col("DIAS", "qrDias", 12, R, CellKind::Computed);
    days.totalPicture = QStringLiteral("###,##0");
    days.compute = [](const ReportDataSource& d) {
        QDate last = d.fieldValue(QStringLiteral("PRO_DTULTVENDA")).toDate();
        if (!last.isValid())
            last = d.fieldValue(QStringLiteral("PRO_DTULTCOMPRA")).toDate();
        return last.isValid() ? Currency::fromUnits(last.daysTo(QDate::currentDate())) : Currency();
    };
    LayoutColumn quantity = money("QTD.EST", "PRO_QTDE", 18);
    quantity.totalName = QStringLiteral("qrQtdeGer");
    quantity.groupTotalName = QStringLiteral("qrQtdeSub");
    LayoutColumn total = col("TOTAL", "qrTotal", 20, R, CellKind::Computed, true);
    total.compute = [](const ReportDataSource& d) { return figure(d, "PRO_QTDE") * figure(d, "PRO_PRCCOMPRA"); };
    total.totalName = QStringLiteral("qrTotalGer");
    total.groupTotalName = QStringLiteral("qrTotalSub");
    l.columns = {col("CÓDIGO", "PRO_CODIGO", 18), col("DESCRIÇÃO", "PRO_DESCRICAO", 50), col("COR", "PRO_COR", 14),
                 col("MARCA", "MAR_DESCRICAO", 22), col("DT.COMPRA", "PRO_DTULTCOMPRA", 16), col("DT.VENDA", "PRO_DTULTVENDA", 16),
                 days, col("PÇ VENDA", "PRO_PRECO1", 16, R), col("PÇ COMPRA", "PRO_PRCCOMPRA", 16, R), quantity, total};
    l.groupField = QStringLiteral("GRU_DESCRICAO");
    l.groupHead = QStringLiteral("{%GRUPO}: {GRU_DESCRICAO}");
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    l.countPrefix = QStringLiteral("QUANTIDADE DE PRODUTOS: ");
    l.totalsCaption = QStringLiteral("TOTAL:");
    return l;
}

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend05");
        d.caption = QStringLiteral("Dazuziv Ezirozired-Produtos com Compras e sem Venda");
        d.controls = controls();
        d.steps = productSteps(QStringLiteral("EST.EST_ATUAL"));
        d.sourceControl = QStringLiteral("cbSistema");
        d.sources = {ListingSource{productSteps(QStringLiteral("EST.EST_APOIO")), {}, QString()}};
        d.namedClauses = tests();
        d.modelControl = QStringLiteral("cbModelo");
        d.startDate = QStringLiteral("edtDeV");
        d.endDate = QStringLiteral("edtAteV");
        d.storeControl = QStringLiteral("edtCodigoLojV");
        d.models = {model()};
        return d;
    }();
    return decl;
}

FilterValues startValues(const ListingContext& context)
{
    FilterValues v = defaultValues(declaration());
    for (const char* date : {"edtDeC", "edtAteC", "edtDeV", "edtAteV"})
        v.set(QString::fromLatin1(date), context.serverDate);
    for (const char* store : {"edtCodigoLojC", "edtCodigoLojV", "edtCodigoLojE"})
        v.set(QString::fromLatin1(store), QString::number(context.loginStore));
    v.set(QStringLiteral("cbSistema"), SaleListing::startSource(context.storeParam103));
    v.set(QStringLiteral("cbModelo"), 1);
    return v;
}

}  // namespace UnsoldListing
