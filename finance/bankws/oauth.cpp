#include "finance/bankws/oauth.h"

#include "core/win1252.h"
#include "finance/bankws/boletows.h"
#include "platform/httpcliente.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

QString AssinarJWT(const QByteArray& claims, const QByteArray& chavePem)
{
    const auto b64 = [](const QByteArray& b) {
        return b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QByteArray entrada = b64(QByteArrayLiteral("{\"alg\":\"RS256\",\"typ\":\"JWT\"}")) + '.' + b64(claims);
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(chavePem.constData(), int(chavePem.size())), &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(
        PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    if (!chave)
        throw EVIRuBoletoWSException(QStringLiteral("Chave privada inválida para assinar o JWT"));
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    size_t tamanho = 0;
    if (EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, chave.get()) != 1
        || EVP_DigestSign(ctx.get(), nullptr, &tamanho,
                          reinterpret_cast<const unsigned char*>(entrada.constData()), size_t(entrada.size())) != 1)
        throw EVIRuBoletoWSException(QStringLiteral("Falha ao assinar o JWT"));
    QByteArray assinatura(qsizetype(tamanho), '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(assinatura.data()), &tamanho,
                       reinterpret_cast<const unsigned char*>(entrada.constData()), size_t(entrada.size())) != 1)
        throw EVIRuBoletoWSException(QStringLiteral("Falha ao assinar o JWT"));
    assinatura.resize(qsizetype(tamanho));
    return QString::fromLatin1(entrada + '.' + b64(assinatura));
}

TOAuth::TOAuth(HttpCliente* http, TVIRuBoleto& boleto, const TBoletoWS* boletoWS)
    : m_http(http), m_boleto(boleto), m_boletoWS(boletoWS)
{
    m_ambiente = boleto.Configuracoes().WebService.Ambiente;
    const TVIRuCedenteWS& ws = boleto.Cedente().CedenteWS;
    m_clientId = ws.ClientID;
    m_clientSecret = ws.ClientSecret;
    m_scope = ws.Scope;
}

QString TOAuth::URL() const
{
    if (m_url.isEmpty())
        throw EVIRuBoletoWSException(QStringLiteral("Método de Autenticação inválido. URL não definida!"));
    return m_url;
}

QString TOAuth::ContentType() const
{
    return m_contentType.isEmpty() ? QStringLiteral("application/x-www-form-urlencoded") : m_contentType;
}

QString TOAuth::GrantType() const
{
    return m_grantType.isEmpty() ? QStringLiteral("client_credentials") : m_grantType;
}

QString TOAuth::Scope() const
{
    if (m_scope.isEmpty())
        throw EVIRuBoleto(QStringLiteral("Scope não Informado"));
    return m_scope;
}

QString TOAuth::ClientID() const
{
    if (m_clientId.isEmpty())
        throw EVIRuBoleto(QStringLiteral("Client_ID não Informado"));
    return m_clientId;
}

QString TOAuth::ClientSecret() const
{
    if (!ExigirClientSecret)
        return {};
    if (m_clientSecret.isEmpty())
        throw EVIRuBoleto(QStringLiteral("Client_Secret não Informado"));
    return m_clientSecret;
}

bool TOAuth::GerarToken()
{
    if (m_boleto.OnAntesAutenticar) {
        carregaCertificados();
        QString token;
        QDateTime validade;
        m_boleto.OnAntesAutenticar(token, validade);
        Token = token;
        Expire = validade;
    }
    bool resultado = true;
    if (Token.isEmpty() || !Expire.isValid() || Expire <= QDateTime::currentDateTime()) {
        const QString id = ClientID();          // asked first: its refusal comes before the secret's
        const QByteArray credencial = toWin1252(id + u':' + ClientSecret());
        resultado = requisitarToken(QStringLiteral("Basic ") + QString::fromLatin1(credencial.toBase64()));
    }
    if (m_boleto.OnDepoisAutenticar)
        m_boleto.OnDepoisAutenticar(Token, Expire);
    return resultado;
}

