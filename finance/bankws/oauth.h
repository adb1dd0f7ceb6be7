// The OAuth2 token client of the bank APIs: client-credentials grant with HTTP Basic client
// authentication, or a JWT-bearer assertion signed RS256. The token is kept until it expires.
#pragma once

#include "finance/boleto/virutypes.h"

#include <QDateTime>
#include <QString>
#include <utility>
#include <vector>

class HttpCliente;
class TBoletoWS;
class TVIRuBoleto;

enum class TpAuthorizationType { atNoAuth, atBearer, atJWT };

class TOAuth {
public:
    TOAuth(HttpCliente* http, TVIRuBoleto& boleto, const TBoletoWS* boletoWS);

    // True with Token and Expire set, or throws.
    bool GerarToken();
    void AddHeaderParam(const QString& nome, const QString& valor) { m_headers.emplace_back(nome, valor); }
    void ClearHeaderParams() { m_headers.clear(); }

    QString URL() const;                 // throws when empty
    void setURL(const QString& v) { m_url = v; }
    QString ContentType() const;
    void setContentType(const QString& v) { m_contentType = v; }
    QString GrantType() const;
    void setGrantType(const QString& v) { m_grantType = v; }
    QString Scope() const;               // throws when empty
    void setScope(const QString& v) { m_scope = v; }
    QString ClientID() const;            // throws when empty
    QString ClientSecret() const;        // throws when required and empty
    TTipoAmbienteWS Ambiente() const { return m_ambiente; }

    bool Payload = false;                // true: the form in the body; false: in the URL query
    TpAuthorizationType AuthorizationType = TpAuthorizationType::atBearer;
    bool ExigirClientSecret = true;
    QString ParamsOAuth;
    QString Token;
    QDateTime Expire;                    // null when there is none
    QString ErroComunicacao;

private:
    bool requisitarToken(const QString& autorizacao);
    void processarResposta(int status, const QByteArray& corpo);
    void carregaCertificados();
    void doLog(const QString& texto, TNivelLog nivel) const;

    HttpCliente* m_http;
    TVIRuBoleto& m_boleto;
    const TBoletoWS* m_boletoWS;
    QString m_url, m_contentType, m_grantType, m_scope, m_clientId, m_clientSecret;
    TTipoAmbienteWS m_ambiente;
    std::vector<std::pair<QString, QString>> m_headers;
};

// A compact RS256 JWT of the claim text, signed with the PEM private key; throws on a bad key.
QString AssinarJWT(const QByteArray& claims, const QByteArray& chavePem);
