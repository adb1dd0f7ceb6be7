// Banco Bocom BBM (107) issues through Bradesco: slips and remittances carry Bradesco's number
// and layout with a few fields of its own, while its return files carry 107. CNAB 400 only.
#pragma once

#include "finance/boleto/virubancobradesco.h"

class TVIRuBancoBocomBBM : public TVIRuBancoBradesco {
public:
    explicit TVIRuBancoBocomBBM(TVIRuBanco& owner);

    // The messages go as they are held (the record is upper-cased when written).
    QString MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoBradesco::CodMotivoRejeicaoToDescricao;
    // Bradesco's texts with Bocom BBM's own rows; no PIX motives and no group for rebates and due dates.
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString MontarRegistroDetalhe400(const TVIRuTitulo& titulo, int linhas) override;
    // Read as bank 107 "BoComBBM"; Bradesco's identity comes back afterwards, also on failure.
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;

    static QStringList ProblemasDeLayout();
};
