// Sisprime (bank 084): Uniprime with its own number, a protest or negativation instruction
// derived from the title, the payer's address split into its fields, a message record for every
// message line, the company code of the return checked against the agreement, and six motive
// texts of its own. Its CNAB 240 returns go through the common reader.
#pragma once

#include "finance/boleto/virubancouniprime.h"

class TVIRuBancoSisprime : public TVIRuBancoUniprime {
public:
    explicit TVIRuBancoSisprime(TVIRuBanco& owner);

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    const LayoutBradesco::TabelaMotivos& Motivos() const override;
    QString CodigoEmpresaRetorno400() const override;
    // The protest (1 calendar days, 2 working days), negativation (7) or no-protest (3) code and
    // its days; a term outside 5 to 55 days is refused.
    QString InstrucoesRemessa400(const TVIRuTitulo& titulo, const QString& ocorrencia) const override;
    QString MontarDetalhe400(const Registro400& ctx) const override;
    QString MontarMensagem400(const Registro400& ctx) const override;
    // The common CNAB 240 reader, not Uniprime's.
    bool LeRetorno240Proprio() const override { return false; }
    int DefinePosicaoNossoNumeroRetorno() override;
};
