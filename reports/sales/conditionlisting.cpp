#include "reports/sales/conditionlisting.h"

#include "reports/engine/reportdatasource.h"

#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace ConditionListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;
using SaleListing::money;
constexpr Qt::Alignment R = Qt::AlignRight;
constexpr Qt::Alignment C = Qt::AlignHCenter;

QList<ClauseStep> steps()
{
    return {period(QStringLiteral("cbData"), {QStringLiteral("VEN.VEN_DATA"), QStringLiteral("VEN.VEN_DATABAIXA")}),
            store(QStringLiteral("edtCodigoLoj"), QStringLiteral("VEN.LOJ_CODIGO")),
            equals("edtCodigoVen", QStringLiteral(" AND VEN.FUN_CODIGO=?")),
            equals("edtCodigoCli", QStringLiteral(" AND VEN.CLI_CODIGO=?")),
            equals("edtCodigoSit", QStringLiteral(" AND VEN.SIT_CODIGO=?"), QStringLiteral(" AND VEN.SIT_CODIGO<=2")),
            picked("cbTipoVenda", standardSaleTypeFragments()),
            picked("cbDesconto", {QStringLiteral(" AND VEN.VEN_TOTALDESC>0"), QStringLiteral(" AND VEN.VEN_TOTALDESC=0"), QString()})};
}

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    c << code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "Loja não cadastrada");
    c << searched(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO",
                       "VENDEDOR não cadastrado!!!"),
                  "Vend", "btnPesqVend", "edtCodigoVen", "Pesquisa ( vendedor )");
    c << searched(code("edtCodigoCli", "Cliente", "edtCliente", "CLIENTES", "CLI_NOME", "CLI_CODIGO", "CLIENTE não cadastrado!"),
                  "Clie", "btnPesqClie", "edtCodigoSit", "Pesquisa ( cliente )");
    ListingControl sit = code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO",
                              "SITUAÇÃO não cadastrada!!!");
    sit.defaultText = QStringLiteral("2");
    c << sit;
    c << choice("cbTipoVenda", "Tipo de Venda", standardSaleTypes(), kStandardSaleTypeDefault);
    c << choice("cbDesconto", "Desconto", {QStringLiteral("1 - Sim"), QStringLiteral("2 - Não"), QStringLiteral("9 - Todas")}, 2);
    c << choice("cbData", "Data", {QStringLiteral("1 - Data da Venda"), QStringLiteral("2 - Data da Baixa")}, 1);
    c << plain("edtDe", "Data Inicial", ControlKind::Date);
    c << plain("edtAte", "Data Final", ControlKind::Date);
    return c;
}

LayoutColumn labelled(LayoutColumn c, const QString& group, const QString& report)
{
    c.groupTotalName = group;
    c.totalName = report;
    return c;
}

// The five amounts with their totals' labels (qrMontagemVen, qrMontagemGer ...), the
// percentage (rows only) before the net.
QList<LayoutColumn> amounts(const QStringList& fields, const QString& percentCaption, qreal width,
                            const QString& level = QStringLiteral("Ven"))
{
    const char* const labels[] = {"Montagem", "Entrega", "Bruto", "Desconto", "Liquido"};
    const char* const captions[] = {"TOT. MTG", "TOT. ENT", "VLR BRUTO", "VLR.DESC", "VLR.LÍQUIDO"};
    QList<LayoutColumn> out;
    for (int i = 0; i < 5; ++i) {
        LayoutColumn c = money(captions[i], "", width);
        c.field = fields[i];
        out << labelled(c, QStringLiteral("qr%1%2").arg(QLatin1String(labels[i]), level), QStringLiteral("qr%1Ger").arg(QLatin1String(labels[i])));
        if (i == 3) {
            LayoutColumn p = col("% D/A", "qrPercentual", 12, R, CellKind::Percent);
            p.numerator = fields[3];
            p.denominator = fields[2];
            p.caption = percentCaption;
            out << p;
        }
    }
    return out;
}

