#include "fiscal/dfe/dfesslxmlsignlibxml2.h"

#include "fiscal/dfe/arvorexml.h"
#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/leituraxml.h"
#include "fiscal/dfe/viruxmldocument.h"

#include <QFile>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace {

const QString kDeclaracaoUtf8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
const QString kFalhaParse = QStringLiteral("Erro: Falha ao interpretar o XML \"xmlParseDoc\"");

std::string_view local(const QString& nome, std::string& guarda)
{
    const int dp = nome.indexOf(u':');
    guarda = (dp >= 0 ? nome.mid(dp + 1) : nome).toStdString();
    return guarda;
}


// Whether "<?xml" appears anywhere (a plain search: Qt's for a Latin-1 needle is far slower
// over a whole invoice).
bool contemXml(const QString& xml)
{
    const std::u16string_view texto(reinterpret_cast<const char16_t*>(xml.constData()), std::size_t(xml.size()));
    return texto.find(u"<?xml") != std::u16string_view::npos;
}

QString semDeclaracao(const QString& xml)
{
    const int a = xml.indexOf(QLatin1String("<?xml"));
    if (a < 0)
        return xml;
    const int b = xml.indexOf(QLatin1String("?>"), a);
    if (b < 0)
        return xml;
    QString r = xml;
    r.remove(a, b + 2 - a);
    return r;
}

QByteArray bytes(const std::string& s)
{
    return QByteArray::fromRawData(s.data(), qsizetype(s.size()));
}

// Why a text was not read: libxml2's error for a malformed one, else the refusal.
QString mensagemDeLeitura(const ArvoreXml& arvore, const std::string& erro)
{
    if (arvore.Defeito() == DefeitoXml::MalFormado)
        return TextoErroLibXml2(kFalhaParse);
    return QString::fromStdString(erro);
}

int contarElementos(const ArvoreXml& a, std::string_view nomeLocal)
{
    int n = 0;
    for (int i = 0; i < a.Quantidade(); ++i) {
        if (a[i].tipo == ArvoreXml::Tipo::Elemento && a.NomeLocal(i) == nomeLocal)
            ++n;
    }
    return n;
}

bool ehAssinatura(const ArvoreXml& a, int no)
{
    return no >= 0 && a[no].tipo == ArvoreXml::Tipo::Elemento && a.NomeLocal(no) == "Signature"
        && a.Uri(no) == XmlDSig::kNamespace;
}

} // namespace

int TDFeSSLXmlSignLibXml2::ConferirModeloAssinatura(const ArvoreXml& a, const QString& infElement) const
{
    std::string guarda;
    const int raiz = a.Raiz();
    const std::string_view nome = local(infElement, guarda);
    const int assinado = nome.empty() ? -1 : a.Achar(raiz, nome);
    if (assinado >= 0 && a[assinado].pai >= 0) {
        for (int c = a[a[assinado].pai].ultimo; c >= 0 && c != assinado; c = a[c].anterior) {
            if (ehAssinatura(a, c))
                return c;
        }
        for (int c = a[assinado].proximo; c >= 0; c = a[c].proximo) {
            if (ehAssinatura(a, c))
                return c;
        }
    }
    if (ehAssinatura(a, a[raiz].ultimo))
        return a[raiz].ultimo;
    return -1;
}

struct TDFeSSLXmlSignLibXml2::Rascunho {
    ArvoreXml arvore;
    std::string texto;  // the document as UTF-8, without line breaks
    std::string canonico;
    std::string canonicoSignedInfo;
    std::string saida;
    QString certificado;  // the certificate whose Base64 form `certificadoBase64` holds
    std::string certificadoBase64;
};

TDFeSSLXmlSignLibXml2::TDFeSSLXmlSignLibXml2(TDFeSSL& ssl)
    : TDFeSSLXmlSignClass(ssl)
{
}

TDFeSSLXmlSignLibXml2::~TDFeSSLXmlSignLibXml2() = default;

