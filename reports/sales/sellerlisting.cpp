#include "reports/sales/sellerlisting.h"

#include "reports/sales/salelisting.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace SellerListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;
using SaleListing::money;
constexpr Qt::Alignment R = Qt::AlignRight;

const QString kCfops = QStringLiteral("(5101,5102,6401,6101,6102,5403,5405,6403,5401)");

// The standard list with "16 - Externa APP" (type "P") before "99 - Todas".
QStringList saleTypes()
{
    QStringList items = standardSaleTypes();
    items.insert(16, QStringLiteral("16 - Externa APP"));
    return items;
}

QStringList saleTypeConditions()
{
    QStringList fragments = standardSaleTypeFragments();
    fragments.insert(16, saleTypeFragments({"P"}).constFirst());
    return fragments;
}

// The date `cbData` picks: "1 - Baixa" the settlement, "2 - Lançamento" the entry.
QList<SqlChoice> dates(const char* alias)
{
    const QString a = QString::fromLatin1(alias);
    return {{0, QStringLiteral("%1.%1_DATABAIXA").arg(a)}, {1, QStringLiteral("%1.%1_DATA").arg(a)}};
}

QList<QueryPiece> pieces()
{
    return {{QStringLiteral("{D}"), QStringLiteral("cbData"), dates("VEN")},
            {QStringLiteral("{DS}"), QStringLiteral("cbData"), dates("SDA")},
            {QStringLiteral("{DN}"), QStringLiteral("cbData"), dates("NTF")}};
}

// The period, store, seller and situation on `alias` (no situation: every situation).
QList<ClauseStep> shared(const QString& alias)
{
    return {period(QStringLiteral("cbData"), {alias + QStringLiteral(".") + alias + QStringLiteral("_DATABAIXA"),
                                              alias + QStringLiteral(".") + alias + QStringLiteral("_DATA")}),
            store(QStringLiteral("edtCodigoLoj"), alias + QStringLiteral(".LOJ_CODIGO")),
            equals("edtCodigoVen", QStringLiteral(" AND %1.FUN_CODIGO=?").arg(alias)),
            equals("edtCodigoSit", QStringLiteral(" AND %1.SIT_CODIGO=?").arg(alias))};
}

QList<ClauseStep> pedSteps()
{
    QList<ClauseStep> out = shared(QStringLiteral("VEN"));
    out << picked("cbTipoVenda", saleTypeConditions());
    return out;
}

// Only the sales operation codes, and of the exits only the outgoing ones.
QList<ClauseStep> exitSteps(bool exits)
{
    const QString a = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
    QList<ClauseStep> out = shared(a);
    ClauseStep fixed;
    fixed.kind = StepKind::Fixed;
    fixed.fragments = {QStringLiteral(" AND %1.NAF_CFOP IN %2").arg(a, kCfops)
                       + (exits ? QStringLiteral(" AND SDA.SDA_TIPOMOV='1'") : QString())};
    out.insert(1, fixed);
    return out;
}

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    c << code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "Loja não cadastrada!");
    c << searched(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO",
                       "VENDEDOR não cadastrado!"),
                  "Vend", "btnPesqVend", "edtCodigoSit", "Pesquisa ( vendedor )");
    ListingControl sit = code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO",
                              "SITUAÇÃO não cadastrada");
    sit.defaultText = QStringLiteral("2");
    c << sit;
    c << choice("cbTipoVenda", "Tipo de Venda", saleTypes(), kStandardSaleTypeDefault);
    c << choice("cbData", "Data", {QStringLiteral("1 - Baixa"), QStringLiteral("2 - Lançamento")}, 0);
    c << plain("edtDe", "Data Inicial", ControlKind::Date);
    c << plain("edtAte", "Data Final", ControlKind::Date);
    c << choice("cbSistema", "Sistema", {QStringLiteral("PED"), QStringLiteral("PDV")}, 0, ControlKind::Radio);
    return c;
}

LayoutColumn counted(LayoutColumn c, const char* picture = "###,##0")
{
    c.totalPicture = QString::fromLatin1(picture);
    return c;
}

