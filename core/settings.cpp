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
void encryptClearPasswords(const QString& arquivoIni, const Secrets& secrets)
{
    IniFile ini(arquivoIni);
    bool changed = false;
    for (const QString& section : {kProxy, kEmail}) {
        const QString stored = ini.readString(section, kPass);
        if (stored.isEmpty() || Secrets::isEncrypted(stored))
            continue;
        try {
            ini.writeString(section, kPass, secrets.encrypt(stored));
            changed = true;
        } catch (const SecretError&) {
            return;
        }
    }
    if (changed)
        ini.save();
}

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
        encryptClearPasswords(arquivoIni, secrets);
    return config;
}
