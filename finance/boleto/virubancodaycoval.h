// Banco Daycoval (bank 707): modulo 10 nosso número digit (the agency left out for some
// carteiras), the barcode with the beneficiary's operation, the CNAB 400 remittance (detail,
// messages, NF-e records) and return, with the bank's occurrence and rejection texts.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoDaycoval : public TVIRuBancoClass {
public:
    explicit TVIRuBancoDaycoval(TVIRuBanco& owner);

    QString GetLocalPagamento() override;
    QString DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo) override;
    // Agency, carteira, operation, nosso número and digit; refused unless 25 digits.
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    int DefineTamanhoNossoNumeroRetorno() override;
    void DefineRejeicaoComplementoRetorno(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    // The detail, then its messages and NF-e records, appended together once all are built.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    // "<prefix or 2HQ><ddmm><first free number>.txt".
    QString CalcularNomeArquivoRemessa() override;

    // The type 4 records of the title's NF-e, three to a record.
    QStringList GerarRegistrosNFe(const TVIRuTitulo& titulo, int linhas);
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
};