ListingLayout frame(const char* name, const char* title)
{
    ListingLayout l;
    l.name = QString::fromLatin1(name);
    l.title = QString::fromUtf8(title);
    l.totalsCaption = QStringLiteral("TOTAL:");
    l.groupName = QStringLiteral("qrVendedor1");
    l.groupField = QStringLiteral("FUN_APELIDO");
    l.groupLabel = QStringLiteral("qrVendedor");
    return l;
}

ListingLayout vend11()
{
    ListingLayout l = frame("TfR_Vend11", "LISTAGEM DE VENDAS POR VENDEDOR/CONDIÇÃO DE PAGAMENTO ( SINTÉTICA )");
    l.columns = {col("NÚMERO", "VEN_NUMERO", 14, C), col("DATA", "VEN_DATA", 16), col("TV", "VEN_TIPO", 6, C),
                 col("LOJA", "LOJ_NOMEABR", 12), col("CLIENTE", "CLI_NOME", 40)};
    l.columns << amounts({QStringLiteral("VEN_VALORMON"), QStringLiteral("VEN_VALORENT"), QStringLiteral("VEN_TOTALBRUTO"),
                          QStringLiteral("VEN_TOTALDESC"), QStringLiteral("VEN_TOTALLIQUIDO")},
                         QStringLiteral("% D/A"), 18);
    // The class's totals under their own labels.
    const char* const labels[] = {"Montagem", "Entrega", "Bruto", "Desconto", "Liquido"};
    int k = 0;
    for (LayoutColumn& c : l.columns)
        if (c.total)
            c.innerTotalNames = {QStringLiteral("qr%1Plp").arg(QLatin1String(labels[k++]))};
    l.groupHead = QStringLiteral("VENDEDOR: {FUN_APELIDO}");
    l.groupTotalsCaption = QStringLiteral("TOTAL DO VENDEDOR:");
    LayoutGroup cls;
    cls.name = QStringLiteral("QRGroup1");
    cls.field = QStringLiteral("CONDICAOPAG");
    cls.label = QStringLiteral("qrPlanoPag");
    cls.head = QStringLiteral("CONDIÇÃO DE PAGAMENTO: {CONDICAOPAG}");
    cls.footer = QStringLiteral("QRBand7");
    cls.totalsCaption = QStringLiteral("TOTAL DA CONDIÇÃO DE PAG:");
    l.innerGroups = {cls};
    return l;
}

ListingLayout vend12()
{
    ListingLayout l = frame("TfR_Vend12", "LISTAGEM DE VENDAS POR VENDEDOR/CONDIÇÃO DE PAGAMENTO ( SÍNTESE)");
    l.columns = {col("CONDIÇÃO DE PAGAMENTO", "CONDICAOPAG", 40)};
    l.columns << amounts({QStringLiteral("VRMONTAGEM"), QStringLiteral("VRENTREGAS"), QStringLiteral("VRBRUTO"),
                          QStringLiteral("VRDESCONTO"), QStringLiteral("VRLIQUIDO")},
                         QStringLiteral("% D/A"), 22);
    l.columns[3].caption = QStringLiteral("VLR.BRUTO");
    l.groupHead = QStringLiteral("VENDEDOR: {FUN_CODIGO}-{FUN_APELIDO}");
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    return l;
}

