#include "fiscal/dfe/dfessl.h"

#include "fiscal/dfe/dfehttpopenssl.h"

#include "fiscal/dfe/dfeopenssl.h"
#include "fiscal/dfe/dfesslxmlsignlibxml2.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/validadordocumento.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"

#include "core/texts.h"
#include "core/win1252.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>
#include <chrono>
#include <atomic>
#include <thread>

namespace {

// The password's in-memory scrambling: each byte is XOR-ed with the key character at its
// position unless the two are equal, so the same call unscrambles.
QByteArray embaralha(const QByteArray& valor, const QByteArray& chave)
{
    if (chave.isEmpty())
        return valor;
    QByteArray r = valor;
    for (qsizetype n = 1; n <= r.size(); ++n) {
        qsizetype i = n % chave.size();
        if (i == 0)
            i = chave.size();
        const char k = chave.at(i - 1);
        if (r.at(n - 1) != k)
            r[n - 1] = char(r.at(n - 1) ^ k);
    }
    return r;
}

// What one send thread and its caller share; it outlives an aborted caller.
struct EnvioEmThread {
    std::mutex trava;
    QString resposta;
    QString erro;
    bool terminado = false;
    std::atomic<bool> httpConcluido{true};
    std::unique_ptr<TDFeSSLHttpClass> http;

    bool concluido()
    {
        std::lock_guard<std::mutex> l(trava);
        return terminado || !resposta.isEmpty() || !erro.isEmpty();
    }
};

} // namespace

TDFeSSL::TDFeSSL()
    : m_secaoEnvio(std::make_shared<std::mutex>()),
      m_threadsVivas(std::make_shared<std::atomic<int>>(0)),
      m_crypt(std::make_unique<TDFeSSLCryptClass>(*this)),
      m_http(std::make_unique<TDFeSSLHttpClass>(*this)),
      m_xmlSign(std::make_unique<TDFeSSLXmlSignClass>(*this))
{
}