// A discount percentage of gross, "0,00" unless both are above zero, at every level.
LayoutColumn discountShare(const char* caption, const char* name)
{
    LayoutColumn c = col(caption, name, 14, R, CellKind::Percent, true);
    c.numerator = QStringLiteral("VEN_DESCONTO");
    c.denominator = QStringLiteral("VEN_BRUTO");
    return c;
}

// The shared frame of the four layouts: the header once at the top, Letter portrait.
ListingLayout frame(const char* name, const char* title)
{
    ListingLayout l;
    l.name = QString::fromLatin1(name);
    l.title = QString::fromUtf8(title);
    l.titleOnce = true;
    l.totalsCaption = QStringLiteral("TOTAL:");
    return l;
}

ListingLayout vend07()
{
    ListingLayout l = frame("TfR_Vend07", "LISTAGEM DE VENDAS POR LOJA, VENDEDOR E DATA");
    l.columns = {col("DATA", "VEN_DATA", 40), counted(money("QUANT.", "VEN_QTDE", 30)), money("VDA BRT", "VEN_BRUTO", 30),
                 money("VLR. DESC", "VEN_DESCONTO", 30), money("VDA LÍQ.", "VEN_LIQUIDO", 30)};
    l.groupField = QStringLiteral("LOJ_NOMEABR");
    l.groupLabel = QStringLiteral("qrLojas");
    l.groupHead = QStringLiteral("LOJA: {@ZEROS2:LOJ_CODIGO} - {LOJ_NOMEABR}");
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    LayoutGroup seller;
    seller.name = QStringLiteral("QRGroup2");
    seller.field = QStringLiteral("FUN_APELIDO");
    seller.label = QStringLiteral("qrVendedor");
    seller.head = QStringLiteral("VENDEDOR: {FUN_CODIGO} - {FUN_APELIDO}");
    seller.footer = QStringLiteral("QRBand7");
    seller.totalsCaption = QStringLiteral("SUB-TOTAL:");
    l.innerGroups = {seller};
    return l;
}

ListingLayout vend08()
{
    ListingLayout l = frame("TfR_Vend08", "LISTAGEM DE VENDAS POR LOJA E VENDEDOR");
    LayoutColumn seller = col("", "qrVendedor", 50, Qt::AlignLeft, CellKind::Pattern);
    seller.pattern = QStringLiteral("{FUN_CODIGO} - {FUN_APELIDO}");
    l.columns = {seller, counted(money("QUANT.", "VEN_QTDITEM", 25)), money("VDA BRT.", "VEN_BRUTO", 30),
                 money("VLR. DESC.", "VEN_DESCONTO", 30), money("VDA LÍQ", "VEN_LIQUIDO", 30)};
    l.groupField = QStringLiteral("LOJ_NOMEABR");
    l.groupLabel = QStringLiteral("qrLojas");
    l.groupHead = QStringLiteral("LOJA: {@ZEROS3:LOJ_CODIGO} - {LOJ_NOMEABR}");
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    return l;
}

ListingLayout vend95()
{
    ListingLayout l = frame("TfR_Vend95", "LISTAGEM DE VENDAS POR VENDEDOR/SEMANAL");
    LayoutColumn week = col("", "qrSemana", 20, Qt::AlignLeft, CellKind::Pattern);
    week.pattern = QStringLiteral("{NUMSEMANA}a. SEMANA");
    // Counts print nothing for zero.
    l.columns = {week,
                 col("LOJA", "LOJ_NOMEABR", 14),
                 counted(money("QT.VDA", "VEN_QTDVDA", 14), "###,###"),
                 counted(money("QT.ITEM", "VEN_QTDITEM", 14), "###,###"),
                 money("VDA BRT.", "VEN_BRUTO", 24),
                 money("VLR. DESC.", "VEN_DESCONTO", 22),
                 discountShare("% PERC", "qrPercSemana"),
                 money("VDA LÍQ", "VEN_LIQUIDO", 24)};
    l.groupField = QStringLiteral("FUN_APELIDO");
    l.groupLabel = QStringLiteral("qrVendedor");
    l.groupHead = QStringLiteral("{FUN_CODIGO}-{FUN_APELIDO}");
    return l;
}

}  // namespace

