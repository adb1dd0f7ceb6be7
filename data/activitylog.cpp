#include "data/activitylog.h"

#include "data/dataset/register.h"
#include "data/dataset/registerdeclaration.h"

#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

namespace {

QString& lastError()
{
    static QString text;  // the one program-wide sUltimoErroBD
    return text;
}

const QString kInsert = QStringLiteral(
    "INSERT INTO LOGS (LOG_NUMERO, LOG_DATA, LOG_HORA, USU_CODIGO, USU_CODIGL, LOG_NOREGISTRO, LOG_DESCRICAO, "
    "LOG_QTDE, LOG_VALOR, LOG_DOC, LOG_OPERACAO, LOG_MENU, FUN_CODIGO) "
    "VALUES (GEN_ID(GEN_NUMEROLOG, 1), CURRENT_DATE, CURRENT_TIME, :USU_CODIGO, :USU_CODIGL, :LOG_NOREGISTRO, "
    ":LOG_DESCRICAO, :LOG_QTDE, :LOG_VALOR, :LOG_DOC, :LOG_OPERACAO, :LOG_MENU, :FUN_CODIGO)");

void insert(Transaction& tx, const TGeraLogsUsuarios& log, bool withEmployee)
{
    Statement st(tx, kInsert);
    st.bind("USU_CODIGO", log.IdUsuarioAlt);
    st.bind("USU_CODIGL", log.IdUsuarioLog);
    st.bind("LOG_NOREGISTRO", log.NumRegistro);
    st.bind("LOG_DESCRICAO", log.DescricaoLog.left(300));
    st.bind("LOG_QTDE", log.Qtde.rounded(2));
    st.bind("LOG_VALOR", log.Valor.rounded(2));
    st.bind("LOG_DOC", log.NumDoc.left(10));
    st.bind("LOG_OPERACAO", log.NumOperacao);
    st.bind("LOG_MENU", log.NumMenu);
    st.bind("FUN_CODIGO", withEmployee ? DbValue(log.IdFuncionario) : DbValue());
    st.execute();
}

bool guarded(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const UserError& e) {
        lastError() = e.message();
    } catch (const std::exception& e) {  // the writers never raise, whatever failed
        lastError() = QString::fromLocal8Bit(e.what());
    }
    return false;
}

}  // namespace

void writeLog(Transaction& tx, const TGeraLogsUsuarios& log)
{
    insert(tx, log, true);
}

QString nomeOperacaoLog(int operacao)
{
    switch (operacao) {
    case 1: return QStringLiteral("EXCLUSÃO");
    case 2: return QStringLiteral("INCLUSÃO");
    case 3: return QStringLiteral("ALTERAÇÃO");
    case 4: return QStringLiteral("DE RISCO");
    case 5: return QStringLiteral("LOGIN");
    default: return QStringLiteral("OUTRAS");
    }
}

const QString& sUltimoErroBD()
{
    return lastError();
}

bool GravarLog(SqlConnection& con, int usuCodigo, int usuCodigl, int logNoRegistro, const QString& logDescricao,
               Currency logQtde, Currency logValor, const QString& logDoc, int logOperacao, const QString& logMenu)
{
    TGeraLogsUsuarios log;
    log.IdUsuarioAlt = usuCodigo;
    log.IdUsuarioLog = usuCodigl;
    log.NumRegistro = logNoRegistro;
    log.DescricaoLog = logDescricao;
    log.Qtde = logQtde;
    log.Valor = logValor;
    log.NumDoc = logDoc;
    log.NumOperacao = logOperacao;
    log.NumMenu = logMenu;
    return guarded([&] { withTransaction(con, [&](Transaction& tx) { insert(tx, log, false); }); });
}

bool TGeraLogsUsuariosDAO::ExecutarSql(SqlConnection& con, const TGeraLogsUsuarios& log)
{
    return guarded([&] { withTransaction(con, [&](Transaction& tx) { insert(tx, log, true); }); });
}

bool TGeraLogsUsuariosDAO::ExecutarSqlComitando(SqlConnection& con, const TGeraLogsUsuarios& log)
{
    return guarded([&] {
        Transaction tx(con.attachment());
        insert(tx, log, true);
        tx.commit();  // a failed commit is a failed write; the destructor rolls back
    });
}

bool GerarLogUsuario(SqlConnection& con, int usuarioLogado, int usuarioAlterado, int operacao, int numRegistro,
                     const QString& descricao, const QString& menu, const QString& documento, Currency qtde,
                     Currency valor, int funcionario)
{
    return TGeraLogsUsuariosDAO::ExecutarSql(con, linhaLogUsuario(usuarioLogado, usuarioAlterado, operacao, numRegistro,
                                                                  descricao, menu, documento, qtde, valor, funcionario));
}

TGeraLogsUsuarios linhaLogUsuario(int usuarioLogado, int usuarioAlterado, int operacao, int numRegistro,
                                  const QString& descricao, const QString& menu, const QString& documento,
                                  Currency qtde, Currency valor, int funcionario)
{
    TGeraLogsUsuarios log;
    log.IdUsuarioLog = usuarioLogado;
    log.IdUsuarioAlt = usuarioAlterado;
    log.NumOperacao = operacao;
    log.NumRegistro = numRegistro;
    log.DescricaoLog = descricao;
    log.NumMenu = menu;
    log.NumDoc = documento;
    log.Qtde = qtde;
    log.Valor = valor;
    log.IdFuncionario = funcionario;
    return log;
}

void logRegisterChanges(Register& reg, const RegisterDeclaration& decl, std::function<int()> usuarioLogado)
{
    if (!decl.log().isSet())
        return;
    const ActivityLogDeclaration log = decl.log();
    const QString key = decl.keyField();
    const QString description = decl.description();
    const QString source = reg.dsp().source();
    auto previous = reg.afterNumbering;
    reg.afterNumbering = [previous, log, key, description, source, usuarioLogado](SqlProvider::UpdateRecord& r) {
        if (previous)
            previous(r);
        if (r.source != source)
            return;
        const int logado = usuarioLogado ? usuarioLogado() : 0;
        const qint64 codigo = r.newValue(key).toLongLong();
        int operacao = LogOperacao::Alteracao;
        if (r.kind == SqlProvider::UpdateKind::Insert)
            operacao = LogOperacao::Inclusao;
        else if (r.kind == SqlProvider::UpdateKind::Delete)
            operacao = LogOperacao::Exclusao;
        const QString text = description.isEmpty() ? QString() : r.newValue(description).toString();
        writeLog(r.tx, linhaLogUsuario(logado, logado, operacao, int(codigo),
                                       QStringLiteral("%1-%2-%3 - %4")
                                           .arg(log.prefix)
                                           .arg(codigo)
                                           .arg(text, nomeOperacaoLog(operacao)),
                                       log.menu, QString::number(codigo), Currency(1), Currency(1), 0));
    };
}
