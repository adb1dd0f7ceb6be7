#include "reports/listingdeclaration.h"

#include "core/currency.h"
#include "core/decimal.h"

#include <algorithm>

int FilterValues::item(const QString& control) const
{
    const QVariant v = m_values.value(control);
    return v.isValid() ? v.toInt() : -1;
}

const ListingStore* ListingContext::store(int code) const
{
    for (const ListingStore& s : stores)
        if (s.code == code)
            return &s;
    return nullptr;
}

const ListingControl* ListingDeclaration::control(const QString& name) const
{
    for (const ListingControl& c : controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

const ListingModel* ListingDeclaration::model(int number) const
{
    for (const ListingModel& m : models)
        if (m.number == number)
            return &m;
    return nullptr;
}

FilterValues defaultValues(const ListingDeclaration& decl, const QDate& workingDate)
{
    FilterValues v;
    for (const ListingControl& c : decl.controls) {
        if (c.kind == ControlKind::Choice || c.kind == ControlKind::Radio)
            v.set(c.name, c.defaultItem);
        else if (c.kind == ControlKind::Date)
            v.set(c.name, workingDate);
        else
            v.set(c.name, c.defaultText);
    }
    if (!decl.models.isEmpty())
        v.set(decl.modelControl, decl.models.constFirst().number);
    return v;
}

namespace ListingControls {

ListingControl code(const char* name, const char* caption, const char* nameEdit, const char* table,
                    const char* field, const char* key, const char* notFound)
{
    ListingControl c;
    c.name = QString::fromUtf8(name);
    c.caption = QString::fromUtf8(caption);
    c.kind = ControlKind::Code;
    c.nameEdit = QString::fromUtf8(nameEdit);
    c.lookupTable = QString::fromUtf8(table);
    c.lookupField = QString::fromUtf8(field);
    c.lookupKey = QString::fromUtf8(key);
    c.notFound = QString::fromUtf8(notFound);
    return c;
}

ListingControl searched(ListingControl c, const char* kind, const char* button, const char* focusAfter, const char* hint)
{
    c.searchKind = QString::fromUtf8(kind);
    c.searchButton = QString::fromUtf8(button);
    c.focusAfter = QString::fromUtf8(focusAfter);
    c.searchHint = QString::fromUtf8(hint);
    return c;
}

ListingControl region(const char* stores, const char* focusAfter)
{
    ListingControl c = searched(code("edtCodigoRgl", "Regional", "edtRegional", "REGIONAISLOJAS", "RGL_DESCRICAO", "RGL_CODIGO",
                                     "REGIONAL não cadastrado!"),
                                "Rglj", "btnPesqRegi", focusAfter, "Pesquisa ( regional )");
    c.fillsControl = QString::fromUtf8(stores);
    c.fillsField = QStringLiteral("RGL_IDLOJAS");
    return c;
}

ListingControl choice(const char* name, const char* caption, const QStringList& items, int defaultItem, ControlKind kind)
{
    ListingControl c;
    c.name = QString::fromUtf8(name);
    c.caption = QString::fromUtf8(caption);
    c.kind = kind;
    c.items = items;
    c.defaultItem = defaultItem;
    return c;
}

ListingControl plain(const char* name, const char* caption, ControlKind kind, const char* defaultText)
{
    ListingControl c;
    c.name = QString::fromUtf8(name);
    c.caption = QString::fromUtf8(caption);
    c.kind = kind;
    c.defaultText = QString::fromUtf8(defaultText);
    return c;
}

}  // namespace ListingControls

namespace {

QString refusalFor(const ListingDeclaration& decl, const QString& control, const QString& what)
{
    const ListingControl* c = decl.control(control);
    return QStringLiteral("%1 inválido em \"%2\": %3")
        .arg(QStringLiteral("Valor"), c ? c->caption : control, what);
}

QString pick(const ClauseStep& step, const FilterValues& values)
{
    if (step.selector.isEmpty())
        return step.fragments.value(0);
    const int item = values.item(step.selector);
    return item >= 0 && item < step.fragments.size() ? step.fragments[item] : QString();
}

QVariantList repeated(const QVariant& value, const QString& fragment)
{
    return QVariantList(fragment.count(QLatin1Char('?')), value);
}

}  // namespace

ListingClause buildClause(const ListingDeclaration& decl, const QList<ClauseStep>& steps, int model,
                          const FilterValues& values, const ListingContext& context, const QString& prefix)
{
    ListingClause out{SqlFilter(prefix), QString()};
    for (const ClauseStep& step : steps) {
        if (!step.models.isEmpty() && !step.models.contains(model))
            continue;
        if (!step.onlyWhen.isEmpty() && values.item(step.onlyWhen) != step.onlyWhenItem)
            continue;
        const QString text = values.text(step.control);
        switch (step.kind) {
        case StepKind::Fixed:
            out.filter.add(step.fragments.value(0));
            break;
        case StepKind::Choice: {
            const int item = values.item(step.control);
            if (item >= 0 && item < step.fragments.size() && !step.fragments[item].isEmpty())
                out.filter.add(step.fragments[item]);
            break;
        }
        case StepKind::Period: {
            const QString fragment = pick(step, values);
            // The marks take start and end in turn: one mark the start alone ("before the
            // period"), four marks two ranges.
            if (fragment.isEmpty())
                break;
            QVariantList dates;
            for (qsizetype m = 0; m < fragment.count(QLatin1Char('?')); ++m)
                dates << values.date(step.dates.size() == 2 ? step.dates.value(int(m % 2)) : m % 2 ? decl.endDate : decl.startDate);
            out.filter.add(fragment, dates);
            break;
        }
        case StepKind::Store: {
            if (!context.freeUser) {
                out.filter.add(step.fragments.value(1), repeated(context.loginStore, step.fragments.value(1)));
                break;
            }
            if (text.isEmpty())
                break;
            const auto list = parseCodeList(text);
            if (!list) {
                out.refusal = refusalFor(decl, step.control, QStringLiteral("informe códigos separados por vírgula."));
                return out;
            }
            out.filter.addList(step.fragments.value(0), *list);
            break;
        }
        case StepKind::List: {
            if (text.isEmpty()) {
                if (!step.whenEmpty.isEmpty())
                    out.filter.add(step.whenEmpty);
                break;
            }
            const QString fragment = pick(step, values);
            if (fragment.isEmpty())
                break;
            const auto list = parseCodeList(text);
            if (!list) {
                out.refusal = refusalFor(decl, step.control, QStringLiteral("informe códigos separados por vírgula."));
                return out;
            }
            out.filter.addList(fragment, *list);
            break;
        }
        case StepKind::Value: {
            if (text.isEmpty()) {
                if (!step.whenEmpty.isEmpty())
                    out.filter.add(step.whenEmpty);
                break;
            }
            const QString fragment = pick(step, values);
            if (fragment.isEmpty())
                break;
            const ListingControl* c = decl.control(step.control);
            QVariant value = text;
            if (c && c->kind == ControlKind::Decimal) {
                QString number = text;
                if (step.decimalComma)
                    number.replace(QLatin1Char(','), QLatin1Char('.'));
                auto parsed = Currency::parse(number);
                if (!parsed && step.roundsToFour)
                    if (const auto exact = Decimal::parse(number))
                        parsed = exact->rounded(Currency::kDecimals).toCurrency();
                if (!parsed) {
                    out.refusal = refusalFor(decl, step.control, QStringLiteral("informe um número."));
                    return out;
                }
                value = QVariant::fromValue(*parsed);
            } else if (c && c->kind == ControlKind::Text && c->maxLength > 0 && text.size() > c->maxLength) {
                out.refusal = refusalFor(decl, step.control,
                                         QStringLiteral("informe no máximo %1 caracteres.").arg(c->maxLength));
                return out;
            } else if (!c || c->kind == ControlKind::Code) {
                const auto parsed = parseCode(text);
                if (!parsed) {
                    out.refusal = refusalFor(decl, step.control, QStringLiteral("informe um código numérico."));
                    return out;
                }
                value = *parsed;
            }
            out.filter.add(fragment, repeated(value, fragment));
            break;
        }
        }
    }
    return out;
}

QString buildStatement(const ListingModel& model, const QString& shape, const QList<SqlChoice>& orders,
                       const QStringList& clauses, int orderItem, const FilterValues& values, int slotCount,
                       const QString& slotShape)
{
    QString sql = shape;
    if (slotCount > 0) {
        QStringList parts;
        for (int n = 1; n <= slotCount; ++n) {
            QString part = slotShape;
            part.replace(QStringLiteral("{WHERE2}"), clauses.value(1));
            part.replace(QStringLiteral("{WHERE}"), clauses.value(0));
            parts << part.replace(QStringLiteral("{N}"), QString::number(n));
        }
        sql.replace(QStringLiteral("{SLOTS}"), parts.join(QStringLiteral(" UNION ALL ")));
    }
    sql.replace(QStringLiteral("{WHERE2}"), clauses.value(1));
    sql.replace(QStringLiteral("{WHERE}"), clauses.value(0));
    for (const QueryPiece& piece : model.pieces)
        sql.replace(piece.key, chooseById(piece.choices, values.item(piece.control), piece.choices.value(0).text));
    QString order = chooseById(orders, -1);
    if (order.isEmpty())
        order = chooseById(orders, orderItem);
    sql.replace(QStringLiteral("{ORDER}"), order);
    return sql;
}

namespace {

int sourceOf(const ListingDeclaration& decl, const FilterValues& values)
{
    return decl.sourceControl.isEmpty() ? 0 : std::max(0, values.item(decl.sourceControl));
}

const SourceShape* otherShape(const ListingModel& model, int source)
{
    for (const SourceShape& s : model.otherSources)
        if (s.source == source)
            return &s;
    return nullptr;
}

const ListingChart kNoChart;

}  // namespace

ListingShape listingShape(const ListingDeclaration& decl, const ListingModel& model, const FilterValues& values)
{
    ListingShape out;
    out.model = &model;
    out.source = sourceOf(decl, values);
    out.dataset = model.dataset;
    out.layout = &model.layout;
    out.chart = &model.chart;
    out.emptyMessage = model.emptyMessage;
    if (out.source == 0)
        return out;
    const SourceShape* other = otherShape(model, out.source);
    out.chart = other ? &other->chart : &kNoChart;
    if (!other)
        return out;
    if (!other->dataset.isEmpty())
        out.dataset = other->dataset;
    if (other->layout)
        out.layout = &*other->layout;
    out.emptyMessage = other->emptyMessage;
    return out;
}

ListingStatement buildListingStatement(const ListingDeclaration& decl, const ListingModel& model,
                                       const FilterValues& values, const ListingContext& context)
{
    ListingStatement out;
    if (model.shape.isEmpty() && !model.unavailable.isEmpty()) {
        out.unavailable = model.unavailable;
        return out;
    }
    const int source = sourceOf(decl, values);
    QString shape = model.shape;
    int slotCount = model.slotCount;
    QString slotShape = model.slotShape;
    QList<SqlChoice> orders = model.orders;
    QList<ClauseStep> steps = decl.steps;
    QList<ClauseStep> second = decl.secondSteps;
    if (source > 0) {
        const SourceShape* other = otherShape(model, source);
        if (!other || other->shape.isEmpty() || source > decl.sources.size()) {
            out.unavailable = other ? other->unavailable : QString();
            return out;
        }
        shape = other->shape;
        orders = other->orders;
        slotCount = other->slotCount;
        slotShape = other->slotShape;
        steps = decl.sources[source - 1].steps;
        second = decl.sources[source - 1].secondSteps;
    }
    ListingClause first = decl.clause && source == 0 ? decl.clause(values, context, model.number)
                                                    : buildClause(decl, steps, model.number, values, context, QStringLiteral("F"));
    if (!first.refusal.isEmpty()) {
        out.refusal = first.refusal;
        return out;
    }
    QStringList clauses{first.filter.text()};
    out.params = first.filter.values();
    if (!second.isEmpty()) {
        ListingClause other = buildClause(decl, second, model.number, values, context, QStringLiteral("G"));
        if (!other.refusal.isEmpty()) {
            out.refusal = other.refusal;
            return out;
        }
        clauses << other.filter.text();
        out.params << other.filter.values();
    }
    out.sql = buildStatement(model, shape, orders, clauses, values.item(decl.orderControl), values, slotCount, slotShape);
    for (const NamedClause& named : decl.namedClauses) {
        if (!out.sql.contains(named.key))
            continue;
        ListingClause c = buildClause(decl, named.steps, model.number, values, context, named.prefix);
        if (!c.refusal.isEmpty()) {
            out = ListingStatement();
            out.refusal = c.refusal;
            return out;
        }
        out.sql.replace(named.key, c.filter.text());
        out.params << c.filter.values();
    }
    return out;
}
