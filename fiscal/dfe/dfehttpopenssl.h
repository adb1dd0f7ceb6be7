// The HTTPS back-ends of the certificate facade. The OpenSSL choice works through the
// program's one HTTP client (libcurl): the company's certificate from the loaded PFX, the
// server always verified against the system's authorities or the configured CA file, the
// proxy and time-out of the facade. The Windows choices exist so that a configuration naming
// them reads and writes, but each refuses to send, naming itself.
#pragma once

#include "fiscal/dfe/dfesslclasses.h"

#include <memory>

class HttpCliente;

class TDFeHttpOpenSSL : public TDFeSSLHttpClass {
public:
    explicit TDFeHttpOpenSSL(TDFeSSL& ssl);
    ~TDFeHttpOpenSSL() override;

    QString NomeClasse() const override { return QStringLiteral("TDFeHttpOpenSSL"); }
    std::unique_ptr<TDFeSSLHttpClass> NovaInstancia(TDFeSSL& ssl) const override;
    void ConfigurarConexao() override;
    QString DescricaoUltimoErro() const override { return m_ultimoErro; }
    void Execute() override;
    void Abortar() override;

private:
    void prepararCertificado();

    std::unique_ptr<HttpCliente> m_http;
    QString m_ultimoErro;
    QByteArray m_pfxConvertido;   // the PFX whose PEM forms below were made
    QByteArray m_certificadoPem;
    QByteArray m_chavePem;        // in memory only; never logged or written
};

// WinINet and WinHTTP: Windows' own HTTP request objects.
class TDFeHttpWinHttp : public TDFeSSLHttpClass {
public:
    TDFeHttpWinHttp(TDFeSSL& ssl, bool winINet);
    QString NomeClasse() const override { return QStringLiteral("TDFeHttpWinHttp"); }
    std::unique_ptr<TDFeSSLHttpClass> NovaInstancia(TDFeSSL& ssl) const override;
    QString DescricaoUltimoErro() const override;
    void Execute() override;

private:
    bool m_winINet;
};

// The SOAP transport over WinINet.
class TDFeHttpIndy : public TDFeSSLHttpClass {
public:
    using TDFeSSLHttpClass::TDFeSSLHttpClass;
    QString NomeClasse() const override { return QStringLiteral("TDFeHttpIndy"); }
    std::unique_ptr<TDFeSSLHttpClass> NovaInstancia(TDFeSSL& ssl) const override;
    QString DescricaoUltimoErro() const override;
    void Execute() override;
};
