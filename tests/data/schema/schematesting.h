// Helpers of the schema tests: run SQL, read one value, and the upgraded template database.
#pragma once

#include "data/fb/attachment.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "core/inifile.h"
#include "data/schema/atualizarbanco.h"
#include "data/schema/catalogue.h"
#include "data/schema/upgrademarker.h"
#include "tests/support/db/testdb.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>

// Runs statements, each committed on its own.
inline void exec(Attachment& att, const QStringList& statements)
{
    for (const QString& sql : statements) {
        Transaction tx(att);
        Statement q(tx, sql);
        q.execute();
        tx.commit();
    }
}

// The first column of the first row as text: "null" for NULL, "none" when there is no row.
// Numbers come exact ("12.50"), CHAR trimmed.
inline QString value(Attachment& att, const QString& sql)
{
    Transaction tx(att, TxOptions::readOnlyCommitted());
    Statement q(tx, sql);
    q.execute();
    if (!q.fetch())
        return QStringLiteral("none");
    return q.isNull(0) ? QStringLiteral("null") : q.asString(0);
}

// Every row, its columns joined by "|".
inline QStringList rows(Attachment& att, const QString& sql)
{
    Transaction tx(att, TxOptions::readOnlyCommitted());
    Statement q(tx, sql);
    q.execute();
    QStringList all;
    while (q.fetch()) {
        QStringList columns;
        for (int i = 0; i < q.columnCount(); ++i)
            columns << (q.isNull(i) ? QStringLiteral("null") : q.asString(i));
        all << columns.join(QLatin1Char('|'));
    }
    return all;
}

// A column's type code and length, "37:40"; "none" when the column is absent.
inline QString columnType(Attachment& att, const QString& table, const QString& column)
{
    return value(att, QStringLiteral("select f.rdb$field_type || ':' || coalesce(f.rdb$character_length, 0) "
                                     "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                                     "where rf.rdb$relation_name = '%1' and rf.rdb$field_name = '%2'")
                          .arg(table, column));
}

// Marks every step of the catalogue done in the root's marker file, in one write: a start on an
// upgraded database then has nothing to visit (writing step by step costs seconds).
inline void markEveryStep(const QString& root)
{
    QDir().mkpath(QFileInfo(MarcadorAtualizacao::caminho(root)).absolutePath());
    IniFile ini(MarcadorAtualizacao::caminho(root));
    for (const SchemaStep& step : catalogoAtualizacao())
        ini.writeString(QStringLiteral("Atualização"), QStringLiteral("Data->") + step.key, step.description);
    if (!ini.save())
        throw std::runtime_error(ini.errorString().toStdString());
}

// A database that has been through the whole upgrade once, copied for each test.
inline TestDbTemplate upgradedTemplate()
{
    TestDbTemplate t;
    t.name = QStringLiteral("schema-upgraded");
    t.version = versaoEsquema();
    t.build = [](Attachment& att) {
        QTemporaryDir root;
        const ResultadoAtualizacao r = AtualizarBanco(att, root.path());
        if (!r.ok || !r.falhas.isEmpty() || !r.ausentes.isEmpty())
            throw std::runtime_error(("upgrade of the template failed: " + r.erro + r.falhas.join(QLatin1Char('\n'))
                                      + r.ausentes.join(QLatin1Char('\n')))
                                         .toStdString());
    };
    return t;
}
