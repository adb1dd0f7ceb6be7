// The sub-pages of a store's detail tables ("Terf", "Fato", "Encp", "Ctde", "Msgc", "Timp"),
// shared by the stores register and the store configuration form.
#pragma once

#include "app/paginadetalhe.h"

class RegistroLojas;

PaginaDetalheDeclaracao paginaLoja(const QString& stem);
// The page of one of the store register's detail tables.
// `estadoCriacao` replaces the page's own state caption at creation.
PaginaDetalhe* criaPaginaLoja(const QString& stem, RegistroLojas& lojas, SqlConnection& con, QWidget* parent,
                              const QString& estadoCriacao = QString());

// The factor just saved or chosen, replicated to the other stores ("I" adds, "A" changes) in a
// transaction of its own; says how it went.
void replicaFatorNasLojas(SqlConnection& con, Dataset& fatores, const QString& operacao);
// After a factor was saved: a new one may be added to the other stores, else (or a changed one)
// changed there.
void perguntaReplicacaoFator(SqlConnection& con, Dataset& fatores, bool nova);
// "Replicador Fator": the current factor added to the other stores, when its required fields are filled.
void ReplicadorFatorClick(SqlConnection& con, Dataset& fatores);
