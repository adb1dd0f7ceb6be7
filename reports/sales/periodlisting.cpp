#include "reports/sales/periodlisting.h"

#include "core/calendar.h"
#include "data/dataset/datasethelpers.h"
#include "reports/sales/salelisting.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace PeriodListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;
using SaleListing::money;
constexpr Qt::Alignment R = Qt::AlignRight;

const QList<int> kHierarchyModels = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The hierarchy's codes narrow models 6 to 15 only.
QList<ClauseStep> hierarchySteps()
{
    return {equals("edtCodigoSet", QStringLiteral(" AND LIN.SET_CODIGO=?"), QString(), kHierarchyModels),
            equals("edtCodigoLin", QStringLiteral(" AND SEC.LIN_CODIGO=?"), QString(), kHierarchyModels),
            equals("edtCodigoSec", QStringLiteral(" AND GRU.SEC_CODIGO=?"), QString(), kHierarchyModels),
            equals("edtCodigoGru", QStringLiteral(" AND PRO.GRU_CODIGO=?"), QString(), kHierarchyModels)};
}

QList<ClauseStep> pedSteps()
{
    QList<ClauseStep> out;
    out << period(QStringLiteral("cbData"), {QStringLiteral("VEN.VEN_DATA"), QStringLiteral("VEN.VEN_DATABAIXA")});
    out << picked("cbTipoVenda", standardSaleTypeFragments());
    out << store(QStringLiteral("edtCodigoLojas"), QStringLiteral("VEN.LOJ_CODIGO"));
    out << equals("edtCodigoSit", QStringLiteral(" AND VEN.SIT_CODIGO=?"));
    out << equals("edtCodigoVen", QStringLiteral(" AND VEN.FUN_CODIGO=?"));
    out << inList("edtCodigoLojasExcecaoVendas", QStringLiteral(" AND VEN.LOJ_CODIGO NOT IN (?)"));
    return out << hierarchySteps();
}

// The sale type, the seller and the exception stores take no part in the point of sale.
QList<ClauseStep> exitSteps(bool exits)
{
    const QString d = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
    QList<ClauseStep> out;
    out << exitPeriod(exits);
    out << exitSalesOnly(exits);
    out << store(QStringLiteral("edtCodigoLojas"), d + QStringLiteral(".LOJ_CODIGO"));
    out << equals("edtCodigoSit", QStringLiteral(" AND %1.SIT_CODIGO=?").arg(d));
    return out << hierarchySteps();
}

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    c << ListingControls::region("edtCodigoLojas", "edtCodigoLojas");
    ListingControl stores = plain("edtCodigoLojas", "Loja(s) - ex: (1,2,3,..)", ControlKind::CodeList);
    c << stores;
    c << plain("edtCodigoLojasExcecaoVendas", "Lojas(s) de Exceção", ControlKind::CodeList);
    c << searched(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO", "VENDEDOR não cadastrado"),
                  "Vend", "btnPesqVend", "edtCodigoVen");
    c << searched(code("edtCodigoSet", "Setor", "edtSetor", "SETORES", "SET_DESCRICAO", "SET_CODIGO", "Setor não cadastrado"),
                  "Seto", "btnPesqSeto", "edtCodigoLin");
    c << searched(code("edtCodigoLin", "Linha", "edtLinha", "LINHAS", "LIN_DESCRICAO", "LIN_CODIGO", "Linha não cadastrada"),
                  "Linh", "btnPesqLinh", "edtCodigoSec");
    c << searched(code("edtCodigoSec", "Seção", "edtSecao", "SECCAO", "SEC_DESCRICAO", "SEC_CODIGO", "Seção não cadastrada"),
                  "Secc", "btnPesqSeca", "edtCodigoGru");
    c << searched(code("edtCodigoGru", "Grupo", "edtGrupo", "GRUPOSPRO", "GRU_DESCRICAO", "GRU_CODIGO", "Grupo não cadastrado!"),
                  "Grup", "btnPesqGrup", "edtCodigoSit");
    ListingControl sit = code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO",
                              "SITUAÇÃO não cadastrada");
    sit.defaultText = QStringLiteral("2");
    c << sit;
    c << choice("cbTipoVenda", "Tipo de Venda", standardSaleTypes(), kStandardSaleTypeDefault);
    c << choice("cbSaida", "Saída", {QStringLiteral("L - Listagem"), QStringLiteral("G - Gráfico")}, 0);
    c << choice("cbData", "Modelo de Data", {QStringLiteral("1 - Data Lançamento"), QStringLiteral("2 - Data Baixa")}, 1);
    c << choice("cbOrdem", "Ordem de Impressão",
                {QStringLiteral("1 - Padrão"), QStringLiteral("2 - Quantidade"), QStringLiteral("3 - Valor")}, 0);
    c << plain("edtDe", "Data Inicial", ControlKind::Date);
    c << plain("edtAte", "Data Final", ControlKind::Date);
    c << choice("cbSistema", "Sistema", {QStringLiteral("PED"), QStringLiteral("PDV")}, 0, ControlKind::Radio);
    return c;
}

