// The choices and records of the certificate, signing and transport facade: which back-end
// does what, digests and their output forms, and the data read from a certificate.
#pragma once

#include "core/sslsettings.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

// Preset of the three back-end choices; stored by number in the configuration.
enum class TSSLLib { libNone, libOpenSSL, libCapicom, libCapicomIndy, libWinCrypt, libCustom };
enum class TSSLTipoCertificado { tpcDesconhecido, tpcA1, tpcA3 };
enum class TSSLDgst { dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1, dgstSHA256, dgstSHA512 };
enum class TSSLHashOutput { outHexa, outBase64, outBinary };

// What the facade reads from a certificate. Setting the subject also sets the company name
// and CNPJ taken from it; setting the issuer sets the certification authority.
class TDadosCertificado {
public:
    void Clear();

    QString SubjectName() const { return m_subjectName; }
    void setSubjectName(const QString& valor);
    QString IssuerName() const { return m_issuerName; }
    void setIssuerName(const QString& valor);

    QString ThumbPrint;
    QString Certificadora;
    QString CNPJ;
    QDateTime DataVenc;            // end of validity, local time
    QString NumeroSerie;           // upper-case hexadecimal
    QString RazaoSocial;
    TSSLTipoCertificado Tipo = TSSLTipoCertificado::tpcDesconhecido;
    QString DERBase64;
    QDateTime DataInicioValidade;  // start of validity, local time

private:
    QString m_subjectName;
    QString m_issuerName;
};

// The company CNPJ (or CPF) from a distinguished name whose common name is
// "COMPANY NAME:14 digits"; empty when it is not a valid CNPJ or CPF.
QString CNPJDoSubjectName(const QString& subjectName);
QString RazaoSocialDoSubjectName(const QString& subjectName);
QString CertificadoraDoIssuerName(const QString& issuerName);

// An owning list of certificate records; an index out of range throws std::out_of_range.
class TListaCertificados {
public:
    TDadosCertificado* New();
    int Add(std::unique_ptr<TDadosCertificado> item);
    TDadosCertificado* GetObject(int indice) const;
    void SetObject(int indice, std::unique_ptr<TDadosCertificado> item);
    int Count() const { return int(m_itens.size()); }
    void Clear() { m_itens.clear(); }

private:
    std::vector<std::unique_ptr<TDadosCertificado>> m_itens;
};
