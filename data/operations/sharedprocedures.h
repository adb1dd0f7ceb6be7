// The database procedures that many forms share through the auxiliary data module: stock
// reversal, the activity log and the booklet reader. All run in the caller's transaction and
// let the database's error (DbError) reach the caller, except FReaderCarne, which tells the user.
#pragma once

#include "core/currency.h"

#include <QList>
#include <QString>

class ResultSink;
class Transaction;

// Undoes the stock effect of document `Numero` of kind `Opcao` ("V" sale, "T" transfer ...).
void Estornar_Estoque(Transaction& tx, int Numero, const QString& Opcao);
// The same for a warehouse document ("E" entry, "S" output, "T" transfer, "L" allocation).
void Estornar_Estoque_insumos(Transaction& tx, int Numero, const QString& Opcao);
// The same for a production document ("E" entry, "S" output).
void Estornar_Estoque_producao(Transaction& tx, int Numero, const QString& Opcao);
// The same for an external stock control.
void Estornar_Estoque_Externo(Transaction& tx, int Numero);

// One activity-log row; log_operacao 1 deletion, 2 insertion, 3 change, 4 risk, 5 login.
void GerarLogs(Transaction& tx, int usu_codigo, int log_noregistro, const QString& log_descricao,
               Currency log_qtde, Currency log_valor, const QString& log_doc, int log_operacao);

// Fills cdsCarn with the booklet instalments of customer iIDcli in sale iIDdav (open titles, and
// settled ones too when store parameter 220 is "S"); true when there is at least one. A failure
// shows "Erro: " and the reason and gives false.
bool FReaderCarne(Transaction& tx, int iIDcli, int iIDdav, bool loj_perfil220, ResultSink& cdsCarn);

// qrInfoCanR: whether the store has open reservations at least loj_NoDias days old.
bool qrInfoCanR(Transaction& tx, int loj_codigo, Currency loj_NoDias);

// qrCons_ValorLimiteMensal: the customer's open titles in the store summed by month of due date,
// the largest sum first.
struct ValorMensal {
    int ANO = 0;
    int MES = 0;
    Currency VALORMENSAL;
};
QList<ValorMensal> qrCons_ValorLimiteMensal(Transaction& tx, int cli_codigo, int loj_codigo);

// qrInfoEncp: whether the store closed the period yyyymm.
bool qrInfoEncp(Transaction& tx, int ECP_ANOMES, int LOJ_CODIGO);

// qr4Prod: each product accounting code with its current stock summed over every store.
struct EstoquePorCodigo {
    int CODIGO = 0;
    Currency QTD;
};
QList<EstoquePorCodigo> qr4Prod(Transaction& tx);