// The period of a date: the date itself (model 1), or its weekday (1 Sunday), day, month or year.
QString periodOf(int model, const QString& date)
{
    switch (model) {
    case 2:
        return QStringLiteral("CAST(EXTRACT(WEEKDAY FROM %1) + 1 AS SMALLINT)").arg(date);
    case 3:
        return QStringLiteral("CAST(EXTRACT(DAY FROM %1) AS SMALLINT)").arg(date);
    case 4:
        return QStringLiteral("CAST(EXTRACT(MONTH FROM %1) AS SMALLINT)").arg(date);
    case 5:
        return QStringLiteral("CAST(EXTRACT(YEAR FROM %1) AS SMALLINT)").arg(date);
    }
    return date;
}

QString periodName(int model)
{
    return model == 1 ? QStringLiteral("VEN_DATA") : QStringLiteral("DIAMESANO");
}

// The exits' or invoices' totals per period of their issue date.
QString exitPart(bool exits, int model)
{
    QString sql = QStringLiteral("SELECT %1, SUM(%D.%2), SUM(%D.%3), SUM(%D.%4), SUM(%D.%5), COUNT(*) FROM %6 %D"
                                 " INNER JOIN NATUREZASFISCAIS NAF ON NAF.NAF_CFOP=%D.NAF_CFOP WHERE %7 GROUP BY 1")
                      .arg(periodOf(model, QStringLiteral("%D.%D_DATA")),
                           exits ? QStringLiteral("SDA_TOTAL") : QStringLiteral("NTF_TOTAL"),
                           exits ? QStringLiteral("SDA_DESCONTO") : QStringLiteral("NTF_TOTALDESC"),
                           exits ? QStringLiteral("SDA_LIQUIDO") : QStringLiteral("NTF_LIQUIDO"),
                           exits ? QStringLiteral("SDA_QUANTIDADE") : QStringLiteral("NTF_QUANTIDADE"),
                           exits ? QStringLiteral("SAIDAS_APOIO") : QStringLiteral("NOTASFISCAIS"),
                           exits ? QStringLiteral("{WHERE}") : QStringLiteral("{WHERE2}"));
    return sql.replace(QStringLiteral("%D"), exits ? QStringLiteral("SDA") : QStringLiteral("NTF"));
}

QString positions(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QString::number(i);
    return out.join(QLatin1Char(','));
}

