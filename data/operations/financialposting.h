// The financial posting executor: the cost-centre, bank and payable rows that go with a payable,
// treasury or bank operation, written by operation code through the common executor.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QString>

class OperationEnvironment;

struct TGerarProcFinanceiroBD {
    int IdProc = 0;
    QString Tipo;  // "E" delete or reverse, "I" insert or update
    QString NumDoc;
    QString NumDocREF;
    int IdNumero = 0;
    int IdNumero2 = 0;
    int IdLoja1 = 0;
    int IdLoja2 = 0;  // carried, read by no operation
    int IdUsuario = 0;
    int IdCentro = 0;  // 0: none
    int IdFormaPag = 0;
    int IdTipo = 0;  // carried, read by no operation
    QString IdConta;
    QString IdCheque;
    int IdLote = 0;
    int IdBem = 0;  // 0: none
    int IdOS = 0;   // 0: none
    QString Historico;
    QString TipoDebCred;
    QString TipoDoc;
    QDate Data1;
    QDate Data2;
    QDate Data3;
    Currency Valor;
    Currency ValorTesourariaDinheiro;
    Currency ValorTesourariaCheque;
    Currency ValorBanco;
    bool Transacionar = false;
    QString Condicao;  // carried, read by no operation
    QString Modelo;    // carried, read by no operation
};

// Runs operation IdProc (1 to 11); false with MensagemErroBD set when refused or failed.
bool executarLancamentoFinanceiro(const TGerarProcFinanceiroBD& params, OperationEnvironment& env);

struct TGerarProcFinanceiroBDDAO {
    static bool ExecutarSql(const TGerarProcFinanceiroBD& GerarProcFinanceiroBD);
};
