// Unicred do Brasil (bank 136, slips printed as 136-8): UnicredRS's free field and code hooks
// with its own check digit (the nosso número alone, weights 2 to 9), CNAB 400 detail and
// return, CNAB 240 headers, segment changes and return positions, and its own code tables.
#pragma once

#include "finance/boleto/virubancounicredrs.h"

class TVIRuBancoUnicredES : public TVIRuBancoUnicredRS {
public:
    explicit TVIRuBancoUnicredES(TVIRuBanco& owner);

    QString DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo) override;
    QString DefineCodigoProtesto(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    // "N" or "S" under bank 136 and file version 85 (species 31 and CC are never pledged), else blank.
    QString DefineCaucionada(const TVIRuTitulo& titulo);
    // Under the batch version marker 944 the header names the bank "UNICRED".
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    // One detail per title; MultaValorFixo turns the title's fine code into cmValorFixo first.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    QString DefineSeuNumeroRetorno(const Cnab::LineReader& linha) override;
    QString DefineNumeroDocumentoRetorno(const Cnab::LineReader& linha) override;
    QString DefinerCnpjCPFRetorno240(const Cnab::LineReader& linha) override;
    void DefineRejeicaoComplementoRetorno(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void DefineCanalLiquidacaoRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    // The complement-of-movement text of a motive as read from the file (empty when unknown).
    QString CodComplementoMovimento(const QString& motivo);
    QString CodigoLiquidacaoDescricao(int codigo);

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

private:
    QString nomeNoCabecalho() const;   // "UNICRED" under the marker 944
};
