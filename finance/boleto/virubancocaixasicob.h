// Caixa Econômica Federal's older charging system (SICOB), bank 104 as well: its own nosso
// número with a carteira prefix, modulo 11 digits and barcode free field.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuCaixaEconomicaSICOB : public TVIRuBancoClass {
public:
    explicit TVIRuCaixaEconomicaSICOB(TVIRuBanco& owner);

    // The end of the bank's service notice on the slip.
    static inline const QString kEnderecoWeb = QStringLiteral("www.caixa.gov.br");

    QString GetLocalPagamento() override;
    bool CampoObrigatorio(TVIRuCampoObrigatorio campo) override;
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                     const QString& convenio) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;

    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;

    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

    // The nosso número behind its carteira prefix: 10 characters, or 15 for convênio 870 "SR".
    QString MontarNossoNumeroComCarteira(const TVIRuTitulo& titulo);
    QString CalcularDVCedente(bool usaAgencia);
    // The 8-digit (short) or 12-digit account form of the agency/account digit.
    QString CalcularDVAgenciaConta(bool contaCurta);
    static int CarteiraToCodigo(const QString& carteira);

protected:
    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    bool AbreTituloRetorno400(const Cnab::LineReader& linha) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

private:
    int convenio() const;
    // The agency's last four digits and the eleven-digit code; a longer one is refused.
    QString agencia4() const;
    QString codigoCedente11() const;
};
