// PenseBank, which issues its slips on Banco do Brasil's collection: Banco do Brasil's rules
// under its own name, with its own slip texts and the interest code "0" accepted.
#pragma once

#include "finance/boleto/virubancobrasil.h"

class TVIRuBancoPenseBank : public TVIRuBancoBrasil {
public:
    explicit TVIRuBancoPenseBank(TVIRuBanco& owner);

    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    QString MontarCampoCarteira(const TVIRuTitulo& titulo) override;
};
