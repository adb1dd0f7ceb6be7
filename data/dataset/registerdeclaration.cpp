#include "data/dataset/registerdeclaration.h"

#include "data/fb/catalog.h"

RegisterDeclaration::RegisterDeclaration(QString stem, QString table, QString keyField)
    : m_stem(std::move(stem)), m_table(std::move(table)), m_key(std::move(keyField))
{
    Catalog::requireIdentifier(m_table);
    for (const QString& part : m_key.split(QLatin1Char(';')))  // a key of several columns: "A;B"
        Catalog::requireIdentifier(part);
}

RegisterDeclaration& RegisterDeclaration::caption(const QString& text) { m_caption = text; return *this; }

RegisterDeclaration& RegisterDeclaration::generator(const QString& name)
{
    Catalog::requireIdentifier(name);
    m_generator = name;
    return *this;
}

RegisterDeclaration& RegisterDeclaration::module(int profile) { m_module = profile; return *this; }

RegisterDeclaration& RegisterDeclaration::descriptionField(const QString& name)
{
    Catalog::requireIdentifier(name);
    m_description = name;
    return *this;
}

RegisterDeclaration& RegisterDeclaration::listing(const QString& title) { m_listing.title = title; return *this; }

RegisterDeclaration& RegisterDeclaration::listing(const QString& title, const QString& sql)
{
    m_listing = {title, sql};
    return *this;
}

RegisterDeclaration& RegisterDeclaration::textSearch(const QString& sql) { m_textSearch = sql; return *this; }

RegisterDeclaration& RegisterDeclaration::saveOnEnter(const QString& field)
{
    Catalog::requireIdentifier(field);
    m_saveOnEnter = field;
    return *this;
}

RegisterDeclaration& RegisterDeclaration::focusOnAdd(const QString& field)
{
    Catalog::requireIdentifier(field);
    m_focusOnAdd = field;
    return *this;
}

RegisterDeclaration& RegisterDeclaration::keysLine(const QString& text) { m_keysLine = text; return *this; }

RegisterDeclaration& RegisterDeclaration::relabel(const QString& field, const QString& label)
{
    for (FieldDeclaration& f : m_fields) {
        if (f.name.compare(field, Qt::CaseInsensitive) == 0)
            f.label = label;
    }
    return *this;
}

RegisterDeclaration& RegisterDeclaration::questionAfterInsert(const QString& text)
{
    m_questionAfterInsert = text;
    return *this;
}

RegisterDeclaration& RegisterDeclaration::activityLog(const QString& menu, const QString& prefix)
{
    m_log = {menu, prefix};
    return *this;
}

RegisterDeclaration& RegisterDeclaration::pages(const QStringList& captions)
{
    m_pages = captions;
    return *this;
}

RegisterDeclaration& RegisterDeclaration::detail(DetailDeclaration detail)
{
    if (!detail.table.isEmpty())  // no table: a read-only detail
        Catalog::requireIdentifier(detail.table);
    for (const QString& key : detail.keyFields.split(QLatin1Char(';')))
        Catalog::requireIdentifier(key);
    if (!detail.generator.isEmpty())
        Catalog::requireIdentifier(detail.generator);
    if (!detail.duplicateField.isEmpty())
        Catalog::requireIdentifier(detail.duplicateField);
    m_details.append(std::move(detail));
    m_decoratedDetail = -1;
    return *this;
}

QString RegisterDeclaration::detailSql(const DetailDeclaration& detail) const
{
    if (!detail.sql.isEmpty())
        return detail.sql;
    const QStringList keys = detail.keyFields.split(QLatin1Char(';'));
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = :%2 ORDER BY %3")
        .arg(detail.table, m_key, keys.join(QStringLiteral(", ")));
}

QString RegisterDeclaration::pageCaption(int page) const
{
    if (page <= 0)
        return m_dataPage.isEmpty() ? QStringLiteral("Dados") : m_dataPage;
    return m_pages.value(page - 1, QStringLiteral("Dados %1").arg(page + 1));
}

RegisterDeclaration& RegisterDeclaration::field(const QString& name, const QString& label)
{
    Catalog::requireIdentifier(name);
    FieldDeclaration f;
    f.name = name;
    f.label = label;
    m_fields.append(f);
    m_decoratedDetail = -1;
    return *this;
}