QString TDFeSSLXmlSignLibXml2::Assinar(const QString& conteudoXML, const QString& docElement, const QString& infElement,
                                       const QString&, const QString&, const QString& idSignature, const QString& idAttr,
                                       const QString& idSignatureValue)
{
    InicializarLibXml2();
    // Invoice-sized buffers are kept; those a large document grew go at the next call.
    constexpr std::size_t kRascunhoMaximo = 4 * 1024 * 1024;
    if (m_rascunho && m_rascunho->texto.capacity() > kRascunhoMaximo)
        m_rascunho.reset();
    if (!m_rascunho)
        m_rascunho = std::make_unique<Rascunho>();
    Rascunho& r = *m_rascunho;

    // What is signed is the text with a UTF-8 declaration in front. A text without any
    // declaration, as the writers give, is converted as it stands rather than copied first;
    // its reference is searched from the named element, which the declaration cannot hold.
    const bool tinhaDeclaracao = DeclaraUTF8(conteudoXML);
    const bool semNenhuma = !tinhaDeclaracao && !docElement.isEmpty()
                            && !contemXml(conteudoXML);
    const QString xml = tinhaDeclaracao || semNenhuma ? conteudoXML : kDeclaracaoUtf8 + semDeclaracao(conteudoXML);
    const QString uri = URIDoElemento(xml, docElement, idAttr);
    const QString& convertido = semNenhuma ? conteudoXML : xml;
    const qsizetype prefixo = semNenhuma ? kDeclaracaoUtf8.size() : 0;

    // Line breaks go before signing, not after, so that what is signed is what is returned.
    std::string& texto = r.texto;
    texto.resize(std::size_t(prefixo + convertido.size() * 3));
    for (qsizetype i = 0; i < prefixo; ++i)
        texto[std::size_t(i)] = char(kDeclaracaoUtf8.at(i).unicode());
    QStringEncoder utf8(QStringEncoder::Utf8);
    char* fimConvertido = utf8.appendToBuffer(texto.data() + prefixo, convertido);
    texto.resize(std::size_t(fimConvertido - texto.data()));
    // The writers give none: two vectorised searches spare a pass over every byte.
    if (std::memchr(texto.data(), '\r', texto.size()) || std::memchr(texto.data(), '\n', texto.size()))
        texto.erase(std::remove_if(texto.begin(), texto.end(), [](char c) { return c == '\r' || c == '\n'; }), texto.end());

    ArvoreXml& arvore = r.arvore;
    std::string erro;
    if (!arvore.Analisar(texto, erro))
        throw VIZAdARuZudoveziv(mensagemDeLeitura(arvore, erro));
    const int raiz = arvore.Raiz();

    const int anterior = ConferirModeloAssinatura(arvore, infElement);
    if (anterior >= 0)
        arvore.Desligar(anterior);  // re-signed, never signed twice

    std::string guarda;
    std::string& canonico = r.canonico;
    canonico.clear();
    const std::string_view nomeAssinado = local(infElement, guarda);
    if (uri.isEmpty() || nomeAssinado.empty()) {
        arvore.Canonico(-1, canonico);
    } else {
        const int assinado = arvore.Achar(raiz, nomeAssinado);
        if (assinado < 0)
            throw VIZAdARuZudoveziv(QStringLiteral("Erro: Falha ao localizar o nó de Assinatura"));
        arvore.Canonico(assinado, canonico);
    }

    const QString modelo = ModeloAssinaturaXML(uri, true, idSignature, idSignatureValue, m_ssl.SSLDgst);
    const int assinatura = arvore.AnalisarFragmento(modelo.toStdString());
    if (assinatura < 0)
        throw VIZAdARuZudoveziv(QStringLiteral("Erro ao selecionar os elementos do XML."));
    int destino = raiz;
    const std::string_view nomeDestino = local(docElement, guarda);
    if (!nomeDestino.empty()) {
        destino = arvore.Achar(raiz, nomeDestino);
        if (destino < 0)
            throw VIZAdARuZudoveziv(QStringLiteral("Nenhum elemento encontrado"));
    }
    arvore.AnexarFilho(destino, assinatura);

    const int digestValue = arvore.Achar(assinatura, "DigestValue");
    if (digestValue < 0)
        throw VIZAdARuZudoveziv(QStringLiteral("Node DigestValue não encontrado"));
    const QByteArray digest = m_ssl.CalcHash(bytes(canonico), m_ssl.SSLDgst, TSSLHashOutput::outBase64, false);
    arvore.DefinirTexto(digestValue, digest.toStdString());

    const int signedInfo = arvore.Achar(assinatura, "SignedInfo");
    if (signedInfo < 0)
        throw VIZAdARuZudoveziv(QStringLiteral("Node SignedInfo não encontrado"));
    std::string& canonicoSignedInfo = r.canonicoSignedInfo;
    canonicoSignedInfo.clear();
    arvore.Canonico(signedInfo, canonicoSignedInfo);
    const QByteArray valor = m_ssl.CalcHash(bytes(canonicoSignedInfo), m_ssl.SSLDgst, TSSLHashOutput::outBase64, true);
    const int signatureValue = arvore.Achar(assinatura, "SignatureValue");
    if (signatureValue < 0)
        throw VIZAdARuZudoveziv(QStringLiteral("Node SignatureValue não encontrado"));
    arvore.DefinirTexto(signatureValue, valor.toStdString());

    const int certificado = arvore.Achar(assinatura, "X509Certificate");
    if (certificado < 0)
        throw VIZAdARuZudoveziv(QStringLiteral("Node X509Certificate não encontrado"));
    const QString& der = m_ssl.DadosCertificado().DERBase64;
    if (der != r.certificado) {
        r.certificado = der;
        r.certificadoBase64 = der.toStdString();
    }
    arvore.DefinirTexto(certificado, r.certificadoBase64);

    std::string& saida = r.saida;
    saida.clear();
    const char* fechamento = arvore[destino].fechamento;
    if (arvore.LeituraDireta() && anterior < 0 && fechamento) {
        // The text as it came, with the signature spliced in before the end tag: a full
        // serialisation would only rewrite what was just read.
        const char* inicio = texto.data();
        if (!tinhaDeclaracao) {
            inicio += kDeclaracaoUtf8.size();  // the declaration put in front above
        }
        saida.append(inicio, std::size_t(fechamento - inicio));
        arvore.SerializarNo(assinatura, saida);
        saida.append(fechamento, std::size_t(texto.data() + texto.size() - fechamento));
    } else {
        if (tinhaDeclaracao)
            saida = kDeclaracaoUtf8.toStdString();
        arvore.Serializar(saida);
    }
    return QString::fromUtf8(saida.data(), qsizetype(saida.size()));
}

