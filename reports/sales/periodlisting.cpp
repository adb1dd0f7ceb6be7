#include "reports/sales/periodlisting.h"

#include "core/calendar.h"
#include "reports/sales/salelisting.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace PeriodListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;
using SaleListing::money;
constexpr Qt::Alignment R = Qt::AlignRight;

QList<ClauseStep> pedSteps()
{
    QList<ClauseStep> out;
    out << period(QStringLiteral("cbData"), {QStringLiteral("VEN.VEN_DATA"), QStringLiteral("VEN.VEN_DATABAIXA")});
    out << picked("cbTipoVenda", standardSaleTypeFragments());
    out << store(QStringLiteral("edtCodigoLojas"), QStringLiteral("VEN.LOJ_CODIGO"));
    out << equals("edtCodigoSit", QStringLiteral(" AND VEN.SIT_CODIGO=?"));
    out << equals("edtCodigoVen", QStringLiteral(" AND VEN.FUN_CODIGO=?"));
    out << inList("edtCodigoLojasExcecaoVendas", QStringLiteral(" AND VEN.LOJ_CODIGO NOT IN (?)"));
    return out;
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
    return out;
}

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    ListingControl stores = plain("edtCodigoLojas", "Loja(s) - ex: (1,2,3,..)", ControlKind::CodeList);
    c << stores;
    c << plain("edtCodigoLojasExcecaoVendas", "Lojas(s) de Exceção", ControlKind::CodeList);
    c << searched(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO", "VENDEDOR não cadastrado"),
                  "Vend", "btnPesqVend", "edtCodigoVen");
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
    return out;
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend10");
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
        d.displayFormats = {{QStringLiteral("VEN_QTDEVEN"), QStringLiteral("###,##0")}};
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
