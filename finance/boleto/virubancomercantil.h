// Banco Mercantil (bank 389): the nosso número block and its modulo 11 digit, the barcode, the
// CNAB 400 remittance and the occurrence tables; returns use the common readers.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoMercantil : public TVIRuBancoClass {
public:
    explicit TVIRuBancoMercantil(TVIRuBanco& owner);

    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    // Agency, modality, carteira, nosso número and its digit: 15 characters.
    QString MontarNossoNumeroCompleto(const TVIRuTitulo& titulo);

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

private:
    QString modalidade() const;
    QString agencia4() const;
    QString codigoCedente9() const;
};