// The hierarchy layouts: by date or period, then sector, line and section (and group), a row
// per product group or product with its net value and quantity, a subtotal at every level.
ListingLayout hierarchyLayout(int periodModel, bool products)
{
    static const char* const titles[] = {"LISTAGEM DE VENDAS POR DATA - PERÍODO DE ", "LISTAGEM DE VENDAS POR DIA DA SEMANA - PERÍODO DE ",
                                         "LISTAGEM DE VENDAS POR DIA DO MÊS - PERÍODO DE ", "LISTAGEM DE VENDAS POR MÊS - PERÍODO DE ",
                                         "LISTAGEM DE VENDAS POR ANO - PERÍODO DE "};
    static const char* const heads[] = {"DATA: {VEN_DATA}", "DIA DA SEMANA: {@DIASEMANA:DIAMESANO}", "DIA DO MÊS: {DIAMESANO}",
                                        "MÊS: {@MES:DIAMESANO}", "ANO: {DIAMESANO}"};
    static const char* const subtotals[] = {"Sub-Total {VEN_DATA}", "Sub-Total Dia da Semada", "Sub-Total Dia do Mês", "Sub-Total Mês",
                                            "Sub-Total Ano"};
    ListingLayout l;
    l.name = periodModel == 1 ? (products ? QStringLiteral("TfR_Vend73") : QStringLiteral("TfR_Vend71"))
                              : (products ? QStringLiteral("TfR_Vend74") : QStringLiteral("TfR_Vend72"));
    l.title = QString::fromUtf8(titles[periodModel - 1]);
    l.titleKind = TitleKind::WithPeriod;
    l.store = StoreLine::LoginWithList;
    l.storeListPrefix = QStringLiteral(" - LOJA(S): ");
    if (periodModel == 1) {
        l.broker = BrokerOn::Title;
        l.brokerPattern = QStringLiteral(" - VENDEDOR: {CODE} - {NAME}");
        l.brokerByCode = true;
    }
    l.a4 = true;
    l.titleOnce = true;
    l.groupField = periodModel == 1 ? QStringLiteral("VEN_DATA") : QStringLiteral("DIAMESANO");
    l.groupLabel = periodModel == 1 ? QStringLiteral("qrData") : QStringLiteral("qrDescricao");
    l.groupHead = QString::fromUtf8(heads[periodModel - 1]);
    l.groupTotalsCaption = QString::fromUtf8(subtotals[periodModel - 1]);
    l.totalsCaption = QStringLiteral("Total Final:");
    auto level = [](const char* name, const char* field, const char* label, const char* head, qreal indent, const char* footer,
                    const char* caption) {
        return LayoutGroup{QString::fromLatin1(name), QString::fromLatin1(field), QString::fromLatin1(label), QString::fromUtf8(head),
                           indent, QString::fromLatin1(footer), QString::fromUtf8(caption), QColor()};
    };
    l.innerGroups = {level("QRGroup2", "NOME4", "qrSetor", "{%SETOR}: {CODIGO4}-{NOME4}", 5, "QRBand9", "Sub-Total {%SETOR}"),
                     level("QRGroup3", "NOME3", "qrLinha", "{%LINHA}: {CODIGO3}-{NOME3}", 10, "QRBand7", "Sub-Total {%LINHA}"),
                     level("QRGroup4", "NOME2", "qrSecao", "{%SECAO}: {CODIGO2}-{NOME2}", 15, "QRBand3S", "Sub-Total {%SECAO}")};
    if (products)
        l.innerGroups << level("QRGroup5", "NOME", "qrGrupo", "{%GRUPO}: {CODIGO}-{NOME}", 0, "QRBand8", "Sub-Total {%GRUPO}");
    LayoutColumn quantity = money(products || periodModel > 1 ? "QTD.ITENS" : "QTD. ITENS", "VEN_QTD", 22);
    quantity.align = Qt::AlignHCenter;
    quantity.totalPicture = QStringLiteral("###,##0");
    if (products)
        l.columns = {col("CÓDIGO", "PRO_CODIGO", 20, Qt::AlignHCenter), col("DESCRIÇÃO", "PRO_DESCRICAO", 60), col("REF.", "PRO_REF", 16),
                     col("TAM", "PRO_TAM", 10), col("COR", "PRO_COR", 14), money("VLR VENDA", "VEN_LIQUIDO", 22), quantity};
    else
        l.columns = {col("CÓDIGO", "CODIGO", 16, Qt::AlignHCenter), col("DESCRIÇÃO", "NOME", 80), money("VLR VENDA", "VEN_LIQUIDO", 22),
                     quantity};
    return l;
}

