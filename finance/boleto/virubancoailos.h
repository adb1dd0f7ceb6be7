// Ailos (bank 085, formerly Cecred): a 17-digit nosso número made of the account and the slip's
// sequence, a modulo 11 check digit kept off the files, CNAB 400 details with an optional fine
// record, CNAB 240 P/Q plus R (fine) and S (message) segments with running counts, its own return
// positions and code tables chosen by the remittance layout.
#pragma once

#include "finance/boleto/codetable.h"
#include "finance/boleto/virubancoclass.h"

#include <span>

class TVIRuBancoAilos : public TVIRuBancoClass {
public:
    explicit TVIRuBancoAilos(TVIRuBanco& owner);

    // The account (8 digits) followed by the slip's sequence (9 digits); a value that has no
    // digit or does not fit is refused: cut, it would name another slip.
    QString NossoNumeroComposto(const TVIRuTitulo& titulo);
    // 17 whatever the arguments; the account must be filled in first.
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                     const QString& convenio) override;
    bool CampoObrigatorio(TVIRuCampoObrigatorio campo) override;   // the account digit is optional
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    QString GetLocalPagamento() override;
    QString DefineCodigoProtesto(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    // The detail, and right after it the fine record when the slip has a fine.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;   // clears the running counts
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;

    // The CNAB 400 movement codes, which CrediSIS extends.
    static std::span<const Cnab::Code<int, TVIRuTipoOcorrencia>> MovimentosRemessa400();
    // The text of a tariff motive (codes 1 to 20), which CrediSIS shares; empty for others.
    static QString TextoTarifa(int motivo);
    // The layout's CNAB 240 rejection and settlement motives in Ailos's words; BTG Pactual reads
    // the same lists, Cresol SC/RS the settlement one.
    static std::span<const Cnab::Code<int, const char16_t*>> Rejeicoes240();
    static std::span<const Cnab::Code<int, const char16_t*>> Liquidacoes240();
    // The CNAB 400 title characteristic ("02VIN", "04DSC", "08VDR"; empty for the others), which
    // CrediSIS shares.
    static QString Caracteristica400(TVIRuCaracTitulo caracteristica);
    // The two-character issue code of a CNAB 240 segment P, which CrediSIS shares.
    static QString CodigoEmissao240(TVIRuResponEmissao responsavel);
    // The digits of a value zero-filled to `largura`; zeros on the left beyond it drop, any other
    // excess is refused with the field's and the bank's names.
    static QString DigitosQueCabem(const QString& valor, int largura, const char* campo, const QString& banco);
    // A CNAB 240 segment T as the cooperatives read it (CrediSIS too): the nosso número at its
    // own place, and every motive that is not blank, "00" included, with its text.
    static void LerSegmentoT240(TVIRuBancoClass& banco, const Cnab::LineReader& linha, TVIRuTitulo& titulo,
                                int posicaoNossoNumero, int tamanhoNossoNumero);
    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerSegmentoURetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    bool AbreTituloRetorno400(const Cnab::LineReader& linha) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

private:
    Currency fValorTotalDocs;
    QDate fDataProtestoNegativacao;
    QString fDiasProtestoNegativacao;
    int fCountRegR = 0;
    int fCountRegS = 0;

    void DefineDataDiasProtestoNegativacao(const TVIRuTitulo& titulo);
};
