#include "fiscal/dfe/dfesslclasses.h"

#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"

#include "core/win1252.h"
#include "platform/httpcliente.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// ---- crypto back-end base

TDFeSSLCryptClass::TDFeSSLCryptClass(TDFeSSL& ssl)
    : m_ssl(ssl)
{
}

TDFeSSLCryptClass::~TDFeSSLCryptClass() = default;

void TDFeSSLCryptClass::naoSuportado(const char* operacao) const
{
    throw VIZAdARuZudoveziv(QStringLiteral("\"%1\" não suportado em: %2").arg(QLatin1String(operacao), NomeClasse()));
}

void* TDFeSSLCryptClass::ContextoCertificadoWinApi()
{
    return nullptr;
}

QByteArray TDFeSSLCryptClass::DadosPFXDoCertificado()
{
    return m_ssl.DadosPFX();
}

void TDFeSSLCryptClass::LerCertificadoDeArquivo()
{
    const QString caminho = m_ssl.ArquivoPFX();
    QFile arquivo(caminho);
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
        throw VIZAdARuZudoveziv(QStringLiteral("Arquivo: %1 não encontrado").arg(caminho));
    m_ssl.setDadosPFX(arquivo.readAll());  // empties ArquivoPFX: later loads use the bytes
    CarregarCertificadoDeDadosPFX();
}

void TDFeSSLCryptClass::BaixarCertificadoDeURL()
{
    const QString caminho = m_ssl.ArquivoPFX();
    const QString url = m_ssl.URLPFX();
    QString cnpjAnterior;
    bool manterLocal = false;
    if (!caminho.isEmpty() && QFileInfo::exists(caminho)) {
        LerCertificadoDeArquivo();
        PreencherDadosCertificado();
        const qint64 diasRestantes = QDate::currentDate().daysTo(m_dados.DataVenc.date());
        cnpjAnterior = m_dados.CNPJ;
        manterLocal = diasRestantes > 15 || QFileInfo(caminho).lastModified().date() >= QDate::currentDate();
    }
    if (manterLocal)
        return;

    QByteArray dados;
    const bool usavaCertificado = m_ssl.UseCertificateHTTP;
    m_ssl.UseCertificateHTTP = false;
    try {
        dados = m_ssl.HTTPGet(url);
    } catch (...) {
        m_ssl.UseCertificateHTTP = usavaCertificado;
        throw;
    }
    m_ssl.UseCertificateHTTP = usavaCertificado;
    const int codigo = m_ssl.HTTPResultCode();
    if (codigo < 200 || codigo > 202)
        throw VIZAdARuZudoveziv(QStringLiteral("Http erro %1, baixando Certificado de %2").arg(codigo).arg(url));
    if (dados.isEmpty())
        throw VIZAdARuZudoveziv(QStringLiteral("Certificado obtido de %1 é inválido").arg(url));

    m_ssl.setDadosPFX(dados);
    DescarregarCertificado();
    try {
        CarregarCertificadoDeDadosPFX();
    } catch (const std::exception&) {
        throw VIZAdARuZudoveziv(QStringLiteral("Certificado obtido de %1 é inválido").arg(url));
    }
    if (!cnpjAnterior.isEmpty() && m_dados.CNPJ != cnpjAnterior)
        throw VIZAdARuZudoveziv(QStringLiteral("CNPJ do Certificado obtido de %1 é diferente do CNPJ atual").arg(url));
    if (!caminho.isEmpty()) {
        QFile::remove(caminho);
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        QFile arquivo(caminho);
        if (arquivo.open(QIODevice::WriteOnly))
            arquivo.write(dados);
    }
}

void TDFeSSLCryptClass::CarregarCertificadoDeDadosPFX()
{
    throw VIZAdARuZudoveziv(QStringLiteral("\"CarregarCertificadoDeDadosPFX\" não implementado em: %1").arg(NomeClasse()));
}

void TDFeSSLCryptClass::CarregarCertificadoDeNumeroSerie()
{
    naoSuportado("CarregarCertificadoDeNumeroSerie");
}

void TDFeSSLCryptClass::Clear()
{
    m_dados.Clear();
    m_lista.Clear();
}

QByteArray TDFeSSLCryptClass::CalcHash(QByteArrayView, TSSLDgst, bool)
{
    naoSuportado("CalcHash");
}

bool TDFeSSLCryptClass::ValidarHash(QByteArrayView, TSSLDgst, const QByteArray&, bool)
{
    naoSuportado("ValidarHash");
}

void TDFeSSLCryptClass::DescarregarCertificado()
{
    Clear();
    m_certificadoLido = false;
}

QString TDFeSSLCryptClass::SelecionarCertificado()
{
    naoSuportado("SelecionarCertificado");
}

void TDFeSSLCryptClass::LerCertificadosStore()
{
    naoSuportado("LerCertificadosStore");
}

bool TDFeSSLCryptClass::CarregarCertificadoPublico(const QByteArray&)
{
    naoSuportado("CarregarCertificadoPublico");
}

