// Banco Safra slips registered through Bradesco: Bradesco's number and a nosso número of the
// document's year and nine digits on the slip and barcode, Safra's own (422) CNAB 400 remittance
// and return files with their code tables.
#pragma once

#include "core/currency.h"
#include "finance/boleto/virubancoclass.h"

class TVIRuBancoSafraBradesco : public TVIRuBancoClass {
public:
    explicit TVIRuBancoSafraBradesco(TVIRuBanco& owner);

    // Modulo 11 over carteira, year and number, weights 2 to 7: "P" for remainder 1.
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;

    // The two-digit year of the document date ("99" without one).
    static QString AnoDocumento(const TVIRuTitulo& titulo);

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

private:
    // The remittance being written: its number, and the count and total of its titles for the
    // trailer. Kept per object, so two remittances written side by side do not mix their totals.
    int m_numeroRemessa = 0;
    int m_quantidade = 0;
    Currency m_total;
};
