// The NF-e configuration: defaults, setters, assignment, the INI keys and the secrets in it.
#include "core/inifile.h"
#include "core/secrets.h"
#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/fsctpevento.h"
#include "fiscal/nfe/virunfe.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Configurado {
    QTemporaryDir pasta;
    TVIRuNFe nfe;
    TConfiguracoesNFe& c;
    Configurado() : c(nfe.Configuracoes())
    {
        c.ArquivoChaveSegredos = pasta.filePath(QStringLiteral("Chaves/instalacao.key"));
    }
    QString ini() const { return pasta.filePath(QStringLiteral("nfe.ini")); }
};

}  // namespace

TEST(ConfiguracoesNFe, DefaultsAndSetters)
{
    Configurado t;
    TGeralConfNFe& g = t.c.Geral();
    EXPECT_EQ(g.ModeloDF(), TfscModeloDF::moNFe);
    EXPECT_EQ(g.ModeloDFCodigo(), 55);
    EXPECT_EQ(g.VersaoDF, TfscVersaoDF::ve400);
    EXPECT_EQ(g.VersaoQRCode, TfscVersaoQrCode::veqr200);
    EXPECT_TRUE(g.CamposFatObrigatorios);
    EXPECT_EQ(g.ForcarGerarTagRejeicao938, TForcarGeracaoTag::fgtNunca);
    EXPECT_EQ(t.c.SessaoIni(), QStringLiteral("NFe"));
    EXPECT_EQ(t.c.WebServices().ResourceName, QStringLiteral("VIRuNFeServicos"));
    EXPECT_TRUE(t.c.Arquivos().PathNFe.isEmpty());

    struct Caso {
        QString entrada;
        QString lido;
    };
    for (const Caso& caso : {Caso{QStringLiteral("7"), QStringLiteral("000007")}, Caso{QStringLiteral("abc"), QStringLiteral("000000")},
                             Caso{QStringLiteral("1234567"), QStringLiteral("123456")}}) {
        g.setIdCSC(caso.entrada);
        EXPECT_EQ(g.IdCSC(), caso.lido) << caso.entrada.toStdString();
    }
    g.setCSC(QStringLiteral(" X1 "));
    EXPECT_EQ(g.CSC(), QStringLiteral("X1"));
    g.setModeloDF(TfscModeloDF::moNFCe);
    EXPECT_EQ(g.ModeloDFCodigo(), 65);

    Configurado copia;
    copia.c.Assign(t.c);
    EXPECT_EQ(copia.c.Geral().ModeloDFCodigo(), 65);
    EXPECT_EQ(copia.c.Geral().CSC(), QStringLiteral("X1"));
    EXPECT_EQ(copia.c.Geral().IdCSC(), QStringLiteral("123456"));

    t.c.WebServices().setUF(QStringLiteral("RJ"));
    t.c.WebServices().setUF(QStringLiteral("XX"));
    EXPECT_EQ(t.c.WebServices().UF(), QStringLiteral("RJ"));
    EXPECT_EQ(t.c.WebServices().UFCodigo(), 33);
    t.c.WebServices().setTentativas(0);
    t.c.WebServices().setIntervaloTentativas(10);
    EXPECT_EQ(t.c.WebServices().Tentativas(), 5);
    EXPECT_EQ(t.c.WebServices().IntervaloTentativas(), 1000);
}

TEST(ConfiguracoesNFe, IniKeysRoundTripWithSecretsEncrypted)
{
    Configurado t;
    TGeralConfNFe& g = t.c.Geral();
    g.setModeloDF(TfscModeloDF::moNFCe);
    g.VersaoDF = TfscVersaoDF::ve310;
    g.setIdCSC(QStringLiteral("2"));
    g.setCSC(QStringLiteral("CSC-SEGREDO"));
    g.ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtSempre;
    t.c.Certificados().setSenha("senha-do-pfx");
    t.c.WebServices().setProxyHost(QStringLiteral("proxy"));
    t.c.WebServices().setProxyPass(QStringLiteral("senha-do-proxy"));
    t.c.Arquivos().PathEvento = QStringLiteral("/dados/eventos");
    {
        IniFile ini(t.ini());
        t.c.GravarIni(ini);
        ASSERT_TRUE(ini.save());
    }
    IniFile lido(t.ini());
    EXPECT_EQ(lido.readInteger(QStringLiteral("NFe"), QStringLiteral("ModeloDF"), -1), 1);
    EXPECT_EQ(lido.readInteger(QStringLiteral("NFe"), QStringLiteral("VersaoDF"), -1), 2);
    EXPECT_EQ(lido.readInteger(QStringLiteral("NFe"), QStringLiteral("TagNT2018005"), -1), 3);
    EXPECT_EQ(lido.readString(QStringLiteral("NFe"), QStringLiteral("IdCSC")), QStringLiteral("000002"));
    EXPECT_EQ(lido.readString(QStringLiteral("NFe"), QStringLiteral("PathEvento")), QStringLiteral("/dados/eventos"));
    for (const auto& [secao, chave] : {std::pair{QStringLiteral("NFe"), QStringLiteral("CSC")},
                                       std::pair{QStringLiteral("DFe"), QStringLiteral("Senha")},
                                       std::pair{QStringLiteral("Proxy"), QStringLiteral("Senha")}})
        EXPECT_TRUE(Secrets::isEncrypted(lido.readString(secao, chave))) << chave.toStdString();

    Configurado outro;
    outro.c.ArquivoChaveSegredos = t.c.ArquivoChaveSegredos;
    IniFile ini(t.ini());
    outro.c.LerIni(ini);
    EXPECT_EQ(outro.c.Geral().ModeloDFCodigo(), 65);
    EXPECT_EQ(outro.c.Geral().VersaoDF, TfscVersaoDF::ve310);
    EXPECT_EQ(outro.c.Geral().CSC(), QStringLiteral("CSC-SEGREDO"));
    EXPECT_EQ(outro.c.Certificados().Senha(), QByteArray("senha-do-pfx"));
    EXPECT_EQ(outro.c.WebServices().ProxyPass(), QStringLiteral("senha-do-proxy"));
    EXPECT_EQ(outro.nfe.SSL().ProxyPass, QStringLiteral("senha-do-proxy"));
}

