// Document printing module: a form that is never shown; application-owned, created at start-up and kept to exit.
// Its print routines render a layout over the DAV of the sales data module and write it to
// the target the printer chooser gives; the routines of models still to come are stand-ins
// that record their call.
#pragma once

#include "data/appinstance.h"
#include "platform/mailsender.h"
#include "platform/postalcodelookup.h"
#include "platform/posprinter.h"
#include "platform/textprinttarget.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class Dataset;
class SqlConnection;
namespace TextLayout {
struct Layout;
struct Document;
}

namespace DavPrint {

enum class Caller { Sales, Cash };

// One row of the DAV print table: the codes, the routine each caller reaches, and what the
// caller asks first. First match wins.
struct Route {
    QStringList codes;
    QString sales;  // empty: the sales form prints nothing
    QString cash;   // empty: the cash form's own layout
    QString ask;    // "consignacao", "modelo" (1 text, 2 report) or empty
};
const std::vector<Route>& routes();

// The routine a code reaches; the cash form's unknown code prints 76, the sales form's nothing.
QString routine(Caller caller, const QString& code);
// The DAV number the caller passes: the cash form always, the sales form for a few codes only.
int numberPassed(Caller caller, const QString& code, int davNumber);

}  // namespace DavPrint

class TfDmComum : public QWidget, public AppInstance<TfDmComum> {
    Q_OBJECT
public:
    explicit TfDmComum(QWidget* parent = nullptr);

    // The printer chooser; the application installs TfImpressoras (escolhaPadrao), tests answer
    // directly. Without one nothing is printed.
    std::function<TextPrintChoice()> escolheImpressora;
    static std::function<TextPrintChoice(TextPrintSettings&)>& escolhaPadrao();
    TextPrintSettings configuracaoTexto;
    // Where the print marks of the database procedure are recorded (dmCon's connection).
    std::function<SqlConnection&()> conexao;
    // The answers to the callers' questions (consignment number, text or report model).
    std::function<QString(const QString& titulo, const QString& pergunta, const QString& sugestao)> pergunta;

    // The receipt printer of the whole program, configured from Ravo.ini (arquivoIni).
    VIRuPosPrinter VIRuPosPrinter1;
    QString arquivoIni;
    void LerINIPOSPrinter(int iModelo);
    // Five blank lines, a partial cut, then the full-cut tag.
    void CortarPapel();

    // Sends one plain-text message (attachment when both its folder and name are given) with the
    // settings of Ravo.ini [Email]; says how it went. The password is kept encrypted there: a
    // plain one is stored encrypted at once.
    bool enviarEmail(const MailMessage& mensagem);
    std::function<std::unique_ptr<MailSender>(const SmtpSettings&)> criaEnvioEmail;
    SmtpSettings LerConfigEmail();

    // A finished postcode lookup: fills the delivery sale, else the customer, else the supplier
    // being edited (null or not in edit: skipped), else shows each address. Every address is
    // checked whole first: an IBGE code that is empty or not a number fills nothing.
    static void VIRuCEP1BuscaEfetuada(const QList<EnderecoCep>& enderecos, Dataset* entrega, Dataset* cliente,
                                      Dataset* fornecedor);
    // The PAF-ECF keys, read from the key files the settings name (owner-only files).
    static QString chaveDeArquivo(const QString& arquivo);
    // The receipt printer's log line goes to the program log; the component writes its own too.
    static void VIRuPosPrinter1GravarLog(const QString& ALogLine, bool& Tratado);

    void CarregarImpressora();
    int ImpressoraEscolhida() const { return m_escolha.number; }

    // Marks the DAV of Tdmv.cdsVend printed: "E" delivery note, "V" DAV, "M" assembly note;
    // another letter marks nothing (and still saves). A refused save is undone silently.
    void GravarImpressaoVdaRomMon(const QString& cModelo);

    void ImpVenda41(int iVen_numero);
    void ImpVenda43_1(int iVen_numero);
    void ImpVenda49(int iVen_numero);
    void ImpVenda42(int iVen_numero);
    void ImpVenda52(int iVen_numero);
    void ImpVenda46(const QString& cCodigoOpe, int iVen_numero);
    void ImpVenda47(const QString& cCodigoOpe, int iVen_numero);
    void ImpVenda56(int iVen_numero);
    void ImpVenda57(int iVen_numero);

    // The DAV print of the sales form (store parameter 15) or the cash form (251) by its code.
    void imprimeDav(DavPrint::Caller caller, const QString& codigo, int davNumero);
    // The same by the store's parameter (15 for the sales form, 251 for the cash form), after
    // moving the store list to the DAV's store; nothing is printed when the store is unknown.
    void imprimeDavDaLoja(DavPrint::Caller caller, Dataset& cdsLoja, const Dataset& cdsCplo, int loja, int davNumero);
    // A routine by name; the ones of models still to come record their calls here.
    void defineRotina(const QString& nome, std::function<void(const QString& argumento, int numero)> rotina);
    const QStringList& chamadas() const { return m_chamadas; }

    // The DAV of Tdmv as the text layouts read it.
    static TextLayout::Document documentoDav();
    // One text layout over the DAV: position, choose, write, record.
    void imprimeTexto(const TextLayout::Layout& layout, int iVen_numero, const QString& argumento = QStringLiteral("0"));

private:
    void marcaImpressaoPropria();
    void marcaConsignacao(const QString& numero);
    TextPrintChoice m_escolha;
    QHash<QString, std::function<void(const QString&, int)>> m_rotinas;
    QStringList m_chamadas;
};

inline TfDmComum& fDmComum() { return TfDmComum::instance("fDmComum"); }
