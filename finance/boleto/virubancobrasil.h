// Banco do Brasil (bank 001): nosso número forms chosen by the length of the convênio and the
// carteira, its check digit, the barcode's free field, CNAB 400 and 240 remittances and
// returns, and the bank's occurrence, command and motive tables. Under the API charge type the
// nosso número takes the API form and the agency and account digits are not required.
#pragma once

#include "finance/boleto/virubancoclass.h"

#include <optional>

class TVIRuBancoBrasil : public TVIRuBancoClass {
public:
    explicit TVIRuBancoBrasil(TVIRuBanco& owner);

    bool CampoObrigatorio(TVIRuCampoObrigatorio campo) override;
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
    // Both readers hold the nosso número size the bank's return forms need while they read.
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;
    void DefineRejeicaoComplementoRetorno(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

    // The nosso número in the bank's form (convênio and sequence, or the API form).
    QString MontarNossoNumeroConvenio(const TVIRuTitulo& titulo);
    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();
    // The bank's motive and description texts, which CrediSIS and Ailos share.
    enum class Textos { Tarifas240, Liquidacao240, Rejeicao240, Baixa240, Entrada240, Descricao240, Liquidacao400, Rejeicao400, TituloCheque400, Descricao400 };
    static std::optional<QString> Texto(Textos tabela, int codigo);

protected:
    bool api() const;
    QString digitoNossoNumero(const QString& nossoNumeroConvenio);

    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerSegmentoURetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;   // "U" only
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    bool AbreTituloRetorno400(const Cnab::LineReader& linha) override;   // "1", and "7" with a 7-digit convênio
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

private:
    QString extrairNossoNumero240(const QString& convenio, const Cnab::LineReader& linha) const;

    bool m_convenio7 = false;  // the 400 return being read has the 7-digit convênio form

    int fQtMsg = 0;            // segments S written since the last 240 trailer
    int m_registrosLote = 0;   // detail records of the 240 lot written so far
};