void TDFeSSLCryptClass::CarregarCertificado()
{
    DescarregarCertificado();
    Clear();
    if (!m_ssl.URLPFX().isEmpty())
        BaixarCertificadoDeURL();
    else if (!m_ssl.DadosPFX().isEmpty())
        CarregarCertificadoDeDadosPFX();
    else if (!m_ssl.ArquivoPFX().isEmpty())
        LerCertificadoDeArquivo();
    else if (!m_ssl.NumeroSerie().isEmpty())
        CarregarCertificadoDeNumeroSerie();
    else
        throw VIZAdARuZudoveziv(QStringLiteral("DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !"));
    PreencherDadosCertificado();
    m_certificadoLido = true;
}

void TDFeSSLCryptClass::garantirDados()
{
    if (m_dados.NumeroSerie.isEmpty() && !m_certificadoLido)
        CarregarCertificado();
}

QString TDFeSSLCryptClass::CertNumeroSerie() { garantirDados(); return m_dados.NumeroSerie; }
QString TDFeSSLCryptClass::CertIssuerName() { garantirDados(); return m_dados.IssuerName(); }
QString TDFeSSLCryptClass::CertCertificadora() { garantirDados(); return m_dados.Certificadora; }
QDateTime TDFeSSLCryptClass::CertDataVenc() { garantirDados(); return m_dados.DataVenc; }
QString TDFeSSLCryptClass::CertSubjectName() { garantirDados(); return m_dados.SubjectName(); }
QString TDFeSSLCryptClass::CertRazaoSocial() { garantirDados(); return m_dados.RazaoSocial; }
QString TDFeSSLCryptClass::CertCNPJ() { garantirDados(); return m_dados.CNPJ; }
TSSLTipoCertificado TDFeSSLCryptClass::CertTipo() { garantirDados(); return m_dados.Tipo; }

// ---- HTTP back-end base

TDFeSSLHttpClass::TDFeSSLHttpClass(TDFeSSL& ssl)
    : m_ssl(ssl)
{
    Clear();
}

TDFeSSLHttpClass::~TDFeSSLHttpClass() = default;

std::unique_ptr<TDFeSSLHttpClass> TDFeSSLHttpClass::NovaInstancia(TDFeSSL& ssl) const
{
    return std::make_unique<TDFeSSLHttpClass>(ssl);
}

void TDFeSSLHttpClass::ConfigurarConexao()
{
    DataResp.clear();
    HTTPResultCode = 0;
    InternalErrorCode = 0;
}

void TDFeSSLHttpClass::Execute()
{
    ConfigurarConexao();
}

void TDFeSSLHttpClass::Clear()
{
    DataReq.clear();
    DataResp.clear();
    HeaderReq.clear();
    HeaderResp.clear();
    HTTPResultCode = 0;
    InternalErrorCode = 0;
    URL.clear();
    Method.clear();
    SoapAction.clear();
    MimeType.clear();
}

void TDFeSSLHttpClass::HTTPMethod(const QString& metodo, const QString& url)
{
    Method = metodo;
    URL = url;
    Execute();
}

QString TDFeSSLHttpClass::Enviar(const QString& conteudoXML, const QString& url, const QString& soapAction,
                                 const QString& mimeType, const QString& authorizationHeader, bool validarCodigo)
{
    DataReq.clear();
    QString metodo = QStringLiteral("GET");
    if (!conteudoXML.isEmpty()) {
        metodo = QStringLiteral("POST");
        // XML travels as UTF-8, as the SOAP frame declares; other bodies in the ANSI code page.
        const bool xml = mimeType.isEmpty() || mimeType.toLower().contains(QLatin1String("xml"));
        DataReq = xml ? conteudoXML.toUtf8() : toWin1252(conteudoXML);
    }
    HeaderReq.clear();
    if (!authorizationHeader.isEmpty())
        HeaderReq << QStringLiteral("Authorization: ") + authorizationHeader;
    SoapAction = soapAction;
    MimeType = mimeType;
    QString resposta;
    try {
        HTTPMethod(metodo, url);
        resposta = TextoDaResposta(DataResp);   // gzip inflated; UTF-8, else Windows-1252
        if (validarCodigo && HTTPResultCode != 200 && HTTPResultCode != 201 && HTTPResultCode != 202)
            throw VIZAdARuZudoveziv(QString());
    } catch (const std::exception&) {
        throw VIZAdARuZudoveziv(QStringLiteral("Erro Interno: %1\r\nErro HTTP: %2\r\nURL: %3")
                                    .arg(InternalErrorCode).arg(HTTPResultCode).arg(URL)
                                + QStringLiteral("\r\n") + LastErrorDesc() + QStringLiteral("\r\n")
                                + TextoDaResposta(DataResp));
    }
    return resposta;
}

// ---- XML signer base

QString TDFeSSLXmlSignClass::Assinar(const QString&, const QString&, const QString&, const QString&, const QString&,
                                     const QString&, const QString&, const QString&)
{
    throw VIZAdARuZudoveziv(NomeClasse() + QStringLiteral(".Assinar, não implementado"));
}

