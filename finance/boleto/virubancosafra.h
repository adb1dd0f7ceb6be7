// Banco Safra (422): the nosso número digit, the barcode, the slip fields and the CNAB 400 and
// 240 remittances.
#pragma once

#include "core/currency.h"
#include "finance/boleto/virubancoclass.h"

class TVIRuBancoSafra : public TVIRuBancoClass {
public:
    explicit TVIRuBancoSafra(TVIRuBanco& owner);

    // Modulo 11 over the nosso número, weights 2 to 9: "1" for remainder 0, "0" for 1.
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    // "7", agency (5), account (8), its digit, nosso número (9), "2".
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    // Texts for refused entries only; empty for any other occurrence.
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    // Segment P alone, or P, Q and R for an entry; the slip's Instrucao1 keeps the protest code
    // written.
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    // The CNAB 240 batch and file trailers of Safra's layout, which ABC Brasil writes too: the
    // bank's number, the running count of records and the four charge kinds' counts and totals.
    static QString Trailers240(int banco, int sequencia, const int (&quantidade)[4], const Currency (&valor)[4]);
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    // Only a "U" segment completes the title; other segments are skipped.
    void LerSegmentoURetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

private:
    // Agency (5 digits), account (8) and its digit as the files and the barcode hold them; an
    // agency or account that does not fit is refused, not cut to another one.
    QString AgenciaContaDigito() const;

    // The remittance being written: its number, count and total of its titles. Kept per object,
    // so two remittances written side by side do not mix their totals.
    int m_numeroRemessa = 0;
    int m_quantidade400 = 0;
    Currency m_total400;
    // The 240 batch: records written, and slips and sums per characteristic (simple, linked,
    // pledged, discounted).
    int m_sequencia240 = 0;
    int m_quantidade240[4] = {};
    Currency m_valor240[4];
};
