// Every kind of the search windows, as data: each entry's columns, searched and order columns
// name columns of its tables, checked by the database itself on a fresh installation.
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/search/searchkind.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

QString firstTable(const QString& source)
{
    return source.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toUpper();
}

bool tableExists(Attachment& att, const QString& table)
{
    return !value(att, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'").arg(table))
                .startsWith(QLatin1Char('0'));
}

// The statement of one "Buscar por" entry with nothing bound: only its names are at stake.
QString probe(const SearchKind& k, const SearchField& f)
{
    QStringList columns;
    for (const SearchColumn& c : k.columnsFor(f))
        columns << c.expr;
    QString sql = QStringLiteral("SELECT %1 FROM %2%3").arg(columns.join(QStringLiteral(", ")), k.source, f.extraJoin);
    if (!f.searched.isEmpty())
        sql += QStringLiteral(" WHERE %1 IS NULL").arg(f.searched);
    if (!f.order.isEmpty())
        sql += QStringLiteral(" ORDER BY %1").arg(f.order);
    return sql;
}

}  // namespace

TEST(SearchKinds, EveryEntryNamesColumnsOfItsTables)
{
    TestDb db(upgradedTemplate());
    Attachment& att = db.attachment();
    QStringList wrong;
    QStringList absent;
    int checked = 0;
    for (const QList<SearchKind>* kinds : {&genericSearchKinds(), &textKeyedSearchKinds()}) {
        for (const SearchKind& k : *kinds) {
            const QString key = k.keys.first();
            if (k.source.isEmpty() || k.columns.isEmpty() && k.fields.isEmpty())
                continue;
            if (!tableExists(att, firstTable(k.source))) {
                absent << key;  // the table comes with the subsystem that uses it
                continue;
            }
            QList<SearchField> entries = k.fields;
            if (k.other)
                entries << *k.other;
            for (const SearchField& f : entries) {
                try {
                    Transaction tx(att);
                    Statement st(tx, probe(k, f));
                    st.execute();
                    ++checked;
                } catch (const std::exception& e) {
                    wrong << key + QLatin1Char('/') + f.caption + QStringLiteral(": ") + QString::fromUtf8(e.what()).left(160);
                }
            }
        }
    }
    EXPECT_EQ(wrong, QStringList());
    EXPECT_GT(checked, 100);
    EXPECT_LT(absent.size(), genericSearchKinds().size() / 2) << absent.join(u' ').toStdString();
}
