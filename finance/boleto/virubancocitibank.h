// Citibank (745): the slip's check digit, barcode and printed fields and the CNAB 240 remittance
// (segments P and Q). Returns and code tables are the common ones; the agency and account check
// digits are optional.
#pragma once

#include "core/currency.h"
#include "finance/boleto/virubancoclass.h"

class TVIRuBancoCitiBank : public TVIRuBancoClass {
public:
    explicit TVIRuBancoCitiBank(TVIRuBanco& owner);

    bool CampoObrigatorio(TVIRuCampoObrigatorio campo) override;
    // Modulo 11 over the nosso número, weights 2 to 9; 0 for a remainder of 0 or 1.
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    // "3", the carteira (3), nine digits of the account, the nosso número and its digit.
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    // Segments P and Q, both built before the batch counters move.
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

private:
    Currency m_totalDocumentos;   // the slips of the file being written
};
