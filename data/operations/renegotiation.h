// The receivables renegotiation executor: marks the old titles renegotiated (1) and creates the
// new instalments (2), always inside the caller's transaction and without messages of its own.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QString>

class OperationEnvironment;

struct TGerarProcRenegociacao {
    int IdProc = 0;
    QString LoteDocs;  // comma-separated numbers of the renegotiated titles
    int NumRenegociacao = 0;
    int Usu_codigo = 0;
    int Pre_codigo = 0;  // 0: none
    int Fun_codigo = 0;  // 0: none
    int Cli_codigo = 0;
    int Fpg_codigo = 0;
    int Loj_codigo = 0;
    Currency Rec_valor;
    int Rec_parcela = 0;
    QDate Rec_datavenc;
    QString Entrada;  // "S" down payment, "N" instalments
    QString Conta;
    QString Autorizacao;
    QString NSU;
    int Rec_Numero = 0;  // carried, read by no operation
    int Ven_numero = 0;  // carried, read by no operation
};

// Runs operation IdProc; false with MensagemErroBD set when refused or failed. MensagemErroBD is
// not cleared first: a caller running several steps keeps the first failure's text.
bool executarRenegociacao(const TGerarProcRenegociacao& params, OperationEnvironment& env);

struct TGerarProcRenegociacaoDAO {
    static bool ExecutarSql(const TGerarProcRenegociacao& GerarProcRenegociacao);
};
