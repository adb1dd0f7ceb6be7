// The tables that belong to a store and are edited on the stores register's "Parâmetros" page,
// one sub-page each: fiscal terminals (cdsTerf), payment factors (cdsFato), closed periods
// (cdsEncp), employees' discount allowances (cdsCtde), receipt messages (cdsMsgc) and print
// terminals (cdsTimp). They are nested in the store's row and applied through its provider.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

class Register;
class RegisterDeclaration;
class SqlConnection;

// Adds the six details to the stores register's declaration.
RegisterDeclaration comDetalhesLoja(RegisterDeclaration loja);

// The rules no declaration says: the new rows' defaults (the working date as yyyymm, the time,
// the logged user) and the fiscal terminal's code check with its initial number.
void regrasDetalhesLoja(Register& reg, SqlConnection& con, std::function<int()> usuarioLogado,
                        std::function<QDate()> dataSistema);

// Runs the database's replication of a factor to the other stores (operation "I" adds it where
// it is missing, "A" changes it where it exists), in a transaction of its own. Throws DbError.
void replicaFator(SqlConnection& con, int fator, int plano, int forma, const QString& operacao);
