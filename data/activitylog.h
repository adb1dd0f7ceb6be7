// The activity log writers: one row of LOGS per deletion, insertion, change, risk operation or
// login. writeLog() throws DbError like every database call; the named writers are thin wrappers
// for their callers that return false and leave the database's message in sUltimoErroBD().
#pragma once

#include "core/currency.h"

#include <QString>

#include <functional>

class Register;
class RegisterDeclaration;
class SqlConnection;
class Transaction;

namespace LogOperacao {
constexpr int Exclusao = 1;
constexpr int Inclusao = 2;
constexpr int Alteracao = 3;
constexpr int DeRisco = 4;
constexpr int Login = 5;
}
// "EXCLUSÃO", "INCLUSÃO", "ALTERAÇÃO", "DE RISCO", "LOGIN", else "OUTRAS".
QString nomeOperacaoLog(int operacao);

// The message of the last failed log write; callers add it to their own messages.
const QString& sUltimoErroBD();

// Inserts one row in the caller's open program-wide transaction (or commits it alone).
bool GravarLog(SqlConnection& con, int usuCodigo, int usuCodigl, int logNoRegistro, const QString& logDescricao,
               Currency logQtde, Currency logValor, const QString& logDoc, int logOperacao, const QString& logMenu);

// One log row.
class TGeraLogsUsuarios {
public:
    int IdUsuarioLog = 0;   // the logged user (USU_CODIGL)
    int IdUsuarioAlt = 0;   // the attributed user (USU_CODIGO)
    int NumRegistro = 0;
    int NumOperacao = 0;
    QString DescricaoLog;
    QString NumDoc;
    QString NumMenu;
    Currency Qtde;
    Currency Valor;
    int IdFuncionario = 0;
};

// Inserts the row in the caller's transaction, so it stands or falls with the change it
// describes; throws DbError.
void writeLog(Transaction& tx, const TGeraLogsUsuarios& log);

class TGeraLogsUsuariosDAO {
public:
    // In the caller's program-wide transaction when one is open.
    static bool ExecutarSql(SqlConnection& con, const TGeraLogsUsuarios& log);
    // In a transaction of its own, committed here.
    static bool ExecutarSqlComitando(SqlConnection& con, const TGeraLogsUsuarios& log);
};

// The row GerarLogUsuario writes, for writers that use their caller's transaction.
TGeraLogsUsuarios linhaLogUsuario(int usuarioLogado, int usuarioAlterado, int operacao, int numRegistro,
                                  const QString& descricao, const QString& menu, const QString& documento,
                                  Currency qtde, Currency valor, int funcionario);

bool GerarLogUsuario(SqlConnection& con, int usuarioLogado, int usuarioAlterado, int operacao, int numRegistro,
                     const QString& descricao, const QString& menu, const QString& documento, Currency qtde,
                     Currency valor, int funcionario);

// The activity log of a declared register as a hook of its save: one row per insertion, change
// and deletion of the master ("<prefix>-<code>-<description> - INCLUSÃO"), written in the save's
// own transaction, so a log that cannot be written refuses the save. Nothing when the
// declaration names no log.
void logRegisterChanges(Register& reg, const RegisterDeclaration& decl, std::function<int()> usuarioLogado);
