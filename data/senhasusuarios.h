// Users' passwords in the database: storing a new one as a hash, and checking a typed one
// against the user's row. A row still holding the older scrambled form is accepted once and
// rewritten as a hash at that successful check.
#pragma once

#include "core/passwordattempts.h"

#include <QString>

class SqlConnection;

// Stores `senha` hashed for user `usuario` in a transaction of its own and marks the row
// converted (USU_CRIPTOGRAFIA "S"). Mode "T" touches only a row not converted yet. A failure
// rolls back and shows "ATENÇÃO: Transação cancelada." with the database's message; false then.
bool AtualizaSenhasUsuarios(SqlConnection& con, int usuario, const QString& senha, const QString& modo);

enum class SenhaConferida { Confere, NaoConfere, UsuarioAusente };

// Reads the user's row now and compares in constant time. Throws DbError when the database
// cannot be read.
SenhaConferida conferirSenhaUsuario(SqlConnection& con, int usuario, const QString& senha);

// Keeps each user's wrong passwords in a row and the time of the last one in the database
// (USUARIOS_FALHAS_LOGIN), where every workstation and every start sees them. A database that
// cannot be read counts as no failures: the password check itself then fails.
void guardaTentativasNoBanco(PasswordAttempts& tentativas, SqlConnection& con);
