// What the printout rules read from the running program: the store rows, the store
// parameters, the users and the program date. The application answers from its store,
// parameter, user and login datasets; tests answer from tables.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

// One row of the store table: its columns by name (LOJ_CODIGO, LOJ_NOMEABR, LOJ_UF, the
// store's city MUN_NOME...).
struct StoreRow {
    QHash<QString, QVariant> columns;
    QString text(const QString& column) const { return columns.value(column).toString().trimmed(); }
};

// One store parameter: its text value (CPL_PERFIL, "S" for on or a model code) and its
// number (CPL_VALOR).
struct PrintStoreParameter {
    QString text;
    Currency value;
};

class PrintContext {
public:
    virtual ~PrintContext() = default;
    virtual std::optional<StoreRow> store(int storeCode) const = 0;
    virtual std::optional<PrintStoreParameter> storeParameter(int storeCode, int parameter) const = 0;
    virtual QString loggedUserNickname() const = 0;  // USU_APELIDO of the login record
    virtual std::optional<QString> userNickname(int userCode) const = 0;
    virtual QDate programDate() const = 0;           // the server's date read at start
};
