// Banco da Amazônia (bank 003): the nosso número's size and check digit, the barcode in its two
// forms (carteira 001 and the others), the remittance file name, the CNAB 240 remittance, the
// CNAB 240 and 400 return readers and the code tables. The bank takes no CNAB 400 remittance.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoAmazonia : public TVIRuBancoClass {
public:
    explicit TVIRuBancoAmazonia(TVIRuBanco& owner);

    QString FormatarNossoNumero(const TVIRuTitulo& titulo);

    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                     const QString& convenio) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    QString CalcularNomeArquivoRemessa() override;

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
    bool convenio7() const;   // the CNAB 400 return of a convênio of seven characters or more
};
