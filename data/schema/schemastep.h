// One dated step of the schema upgrade, held as data: key, description, guard, statements.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What tells that a step's work is already in the database.
struct StepGuard {
    enum class Kind {
        None,            // the statements run whenever the step is visited
        Column,          // `relation` has column `name`
        Index,           // `relation` has index `name`
        Procedure,
        Generator,
        Table,
        Trigger,
        StoreParameter,  // PERFIL_LOJAS has row `code`
        UserPermission,  // PERFIL_MODULOSSISTEMA has row `code`
        State,           // the select in `name` gives a non-zero number: the database's own
                         // state shows the step's work, whatever the marker file says
    };
    Kind kind = Kind::None;
    QString relation;  // Column, Index: the table
    QString name;
    int code = 0;

    static StepGuard none() { return {}; }
    static StepGuard column(const QString& table, const QString& column) { return {Kind::Column, table, column, 0}; }
    static StepGuard index(const QString& table, const QString& index) { return {Kind::Index, table, index, 0}; }
    static StepGuard procedure(const QString& name) { return {Kind::Procedure, {}, name, 0}; }
    static StepGuard generator(const QString& name) { return {Kind::Generator, {}, name, 0}; }
    static StepGuard table(const QString& name) { return {Kind::Table, {}, name, 0}; }
    static StepGuard trigger(const QString& name) { return {Kind::Trigger, {}, name, 0}; }
    static StepGuard storeParameter(int code) { return {Kind::StoreParameter, {}, {}, code}; }
    static StepGuard userPermission(int code) { return {Kind::UserPermission, {}, {}, code}; }
    static StepGuard state(const QString& select) { return {Kind::State, {}, select, 0}; }

    QString toString() const;  // for logs and test names
};

struct SchemaStep {
    QString key;          // NN-dd.mm.yyyy; names the step, does not order it
    QString description;  // what the marker file stores once the step is done
    StepGuard guard;
    QStringList statements;  // one SQL statement each, PSQL bodies whole, no terminator
};

using SchemaCatalogue = std::vector<SchemaStep>;