bool TDFeSSLXmlSignLibXml2::Validar(const QString& conteudoXML, const QString& arqSchema, QString& msgErro)
{
    InicializarLibXml2();
    msgErro.clear();
    const QByteArray texto = conteudoXML.toUtf8();
    DefeitoXml defeito = DefeitoXml::Nenhum;
    QString detalhe;
    xmlDocPtr doc = LerXmlLibXml2(std::string_view(texto.constData(), std::size_t(texto.size())), "UTF-8", defeito, detalhe);
    if (!doc) {
        msgErro = defeito == DefeitoXml::MalFormado ? TextoErroLibXml2(kFalhaParse) : MensagemDefeitoXml(defeito);
        return false;
    }
    const QByteArray caminho = QFile::encodeName(arqSchema);
    xmlSchemaParserCtxtPtr contextoSchema = xmlSchemaNewParserCtxt(caminho.constData());
    xmlSchemaPtr schema = nullptr;
    xmlSchemaValidCtxtPtr validacao = nullptr;
    bool valido = false;
    if (!contextoSchema) {
        msgErro = TextoErroLibXml2(QStringLiteral("Error: não foi possivel criar um contexto de validação para o Schema"));
    } else if (!(schema = xmlSchemaParse(contextoSchema))) {
        msgErro = TextoErroLibXml2(QStringLiteral("Erro: Schema inválido"));
    } else if (!(validacao = xmlSchemaNewValidCtxt(schema))) {
        msgErro = TextoErroLibXml2(QStringLiteral("Erro: Não foi possivel criar um contexto para o Schema"));
    } else {
        xmlResetLastError();
        valido = xmlSchemaValidateDoc(validacao, doc) == 0;
        if (!valido) {
            msgErro = TextoErroLibXml2(QString());
            if (msgErro.startsWith(QLatin1String(" --> ")))
                msgErro.remove(0, 5);
            if (msgErro.isEmpty())
                msgErro = QStringLiteral("Erro indefinido, ao validar o Documento com o Schema");
        }
    }
    xmlSchemaFreeValidCtxt(validacao);
    xmlSchemaFree(schema);
    xmlSchemaFreeParserCtxt(contextoSchema);
    xmlFreeDoc(doc);
    return valido;
}

