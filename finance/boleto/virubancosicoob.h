// Sicoob (bank 756): the nosso número sized by carteira and its check digit over agency,
// beneficiary code and number with the weights 3, 1, 9, 7; the barcode's free field, CNAB 400
// remittance and return, CNAB 240 segments P, Q, R, S and the return's T, U and W, and the
// bank's occurrence and motive tables. LayoutVersaoArquivo doubles as a switch: 810 when the
// numbers carry their own check digit, -81 when the digit is taken over their first six digits.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoSicoob : public TVIRuBancoClass {
public:
    explicit TVIRuBancoSicoob(TVIRuBanco& owner);

    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    // 7 digits, 8 for carteira 1 under 810, 9 for carteira 9; kept as TamanhoMaximoNossoNum.
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                     const QString& convenio) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno240(const QStringList& retorno) override;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerSegmentoURetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;   // "U" and "W"

private:
    // Sets the title's nosso número read from a return, sized as the layout switch says.
    void nossoNumeroRetorno(const Cnab::LineReader& linha, int inicio, TVIRuTitulo& titulo);

    qint64 FNumeroSequencialRegistroNoLote = 0;   // segments written in the 240 batch
    Currency fpValorTotalDocs;                    // the batch's documents, for its trailer
    const QStringList* m_retorno = nullptr;       // the 240 return being read (its batch header)
};
