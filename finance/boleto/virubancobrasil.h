// Banco do Brasil (bank 001): nosso número forms chosen by the length of the convênio and the
// carteira, its check digit, the barcode's free field, CNAB 400 and 240 remittances and
// returns, and the bank's occurrence, command and motive tables. Under the API charge type the
// nosso número takes the API form and the agency and account digits are not required.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoBrasil : public TVIRuBancoClass {
public:
    explicit TVIRuBancoBrasil(TVIRuBanco& owner);

    void EhObrigatorioAgenciaDV() override;
    void EhObrigatorioContaDV() override;
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                     const QString& convenio) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString MontarCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    QString MontarCampoCarteira(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;

    // The nosso número in the bank's form (convênio and sequence, or the API form).
    QString MontarNossoNumeroConvenio(const TVIRuTitulo& titulo);
    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    bool api() const;
    QString digitoNossoNumero(const QString& nossoNumeroConvenio);

private:
    void lerRetorno400(const QStringList& retorno, bool convenio7);
    QString extrairNossoNumero240(const QString& convenio, const Cnab::LineReader& linha) const;

    int fQtMsg = 0;            // segments S written since the last 240 trailer
    int m_registrosLote = 0;   // detail records of the 240 lot written so far
};
