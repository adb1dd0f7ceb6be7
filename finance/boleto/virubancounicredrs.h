// Unicred (bank 091, slips printed as 091-4): the base's frame records, barcode and return
// readers with the cooperative's check digit (carteira and nosso número, weights 2 to 7), its
// free field, its CNAB 400 detail and CNAB 240 P/Q/R segments and its code tables. UnicredES
// and UnicredSC are this bank with changes.
#pragma once

#include "finance/boleto/virubancoclass.h"

#include <optional>

class TVIRuBancoUnicredRS : public TVIRuBancoClass {
public:
    explicit TVIRuBancoUnicredRS(TVIRuBanco& owner);

    QString DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo) override;
    QString ConverterDigitoFinal() override;
    // Agency (4), account and its digit (10), nosso número (10) and its digit; a value that
    // does not fit its place is refused.
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString DefineCodigoMoraJuros(const TVIRuTitulo& titulo) override;
    QString DefineCodigoDesconto(const TVIRuTitulo& titulo) override;
    QString DefineCodigoMulta(const TVIRuTitulo& titulo) override;
    // The returns keep the account in seven places of the agency/account block (25-37), its
    // digit after them; the detail writes its twelve places itself.
    int DefineTamanhoContaCNAB() override;
    QString DefineCodigoBeneficiarioHeader() override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    // The detail and, with more than one message line, the base's message record; both are
    // built before either is appended.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    // Segments P, Q and, with a fine, R, numbered by the title's place in the list.
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();
    // The digits of a value zero-filled to its place; refused when they do not fit, as a longer
    // agency, account or document cut to its place would name another.
    static QString DigitosQueCabem(const QString& valor, int largura, const char* nome);

    // What a derived bank changes in the CNAB 240 segments of a title.
    struct Ajustes240 {
        QString protesto = QStringLiteral("300");   // P 221-223: code and days
        QString multa = QString(15, QLatin1Char('0'));   // R 075-089
        QString caucionada = QStringLiteral(" ");   // P 108
        bool semMora = false;                      // P 127-141 zeros whatever the interest
    };

protected:
    // Segments P, Q and, with a fine, R of the title, numbered by its place in the list.
    QString montarSegmentos240(const TVIRuTitulo& titulo, const Ajustes240& ajustes);
    // The two carteira characters of the check digit and of the printed nosso número.
    static QString carteiraDoNossoNumero(const TVIRuTitulo& titulo);
    // The text of a CNAB 240 entry rejection, or nothing for a code without one.
    static std::optional<QString> textoRecusa240(int motivo);
    // The two protest/instruction pairs of a CNAB 400 detail, refused unless four digits.
    QString instrucoes400(const TVIRuTitulo& titulo);
    // Appends a built detail and, with more than one message line, the message record after it.
    void anexar400(const TVIRuTitulo& titulo, QStringList& remessa, QString detalhe, int sequencia);
};
