// Banco Industrial do Brasil (bank 604): Banco Original's digit and return texts, with its own
// carteira codes, records (guarantor and NF-e records) and beneficiary check on return.
#pragma once

#include "finance/boleto/virubancooriginal.h"

class TVIRuBancoIndustrialBrasil : public TVIRuBancoOriginal {
public:
    explicit TVIRuBancoIndustrialBrasil(TVIRuBanco& owner);

    // Agency, carteira code, operation (7), nosso número (10) and digit; refused unless 25 digits.
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    // Only carteiras 121 and 110 print a slip.
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    // The detail, the guarantor record and the NF-e records, appended together.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    // "110" for D or 4, "121" for 6, else the carteira.
    static QString CodigoCarteira(const QString& carteira);
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
};
