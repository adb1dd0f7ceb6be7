#include "data/schema/steplist.h"

#include "data/schema/baseschema.h"

#include <QFile>
#include <stdexcept>

StepList& StepList::step(const QString& key, const QString& description, const StepGuard& guard)
{
    m_steps.push_back({key, description, guard, {}});
    return *this;
}

StepList& StepList::sql(const QString& statement)
{
    if (m_steps.empty())
        throw std::logic_error("a statement before the first step");
    m_steps.back().statements.append(statement);
    return *this;
}

StepList& StepList::add(const QString& table, std::initializer_list<const char*> definitions)
{
    for (const char* definition : definitions)
        sql(QStringLiteral("alter table %1 add %2").arg(table, QString::fromUtf8(definition)));
    return *this;
}

StepList& StepList::add(const QString& table, const QString& type, std::initializer_list<const char*> columns)
{
    for (const char* column : columns)
        sql(QStringLiteral("alter table %1 add %2 %3").arg(table, QString::fromUtf8(column), type));
    return *this;
}

StepList& StepList::file(const QString& name)
{
    return sql(schemaSqlFile(QStringLiteral("steps/") + name));
}

StepList& StepList::baseBlock(const QString& file, const QString& name)
{
    for (const BaseBlock& block : parseBaseSchema(schemaSqlFile(QStringLiteral("base/") + file), file)) {
        if (block.name == name)
            return sql(block.sql);
    }
    throw std::runtime_error("missing base-schema block " + name.toStdString());
}

StepList& StepList::storeParameter(int code, const QString& defaultValue, const QString& values,
                                   const QString& description)
{
    return sql(QStringLiteral("insert into perfil_lojas (pfl_codigo, pfl_perfil, pfl_descricao, pfl_definicoes) "
                              "values (%1, %2, %3, %4)")
                   .arg(code)
                   .arg(sqlLiteral(defaultValue), sqlLiteral(description), sqlLiteral(values)));
}

StepList& StepList::userPermission(int code, int module, const QString& defaultValue, const QString& values,
                                   const QString& description)
{
    return sql(QStringLiteral("insert into perfil_modulossistema (pms_codigo, mds_codigo, pms_perfil, pms_descricao, "
                              "pms_definicoes) values (%1, %2, %3, %4, %5)")
                   .arg(code)
                   .arg(module)
                   .arg(sqlLiteral(defaultValue), sqlLiteral(description), sqlLiteral(values)));
}

StepList& StepList::module(int code, const QString& description)
{
    return sql(QStringLiteral("insert into modulossistema (mds_codigo, mds_descricao) values (%1, %2)")
                   .arg(code)
                   .arg(sqlLiteral(description)));
}

StepList& StepList::storeParameterRow(int code, const char* defaultValue, int number, const char* values,
                                      const QString& description)
{
    QStringList columns{QStringLiteral("pfl_codigo")};
    QStringList literals{QString::number(code)};
    if (defaultValue) {
        columns << QStringLiteral("pfl_perfil");
        literals << sqlLiteral(QString::fromUtf8(defaultValue));
    }
    columns << QStringLiteral("pfl_valor") << QStringLiteral("pfl_descricao");
    literals << QString::number(number) << sqlLiteral(description);
    if (values) {
        columns << QStringLiteral("pfl_definicoes");
        literals << sqlLiteral(QString::fromUtf8(values));
    }
    return sql(QStringLiteral("insert into perfil_lojas (%1) values (%2)")
                   .arg(columns.join(QLatin1String(", ")), literals.join(QLatin1String(", "))));
}

StepList& StepList::permissionDescription(int code, const QString& description)
{
    return sql(QStringLiteral("update perfil_modulossistema set pms_descricao = %1 where pms_codigo = %2")
                   .arg(sqlLiteral(description))
                   .arg(code));
}

SchemaCatalogue StepList::take()
{
    return std::move(m_steps);
}

QString sqlLiteral(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString schemaSqlFile(const QString& path)
{
    QFile file(QStringLiteral(":/schema/") + path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing schema SQL file " + path.toStdString());
    return QString::fromUtf8(file.readAll()).trimmed();
}
