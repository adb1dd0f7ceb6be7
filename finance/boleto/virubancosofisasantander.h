// Banco Sofisa (637) issuing through Santander: Santander's number (033) and barcode, with the
// nosso número digit always over all twelve digits, its own CNAB 400 remittance (detail with the
// NF-e key after the 400 positions, one "20" message record) and return, and its own tables.
// It has no CNAB 240 layout.
#pragma once

#include "finance/boleto/virubancosantander.h"

class TVIRuBancoSofisaSantander : public TVIRuBancoSantander {
public:
    explicit TVIRuBancoSofisaSantander(TVIRuBanco& owner);

    QString DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo) override;
    QString DefineTipoSacado(const TVIRuTitulo& titulo) override;
    // The protest days; "06" goes into an empty first instruction, the second becomes "00".
    QString DefineInstrucoesProtesto(const TVIRuTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoSantander::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;   // none: empty
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;   // always refused
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    void LerRetorno240(const QStringList& retorno) override;      // always refused

    static QStringList ProblemasDeLayout();

protected:
    bool NossoNumeroSemDigito() override { return false; }
    void conferirBancoRetorno400(const Cnab::LineReader& header) override;   // 033 or 637
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

private:
    void exigirCnab400(const char* mensagem) const;
};
