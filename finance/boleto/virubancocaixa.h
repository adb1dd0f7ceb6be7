// Caixa Econômica Federal (bank 104), registered charge with carteiras "RG" and "SR": the
// two-digit modality in front of every nosso número, the modulo 11 digits of the nosso número
// and of the beneficiary code, the barcode's 25-digit free field and the printed fields.
#pragma once

#include "core/currency.h"
#include "finance/boleto/virubancoclass.h"

class TVIRuCaixaEconomica : public TVIRuBancoClass {
public:
    explicit TVIRuCaixaEconomica(TVIRuBanco& owner);

    // The end of the bank's service notice on the slip.
    static inline const QString kEnderecoWeb = QStringLiteral("www.caixa.gov.br");

    QString GetLocalPagamento() override;
    QString DefineAceiteSN(const TVIRuTitulo& titulo) override;
    bool CampoObrigatorio(TVIRuCampoObrigatorio campo) override;
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;

    // "11", "14", "21" or "24": the carteira ("RG"/"SR") and who issues the slip.
    QString MontarModalidade(const TVIRuTitulo& titulo);
    int CarteiraToModalidade(const QString& carteira, const TVIRuTitulo& titulo);
    static QString ModalidadeToCarteira(int modalidade);
    // The modality followed by the nosso número, 17 digits.
    QString MontarNossoNumeroComModalidade(const TVIRuTitulo& titulo);
    // The beneficiary code at 7 digits for layout 107/67 or 7, else at 6.
    QString MontarCodigoBeneficiario();
    bool CodigoBeneficiarioSete() const;   // layout 107/67 or 7
    QString CalcularDVCedente(const TVIRuTitulo& titulo);

    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    // Message lines 1 and 2 (segment R, 80) and 3 to 7 (segment S, 200).
    static QString MontarMensagemSegmentoR(const TVIRuTitulo& titulo);
    static QString MontarMensagemSegmentoS(const TVIRuTitulo& titulo);
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    // The settlement channel of a 240 return ("Casa Lotérica"...); empty when unknown.
    static QString CodigoLiquidacao_Descricao(int codigo);
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    bool AbreTituloRetorno400(const Cnab::LineReader& linha) override;   // "1" or "7"
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerSegmentoURetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;   // "U", "W"

private:
    void conferirAgencia();
    QString digitoModulo11(const QString& digitos);

protected:
    Currency fValorTotalDocs;     // of the titles in the current 240 batch
    int fQtRegLote = 0;           // segments written into the current 240 batch
};
