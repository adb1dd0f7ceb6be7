// Banco Rendimento (bank 633): the nosso número digit ("P" for a remainder of 1), the barcode,
// the CNAB 400 remittance (detail with the fine as a percentage, messages) and return, with
// the bank's occurrence and rejection texts.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoRendimento : public TVIRuBancoClass {
public:
    explicit TVIRuBancoRendimento(TVIRuBanco& owner);

    QString ConverterDigitoFinal() override;
    // Agency (4), carteira (2), nosso número (11), account (7) and "0".
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    // The detail and the message record, appended together once both are built.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
};
