#include "data/dataset/datasethelpers.h"

#include "core/dialogs.h"
#include "core/paths.h"
#include "core/userfeedback.h"
#include "core/validation.h"
#include "core/waitcursor.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/catalog.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/schema/catalogtests.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

// Keeps the dataset's controls quiet for the scope.
class ControlsOff {
public:
    explicit ControlsOff(Dataset& ds) : m_ds(ds) { m_ds.disableControls(); }
    ~ControlsOff() { m_ds.enableControls(); }

private:
    Dataset& m_ds;
};

// Runs `fn`; the message of an error meant for the user, empty when it went through.
QString failureOf(const std::function<void()>& fn)
{
    try {
        fn();
        return QString();
    } catch (const UserError& e) {
        const QString message = e.message();
        return message.isEmpty() ? QStringLiteral("?") : message;
    }
}

bool showingFailure(const std::function<void()>& fn)
{
    const QString failure = failureOf(fn);
    if (failure.isEmpty())
        return true;
    MostraMensagem(failure);
    return false;
}

void reopen(Dataset& ds, const QVariant& valor, const QString& parametro)
{
    ds.close();
    ds.setParam(parametro, valor);
    ds.open();
}

int situation(Dataset& ds, const char* field)
{
    if (!ds.hasCurrent())
        return 0;
    const Field* f = ds.findField(QString::fromLatin1(field));
    return f ? f->asInteger() : 0;
}

QString firstValue(SqlConnection& con, const QString& sql, const QList<QPair<QString, QVariant>>& params)
{
    WaitCursor wait;
    QString result;
    withTransaction(con, [&](Transaction& tx) {
        Statement st(tx, sql);
        for (const auto& [name, value] : params)
            st.bind(name, DbValue(value));
        st.execute();
        if (st.fetch())
            result = st.asString(0);
        st.close();
    });
    return result;
}

// Runs `change`, then applies the change log. Returns the database's message of a refusal (an
// exception or a refused row), empty on success. The dataset's own reconcile handler still hears
// refused rows when `forward`.
QString applyCatchingFailure(Dataset& ds, const std::function<void()>& change, bool forward)
{
    QString rowError;
    auto previous = ds.onReconcileError;
    ds.onReconcileError = [&](Dataset& d, const QString& message) {
        rowError = message;
        if (forward && previous)
            previous(d, message);
    };
    const QString failure = failureOf([&] {
        change();
        if (ds.applyUpdates(0) > 0)
            throw UserError(rowError.isEmpty() ? QStringLiteral("?") : rowError);
    });
    ds.onReconcileError = previous;
    return failure;
}

}  // namespace

// --- reopening --------------------------------------------------------------------------------

bool AbreCdsParamInteiro(Dataset& ds, qint64 valor, const QString& parametro)
{
    ControlsOff off(ds);
    return showingFailure([&] { reopen(ds, QVariant(qlonglong(valor)), parametro); });
}

bool AbreCdsParamTexto(Dataset& ds, const QString& valor, const QString& parametro)
{
    ControlsOff off(ds);
    return showingFailure([&] { reopen(ds, QVariant(valor), parametro); });
}

void AbreQryParamInteiro(Dataset& qry, qint64 valor, const QString& parametro)
{
    reopen(qry, QVariant(qlonglong(valor)), parametro);
}

void AbreQryParamTexto(Dataset& qry, const QString& valor, const QString& parametro)
{
    reopen(qry, QVariant(valor), parametro);
}

// --- records ----------------------------------------------------------------------------------

void fechaAoIncluir(Dataset& ds, Dataset& outro)
{
    ds.setProperty("dzFechaAoIncluir", QVariant::fromValue(QPointer<QObject>(&outro)));
}

void IncluiRegistroCds(Dataset& ds, const QString& parametro)
{
    WaitCursor wait;
    if (!ds.active()) {
        reopen(ds, QVariant(), parametro);  // an empty master
    } else {
        const auto other = ds.property("dzFechaAoIncluir").value<QPointer<QObject>>();
        if (auto* outro = qobject_cast<Dataset*>(other.data()))
            outro->close();
    }
    ds.append();
}

void gravaRegistro(Dataset& ds)
{
    WaitCursor wait;
    // A refused row is not shown by the dataset's handler: the caller shows the one message, the
    // row's refusal as its cause.
    const QString failure = applyCatchingFailure(ds, [&ds] { ds.post(); }, false);
    // What was typed stays pending so the user can correct it and record again.
    if (!failure.isEmpty())
        throw UserError(QStringLiteral("Transação não efetivada no banco de dados !"), failure);
}

bool GravaRegistroCds(Dataset& ds)
{
    try {
        gravaRegistro(ds);
        return true;
    } catch (const UserError& e) {
        MostraMensagem(e.message() + QStringLiteral("\r\rMensagem Original:\r") + e.cause());
        return false;
    }
}

