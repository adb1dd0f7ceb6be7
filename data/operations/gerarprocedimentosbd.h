// The parameter object of the numbered database operations: one typed value per property, zero,
// empty or false until set. Both operation libraries read the same object; an operation reads
// only the few properties it needs.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QString>

struct TGerarProcedimentosBD {
    int IdNumero = 0;
    int IdNumero2 = 0;
    int IdNumero3 = 0;
    int IdNumero4 = 0;
    int IdPrestador = 0;
    int IdSeparador = 0;
    int IdUsuario = 0;
    int IdCentro = 0;
    int IdTipo = 0;
    int IdProc = 0;  // the operation code; read by the executor
    int IdLoja1 = 0;
    int IdLoja2 = 0;
    int IdDepartamento = 0;
    int NumDias = 0;
    int NumIntervalo = 0;
    QString Status;
    QString IdProduto;
    QString IdProdutoDestino;
    Currency Valor;
    Currency Valor2;
    QString Tabela;
    QString CVCartao;
    int IdFormaPag = 0;
    int IdFormaPag2 = 0;
    bool Transacionar = false;  // run in a transaction of its own; read by the executor
    int IdPisCofinsEnt = 0;
    int IdPisCofinsEntNew = 0;
    int IdPisCofinsSai = 0;
    int IdPisCofinsSaiNew = 0;
    int IdIPIEnt = 0;
    int IdIPISai = 0;
    int IdCnr = 0;
    int IdIcmsEnt = 0;
    int IdIcmsSai = 0;
    QDate Data1;  // only the date part is ever used
    QDate Data2;
    QDate Data3;
    int IdCfopEnt = 0;
    int IdCfopSai = 0;
    QString UF;
    QString Historico;
    int IdCliente = 0;
    int IdTurno = 0;
    int IdLote = 0;
    QString NumDoc;
    QString LoteDocs;  // comma-separated integers
    QString Situacao;
    QString NumCheque;
    QString Conta1;
    QString Conta2;
    int IdGrupo = 0;
    QString SituacaoICMSEnt;
    QString SituacaoICMSSai;
    QString Tipo;
    int IdMotivo = 0;
    Currency Qtd;
    Currency Preco;
    Currency Preco2;
    Currency Preco3;
    Currency Preco4;
    QString Modelo;
    QString Condicao;  // a yes/no letter, a note, or comma-separated integers, by operation
    Currency ValorJuros;
    Currency ValorDesconto;
    Currency ValorMulta;
    Currency QtdLote;
    int Parcela = 0;
    QString IDsGrupos;  // comma-separated integers
    QString IDsLojas;   // comma-separated integers
    QString IDPlaca;
    Currency Perc;
    // Read by the second library only.
    QString CNPJ;
    QString CNPJ2;
};

// The second library's parameter object has the same properties (its IdIpiEnt is IdIPIEnt).
using TGerarProcedimentosBDII = TGerarProcedimentosBD;
