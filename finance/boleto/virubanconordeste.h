// Banco do Nordeste (bank 004): the nosso número's modulo 11 digit (weights 2 to 8), the
// carteira's operation type, the barcode, the CNAB 400 remittance and return, and its tables.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoNordeste : public TVIRuBancoClass {
public:
    explicit TVIRuBancoNordeste(TVIRuBanco& owner);

    int Sequencia = 1;   // kept for callers; no operation reads it

    static QString CarteiraToTipoOperacao(const QString& carteira);
    // The text of a motive column (positions 280 to 356 of a return detail); empty elsewhere.
    static QString MotivoRejeicaoColuna(int coluna);

    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    QString MontarCampoCarteira(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
};
