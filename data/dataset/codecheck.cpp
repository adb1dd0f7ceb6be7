#include "data/dataset/codecheck.h"

#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/catalog.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <optional>

CodeCheck CodeCheck::inList(const QString& list, const QString& key, const QString& message,
                            QList<QPair<QString, QString>> copies)
{
    CodeCheck c;
    c.source.kind = CodeSource::Kind::List;
    c.source.list = list;
    c.source.key = key;
    c.message = message;
    c.copies = std::move(copies);
    return c;
}

CodeCheck CodeCheck::inList(Dataset& list, const QString& key, const QString& message,
                            QList<QPair<QString, QString>> copies)
{
    CodeCheck c = inList(list.objectName(), key, message, std::move(copies));
    c.source.dataset = &list;
    return c;
}

CodeCheck CodeCheck::byQuery(const QString& sql, const QString& message, QList<QPair<QString, QString>> copies)
{
    CodeCheck c;
    c.source.kind = CodeSource::Kind::Query;
    c.source.sql = sql;
    c.source.key = QStringLiteral("CODIGO");
    c.message = message;
    c.copies = std::move(copies);
    return c;
}

CodeCheck CodeCheck::byColumn(const QString& table, const QString& keyColumn, const QString& column,
                              const QString& field, const QString& message)
{
    for (const QString* name : {&table, &keyColumn, &column})
        Catalog::requireIdentifier(*name);
    CodeCheck c = byQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :CODIGO").arg(column, table, keyColumn), message);
    c.source.table = table;
    c.source.keyColumn = keyColumn;
    c.source.column = column;
    if (!field.isEmpty()) {
        Catalog::requireIdentifier(field);
        c.copies = {{field, column}};
    }
    return c;
}

CodeCheck CodeCheck::inRegister(Dataset& reg, const QString& param, const QString& message,
                                QList<QPair<QString, QString>> copies)
{
    CodeCheck c;
    c.source.kind = CodeSource::Kind::Register;
    c.source.dataset = &reg;
    c.source.key = param;
    c.message = message;
    c.copies = std::move(copies);
    return c;
}

CodeCheck& CodeCheck::zeroIsEmpty() { acceptZero = true; return *this; }
CodeCheck& CodeCheck::clearsWhenEmpty() { clearWhenEmpty = true; return *this; }

CodeCheck& CodeCheck::search(const QString& kind, const QString& hint)
{
    searchKind = kind;
    searchHint = hint;
    return *this;
}

CodeCheck& CodeCheck::codeParameter(const QString& name) { source.key = name; return *this; }

CodeCheck& CodeCheck::bind(const QString& name, const QVariant& value)
{
    source.values.append({name, value});
    return *this;
}

namespace {

using Found = std::optional<QVariantList>;  // the copied columns' values; none: not found

Found inList(Dataset& list, const CodeCheck& c, const QVariant& code)
{
    const QString& key = c.source.key;
    if (list.lookup(key, {code}, key).isNull())
        return std::nullopt;
    QVariantList values;
    for (const auto& copy : c.copies)
        values << list.lookup(key, {code}, copy.second);
    return values;
}

Found inRegister(Dataset& reg, const CodeCheck& c, const QVariant& code)
{
    if (!AbreCdsParamInteiro(reg, code.toLongLong(), c.source.key) || reg.isEmpty())
        return std::nullopt;
    QVariantList values;
    for (const auto& copy : c.copies)
        values << reg.fieldByName(copy.second).value();
    return values;
}

Found byQuery(SqlConnection& con, const CodeCheck& c, const QVariant& code)
{
    Found found;
    auto read = [&](Transaction& tx) {
        Statement q(tx, c.source.sql);
        q.bind(c.source.key, DbValue(code));
        for (const auto& [name, value] : c.source.values)
            q.bind(name, DbValue(value));
        q.execute();
        if (!q.fetch())
            return;
        // A one-column look-up reads an empty text as nothing found.
        if (!c.source.column.isEmpty() && (q.isNull(0) || q.asString(0).isEmpty()))
            return;
        QVariantList values;
        for (const auto& copy : c.copies)
            values << q.value(q.columnIndex(copy.second));
        found = values;
    };
    if (con.inTransaction()) {
        read(*con.transaction());  // sees what the save in progress wrote
    } else {
        Transaction tx(con.attachment(), TxOptions::readOnlyCommitted());
        read(tx);
    }
    return found;
}

void clearCopies(Field& f, const CodeCheck& c)
{
    for (const auto& copy : c.copies)
        f.dataset().fieldByName(copy.first).clear();
}

}  // namespace

Field::Validate codeValidator(CodeCheck c, SqlConnection* con, ListResolver lists)
{
    if (c.source.kind == CodeSource::Kind::Query && !con)
        throw DatasetError(QStringLiteral("consulta de código sem conexão"));
    return [c = std::move(c), con, lists = std::move(lists)](Field& f, const QVariant& value) {
        // A text code is read trimmed; a blank one is no code.
        const bool text = value.typeId() == QMetaType::QString;
        const QVariant code = text ? QVariant(value.toString().trimmed()) : value;
        const bool empty = code.isNull() || (text && code.toString().isEmpty())
                           || (c.acceptZero && !text && code.toLongLong() == 0);
        if (empty) {
            if (c.clearWhenEmpty || text)
                clearCopies(f, c);
            return;
        }
        Found found;
        switch (c.source.kind) {
        case CodeSource::Kind::None:
            return;
        case CodeSource::Kind::List:
            if (!c.source.dataset && !lists)
                throw DatasetError(QStringLiteral("lista %1 indisponível").arg(c.source.list));
            found = inList(c.source.dataset ? *c.source.dataset : lists(c.source.list), c, code);
            break;
        case CodeSource::Kind::Register:
            found = inRegister(*c.source.dataset, c, code);
            break;
        case CodeSource::Kind::Query:
            found = byQuery(*con, c, code);
            break;
        }
        if (!found) {
            if (text)
                clearCopies(f, c);
            throw ValidationError(c.message);
        }
        for (int i = 0; i < c.copies.size(); ++i)
            f.dataset().fieldByName(c.copies[i].first).setValue(found->value(i));
    };
}