// "1 - Padrão" by the period, "2 - Quantidade" and "3 - Valor" the largest first.
QList<SqlChoice> orders()
{
    return {{0, QStringLiteral(" ORDER BY 1")}, {1, QStringLiteral(" ORDER BY 5 DESC")}, {2, QStringLiteral(" ORDER BY 4 DESC")}};
}

const QStringList kMonths = [] {
    QStringList out;
    for (int m = 1; m <= 12; ++m)
        out << NomeMes(m);
    return out;
}();

ListingLayout layout(int model)
{
    static const char* const titles[] = {"LISTAGEM DE VENDAS DATA A DATA", "LISTAGEM DE VENDAS POR DIA DA SEMANA",
                                         "LISTAGEM DE VENDAS POR DIA DO MÊS", "LISTAGEM DE VENDAS POR MÊS",
                                         "LISTAGEM DE VENDAS POR ANO"};
    static const char* const captions[] = {"DATA", "DIA DA SEMANA", "DIA DO MÊS", "MÊS", "ANO"};
    ListingLayout l;
    l.name = model == 1 ? QStringLiteral("TfR_Vend13") : QStringLiteral("TfR_Vend28");
    l.title = QString::fromUtf8(titles[model - 1]);
    l.store = StoreLine::LoginWithList;
    l.storeListPrefix = model == 1 ? QStringLiteral(" - LOJAS: ") : QStringLiteral(" - LOJA(S): ");
    l.broker = BrokerOn::Period;
    l.brokerPattern = QStringLiteral(" - VENDEDOR: {CODE} - {NAME}");
    l.brokerByCode = true;
    l.titleOnce = true;
    l.pageFooter = false;
    l.totalsCaption = QStringLiteral("TOTAL:");
    LayoutColumn first = col(captions[model - 1], "VEN_DATA", 24);
    if (model > 1) {
        first = col(captions[model - 1], "qrDiaMesAno", 24, Qt::AlignLeft, CellKind::CodeText);
        first.source = QStringLiteral("DIAMESANO");
        first.otherShowsCode = true;
        if (model == 2)
            for (int d = 1; d <= 7; ++d)
                first.codes.insert(d, NomeDiaSemana(d));
        else if (model == 4)
            for (int m = 1; m <= 12; ++m)
                first.codes.insert(m, kMonths[m - 1]);
    }
    auto counted = [](LayoutColumn c, const char* name) {
        c.totalPicture = QStringLiteral("###,##0");
        c.totalName = QString::fromLatin1(name);
        return c;
    };
    auto named = [](LayoutColumn c, const char* name) {
        c.totalName = QString::fromLatin1(name);
        return c;
    };
    LayoutColumn share = col("%", "qrPerc", 12, Qt::AlignHCenter, CellKind::Share, true);
    share.source = QStringLiteral("VEN_LIQUIDO");
    share.reference = ReferenceTotal::NTotal;
    share.totalName = QStringLiteral("qrPercGer");
    l.columns = {first,
                 counted(money("QT. VENDAS", "VEN_QTDEVEN", 16), "qrQtdeVenGer"),
                 counted(money("QT. PROD. VENDIDOS", "VEN_QTDE", 20), "qrQtdeGer"),
                 named(money("TOT .BRUTO", "VEN_BRUTO", 22), "qrBrutoGer"),
                 named(money("TOT. DESCONTO", "VEN_DESCONTO", 22), "qrDescontoGer"),
                 named(money("TOT. LÍQUIDO", "VEN_LIQUIDO", 22), "qrLiquidoGer"),
                 share};
    return l;
}

const char* const kChain = " INNER JOIN GRUPOSPRO GRU ON GRU.GRU_CODIGO=PRO.GRU_CODIGO"
                          " INNER JOIN SECCAO SEC ON SEC.SEC_CODIGO=GRU.SEC_CODIGO"
                          " INNER JOIN LINHAS LIN ON LIN.LIN_CODIGO=SEC.LIN_CODIGO"
                          " INNER JOIN SETORES STO ON STO.SET_CODIGO=LIN.SET_CODIGO";
