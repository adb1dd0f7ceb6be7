// Cresol (bank 133): CresolSCRS under its own number, with a CNAB 240 remittance (segments P, Q
// and, for extra discounts or a fine, R) and the common CNAB 240 return with the nosso número
// at 38 and text motive codes.
#pragma once

#include "finance/boleto/virubancocresolscrs.h"

class TVIRuBancoCresol : public TVIRuBancoCresolSCRS {
public:
    explicit TVIRuBancoCresol(TVIRuBanco& owner);

    QString DefineCodigoMulta(const TVIRuTitulo& titulo) override;   // "2" with a fine, else "1"
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    // The common file and batch headers, naming the bank "CRESOL CONFEDERAÇÃO".
    QString GerarRegistroHeader240(int numeroRemessa) override;
    // Sets the payer's person by its document and, for interest without a code, the title's
    // interest code; each segment counts in QtdRegsLote.
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    // A CPF (position 18 not "2") at 22-32, a CNPJ at 19-32.
    QString DefinerCnpjCPFRetorno240(const Cnab::LineReader& linha) override;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();
};
