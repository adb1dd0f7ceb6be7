// Pefisa (bank 174), CNAB 400 only. The slip, barcode and 710-character detail follow C6's
// layout, so this is C6 with Pefisa's identity, header, detail variations, message record
// (the second to fifth message lines), occurrence codes and return reader.
#pragma once

#include "finance/boleto/virubancoc6.h"

class TVIRuBancoPefisa : public TVIRuBancoC6 {
public:
    explicit TVIRuBancoPefisa(TVIRuBanco& owner);

    QString GetLocalPagamento() override;
    // The type 2 record of the second to fifth message lines; empty for one line or none.
    QString MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro) override;
    QString DefineEspecieDoc(const TVIRuTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    // The detail and its message record, built whole before either reaches the file.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    // Known texts only: a reason without one reads empty.
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo) override;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
};