QList<ListingModel> models()
{
    ListingModel one;
    one.number = 1;
    one.caption = QStringLiteral("1 - Sintética");
    one.dataset = QStringLiteral("cdsVend06");
    one.shape = QStringLiteral("SELECT VEN.VEN_NUMERO, VEN.FUN_CODIGO, VEN.SIT_CODIGO, VEN.LOJ_CODIGO, VEN.CLI_CODIGO, VEN.VEN_TIPO,"
                               " VEN.VEN_DATA, VEN.VEN_TOTALBRUTO, VEN.VEN_TOTALLIQUIDO, VEN.VEN_TOTALDESC, VEN.VEN_QUANT, CLI.CLI_NOME,"
                               " FUN.FUN_APELIDO, LOJ.LOJ_NOMEABR, SIT.SIT_DESCRICAO, VEN.VEN_VALORENT, VEN.VEN_VALORMON, %1"
                               " FROM VENDAS VEN INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO=VEN.CLI_CODIGO"
                               " INNER JOIN SITUACAO SIT ON SIT.SIT_CODIGO=VEN.SIT_CODIGO"
                               " INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO=VEN.LOJ_CODIGO"
                               " LEFT JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO=VEN.FUN_CODIGO WHERE {WHERE}"
                               " ORDER BY FUN.FUN_APELIDO, CONDICAOPAG, VEN.VEN_DATA, VEN.VEN_NUMERO")
                    .arg(conditionClass());
    one.layout = vend11();
    ListingModel two;
    two.number = 2;
    two.caption = QStringLiteral("2 - Síntese");
    two.dataset = QStringLiteral("cdsVend07");
    two.shape = QStringLiteral("SELECT VEN.FUN_CODIGO, FUN.FUN_APELIDO, SUM(VEN.VEN_TOTALBRUTO) AS VRBRUTO,"
                               " SUM(VEN.VEN_TOTALLIQUIDO) AS VRLIQUIDO, SUM(VEN.VEN_TOTALDESC) AS VRDESCONTO,"
                               " SUM(VEN.VEN_VALORENT) AS VRENTREGAS, SUM(VEN.VEN_VALORMON) AS VRMONTAGEM, %1"
                               " FROM VENDAS VEN LEFT JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO=VEN.FUN_CODIGO WHERE {WHERE}"
                               " GROUP BY VEN.FUN_CODIGO, FUN.FUN_APELIDO, 8 ORDER BY FUN.FUN_APELIDO, CONDICAOPAG")
                    .arg(conditionClass());
    two.layout = vend12();
    return {one, two};
}

// The store listing's simpler class: cash (99 alone), with a down payment (99 and more), or
// without one (anything else, no plan included).
QString storeClass()
{
    return QStringLiteral("CAST(CASE WHEN COALESCE(VEN.PP1_CODIGO,0)=99 AND COALESCE(VEN.PP2_CODIGO,0)=0 THEN 'A VISTA'"
                          " WHEN COALESCE(VEN.PP1_CODIGO,0)=99 AND COALESCE(VEN.PP2_CODIGO,0)>0 THEN 'COM ENTRADA'"
                          " ELSE 'SEM ENTRADA' END AS CHAR(12)) AS CONDICAOPAG");
}

// The net of the class rows split in three lines: "A VISTA", "COM ENTRADA" and the rest.
QList<LayoutTotal> classNets(const QString& level)
{
    auto starts = [](const ReportDataSource& d, const char* prefix) {
        return d.fieldValue(QStringLiteral("CONDICAOPAG")).toString().startsWith(QLatin1String(prefix));
    };
    QList<LayoutTotal> out;
    const char* const captions[] = {"A VISTA", "COM ENTRADA", "SEM ENTRADA"};
    const char* const names[] = {"Avista", "ComEntrada", "SemEntrada"};
    for (int i = 0; i < 3; ++i) {
        LayoutTotal t;
        t.caption = QString::fromLatin1(captions[i]);
        t.field = QStringLiteral("VRLIQUIDO");
        t.name = QStringLiteral("qr%1%2").arg(QLatin1String(names[i]), level);
        t.when = [i, starts](const ReportDataSource& d) {
            const bool cash = starts(d, "A VISTA"), entry = !cash && starts(d, "COM ENTRADA");
            return i == 0 ? cash : i == 1 ? entry : !cash && !entry;
        };
        out << t;
    }
    return out;
}

