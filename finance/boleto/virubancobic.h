// Bic slips registered through Bradesco: the slip and its barcode are Bradesco's (237, its
// nosso número rules), the CNAB 400 remittance is addressed to Bic (320) with two records per
// title. Returns go through the common CNAB 400 reader with Bic's occurrence codes and
// Bradesco's motive texts with four of its own.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoBic : public TVIRuBancoClass {
public:
    explicit TVIRuBancoBic(TVIRuBanco& owner);

    // Modulo 11 over carteira + Bradesco's nosso número, weights 2 to 7: "P" for remainder 1.
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    // Modulo 11 over the modality and the title's number, weights 2 to 9, written next to the
    // number in the remittance.
    QString CalcularDigitoVerificadorArquivo(const TVIRuTitulo& titulo) const;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    // Both records of the title, built before either is appended.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    // Bradesco's eleven-digit number: modality characters 2-3, beneficiary code, title number.
    QString NossoNumeroBradesco(const TVIRuTitulo& titulo) const;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();
};
