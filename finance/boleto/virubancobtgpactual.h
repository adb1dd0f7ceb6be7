// BTG Pactual (208), CNAB 240 only: the nosso número digit ("P" for a remainder of 1), the
// barcode's free field, the printed fields, the remittance (segments P and Q, R for fine or
// messages, S for the messages past the second) and the return with the bank's code tables.
#pragma once

#include "core/currency.h"
#include "finance/boleto/virubancoclass.h"

class TVIRuBancoBTGPactual : public TVIRuBancoClass {
public:
    explicit TVIRuBancoBTGPactual(TVIRuBanco& owner);

    bool CampoObrigatorio(TVIRuCampoObrigatorio campo) override;
    QString ConverterDigitoFinal() override;
    // Agency (4), carteira (2), nosso número (11), the account's last 7 digits and "0".
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    int DefinePosicaoNossoNumeroRetorno() override { return 38; }
    int DefineTamanhoNossoNumeroRetorno() override { return 11; }
    int DefinePosicaoCarteiraRetorno() override { return 58; }
    QDate DefineDataOcorrenciaRetorno(const Cnab::LineReader& linha) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;   // refused
    void LerRetorno400(const QStringList& retorno) override;                         // refused
    QString GerarRegistroHeader240(int numeroRemessa) override;
    // All of the title's segments, built before the batch counters move.
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;

    static QStringList ProblemasDeLayout();

private:
    Currency m_totalDocumentos;   // the slips of the batch being written
};