TEST(ConfiguracoesNFe, OlderPlainSecretsAreReadOnceAndRewrittenEncrypted)
{
    Configurado t;
    {
        IniFile ini(t.ini());
        ini.writeString(QStringLiteral("NFe"), QStringLiteral("CSC"), QStringLiteral("CSC-ANTIGO"));
        ini.writeString(QStringLiteral("DFe"), QStringLiteral("Senha"), QString::fromLatin1(QByteArray("1234").toBase64()));
        ini.writeString(QStringLiteral("Proxy"), QStringLiteral("Servidor"), QStringLiteral("px"));
        // Scrambled with the proxy host, as older versions wrote it.
        ini.writeString(QStringLiteral("Proxy"), QStringLiteral("Senha"),
                        QString::fromLatin1(EmbaralharBytes("segredo", "px").toBase64()));
        ASSERT_TRUE(ini.save());
    }
    {
        IniFile ini(t.ini());
        t.c.LerIni(ini);
    }
    EXPECT_EQ(t.c.Geral().CSC(), QStringLiteral("CSC-ANTIGO"));
    EXPECT_EQ(t.c.Certificados().Senha(), QByteArray("1234"));
    EXPECT_EQ(t.c.WebServices().ProxyPass(), QStringLiteral("segredo"));
    IniFile reescrito(t.ini());
    for (const auto& [secao, chave] : {std::pair{QStringLiteral("NFe"), QStringLiteral("CSC")},
                                       std::pair{QStringLiteral("DFe"), QStringLiteral("Senha")},
                                       std::pair{QStringLiteral("Proxy"), QStringLiteral("Senha")}})
        EXPECT_TRUE(Secrets::isEncrypted(reescrito.readString(secao, chave))) << chave.toStdString();
}

TEST(ConfiguracoesNFe, FoldersByModelAndEventType)
{
    Configurado t;
    TArquivosConfNFe& a = t.c.Arquivos();
    a.setPathSalvar(t.pasta.filePath(QStringLiteral("Docs")));
    a.SepararPorModelo = true;
    const QString nfce = a.GetPathNFe({}, {}, {}, 65);
    EXPECT_TRUE(nfce.endsWith(QStringLiteral("/NFCe"))) << nfce.toStdString();
    EXPECT_TRUE(QDir(nfce).exists());

    Configurado e;
    e.c.Arquivos().setPathSalvar(e.pasta.filePath(QStringLiteral("Docs")));
    e.c.Arquivos().AdicionarLiteral = true;
    const QString evento = e.c.Arquivos().GetPathEvento(TfscTpEvento::teCancelamento);
    EXPECT_TRUE(evento.endsWith(u'/' + TpEventoParaNome(TfscTpEvento::teCancelamento))) << evento.toStdString();
    EXPECT_TRUE(QDir(evento).exists());

    Configurado d;
    TArquivosConf& b = d.c.Arquivos();
    b.setPathSalvar(d.pasta.filePath(QStringLiteral("Docs")));
    b.SepararPorCNPJ = true;
    b.setSepararPorMes(true);
    const QDateTime data(QDate(2024, 3, 15), QTime(10, 0));
    EXPECT_TRUE(b.GetPath({}, {}, QStringLiteral("11.222.333/0001-81"), {}, data).endsWith(QStringLiteral("/11222333000181/202403")));
    b.setSepararPorDia(true);
    EXPECT_TRUE(b.SepararPorMes());
}
