#include "reports/commissions/storecommission.h"

#include "data/dataset/datasethelpers.h"
#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/reportdatasource.h"

namespace StoreCommission {

namespace {

using namespace CommissionPieces;

// What one shape lists besides the store: the key of its rows in each half and in the outer
// select, with the joins that name them.
struct Shape {
    QString itemKey, insuranceKey;    // after the store, in each half ("ven.fun_codigo, ivd.pro_codigo")
    QString outerColumns;             // after the store columns
    QString outerJoins;
    int groupedColumns;
    bool commissions;                 // the statement computes both commissions (models 6 to 8)
    const char* soldType;             // the net sold value's type
};

// An item's value for the commission and the services: its own net value after an item
// discount, its total without a document discount, its share of the document discount when no
// item carries one, else its net value (aliases ivd and ven).
QString itemValue(const char* operations)
{
    return QStringLiteral(
               "(case when ivd.ivd_operacao in (%1) then (case"
               " when ivd.ivd_desconto > 0 then ivd.ivd_liquido"
               " when coalesce(ven.ven_totaldesc, 0) = 0 then ivd.ivd_total"
               " when (select coalesce(sum(i2.ivd_desconto), 0) from itensven i2 where i2.ven_numero = ven.ven_numero) = 0"
               " then cast(ivd.ivd_total as numeric(18,4)) * (cast(1 as numeric(18,4)) - ven.ven_totaldesc"
               " / (select cast(sum(i3.ivd_total) as numeric(18,4)) from itensven i3 where i3.ven_numero = ven.ven_numero"
               " and i3.ivd_operacao in ('V','S')))"
               " else ivd.ivd_liquido end) else 0 end)")
        .arg(QLatin1String(operations));
}

const QString kTakenBack = QStringLiteral("(case when ivd.ivd_operacao in ('D','T') then coalesce(ivd.ivd_liquido, 0) else 0 end)");

// The discounts: an item's own, or its share of a document discount no item carries.
const QString kDiscounts = QStringLiteral(
    "cast(sum(case when ivd.ivd_operacao not in ('V','S') then 0"
    " when ivd.ivd_desconto > 0 then ivd.ivd_desconto"
    " when coalesce(ven.ven_totaldesc, 0) > 0 and (select coalesce(sum(i2.ivd_desconto), 0) from itensven i2"
    " where i2.ven_numero = ven.ven_numero) = 0"
    " then cast(ivd.ivd_total as numeric(18,4)) * ven.ven_totaldesc / (select cast(sum(i3.ivd_total) as numeric(18,4))"
    " from itensven i3 where i3.ven_numero = ven.ven_numero and i3.ivd_operacao in ('V','S'))"
    " else 0 end) as numeric(18,2)) as vlrdescontos");

// The row key after the store, when there is one.
QString keyed(const QString& key)
{
    return key.isEmpty() ? QString() : QStringLiteral(", ") + key;
}

QString statement(const Shape& s)
{
    const QString zero2 = QStringLiteral("cast(0 as numeric(18,2))");
    const QString zero4 = QStringLiteral("cast(0 as numeric(18,4))");
    const QString comSales = s.commissions
                                 ? QStringLiteral(", cast(sum(cast(") + itemValue("'V','S'") + QStringLiteral(" - ") + kTakenBack
                                       + QStringLiteral(" as numeric(18,4)) * coalesce(gru.gru_comissao, 0) / 100) as numeric(18,2))"
                                                        " as vlrcomvendas")
                                 : QString();
    const QString item =
        QStringLiteral("select ven.loj_codigo") + keyed(s.itemKey)
        + QStringLiteral(", cast(count(distinct ven.ven_numero) as integer) as qtdvendas,"
                         " cast(sum(case when ivd.ivd_operacao = 'V' then ivd.ivd_qtde else 0 end)"
                         " - sum(case when ivd.ivd_operacao in ('T','D') then ivd.ivd_qtde else 0 end) as numeric(18,4))"
                         " as qtditensvendidos, {VENDIDO} as vlrvendido")
        + comSales + QStringLiteral(", ") + kDiscounts
        + QStringLiteral(", cast(sum(case when ivd.ivd_operacao = 'D' then coalesce(ivd.ivd_liquido, 0) else 0 end)"
                         " as numeric(18,2)) as vlrdevolucoes, cast(sum(cast(")
        + itemValue("'S'")
        + QStringLiteral(" as numeric(18,4))) as numeric(18,2)) as vlrservicos, 0 as qtdseguros, ") + zero2
        + QStringLiteral(" as vlrsegurado") + (s.commissions ? QStringLiteral(", ") + zero2 + QStringLiteral(" as vlrcomseguros") : QString())
        + QStringLiteral(" from itensven ivd join vendas ven on ven.ven_numero = ivd.ven_numero"
                         " join produtos pro on pro.pro_codigo = ivd.pro_codigo"
                         " join grupospro gru on gru.gru_codigo = pro.gru_codigo where 1=1 {WHERE}"
                         " group by ven.loj_codigo")
        + keyed(s.itemKey);
    const QString insured = QStringLiteral(
        "(case when seg.seg_operacao = 'V' then coalesce(seg.seg_vrtotal, 0)"
        " when seg.seg_operacao in ('D','T') then -coalesce(seg.seg_vrtotal, 0) else 0 end)");
    const QString insurance =
        QStringLiteral("select ven.loj_codigo") + keyed(s.insuranceKey) + QStringLiteral(", 0, ") + zero4 + QStringLiteral(", ")
        + zero2 + (s.commissions ? QStringLiteral(", ") + zero2 : QString()) + QStringLiteral(", ") + zero2
        + QStringLiteral(", ") + zero2 + QStringLiteral(", ") + zero2
        + QStringLiteral(", sum(case when seg.seg_operacao = 'V' then 1 when seg.seg_operacao in ('D','T') then -1 else 0 end),"
                         " cast(sum(") + insured + QStringLiteral(") as numeric(18,2))")
        + (s.commissions ? QStringLiteral(", cast(sum(") + insured
                               + QStringLiteral(" * coalesce(gru.gru_comissaoseguro, 0) / 100) as numeric(18,2))")
                         : QString())
        + QStringLiteral(" from seguros seg join vendas ven on ven.ven_numero = seg.ven_numero"
                         " join produtos pro on pro.pro_codigo = seg.pro_codigo"
                         " join grupospro gru on gru.gru_codigo = pro.gru_codigo where 1=1 {WHERE_SEG}"
                         " group by ven.loj_codigo")
        + keyed(s.insuranceKey);
    QString sums = QStringLiteral("sum(r.qtdvendas) as qtdvendas, sum(r.qtditensvendidos) as qtditensvendidos,"
                                  " sum(r.vlrvendido) as vlrvendido");
    if (s.commissions)
        sums += QStringLiteral(", sum(r.vlrcomvendas) as vlrcomvendas");
    sums += QStringLiteral(", sum(r.vlrdescontos) as vlrdescontos, sum(r.vlrdevolucoes) as vlrdevolucoes,"
                           " sum(r.vlrservicos) as vlrservicos, sum(r.qtdseguros) as qtdseguros,"
                           " sum(r.vlrsegurado) as vlrsegurado");
    if (s.commissions)
        sums += QStringLiteral(", sum(r.vlrcomseguros) as vlrcomseguros");
    QStringList positions;
    for (int i = 1; i <= s.groupedColumns; ++i)
        positions << QString::number(i);
    return QStringLiteral("select r.loj_codigo, l.loj_nomeabr, l.loj_fantasia, l.loj_cnpj")
           + (s.outerColumns.isEmpty() ? QString() : QStringLiteral(", ") + s.outerColumns) + QStringLiteral(", ") + sums
           + QStringLiteral(" from (") + item + QStringLiteral(" union all ") + insurance + QStringLiteral(") r")
           + s.outerJoins + QStringLiteral(" join lojas l on l.loj_codigo = r.loj_codigo")
           + QStringLiteral(" group by ") + positions.join(QStringLiteral(", ")) + QStringLiteral(" order by {ORDER}");
}

// The average sale, the two commissions and their sum; the ones the statement does not compute
// come from the group's rates.
Currency sold(const ReportDataSource& d)
{
    return Commission::fourPlaces(d.fieldValue(QStringLiteral("VLRVENDIDO")));
}

Currency insuredValue(const ReportDataSource& d)
{
    return Commission::fourPlaces(d.fieldValue(QStringLiteral("VLRSEGURADO")));
}

Currency rate(const ReportDataSource& d, const char* field)
{
    return Commission::fourPlaces(d.fieldValue(QString::fromLatin1(field)));
}

Currency salesCommission(const ReportDataSource& d, bool fromRates)
{
    return fromRates ? Commission::percentOf(sold(d), rate(d, "GRU_COMISSAO")) : rate(d, "VLRCOMVENDAS");
}

Currency insuranceCommission(const ReportDataSource& d, bool fromRates)
{
    return fromRates ? Commission::percentOf(insuredValue(d), rate(d, "GRU_COMISSAOSEGURO")) : rate(d, "VLRCOMSEGUROS");
}

LayoutColumn counted(const char* caption, const char* field, qreal width)
{
    LayoutColumn c = column(caption, field, width, Qt::AlignRight, true);
    c.totalPicture = QStringLiteral("###,##0");
    return c;
}

// The measure columns, left to right; the group layouts also show both rates.
QList<LayoutColumn> measures(bool byGroup)
{
    const char* soldCaption = byGroup ? "VL.VDA LIQ" : "VLR.VDA LIQ";
    LayoutColumn average = column("VL.MÉDIO", "qrMedio", 16, Qt::AlignRight, true);
    average.cell = CellKind::Ratio;
    average.numerator = QStringLiteral("VLRVENDIDO");
    average.denominator = QStringLiteral("QTDVENDAS");
    QList<LayoutColumn> out = {column(soldCaption, "VLRVENDIDO", 18, Qt::AlignRight, true),
                               column("VL.SERV", "VLRSERVICOS", 15, Qt::AlignRight, true),
                               column("VL.DESC", "VLRDESCONTOS", 15, Qt::AlignRight, true),
                               column("VL.DEV", "VLRDEVOLUCOES", 15, Qt::AlignRight, true),
                               counted("QT.VDA", "QTDVENDAS", 11),
                               counted("QT.ITENS", "QTDITENSVENDIDOS", 12),
                               average};
    if (byGroup)
        out << column("% COM.", "GRU_COMISSAO", 10);
    out << rule("VL.COM.VDA", "qrComVda", 16, [byGroup](const ReportDataSource& d) { return salesCommission(d, byGroup); })
        << column("VL.SEGURO", "VLRSEGURADO", 16, Qt::AlignRight, true)
        << counted(byGroup ? "QT.SEG" : "QT.SEG.", "QTDSEGUROS", 10);
    if (byGroup)
        out << column("% COM.", "GRU_COMISSAOSEGURO", 10);
    out << rule("VL.COM.SEG", "qrComSeg", 16, [byGroup](const ReportDataSource& d) { return insuranceCommission(d, byGroup); })
        << rule("VL.TOTAL", "qrTotal", 16, [byGroup](const ReportDataSource& d) {
               return salesCommission(d, byGroup) + insuranceCommission(d, byGroup);
           });
    return out;
}

ListingLayout layout(const char* name, QList<LayoutColumn> keys, bool byGroup)
{
    ListingLayout l;
    l.name = QString::fromLatin1(name);
    l.title = QStringLiteral("LISTAGEM DE COMISSÃO DE VENDAS/SEGUROS - PERÍODO DE ");
    l.titleKind = TitleKind::WithPeriod;
    l.landscape = true;
    l.columns = keys + measures(byGroup);
    l.totalsCaption = QStringLiteral("TOTAL GERAL:");
    l.summaryBackground = QColor(0xEF, 0xEF, 0xEF);
    return l;
}

// By store, with the store's head and sub-total.
ListingLayout byStore(ListingLayout l)
{
    l.groupField = QStringLiteral("LOJ_NOMEABR");
    l.groupHead = QStringLiteral("LOJA: {LOJ_CODIGO}-{LOJ_FANTASIA} - {LOJ_CNPJ}");
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL LOJA:");
    return l;
}

const LayoutGroup kSeller = level("QRGroup2", "FUN_NOME", "qrVendedor", "VENDEDOR: {FUN_CODIGO}-{FUN_NOME}", 3, "QRBand7",
                                  "SUB-TOTAL VENDEDOR:");

QList<LayoutColumn> groupKeys()
{
    return {column("CÓD", "GRU_CODIGO", 10, Qt::AlignLeft), column("GRUPO", "GRU_DESCRICAO", 34, Qt::AlignLeft)};
}

ListingModel model(int number, const QString& caption, const char* dataset, const Shape& shape, const char* order,
                   ListingLayout layout)
{
    ListingModel m;
    m.number = number;
    m.caption = caption;
    m.dataset = QString::fromLatin1(dataset);
    m.shape = statement(shape);
    m.pieces = {netSold("{VENDIDO}", shape.soldType)};
    m.orders = {{-1, QString::fromLatin1(order)}};
    m.emptyMessage = QStringLiteral("Nenhum registro a ser listado");
    m.layout = std::move(layout);
    return m;
}

}  // namespace

QList<ListingModel> models(const QString& sectionPlural, const QString& groupPlural)
{
    const QString productKey = QStringLiteral("ven.fun_codigo, ivd.pro_codigo");
    const QString insuredKey = QStringLiteral("ven.fun_codigo, seg.pro_codigo");
    const QString groupJoins = QStringLiteral(" join produtos p on p.pro_codigo = r.pro_codigo"
                                              " join grupospro g on g.gru_codigo = p.gru_codigo");
    const QString sellerJoin = QStringLiteral(" left join funcionarios f on f.fun_codigo = r.fun_codigo");

    const Shape c4{productKey, insuredKey,
                   QStringLiteral("r.fun_codigo, f.fun_nome, g.sec_codigo, s.sec_descricao, p.gru_codigo, g.gru_descricao,"
                                  " g.gru_comissao, g.gru_comissaoseguro"),
                   groupJoins + QStringLiteral(" join seccao s on s.sec_codigo = g.sec_codigo") + sellerJoin, 12, false,
                   "numeric(18,3)"};
    const Shape c5{productKey, insuredKey,
                   QStringLiteral("r.fun_codigo, f.fun_nome, p.gru_codigo, g.gru_descricao, g.gru_comissao, g.gru_comissaoseguro"),
                   groupJoins + sellerJoin, 10, false, "numeric(18,3)"};
    const Shape c6{QStringLiteral("ven.fun_codigo"), QStringLiteral("ven.fun_codigo"),
                   QStringLiteral("r.fun_codigo as codigo, f.fun_nome as nome"), sellerJoin, 6, true, "numeric(18,3)"};
    const Shape c7{QStringLiteral("gru.sec_codigo"), QStringLiteral("gru.sec_codigo"),
                   QStringLiteral("r.sec_codigo as codigo, s.sec_descricao as nome"),
                   QStringLiteral(" join seccao s on s.sec_codigo = r.sec_codigo"), 6, true, "numeric(18,3)"};
    const Shape c8{QString(), QString(), QString(), QString(), 4, true,
                   "numeric(18,2)"};

    ListingLayout comi43 = byStore(layout("TfR_Comi43", groupKeys(), true));
    comi43.innerGroups = {kSeller, level("QRGroup3", "SEC_DESCRICAO", "qrSecao", "SEÇÃO: {SEC_CODIGO}-{SEC_DESCRICAO}", 6,
                                         "QRBand8", "SUB-TOTAL SEÇÃO:")};
    ListingLayout comi41 = byStore(layout("TfR_Comi41", groupKeys(), true));
    comi41.innerGroups = {kSeller};
    const ListingLayout comi42 = byStore(layout(
        "TfR_Comi42", {column("CÓDIGO", "CODIGO", 12, Qt::AlignLeft), column("NOME", "NOME", 40, Qt::AlignLeft)}, false));
    const ListingLayout comi44 = layout(
        "TfR_Comi44", {column("CÓDIGO", "LOJ_CODIGO", 12, Qt::AlignLeft), column("LOJA", "LOJ_FANTASIA", 40, Qt::AlignLeft)},
        false);

    return {
        model(4, QStringLiteral("4 - Lojas, Vendedores, ") + sectionPlural + QStringLiteral(", ") + groupPlural
                     + QStringLiteral(" e Seguros"),
              "cdsComi13", c4, "L.LOJ_NOMEABR, F.FUN_NOME, S.SEC_DESCRICAO, G.GRU_DESCRICAO", comi43),
        model(5, QStringLiteral("5 - Lojas, Vendedores, ") + groupPlural + QStringLiteral(" e Seguros"), "cdsComi11", c5,
              "L.LOJ_NOMEABR, F.FUN_NOME, G.GRU_DESCRICAO", comi41),
        model(6, QStringLiteral("6 - Lojas, Vendedores e Seguros"), "cdsComi12", c6, "L.LOJ_NOMEABR, NOME", comi42),
        model(7, QStringLiteral("7 - Lojas, ") + sectionPlural + QStringLiteral(" e Seguros"), "cdsComi12", c7,
              "L.LOJ_NOMEABR, NOME", comi42),
        model(8, QStringLiteral("8 - Lojas e Seguros"), "cdsComi14", c8, "L.LOJ_NOMEABR", comi44),
    };
}

}  // namespace StoreCommission
