// The settlement of the titles gathered in Tdmr.cdsLoteRece, without the window: one payment
// date and form for all, a bank fee spread over them, one settlement number, and the money's
// arrival as one movement for the batch (unified) or one per title, in one transaction.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QList>
#include <QString>

class Tdmr;
class SqlConnection;

struct BaixaLote {
    QDate dataPagamento;
    int forma = 0;
    int loja = 0;
    QString conta;    // the store's bank account; empty for none
    QString saida;    // "B" Banco, "T" Tesouraria, "D" Terceiros, "O" Outros
    int destino = 0;
    int evento = 0;   // accounting event of the fee
    Currency tarifa;  // the bank's fee for the whole batch
    QString observacao;
    bool unifica = false;  // one movement for the batch
    bool liquido = false;  // the fee over value less discount instead of the value
};

struct TituloLote {
    int numero = 0;
    Currency valor;
    Currency desconto;
    Currency liquido;  // the net value placed in the batch
};

// The fee's share of each title, in proportion to its base (value, or value less discount) over
// the batch's net total; the shares add up to the fee exactly, the last taking the difference.
QList<Currency> rateiaTarifa(const QList<TituloLote>& titulos, Currency tarifa, bool liquido);

class ServicoBaixaLote {
public:
    ServicoBaixaLote(Tdmr& dm, SqlConnection& con);

    // Store parameter 373 as the exit letter ("T" for an unknown value, empty without it).
    static QString saidaPadrao(int loja);
    // Store parameter 221 "S": unified documents.
    static bool unificaPadrao(int loja);

    // The checks of "&Gravar" (the confirmation is the caller's); the message of the first refusal.
    QString recusa(const BaixaLote& b) const;
    // Settles the batch; on success empties cdsLoteRece. The settlement number on success, 0 otherwise.
    int baixar(const BaixaLote& b);

private:
    QList<TituloLote> titulos() const;

    Tdmr& m_dm;
    SqlConnection& m_con;
};
