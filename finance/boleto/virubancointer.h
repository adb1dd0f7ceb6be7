// Banco Inter (bank 077): the modulo 10 nosso número digit, the slip with carteira 112's
// 11-digit number, the CNAB 400 remittance (detail and the e-mail/guarantor record) and return.
// The occurrence and reason tables are the ones it shares with BS2.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoInter : public TVIRuBancoClass {
public:
    explicit TVIRuBancoInter(TVIRuBanco& owner);

    QString GetLocalPagamento() override;
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    // 11 for carteira 112 (its last digit is the number's own digit), else 10.
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                     const QString& convenio) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    // Agency, carteira, company code (7) and the number with its digit; refused unless 25 digits.
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    // Refuses a title without nosso número.
    QString MontarCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    // The detail and, with an e-mail or a guarantor, the type-3 record, appended together.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void LerRetorno240(const QStringList& retorno) override;
    QString CalcularNomeArquivoRemessa() override;

    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

private:
    QString m_nomeCedenteRetorno;
};
