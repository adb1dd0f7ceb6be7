// Athena issues through Bradesco under Bradesco's identity; its CNAB 400 remittance has its own
// header and one line per title: Bradesco's detail without the beneficiary's account.
#pragma once

#include "finance/boleto/virubancobradesco.h"

class TVIRuBancoAthenaBradesco : public TVIRuBancoBradesco {
public:
    using TVIRuBancoBradesco::TVIRuBancoBradesco;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    static QStringList ProblemasDeLayout();
};
