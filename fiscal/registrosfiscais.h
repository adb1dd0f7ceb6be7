// The registers of the fiscal module: the monthly assessment adjustments and credit controls
// that the SPED files carry beside the documents (IPI adjustments "Ajip", PIS/COFINS
// contribution adjustments "Ajpc", PIS/COFINS credits of earlier periods "Cspc").
#pragma once

#include "data/modules/registrosdeclarados.h"

// An electronic document's access key taken apart by position: the model (21-22), the series
// without leading zeros (23-25) and the number (26-34). Not valid unless 44 digits.
struct ChaveDocumento {
    QString modelo;
    QString serie;
    qint64 numero = 0;
    bool valida = false;
};
ChaveDocumento divideChaveDocumento(const QString& chave);

class RegistrosFiscais : public RegistrosDeclarados {
public:
    RegistrosFiscais(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto);

private:
    // The series, number and species a document's access key gives.
    void preencheDaChave(Dataset& ds, const QString& chave);
    // Recomputes the presumed credit when one of the two stock values is set to `novo`.
    Field::Validate creditoPresumido(const QString& campo);
};
