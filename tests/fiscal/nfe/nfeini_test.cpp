#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/nfeinireader.h"
#include "fiscal/nfe/nfeiniwriter.h"
#include "fiscal/nfe/nfew.h"
#include "tests/fiscal/nfe/documentosteste.h"
#include "tests/support/printers.h"
#include "tests/support/outsidetool.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Where two texts first differ, with some context of each; empty when equal.
QString diferenca(const QString& a, const QString& b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return {};
    return QStringLiteral("at %1: ...%2... / ...%3...").arg(i).arg(a.mid(std::max<qsizetype>(0, i - 60), 120), b.mid(std::max<qsizetype>(0, i - 60), 120));
}

QString xmlDe(TNFe& nfe)
{
    TNFeW w(nfe);
    w.GerarXml();
    return w.Gerador.ArquivoFormatoXML;
}

QString iniDe(TNFe& nfe) { return TNFeIniWriter(nfe).GravarIni(); }

TNFe lerIni(const QString& ini)
{
    TNFe nfe;
    TNFeIniReader r(nfe);
    EXPECT_TRUE(r.LerIni(ini));
    return nfe;
}

// Every tax-reform group filled, so the INI's own groups travel too.
TNFe comReforma(TNFe n)
{
    TIBSCBSSel& r = n.Det[0].Imposto.IBSCBSSel;
    r.CST = 200;
    r.cClassTrib = 200001;
    r.indPerecimento = TindPerecimento::tipPercimento;
    r.seletivo.CST = 0;
    r.seletivo.gImpSel.vBCImpSel = Dc("100.5");
    r.seletivo.gImpSel.uTrib = QStringLiteral("UN");
    r.gIBSCBS.vBC = Dc("1500.5");
    r.gIBSCBS.gIBSUF.pIBSUF = Dc("0.1");
    r.gIBSCBS.gIBSUF.vIBSUF = Dc("12.5");
    r.gIBSCBS.gIBSUF.gDif.pDif = Dc("10");
    r.gIBSCBS.gIBSMun.vIBSMun = Dc("0.0005");
    r.gIBSCBS.gCBS.pCBS = Dc("0.9");
    r.gIBSCBS.gCBS.gCBSCredPres.cCredPres = 3;
    r.gIBSCBSMono.adRemIBSReten = Dc("2");
    r.gIBSCBSMono.vCredPresIBS = Dc("1.25");
    n.Det[0].DFeReferenciado.chaveAcesso = QStringLiteral("35261211222333000181550010000000011000000019");
    n.Det[0].DFeReferenciado.nItem = 2;
    n.IBSCBSSelTot.vBCIBSCBS = Dc("1500.5");
    n.IBSCBSSelTot.gIBS.vCresPres = Dc("3");
    n.IBSCBSSelTot.gCBS.vCBS = Dc("13.5");
    n.IBSCBSSelTot.gMono.vTotIBSMono = Dc("7");
    n.Ide.cMunFGIBS = 3550308;
    n.Ide.gCompraGov.pRedutor = Dc("2.5");
    n.Ide.gCompraGov.tpCompraGov = TtpCompraGov::tcgMunicipios;
    return n;
}

class NFeIni : public ::testing::Test {
protected:
    void SetUp() override { ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC); }
};

} // namespace

