// Cresol through Bradesco (CresolSCRS): Bradesco's number and name with Cresol's 133 as the
// correspondent. Uniprime's CNAB 400 records with its own fields laid over them (agreement in
// the header, fine as a rate, its own occurrence and species codes), the layout's CNAB 400 return
// with the agency at 25 and the company code checked against the agreement, text motive codes
// ("A1", "G2") and the bank's own motive texts. CNAB 240 remittances are refused.
#pragma once

#include "finance/boleto/virubancouniprime.h"

class TVIRuBancoCresolSCRS : public TVIRuBancoUniprime {
public:
    explicit TVIRuBancoCresolSCRS(TVIRuBanco& owner);

    // Agency as a number in four digits, carteira, nosso número, account's last seven, "0".
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    // The motive texts by occurrence group, looked up by letter code or by number.
    using TVIRuBancoLayoutBradesco::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo) override;
    // The text form is the bank's; the integer form gives nothing.
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;

protected:
    const Cnab::Changes<int, TVIRuTipoOcorrencia>& TiposRemessa() const override;
    int PosicaoAgenciaRetorno400() const override { return 25; }
    QString CodigoEmpresaRetorno400() const override;
    bool LeCodigoCedenteRetorno400() const override { return false; }
    bool MotivosTexto() const override { return true; }
    bool LeRetorno240Proprio() const override { return false; }
    // The segment T's motives other than blank and 00, by text.
    void DefineRejeicaoComplementoRetorno(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

    QString CodigoRemessa400(TVIRuTipoOcorrencia tipo) const override;
    QString EspecieRemessa400(const TVIRuTitulo& titulo) const override;
    QString InstrucoesRemessa400(const TVIRuTitulo& titulo, const QString& ocorrencia) const override;
    Currency MultaRemessa400(const TVIRuTitulo& titulo) const override;
    QString MontarHeader400(const Header400& ctx) const override;
    QString MontarDetalhe400(const Registro400& ctx) const override;
    QString MontarMensagem400(const Registro400& ctx) const override;
};