TDFeSSL::~TDFeSSL()
{
    // An abandoned send thread's back-end refers to this facade: wait for it to end.
    while (*m_threadsVivas > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    m_crypt->DescarregarCertificado();
}

void TDFeSSL::setSSLCryptLib(TSSLCryptLib valor)
{
    if (valor == m_cryptLib)
        return;
    m_crypt.reset();
    switch (valor) {
    case TSSLCryptLib::cryOpenSSL:
        m_crypt = std::make_unique<TDFeOpenSSL>(*this);
        break;
    case TSSLCryptLib::cryCapicom:
        m_crypt = std::make_unique<TDFeCapicom>(*this);
        break;
    case TSSLCryptLib::cryWinCrypt:
        m_crypt = std::make_unique<TDFeWinCrypt>(*this);
        break;
    case TSSLCryptLib::cryNone:
        m_crypt = std::make_unique<TDFeSSLCryptClass>(*this);
        break;
    }
    m_cryptLib = valor;
}

std::unique_ptr<TDFeSSLHttpClass> TDFeSSL::CriarSSLHttpClass(TSSLHttpLib valor)
{
    switch (valor) {
    case TSSLHttpLib::httpOpenSSL:
        return std::make_unique<TDFeHttpOpenSSL>(*this);
    case TSSLHttpLib::httpWinINet:
    case TSSLHttpLib::httpWinHttp:
        return std::make_unique<TDFeHttpWinHttp>(*this, valor == TSSLHttpLib::httpWinINet);
    case TSSLHttpLib::httpIndy:
        return std::make_unique<TDFeHttpIndy>(*this);
    default:
        return std::make_unique<TDFeSSLHttpClass>(*this);
    }
}

void TDFeSSL::setSSLHttpLib(TSSLHttpLib valor)
{
    if (valor == m_httpLib)
        return;
    m_httpLib = valor;
    m_http.reset();
    m_http = CriarSSLHttpClass(valor);
}

void TDFeSSL::setSSLXmlSignLib(TSSLXmlSignLib valor)
{
    if (valor == m_xmlSignLib)
        return;
    if (valor == TSSLXmlSignLib::xsXmlSec) {
        // The previous signer stays, so later calls still find one.
        throw VIZAdARuZudoveziv(QStringLiteral("Suporte a \"xsXmlSec\" foi desativado por compilação. "
                                               "Verifique as diretivas de compilação DFE_SEM_OPENSSL e DFE_SEM_XMLSEC"));
    }
    m_xmlSign.reset();
    switch (valor) {
    case TSSLXmlSignLib::xsMsXml:
        m_xmlSign = std::make_unique<TDFeSSLXmlSignMsXml>(*this);
        break;
    case TSSLXmlSignLib::xsMsXmlCapicom:
        m_xmlSign = std::make_unique<TDFeSSLXmlSignMsXmlCapicom>(*this);
        break;
    case TSSLXmlSignLib::xsLibXml2:
        m_xmlSign = std::make_unique<TDFeSSLXmlSignLibXml2>(*this);
        break;
    default:
        m_xmlSign = std::make_unique<TDFeSSLXmlSignClass>(*this);
        break;
    }
    m_xmlSignLib = valor;
}

void TDFeSSL::descarregarSeLido()
{
    if (m_crypt->CertificadoLido())
        DescarregarCertificado();
}

void TDFeSSL::setArquivoPFX(const QString& valor)
{
    if (valor == m_arquivoPFX)
        return;
    m_arquivoPFX = valor;
    if (!valor.isEmpty()) {
        m_numeroSerie.clear();
        m_dadosPFX.clear();  // URLPFX stays: it uses the file as its cache
    }
    descarregarSeLido();
}

void TDFeSSL::setDadosPFX(const QByteArray& valor)
{
    if (valor == m_dadosPFX)
        return;
    m_dadosPFX = valor;
    if (!valor.isEmpty()) {
        m_arquivoPFX.clear();
        m_urlPFX.clear();
        m_numeroSerie.clear();
    }
    descarregarSeLido();
}

void TDFeSSL::setURLPFX(const QString& valor)
{
    if (valor == m_urlPFX)
        return;
    m_urlPFX = valor;
    if (!valor.isEmpty()) {
        m_numeroSerie.clear();
        m_dadosPFX.clear();
    }
    descarregarSeLido();
}

void TDFeSSL::setNumeroSerie(const QString& valor)
{
    QString numero = valor;
    numero.remove(u' ');
    numero = numero.toUpper().trimmed();
    if (numero == m_numeroSerie)
        return;
    m_numeroSerie = numero;
    if (!numero.isEmpty()) {
        m_arquivoPFX.clear();
        m_dadosPFX.clear();
        m_urlPFX.clear();
    }
    descarregarSeLido();
}

QByteArray TDFeSSL::Senha() const
{
    return embaralha(m_senha, m_chave);
}

void TDFeSSL::setSenha(const QByteArray& valor)
{
    if (!m_chave.isEmpty() && embaralha(valor, m_chave) == m_senha)
        return;
    m_chave = QTime::currentTime().toString(QStringLiteral("HHmmsszzz")).toLatin1();
    m_senha = embaralha(valor, m_chave);
    descarregarSeLido();
}

void TDFeSSL::CarregarCertificado()
{
    m_crypt->CarregarCertificado();
}

void TDFeSSL::CarregarCertificadoSeNecessario()
{
    if (!m_crypt->CertificadoLido())
        CarregarCertificado();
}

void TDFeSSL::DescarregarCertificado()
{
    m_crypt->DescarregarCertificado();
}

void TDFeSSL::LerCertificadosStore()
{
    m_crypt->LerCertificadosStore();
}

QString TDFeSSL::SelecionarCertificado()
{
    const QString numero = m_crypt->SelecionarCertificado();
    if (!numero.isEmpty())
        CarregarCertificado();
    return numero;
}

bool TDFeSSL::CarregarCertificadoPublico(const QByteArray& dadosX509Base64)
{
    DescarregarCertificado();
    if (dadosX509Base64.isEmpty())
        return false;
    return m_crypt->CarregarCertificadoPublico(dadosX509Base64);
}

QString TDFeSSL::Assinar(const QString& conteudoXML, const QString& docElement, const QString& infElement,
                         const QString& signatureNode, const QString& selectionNamespaces,
                         const QString& idSignature, const QString& idAttr, const QString& idSignatureValue)
{
    QString declaracao;
    if (DeclaraUTF8(conteudoXML)) {
        const int a = conteudoXML.indexOf(QLatin1String("<?"));
        const int b = a >= 0 ? conteudoXML.indexOf(QLatin1String("?>"), a) : -1;
        if (b >= 0)
            declaracao = conteudoXML.mid(a, b + 2 - a);
    }
    if (AntesDeAssinar) {
        QString copia = conteudoXML;
        AntesDeAssinar(copia, docElement, infElement, signatureNode, selectionNamespaces, idSignature);
        if (copia != conteudoXML)
            return copia;
    }
    QString assinado = m_xmlSign->Assinar(conteudoXML, docElement, infElement, signatureNode, selectionNamespaces,
                                          idSignature, idAttr, idSignatureValue);
    if (declaracao.isEmpty())
        return assinado;
    const int a = assinado.indexOf(QLatin1String("<?"));
    const int b = a >= 0 ? assinado.indexOf(QLatin1String("?>"), a) : -1;
    if (b < 0)
        return declaracao + assinado;
    if (assinado.mid(a, b + 2 - a) != declaracao)
        assinado.replace(a, b + 2 - a, declaracao);
    return assinado;
}

bool TDFeSSL::Validar(const QString& conteudoXML, const QString& arqSchema, QString& msgErro)
{
    msgErro.clear();
    if (arqSchema.isEmpty())
        throw VIZAdARuZudoveziv(QStringLiteral("Arquivo de Schema não especificado"));
    if (!QFileInfo::exists(arqSchema))
        throw VIZAdARuZudoveziv(QStringLiteral("Arquivo \r\n") + arqSchema + QStringLiteral("\r\nNão encontrado"));
    return m_xmlSign->Validar(conteudoXML, arqSchema, msgErro);
}

bool TDFeSSL::VerificarAssinatura(const QString& conteudoXML, QString& msgErro, const QString& infElement,
                                  const QString& signatureNode, const QString& selectionNamespaces,
                                  const QString& idSignature, const QString& idAttr)
{
    msgErro.clear();
    return m_xmlSign->VerificarAssinatura(conteudoXML, msgErro, infElement, signatureNode, selectionNamespaces,
                                          idSignature, idAttr);
}

QString TDFeSSL::Enviar(const QString& conteudoXML, const QString& url, const QString& soapAction,
                        const QString& mimeType, const QString& authorizationHeader, bool validarCodigo)
{
    if (UseCertificateHTTP)
        CarregarCertificadoSeNecessario();
    const QString mime = mimeType.isEmpty() ? QStringLiteral("application/soap+xml; charset=utf-8") : mimeType;
    if (TimeOutPorThread)
        return enviarPorThread(conteudoXML, url, soapAction, mime);
    std::lock_guard<std::mutex> secao(*m_secaoEnvio);
    return m_http->Enviar(conteudoXML, url, soapAction, mime, authorizationHeader, validarCodigo);
}

// The request runs on its own back-end object in a worker; the caller polls until the
// deadline (whole seconds of TimeOut) and abandons a thread that is still running.
QString TDFeSSL::enviarPorThread(const QString& conteudoXML, const QString& url, const QString& soapAction,
                                 const QString& mimeType)
{
    if (conteudoXML.isEmpty() || url.isEmpty())
        throw VIZAdARuZudoveziv(QStringLiteral("TDFeSendThread, parâmetros inválidos"));
    using namespace std::chrono;
    const auto prazo = steady_clock::now() + milliseconds((TimeOut / 1000) * 1000);

    auto envio = std::make_shared<EnvioEmThread>();
    envio->http = m_http->NovaInstancia(*this);
    std::shared_ptr<std::mutex> secao = m_secaoEnvio;
    std::shared_ptr<std::atomic<int>> vivas = m_threadsVivas;
    ++*vivas;
    std::thread trabalho([envio, secao, vivas, conteudoXML, url, soapAction, mimeType] {
        envio->httpConcluido = false;
        QString resposta;
        QString erro;
        try {
            std::lock_guard<std::mutex> l(*secao);
            resposta = envio->http->Enviar(conteudoXML, url, soapAction, mimeType, QString(), true);
        } catch (const EVIRuException& e) {
            erro = e.message();
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        envio->httpConcluido = true;
        {
            std::lock_guard<std::mutex> l(envio->trava);
            envio->resposta = resposta;
            envio->erro = erro;
            envio->terminado = true;
        }
        --*vivas;
    });

    while (!envio->concluido()) {
        if (steady_clock::now() > prazo)
            break;
        std::this_thread::sleep_for(milliseconds(50));
    }
    QString resposta;
    QString erro;
    {
        std::lock_guard<std::mutex> l(envio->trava);
        resposta = envio->resposta;
        erro = envio->erro;
    }
    if (envio->concluido()) {
        trabalho.join();
    } else {
        trabalho.detach();  // it frees itself when its request ends
        if (!envio->httpConcluido.exchange(true))
            envio->http->Abortar();
    }
    if (!erro.isEmpty())
        throw VIZAdARuZudoveziv(QStringLiteral("Erro na thread de envio: ") + erro);
    if (resposta.isEmpty())
        throw VIZAdARuZudoveziv(QStringLiteral("Timeout - Não foi possível obter a resposta do servidor"));
    return resposta;
}

void TDFeSSL::HTTPMethod(const QString& metodo, const QString& url)
{
    m_http->HTTPMethod(metodo, url);
}

QByteArray TDFeSSL::HTTPGet(const QString& url)
{
    m_http->Clear();
    m_http->HTTPMethod(QStringLiteral("GET"), url);
    return m_http->DataResp;
}

QByteArray TDFeSSL::HTTPPost(const QByteArray& dados, const QString& url)
{
    m_http->Clear();
    m_http->DataReq = dados;
    m_http->HTTPMethod(QStringLiteral("POST"), url);
    return m_http->DataResp;
}

QByteArray TDFeSSL::saida(const QByteArray& bruto, TSSLHashOutput modo) const
{
    switch (modo) {
    case TSSLHashOutput::outHexa:
        return bruto.toHex().toUpper();
    case TSSLHashOutput::outBase64:
        return bruto.toBase64().trimmed();
    case TSSLHashOutput::outBinary:
        break;
    }
    return bruto;
}

QByteArray TDFeSSL::CalcHash(QIODevice* stream, TSSLDgst digest, TSSLHashOutput modo, bool assina)
{
    if (!stream)
        throw VIZAdARuZudoveziv(QStringLiteral("Stream inválido"));
    stream->seek(0);
    const QByteArray dados = stream->readAll();
    if (dados.isEmpty())
        throw VIZAdARuZudoveziv(QStringLiteral("Stream vazio"));
    return saida(m_crypt->CalcHash(dados, digest, assina), modo);
}

QByteArray TDFeSSL::CalcHash(const QByteArray& dados, TSSLDgst digest, TSSLHashOutput modo, bool assina)
{
    if (dados.isEmpty())
        throw VIZAdARuZudoveziv(QStringLiteral("Stream vazio"));
    return saida(m_crypt->CalcHash(dados, digest, assina), modo);
}

QByteArray TDFeSSL::CalcHash(const QStringList& linhas, TSSLDgst digest, TSSLHashOutput modo, bool assina)
{
    QString texto;
    for (const QString& linha : linhas)
        texto += linha + QStringLiteral("\r\n");
    return CalcHash(toWin1252(texto), digest, modo, assina);
}

QByteArray TDFeSSL::CalcHashArquivo(const QString& arquivo, TSSLDgst digest, TSSLHashOutput modo, bool assina)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw VIZAdARuZudoveziv(QStringLiteral("Arquivo: %1 não encontrado").arg(arquivo));
    return CalcHash(&f, digest, modo, assina);
}

bool TDFeSSL::ValidarHash(QIODevice* stream, TSSLDgst digest, const QByteArray& hash, bool assinado)
{
    if (!stream)
        throw VIZAdARuZudoveziv(QStringLiteral("Stream inválido"));
    stream->seek(0);
    return ValidarHash(stream->readAll(), digest, hash, assinado);
}

bool TDFeSSL::ValidarHash(const QByteArray& dados, TSSLDgst digest, const QByteArray& hash, bool assinado)
{
    if (dados.isEmpty())
        throw VIZAdARuZudoveziv(QStringLiteral("Stream vazio"));
    if (hash.isEmpty())
        throw VIZAdARuZudoveziv(QStringLiteral("Hash vazio"));
    return m_crypt->ValidarHash(dados, digest, hash, assinado);
}

bool TDFeSSL::ValidarHash(const QStringList& linhas, TSSLDgst digest, const QByteArray& hash, bool assinado)
{
    QString texto;
    for (const QString& linha : linhas)
        texto += linha + QStringLiteral("\r\n");
    return ValidarHash(toWin1252(texto), digest, hash, assinado);
}

QByteArray TDFeSSL::CalcHMAC(const QByteArray& dados, const QByteArray& chave, TSSLDgst digest)
{
    // The block of the digest itself (128 bytes for SHA-512), as HMAC defines it.
    const int bloco = TDFeOpenSSL::TamanhoBloco(digest);
    QByteArray k = chave;
    if (k.size() > bloco)
        k = m_crypt->CalcHash(k, digest, false);
    QByteArray ipad(bloco, char(0x36));
    QByteArray opad(bloco, char(0x5C));
    for (qsizetype i = 0; i < k.size(); ++i) {
        ipad[i] = char(ipad.at(i) ^ k.at(i));
        opad[i] = char(opad.at(i) ^ k.at(i));
    }
    const QByteArray interno = m_crypt->CalcHash(ipad + dados, digest, false);
    return m_crypt->CalcHash(opad + interno, digest, false);
}

void TDFeSSL::ValidarCNPJCertificado(const QString& cnpjDocumento)
{
    const QString documento = SomenteNumeros(cnpjDocumento);
    if (documento.size() != 14)
        return;
    const QString certificado = SomenteNumeros(CertCNPJ());
    if (certificado.size() != 14)
        return;
    const QString erro = ValidarCNPJ(documento);
    if (!erro.isEmpty())
        throw VIZAdARuZudoveziv(QStringLiteral("Erro CNPJ Documento: ") + erro);
    if (documento.left(8) != certificado.left(8))
        throw VIZAdARuZudoveziv(QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
}
