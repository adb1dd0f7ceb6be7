// BRB (bank 070): the barcode's free field is the 25-digit ASBACE key (agency, account,
// modality, a six-digit number and the bank number, closed by a modulo 10 and a modulo 11
// digit); the same key gives the printed nosso número.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoBRB : public TVIRuBancoClass {
public:
    explicit TVIRuBancoBRB(TVIRuBanco& owner);

    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;

    QString MontarChaveASBACE(const TVIRuTitulo& titulo);
    // The two check digits of the key's first 23 digits.
    static QString CalculaDigitosChaveASBACE(const QString& digitos23);
};
