#include "tests/fiscal/dfe/certificadoteste.h"

#include "fiscal/dfe/chaveacesso.h"
#include "fiscal/dfe/gerador.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

bool openssl(const QStringList& argumentos, const QString& pasta)
{
    QProcess p;
    p.setWorkingDirectory(pasta);
    p.start(QStringLiteral("openssl"), argumentos);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

const CertificadoTeste& certificadoTeste()
{
    static QTemporaryDir dir;
    static const CertificadoTeste cert = [] {
        CertificadoTeste c;
        c.pasta = dir.path();
        const bool ok = openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                                 QStringLiteral("-keyout"), QStringLiteral("key.pem"), QStringLiteral("-out"), QStringLiteral("cert.pem"),
                                 QStringLiteral("-days"), QStringLiteral("365"), QStringLiteral("-nodes"), QStringLiteral("-subj"),
                                 QStringLiteral("/C=BR/O=ICP-Brasil/OU=Teste/CN=EMPRESA TESTE LTDA:11222333000181")},
                                c.pasta)
            && openssl({QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-out"), QStringLiteral("cert.pfx"),
                        QStringLiteral("-inkey"), QStringLiteral("key.pem"), QStringLiteral("-in"), QStringLiteral("cert.pem"),
                        QStringLiteral("-passout"), QStringLiteral("pass:1234")},
                       c.pasta);
        if (!ok)
            return c;
        c.pem = c.pasta + QStringLiteral("/cert.pem");
        c.pfx = c.pasta + QStringLiteral("/cert.pfx");
        QFile f(c.pfx);
        if (f.open(QIODevice::ReadOnly))
            c.dadosPfx = f.readAll();
        return c;
    }();
    return cert;
}

