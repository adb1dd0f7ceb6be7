// Banrisul (bank 041): the nosso número and the barcode's free field closed by the two ASBACE
// digits, its CNAB 400 and CNAB 240 remittances and returns, and its code tables.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBanrisul : public TVIRuBancoClass {
public:
    explicit TVIRuBanrisul(TVIRuBanco& owner);

    // The two check digits of a run of digits (the nosso número, the free field).
    static QString CalculaDigitosChaveASBACE(const QString& chaveSemDigito);

    bool CampoObrigatorio(TVIRuCampoObrigatorio campo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerSegmentoURetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

private:
    bool versao103() const { return fpLayoutVersaoArquivo >= 103; }
    // The nosso número's eight digits; a longer one is refused, not cut.
    QString nossoNumero8(const TVIRuTitulo& titulo) const;
    // The agency's four characters followed by the beneficiary code (header and detail 400).
    QString agenciaCodigo13() const;
};