const char* const kLevels = "GRU.GRU_CODIGO AS CODIGO, GRU.GRU_DESCRICAO AS NOME, GRU.SEC_CODIGO AS CODIGO2, SEC.SEC_DESCRICAO AS NOME2,"
                            " SEC.LIN_CODIGO AS CODIGO3, LIN.LIN_DESCRICAO AS NOME3, LIN.SET_CODIGO AS CODIGO4,"
                            " STO.SET_DESCRICAO AS NOME4";
const char* const kProducts = ", %1 AS PRO_CODIGO, PRO.PRO_DESCRICAO, PRO.PRO_REF, PRO.PRO_COR, PRO.PRO_TAM";

// Models 6 to 15: the period's sales per product group (6 to 10) or product (11 to 15) with
// the group's section, line and sector.
ListingModel hierarchyModel(int n)
{
    const bool products = n >= 11;
    const int periodModel = products ? n - 10 : n - 5;   // 1 date, 2 weekday ... 5 year
    const QString name = periodName(periodModel);
    const int columns = products ? 14 : 9;
    static const char* const periods[] = {"Data", "Dia da Semana", "Dia do Mês", "Mês", "Ano"};
    ListingModel m;
    m.number = n;
    m.caption = QStringLiteral("%1 - %2..Setores..Linhas..Seções..Grupos%3")
                    .arg(n)
                    .arg(QString::fromUtf8(periods[periodModel - 1]), products ? QStringLiteral("..Produtos") : QString());
    m.dataset = periodModel == 1 ? (products ? QStringLiteral("cdsVend21") : QStringLiteral("cdsVend19"))
                                 : (products ? QStringLiteral("cdsVend22") : QStringLiteral("cdsVend20"));
    const QString order = QStringLiteral(" ORDER BY 1,9,7,5,3");
    // The items sold less those returned, valued with the sale's discount spread over them.
    m.shape = QStringLiteral("SELECT %1 AS %2, %3%4, CAST(SUM(%5 CASE WHEN IVD.IVD_OPERACAO IN ('D','T')"
                             " THEN COALESCE(IVD.IVD_LIQUIDO,0) ELSE 0 END) AS NUMERIC(18,3)) AS VEN_LIQUIDO,"
                             " SUM(CASE WHEN IVD.IVD_OPERACAO IN ('V','S') THEN IVD.IVD_QTDE WHEN IVD.IVD_OPERACAO IN ('T','D')"
                             " THEN -IVD.IVD_QTDE ELSE 0 END) AS VEN_QTD FROM ITENSVEN IVD"
                             " INNER JOIN VENDAS VEN ON VEN.VEN_NUMERO=IVD.VEN_NUMERO"
                             " INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=IVD.PRO_CODIGO%6 WHERE {WHERE} GROUP BY %7%8")
                  .arg(periodOf(periodModel, QStringLiteral("{DATA}")), name, QLatin1String(kLevels),
                       products ? QString::fromLatin1(kProducts).arg(QStringLiteral("IVD.PRO_CODIGO")) : QString(),
                       SqlValorLiquidoItens(3), QLatin1String(kChain), positions(columns), order);
    m.pieces = {QueryPiece{QStringLiteral("{DATA}"), QStringLiteral("cbData"),
                           {{0, QStringLiteral("VEN.VEN_DATA")}, {1, QStringLiteral("VEN.VEN_DATABAIXA")}}}};
    m.layout = hierarchyLayout(periodModel, products);

    // The point of sale: items as stored, per period of the issue date and group or product.
    auto part = [&](bool exits) {
        const QString d = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
        const QString i = exits ? QStringLiteral("ISA") : QStringLiteral("INF");
        QString sql = QStringLiteral("SELECT %1, %2, SUM(%I.%I_LIQUIDO), SUM(%I.%I_QTDE) FROM %3 %I"
                                     " INNER JOIN %4 %D ON %D.%5=%I.%5 INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=%I.PRO_CODIGO%6"
                                     " INNER JOIN NATUREZASFISCAIS NAF ON NAF.NAF_CFOP=%D.NAF_CFOP WHERE %7 GROUP BY 1,2")
                          .arg(periodOf(periodModel, QStringLiteral("%D.%D_DATA")),
                               products ? QStringLiteral("%I.PRO_CODIGO") : QStringLiteral("PRO.GRU_CODIGO"),
                               exits ? QStringLiteral("ITENS_SDA") : QStringLiteral("ITENSNTF"),
                               exits ? QStringLiteral("SAIDAS_APOIO") : QStringLiteral("NOTASFISCAIS"),
                               exits ? QStringLiteral("SDA_NUMERO") : QStringLiteral("NTF_NUMERO"), QLatin1String(kChain),
                               exits ? QStringLiteral("{WHERE}") : QStringLiteral("{WHERE2}"));
        return sql.replace(QStringLiteral("%D"), d).replace(QStringLiteral("%I"), i);
    };
    SourceShape exits;
    exits.source = 1;
    exits.shape = QStringLiteral("SELECT R.%1, %2%3, SUM(R.VEN_LIQUIDO) AS VEN_LIQUIDO, SUM(R.VEN_QTD) AS VEN_QTD"
                                 " FROM (%4 UNION ALL %5) R (%1, %6, VEN_LIQUIDO, VEN_QTD)%7%8 GROUP BY %9%10")
                      .arg(name, QLatin1String(kLevels),
                           products ? QString::fromLatin1(kProducts).arg(QStringLiteral("R.PRO_CODIGO")) : QString(), part(true),
                           part(false), products ? QStringLiteral("PRO_CODIGO") : QStringLiteral("GRU_CODIGO"),
                           products ? QStringLiteral(" INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=R.PRO_CODIGO"
                                                     " INNER JOIN GRUPOSPRO GRU ON GRU.GRU_CODIGO=PRO.GRU_CODIGO")
                                    : QStringLiteral(" INNER JOIN GRUPOSPRO GRU ON GRU.GRU_CODIGO=R.GRU_CODIGO"),
                           QStringLiteral(" INNER JOIN SECCAO SEC ON SEC.SEC_CODIGO=GRU.SEC_CODIGO"
                                          " INNER JOIN LINHAS LIN ON LIN.LIN_CODIGO=SEC.LIN_CODIGO"
                                          " INNER JOIN SETORES STO ON STO.SET_CODIGO=LIN.SET_CODIGO"),
                           positions(columns), order);
    m.otherSources = {exits};
    return m;
}

