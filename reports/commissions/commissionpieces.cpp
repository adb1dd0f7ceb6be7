#include "reports/commissions/commissionpieces.h"

#include "data/dataset/datasethelpers.h"
#include "reports/commissions/commissionrules.h"
#include "reports/dmrela.h"
#include "reports/engine/listingheader.h"
#include "reports/engine/reportdatasource.h"

namespace CommissionPieces {

FilterValues startValues(const ListingDeclaration& decl, const QDate& workingDate, int loginEmployee)
{
    FilterValues v = defaultValues(decl, workingDate);
    if (loginEmployee > 0)
        v.set(QStringLiteral("edtCodigoVen"), QString::number(loginEmployee));
    return v;
}

QString firstInstalment(const QString& column)
{
    QStringList patterns;
    for (int n = 1; n <= 24; ++n)
        patterns << column + QStringLiteral(" LIKE '%1-") + QString::number(n) + QStringLiteral("/01'");
    return QStringLiteral(" AND (") + patterns.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

const QStringList& saleKinds()
{
    static const QStringList kinds = {
    QStringLiteral("0 - Vendas interna"),   QStringLiteral("1 - Vendas Externa"),     QStringLiteral("2 - Vendas Loja"),
    QStringLiteral("3 - O.S. Interna"),     QStringLiteral("4 - O.S. Garantia"),      QStringLiteral("5 - O.S (3,4,7,10,11 )"),
    QStringLiteral("6 - Vendas Consignação"), QStringLiteral("7 - O.S.Retorno"),      QStringLiteral("8 - Vendas (0,1,6 )"),
    QStringLiteral("9 - Vendas Comodato"),  QStringLiteral("10 - O.S. Locação"),      QStringLiteral("11 - O.S. Externa"),
    QStringLiteral("12 - O.S. (3,11 )"),    QStringLiteral("13 - Vendas (0,1,2,6 )"), QStringLiteral("99 - Todas"),
    };
    return kinds;
}

// The letters of each sale kind, on the alias given; the last item adds nothing.
QStringList saleKindFragments(const QString& alias)
{
    const char* letters[] = {"I", "E", "L", "O", "G", "O,G,X,A,R", "C", "R", "I,E,C,S", "D", "A", "X", "O,X",
                             "I,E,O,G,X,C"};
    QStringList out;
    for (const char* l : letters) {
        QStringList quoted;
        for (const QString& p : QString::fromLatin1(l).split(QLatin1Char(',')))
            quoted << QLatin1Char('\'') + p + QLatin1Char('\'');
        out << QStringLiteral(" AND %1.VEN_TIPO IN (%2)").arg(alias, quoted.join(QLatin1Char(',')));
    }
    out << QString();
    return out;
}

ClauseStep step(StepKind kind, const char* control, QStringList fragments, const char* selector)
{
    ClauseStep s;
    s.kind = kind;
    s.control = QString::fromUtf8(control);
    s.fragments = std::move(fragments);
    s.selector = QString::fromUtf8(selector);
    return s;
}

ClauseStep fixed(const QString& fragment)
{
    return step(StepKind::Fixed, "", {fragment});
}

// The filters every condition shares: kind, store, seller, user and operation type.
QList<ClauseStep> common(const QString& a)
{
    return {
        step(StepKind::Choice, "cbTipoVenda", saleKindFragments(a)),
        step(StepKind::Store, "edtCodigoLoj",
             {QStringLiteral(" AND %1.LOJ_CODIGO IN (?)").arg(a), QStringLiteral(" AND %1.LOJ_CODIGO = ?").arg(a)}),
        step(StepKind::Value, "edtCodigoVen", {QStringLiteral(" AND %1.FUN_CODIGO = ?").arg(a)}),
        step(StepKind::Value, "edtCodigoUsu", {QStringLiteral(" AND %1.USU_CODIGO = ?").arg(a)}),
        step(StepKind::Value, "edtCodigoTpo", {QStringLiteral(" AND %1.TPO_CODIGO = ?").arg(a)}),
    };
}

const QStringList& itemOperations()
{
    static const QStringList fragments = {QStringLiteral(" AND IVD.IVD_OPERACAO <> 'S'"),
                                          QStringLiteral(" AND IVD.IVD_OPERACAO = 'S'"), QString()};
    return fragments;
}

// The net sold value of the rows' items (returns and exchanges subtracted) as `type`, in the
// item-operation mode of "Operações no Item".
QueryPiece netSold(const char* key, const char* type)
{
    QueryPiece p;
    p.key = QString::fromLatin1(key);
    p.control = QStringLiteral("cbOperacoes");
    const QString closing = QStringLiteral("sum(case when ivd.ivd_operacao in ('D','T') then coalesce(ivd.ivd_liquido, 0)"
                                           " else 0 end) as %1)")
                                .arg(QLatin1String(type));
    for (int mode = 0; mode <= 2; ++mode)
        p.choices << SqlChoice{mode, SqlValorLiquidoItens(mode) + closing};
    return p;
}

LayoutColumn column(const char* caption, const char* field, qreal width, Qt::Alignment align, bool total)
{
    LayoutColumn c;
    c.caption = QString::fromUtf8(caption);
    c.field = QString::fromLatin1(field);
    c.width = width;
    c.align = align;
    c.total = total;
    return c;
}

// A column whose cell is one of the commission rules.
LayoutColumn rule(const char* caption, const char* name, qreal width, CellRule compute)
{
    LayoutColumn c = column(caption, name, width, Qt::AlignRight, true);
    c.cell = CellKind::Computed;
    c.compute = std::move(compute);
    return c;
}

LayoutGroup level(const char* name, const char* field, const char* label, const char* head, qreal indent, const char* footer,
                  const char* caption)
{
    LayoutGroup g;
    g.name = QString::fromLatin1(name);
    g.field = QString::fromLatin1(field);
    g.label = QString::fromLatin1(label);
    g.head = QString::fromUtf8(head);
    g.indent = indent;
    g.footer = QString::fromLatin1(footer);
    g.totalsCaption = QString::fromUtf8(caption);
    return g;
}


QList<ListingControl> storeAndSeller(const char* storeNotFound, const char* sellerNotFound)
{
    using namespace ListingControls;
    ListingControl seller = searched(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO",
                                          sellerNotFound),
                                     "Func", "btnPesqVend", "edtCodigoVen");
    seller.searchHint = QStringLiteral("Pesquisa ( vendedor )");
    return {code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", storeNotFound), seller};
}

QList<ListingControl> storeProviderAndSituation(const char* searchButton)
{
    using namespace ListingControls;
    QList<ListingControl> out = {
        code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "LOJA não cadastrada!"),
        searched(code("edtCodigoPre", "Prestador de Serviços", "edtPrestador", "PRESTADORES", "PRE_APELIDO", "PRE_CODIGO",
                      "PRESTADOR não cadastrado!"),
                 "Pres", searchButton, "edtCodigoPre"),
        code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO", "SITUAÇÃO não cadastrada!"),
    };
    out[1].searchHint = QStringLiteral("Pesquisa ( prestador de serviço )");
    out[2].defaultText = QStringLiteral("2");
    return out;
}

QList<ListingControl> period()
{
    return {ListingControls::plain("edtDe", "Data Inicial", ControlKind::Date),
            ListingControls::plain("edtAte", "Data Final", ControlKind::Date)};
}

ListingDeclaration oneModelListing(const char* formClass, const char* caption, QList<ListingControl> controls,
                                   QList<ClauseStep> steps, const char* dataset, const QString& shape, ListingLayout layout)
{
    ListingDeclaration d = titlesListing(formClass, caption, std::move(controls), std::move(steps));
    ListingModel m;
    m.number = 1;
    m.caption = layout.title;
    m.dataset = QString::fromLatin1(dataset);
    m.shape = shape;
    m.layout = std::move(layout);
    d.models = {m};
    return d;
}

QString settledTitles(const char* extra)
{
    return QStringLiteral("SELECT R.*") + QString::fromLatin1(extra) + QStringLiteral(" FROM (")
           + TdmRela::rece01Statement(QStringLiteral("C")) + QStringLiteral(" WHERE 1=1{WHERE}) R{ORDER}");
}

QList<ListingControl> storeRouteAndCollector()
{
    using namespace ListingControls;
    return {
        code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "Loja não cadastrada!!!"),
        searched(code("edtCodigoRot", "Rota", "edtRota", "ROTAS", "ROT_NOME", "ROT_CODIGO", "ROTA não cadastrada!!!"), "Rota",
                 "btnPesqRota", "edtCodigoRot", "Pesquisa ( rota )"),
        searched(code("edtCodigoCob", "Cobrador", "edtCobrador", "PRESTADORES", "PRE_APELIDO", "PRE_CODIGO", "COBRADOR não cadastrado!!!"),
                 "Pres", "btnPesqCobr", "edtCodigoCob", "Pesquisa ( cobrador )"),
    };
}

