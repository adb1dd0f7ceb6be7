// The credit side of a customer: what remains of the limit, the purchases (sales documents or
// fiscal exits by store parameter 103) with their receivable figures, and the sales channels.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QString>
#include <optional>

class Dataset;
class RegistrosClientes;
class SqlConnection;

// The limit less the open titles that are neither cards ("4") nor finance companies ("6"); with
// no such title the limit itself. A failure shows "Erro. " and its text and gives nothing.
std::optional<Currency> creditoRestante(SqlConnection& con, qint64 cliente, Currency limite);

// The sales channel's name ("OUTROS" for a code outside the table).
QString canalVenda(int codigo);

// Parameter 103 "S", "P" or "L" reads the sales documents, anything else the fiscal exits.
bool comprasDeVendas(const QString& parametro103);
// The purchase list of the customer (cdsPesqVdsa), newest first; "Busca sem resultado!" when empty.
Dataset& comprasCliente(RegistrosClientes& registros, qint64 cliente, const QString& parametro103, const QDate& hoje);
// The collection revisits of the customer (cdsPesqRema), by entry date; "Busca sem resultado!" when
// empty.
Dataset& remarcacoesCliente(RegistrosClientes& registros, qint64 cliente);
