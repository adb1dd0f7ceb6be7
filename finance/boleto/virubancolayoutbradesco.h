// The banks whose files follow Bradesco's layout under their own number (Uniprime, Sisprime, the
// Cresol classes, Bradesco through Sicoob): the nosso número check digit (weights 2 to 7, "P"
// for a remainder of 1), the layout's occurrence and motive tables and its CNAB 400 return
// reader. A bank states its differences through the hooks below.
#pragma once

#include "finance/boleto/codetable.h"
#include "finance/boleto/layoutbradesco.h"
#include "finance/boleto/virubancoclass.h"

class TVIRuBancoLayoutBradesco : public TVIRuBancoClass {
public:
    explicit TVIRuBancoLayoutBradesco(TVIRuBanco& owner);

    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    // Agency (4 digits), carteira (2 digits), nosso número (11), account (its last 7), "0".
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    // Carteira/NossoNumero-digit.
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;

protected:
    // The tables of the bank: the shared ones unless it states changed rows.
    virtual const LayoutBradesco::Ocorrencias& Ocorrencias() const;
    virtual const Cnab::Changes<int, TVIRuTipoOcorrencia>& TiposRemessa() const;
    virtual const LayoutBradesco::TabelaMotivos& Motivos() const;

    // CNAB 400 return. The header and the first detail give the file's number and dates and
    // the beneficiary, checked against the configured one (or taken over with LeCedenteRetorno);
    // then each "1" line is a title.
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    // How many characters of the carteira a detail holds (from DefinePosicaoCarteiraRetorno).
    virtual int TamanhoCarteiraRetorno400() const { return 3; }
    // Where the first detail holds the beneficiary's agency (TamanhoAgencia wide).
    virtual int PosicaoAgenciaRetorno400() const { return 26; }
    // What the header's company code (27-46, trimmed) must equal, unless LeCedenteRetorno.
    virtual QString CodigoEmpresaRetorno400() const;
    // Whether LeCedenteRetorno also takes the company code into CodigoCedente.
    virtual bool LeCodigoCedenteRetorno400() const { return true; }
    // The motives of a detail (occurrence 19: the acceptance flag at 295; otherwise the five
    // two-digit fields from 319, the first one always kept for the payment and write-off codes).
    virtual void LerMotivosRetorno400(const Cnab::LineReader& linha, int ocorrencia, TVIRuTitulo& titulo);
    // Whether the motive fields are text codes (asked for by text) rather than numbers (a field
    // that is no number is then refused).
    virtual bool MotivosTexto() const { return false; }
};
