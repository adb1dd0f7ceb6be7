// Unicred through Bradesco (bank 237): UnicredRS with Bradesco's free field, species codes and
// CNAB 400 detail, an 11-digit nosso número and Bradesco's 7-digit account in its returns.
#pragma once

#include "finance/boleto/virubancounicredrs.h"

class TVIRuBancoUnicredSC : public TVIRuBancoUnicredRS {
public:
    explicit TVIRuBancoUnicredSC(TVIRuBanco& owner);

    // The code of a known species; any other of up to two characters as given, longer refused.
    QString DefineEspecieDoc(const TVIRuTitulo& titulo) override;
    // Agency (4), carteira (2), nosso número (11), account (7), "0".
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();
};