bool TDFeSSLXmlSignLibXml2::VerificarAssinatura(const QString& conteudoXML, QString& msgErro, const QString& infElement,
                                                const QString&, const QString&, const QString&, const QString& idAttr)
{
    InicializarLibXml2();
    struct Descarrega {
        TDFeSSL& ssl;
        ~Descarrega() { ssl.DescarregarCertificado(); }  // the company's certificate loads again when needed
    } descarrega{m_ssl};

    const QByteArray texto = conteudoXML.toUtf8();
    ArvoreXml arvore;
    std::string erro;
    if (!arvore.Analisar(std::string_view(texto.constData(), std::size_t(texto.size())), erro)) {
        msgErro = mensagemDeLeitura(arvore, erro);
        return false;
    }
    const int raiz = arvore.Raiz();
    const int assinatura = ConferirModeloAssinatura(arvore, infElement);
    if (assinatura < 0) {
        msgErro = QStringLiteral("Erro: Falha ao localizar o nó de Assinatura");
        return false;
    }
    // What is verified must be what the readers read: the first element of the signed kind in
    // document order. A second one (a forged copy before the signed original, or the original
    // moved into the signature) would let a reader return what nobody signed.
    std::string guarda;
    const std::string_view nomeAssinado = local(infElement, guarda);
    if (!nomeAssinado.empty() && contarElementos(arvore, nomeAssinado) > 1) {
        msgErro = QStringLiteral("Assinatura recusada: o documento tem mais de um elemento \"%1\"").arg(infElement);
        return false;
    }
    const QString alterado = QStringLiteral("DigestValue não confere. Conteúdo de \"%1\" foi alterado").arg(infElement);
    const int signedInfo = arvore.Achar(assinatura, "SignedInfo", XmlDSig::kNamespace);
    const int reference = arvore.Achar(signedInfo, "Reference", XmlDSig::kNamespace);
    const int metodo = arvore.Achar(signedInfo, "SignatureMethod", XmlDSig::kNamespace);
    const int digestValue = arvore.Achar(reference, "DigestValue", XmlDSig::kNamespace);
    if (signedInfo < 0 || reference < 0 || digestValue < 0) {
        msgErro = alterado;
        return false;
    }
    const std::string_view algoritmo = metodo >= 0 ? arvore.ValorAtributo(metodo, "Algorithm") : std::string_view();
    const TSSLDgst digest = DigestDoXMLAssinado(QStringLiteral("SignatureMethod Algorithm=\"%1\"")
                                                   .arg(QString::fromUtf8(algoritmo.data(), qsizetype(algoritmo.size()))));
    const QByteArray esperado = QByteArray::fromBase64(QByteArray::fromStdString(arvore.TextoDe(digestValue)));

    // The referenced element is the one whose identifier the URI names; the enveloped
    // signature itself never takes part in the digest.
    const std::string_view uri = arvore.ValorAtributo(reference, "URI");
    std::string canonico;
    if (uri.empty()) {
        arvore.Canonico(-1, canonico, assinatura);
    } else {
        int referido = -1;
        bool duplicado = false;
        const std::string atributo = (idAttr.isEmpty() ? QStringLiteral("Id") : idAttr).toStdString();
        if (uri.front() == '#')
            referido = arvore.AcharPorAtributo(atributo, uri.substr(1), duplicado);
        if (duplicado) {
            msgErro = alterado;
            return false;
        }
        const int alvo = nomeAssinado.empty() ? referido : arvore.Achar(raiz, nomeAssinado);
        if (alvo < 0)
            throw VIZAdARuZudoveziv(QStringLiteral("Erro: Falha ao localizar o nó de Assinatura"));
        if (alvo != referido) {
            msgErro = QStringLiteral("Assinatura recusada: a referência não é o elemento \"%1\" lido do documento").arg(infElement);
            return false;
        }
        arvore.Canonico(alvo, canonico, assinatura);
    }
    if (esperado.isEmpty() || !m_ssl.ValidarHash(bytes(canonico), digest, esperado, false)) {
        msgErro = alterado;
        return false;
    }

    const int x509 = arvore.Achar(assinatura, "X509Certificate", XmlDSig::kNamespace);
    const int signatureValue = arvore.Achar(assinatura, "SignatureValue", XmlDSig::kNamespace);
    if (x509 < 0 || signatureValue < 0
        || !m_ssl.CarregarCertificadoPublico(QByteArray::fromStdString(arvore.TextoDe(x509)))) {
        msgErro = QStringLiteral("Certificado da assinatura não encontrado ou inválido");
        return false;
    }
    std::string canonicoSignedInfo;
    arvore.Canonico(signedInfo, canonicoSignedInfo);
    const QByteArray valor = QByteArray::fromBase64(QByteArray::fromStdString(arvore.TextoDe(signatureValue)));
    if (valor.isEmpty() || !m_ssl.ValidarHash(bytes(canonicoSignedInfo), digest, valor, true)) {
        msgErro = QStringLiteral("SignatureValue não confere");
        return false;
    }
    return true;
}
