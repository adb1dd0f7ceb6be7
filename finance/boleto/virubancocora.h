// Cora (bank 403) registers its slips through its web service: the class gives the slip's
// printed fields and barcode and refuses every CNAB remittance and return.
#pragma once

#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancoclass.h"

// A CNAB operation asked of Cora. A kind of EVIRuBoleto, so the slip form shows it as it
// shows any other refusal of the boleto component.
class EVIRuBoletoCoraException : public EVIRuBoleto {
public:
    using EVIRuBoleto::EVIRuBoleto;
};

class TVIRuBancoCora : public TVIRuBancoClass {
public:
    explicit TVIRuBancoCora(TVIRuBanco& owner);

    // "00000", the printed nosso número (18 digits) and the carteira (2).
    QString MontarCodigoBarras(const TVIRuTitulo& titulo) override;
    // The first 8 digits of the beneficiary's CNPJ/CPF and the nosso número (10 digits).
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;
};
