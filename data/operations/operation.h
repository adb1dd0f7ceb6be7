// One numbered operation as data: its statement, where each parameter's value comes from, what
// it returns and where that goes, whether it tells the user it succeeded, and the right it needs.
#pragma once

#include "data/fb/dbvalue.h"
#include "data/operations/gerarprocedimentosbd.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <variant>

// A statement parameter and the property it takes its value from. Money goes rounded to two
// places, dates as dates. A list property is parsed strictly as integers: the marker {NAME} in
// the statement becomes :NAME1, :NAME2 ... (null when empty) and {NAME:decl} (in an execute
// block's header, after another parameter) declares them; "({NAME:decl})" is a header of the list alone.
struct OperationBinding {
    using Property = std::variant<int TGerarProcedimentosBD::*, QString TGerarProcedimentosBD::*,
                                  Currency TGerarProcedimentosBD::*, QDate TGerarProcedimentosBD::*>;
    QString name;
    Property property;
    bool list = false;
    // A list that must name at least one number; a long one runs as several statements of at
    // most kListaMaxima numbers each, inside the same transaction.
    bool required = false;

    static constexpr int kListaMaxima = 1500;  // the database's limit for an IN list

    static OperationBinding listOf(const QString& name, QString TGerarProcedimentosBD::* property)
    {
        return {name, property, true};
    }
    static OperationBinding requiredListOf(const QString& name, QString TGerarProcedimentosBD::* property)
    {
        return {name, property, true, true};
    }
};

// A returned column and the result field it fills.
struct ResultColumn {
    enum class Type { Integer, WholeNumber, Text, Date, Time, Decimal, PositiveInteger };
    QString column;  // read by name
    QString field;
    Type type = Type::Integer;
};

class OperationEnvironment;

// A statement chosen at call time, with values of its own beyond the bindings.
struct BuiltStatement {
    BuiltStatement(const QString& text = QString()) : sql(text) {}  // NOLINT: a plain text is a statement
    QString sql;
    QList<QPair<QString, DbValue>> values;
};

struct OperationDef {
    // What the rows the statement returns go to.
    enum class Result {
        None,            // executed without reading rows
        CodigoRetorno,   // column ID of each row, the last one staying
        ValoresRetorno,  // the five columns, in order, to ValorRetorno1..5
        Dataset,         // emptied, then one record per row
    };

    int code = 0;
    QString sql;  // :NAME parameters; empty when `build` chooses the text
    QList<OperationBinding> bindings;
    bool silent = false;  // no "Transação realizada com sucesso"
    int right = 0;        // the user right the operation needs; 0 none
    QString refusal;      // when set, the call is refused with it before the database
    Result result = Result::None;
    QString dataset;               // Result::Dataset: the dataset's name ("cdsPndc")
    QList<ResultColumn> columns;   // Result::Dataset: the copy; ValoresRetorno: the five columns
    // Chooses the statement from program constants by the parameters and the program's state;
    // an empty text refuses the call.
    std::function<BuiltStatement(const TGerarProcedimentosBD&, const OperationEnvironment&)> build;
};
