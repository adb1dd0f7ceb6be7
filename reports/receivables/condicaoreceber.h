// The main receivables listing's choices and the query condition and order they make: fixed
// fragments with every typed value bound, lists element by element.
#pragma once

#include "data/search/sqlfilter.h"
#include "reports/listingdeclaration.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// A combo of "1 - Sim", "2 - Não", "9 - Todos".
enum class SimNao { Sim, Nao, Todos };

struct FiltrosReceber {
    QDate de, ate;
    int data = 2;       // 1 launch, 2 due, 3 payment, 4 cheque issue, 5 bank remittance
    int situacao = 1;   // 1 open ... 7 renegotiated settled
    int modelo = 1;     // 1..17
    int ordem = 1;      // 1 name, 2 city..district..name
    QDate dataServidor;
    QString loja;       // the store the store rule leaves (empty: all)
    QString formas;     // "1,2,3"
    bool formaOriginal = false;
    QString rota, zona, cobrador, vendedor, corretor, cliente, destino, bem, municipio, localidade;
    QString contaBancaria, bairro, uf, lote, cartao, resumo;
    bool clienteFiador = false;
    bool concessoes = false;  // "1 - Sim": hides concessions later than the server date
    SimNao incobraveis = SimNao::Todos, protesto = SimNao::Todos, spc = SimNao::Todos, especial = SimNao::Todos,
           cobranca = SimNao::Todos, conciliacao = SimNao::Todos, remessa = SimNao::Todos,
           renegociados = SimNao::Todos;
    int origem = 0;          // 0 all, 1..5 or 9
    QString conceito;        // a letter, empty for all
    bool valorPagoMenor = false;
    QDate deRen, ateRen;
};

// The condition, or the refusal of a code or a list that is not made of whole numbers.
ListingClause condicaoReceber(const FiltrosReceber& f);
// The order ids of `TdmRela::SqlRece01` for the model; empty for the models without an order.
QList<int> ordemReceber(const FiltrosReceber& f);
