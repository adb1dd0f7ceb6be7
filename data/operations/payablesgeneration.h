// The payables generation executor: payables of weighing entries and of service-order team
// members, always inside the caller's transaction and without messages of its own.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QString>

class OperationEnvironment;

struct TGerarProcFinanceiros {
    int IdProc = 0;
    QString Pag_documento;
    int Pag_Numero = 0;
    int Loj_Codigo = 0;
    int Cen_Codigo = 0;
    int Cre_Codigo = 0;
    int Fpg_Codigo = 0;
    int Usu_Codigo = 0;
    Currency Pag_Valor;
    QDate Pag_DataVenc;
    int Bem_Numero = 0;  // 0: none
    int Evc_Codigo = 0;  // 0: none
    QString Pcc_codigodvp;
    QString Pcc_codigocdp;
    QString Pag_TipoDoc;
    QString Ban_Conta;
    QString Pag_Historico;
    int Com_Numero = 0;
    int NumControle = 0;
    QString Pag_NotaFiscal;
    QString Pag_documentoREF;  // carried, read by no operation
};

// Runs operation IdProc (1 to 4); false with MensagemErroBD set when refused or failed.
bool executarGeracaoPagar(const TGerarProcFinanceiros& params, OperationEnvironment& env);

struct TGerarProcFinanceirosDAO {
    static bool ExecutarSql(const TGerarProcFinanceiros& GerarProcFinanceiros);
};

// Where ExecutarProcFinanceiros leaves its result for the callers that read it (the program-wide
// lResposta); an own value until wired.
void setRespostaProcFinanceiros(bool* target);
bool respostaProcFinanceiros();

bool ExecutarProcFinanceiros(const QString& Pag_documento, int Pag_Numero, int Loj_Codigo, int Cen_Codigo,
                             int Cre_Codigo, int Fpg_Codigo, int Usu_Codigo, Currency Pag_Valor, QDate Pag_DataVenc,
                             int Bem_Numero, int Evc_Codigo, const QString& Pcc_codigodvp, const QString& Pcc_codigocdp,
                             int IdProc, const QString& Pag_TipoDoc, const QString& Ban_Conta,
                             const QString& Pag_Historico, int Com_Numero, int NumControle,
                             const QString& Pag_NotaFiscal);
