// The operations of one library by code.
#pragma once

#include "data/operations/operation.h"

#include <QHash>

class OperationCatalogue {
public:
    // A second definition for a code is a programming error (throws std::logic_error).
    OperationCatalogue& add(OperationDef def);
    const OperationDef* find(int code) const;  // null when the library has no such operation
    QList<int> codes() const;                  // ascending

private:
    QHash<int, OperationDef> m_defs;
};

// The first library (TGerarProcedimentosBDDAO) and the second (TGerarProcedimentosBDIIDAO).
const OperationCatalogue& catalogoOperacoesI();
const OperationCatalogue& catalogoOperacoesII();
