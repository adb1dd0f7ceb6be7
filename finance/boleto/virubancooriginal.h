// Banco Original (bank 212): modulo 10 nosso número digit over agency, carteira and number, the
// barcode with the beneficiary's operation, the CNAB 400 remittance (detail and information
// record) and return, with the bank's occurrence and rejection texts.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoOriginal : public TVIRuBancoClass {
public:
    explicit TVIRuBancoOriginal(TVIRuBanco& owner);

    QString GetLocalPagamento() override;
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo) override;
    // Agency, carteira, operation, nosso número and digit; refused unless 25 digits.
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    // Refuses a title without nosso número.
    QString MontarCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    // The detail and the information record, appended together. The layout has only the
    // registration command: a title asking for anything else is refused.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    // "090", agency (4), agency digit (1) and operation (7).
    QString MontarCodigoEmpresa();
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
};