QList<ListingModel> models()
{
    static const char* const captions[] = {"1 - Data", "2 - Dia da Semana", "3 - Dia do Mês", "4 - Mês", "5 - Ano"};
    QList<ListingModel> out;
    for (int n = 1; n <= 5; ++n) {
        ListingModel m;
        m.number = n;
        m.caption = QString::fromUtf8(captions[n - 1]);
        m.dataset = n == 1 ? QStringLiteral("cdsVend08") : QStringLiteral("cdsVend13");
        const QString name = periodName(n);
        m.shape = QStringLiteral("SELECT %1 AS %2, SUM(VEN.VEN_TOTALBRUTO) AS VEN_BRUTO, SUM(VEN.VEN_TOTALDESC) AS VEN_DESCONTO,"
                                 " SUM(VEN.VEN_TOTALLIQUIDO) AS VEN_LIQUIDO, SUM(VEN.VEN_QUANT) AS VEN_QTDE,"
                                 " CAST(COUNT(*) AS INTEGER) AS VEN_QTDEVEN FROM VENDAS VEN WHERE {WHERE} GROUP BY 1{ORDER}")
                      .arg(periodOf(n, QStringLiteral("{DATA}")), name);
        m.pieces = {QueryPiece{QStringLiteral("{DATA}"), QStringLiteral("cbData"),
                               {{0, QStringLiteral("VEN.VEN_DATA")}, {1, QStringLiteral("VEN.VEN_DATABAIXA")}}}};
        m.orders = orders();
        m.references = {{ReferenceTotal::NTotal, QStringLiteral("VEN_LIQUIDO")}};
        m.layout = layout(n);
        if (n > 1)
            m.emptyMessage = QStringLiteral("Nenhum registro a ser listado");
        m.chart.label = name;
        m.chart.code = n == 1 ? QStringLiteral("VEN_QTDEVEN") : name;
        m.chart.value = QStringLiteral("VEN_LIQUIDO");
        m.chart.name = QStringLiteral("GRÁFICO DE VENDAS");
        m.chart.loginStoreWithList = true;
        m.chart.labelKind = n == 2 ? ChartLabel::Weekday : n == 4 ? ChartLabel::Month : ChartLabel::Field;

        SourceShape exits;
        exits.source = 1;
        exits.shape = QStringLiteral("SELECT R.%1, SUM(R.VEN_BRUTO) AS VEN_BRUTO, SUM(R.VEN_DESCONTO) AS VEN_DESCONTO,"
                                     " SUM(R.VEN_LIQUIDO) AS VEN_LIQUIDO, SUM(R.VEN_QTDE) AS VEN_QTDE,"
                                     " CAST(SUM(R.VEN_QTDEVEN) AS INTEGER) AS VEN_QTDEVEN FROM (%2 UNION ALL %3)"
                                     " R (%1, VEN_BRUTO, VEN_DESCONTO, VEN_LIQUIDO, VEN_QTDE, VEN_QTDEVEN) GROUP BY 1{ORDER}")
                          .arg(name, exitPart(true, n), exitPart(false, n));
        exits.orders = orders();
        exits.chart = m.chart;
        // The point of sale's date goes to the chart as its day number.
        if (n == 1)
            exits.chart.code = QStringLiteral("VEN_DATA");
        m.otherSources = {exits};
        out << m;
    }
    for (int n = 6; n <= 15; ++n)
        out << hierarchyModel(n);
    return out;
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend10");
        d.tree = ListingTree::Hierarchy;
        d.caption = QStringLiteral("Dazuziv Ezirozired - Listagem de Vendas");
        d.controls = controls();
        d.steps = pedSteps();
        d.modelControl = QStringLiteral("cbModelo");
        d.orderControl = QStringLiteral("cbOrdem");
        d.sourceControl = QStringLiteral("cbSistema");
        d.sources = {ListingSource{exitSteps(true), exitSteps(false), QString()}};
        d.startDate = QStringLiteral("edtDe");
        d.endDate = QStringLiteral("edtAte");
        d.storeControl = QStringLiteral("edtCodigoLojas");
        d.brokerCodeControl = QStringLiteral("edtCodigoVen");
        d.brokerNameControl = QStringLiteral("edtVendedor");
        d.outputControl = QStringLiteral("cbSaida");
        d.models = models();
        // Quantities print whole, as the hierarchy layouts count items.
        d.displayFormats = {{QStringLiteral("VEN_QTDEVEN"), QStringLiteral("###,##0")}, {QStringLiteral("VEN_QTD"), QStringLiteral("###,##0")}};
        return d;
    }();
    return decl;
}

FilterValues startValues(const QDate& serverDate, int loginStore, const QString& storeParam103)
{
    FilterValues v = defaultValues(declaration());
    v.set(QStringLiteral("edtDe"), serverDate);
    v.set(QStringLiteral("edtAte"), serverDate);
    v.set(QStringLiteral("edtCodigoLojas"), QString::number(loginStore));
    v.set(QStringLiteral("cbSistema"), SaleListing::startSource(storeParam103));
    v.set(QStringLiteral("cbModelo"), 1);
    return v;
}

}  // namespace PeriodListing