bool TDFeSSLXmlSignClass::Validar(const QString&, const QString&, QString&)
{
    throw VIZAdARuZudoveziv(QStringLiteral("\"Validar\" não suportado em: ") + NomeClasse());
}

bool TDFeSSLXmlSignClass::VerificarAssinatura(const QString&, QString&, const QString&, const QString&,
                                              const QString&, const QString&, const QString&)
{
    throw VIZAdARuZudoveziv(QStringLiteral("\"ValidarAssinatura\" não suportado em: ") + NomeClasse());
}

QString TDFeSSLXmlSignClass::InserirModeloAssinatura(const QString& conteudoXML, bool adicionarX509,
                                                     const QString& docElement, const QString& idSignature,
                                                     const QString& idAttr, const QString& idSignatureValue) const
{
    const QString uri = URIDoElemento(conteudoXML, docElement, idAttr);
    const QString fechamento = QStringLiteral("</") + docElement + u'>';
    const int pos = conteudoXML.lastIndexOf(fechamento);
    if (pos < 0)
        throw VIZAdARuZudoveziv(QStringLiteral("Não encontrei final do elemento: ") + fechamento);
    return conteudoXML.left(pos)
        + ModeloAssinaturaXML(uri, adicionarX509, idSignature, idSignatureValue, m_ssl.SSLDgst)
        + conteudoXML.mid(pos);
}

QString TDFeSSLXmlSignClass::AjustarXMLAssinado(const QString& xmlAssinado, const QString& x509Base64)
{
    QString xml = xmlAssinado;
    const int a = xml.indexOf(QLatin1String("<?"));
    if (a >= 0) {
        const int b = xml.indexOf(QLatin1String("?>"), a);
        if (b >= 0 && !xml.mid(a, b - a).contains(QLatin1String("UTF-8"), Qt::CaseInsensitive))
            xml.remove(a, b + 2 - a);
    }
    xml.remove(u'\n');
    xml.remove(u'\r');

    const int sv = xml.lastIndexOf(QLatin1String("<SignatureValue>"));
    if (sv < 0)
        return xml;
    if (!x509Base64.isEmpty()) {
        const int inicio = xml.indexOf(QLatin1String("<X509Data>"), sv);
        const int fim = xml.lastIndexOf(QLatin1String("</X509Data>"));
        if (inicio >= 0 && fim >= inicio + 10) {
            xml.replace(inicio + 10, fim - inicio - 10,
                        QStringLiteral("<X509Certificate>") + x509Base64 + QStringLiteral("</X509Certificate>"));
        } else {
            const int ki = xml.indexOf(QLatin1String("<KeyInfo>"), sv);
            const int kf = xml.lastIndexOf(QLatin1String("</KeyInfo>"));
            if (ki >= 0 && kf >= ki + 9)
                xml.replace(ki + 9, kf - ki - 9, QStringLiteral("<X509Data><X509Certificate>") + x509Base64
                                                     + QStringLiteral("</X509Certificate></X509Data>"));
        }
    } else {
        const int primeiro = xml.indexOf(QLatin1String("<X509Certificate>"), sv);
        const int ultimo = xml.lastIndexOf(QLatin1String("<X509Certificate>"));
        if (primeiro >= 0 && ultimo > primeiro)
            xml.remove(primeiro, ultimo - primeiro);
    }
    const int inicio = xml.lastIndexOf(QLatin1String("<SignatureValue>"));
    const int fim = xml.indexOf(QLatin1String("</KeyInfo>"), inicio);
    if (inicio >= 0 && fim > inicio) {
        QString trecho = xml.mid(inicio, fim - inicio);
        trecho.remove(u' ');
        xml.replace(inicio, fim - inicio, trecho);
    }
    return xml;
}

TSSLDgst TDFeSSLXmlSignClass::DigestDoXMLAssinado(const QString& xml)
{
    const QString base = QLatin1String(XmlDSig::kNamespace);
    QString nome = TextoEntre(xml, QStringLiteral("SignatureMethod Algorithm=\"") + base, QStringLiteral("\""));
    if (nome.isEmpty())
        nome = TextoEntre(xml, QStringLiteral("SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#"),
                          QStringLiteral("\""));
    nome = nome.toLower();
    if (nome.isEmpty())
        throw VIZAdARuZudoveziv(QStringLiteral("Não foi possivel recuperar o \"Digest Algorithm\" do XML"));
    if (nome == QLatin1String("rsa-sha1"))
        return TSSLDgst::dgstSHA1;
    if (nome == QLatin1String("rsa-sha256"))
        return TSSLDgst::dgstSHA256;
    if (nome == QLatin1String("rsa-sha512"))
        return TSSLDgst::dgstSHA512;
    throw VIZAdARuZudoveziv(QStringLiteral("Digest Algorithm, \"%1\" não suportado").arg(nome));
}
