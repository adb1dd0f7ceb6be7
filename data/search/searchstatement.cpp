#include "data/search/searchstatement.h"

#include "data/search/sqlfilter.h"

QString invalidCodeMessage() { return QStringLiteral("Código a ser buscado deve ser numérico!!!"); }

QString invalidFieldMessage() { return QStringLiteral("Opção de \"Buscar por\" inválida!!!"); }

namespace {

// The search condition and its bound value.
QString searchCondition(const SearchKind& kind, const SearchField& field, const SearchRequest& request,
                        SearchStatement& out)
{
    const QString column = kind.upperCompare ? QStringLiteral("UPPER(%1)").arg(field.searched) : field.searched;
    SearchCompare compare = field.compare;
    if (compare == SearchCompare::FollowsMode) {
        if (request.mode == SearchMode::Exact)
            compare = SearchCompare::Equal;
        else if (request.mode == SearchMode::Start) {
            // A prefix that the name index serves; the typed text holds no wildcard.
            out.params << qMakePair(QStringLiteral("TEXTO"), QVariant(request.text));
            return column + QStringLiteral(" STARTING WITH :TEXTO");
        }
    }
    switch (compare) {
    case SearchCompare::Equal:
        out.params << qMakePair(QStringLiteral("TEXTO"), QVariant(request.text));
        return column + QStringLiteral(" = :TEXTO");
    case SearchCompare::WholeNumber: {
        bool ok = false;
        const qint64 code = request.text.trimmed().toLongLong(&ok);
        if (!ok || code < -2147483647LL - 1 || code > 2147483647LL)
            return QString();
        out.params << qMakePair(QStringLiteral("CODIGO"), QVariant(code));
        return column + QStringLiteral(" = :CODIGO");
    }
    default:
        out.params << qMakePair(QStringLiteral("TEXTO"), QVariant(QLatin1Char('%') + request.text + QLatin1Char('%')));
        return column + QStringLiteral(" LIKE :TEXTO");
    }
}

QString situationCondition(const SearchKind& kind, SearchSituation situation)
{
    const QString column = kind.situationPrefix + QStringLiteral("_SITUACAO");
    if (situation == SearchSituation::All)
        return QString();
    const bool active = situation == SearchSituation::Active;
    if (kind.situationPairs)
        return active ? QStringLiteral("(%1 = 'A' OR %1 = 'S')").arg(column)
                      : QStringLiteral("(%1 = 'I' OR %1 = 'N')").arg(column);
    return QStringLiteral("%1 = '%2'").arg(column, active ? QStringLiteral("A") : QStringLiteral("I"));
}

}  // namespace

SearchStatement buildSearchStatement(const SearchKind& kind, const SearchRequest& request, const SearchContext& context)
{
    SearchStatement out;
    const SearchField* field = kind.fieldFor(request.buscarPor);
    if (!field) {
        out.refusal = invalidFieldMessage();
        return out;
    }
    out.field = field;

    SqlFilter where;
    if (!kind.fixedCondition.isEmpty())
        where.add(kind.fixedCondition);
    BoundValues searchValues;
    {
        SearchStatement probe;
        const QString search = searchCondition(kind, *field, request, probe);
        if (search.isEmpty()) {
            out.refusal = invalidCodeMessage();
            return out;
        }
        where.addNamed(search, probe.params);
    }

    switch (kind.restriction) {
    case SearchRestriction::Segment:
        if (!context.segment.isNull() && context.segment.toString() != QLatin1String("9"))
            where.addNamed(QStringLiteral("PRO.PRO_SEGMENTO = :SEGMENTO"),
                           {qMakePair(QStringLiteral("SEGMENTO"), QVariant(context.segment.toString()))});
        break;
    case SearchRestriction::EcfStore:
        if (context.freeAccess.isNull() || context.freeAccess.toString() == QLatin1String("N"))
            where.addNamed(QStringLiteral("ECF.LOJ_CODIGO = :LOJA"),
                           {qMakePair(QStringLiteral("LOJA"), QVariant(context.store))});
        break;
    case SearchRestriction::InsumoModule: {
        const QString key = request.key.toUpper();
        if (key.size() > 4 && (key.at(4) == QLatin1Char('1') || key.at(4) == QLatin1Char('2')))
            where.add(QStringLiteral("INS.MDI_CODIGO = %1").arg(key.at(4)));  // one of two program digits
        break;
    }
    case SearchRestriction::None:
        break;
    }
    if (!kind.extraCondition.isEmpty())
        where.add(kind.extraCondition);
    if (field->situation && !kind.situationPrefix.isEmpty()) {
        // A kind whose box is disabled keeps "Ativos".
        const QString s = situationCondition(kind, kind.situationEnabled ? request.situation : SearchSituation::Active);
        if (!s.isEmpty())
            where.add(s);
    }
    out.params = where.values();

    QStringList select;
    for (const SearchColumn& c : kind.columnsFor(*field))
        select << c.expr;
    out.sql = QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 ORDER BY %5")
                  .arg(select.join(QStringLiteral(", ")), kind.source, field->extraJoin,
                       where.joined(QStringLiteral(" AND ")), field->order);
    return out;
}

QString SearchColumn::name() const
{
    const qsizetype as = expr.lastIndexOf(QStringLiteral(" AS "), -1, Qt::CaseInsensitive);
    if (as >= 0)
        return expr.mid(as + 4).trimmed().toUpper();
    return expr.mid(expr.lastIndexOf(QLatin1Char('.')) + 1).trimmed().toUpper();
}

QList<SearchColumn> allowedColumns(const QList<SearchColumn>& columns, const std::function<bool(int)>& hasRight)
{
    QList<SearchColumn> list;
    for (const SearchColumn& c : columns) {
        if (c.right == 0 || (hasRight && hasRight(c.right)))
            list << c;
    }
    return list;
}

QString selectList(const QList<SearchColumn>& columns, const std::function<bool(int)>& hasRight)
{
    QStringList list;
    for (const SearchColumn& c : allowedColumns(columns, hasRight))
        list << c.expr;
    return list.join(QStringLiteral(", "));
}

// The text is cast wider than any searched column, so a text longer than the column finds
// nothing instead of failing.
QString modeCondition(const QString& column, SearchMode mode, const QString& text, const QString& name,
                      BoundValues& values)
{
    switch (mode) {
    case SearchMode::Exact:
        values << qMakePair(name, QVariant(text));
        return QStringLiteral("%1 = CAST(:%2 AS VARCHAR(300))").arg(column, name);
    case SearchMode::Start:
        values << qMakePair(name, QVariant(text + QLatin1Char('%')));
        return QStringLiteral("%1 LIKE CAST(:%2 AS VARCHAR(300))").arg(column, name);
    case SearchMode::Anywhere:
        break;
    }
    values << qMakePair(name, QVariant(QLatin1Char('%') + text + QLatin1Char('%')));
    return QStringLiteral("%1 LIKE CAST(:%2 AS VARCHAR(300))").arg(column, name);
}