RegisterDeclaration& RegisterDeclaration::detailField(const QString& name, const QString& label)
{
    Q_ASSERT(!m_details.isEmpty());
    Catalog::requireIdentifier(name);
    FieldDeclaration f;
    f.name = name;
    f.label = label;
    m_details.last().fields.append(f);
    m_decoratedDetail = int(m_details.size()) - 1;
    return *this;
}

FieldDeclaration& RegisterDeclaration::last()
{
    if (m_decoratedDetail >= 0)
        return m_details[m_decoratedDetail].fields.last();
    Q_ASSERT(!m_fields.isEmpty());
    return m_fields.last();
}

RegisterDeclaration& RegisterDeclaration::select(const QString& sql) { m_select = sql; return *this; }
RegisterDeclaration& RegisterDeclaration::keepsCodigoRetorno() { m_setsCodigoRetorno = false; return *this; }

RegisterDeclaration& RegisterDeclaration::secondNumber(const QString& generator, const QString& field)
{
    Catalog::requireIdentifier(generator);
    Catalog::requireIdentifier(field);
    m_secondGenerator = generator;
    m_secondField = field;
    return *this;
}

RegisterDeclaration& RegisterDeclaration::numbersOnlyProvisional() { m_provisionalOnly = true; return *this; }
RegisterDeclaration& RegisterDeclaration::encrypted() { last().encrypted = true; return *this; }

RegisterDeclaration& RegisterDeclaration::width(int characters) { last().width = characters; return *this; }
RegisterDeclaration& RegisterDeclaration::mask(const QString& format) { last().mask = format; return *this; }
RegisterDeclaration& RegisterDeclaration::hint(const QString& text) { last().hint = text; return *this; }
RegisterDeclaration& RegisterDeclaration::group(const QString& caption) { last().group = caption; return *this; }
RegisterDeclaration& RegisterDeclaration::required() { last().required = true; return *this; }
RegisterDeclaration& RegisterDeclaration::readOnly() { last().readOnly = true; return *this; }
RegisterDeclaration& RegisterDeclaration::upperCase() { last().upperCase = true; return *this; }
RegisterDeclaration& RegisterDeclaration::multiLine() { last().multiLine = true; return *this; }
RegisterDeclaration& RegisterDeclaration::secret() { last().secret = true; return *this; }
RegisterDeclaration& RegisterDeclaration::dataPage(const QString& caption) { m_dataPage = caption; return *this; }
RegisterDeclaration& RegisterDeclaration::page(int index) { last().page = index; return *this; }

RegisterDeclaration& RegisterDeclaration::at(int row, int column)
{
    last().row = row;
    last().column = column;
    return *this;
}

RegisterDeclaration& RegisterDeclaration::choices(QList<QPair<QString, QString>> codes) { last().choices = std::move(codes); return *this; }

RegisterDeclaration& RegisterDeclaration::code(CodeCheck check) { last().code = std::move(check); return *this; }

RegisterDeclaration& RegisterDeclaration::validator(Field::Validate check) { last().validator = std::move(check); return *this; }
RegisterDeclaration& RegisterDeclaration::notInGrid() { last().inGrid = false; return *this; }
RegisterDeclaration& RegisterDeclaration::blankAsNull() { last().blankAsNull = true; return *this; }

const FieldDeclaration* RegisterDeclaration::findField(const QString& name) const
{
    for (const FieldDeclaration& f : m_fields) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

QString RegisterDeclaration::selectSql() const
{
    if (!m_select.isEmpty())
        return m_select;
    QString columns = QStringLiteral("T.*");
    for (const FieldDeclaration& f : m_fields) {
        const CodeSource& s = f.code.source;
        if (s.table.isEmpty() || f.code.copies.isEmpty())
            continue;
        columns += QStringLiteral(", (SELECT L.%1 FROM %2 L WHERE L.%3 = T.%4) AS %5")
                       .arg(s.column, s.table, s.keyColumn, f.name, f.code.copies.first().first);
    }
    return QStringLiteral("SELECT %1 FROM %2 T WHERE T.%3 = :%3").arg(columns, m_table, m_key);
}

QString RegisterDeclaration::textSearchSql() const
{
    if (!m_textSearch.isEmpty())
        return m_textSearch;
    return QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 CONTAINING :TEXTO ORDER BY %2")
        .arg(m_key, m_description, m_table);
}

QString RegisterDeclaration::listingSql() const
{
    if (!m_listing.sql.isEmpty())
        return m_listing.sql;
    return QStringLiteral("SELECT %1 AS CODIGO, %2 AS DESCRICAO FROM %3 ORDER BY %2").arg(m_key, m_description, m_table);
}
