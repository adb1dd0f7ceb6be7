// Reading the workstation's settings files in the program's folder.
#pragma once

#include <QString>

class Secrets;

// One value of the INI file `arquivo` in the program's folder; empty when the file, section
// or key is missing.
QString LerIni(const QString& arquivo, const QString& secao, const QString& chave);

// The workstation's proxy and e-mail account, read by the forms that send mail.
struct ConfigEmail {
    QString sProxyHost;
    QString sProxyPorta;
    QString sProxyUsuario;
    QString sProxySenha;
    QString sEmailHost;
    QString sEmailPorta;
    QString sEmailUsuario;
    QString sEmailSenha;
    QString sEmailTLS;   // "1" when the file leaves it empty
    QString sEmailSSL;   // "1" when the file leaves it empty
};

// Sections "Proxy" and "Email" of the workstation settings file (the program's name with ".ini").
// The two "Pass" values are kept encrypted; a value still in clear is read as it is and
// rewritten encrypted. Never fails: what cannot be read stays empty.
ConfigEmail LerConfigEmail();
ConfigEmail LerConfigEmail(const QString& arquivoIni, const Secrets& secrets);

// The certificate of the GTIN consultation and its folders, read by the product register:
// section "Certificado" keys "Caminho" and "NumSerie", "Geral" "PathSchemas", "Arquivos"
// "PathNFe". The certificate's password is not kept with them: a password still in clear in the
// file is rewritten encrypted here, and LerSenhaCertificado reads it when the lookup needs it.
struct ConfigCertificado {
    QString sCaminho;
    QString sNumSerie;
    QString sPathSchemas;
    QString sPathNFe;
};
ConfigCertificado LerConfigCertificado();
ConfigCertificado LerConfigCertificado(const QString& arquivoIni, const Secrets& secrets);
QString LerSenhaCertificado();
QString LerSenhaCertificado(const QString& arquivoIni, const Secrets& secrets);