void CancelaAlteracoes(Dataset& ds)
{
    ds.cancel();
    ds.cancelUpdates();
}

bool ExcluirRegistro(Dataset& ds)
{
    if (!ds.active()) {
        MostraMensagem(QStringLiteral("Tabela está inativa."));
        return false;
    }
    if (!ds.hasCurrent() || ds.isEmpty()) {
        MostraMensagem(QStringLiteral("Nenhum registro selecionado."));
        return false;
    }
    userFeedback().beep();
    if (PerguntaConfirmacao(QStringLiteral("Exclui ?"), MsgKind::Confirmacao, 3, 1) != MsgAnswer::Sim)
        return false;
    if (PerguntaConfirmacao(QStringLiteral("Confirma ?"), MsgKind::Confirmacao, 3, 1) != MsgAnswer::Sim)
        return false;
    WaitCursor wait;
    const QString failure = applyCatchingFailure(ds, [&ds] { ds.remove(); }, false);
    if (failure.isEmpty()) {
        MostraMensagem(QStringLiteral("EXCLUSÃO efetuada com sucesso!"));
        return true;
    }
    ds.cancelUpdates();
    MostraMensagem(QStringLiteral("Transação não efetivada no banco de dados!\r") + failure);
    return false;
}

void RefreshMantendoPosicao(Dataset& ds)
{
    ControlsOff off(ds);
    // Remember the record by its key values: a refresh rebuilds the rows.
    QStringList keys;
    QVariantList values;
    for (const Field* f : ds.fields()) {
        if (f->isKey()) {
            keys << f->name();
            values << f->value();
        }
    }
    const int recNo = ds.recNo();
    ds.refresh();
    if (!keys.isEmpty() && ds.locate(keys.join(QLatin1Char(';')), values))
        return;
    if (recNo > 0 && recNo <= ds.recordCount())
        ds.setRecNo(recNo);  // without key fields, the same position
}

bool SalvaCdsLocal(Dataset& ds, const QString& arquivo)
{
    const QString path = Paths::underRoot(QStringLiteral("Dados/") + arquivo);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool ok = showingFailure([&] {
        ds.open();
        ds.saveToFile(path);
    });
    ds.close();
    return ok;
}

// --- checks -----------------------------------------------------------------------------------

bool RegistroSelecionado(Dataset& ds)
{
    if (ds.active() && !ds.isEmpty())
        return true;
    MostraMensagem(QStringLiteral("Nenhum registro selecionado."));
    return false;
}

bool VerificaCamposObrigatorios(Dataset& ds)
{
    // What is still in an editor counts; a value its field refuses is reported as such.
    if (const QString refused = failureOf([&ds] { ds.updateRecord(); }); !refused.isEmpty()) {
        MostraMensagem(refused);
        return false;
    }
    const Field* missing = ds.firstMissingRequired();
    if (!missing)
        return true;
    MostraMensagem(requiredFieldMessage(*missing));
    emit ds.focusRequested(missing->name());
    return false;
}

bool VerificaCamposObrigatoriosDS(Dataset& ds)
{
    return VerificaCamposObrigatorios(ds);
}

bool VerificaDocPendenteCancelado(Dataset& ds)
{
    if (!ds.active()) {
        MostraMensagem(QStringLiteral("Nenhum registro selecionado."));
        return false;
    }
    switch (situation(ds, "SIT_CODIGO")) {
    case 1:
        MostraMensagem(QStringLiteral("DOCUMENTO está pendente."));
        return false;
    case 3:
        MostraMensagem(QStringLiteral("DOCUMENTO está cancelado."));
        return false;
    default:
        return true;
    }
}

bool VerificaDocCancelado(Dataset& ds)
{
    if (!ds.active()) {
        MostraMensagem(QStringLiteral("Nenhum registro selecionado."));
        return false;
    }
    if (situation(ds, "SIT_CODIGO") == 3) {
        MostraMensagem(QStringLiteral("DOCUMENTO está cancelado."));
        return false;
    }
    return true;
}

bool VerificaDocBaixadoCancelado(Dataset& ds)
{
    if (!ds.active() || ds.isEmpty()) {
        MostraMensagem(QStringLiteral("Nenhum registro selecionado "));
        return false;
    }
    switch (situation(ds, "SIT_CODIGO")) {
    case 2:
        MostraMensagem(QStringLiteral("DOCUMENTO está baixado."));
        return false;
    case 3:
        MostraMensagem(QStringLiteral("DOCUMENTO está cancelado."));
        return false;
    case 4:
        MostraMensagem(QStringLiteral("DOCUMENTO está aprovado."));
        return false;
    default:
        return true;
    }
}

bool VerificaOSConcluidaCancelada(Dataset& ds)
{
    if (!ds.active() || ds.isEmpty()) {
        MostraMensagem(QStringLiteral("Nenhum registro selecionado "));
        return false;
    }
    switch (situation(ds, "SOS_CODIGO")) {
    case 5:
        MostraMensagem(QStringLiteral("DOCUMENTO está Concluído."));
        return false;
    case 4:
        MostraMensagem(QStringLiteral("DOCUMENTO está cancelado."));
        return false;
    default:
        return true;
    }
}