ListingDeclaration titlesListing(const char* formClass, const char* caption, QList<ListingControl> controls,
                                 QList<ClauseStep> steps, const char* start, const char* end)
{
    ListingDeclaration d;
    d.formClass = QString::fromLatin1(formClass);
    d.caption = QString::fromUtf8(caption);
    d.controls = std::move(controls);
    d.steps = std::move(steps);
    d.modelControl = QStringLiteral("cbModelo");
    d.startDate = QString::fromLatin1(start);
    d.endDate = QString::fromLatin1(end);
    d.storeControl = QStringLiteral("edtCodigoLoj");
    return d;
}

NamedClause typedRates(const char* key, const QList<QPair<const char*, const char*>>& controlsAndColumns)
{
    NamedClause n;
    n.key = QString::fromLatin1(key);
    n.prefix = QStringLiteral("T");
    for (const auto& [control, column] : controlsAndColumns) {
        // Four places, as the listing keeps a percentage.
        ClauseStep s = step(StepKind::Value, control, {QStringLiteral(", CAST(? AS NUMERIC(18,4)) AS %1").arg(QLatin1String(column))});
        s.decimalComma = true;
        s.roundsToFour = true;
        s.whenEmpty = QStringLiteral(", CAST(0 AS NUMERIC(18,4)) AS %1").arg(QLatin1String(column));
        n.steps << s;
    }
    return n;
}

