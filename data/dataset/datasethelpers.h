// The shared routines forms use on their datasets: reopen on one parameter, add, record, undo
// and delete a record, the record and required-field checks, the document-situation guards,
// quick reads of one field and the program-wide transaction (grid sorting is in ui/gridhelpers).
// Messages go through MostraMensagem (kind 2).
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class Dataset;
class Field;
class SqlConnection;

// The failure texts of a change the database did not take, one each, as the forms spell them;
// callers add their own punctuation and the database's message.
inline const QString kTransacoesNaoEfetivadas = QStringLiteral("ATENÇÃO: Transações não efetivadas no banco de dados");
inline const QString kTransacoesNaoEfetivadasMinusculas =
    QStringLiteral("ATENÇÃO: transações não efetivadas no banco de dados");
inline const QString kTransacaoNaoEfetuada = QStringLiteral("Transação não efetuada no bancos de dados: ");

// Reopen on one parameter. The Cds forms show a failure and leave the dataset closed (false);
// the Qry forms let the exception reach the caller.
bool AbreCdsParamInteiro(Dataset& ds, qint64 valor, const QString& parametro);
bool AbreCdsParamTexto(Dataset& ds, const QString& valor, const QString& parametro);
void AbreQryParamInteiro(Dataset& qry, qint64 valor, const QString& parametro);
void AbreQryParamTexto(Dataset& qry, const QString& valor, const QString& parametro);

// Opens a closed master empty (parameter null) and appends a record. A dataset may name another
// to close first (`fechaAoIncluir`).
void IncluiRegistroCds(Dataset& ds, const QString& parametro);
void fechaAoIncluir(Dataset& ds, Dataset& outro);
// Posts and applies. Any failure (an exception or a row the database refused) leaves what the
// user typed pending, to be corrected, and throws UserError "Transação não efetivada no banco de
// dados !" with the database's message as its cause.
void gravaRegistro(Dataset& ds);
// The same for callers that take a flag: the failure is shown, with the database's message.
bool GravaRegistroCds(Dataset& ds);
void CancelaAlteracoes(Dataset& ds);
// Asks twice, deletes and applies. False when the user declined or the deletion failed, so the
// caller's action stops.
bool ExcluirRegistro(Dataset& ds);
void RefreshMantendoPosicao(Dataset& ds);
// Opens the dataset, saves it as the local cache Dados/<arquivo> under the root, closes it.
bool SalvaCdsLocal(Dataset& ds, const QString& arquivo);

bool RegistroSelecionado(Dataset& ds);
bool VerificaCamposObrigatorios(Dataset& ds);
bool VerificaCamposObrigatoriosDS(Dataset& ds);
bool VerificaDocPendenteCancelado(Dataset& ds);
bool VerificaDocCancelado(Dataset& ds);
bool VerificaDocBaixadoCancelado(Dataset& ds);
bool VerificaOSConcluidaCancelada(Dataset& ds);

// One field of the row whose key matches, as text; empty when none. Names must be identifiers
// of the program's own constants; keys are bound.
QString ConsultaCampo(SqlConnection& con, const QString& tabela, const QString& campo, const QString& campoChave,
                      qint64 chave);
QString ConsultaCampoTexto(SqlConnection& con, const QString& tabela, const QString& campo,
                           const QString& campoChaveTexto, const QString& campoChaveNumero, const QString& chaveTexto,
                           qint64 chaveNumero);
// True when the query yields a row. Values go as bound parameters (name, value).
bool ExisteRegistro(SqlConnection& con, const QString& sql, const QList<QPair<QString, QVariant>>& parametros = {});
void DefineContexto(SqlConnection& con, qint64 chave);

void IniciaTransacaoGlobal(SqlConnection& con);
void DesfazTransacaoGlobal(SqlConnection& con, bool mostraMensagem, Dataset* ds);

// The text handler of date fields: an empty mask clears the field, a date is stored, anything
// else shows "DATA inválida. Digite novamente." and clears the field.
void ValidaDataCampo(Field& campo, const QString& texto);
void usaValidaDataCampo(Field& campo);  // installs it as the field's set-text handler

// The start of the net-value expression of sold items for the sales listings (modes 0 to 4).
QString SqlValorLiquidoItens(int modo);
