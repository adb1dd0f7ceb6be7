// The registers of the customer module: the customer with its references, instalment limits per
// store and contacts; the delivery routes with their districts and staff; spouses, employers,
// references, localities, municipalities, countries and remote database addresses. Each is a
// declaration; the document, address and link rules of a customer are this module's code.
#pragma once

#include "data/modules/registrosdeclarados.h"

class RegistrosClientes : public RegistrosDeclarados {
public:
    RegistrosClientes(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto);

protected:
    void regras(const QString& stem, Register& reg) override;

private:
    void regrasCliente(Register& reg);
};

// The history summary's fixed statements, each with its values bound (what a free statement
// text used to carry).
enum class ConsultaCliente {
    ReceberEmAberto,  // QTD, TOTAL of the customer's open receivables
    ReceberVencido,   // QTD, TOTAL of those due before the date
    Compras,          // QTD, TOTAL, MAIOR, MENOR, PRIMEIRA, ULTIMA of its sales
};
QString sqlConsultaCliente(ConsultaCliente consulta);
