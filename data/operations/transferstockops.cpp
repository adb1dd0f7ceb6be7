// Transfer, stock, weighing and freight-document operations.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"

namespace {
using P = TGerarProcedimentosBD;
}

void addTransferStockOperations(OperationCatalogue& c)
{
    // The login cancels the store's reservations left open for too long.
    c.add({.code = 15,
           .sql = QStringLiteral("execute procedure canc_reservas_logando(:LOJA, :USUARIO, :DIAS)"),
           .bindings = {{"LOJA", &P::IdLoja1}, {"USUARIO", &P::IdUsuario}, {"DIAS", &P::NumDias}},
           .silent = true});
}