// Every document of the writer's tests read back from its INI gives the same XML and, written
// again, the same INI: the INI's own tax-reform groups included.
TEST_F(NFeIni, WritersDocumentsReadBackFromTheirIni)
{
    struct Caso {
        const char* documento;
        std::function<TNFe()> criar;
    };
    const Caso casos[] = {
        {"normal regime, every CST and product group", nfeRegimeNormal},
        {"Simples Nacional, every CSOSN", nfeSimplesNacional},
        {"NFC-e with payments and QR code", nfceCompleta},
        {"plain NF-e with the tax-reform groups", [] { return comReforma(nfeSimples(2)); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        TNFe original = c.criar();
        const QString xml = xmlDe(original);  // the access key is built into the model
        const QString ini = iniDe(original);
        TNFe lido = lerIni(ini);
        EXPECT_EQ(diferenca(iniDe(lido), ini), QString());
        EXPECT_EQ(diferenca(xmlDe(lido), xml), QString());
    }
}

TEST_F(NFeIni, ValuesTakeTheBrazilianFormsAndSectionsTheirNumbers)
{
    TNFe n = comReforma(nfeSimples(1));
    n.Ide.dEmi = QDateTime(QDate(2026, 12, 15), QTime(0, 0));
    n.Ide.dSaiEnt = QDateTime(QDate(2026, 12, 15), QTime(0, 0, 1));
    n.Ide.dhCont = QDateTime();
    n.Transp.Vol.Clear();
    TVolCollectionItem& v1 = n.Transp.Vol.New();
    v1.Lacres.New().nLacre = QStringLiteral("L1");
    v1.Lacres.New().nLacre = QStringLiteral("L2");
    n.Transp.Vol.New().marca = QStringLiteral("ACME");
    n.pag.Clear();
    n.pag.New().vPag = M("1500.5");
    n.pag.New().vPag = M("0.0005");
    n.pag.vTroco = M("5.5");
    n.Det[0].Prod.vUnTrib = Dc("0.0000001");  // small numbers take the exponent form
    xmlDe(n);
    const QString ini = iniDe(n);
    for (const char* linha : {"\r\ndhEmi=15/12/2026\r\n", "\r\ndhSaiEnt=15/12/2026 00:00:01\r\n",
                              "\r\ndhCont=30/12/1899 00:00:00\r\n", "\r\nvPag=1500,5\r\n",
                              "\r\nvPag=0,0005\r\n", "idTermPag=\r\nvTroco=5,5\r\n[infIntermed]",
                              "[Volume001]", "[Lacre001001]\r\nnLacre=L1\r\n[Lacre001002]\r\nnLacre=L2\r\n[Volume002]",
                              "[gIBSUF001]\r\npIBSUF=0,1\r\nvIBSUF=12,5\r\nvTribOP=0\r\npDif=10\r\n",
                              "\r\nadRemIBSREten=2\r\n", "\r\nvCRedPresIBS=1,25\r\n", "\r\npRedutor=2,5\r\n",
                              "[IBSCSBSelTot]\r\nvBCIBSCBS=1500,5\r\n", "[gCBS]\r\nvCresPres=0\r\n", "\r\nvUnTrib=1E-7\r\n"}) {
        EXPECT_TRUE(ini.contains(QString::fromUtf8(linha))) << linha;
    }
    EXPECT_FALSE(ini.contains(QLatin1String("[procNFe]")));
    EXPECT_FALSE(ini.contains(QLatin1String("\r\n\r\n")));
    EXPECT_TRUE(ini.endsWith(QLatin1String("\r\n")));
    EXPECT_TRUE(ini.startsWith(QLatin1String("[infNFe]\r\nID=NFe"))) << ini.toStdString();
}

// PIS and COFINS carry the values of their situation only; a medicine the keys of the
// document's version.
TEST_F(NFeIni, SectionsCarryTheKeysTheirSituationAndVersionHave)
{
    const auto secao = [](const QString& ini, const char* nome) {
        const qsizetype inicio = ini.indexOf(QLatin1String("[") + QLatin1String(nome) + QLatin1String("]\r\n"));
        const qsizetype corpo = ini.indexOf(u'\n', inicio) + 1;
        return inicio < 0 ? QString() : ini.mid(corpo, ini.indexOf(u'[', corpo) - corpo).replace(QLatin1String("\r\n"), QLatin1String(" "));
    };
    const struct {
        TfscCstPis pis;
        TfscCstCofins cofins;
        const char* chavesPIS;
        const char* chavesCOFINS;
    } casos[] = {
        {TfscCstPis::pis01, TfscCstCofins::cof02, "CST=01 vBC=100 pPIS=1,65 vPIS=1,65 ", "CST=02 vBC=100 pCOFINS=7,6 vCOFINS=7,6 "},
        {TfscCstPis::pis03, TfscCstCofins::cof03, "CST=03 qBCProd=2 vAliqProd=0,5 vPIS=1,65 ",
         "CST=03 qBCProd=2 vAliqProd=0,5 vCOFINS=7,6 "},
        {TfscCstPis::pis04, TfscCstCofins::cof06, "CST=04 ", "CST=06 "},
        {TfscCstPis::pis49, TfscCstCofins::cof99, "CST=49 vBC=100 pPIS=1,65 qBCProd=2 vAliqProd=0,5 vPIS=1,65 ",
         "CST=99 vBC=100 pCOFINS=7,6 qBCProd=2 vAliqProd=0,5 vCOFINS=7,6 "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chavesPIS);
        TNFe n = nfeSimples(1);
        TImposto& imp = n.Det[0].Imposto;
        imp.PIS.CST = c.pis;
        imp.PIS.vBC = M("100");
        imp.PIS.pPIS = M("1.65");
        imp.PIS.qBCProd = M("2");
        imp.PIS.vAliqProd = M("0.5");
        imp.PIS.vPIS = M("1.65");
        imp.COFINS.CST = c.cofins;
        imp.COFINS.vBC = M("100");
        imp.COFINS.pCOFINS = M("7.6");
        imp.COFINS.qBCProd = M("2");
        imp.COFINS.vAliqProd = M("0.5");
        imp.COFINS.vCOFINS = M("7.6");
        const QString ini = iniDe(n);
        EXPECT_EQ(secao(ini, "PIS001"), QString::fromLatin1(c.chavesPIS));
        EXPECT_EQ(secao(ini, "COFINS001"), QString::fromLatin1(c.chavesCOFINS));
    }
    for (double versao : {4.0, 3.1}) {
        TNFe n = nfeSimples(1);
        n.infNFe.Versao = versao;
        TMedCollectionItem& m = n.Det[0].Prod.med.New();
        m.cProdANVISA = QStringLiteral("1234567890123");
        m.nLote = QStringLiteral("L1");
        m.qLote = M("2");
        m.vPMC = M("59.9");
        EXPECT_EQ(secao(iniDe(n), "Medicamento001001"),
                  versao == 4.0 ? QStringLiteral("cProdANVISA=1234567890123 xMotivoIsencao= vPMC=59,9 ")
                                : QStringLiteral("nLote=L1 qLote=2 dFab=30/12/1899 dVal=30/12/1899 vPMC=59,9 "));
    }
}

// A numbered list ends at a section whose end key says "FIM" or is missing; an empty one
// doesn't end it.
TEST_F(NFeIni, ListsEndAtTheirFimMarker)
{
    const struct {
        const char* segundo;
        int itens;
    } casos[] = {{"Codigo=FIM\ncProd=P2", 1}, {"xProd=SEM CODIGO", 1}, {"cProd=FIM", 1}, {"cProd=", 3}, {"cProd=P2", 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.segundo);
        const TNFe n = lerIni(QStringLiteral("[infNFe]\nversao=4.00\n[Produto001]\ncProd=P1\n[Produto002]\n")
                              + QString::fromLatin1(c.segundo) + QStringLiteral("\n[Produto003]\ncProd=P3\n"
                                                                               "[pag001]\ntPag=01\n[pag002]\ntPag=FIM\n"));
        EXPECT_EQ(n.Det.Count(), c.itens);
        EXPECT_EQ(n.pag.Count(), 1);
    }
}

TEST_F(NFeIni, ReaderTakesOlderNamesAndEitherDecimalMark)
{
    const TNFe n = lerIni(QStringLiteral(
        "[infNFe]\nversao=4.00\n[Identificacao]\nCodigo=123\nNaturezaOperacao=VENDA\nModelo=55\nNumero=9\n"
        "xJust=SEM CONEX\\xC3O \\x80 \\xZZ\n"
        "Emissao=15-12-2026 14:05:09\n[Emitente]\nCNPJCPF=11222333000181\nxNome=ACME\n"
        "[Produto001]\nCodigo=P1\nxProd=PARAFUSO\nqCom=1.234,5\nvUnCom=0.5\n[Produto002]\ncProd=P2\nqCom=1,234.5\nvUnCom=1,5E-7\nvUnTrib=2E3\n"
        "[Total]\nValorNota=2.469\n[pag001]\ntPag=01\nvPag=10\nvTroco=5\n[pag002]\ntPag=03\nvPag=1\nvTroco=0\n"));
    EXPECT_EQ(n.infNFe.Versao, 4.0);
    EXPECT_EQ(n.Ide.cNF, 123);
    EXPECT_EQ(n.Ide.natOp, QStringLiteral("VENDA"));
    EXPECT_EQ(n.Ide.xJust, QStringLiteral("SEM CONEXÃO € \\xZZ"));
    EXPECT_EQ(n.Ide.modelo, 55);
    EXPECT_EQ(n.Ide.nNF, 9);
    EXPECT_EQ(n.Ide.dEmi, QDateTime(QDate(2026, 12, 15), QTime(14, 5, 9)));
    EXPECT_EQ(n.Emit.xNome, QStringLiteral("ACME"));
    ASSERT_EQ(n.Det.Count(), 2);
    EXPECT_EQ(n.Det[0].Prod.cProd, QStringLiteral("P1"));
    EXPECT_EQ(n.Det[0].Prod.qCom, M("1234.5"));
    EXPECT_EQ(n.Det[1].Prod.qCom, M("1234.5"));
    EXPECT_EQ(n.Det[0].Prod.vUnCom.toString(), QStringLiteral("0.5"));
    EXPECT_EQ(n.Det[1].Prod.vUnCom.toString(), QStringLiteral("0.00000015"));
    EXPECT_EQ(n.Det[1].Prod.vUnTrib.toString(), QStringLiteral("2000"));
    EXPECT_EQ(n.Total.ICMSTot.vNF, M("2.469"));
    ASSERT_EQ(n.pag.Count(), 2);
    EXPECT_EQ(n.pag.vTroco, M("5"));
}

TEST_F(NFeIni, SectionsAreAlsoFoundUnderTheLayoutsGroupNames)
{
    const TNFe n = lerIni(QStringLiteral(
        "[ide]\nnNF=7\n[emit]\nxNome=ACME\n[dest]\nxNome=CLIENTE\n[transp]\nmodFrete=9\n[vol001]\nqVol=2\n"
        "[lacres001001]\nnLacre=L1\n[Lacre001002]\nnLacre=L2\n[fat]\nnFat=F1\n[dup001]\nnDup=001\ndVenc=10/01/2027\n"
        "[infAdic]\ninfCpl=OBS\n[obsCont001]\nxCampo=Pedido\nxTexto=77\n[Transportador]\nvagao=V1\n"
        "[NFRef001]\nrefCTe=35261211222333000181570010000000011000000010\n[NFRef002]\nCNPJ=11222333000181\nnNF=5\n"));
    // A reference without its kind takes the kind of the first reference key it fills.
    ASSERT_EQ(n.Ide.NFref.Count(), 2);
    EXPECT_EQ(n.Ide.NFref[0].refCTe, QStringLiteral("35261211222333000181570010000000011000000010"));
    EXPECT_EQ(n.Ide.NFref[1].RefNF.CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(n.Ide.NFref[1].RefNF.nNF, 5);
    EXPECT_EQ(n.Ide.nNF, 7);
    EXPECT_EQ(n.Emit.xNome, QStringLiteral("ACME"));
    EXPECT_EQ(n.Dest.xNome, QStringLiteral("CLIENTE"));
    // With both names present only the writer's is read.
    EXPECT_EQ(n.Transp.vagao, QStringLiteral("V1"));
    EXPECT_EQ(n.Transp.modFrete, TfscModalidadeFrete::mfContaEmitente);
    ASSERT_EQ(n.Transp.Vol.Count(), 1);
    EXPECT_EQ(n.Transp.Vol[0].qVol, 2);
    ASSERT_EQ(n.Transp.Vol[0].Lacres.Count(), 2);
    EXPECT_EQ(n.Transp.Vol[0].Lacres[1].nLacre, QStringLiteral("L2"));
    EXPECT_EQ(n.Cobr.Fat.nFat, QStringLiteral("F1"));
    ASSERT_EQ(n.Cobr.Dup.Count(), 1);
    EXPECT_EQ(n.Cobr.Dup[0].dVenc.date(), QDate(2027, 1, 10));
    EXPECT_EQ(n.InfAdic.infCpl, QStringLiteral("OBS"));
    ASSERT_EQ(n.InfAdic.obsCont.Count(), 1);
    EXPECT_EQ(n.InfAdic.obsCont[0].xTexto, QStringLiteral("77"));
}

TEST_F(NFeIni, TextsThatCannotBeReadAreRefusedWithTheReason)
{
    struct Caso {
        const char* defeito;
        QString entrada;
        QString mensagem;
    };
    const Caso casos[] = {
        {"empty", QString(), QStringLiteral("String INI informada não é válida.")},
        {"XML instead of INI", QStringLiteral("<NFe/>"), QStringLiteral("String INI informada não é válida.")},
        {"missing file", QStringLiteral("/nao/existe.ini"), QStringLiteral("Arquivo: /nao/existe.ini não encontrado.")},
        {"date that is no date", QStringLiteral("[Identificacao]\ndhEmi=31/02/2026\n"), QStringLiteral("Data inválida: 31/02/2026")},
        {"perishability outside its table", QStringLiteral("[Produto001]\ncProd=1\n[IBSCBSSel001]\nindPerecimento=X\n"), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.defeito);
        TNFe n;
        TNFeIniReader r(n);
        QString mensagem = QStringLiteral("(lido)");
        try {
            r.LerIni(c.entrada);
        } catch (const EVIRuException& e) {
            mensagem = e.message();
        }
        if (c.mensagem.isEmpty()) {
            EXPECT_NE(mensagem, QStringLiteral("(lido)"));
        }
        else
            EXPECT_EQ(mensagem, c.mensagem);
    }
}

// An independent INI reader (Python's configparser) finds in the written text the values the
// model holds.
TEST_F(NFeIni, PythonsConfigparserReadsTheSameValues)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        TOOL_ABSENT() << "python3 not available";
    TNFe n = comReforma(nfeRegimeNormal());
    xmlDe(n);
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("nfe.ini"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(iniDe(n).toUtf8());
    f.close();
    const QString script = QStringLiteral(
        "import configparser, json, sys\n"
        "c = configparser.ConfigParser(interpolation=None, strict=False)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1], encoding='utf-8')\n"
        "print(json.dumps({'secoes': len(c.sections()), 'ID': c['infNFe']['ID'], 'nNF': c['Identificacao']['nNF'],"
        " 'xNome': c['Emitente']['xNome'], 'CNPJCPF': c['Destinatario']['CNPJCPF'], 'vProd': c['Produto001']['vProd'],"
        " 'CST': c['ICMS001']['CST'], 'vNF': c['Total']['vNF'], 'pIBSUF': c['gIBSUF001']['pIBSUF'],"
        " 'vTroco': c['pag00%d' % len([s for s in c.sections() if s.startswith('pag')])].get('vTroco', '')}))\n");
    QProcess p;
    p.start(python, {QStringLiteral("-c"), script, caminho});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const QString ini = iniDe(n);
    const auto virgula = [](const Currency& c) {
        QString t = c.toString(4);
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
        return t.replace(u'.', u',');
    };
    EXPECT_EQ(o.value(QLatin1String("secoes")).toInt(), int(ini.count(QLatin1String("\r\n["))) + 1);
    EXPECT_EQ(o.value(QLatin1String("ID")).toString(), n.infNFe.ID);
    EXPECT_EQ(o.value(QLatin1String("nNF")).toString(), QString::number(n.Ide.nNF));
    EXPECT_EQ(o.value(QLatin1String("xNome")).toString(), n.Emit.xNome);
    EXPECT_EQ(o.value(QLatin1String("CNPJCPF")).toString(), n.Dest.CNPJCPF);
    EXPECT_EQ(o.value(QLatin1String("vProd")).toString(), virgula(n.Det[0].Prod.vProd));
    EXPECT_EQ(o.value(QLatin1String("CST")).toString(), CSTICMSParaTexto(n.Det[0].Imposto.ICMS.CST));
    EXPECT_EQ(o.value(QLatin1String("vNF")).toString(), virgula(n.Total.ICMSTot.vNF));
    EXPECT_EQ(o.value(QLatin1String("pIBSUF")).toString(), QStringLiteral("0,1"));
}
