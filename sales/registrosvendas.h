// The document trees of the sales data module as declarations: the DAV header cdsVend with its
// seven nested details, each numbered from its generator when saved. The module adds the rules a
// declaration cannot say (Tdmv) once a tree is built.
#pragma once

#include "data/modules/registrosdeclarados.h"

#include <functional>

class RegistrosVendas : public RegistrosDeclarados {
public:
    RegistrosVendas(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto);

    // Runs once for each tree when it is built (stem, its register).
    std::function<void(const QString&, Register&)> aoConstruir;

    // The DAV header select (qrVend) and the items select (qrItve), by :VEN_NUMERO.
    static QString sqlVend();
    static QString sqlItve();

protected:
    void regras(const QString& stem, Register& reg) override;
};
