// Sulcredi (bank 322): CNAB 240 only, with its own headers, P/Q/R segments and running trailer
// counts, a modulo 10 check digit over agreement, "9" and nosso número, and Bic's return codes
// and Bradesco's motive texts with its changed rows.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoSulcredi : public TVIRuBancoClass {
public:
    explicit TVIRuBancoSulcredi(TVIRuBanco& owner);

    QString DefineTipoCarteira(const TVIRuTitulo& titulo);
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    // P, Q and R, built whole before the counters move for them.
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerSegmentoURetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
};