ListingLayout vend50()
{
    ListingLayout l = frame("TfR_Vend50", "LISTAGEM DE VENDAS POR VENDEDOR");
    l.columns = {col("CÓDIGO", "FUN_CODIGO", 12),
                 col("VENDEDOR", "FUN_APELIDO", 30),
                 col("LOJA", "LOJ_NOMEABR", 14),
                 counted(money("QT.VDA", "VEN_QTDVDA", 14)),
                 counted(money("QT.ITEM", "VEN_QTDITEM", 14)),
                 money("VDA BRT.", "VEN_BRUTO", 24),
                 money("VLR. DESC.", "VEN_DESCONTO", 22),
                 discountShare("% PERC", "qrPercentual"),
                 money("VDA LÍQ", "VEN_LIQUIDO", 24)};
    return l;
}

ListingLayout vend96()
{
    ListingLayout l = frame("TfR_Vend96", "LISTAGEM DE VENDAS");
    LayoutColumn name = col("NOME", "qrVendedor", 40, Qt::AlignLeft, CellKind::Pattern);
    name.pattern = QStringLiteral("{CODIGO}-{NOME}");
    l.columns = {name};
    for (int w = 1; w <= 6; ++w) {
        LayoutColumn c = money("", "", 22);
        c.caption = QStringLiteral("SEMANA %1").arg(w);
        c.field = QStringLiteral("VEN_TOTALSEMANA%1").arg(w);
        c.totalName = QStringLiteral("qrTotSem%1").arg(w);
        l.columns << c;
    }
    LayoutColumn total = money("TOTAL", "VEN_TOTALSEMANAS", 24);
    total.totalName = QStringLiteral("qrTotGer");
    l.columns << total;
    return l;
}