ListingLayout storeFrame(const char* name, const char* title, const QString& level, const QStringList& captions)
{
    ListingLayout l = frame(name, title);
    l.columns = {col("CONDIÇÃO DE PAGAMENTO", "CONDICAOPAG", 40)};
    l.columns << amounts({QStringLiteral("VRMONTAGEM"), QStringLiteral("VRENTREGAS"), QStringLiteral("VRBRUTO"),
                          QStringLiteral("VRDESCONTO"), QStringLiteral("VRLIQUIDO")},
                         QStringLiteral("% D/A"), 22, level);
    for (int i = 0; i < 5; ++i)
        l.columns[i < 4 ? i + 1 : 6].caption = captions[i];
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    l.groupTotals = classNets(level == u"Loj" ? QStringLiteral("Loja") : level);
    l.totals = classNets(QStringLiteral("Ger"));
    l.summaryColumnTotals = true;
    return l;
}

ListingLayout vend15()
{
    ListingLayout l = storeFrame("TfR_Vend15", "LISTAGEM DE VENDAS DIA A DIA - CONDIÇÃO DE PAGAMENTO ( SÍNTESE )", QStringLiteral("Data"),
                                 {QStringLiteral("TOT. MTG"), QStringLiteral("TOT. ENT"), QStringLiteral("VR.BRUTO"),
                                  QStringLiteral("VR.DESC"), QStringLiteral("VR.LÍQUIDO")});
    l.groupField = QStringLiteral("VEN_DATA");
    l.groupLabel = QStringLiteral("qrData");
    l.groupHead = QStringLiteral("DATA: {VEN_DATA}");
    l.periodLead = QStringLiteral("LOJA: ");
    l.periodLeadControl = QStringLiteral("edtCodigoLoj");
    l.periodLeadName = QStringLiteral("edtLoja");
    return l;
}

ListingLayout vend14()
{
    ListingLayout l = storeFrame("TfR_Vend14", "LISTAGEM DE VENDAS POR LOJA/CONDIÇÃO DE PAGAMENTO ( SÍNTESE )", QStringLiteral("Loj"),
                                 {QStringLiteral("T.MONTAGEM"), QStringLiteral("T. ENTREGA"), QStringLiteral("VR.BRUTO"),
                                  QStringLiteral("VR.DESC"), QStringLiteral("VR.LÍQUIDO")});
    l.landscape = true;
    l.groupField = QStringLiteral("LOJ_NOMEABR");
    l.groupLabel = QStringLiteral("qrLj");
    l.groupHead = QStringLiteral("LOJA: {LOJ_CODIGO} - {LOJ_NOMEABR}");
    // The store's and the grand discount percentage over their own totals.
    l.columns[5].total = true;
    l.columns[5].groupTotalName = QStringLiteral("qrPercLoj");
    l.columns[5].totalName = QStringLiteral("qrPercGer");
    const char* const plans[][4] = {{"VLR A VISTA", "VLRAVISTA", "Av", ""}, {"VLR COM ENT.", "VLRCOMENTRADA", "Ce", ""},
                                    {"VLR SEM ENT", "VLRSEMENTRADA", "Se", ""}};
    for (const auto& p : plans) {
        LayoutColumn c = money(p[0], p[1], 22);
        c.groupTotalName = QStringLiteral("qrTotalLoj%1").arg(QLatin1String(p[2]));
        c.totalName = QStringLiteral("qrTotalGer%1").arg(QLatin1String(p[2]));
        l.columns << c;
    }
    LayoutColumn total = col("TOTAL", "qrTotal", 22, R, CellKind::Sum, true);
    total.addends = {QStringLiteral("VLRAVISTA"), QStringLiteral("VLRCOMENTRADA"), QStringLiteral("VLRSEMENTRADA")};
    total.groupTotalName = QStringLiteral("qrTotalLoj");
    total.totalName = QStringLiteral("qrTotalGer");
    l.columns << total;
    return l;
}

