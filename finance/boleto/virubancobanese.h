// Banese (bank 047): the nosso número's modulo 11 digit, the barcode's free field as the 25-digit
// ASBACE key, its CNAB 400 and CNAB 240 remittances and returns, and its code tables.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoBanese : public TVIRuBancoClass {
public:
    explicit TVIRuBancoBanese(TVIRuBanco& owner);

    // The key of the last barcode built, in groups of four ("" groups before any barcode).
    QString ASBACE() const;
    // The 25-digit key: agency, account, printed nosso número, bank number and two check digits.
    QString CalcularCampoASBACE(const TVIRuTitulo& titulo);
    static QString CodigoLiquidacao_Descricao(int codigo);

    bool CampoObrigatorio(TVIRuCampoObrigatorio campo) override;
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    QString MontarCodigoBarras(const TVIRuTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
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
    // The eight digits of the nosso número proper; a ninth that is not 0 is refused.
    QString nossoNumero8(const TVIRuTitulo& titulo) const;
    QString fASBACE;
};