QString nfeDeTeste(int itens, const QString& xNome)
{
    using T = TfscTipoCampo;
    const QString chave = MontarChaveAcesso(35, QStringLiteral("11222333000181"), 1, QDate(2024, 1, 15), 1234, 1,
                                            12345678, 55);
    TGerador g;
    g.wGrupo(QStringLiteral("NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
    g.wGrupo(QStringLiteral("infNFe Id=\"NFe%1\" versao=\"4.00\"").arg(chave), QStringLiteral("A01"));
    g.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    g.wCampo(T::tcInt, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, 35);
    g.wCampo(T::tcStr, QStringLiteral("B03"), QStringLiteral("cNF"), 8, 8, 1, QStringLiteral("12345678"));
    g.wCampo(T::tcStr, QStringLiteral("B04"), QStringLiteral("natOp"), 1, 60, 1, QStringLiteral("VENDA DE MERCADORIA"));
    g.wCampo(T::tcInt, QStringLiteral("B06"), QStringLiteral("mod"), 2, 2, 1, 55);
    g.wCampo(T::tcInt, QStringLiteral("B07"), QStringLiteral("serie"), 1, 3, 1, 1);
    g.wCampo(T::tcInt, QStringLiteral("B08"), QStringLiteral("nNF"), 1, 9, 1, 1234);
    g.wCampo(T::tcStr, QStringLiteral("B09"), QStringLiteral("dhEmi"), 25, 25, 1, QStringLiteral("2024-01-15T10:00:00-03:00"));
    g.wCampo(T::tcStr, QStringLiteral("B11"), QStringLiteral("tpNF"), 1, 1, 1, QStringLiteral("1"));
    g.wCampo(T::tcInt, QStringLiteral("B12"), QStringLiteral("cMunFG"), 7, 7, 1, 3550308);
    g.wCampo(T::tcStr, QStringLiteral("B23"), QStringLiteral("cDV"), 1, 1, 1, chave.right(1));
    g.wCampo(T::tcStr, QStringLiteral("B24"), QStringLiteral("tpAmb"), 1, 1, 1, QStringLiteral("2"));
    g.wGrupo(QStringLiteral("/ide"));
    g.wGrupo(QStringLiteral("emit"), QStringLiteral("C01"));
    g.wCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), QStringLiteral("11.222.333/0001-81"));
    g.wCampo(T::tcStr, QStringLiteral("C03"), QStringLiteral("xNome"), 2, 60, 1, xNome);
    g.wGrupo(QStringLiteral("enderEmit"), QStringLiteral("C05"));
    g.wCampo(T::tcStr, QStringLiteral("C06"), QStringLiteral("xLgr"), 2, 60, 1, QStringLiteral("RUA DAS FLORES"));
    g.wCampo(T::tcStr, QStringLiteral("C07"), QStringLiteral("nro"), 1, 60, 1, QStringLiteral("100"));
    g.wCampo(T::tcStr, QStringLiteral("C09"), QStringLiteral("xBairro"), 2, 60, 1, QStringLiteral("CENTRO"));
    g.wCampo(T::tcInt, QStringLiteral("C10"), QStringLiteral("cMun"), 7, 7, 1, 3550308);
    g.wCampo(T::tcStr, QStringLiteral("C11"), QStringLiteral("xMun"), 2, 60, 1, QStringLiteral("SAO PAULO"));
    g.wCampo(T::tcStr, QStringLiteral("C12"), QStringLiteral("UF"), 2, 2, 1, QStringLiteral("SP"));
    g.wGrupo(QStringLiteral("/enderEmit"));
    g.wGrupo(QStringLiteral("/emit"));
    for (int i = 1; i <= itens; ++i) {
        g.wGrupo(QStringLiteral("det nItem=\"%1\"").arg(i), QStringLiteral("H01"));
        g.wGrupo(QStringLiteral("prod"), QStringLiteral("I01"));
        g.wCampo(T::tcStr, QStringLiteral("I02"), QStringLiteral("cProd"), 1, 60, 1, QString::number(1000 + i));
        g.wCampo(T::tcStr, QStringLiteral("I03"), QStringLiteral("cEAN"), 0, 14, 1, QStringLiteral("7891234567895"));
        g.wCampo(T::tcStr, QStringLiteral("I04"), QStringLiteral("xProd"), 1, 120, 1,
                 QStringLiteral("PRODUTO DE TESTE NÚMERO %1 & CIA <LINHA>").arg(i));
        g.wCampo(T::tcStr, QStringLiteral("I05"), QStringLiteral("NCM"), 2, 8, 1, QStringLiteral("22021000"));
        g.wCampo(T::tcInt, QStringLiteral("I08"), QStringLiteral("CFOP"), 4, 4, 1, 5102);
        g.wCampo(T::tcStr, QStringLiteral("I09"), QStringLiteral("uCom"), 1, 6, 1, QStringLiteral("UN"));
        g.wCampo(T::tcDe4, QStringLiteral("I10"), QStringLiteral("qCom"), 1, 15, 1, 2.0);
        g.wCampo(T::tcDe10, QStringLiteral("I10a"), QStringLiteral("vUnCom"), 1, 21, 1, 10.5);
        g.wCampo(T::tcDe2, QStringLiteral("I11"), QStringLiteral("vProd"), 1, 15, 1, 21.0);
        g.wCampo(T::tcStr, QStringLiteral("I12"), QStringLiteral("cEANTrib"), 0, 14, 1, QStringLiteral("7891234567895"));
        g.wCampo(T::tcStr, QStringLiteral("I13"), QStringLiteral("uTrib"), 1, 6, 1, QStringLiteral("UN"));
        g.wCampo(T::tcDe4, QStringLiteral("I14"), QStringLiteral("qTrib"), 1, 15, 1, 2.0);
        g.wCampo(T::tcDe10, QStringLiteral("I14a"), QStringLiteral("vUnTrib"), 1, 21, 1, 10.5);
        g.wCampo(T::tcStr, QStringLiteral("I17b"), QStringLiteral("indTot"), 1, 1, 1, QStringLiteral("1"));
        g.wGrupo(QStringLiteral("/prod"));
        g.wGrupo(QStringLiteral("imposto"), QStringLiteral("M01"));
        g.wGrupo(QStringLiteral("ICMS"), QStringLiteral("N01"));
        g.wGrupo(QStringLiteral("ICMS00"), QStringLiteral("N02"));
        g.wCampo(T::tcStr, QStringLiteral("N11"), QStringLiteral("orig"), 1, 1, 1, QStringLiteral("0"));
        g.wCampo(T::tcStr, QStringLiteral("N12"), QStringLiteral("CST"), 2, 2, 1, QStringLiteral("00"));
        g.wCampo(T::tcStr, QStringLiteral("N13"), QStringLiteral("modBC"), 1, 1, 1, QStringLiteral("3"));
        g.wCampo(T::tcDe2, QStringLiteral("N15"), QStringLiteral("vBC"), 1, 15, 1, 21.0);
        g.wCampo(T::tcDe2, QStringLiteral("N16"), QStringLiteral("pICMS"), 1, 5, 1, 18.0);
        g.wCampo(T::tcDe2, QStringLiteral("N17"), QStringLiteral("vICMS"), 1, 15, 1, 3.78);
        g.wGrupo(QStringLiteral("/ICMS00"));
        g.wGrupo(QStringLiteral("/ICMS"));
        g.wGrupo(QStringLiteral("PIS"), QStringLiteral("Q01"));
        g.wGrupo(QStringLiteral("PISAliq"), QStringLiteral("Q02"));
        g.wCampo(T::tcStr, QStringLiteral("Q06"), QStringLiteral("CST"), 2, 2, 1, QStringLiteral("01"));
        g.wCampo(T::tcDe2, QStringLiteral("Q07"), QStringLiteral("vBC"), 1, 15, 1, 21.0);
        g.wCampo(T::tcDe4, QStringLiteral("Q08"), QStringLiteral("pPIS"), 1, 7, 1, 1.65);
        g.wCampo(T::tcDe2, QStringLiteral("Q09"), QStringLiteral("vPIS"), 1, 15, 1, 0.35);
        g.wGrupo(QStringLiteral("/PISAliq"));
        g.wGrupo(QStringLiteral("/PIS"));
        g.wGrupo(QStringLiteral("/imposto"));
        g.wGrupo(QStringLiteral("/det"));
    }
    g.wGrupo(QStringLiteral("total"), QStringLiteral("W01"));
    g.wGrupo(QStringLiteral("ICMSTot"), QStringLiteral("W02"));
    g.wCampo(T::tcDe2, QStringLiteral("W16"), QStringLiteral("vProd"), 1, 15, 1, 21.0 * itens);
    g.wCampo(T::tcDe2, QStringLiteral("W28"), QStringLiteral("vNF"), 1, 15, 1, 21.0 * itens);
    g.wGrupo(QStringLiteral("/ICMSTot"));
    g.wGrupo(QStringLiteral("/total"));
    g.wGrupo(QStringLiteral("/infNFe"));
    g.wGrupo(QStringLiteral("/NFe"));
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + g.ArquivoFormatoXML;
}
