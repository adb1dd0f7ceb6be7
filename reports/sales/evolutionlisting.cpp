#include "reports/sales/evolutionlisting.h"

#include "reports/sales/salelisting.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace EvolutionListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;
using SaleListing::money;
constexpr Qt::Alignment R = Qt::AlignRight;

QStringList months()
{
    return {QStringLiteral("1 - Janeiro"), QStringLiteral("2 - Fevereiro"), QStringLiteral("3 - Março"),   QStringLiteral("4 - Abril"),
            QStringLiteral("5 - Maio"),    QStringLiteral("6 - Junho"),     QStringLiteral("7 - Julho"),   QStringLiteral("8 - Agosto"),
            QStringLiteral("9 - Setembro"), QStringLiteral("10 - Outubro"), QStringLiteral("11 - Novembro"), QStringLiteral("12 - Dezembro")};
}

// The month and the typed years on the date `cbData` picks ({D}: a piece of the shape). The
// years are a list, each year bound; anything else is refused naming the field.
QList<ClauseStep> monthAndYears(const QString& date)
{
    QStringList month;
    for (int m = 1; m <= 12; ++m)
        month << QStringLiteral(" AND EXTRACT(MONTH FROM %1)=%2").arg(date).arg(m);
    return {picked("cbMes", month), inList("edtPeriodo", QStringLiteral(" AND EXTRACT(YEAR FROM %1) IN (?)").arg(date))};
}

// The day-and-month window and the typed years: the day and the month are each between their
// first and last, not one span of dates. The four are picked from their lists, never typed.
QList<ClauseStep> windowAndYears(const QString& date)
{
    auto bound = [&date](const char* control, const char* part, const char* op, int last) {
        QStringList out;
        for (int n = 1; n <= last; ++n)
            out << QStringLiteral(" AND EXTRACT(%1 FROM %2)%3%4").arg(QLatin1String(part), date, QLatin1String(op)).arg(n);
        return picked(control, out);
    };
    return {bound("edtDiaI", "DAY", ">=", 31), bound("edtDiaF", "DAY", "<=", 31), bound("edtMesI", "MONTH", ">=", 12),
            bound("edtMesF", "MONTH", "<=", 12), inList("edtPeriodo", QStringLiteral(" AND EXTRACT(YEAR FROM %1) IN (?)").arg(date))};
}

// "S - Sim" keeps the documents flagged "S", as its caption says.
QList<ClauseStep> pedSteps(bool window)
{
    QList<ClauseStep> out = window ? windowAndYears(QStringLiteral("{DV}")) : monthAndYears(QStringLiteral("{DV}"));
    out << store(QStringLiteral("edtCodigoLoj"), QStringLiteral("VEN.LOJ_CODIGO"));
    out << equals("edtCodigoCli", QStringLiteral(" AND VEN.CLI_CODIGO=?"));
    out << equals("edtCodigoSit", QStringLiteral(" AND VEN.SIT_CODIGO=?"), QStringLiteral(" AND VEN.SIT_CODIGO<=2"));
    out << picked("cbTipoVenda", shortSaleTypeFragments());
    out << sacrificed("cbSacrificada");
    return out;
}

QList<ClauseStep> exitSteps(bool exits, bool window)
{
    const QString d = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
    const QString date = exits ? QStringLiteral("{DS}") : QStringLiteral("{DN}");
    QList<ClauseStep> out = window ? windowAndYears(date) : monthAndYears(date);
    out << store(QStringLiteral("edtCodigoLoj"), d + QStringLiteral(".LOJ_CODIGO"));
    out << equals("edtCodigoSit", QStringLiteral(" AND %1.SIT_CODIGO=?").arg(d), QStringLiteral(" AND %1.SIT_CODIGO<=2").arg(d));
    out << exitSalesOnly(exits);
    out << equals("edtCodigoCli", QStringLiteral(" AND %1.CLI_CODIGO=?").arg(d));
    return out;
}

QStringList numbers(int last)
{
    QStringList out;
    for (int n = 1; n <= last; ++n)
        out << QString::number(n);
    return out;
}

QList<ListingControl> controls(bool window)
{
    QList<ListingControl> c;
    c << code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "Loja não cadastrada!");
    ListingControl sit = code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO",
                              "SITUAÇÃO não cadastrada");
    sit.defaultText = QStringLiteral("2");
    c << sit;
    c << searched(code("edtCodigoCli", "Cliente", "edtCliente", "CLIENTES", "CLI_NOME", "CLI_CODIGO", "CLIENTE não cadastrado!"),
                  "Clie", "btnPesqClie", "edtCodigoSit");
    c << choice("cbTipoVenda", "Tipo de Venda", shortSaleTypes(), kStandardSaleTypeDefault);
    c << choice("cbSacrificada", "Sacrificada", {QStringLiteral("S - Sim"), QStringLiteral("N - Não"), QStringLiteral("T - Todos")}, 2);
    c << choice("cbData", "Data", {QStringLiteral("1 - Baixa"), QStringLiteral("2 - Lançamento")}, 0);
    if (window) {
        c << choice("edtDiaI", "Dia", numbers(31), 0) << choice("edtMesI", "Mês", numbers(12), 0);
        c << choice("edtDiaF", "À Dia", numbers(31), 14) << choice("edtMesF", "Mês", numbers(12), 0);
        c << plain("edtPeriodo", "Período em Ano ( exemplo de uso: 2011,2012,2013)", ControlKind::CodeList);
    } else {
        c << choice("cbMes", "Mês Para o(s) Ano(s)", months(), 0);
        c << plain("edtPeriodo", "Período de ano ( exemplo de uso: 2011,2012,2013)", ControlKind::CodeList);
    }
    c << choice("cbSaida", "Saída", {QStringLiteral("L - Listagem"), QStringLiteral("G - Gráfico")}, 0);
    c << choice("cbSistema", "Sistema", {QStringLiteral("PED"), QStringLiteral("PDV")}, 0, ControlKind::Radio);
    return c;
}

