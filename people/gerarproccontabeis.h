// An accounting entry posted by another subsystem: the parameter object and its executor, which
// write the entry header (LANCCONTABIL) keyed by the source document and its debit and credit
// items (ITENSLANCCONTABIL). The one posting executor of the program.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QString>
#include <functional>

class SqlConnection;
class Transaction;

class TGerarProcContabeis {
public:
    int UsuCodigo = 0;
    QString LcoChave;     // the source document's key ("RC" + a title number)
    QString PcdCodigo;    // debit account of a two-sided entry
    QString PccCodigo;    // credit account of a two-sided entry
    QString PccCodigodc;  // the account of a single-side item
    Currency LcoValor;
    int EvcCodigo = 0;
    QString LcoTipo;      // side of a single-side item: "1" debit, "2" credit
    QDate LcoData;
    int LojCodigo = 0;
    int CenCodigo = 0;
    QString LcoHistorico;
    int TerCodigo = 0;    // the counterparty (a customer, a supplier)
    QString LcoAcao;      // "I" insert, "A" alter, "E" delete
};

class TGerarProcContabeisDAO {
public:
    explicit TGerarProcContabeisDAO(SqlConnection& con) : m_con(con) {}

    // Two-sided: "I" replaces the key's entry by a new one with the debit and the credit item;
    // "A" rewrites the items of the existing entry; "E" deletes it. False, keeping the reason in
    // sUltimoErroBD, when an account is missing or the database refuses.
    bool ExecutarSql_1F(const TGerarProcContabeis& p);
    // Single-side: the key's entry, found or created, gets ("I"), changes ("A") or loses ("E")
    // the item of PccCodigodc on side LcoTipo.
    bool ExecutarSql_DC(const TGerarProcContabeis& p);
    // Deletes the entry of the key with its items.
    bool ExecutarSql_Excluir(const TGerarProcContabeis& p);

    QString sUltimoErroBD;

private:
    bool executa(const std::function<void(Transaction&)>& trabalho);
    SqlConnection& m_con;
};
