// The tax authority's GTIN consultation (SOAP, "consGTIN" 1.00): the GTIN's type, description, NCM
// and CEST as registered, asked with the workstation's certificate over the program's HTTP client.
#pragma once

#include "core/usererror.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

struct RetornoGtin {
    QString dhResp, cStat, xMotivo, tpGTIN, xProd, ncm, cest;
};

class ConsultaGtin {
public:
    virtual ~ConsultaGtin() = default;
    // Throws UserError with the reason when the GTIN is not 8, 12, 13 or 14 digits, or the service
    // fails or answers something that is not a consultation's answer.
    virtual RetornoGtin consulta(const QString& gtin) = 0;
};

class HttpCliente;

class ConsultaGtinSefaz : public ConsultaGtin {
public:
    static QString enderecoPadrao();
    ConsultaGtinSefaz();
    ~ConsultaGtinSefaz() override;

    QString Endereco = enderecoPadrao();
    int TempoLimite = 10000;
    QByteArray CertificadoPem, ChavePem;  // in memory only

    RetornoGtin consulta(const QString& gtin) override;

private:
    std::unique_ptr<HttpCliente> m_http;
};

// The memo's lines for one answer.
QStringList linhasConsultaGtin(const QString& gtin, const RetornoGtin& r);
