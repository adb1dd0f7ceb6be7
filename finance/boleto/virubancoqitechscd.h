// QI Tech (bank 329) issues with Bradesco's rules under its own number and name; its motive
// texts are Bradesco's with QI Tech named instead.
#pragma once

#include "finance/boleto/virubancobradesco.h"

class TVIRuBancoQITechSCD : public TVIRuBancoBradesco {
public:
    explicit TVIRuBancoQITechSCD(TVIRuBanco& owner);

    QString GetLocalPagamento() override;
    using TVIRuBancoBradesco::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo) override;
};