QList<ListingModel> storeModels()
{
    ListingModel days;
    days.number = 1;
    days.caption = QStringLiteral("1 - Dia a Dia");
    days.dataset = QStringLiteral("cdsVend10");
    days.shape = QStringLiteral("SELECT {D} AS VEN_DATA, SUM(VEN.VEN_TOTALBRUTO) AS VRBRUTO, SUM(VEN.VEN_TOTALLIQUIDO) AS VRLIQUIDO,"
                                " SUM(VEN.VEN_TOTALDESC) AS VRDESCONTO, SUM(VEN.VEN_VALORENT) AS VRENTREGAS,"
                                " SUM(VEN.VEN_VALORMON) AS VRMONTAGEM, %1 FROM VENDAS VEN WHERE {WHERE} GROUP BY 1, 7 ORDER BY 1, 7")
                     .arg(conditionClass());
    days.pieces = {{QStringLiteral("{D}"), QStringLiteral("cbData"),
                    {{0, QStringLiteral("VEN.VEN_DATA")}, {1, QStringLiteral("VEN.VEN_DATABAIXA")}}}};
    days.layout = vend15();
    auto slotSum = [](const char* test) {
        QStringList all;
        for (int n = 1; n <= 5; ++n)
            all << QStringLiteral("COALESCE(VEN.VEN_TOTALPP%1,0)").arg(n);
        return QStringLiteral("SUM(CASE WHEN %1 THEN %2 ELSE 0 END)").arg(QLatin1String(test), all.join(QLatin1Char('+')));
    };
    ListingModel stores;
    stores.number = 2;
    stores.caption = QStringLiteral("2 - Loja a Loja");
    stores.dataset = QStringLiteral("cdsVend09");
    stores.shape = QStringLiteral("SELECT VEN.LOJ_CODIGO, LOJ.LOJ_NOMEABR, %1,"
                                  " SUM(VEN.VEN_TOTALBRUTO+COALESCE(VEN.VEN_VALORENT,0)) AS VRBRUTO,"
                                  " SUM(VEN.VEN_TOTALLIQUIDO+COALESCE(VEN.VEN_VALORMON,0)) AS VRLIQUIDO,"
                                  " SUM(VEN.VEN_TOTALDESC) AS VRDESCONTO, SUM(VEN.VEN_VALORENT) AS VRENTREGAS,"
                                  " SUM(VEN.VEN_VALORMON) AS VRMONTAGEM,"
                                  " SUM(CASE WHEN COALESCE(VEN.PP1_CODIGO,0)=99 AND COALESCE(VEN.PP2_CODIGO,0)=0"
                                  " THEN COALESCE(VEN.VEN_TOTALPP1,0) ELSE 0 END) AS VLRAVISTA,"
                                  " %2 AS VLRCOMENTRADA, %3 AS VLRSEMENTRADA"
                                  " FROM VENDAS VEN INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO=VEN.LOJ_CODIGO WHERE {WHERE}"
                                  " GROUP BY 1, 2, 3 ORDER BY LOJ.LOJ_NOMEABR, 3")
                       .arg(storeClass(), slotSum("COALESCE(VEN.PP1_CODIGO,0)=99 AND COALESCE(VEN.PP2_CODIGO,0)>0"),
                            slotSum("COALESCE(VEN.PP1_CODIGO,0)<>99"));
    stores.layout = vend14();
    return {days, stores};
}

QList<ListingControl> storeControls()
{
    QList<ListingControl> c;
    c << code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "Loja não cadastrada");
    ListingControl sit = code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO",
                              "SITUAÇÃO não cadastrada");
    sit.defaultText = QStringLiteral("2");
    c << sit;
    c << choice("cbTipoVenda", "Tipo de Venda", standardSaleTypes(), kStandardSaleTypeDefault);
    c << choice("cbData", "Data", {QStringLiteral("1  - Data Venda"), QStringLiteral("2  - Data Baixa")}, 1);
    c << plain("edtDe", "Data Inicial", ControlKind::Date);
    c << plain("edtAte", "Data Final", ControlKind::Date);
    return c;
}

