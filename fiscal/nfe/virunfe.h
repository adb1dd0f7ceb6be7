// The NF-e and NFC-e component: its configuration, its services container and what the
// core asks of the document kind (model name, namespace, schema stems, the address lookup by
// layout). The documents, events and printouts join it with their services.
#pragma once

#include "fiscal/dfe/dfecomponente.h"
#include "fiscal/nfe/nfeconfiguracoes.h"
#include "core/currency.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/nfeconversao.h"

#include <memory>


class TNFe;
class TEventoNFe;
struct TCartaCorrecao;
class TNotasFiscais;
class TVIRuDFeDANFeReport;
class TWebServices;

// The errors the NF-e component raises itself.
class EVIRuNFeException : public VIZAdARuZudoveziv {
public:
    using VIZAdARuZudoveziv::VIZAdARuZudoveziv;
};

class TVIRuNFe : public TVIRuDFe {
public:
    TVIRuNFe();
    ~TVIRuNFe() override;

    TConfiguracoesNFe& Configuracoes() { return static_cast<TConfiguracoesNFe&>(TVIRuDFe::Configuracoes()); }
    TWebServices& WebServices();
    TNotasFiscais& NotasFiscais() { return *m_notasFiscais; }
    // The event batch that EnviarEvento sends.
    TEventoNFe& EventoNFe() { return *m_eventoNFe; }

    // The linked printout, not owned; linking also links it back to this component.
    TVIRuDFeDANFeReport* DANFE() const { return m_danfe; }
    void setDANFE(TVIRuDFeDANFeReport* valor);

    QString GetNomeModeloDFe() const override;
    QString GetNameSpaceURI() const override;
    QString NomeSchemaDoServico(const QString& nomeServico) const override;

    // Signs, checks against the schema and sends the notes as one batch (polling the receipt
    // when asynchronous); prints the confirmed notes when asked and a printout is linked.
    bool Enviar(const QString& lote, bool imprimir = true, bool sincrono = false, bool zipado = false);
    bool Enviar(qint64 lote, bool imprimir = true, bool sincrono = false, bool zipado = false);
    // Voids a range of numbers of the configured model.
    bool Inutilizar(const QString& cnpj, const QString& justificativa, int ano, int serie, int numeroInicial,
                    int numeroFinal);

    // Sends the event batch (1 to 20 events); a refused batch raises with the authority's reason.
    bool EnviarEvento(qint64 idLote);
    // The correction letters, copied into the event batch as correction letters and sent.
    TCartaCorrecao& CartaCorrecao() { return *m_cartaCorrecao; }
    bool EnviarCartaCorrecao(qint64 idLote);
    // The situation of a note by its key (its protocol, cancellation and events).
    bool Consultar(const QString& chave = {}, bool extrairEventos = false);
    // The documents addressed to a company, from the national environment.
    bool DistribuicaoDFePorUltNSU(int cUFAutor, const QString& cnpjcpf, const QString& ultNSU);
    bool DistribuicaoDFePorNSU(int cUFAutor, const QString& cnpjcpf, const QString& nsu);
    bool DistribuicaoDFePorChaveNFe(int cUFAutor, const QString& cnpjcpf, const QString& chave);

    // The base's e-mail with the component's status stNFeEmail while it runs.
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem = {},
                     const QStringList& sCC = {}, const QStringList& anexos = {},
                     const QByteArray* streamNFe = nullptr, const QString& nomeArq = {},
                     const QStringList& sReplyTo = {}, const QStringList& sBCC = {});

    TStatusVIRuNFe Status() const { return m_status; }
    void SetStatus(TStatusVIRuNFe valor);

    // The address of a layout's service for the configured model, state (or contingency
    // authority) and environment, with the configured version as the wished one.
    void LerServicoDeParams(TLayOut layout, double& versao, QString& url, QString& servico, QString& soapAction);
    // The same with the model and state given.
    void LerServicoDeParams(TfscModeloDF modelo, const QString& uf, TLayOut layout, double& versao, QString& url,
                            QString& servico, QString& soapAction);
    QString LerVersaoDeParams(TLayOut layout);

    static bool CstatConfirmada(int valor) { return valor == 100 || valor == 150; }
    static bool CstatProcessado(int valor) { return valor == 100 || valor == 150; }
    static bool CstatCancelada(int valor) { return valor == 101 || valor == 135 || valor == 151 || valor == 155; }
    // Whether the authorisation layout (not the older reception) applies; Amazonas kept
    // the reception for NFC-e 3.10.
    static bool EhAutorizacao(TfscVersaoDF versao, TfscModeloDF modelo, int ufCodigo);
    // The request schema of an XML text, by its first telling element.
    static TSchemaNFe IdentificaSchema(const QString& xml);
    // The schema file of a layout's request; empty when the layout has no schema.
    QString GerarNomeArqSchema(TLayOut layout, double versaoServico);

    // The QR-code version a layout allows: none up to 3.10, at least 1 from 4.00 on.
    static TfscVersaoQrCode AjustarVersaoQRCode(TfscVersaoQrCode versaoQRCode, TfscVersaoDF versaoXML);
    // The NFC-e QR text of a signed note, in the configured version.
    QString GetURLQRCode(const TNFe& nfe);
    // The same from loose values; versions 2 and 3 give the pipe form without a certificate signature.
    QString GetURLQRCode(int cUF, TfscTipoAmbiente tipoAmbiente, const QString& chaveNFe,
                         const QString& destinatario, const QDateTime& dataHoraEmissao, Currency valorTotalNF,
                         Currency valorTotalICMS, const QString& digestValue, double versao);
    // The NFC-e query page printed under the QR code.
    QString GetURLConsultaNFCe(int cUF, TfscTipoAmbiente tipoAmbiente, double versao);
    // The 36-digit key of a DANFE printed in contingency; raises naming a missing field.
    QString GerarChaveContingencia(const TNFe& nfe);
    using TVIRuDFe::LerServicoDeParams;
    using TVIRuDFe::LerVersaoDeParams;

protected:
    std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;

private:
    TStatusVIRuNFe m_status = TStatusVIRuNFe::stIdle;
    std::unique_ptr<TNotasFiscais> m_notasFiscais;
    std::unique_ptr<TEventoNFe> m_eventoNFe;
    std::unique_ptr<TCartaCorrecao> m_cartaCorrecao;
    std::unique_ptr<TWebServices> m_webServices;
    TVIRuDFeDANFeReport* m_danfe = nullptr;
};