bool TOAuth::requisitarToken(const QString& autorizacao)
{
    ErroComunicacao.clear();
    if (!m_http)
        throw EVIRuBoletoWSException(QStringLiteral("TOAuth") + MsgMetodoNaoImplementado(QStringLiteral("DFeSSL")));
    carregaCertificados();
    const TVIRuWebService& ws = m_boleto.Configuracoes().WebService;
    m_http->TimeOut = ws.TimeOut;
    m_http->Cabecalhos.clear();
    HttpResposta resposta;
    bool resultado = false;
    try {
        switch (AuthorizationType) {
        case TpAuthorizationType::atBearer:
            m_http->Cabecalhos.append(QStringLiteral("Authorization: ") + autorizacao);
            break;
        case TpAuthorizationType::atJWT: {
            const QString jwt = AssinarJWT(ParamsOAuth.toUtf8(), m_http->ChavePrivada);
            if (!ws.UseCertificateHTTP)
                m_http->LimparCertificados();
            ParamsOAuth = QStringLiteral("grant_type=") + m_grantType + QStringLiteral("&assertion=") + jwt;
            break;
        }
        case TpAuthorizationType::atNoAuth:
            break;
        }
        for (const auto& [nome, valor] : m_headers)
            m_http->Cabecalhos.append(nome + QStringLiteral(": ") + valor);
        m_http->ContentType = ContentType();
        doLog(QStringLiteral("Comando Enviar: TOAuth"), TNivelLog::logSimples);
        doLog(QStringLiteral("Header Envio:") + m_http->Cabecalhos.join(QStringLiteral("\r\n")), TNivelLog::logParanoico);
        if (Payload) {
            doLog(QStringLiteral("URL: [POST] ") + URL(), TNivelLog::logSimples);
            doLog(QStringLiteral("Body Envio (Payload):") + ParamsOAuth, TNivelLog::logParanoico);
            resposta = m_http->Executar(QStringLiteral("POST"), URL(), toWin1252(ParamsOAuth));
        } else {
            const QString url = URL() + u'?' + ParamsOAuth;
            doLog(QStringLiteral("URL: [POST] ") + url, TNivelLog::logSimples);
            resposta = m_http->Executar(QStringLiteral("POST"), url, {});
        }
        if (resposta.erroTransporte != 0)
            throw EVIRuBoletoWSException(resposta.erroTexto);
        processarResposta(resposta.status, resposta.corpo);
        doLog(QStringLiteral("Header:") + resposta.cabecalhos.join(QStringLiteral("\r\n")), TNivelLog::logParanoico);
        resultado = true;
    } catch (const std::exception& e) {
        ErroComunicacao = MascararSegredos(dynamic_cast<const EVIRuBoleto*>(&e)
            ? static_cast<const EVIRuBoleto&>(e).message() : QString::fromUtf8(e.what()));
    }
    doLog(QStringLiteral("Header Resposta:") + resposta.cabecalhos.join(QStringLiteral("\r\n")), TNivelLog::logParanoico);
    doLog(QStringLiteral("Body Resposta (payload):") + QString::fromUtf8(resposta.corpo), TNivelLog::logParanoico);
    if (!ErroComunicacao.isEmpty())
        throw EVIRuBoletoWSException(QStringLiteral("Falha na Autenticação: ") + ErroComunicacao);
    return resultado;
}

void TOAuth::processarResposta(int status, const QByteArray& corpo)
{
    Token.clear();
    Expire = QDateTime();
    ErroComunicacao.clear();
    const QString texto = TextoDaResposta(corpo, m_boletoWS ? m_boletoWS->LimiteResposta : kLimiteRespostaDescomprimida)
                              .trimmed();
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject()) {
        // what the user reads never carries a token the answer held (a form-encoded grant)
        ErroComunicacao = MascararSegredos(QStringLiteral("HTTP_Code=%1 Erro=%2").arg(status).arg(texto));
        doLog(QStringLiteral("Erro: ") + ErroComunicacao, TNivelLog::logSimples);
        return;
    }
    const QJsonObject json = doc.object();
    if (status < 200 || status > 205) {
        QString descricao = json.value(QLatin1String("error_description")).toString();
        if (descricao.isEmpty())
            descricao = json.value(QLatin1String("error_title")).toString();
        ErroComunicacao = MascararSegredos(QStringLiteral("HTTP_Code=%1 Erro=%2").arg(status).arg(descricao));
        doLog(QStringLiteral("Erro: ") + ErroComunicacao, TNivelLog::logSimples);
        return;
    }
    Token = json.value(QLatin1String("access_token")).toString();
    const QJsonValue expira = json.value(QLatin1String("expires_in"));
    bool ok = true;
    qint64 segundos = 0;
    if (expira.isDouble())
        segundos = qint64(expira.toDouble());
    else if (expira.isString())
        segundos = expira.toString().toLongLong(&ok);
    if (ok) {
        Expire = QDateTime::currentDateTime().addSecs(segundos);
        doLog(QStringLiteral("Validade: ") + Expire.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), TNivelLog::logSimples);
    }
}

void TOAuth::carregaCertificados()
{
    const TVIRuWebService& ws = m_boleto.Configuracoes().WebService;
    if (!m_http)
        return;
    m_http->ArquivoCA = ws.ArquivoCA;
    if (ws.UseCertificateHTTP) {
        m_http->LimparCertificados();
        if (!ws.ChavePrivada().isEmpty())
            m_http->ChavePrivada = ws.ChavePrivada();
        else
            m_http->ArquivoKEY = ws.ArquivoKEY;
        if (!ws.Certificado().isEmpty())
            m_http->Certificado = ws.Certificado();
        else
            m_http->ArquivoCRT = ws.ArquivoCRT;
    } else if (AuthorizationType == TpAuthorizationType::atJWT) {
        QFile arquivo(ws.ArquivoKEY);
        if (arquivo.open(QIODevice::ReadOnly))
            m_http->ChavePrivada = arquivo.readAll();
    }
}

void TOAuth::doLog(const QString& texto, TNivelLog nivel) const
{
    if (m_boletoWS)
        m_boletoWS->DoLog(texto, nivel);
}
