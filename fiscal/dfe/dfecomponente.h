// The base of every fiscal-document component: it owns the family's configuration and its
// certificate, signing and transport facade, resolves a service's address, version, namespace
// and SOAP action in the service-address table, finds schema files, saves XML files and is the
// one funnel for log lines and for the core's exception.
#pragma once

#include "fiscal/dfe/fscconversao.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IniFile;
class TConfiguracoes;
class TDFeSSL;

// What the core needs of a mail component.
class TVIRuMail {
public:
    virtual ~TVIRuMail() = default;
    virtual void Clear() = 0;
    virtual void AddAddress(const QString& endereco) = 0;
    virtual void AddCC(const QString& endereco) = 0;
    virtual void AddBCC(const QString& endereco) = 0;
    virtual void AddReplyTo(const QString& endereco) = 0;
    virtual void setSubject(const QString& assunto) = 0;
    virtual void setBody(const QString& html, const QString& textoSimples) = 0;
    virtual void ClearAttachments() = 0;
    virtual void AddAttachment(const QByteArray& dados, const QString& nome) = 0;
    virtual void AddAttachmentFile(const QString& arquivo) = 0;
    virtual void Send() = 0;
};

class TVIRuDFe {
public:
    TVIRuDFe();
    virtual ~TVIRuDFe();
    TVIRuDFe(const TVIRuDFe&) = delete;
    TVIRuDFe& operator=(const TVIRuDFe&) = delete;

    // Made on first use by the family's factory.
    TConfiguracoes& Configuracoes();
    TDFeSSL& SSL() { return *m_ssl; }

    virtual QString GetNomeModeloDFe() const { return {}; }
    virtual QString GetNameSpaceURI() const { return {}; }
    virtual QString NomeSchemaDoServico(const QString&) const { return {}; }

    // Handlers. OnGerarLog may mark a line handled, which stops a report from being raised.
    std::function<void(const QString& linha, bool& tratado)> OnGerarLog;
    std::function<void(const QString& dados, const QString& url, const QString& soapAction,
                       const QString& mimeType, QString& resposta, int& httpResultCode,
                       int& internalErrorCode)> OnTransmit;
    std::function<void(int httpError, int internalError, const QString& url, const QString& dadosEnviados,
                       const QString& soapAction, bool& retentar, bool& tratado)> OnTransmitError;
    std::function<void()> OnStatusChange;
    // The component's clock: tests set it so that nothing waits on the real time.
    std::function<QDateTime()> Relogio;
    QDateTime Agora() const;
    // The component's pauses (milliseconds): tests set it so that nothing sleeps.
    std::function<void(int)> Espera;
    void Aguardar(int milissegundos) const;

    TVIRuMail* MAIL = nullptr;   // not owned

    void FazerLog(const QString& msg, bool& tratado);
    // Logs "ERRO: " + the text and raises VIZAdARuZudoveziv unless the log handler took it.
    void GerarException(const QString& msg, const std::exception* e = nullptr);
    // Saves an XML text with the UTF-8 declaration; false only when a handled failure stopped it.
    bool Gravar(const QString& nomeArquivo, const QString& conteudoXML, const QString& aPath = {},
                bool conteudoEhUTF8 = true);
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem = {},
                     const QStringList& sCC = {}, const QStringList& anexos = {},
                     const QByteArray* streamNFe = nullptr, const QString& nomeArq = {},
                     const QStringList& sReplyTo = {}, const QStringList& sBCC = {});

    // Service lookup: `versao` is the wished version on entry and the one found on return.
    void LerServicoDeParams(const QString& modeloDFe, const QString& uf, TfscTipoAmbiente tipoAmbiente,
                            const QString& nomeServico, double& versao, QString& url, QString& servico,
                            QString& soapAction);
    void LerServicoDeParams(const QString& modeloDFe, const QString& uf, TfscTipoAmbiente tipoAmbiente,
                            const QString& nomeServico, double& versao, QString& url);
    double LerVersaoDeParams(const QString& modeloDFe, const QString& uf, TfscTipoAmbiente tipoAmbiente,
                             const QString& nomeServico, double versaoBase);
    QString LerURLDeParams(const QString& modeloDFe, const QString& uf, TfscTipoAmbiente tipoAmbiente,
                           const QString& nomeServico, double versaoBase);
    void LerServicoChaveDeParams(const QString& nomeSessao, const QString& nomeServico, double& versao, QString& url);
    void CarregarServicosIni(bool seNaoCarregado = true);

    // The schema file for a stem and the highest version not above `versao`, which returns
    // the version found (0 when none).
    QString LocalizarArquivoSchema(const QString& stem, double& versao);
    static QString VersaoDoNomeSchema(const QString& nomeArquivo);
    static QString VersaoSchemaParaTexto(double versao);
    static double TextoParaVersaoSchema(const QString& texto);

protected:
    virtual std::unique_ptr<TConfiguracoes> CreateConfiguracoes();

private:
    void lerServico(const QString& secao, const QString& nomeServico, double& versao, QString& url);
    void copiarConfiguracaoParaSSL();

    std::unique_ptr<TDFeSSL> m_ssl;
    std::unique_ptr<TConfiguracoes> m_configuracoes;
    std::unique_ptr<IniFile> m_servicos;
    bool m_servicosCarregados = false;
    QStringList m_schemas;
    QString m_pastaSchemas;
};
