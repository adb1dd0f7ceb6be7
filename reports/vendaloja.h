// The sales and receipts of every store for an apportionment, and one store's share of them
// (Tdmrg.SqlVendaLoja). The conditions are structured filters over VENDAS (A), NOTASFISCAIS (B)
// and CONTASRECEBER (C); an empty one is absent. Give the three filters different prefixes.
#pragma once

#include "core/currency.h"
#include "data/search/sqlfilter.h"

#include <QList>

class SqlConnection;

struct VendaLojaRow {
    int codigo = 0;          // the store
    Currency valorVda;       // its sales
    Currency valorRec;       // its receipts
};

struct VendaLoja {
    QList<VendaLojaRow> rows;        // by store
    Currency totalVendas;
    Currency totalRecebimentos;
    Currency participacao;           // the store's share in per cent (four places); 0 without a base
};

// origemRat "V" shares by sales, "R" by receipts. With parameter 103 of the login store "N"
// the sales are the support exits and the invoices instead of the sales documents.
VendaLoja SqlVendaLoja(SqlConnection& connection, const SqlFilter& condicaoA, const SqlFilter& condicaoB,
                       const SqlFilter& condicaoC, const QString& origemRat, int idLoja, const QString& perfil103);
