// Banco ABC Brasil (246): the nosso número digit (modulo 10), the barcode's free field, the slip
// fields, the CNAB 400 remittance with its final-beneficiary, message and invoice records, and
// the CNAB 240 remittance.
#pragma once

#include "core/currency.h"
#include "finance/boleto/virubancoclass.h"

class TVIRuBancoABCBrasil : public TVIRuBancoClass {
public:
    explicit TVIRuBancoABCBrasil(TVIRuBanco& owner);

    QString GetLocalPagamento() override;
    // Agency (4), carteira (3), operation (7), nosso número (10), its digit.
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    // Modulo 10 over agency, carteira and nosso número, weights 2 and 1 from the right.
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    // Some codes mean one thing under a CNAB 240 remittance layout and another under CNAB 400.
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    // A type without a code in the current layout is refused ("Tipo de Ocorrência de Retorno
    // não suportada!").
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    // The table follows the occurrence's code: refusals, fees and costs, or settlement channels.
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    // The detail and its records 5, 20 and 4, all built before any is appended.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    // Segments P, Q, R, S and, with invoices, Y; the slip's Instrucao1 and Instrucao2 keep the
    // protest and write-off codes written.
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    // The beneficiary code of the first detail must be the configured one (taken from the file
    // first with LeCedenteRetorno).
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    // The file names the beneficiary (name, code, document), configured or not.
    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    // Only a "U" segment completes the title; other segments are skipped.
    void LerSegmentoURetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

private:
    // The 240 batch: records written, and slips and sums per characteristic (simple, linked,
    // pledged, discounted).
    int m_sequencia240 = 0;
    int m_quantidade240[4] = {};
    Currency m_valor240[4];
};
