// C6 Bank (bank 336), CNAB 400 only: the nosso número digit ("P" for a remainder of 1), the
// barcode with the beneficiary code, the remittance with its 710-character detail (payer,
// beneficiary address, extra discounts and the rules for divergent amounts) and the return,
// with the bank's occurrence codes and four-digit reason texts.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoC6 : public TVIRuBancoClass {
public:
    explicit TVIRuBancoC6(TVIRuBanco& owner);

    QString ConverterDigitoFinal() override;
    // Beneficiary code (12), nosso número (10), carteira (2) and who issues ("4" the client).
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    // The type 2 record of all the title's message lines joined.
    QString MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;   // refused: CNAB 400 only
    // The 710-character detail and the message record, appended together. The detail carries
    // the first 30 characters of the messages and the record the rest; the title is left as it is.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    void LerRetorno240(const QStringList& retorno) override;      // refused: CNAB 400 only

    // The text of a four-digit reason: the occurrence's own table, then the general one.
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    // The known text of a reason (own table, then the general one); empty when there is none.
    static QString MotivoConhecido(TVIRuTipoOcorrencia tipo, int codigo);
    static QString TipoPagamentoToCodigo(TTipo_Pagamento tipo);
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

    // The bank named in refusals, with its article ("o C6", "a Pefisa"): banks on C6's layout
    // refuse in their own name.
    QString fpApelido = QStringLiteral("o C6");

private:
    QString registroMensagem(const TVIRuTitulo& titulo, const QString& texto, int nRegistro);
};