namespace {

const char* const kJoins = " FROM VENDAS VEN INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO=VEN.LOJ_CODIGO"
                           " LEFT JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO=VEN.FUN_CODIGO WHERE {WHERE}";
const char* const kSums = "SUM(VEN.VEN_TOTALBRUTO) AS VEN_BRUTO, SUM(VEN.VEN_TOTALDESC) AS VEN_DESCONTO,"
                          " SUM(VEN.VEN_TOTALLIQUIDO) AS VEN_LIQUIDO";
// Days 1 to 6 are week 1, 7 to 13 week 2 ... 28 to 31 week 5, in every month of the period.
const char* const kWeek = "CAST(EXTRACT(DAY FROM {D})/7+1 AS BIGINT)";

// The exits and invoices united, each grouped by `keys` (%A the alias, {DATE} its date) with
// the four sums, then grouped again with the store and the seller joined.
QString pdvShape(const QString& keys, int keyCount, const QString& outerKeys, const QString& count, const QString& order,
                 const char* quantityAs)
{
    QStringList groupBy;
    for (int i = 1; i <= keyCount; ++i)
        groupBy << QString::number(i);
    auto branch = [&](const char* table, const char* a, const char* date, const char* gross, const char* discount,
                      const char* net, const char* quantity, const char* where) {
        return QStringLiteral("SELECT %1%2, SUM(%3.%4) AS VEN_BRUTO, SUM(%3.%5) AS VEN_DESCONTO, SUM(%3.%6) AS VEN_LIQUIDO,"
                              " SUM(%3.%7) AS %8 FROM %9 %3 WHERE %10 GROUP BY %11")
            .arg(QString(keys).replace(QStringLiteral("%A"), QLatin1String(a)).replace(QStringLiteral("{DATE}"), QLatin1String(date)),
                 count.isEmpty() ? QString() : QStringLiteral(", CAST(COUNT(1) AS INTEGER) AS VEN_QTDVDA"), QLatin1String(a),
                 QLatin1String(gross), QLatin1String(discount), QLatin1String(net), QLatin1String(quantity),
                 QLatin1String(quantityAs), QLatin1String(table))
            .arg(QLatin1String(where), groupBy.join(QLatin1Char(',')));
    };
    return QStringLiteral("SELECT %1%2, SUM(R.VEN_BRUTO) AS VEN_BRUTO, SUM(R.VEN_DESCONTO) AS VEN_DESCONTO,"
                          " SUM(R.VEN_LIQUIDO) AS VEN_LIQUIDO, SUM(R.%3) AS %3 FROM (%4 UNION ALL %5) R"
                          " INNER JOIN LOJAS L ON L.LOJ_CODIGO=R.LOJ_CODIGO LEFT JOIN FUNCIONARIOS F ON F.FUN_CODIGO=R.FUN_CODIGO"
                          " GROUP BY %6 ORDER BY %7")
        .arg(outerKeys, count, QLatin1String(quantityAs),
             branch("SAIDAS_APOIO", "SDA", "{DS}", "SDA_TOTAL", "SDA_DESCONTO", "SDA_LIQUIDO", "SDA_QUANTIDADE", "{WHERE}"),
             branch("NOTASFISCAIS", "NTF", "{DN}", "NTF_TOTAL", "NTF_TOTALDESC", "NTF_LIQUIDO", "NTF_QUANTIDADE", "{WHERE2}"),
             outerKeys.count(QLatin1Char(',')) == 4 ? QStringLiteral("1,2,3,4,5") : QStringLiteral("1,2,3,4"), order);
}

SourceShape pdv(const QString& shape)
{
    SourceShape s;
    s.source = 1;
    s.shape = shape;
    // No query of the exits and invoices for the weeks: said, not silent.
    if (shape.isEmpty())
        s.unavailable = QStringLiteral("Não disponível no modo PDV");
    return s;
}

ListingModel model(int number, const char* caption, const char* dataset, const QString& shape, ListingLayout layout,
                   const QString& pdvShape)
{
    ListingModel m;
    m.number = number;
    m.caption = QString::fromUtf8(caption);
    m.dataset = QString::fromLatin1(dataset);
    m.shape = shape;
    m.pieces = pieces();
    m.layout = std::move(layout);
    m.otherSources = {pdv(pdvShape)};
    return m;
}

QList<ListingModel> models()
{
    const QString keys = QStringLiteral("VEN.LOJ_CODIGO, LOJ.LOJ_NOMEABR, VEN.FUN_CODIGO, FUN.FUN_APELIDO");
    const QString byStore = QStringLiteral("SELECT %1, CAST(COUNT(1) AS INTEGER) AS VEN_QTDVDA, %2, SUM(VEN.VEN_QUANT) AS VEN_QTDITEM%3"
                                           " GROUP BY 1,2,3,4 ORDER BY ")
                                .arg(keys, QLatin1String(kSums), QLatin1String(kJoins));
    const QString outerKeys = QStringLiteral("R.LOJ_CODIGO, L.LOJ_NOMEABR, R.FUN_CODIGO, F.FUN_APELIDO");
    const QString pdvByStore = QStringLiteral(", CAST(SUM(R.VEN_QTDVDA) AS INTEGER) AS VEN_QTDVDA");
    QList<ListingModel> out;
    out << model(1, "1 - Lojas, Vendedores  e Datas", "cdsVend04",
                 QStringLiteral("SELECT %1, {D} AS VEN_DATA, %2, SUM(VEN.VEN_QUANT) AS VEN_QTDE%3"
                                " GROUP BY 1,2,3,4,5 ORDER BY LOJ.LOJ_NOMEABR, FUN.FUN_APELIDO, 5")
                     .arg(keys, QLatin1String(kSums), QLatin1String(kJoins)),
                 vend07(),
                 pdvShape(QStringLiteral("%A.LOJ_CODIGO, %A.FUN_CODIGO, {DATE} AS VEN_DATA"), 3, outerKeys + QStringLiteral(", R.VEN_DATA"),
                          QString(), QStringLiteral("L.LOJ_NOMEABR, F.FUN_APELIDO, R.VEN_DATA"), "VEN_QTDE"));
    out << model(2, "2 - Lojas e Vendedores", "cdsVend05", byStore + QStringLiteral("LOJ.LOJ_NOMEABR, FUN.FUN_APELIDO"), vend08(),
                 pdvShape(QStringLiteral("%A.LOJ_CODIGO, %A.FUN_CODIGO"), 2, outerKeys, pdvByStore,
                          QStringLiteral("L.LOJ_NOMEABR, F.FUN_APELIDO"), "VEN_QTDITEM"));
    ListingLayout perSeller = vend50();
    out << model(3, "3 - Vendedores...", "cdsVend05", byStore + QStringLiteral("FUN.FUN_APELIDO"), perSeller,
                 pdvShape(QStringLiteral("%A.LOJ_CODIGO, %A.FUN_CODIGO"), 2, outerKeys, pdvByStore, QStringLiteral("F.FUN_APELIDO"),
                          "VEN_QTDITEM"));
    out.last().layout.title = QStringLiteral("LISTAGEM DE VENDAS POR VENDEDOR");
    out << model(4, "4 - Vendedores e Semanas Colunas na Horizontal", "cdsVend29",
                 QStringLiteral("SELECT %1, %2 AS NUMSEMANA, CAST(COUNT(1) AS INTEGER) AS VEN_QTDVDA, %3,"
                                " SUM(VEN.VEN_QUANT) AS VEN_QTDITEM%4 GROUP BY 1,2,3,4,5 ORDER BY FUN.FUN_APELIDO, 5")
                     .arg(keys, QLatin1String(kWeek), QLatin1String(kSums), QLatin1String(kJoins)),
                 vend95(), QString());
    QStringList weeks, total;
    for (int w = 1; w <= 6; ++w) {
        weeks << QStringLiteral("SUM(CASE WHEN %1=%2 THEN VEN.VEN_TOTALLIQUIDO ELSE 0 END) AS S%2")
                     .arg(QLatin1String(kWeek)).arg(w);
        total << QStringLiteral("V.S%1").arg(w);
    }
    QStringList outer;
    for (int w = 1; w <= 6; ++w)
        outer << QStringLiteral("CAST(V.S%1 AS NUMERIC(18,2)) AS VEN_TOTALSEMANA%1").arg(w);
    ListingLayout weeksAcross = vend96();
    weeksAcross.title = QStringLiteral("LISTAGEM DE VENDAS POR VENDEDOR/SEMANAL");
    out << model(5, "5 - Vendedores e Semanas Colunas na Vertical", "cdsVend30",
                 QStringLiteral("SELECT V.FUN_CODIGO AS CODIGO, FUN.FUN_APELIDO AS NOME, %1,"
                                " CAST(%2 AS NUMERIC(18,2)) AS VEN_TOTALSEMANAS FROM (SELECT VEN.FUN_CODIGO, %3"
                                " FROM VENDAS VEN WHERE {WHERE} GROUP BY VEN.FUN_CODIGO) V"
                                " LEFT JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO=V.FUN_CODIGO ORDER BY 9 DESC")
                     .arg(outer.join(QStringLiteral(", ")), total.join(QLatin1Char('+')), weeks.join(QStringLiteral(", "))),
                 weeksAcross, QString());
    return out;
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend07");
        d.caption = QStringLiteral("Dazuziv Ezirozired - Listagem de Vendas por Vendedor");
        d.controls = controls();
        d.steps = pedSteps();
        d.modelControl = QStringLiteral("cbModelo");
        d.sourceControl = QStringLiteral("cbSistema");
        d.sources = {ListingSource{exitSteps(true), exitSteps(false), QString()}};
        d.startDate = QStringLiteral("edtDe");
        d.endDate = QStringLiteral("edtAte");
        d.storeControl = QStringLiteral("edtCodigoLoj");
        d.models = models();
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
    v.set(QStringLiteral("cbSistema"), SaleListing::startSource(context.storeParam103));
    v.set(QStringLiteral("cbModelo"), 1);
    return v;
}

}  // namespace SellerListing
