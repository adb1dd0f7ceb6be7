// Builds a period's catalogue steps as readable data, one statement per column added.
#pragma once

#include "data/schema/schemastep.h"

#include <initializer_list>

class StepList {
public:
    // Starts a step; the calls after it add its statements in running order.
    StepList& step(const QString& key, const QString& description, const StepGuard& guard);
    StepList& sql(const QString& statement);
    // One "alter table <table> add <definition>" per definition.
    StepList& add(const QString& table, std::initializer_list<const char*> definitions);
    // The same, every column with one type.
    StepList& add(const QString& table, const QString& type, std::initializer_list<const char*> columns);
    // A trigger or procedure whose text lives in the steps' SQL files.
    StepList& file(const QString& name);
    // The statement of a base-schema block (a procedure rewritten to match a repaired table).
    StepList& baseBlock(const QString& file, const QString& name);
    // Parameter rows: a store parameter of PERFIL_LOJAS, a user permission of
    // PERFIL_MODULOSSISTEMA, a module of MODULOSSISTEMA.
    StepList& storeParameter(int code, const QString& defaultValue, const QString& values,
                             const QString& description);
    StepList& userPermission(int code, int module, const QString& defaultValue, const QString& values,
                             const QString& description);
    StepList& module(int code, const QString& description);
    // A store parameter row that names only the columns it sets: a null default or values
    // leaves that column empty.
    StepList& storeParameterRow(int code, const char* defaultValue, int number, const char* values,
                                const QString& description);
    // A new description of an existing user permission.
    StepList& permissionDescription(int code, const QString& description);

    SchemaCatalogue take();

private:
    SchemaCatalogue m_steps;
};

// A text as an SQL string literal.
QString sqlLiteral(const QString& text);
// The text of a SQL file compiled into the program (":/schema/<path>"); throws when absent.
QString schemaSqlFile(const QString& path);
