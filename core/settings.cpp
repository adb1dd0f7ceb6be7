#include "core/settings.h"

#include "core/inifile.h"
#include "core/paths.h"
#include "core/secrets.h"

namespace {

const QString kProxy = QStringLiteral("Proxy");
const QString kEmail = QStringLiteral("Email");
const QString kPass = QStringLiteral("Pass");

QString orOne(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("1") : value;
}

// A password still in clear in the file is replaced by its encrypted form; when the file
// cannot be written the next read tries again.
void encryptClearPasswords(const QString& arquivoIni, const Secrets& secrets,
                           std::initializer_list<std::pair<QString, QString>> chaves)
{
    IniFile ini(arquivoIni);
    bool changed = false;
    for (const auto& [section, key] : chaves) {
        const QString stored = ini.readString(section, key);
        if (stored.isEmpty() || Secrets::isEncrypted(stored))
            continue;
        try {
            ini.writeString(section, key, secrets.encrypt(stored));
            changed = true;
        } catch (const SecretError&) {
            return;
        }
    }
    if (changed)
        ini.save();
}

const QString kCertificado = QStringLiteral("Certificado");
const QString kSenha = QStringLiteral("Senha");

}  // namespace

QString LerIni(const QString& arquivo, const QString& secao, const QString& chave)
{
    return IniFile(Paths::underExec(arquivo)).readString(secao, chave);
}

ConfigEmail LerConfigEmail()
{
    return LerConfigEmail(Paths::programIni(), Secrets::forInstallation());
}

ConfigEmail LerConfigEmail(const QString& arquivoIni, const Secrets& secrets)
{
    const IniFile ini(arquivoIni);
    const auto secret = [&](const QString& section) {
        return secrets.decryptOr(ini.readString(section, kPass), QString());
    };
    ConfigEmail config;
    config.sProxyHost = ini.readString(kProxy, QStringLiteral("Host"));
    config.sProxyPorta = ini.readString(kProxy, QStringLiteral("Port"));
    config.sProxyUsuario = ini.readString(kProxy, QStringLiteral("User"));
    config.sProxySenha = secret(kProxy);
    config.sEmailHost = ini.readString(kEmail, QStringLiteral("Host"));
    config.sEmailPorta = ini.readString(kEmail, QStringLiteral("Port"));
    config.sEmailUsuario = ini.readString(kEmail, QStringLiteral("User"));
    config.sEmailSenha = secret(kEmail);
    config.sEmailTLS = orOne(ini.readString(kEmail, QStringLiteral("TLS")));
    config.sEmailSSL = orOne(ini.readString(kEmail, QStringLiteral("SSL")));

    const QString proxyPass = ini.readString(kProxy, kPass);
    const QString emailPass = ini.readString(kEmail, kPass);
    if ((!proxyPass.isEmpty() && !Secrets::isEncrypted(proxyPass))
        || (!emailPass.isEmpty() && !Secrets::isEncrypted(emailPass)))
        encryptClearPasswords(arquivoIni, secrets, {{kProxy, kPass}, {kEmail, kPass}});
    return config;
}

ConfigCertificado LerConfigCertificado()
{
    return LerConfigCertificado(Paths::programIni(), Secrets::forInstallation());
}

ConfigCertificado LerConfigCertificado(const QString& arquivoIni, const Secrets& secrets)
{
    const IniFile ini(arquivoIni);
    ConfigCertificado config;
    config.sCaminho = ini.readString(kCertificado, QStringLiteral("Caminho"));
    config.sNumSerie = ini.readString(kCertificado, QStringLiteral("NumSerie"));
    config.sPathSchemas = ini.readString(QStringLiteral("Geral"), QStringLiteral("PathSchemas"));
    config.sPathNFe = ini.readString(QStringLiteral("Arquivos"), QStringLiteral("PathNFe"));
    const QString senha = ini.readString(kCertificado, kSenha);
    if (!senha.isEmpty() && !Secrets::isEncrypted(senha))
        encryptClearPasswords(arquivoIni, secrets, {{kCertificado, kSenha}});
    return config;
}

QString LerSenhaCertificado()
{
    return LerSenhaCertificado(Paths::programIni(), Secrets::forInstallation());
}

QString LerSenhaCertificado(const QString& arquivoIni, const Secrets& secrets)
{
    return secrets.decryptOr(IniFile(arquivoIni).readString(kCertificado, kSenha), QString());
}
