// CrediSIS (bank 097): a 20-character nosso número field (bank, check digit, agency, agreement,
// sequence) that also fills the barcode, CNAB 400 in a short or long layout by the agreement's
// length with a fine record after every detail, CNAB 240 with P, Q and R per slip, two CNAB 400
// return readers, and code tables with rows common to both layouts.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoCredisis : public TVIRuBancoClass {
public:
    explicit TVIRuBancoCredisis(TVIRuBanco& owner);

    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    QString MontarCampoCarteira(const TVIRuTitulo& titulo) override;
    // The nosso número as the CNAB 400 detail writes it, by the agreement's length.
    QString MontarNossoNumeroConvenio(const TVIRuTitulo& titulo);
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    // The detail and its fine record (always written).
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    // The reader of the agreement's length: up to 6 characters, or 7 and more.
    void LerRetorno400(const QStringList& retorno) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerSegmentoURetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    bool AbreTituloRetorno400(const Cnab::LineReader& linha) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

private:
    bool m_convenio7 = false;   // which CNAB 400 return is being read
};
