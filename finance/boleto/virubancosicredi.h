// Sicredi (bank 748, printed 748-X): the nine-digit nosso número YY/BNNNNN-D of the cooperative,
// agency, posto and beneficiary code, its barcode free field, CNAB 400 remittance (detail with its
// message, informative, guarantor, second-discount and PIX records) and return, CNAB 240
// segments P, Q, R and Y and their return, the occurrence tables of both layouts and the
// motive texts chosen by layout and occurrence.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoSicredi : public TVIRuBancoClass {
public:
    explicit TVIRuBancoSicredi(TVIRuBanco& owner);

    QString GetLocalPagamento() override;
    QString DefineDataDesconto(const TVIRuTitulo& titulo, QStringView formato) override;
    QString DefineNossoNumeroRetorno(const Cnab::LineReader& linha) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString TipoDescontoToString(TVIRuTipoDesconto value) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo) override;
    QString CompOcorrenciaOutrosDadosToDescricao(TVIRuComplementoOcorrenciaOutrosDados comp) override;
    QString CompOcorrenciaOutrosDadosToCodigo(TVIRuComplementoOcorrenciaOutrosDados comp) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    // Both readers keep nine-digit nosso números while they read, and five again afterwards.
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;
    QString CalcularNomeArquivoRemessa() override;

    // The branch ("posto") of the cooperative: the agency digit, "00" when it holds a letter.
    QString DefinePosto();
    // "A" (value) or "B" (percentage), from the title's mora code or its interest kind.
    QString DefineTipoJuros(const TVIRuTitulo& titulo);
    Currency CalcularJurosDia(const TVIRuTitulo& titulo);
    Currency CalcularPercentualMulta(const TVIRuTitulo& titulo);
    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerComplementoRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;   // "8": PIX
    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerSegmentoURetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;   // "U" and "Y"

private:
    // Year and generation byte of the nosso número (three characters).
    QString anoByte(const TVIRuTitulo& titulo) const;
    // The nosso número's nine digits (empty while the bank has not numbered the title).
    QString nossoNumero9(const TVIRuTitulo& titulo);
    int indiceNaLista(const TVIRuTitulo& titulo) const;
};
