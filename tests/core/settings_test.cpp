#include "core/inifile.h"
#include "core/secrets.h"
#include "core/settings.h"
#include "tests/core/tempinstallation.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(LerIni, ReadsTheFileInTheProgramFolder)
{
    const TempInstallation inst;
    inst.writeFile(QStringLiteral("EXEC/Endereco.ini"), "[BD]\r\nCAMINHO=srv:/dados/ravo.fdb\r\n[MSN]\r\nMENSAGEM=Ol\xE1\r\n");
    struct Case { const char* behaviour; const char* file; const char* section; const char* key; QString expected; };
    const Case cases[] = {
        {"value",                        "Endereco.ini", "BD",  "CAMINHO",    QStringLiteral("srv:/dados/ravo.fdb")},
        {"any case",                     "Endereco.ini", "bd",  "caminho",    QStringLiteral("srv:/dados/ravo.fdb")},
        {"Windows-1252 text",            "Endereco.ini", "MSN", "MENSAGEM",   QString::fromUtf8("Olá")},
        {"missing key is empty",         "Endereco.ini", "BD",  "CAMINHOPDV", QString()},
        {"missing section is empty",     "Endereco.ini", "PSW", "ID",         QString()},
        {"missing file is empty",        "Nada.ini",     "BD",  "CAMINHO",    QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(LerIni(QString::fromUtf8(c.file), QString::fromUtf8(c.section), QString::fromUtf8(c.key)), c.expected);
    }
}

namespace {

class LerConfigEmailTest : public ::testing::Test {
protected:
    QString ini() const { return m_inst.path(QStringLiteral("EXEC/Ravo.ini")); }
    TempInstallation m_inst;
    Secrets m_secrets{m_inst.path(QStringLiteral("Chaves/instalacao.key"))};
};

}  // namespace

TEST_F(LerConfigEmailTest, ReadsProxyAndAccountWithEncryptedPasswords)
{
    IniFile file(ini());
    file.writeString(QStringLiteral("Proxy"), QStringLiteral("Host"), QStringLiteral("proxy.local"));
    file.writeString(QStringLiteral("Proxy"), QStringLiteral("Port"), QStringLiteral("3128"));
    file.writeString(QStringLiteral("Proxy"), QStringLiteral("User"), QStringLiteral("px"));
    file.writeString(QStringLiteral("Proxy"), QStringLiteral("Pass"), m_secrets.encrypt(QStringLiteral("proxy#1")));
    file.writeString(QStringLiteral("Email"), QStringLiteral("Host"), QStringLiteral("smtp.loja.com.br"));
    file.writeString(QStringLiteral("Email"), QStringLiteral("Port"), QStringLiteral("587"));
    file.writeString(QStringLiteral("Email"), QStringLiteral("User"), QStringLiteral("vendas@loja.com.br"));
    file.writeString(QStringLiteral("Email"), QStringLiteral("Pass"), m_secrets.encrypt(QString::fromUtf8("sênha")));
    file.writeString(QStringLiteral("Email"), QStringLiteral("TLS"), QStringLiteral("0"));
    file.writeString(QStringLiteral("Email"), QStringLiteral("SSL"), QStringLiteral("0"));
    ASSERT_EQ(file.save(), true);

    const ConfigEmail config = LerConfigEmail(ini(), m_secrets);
    EXPECT_EQ(config.sProxyHost, QStringLiteral("proxy.local"));
    EXPECT_EQ(config.sProxyPorta, QStringLiteral("3128"));
    EXPECT_EQ(config.sProxyUsuario, QStringLiteral("px"));
    EXPECT_EQ(config.sProxySenha, QStringLiteral("proxy#1"));
    EXPECT_EQ(config.sEmailHost, QStringLiteral("smtp.loja.com.br"));
    EXPECT_EQ(config.sEmailPorta, QStringLiteral("587"));
    EXPECT_EQ(config.sEmailUsuario, QStringLiteral("vendas@loja.com.br"));
    EXPECT_EQ(config.sEmailSenha, QString::fromUtf8("sênha"));
    EXPECT_EQ(config.sEmailTLS, QStringLiteral("0"));
    EXPECT_EQ(config.sEmailSSL, QStringLiteral("0"));
}

TEST_F(LerConfigEmailTest, WithoutEmailSectionAccountIsEmptyAndTlsSslAreOn)
{
    m_inst.writeFile(QStringLiteral("EXEC/Ravo.ini"), "[Proxy]\r\nHost=p\r\n");
    const ConfigEmail config = LerConfigEmail(ini(), m_secrets);
    EXPECT_EQ(config.sProxyHost, QStringLiteral("p"));
    EXPECT_EQ(config.sEmailHost, QString());
    EXPECT_EQ(config.sEmailPorta, QString());
    EXPECT_EQ(config.sEmailUsuario, QString());
    EXPECT_EQ(config.sEmailSenha, QString());
    EXPECT_EQ(config.sEmailTLS, QStringLiteral("1"));
    EXPECT_EQ(config.sEmailSSL, QStringLiteral("1"));
}

TEST_F(LerConfigEmailTest, MissingFileGivesEmptySettings)
{
    const ConfigEmail config = LerConfigEmail(m_inst.path(QStringLiteral("EXEC/nada.ini")), m_secrets);
    EXPECT_EQ(config.sProxyHost, QString());
    EXPECT_EQ(config.sEmailSenha, QString());
    EXPECT_EQ(config.sEmailTLS, QStringLiteral("1"));
}

TEST_F(LerConfigEmailTest, PasswordInClearIsReadAndThenKeptEncrypted)
{
    m_inst.writeFile(QStringLiteral("EXEC/Ravo.ini"),
                     "; conta da loja\r\n[Email]\r\nHost=smtp\r\nPass=antiga\r\n[Proxy]\r\nPass=px\r\n");
    EXPECT_EQ(LerConfigEmail(ini(), m_secrets).sEmailSenha, QStringLiteral("antiga"));

    const QByteArray onDisk = m_inst.readFile(QStringLiteral("EXEC/Ravo.ini"));
    EXPECT_EQ(onDisk.contains("antiga"), false);
    EXPECT_EQ(onDisk.startsWith("; conta da loja\r\n[Email]\r\nHost=smtp\r\nPass=DZS1:"), true);
    const ConfigEmail again = LerConfigEmail(ini(), m_secrets);
    EXPECT_EQ(again.sEmailSenha, QStringLiteral("antiga"));
    EXPECT_EQ(again.sProxySenha, QStringLiteral("px"));
}

TEST_F(LerConfigEmailTest, PasswordOfAnotherInstallationReadsAsEmpty)
{
    const Secrets other(m_inst.path(QStringLiteral("outra.key")));
    m_inst.writeFile(QStringLiteral("EXEC/Ravo.ini"), "[Email]\r\nPass=" + other.encrypt(QStringLiteral("x")).toLatin1() + "\r\n");
    m_secrets.encrypt(QStringLiteral("cria a chave"));
    EXPECT_EQ(LerConfigEmail(ini(), m_secrets).sEmailSenha, QString());
}

// The certificate's password in clear is rewritten encrypted on reading the settings, and is
// read back only on demand; the other keys come as they are.
TEST_F(LerConfigEmailTest, CertificatePasswordIsKeptEncrypted)
{
    m_inst.writeFile(QStringLiteral("EXEC/Ravo.ini"),
                     "[Certificado]\r\nCaminho=C:\\cert.pfx\r\nSenha=segredo1\r\nNumSerie=ABC\r\n"
                     "[Geral]\r\nPathSchemas=C:\\schemas\r\n[Arquivos]\r\nPathNFe=C:\\nfe\r\n");
    const ConfigCertificado c = LerConfigCertificado(ini(), m_secrets);
    EXPECT_EQ(QStringLiteral("C:\\cert.pfx|ABC|C:\\schemas|C:\\nfe"),
              QStringList({c.sCaminho, c.sNumSerie, c.sPathSchemas, c.sPathNFe}).join(u'|'));
    const QString guardada = IniFile(ini()).readString(QStringLiteral("Certificado"), QStringLiteral("Senha"));
    EXPECT_TRUE(Secrets::isEncrypted(guardada));
    EXPECT_FALSE(guardada.contains(QStringLiteral("segredo1")));
    EXPECT_EQ(QStringLiteral("segredo1"), LerSenhaCertificado(ini(), m_secrets));
}