// The sale type of position 198 of a bound user's rights.
void presetSaleType(FilterValues& v, const ListingContext& context, const QString& rights)
{
    if (context.freeUser || rights.size() < 198)
        return;
    if (rights.at(197) == u'I')
        v.set(QStringLiteral("cbTipoVenda"), 0);
    else if (rights.at(197) == u'E')
        v.set(QStringLiteral("cbTipoVenda"), 1);
}

}  // namespace

const ListingDeclaration& storeDeclaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend12");
        d.caption = QStringLiteral("Dazuziv Ezirozired - Vendas por Condições de Pagamento");
        d.controls = storeControls();
        QList<ClauseStep> s = steps();
        s.removeAt(6);   // no discount filter
        s.removeAt(3);   // no customer
        s.removeAt(2);   // no seller
        d.steps = s;
        d.modelControl = QStringLiteral("cbModelo");
        d.startDate = QStringLiteral("edtDe");
        d.endDate = QStringLiteral("edtAte");
        d.storeControl = QStringLiteral("edtCodigoLoj");
        d.models = storeModels();
        return d;
    }();
    return decl;
}

FilterValues storeStartValues(const ListingContext& context, const QString& rights)
{
    FilterValues v = defaultValues(storeDeclaration());
    v.set(QStringLiteral("edtDe"), context.serverDate);
    v.set(QStringLiteral("edtAte"), context.serverDate);
    v.set(QStringLiteral("cbModelo"), 1);
    presetSaleType(v, context, rights);
    v.set(QStringLiteral("edtCodigoLoj"), QString::number(context.loginStore));
    return v;
}

QString conditionClass(const QString& alias)
{
    const QString p1 = QStringLiteral("COALESCE(%1.PP1_CODIGO,0)").arg(alias);
    const QString p2 = QStringLiteral("COALESCE(%1.PP2_CODIGO,0)").arg(alias);
    const QString p3 = QStringLiteral("COALESCE(%1.PP3_CODIGO,0)").arg(alias);
    return QStringLiteral("CAST(CASE WHEN %1=99 AND %2=99 AND %3 BETWEEN 1 AND 98 THEN 'COM ENTRADA'"
                          " WHEN %1=99 AND %2 IN (0,99) THEN 'A VISTA'"
                          " WHEN %1=99 AND %2 BETWEEN 1 AND 98 THEN 'COM ENTRADA'"
                          " WHEN (%1 BETWEEN 1 AND 98 AND %2=0) OR (%1>0 AND %2>0) THEN 'SEM ENTRADA' END AS CHAR(12)) AS CONDICAOPAG")
        .arg(p1, p2, p3);
}

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend09");
        d.caption = QStringLiteral("Dazuziv Ezirozired -Vendas Condições de Pagamentos");
        d.controls = controls();
        d.steps = steps();
        d.modelControl = QStringLiteral("cbModelo");
        d.startDate = QStringLiteral("edtDe");
        d.endDate = QStringLiteral("edtAte");
        d.storeControl = QStringLiteral("edtCodigoLoj");
        d.models = models();
        return d;
    }();
    return decl;
}

FilterValues startValues(const ListingContext& context, const QString& rights)
{
    FilterValues v = defaultValues(declaration());
    v.set(QStringLiteral("edtDe"), context.serverDate);
    v.set(QStringLiteral("edtAte"), context.serverDate);
    v.set(QStringLiteral("cbModelo"), 1);
    if (context.freeUser)
        v.set(QStringLiteral("edtCodigoLoj"), QString::number(context.loginStore));
    presetSaleType(v, context, rights);
    return v;
}

}  // namespace ConditionListing
