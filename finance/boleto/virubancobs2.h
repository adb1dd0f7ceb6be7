// Banco BS2 (bank 218): the modulo 11 nosso número digit (by layout version), the slip, the CNAB
// 400 remittance (detail by layout version and the e-mail/NF-e record of carteira 41) and
// return. The occurrence and reason tables are the ones it shares with Inter.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoBS2 : public TVIRuBancoClass {
public:
    explicit TVIRuBancoBS2(TVIRuBanco& owner);

    QString GetLocalPagamento() override;
    // "001", company code (10), the printed nosso número (11) and "8"; refused unless 25 digits.
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    // The number without its first digit, then the check digit.
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    // The detail and, for carteira 41, the type-2 record, appended together. The layout has
    // only registration and write-off: a title asking for anything else is refused.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void LerRetorno240(const QStringList& retorno) override;
    // The set name, else the first free BS2_REM_<date>_NN.rem of the day (00 to 99).
    QString CalcularNomeArquivoRemessa() override;

    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
};
