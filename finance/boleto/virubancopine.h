// Banco Pine (bank 643) and Pine titles collected on Bradesco's number (Pine-Bradesco): one
// CNAB 400 remittance and return; the Bradesco variant changes only the identity, the check
// digit, the barcode, the printed fields and the three hooks below.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoPine : public TVIRuBancoClass {
public:
    explicit TVIRuBancoPine(TVIRuBanco& owner);

    QString GetLocalPagamento() override;
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    // The detail, then its message, guarantor and NF-e records, appended together.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    // Detail positions 63-89: the nosso número as this bank writes it.
    virtual QString MontarNossoNumeroRemessa(const TVIRuTitulo& titulo);
    // Detail position 108: who issues the slip.
    virtual QString DefineTipoEmissao(const TVIRuTitulo& titulo);
    virtual void LerNossoNumeroRetorno(const Cnab::LineReader& linha, TVIRuTitulo& titulo);

    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

    bool fCorrespondente = false;
};

class TVIRuBancoPineBradesco : public TVIRuBancoPine {
public:
    explicit TVIRuBancoPineBradesco(TVIRuBanco& owner);

    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    QString MontarNossoNumeroRemessa(const TVIRuTitulo& titulo) override;
    QString DefineTipoEmissao(const TVIRuTitulo& titulo) override;
    void LerNossoNumeroRetorno(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
};