Currency money(const ReportDataSource& d, const char* field)
{
    return Commission::fourPlaces(d.fieldValue(QString::fromLatin1(field)));
}

Currency collected(const ReportDataSource& d)
{
    return Commission::settledBase({money(d, "REC_PORCONTA"), money(d, "REC_VALORPAGO"), Currency()}, false);
}

QList<ListingControl> rateEdits(const QStringList& defaults)
{
    QList<ListingControl> out;
    for (qsizetype b = 0; b < defaults.size(); ++b) {
        ListingControl c = ListingControls::plain("", "Comissão (%)", ControlKind::Decimal);
        c.name = QStringLiteral("edtComissao%1").arg(b + 1);
        c.defaultText = defaults[b];
        out << c;
    }
    return out;
}

QString namedPeriod(const FilterValues& v, const char* start, const char* end)
{
    const QString period = ListingHeader::period(v.date(QString::fromLatin1(start)), v.date(QString::fromLatin1(end)));
    const char* const leads[][3] = {{"edtCodigoRot", "edtRota", "ROTA: "},
                                    {"edtCodigoCob", "edtCobrador", "COBRADOR: "},
                                    {"edtCodigoVen", "edtVendedor", "VENDEDOR: "},
                                    {"edtCodigoGer", "edtGerente", "GERENTE: "}};
    for (const auto& lead : leads)
        if (!v.text(QString::fromLatin1(lead[0])).isEmpty())
            return QString::fromUtf8(lead[2]) + v.text(QString::fromLatin1(lead[1])) + QStringLiteral(" - ") + period;
    return period;
}

int daysLate(const ReportDataSource& d)
{
    const QDate due = d.fieldValue(QStringLiteral("REC_DATAVENC")).toDate();
    const QDate paid = d.fieldValue(QStringLiteral("REC_DATAPAG")).toDate();
    return due.isValid() && paid.isValid() ? int(due.daysTo(paid)) : 0;
}

LayoutColumn wholeNumber(const char* caption, const char* name, qreal width, std::function<int(const ReportDataSource&)> compute)
{
    LayoutColumn c = column(caption, name, width, Qt::AlignRight, false);
    c.cell = CellKind::Computed;
    c.totalPicture = QStringLiteral("###,##0");
    c.compute = [compute = std::move(compute)](const ReportDataSource& d) { return Currency::fromUnits(compute(d)); };
    return c;
}

}  // namespace CommissionPieces