ListingLayout vend29(bool window)
{
    ListingLayout l;
    l.name = window ? QStringLiteral("TfR_Vend30") : QStringLiteral("TfR_Vend29");
    l.title = window ? QStringLiteral("LISTAGEM DE EVOLUÇÃO DE VENDAS POR PERÍODO/ANOS") : QStringLiteral("LISTAGEM DE EVOLUÇÃO DE VENDAS POR MÊS/ANOS");
    l.periodControl = QStringLiteral("edtPeriodo");
    l.periodPrefix = QStringLiteral("PERÍODO EM ANO: ");
    LayoutColumn discount = col("% DESCONTO", "qrPercDesc", 16, R, CellKind::Percent, true);
    discount.numerator = QStringLiteral("DESCONTO");
    discount.denominator = QStringLiteral("BRUTO");
    LayoutColumn net = col("% LIQUIDO", "qrPercLiquido", 16, R, CellKind::Share, true);
    net.source = QStringLiteral("LIQUIDO");
    net.reference = ReferenceTotal::NSaldo;
    LayoutColumn growth = col("% CRESC.", "qrPerc", 16, R, CellKind::Growth, true);
    growth.source = QStringLiteral("LIQUIDO");
    l.columns = {window ? col("PERÍODO", "PERIODO", 30) : col("MÊS/ANO", "MESANO", 18),
                 money("VLR. BRUTO", "BRUTO", 20),
                 money("VLR.DESCONTO", "DESCONTO", 20),
                 money("VLR.LÍQUIDO", "LIQUIDO", 20),
                 discount,
                 money("VLR.ENTREGA", "ENTREGA", 20),
                 money("VLR.MONTAGEM", "MONTAGEM", 20),
                 net,
                 growth};
    l.headerRules = true;
    return l;
}

// The window's label "01/03 a 15/03/2013" ({DI}, {MI}, {DF} and {MF}: the picked days and
// months, two digits each), and a zero code for the chart.
QString windowLabel(const QString& d)
{
    return QStringLiteral("CAST('{DI}/{MI} a {DF}/{MF}/' || EXTRACT(YEAR FROM %1) AS VARCHAR(23)) AS PERIODO, CAST(0 AS INTEGER) AS MESCODIGO")
        .arg(d);
}

// The month-year label "09/2013", and its digits as the chart's code.
QString label(const QString& d, bool window = false)
{
    if (window)
        return windowLabel(d);
    return QStringLiteral("CAST(LPAD(CAST(EXTRACT(MONTH FROM %1) AS VARCHAR(2)),2,'0') || '/' || EXTRACT(YEAR FROM %1) AS VARCHAR(13)) AS MESANO,"
                          " CAST(EXTRACT(MONTH FROM %1)*10000+EXTRACT(YEAR FROM %1) AS INTEGER) AS MESCODIGO")
        .arg(d);
}

QList<SqlChoice> dates(const char* alias)
{
    const QString a = QString::fromLatin1(alias);
    return {{0, QStringLiteral("%1.%1_DATABAIXA").arg(a)}, {1, QStringLiteral("%1.%1_DATA").arg(a)}};
}

QList<SqlChoice> twoDigits(int last)
{
    QList<SqlChoice> out;
    for (int n = 1; n <= last; ++n)
        out << SqlChoice{n - 1, QString::number(n).rightJustified(2, QLatin1Char('0'))};
    return out;
}

