// Banco Alfa (bank 025): the base's barcode, header, trailer and CNAB 400 return around the
// bank's own pieces: the nosso número digit string and digit, the barcode's free field, the
// detail and message records and the code tables.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoAlfa : public TVIRuBancoClass {
public:
    explicit TVIRuBancoAlfa(TVIRuBanco& owner);

    QString GetLocalPagamento() override;
    QString DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo) override;
    QString ConverterDigitoFinal() override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro) override;
    QString DefineEspecieDoc(const TVIRuTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    // The detail and the message record, appended together once both are built.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    // The base reader with the agency read on 4 positions; the size comes back afterwards,
    // also when the file is refused.
    void LerRetorno400(const QStringList& retorno) override;

    static QStringList ProblemasDeLayout();
};
