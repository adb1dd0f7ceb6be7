// The charges a receivables listing prints for a title as of the day: days late, interest, fine,
// discount and the amount to pay. Four rules are in use; each layout names the one it applies.
#pragma once

#include "core/currency.h"

#include <QDate>

enum class RegraEncargos {
    ComMulta = 1,          // overdue by the server date, days by the workstation's date, with fine
    SoJuros = 2,           // workstation's date, interest only; the discount only lowers the total
    JurosDescontoGravado = 3,  // as 2, with the title's recorded discount when there is no financial one
    DataServidor = 4,      // server date for both test and days, recorded discount when positive
};

struct ParametrosEncargos {
    Currency taxaMensal;      // % a month
    Currency multa;           // % of the value, once
    bool descontoFinanceiro = false;  // "1 - Sim": the payment form's percentage replaces the discount
    QDate dataServidor;
    QDate dataEstacao;
};

struct TituloEncargos {
    Currency valor;
    QDate vencimento;
    Currency descontoGravado;      // REC_VALORDESC
    Currency percentualDesconto;   // FPG_DESCONTO
};

struct Encargos {
    int dias = 0;
    Currency juros;
    Currency multa;
    Currency desconto;  // four decimals, ties to even: as it enters the sums
    Currency total;     // value + interest + fine - discount, the discount worked unrounded
};

Encargos calculaEncargos(RegraEncargos regra, const ParametrosEncargos& p, const TituloEncargos& t);

// Whether the layouts of a rule print the discount as a column of its own.
inline bool imprimeDesconto(RegraEncargos regra) { return regra != RegraEncargos::SoJuros; }
inline bool temMulta(RegraEncargos regra) { return regra == RegraEncargos::ComMulta; }
