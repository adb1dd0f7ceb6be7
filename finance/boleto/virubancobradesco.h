// Bradesco (bank 237): the nosso número check digit (weights 2 to 7, "P" for a remainder of 1),
// the barcode's free field, the CNAB 400 remittance (detail, messages and extra discounts,
// guarantor address), the CNAB 400 return's PIX lines and the bank's occurrence codes. The
// banks that issue through Bradesco derive from this class and say only what they change.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoBradesco : public TVIRuBancoClass {
public:
    explicit TVIRuBancoBradesco(TVIRuBanco& owner);

    QString ConverterDigitoFinal() override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    void DefineNossoNumeroRemessa(const TVIRuTitulo& titulo, QString& nossoNumero, QString& digito) override;
    // The type 2 record; upper-cases the title's messages and strips their accents first.
    QString MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    // The motive texts (by text: some codes are "P1" to "P8"); the integer form stays the base's.
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo) override;
    // The return readers pass numeric motives as integers: the same texts, by the two-digit code.
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    // Segments P, Q and, with extra discounts or a fine, R; each counts in QtdRegsLote.
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    // With LerNossoNumeroCompleto the nosso número is read with its digit (12 wide).
    void LerRetorno400(const QStringList& retorno) override;
    // A "4" line carries the PIX location and id of the title before it.
    void LerRetorno400Transacao4(TVIRuTitulo* titulo, const Cnab::LineReader& linha) override;

    // Interest per day in money units, by the title's interest code.
    static Currency CalcularMoraDiaria(const TVIRuTitulo& titulo);
    // The fine as a percentage (a fixed fine is turned into its share of the document's value).
    static Currency CalcularPercentualMulta(const TVIRuTitulo& titulo);
    // The type 1 detail (not upper-cased); `linhas` is the count of lines already written.
    // A bank built on Bradesco's layout overrides it to change some of its fields.
    virtual QString MontarRegistroDetalhe400(const TVIRuTitulo& titulo, int linhas);
    // The type 7 record (guarantor address).
    QString MontarRegistroAvalista400(const TVIRuTitulo& titulo, int linhas);

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    // The remittance code of a type in the CNAB 240 or the CNAB 400 column.
    static QString codigoRemessa(TVIRuTipoOcorrencia tipo, bool c240);
    // The type 2 record from the messages as they are held.
    QString montarMensagens400(const TVIRuTitulo& titulo, int nRegistro);
};
