// Banco Sofisa (637) issuing through Itaú: Itaú's slip and tables under Sofisa's name, with its
// own CNAB 400 header, detail (carteira 109 only, the NF-e key after the 400 positions) and
// occurrence table; its returns carry 637. It writes no CNAB 240 remittance.
#pragma once

#include "finance/boleto/virubancoitau.h"

class TVIRuBancoSofisaItau : public TVIRuBancoItau {
public:
    explicit TVIRuBancoSofisaItau(TVIRuBanco& owner);

    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;   // always refused
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    // A Sofisa motive's text, compared as text; "<motivo> - Outros Motivos" for an occurrence
    // without motives, empty for a motive its occurrence does not list.
    static QString CodMotivoRejeicaoToDescricaoSofisa(TVIRuTipoOcorrencia tipo, const QString& motivo);
    // Sofisa's CNAB 400 file header, which it writes the same way when issuing through Santander.
    static QString Header400Sofisa(const TVIRuCedente& cedente);
    static QStringList ProblemasDeLayout();

protected:
    void conferirBancoRetorno400(const Cnab::LineReader& header) override;   // 637
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
};