ListingModel model(bool window)
{
    ListingModel m;
    m.number = 1;
    m.caption = QStringLiteral("1 - Evolução");
    m.dataset = window ? QStringLiteral("cdsVend13") : QStringLiteral("cdsVend12");
    m.shape = QStringLiteral("SELECT %1, SUM(VEN.VEN_TOTALBRUTO) AS BRUTO, SUM(VEN.VEN_TOTALDESC) AS DESCONTO,"
                             " SUM(VEN.VEN_TOTALLIQUIDO) AS LIQUIDO, SUM(VEN.VEN_VALORENT) AS ENTREGA, SUM(VEN.VEN_VALORMON) AS MONTAGEM"
                             " FROM VENDAS VEN WHERE 1=1{WHERE} GROUP BY 1,2 ORDER BY 1")
                  .arg(label(QStringLiteral("{DV}"), window));
    m.pieces = {{QStringLiteral("{DV}"), QStringLiteral("cbData"), dates("VEN")},
                {QStringLiteral("{DS}"), QStringLiteral("cbData"), dates("SDA")},
                {QStringLiteral("{DN}"), QStringLiteral("cbData"), dates("NTF")},
                {QStringLiteral("{DI}"), QStringLiteral("edtDiaI"), twoDigits(31)},
                {QStringLiteral("{MI}"), QStringLiteral("edtMesI"), twoDigits(12)},
                {QStringLiteral("{DF}"), QStringLiteral("edtDiaF"), twoDigits(31)},
                {QStringLiteral("{MF}"), QStringLiteral("edtMesF"), twoDigits(12)}};
    m.layout = vend29(window);
    m.references = {{ReferenceTotal::NSaldo, QStringLiteral("LIQUIDO")}};
    m.chart = {window ? QStringLiteral("PERIODO") : QStringLiteral("MESANO"), QStringLiteral("MESCODIGO"), QStringLiteral("LIQUIDO"),
               QStringLiteral("GRÁFICO DE VENDAS POR LOJA")};
    m.chart.periodControl = QStringLiteral("edtPeriodo");
    SourceShape pdv;
    pdv.source = 1;
    pdv.shape = QStringLiteral(
                    "SELECT R.%3, R.MESCODIGO, SUM(R.BRUTO) AS BRUTO, SUM(R.DESCONTO) AS DESCONTO, SUM(R.LIQUIDO) AS LIQUIDO,"
                    " CAST(0 AS NUMERIC(18,2)) AS ENTREGA, CAST(0 AS NUMERIC(18,2)) AS MONTAGEM FROM ("
                    "SELECT %1, SUM(SDA.SDA_TOTAL) AS BRUTO, SUM(SDA.SDA_DESCONTO) AS DESCONTO, SUM(SDA.SDA_LIQUIDO) AS LIQUIDO"
                    " FROM SAIDAS_APOIO SDA INNER JOIN NATUREZASFISCAIS NAF ON NAF.NAF_CFOP=SDA.NAF_CFOP WHERE 1=1{WHERE}"
                    " GROUP BY 1,2 UNION ALL "
                    "SELECT %2, SUM(NTF.NTF_TOTAL), SUM(NTF.NTF_TOTALDESC), SUM(NTF.NTF_LIQUIDO)"
                    " FROM NOTASFISCAIS NTF INNER JOIN NATUREZASFISCAIS NAF ON NAF.NAF_CFOP=NTF.NAF_CFOP WHERE 1=1{WHERE2}"
                    " GROUP BY 1,2) R GROUP BY 1,2 ORDER BY 1")
                    .arg(label(QStringLiteral("{DS}"), window), label(QStringLiteral("{DN}"), window),
                         window ? QStringLiteral("PERIODO") : QStringLiteral("MESANO"));
    pdv.chart = m.chart;
    m.otherSources = {pdv};
    return m;
}

ListingDeclaration evolution(bool window)
{
    ListingDeclaration d;
    d.formClass = window ? QStringLiteral("TfM_Vend18") : QStringLiteral("TfM_Vend17");
    d.caption = window ? QStringLiteral("Dazuziv Ezirozired - Evolução de Vendas - Síntese") : QStringLiteral("Dazuziv Ezirozired - Evolução de Vendas");
    d.controls = controls(window);
    d.steps = pedSteps(window);
    d.sourceControl = QStringLiteral("cbSistema");
    d.sources = {ListingSource{exitSteps(true, window), exitSteps(false, window), QString()}};
    d.storeControl = QStringLiteral("edtCodigoLoj");
    d.outputControl = QStringLiteral("cbSaida");
    d.models = {model(window)};
    return d;
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = evolution(false);
    return decl;
}

const ListingDeclaration& windowDeclaration()
{
    static const ListingDeclaration decl = evolution(true);
    return decl;
}

FilterValues windowStartValues(const QDate& serverDate, const QString& storeParam103)
{
    FilterValues v = defaultValues(windowDeclaration());
    v.set(QStringLiteral("edtPeriodo"), QString::number(serverDate.year()));
    v.set(QStringLiteral("cbSistema"), SaleListing::startSource(storeParam103));
    // From the first of the server's month to its day.
    v.set(QStringLiteral("edtDiaI"), 0);
    v.set(QStringLiteral("edtMesI"), serverDate.month() - 1);
    v.set(QStringLiteral("edtDiaF"), serverDate.day() - 1);
    v.set(QStringLiteral("edtMesF"), serverDate.month() - 1);
    return v;
}

FilterValues startValues(const QDate& serverDate, const QString& storeParam103)
{
    FilterValues v = defaultValues(declaration());
    v.set(QStringLiteral("edtPeriodo"), QString::number(serverDate.year()));
    v.set(QStringLiteral("cbSistema"), SaleListing::startSource(storeParam103));
    return v;
}

}  // namespace EvolutionListing
