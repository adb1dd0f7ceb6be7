// A new installation's first data: store 1 and the administration user 1 ("ZENTRAVOLO", every
// right), whose password the installer gives; none is built in.
#pragma once

#include <QString>

class SqlConnection;

// The environment variable an unattended installation gives the administrator's password in.
inline constexpr const char* kVariavelSenhaAdmin = "DAZUZIV_SENHA_ADMIN";

// True when the database has no user yet.
bool precisaPrimeiraInstalacao(SqlConnection& con);
// The refusal for a password the administrator cannot have (6 to 10 characters); empty when fit.
QString recusaSenhaAdmin(const QString& senha);
// Creates store 1 (when absent) and user 1 with `senha` hashed, in one transaction. Returns the
// refusal or the database's message; empty on success. Does nothing once a user exists.
QString criaPrimeiraInstalacao(SqlConnection& con, const QString& senha);