// --- quick reads ------------------------------------------------------------------------------

QString ConsultaCampo(SqlConnection& con, const QString& tabela, const QString& campo, const QString& campoChave,
                      qint64 chave)
{
    WaitCursor wait;
    QString result;
    withTransaction(con, [&](Transaction& tx) { result = ConsultaCampo(tx, tabela, campo, campoChave, chave); });
    return result;
}

QString ConsultaCampoTexto(SqlConnection& con, const QString& tabela, const QString& campo,
                           const QString& campoChaveTexto, const QString& campoChaveNumero, const QString& chaveTexto,
                           qint64 chaveNumero)
{
    for (const QString* name : {&tabela, &campo, &campoChaveTexto, &campoChaveNumero})
        Catalog::requireIdentifier(*name);
    return firstValue(con,
                      QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :TEXTO AND %4 = :NUMERO")
                          .arg(campo, tabela, campoChaveTexto, campoChaveNumero),
                      {{QStringLiteral("TEXTO"), QVariant(chaveTexto)},
                       {QStringLiteral("NUMERO"), QVariant(qlonglong(chaveNumero))}});
}

bool ExisteRegistro(SqlConnection& con, const QString& sql, const QList<QPair<QString, QVariant>>& parametros)
{
    bool found = false;
    withTransaction(con, [&](Transaction& tx) {
        Statement st(tx, sql);
        for (const auto& [name, value] : parametros)
            st.bind(name, DbValue(value));
        st.execute();
        found = st.fetch();
        st.close();
    });
    return found;
}

void DefineContexto(SqlConnection& con, qint64 chave)
{
    showingFailure([&] {
        try {
            withTransaction(con, [&](Transaction& tx) {
                Statement st(tx, QStringLiteral("execute procedure set_contexto(:chave)"));
                st.bind(QStringLiteral("chave"), DbValue(qlonglong(chave)));
                st.execute();
            });
        } catch (const DbError& e) {
            throw DbError(e.message() + QStringLiteral(" na rotina setcontexto."), e.sqlCode(), e.gdsCode());
        }
    });
}

// --- transactions -----------------------------------------------------------------------------

void IniciaTransacaoGlobal(SqlConnection& con)
{
    con.startTransaction(TxOptions::readCommitted());
}

void DesfazTransacaoGlobal(SqlConnection& con, bool mostraMensagem, Dataset* ds)
{
    con.rollback();
    if (ds) {
        ds->cancel();
        ds->cancelUpdates();
    }
    if (mostraMensagem)
        MostraMensagem(kTransacoesNaoEfetivadas);
}

// --- date fields ------------------------------------------------------------------------------

void ValidaDataCampo(Field& campo, const QString& texto)
{
    const DataDigitada digitada = ::ValidaDataCampo(QStringView(texto));
    if (digitada.recusada) {
        campo.clear();
        userFeedback().dropWait();
        return;
    }
    campo.setValue(digitada.data ? QVariant(*digitada.data) : QVariant());
}

void usaValidaDataCampo(Field& campo)
{
    campo.setOnSetText([](Field& f, const QString& texto) { ValidaDataCampo(f, texto); });
}

// --- SQL fragment -----------------------------------------------------------------------------

QString SqlValorLiquidoItens(int modo)
{
    QString op;
    switch (modo) {
    case 0:
    case 4:
        op = QStringLiteral("ivd.ivd_operacao = 'V'");
        break;
    case 1:
        op = QStringLiteral("ivd.ivd_operacao = 'S'");
        break;
    case 2:
    case 3:
        op = QStringLiteral("ivd.ivd_operacao in ('V','S')");
        break;
    default:
        return QString();
    }
    const QString body = QStringLiteral(
        "case"
        " when %1 and (ivd.ivd_desconto > 0 or ivd.ivd_dtinipromocao is not null) then ivd.ivd_liquido"
        " when %1 and coalesce(ven.ven_totaldesc, 0) = 0 then ivd.ivd_total"
        " when %1 and (select coalesce(sum(i2.ivd_desconto), 0) from itensven i2"
        " where i2.ven_numero = ven.ven_numero and i2.ivd_dtinipromocao is null) = 0"
        " then (100 - (ven.ven_totaldesc / (select cast(sum(i3.ivd_total) as numeric(18,6)) from itensven i3"
        " where i3.ven_numero = ven.ven_numero and i3.ivd_dtinipromocao is null"
        " and i3.ivd_operacao in ('V','S')) * 100)) * ivd.ivd_total / 100"
        " when %1 then ivd.ivd_liquido"
        " else 0 end) - ").arg(op);
    return modo == 3 ? QStringLiteral(" (") + body : QStringLiteral(" cast(sum(") + body;
}
