// HSBC (399). Two kinds of slip, told by the carteira: CSB ("CSB" or 1) with a five-digit number
// after a five-digit code from the agreement, and CNR (any other; the barcode takes "CNR" or 2)
// with up to thirteen digits and a three-character check code over the due date and the
// beneficiary code. Bic's occurrence codes with HSBC's changes, Bradesco's layout motives, a CNAB
// 400 remittance of CSB slips and CNAB 400/240 returns.
#pragma once

#include "finance/boleto/virubancolayoutbradesco.h"

class TVIRuBancoHSBC : public TVIRuBancoLayoutBradesco {
public:
    explicit TVIRuBancoHSBC(TVIRuBanco& owner);

    // 5 for a CSB carteira, 13 for any other; an empty carteira is refused.
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero, const QString& convenio) override;
    // The CNR check code: D1 "4" D2.
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    // CSB: the ten-digit number and its digit; CNR: number-code.
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    void LerRetorno240(const QStringList& retorno) override;

    static bool CarteiraCSB(const QString& carteira);
    // The day of the year (3 digits) and the last digit of the year; "0000" for no date.
    static QString DataJuliana(const QDate& data);
    // The ten-digit CSB number (agreement code and title number) without its digit.
    QString NumeroCSB(const TVIRuTitulo& titulo) const;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    const LayoutBradesco::TabelaMotivos& Motivos() const override;
    // The header tells a CNR return ("COBRANCA CNR") from a CSB one; a few fields move.
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerSegmentoURetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

private:
    bool m_retornoCNR = false;
    QString m_loteRetorno240;   // the batch header, which holds the credit date and the document
};
