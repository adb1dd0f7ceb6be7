// MoneyPlus (bank 274): Bradesco's nosso número digit and barcode under its own number, its own
// CNAB 400 detail (two variants by file version) and CNAB 240 segments P, Q and R; the frame
// records and both return readers are the base's, fed with the bank's code tables.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoBradescoMoneyPlus : public TVIRuBancoClass {
public:
    explicit TVIRuBancoBradescoMoneyPlus(TVIRuBanco& owner);

    QString ConverterDigitoFinal() override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString DefineEspecieDoc(const TVIRuTitulo& titulo) override;
    // By the layout of the moment (CNAB 240 or 400): its own table, then the common one.
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    // The detail and the records that follow it, appended together once all are built.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    // Segments P, Q and R numbered by the title's place in the list.
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;

    static QStringList ProblemasDeLayout();
};
