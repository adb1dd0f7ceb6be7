// Sicoob slips registered through Bradesco (BradescoSICOOB): Bradesco's number and name, with
// Sicoob's 756 in the remittance header and the return file. The nosso número is the document
// year, the agreement and the title's six digits, checked with a leading 9; the occurrence codes
// are Bic's layout with its changes, and the motive texts those of Bradesco's layout it has.
#pragma once

#include "finance/boleto/virubancolayoutbradesco.h"

class TVIRuBancoBradescoSICOOB : public TVIRuBancoLayoutBradesco {
public:
    explicit TVIRuBancoBradescoSICOOB(TVIRuBanco& owner);

    // "9" and the eleven-digit body, for the check digit.
    QString DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    int DefinePosicaoNossoNumeroRetorno() override { return 76; }
    int DefinePosicaoCarteiraRetorno() override { return 108; }
    // The body and its check character, twelve characters.
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    using TVIRuBancoLayoutBradesco::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    // The detail and, with two or more message lines, its type 2 record, built before either is appended.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    // The year of the document, the agreement (three digits) and the title's number (six);
    // a missing document date or a longer agreement is refused.
    QString CorpoNossoNumero(const TVIRuTitulo& titulo) const;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    // The header names 756 and the beneficiary, which the file always sets.
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    int TamanhoCarteiraRetorno400() const override { return 1; }
};
