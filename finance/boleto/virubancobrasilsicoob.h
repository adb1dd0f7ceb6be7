// Banco do Brasil slips (bank 001) collected by Sicoob (756) as correspondent: the composite
// nosso número (ten-digit convênio and the seven-digit number) with its modulo 11 digit, the
// barcode, the correspondent's CNAB 240 remittance (one header line, segments P and Q, one
// trailer line) and return (segments T and U), and its occurrence and motive tables. Nothing of
// Banco do Brasil's own layouts applies, so it derives from the base.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoBrasilSICOOB : public TVIRuBancoClass {
public:
    explicit TVIRuBancoBrasilSICOOB(TVIRuBanco& owner);

    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    // Holds twenty-digit nosso números while it reads, and gives the seven-digit size back.
    void LerRetorno240(const QStringList& retorno) override;

    // The convênio in ten digits followed by the title's number: seventeen digits.
    QString MontarNossoNumeroConvenio(const TVIRuTitulo& titulo);
    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    bool EhTrailerRetorno(const Cnab::LineReader& linha, int tamanho) const override;   // "5" or "9" at 8
    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerSegmentoURetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

private:
    const QStringList* m_retorno = nullptr;   // the return being read (its second line)
};
