#include "fiscal/dfe/signature.h"
#include "fiscal/dfe/viruxmlbase.h"
#include "fiscal/dfe/viruxmldocument.h"
#include "tests/fiscal/dfe/dadosteste.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(VIRuXmlDocument, NewDocumentWithNamespacedRoot)
{
    TVIRuXmlDocument d(QStringLiteral("retConsStatServ"), QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    EXPECT_EQ(d.Xml(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>\n"));
}

TEST(VIRuXmlDocument, ContentInnerAndOuterXml)
{
    TVIRuXmlDocument d;
    d.LoadFromXml(QStringLiteral("<r><a>um<b>dois</b>três</a></r>"));
    TVIRuXmlNode* a = d.Root()->Childrens().Find(QStringLiteral("a"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Content(), QStringLiteral("umdoistrês"));
    EXPECT_EQ(a->InnerXml(), QStringLiteral("um<b>dois</b>três"));
    EXPECT_EQ(a->OuterXml(), QStringLiteral("<a>um<b>dois</b>três</a>"));
}

TEST(VIRuXmlDocument, ChildrenCountWhitespaceAndFindByLocalName)
{
    TVIRuXmlDocument d;
    d.LoadFromXml(QStringLiteral("<r xmlns:ns2=\"urn:x\">\n <ns2:infProt>1</ns2:infProt>\n</r>"));
    EXPECT_EQ(d.Root()->Childrens().Count(), 3);
    EXPECT_NE(d.Root()->Childrens().FindAnyNs(QStringLiteral("infProt")), nullptr);
    EXPECT_EQ(d.Root()->Childrens().Find(QStringLiteral("infProt")), nullptr);
    EXPECT_NE(d.Root()->Childrens().Find(QStringLiteral("ns2:infProt")), nullptr);
}

TEST(VIRuXmlDocument, ContentSetterAddsTextOrCData)
{
    TVIRuXmlDocument d(QStringLiteral("r"));
    d.Root()->AddChild(QStringLiteral("a"))->setContent(QStringLiteral("<![CDATA[x < y]]>"));
    d.Root()->AddChild(QStringLiteral("b"))->setContent(QStringLiteral("x < y"));
    EXPECT_EQ(d.Root()->InnerXml(), QStringLiteral("<a><![CDATA[x < y]]></a><b>x &lt; y</b>"));
}

TEST(VIRuXmlDocument, ImportXmlAndRemove)
{
    TVIRuXmlDocument d(QStringLiteral("r"));
    d.Root()->ImportXml(QString());
    EXPECT_EQ(d.Root()->Childrens().Count(), 0);
    d.Root()->ImportXml(QStringLiteral("<a>1</a><b>2</b><c>3</c>"));
    EXPECT_EQ(d.Root()->Childrens().Count(), 3);
    d.Root()->Childrens().Remove(d.Root()->Childrens().GetItem(0));
    EXPECT_EQ(d.Root()->InnerXml(), QStringLiteral("<b>2</b><c>3</c>"));
    TVIRuXmlDocument outro(QStringLiteral("x"));
    EXPECT_THROW(d.Root()->Childrens().Remove(outro.Root()), EVIRuXmlException);
}

TEST(VIRuXmlDocument, AttributesNamespacesAndErrors)
{
    TVIRuXmlDocument d(QStringLiteral("r"));
    TVIRuXmlAttribute* a = d.Root()->SetAttribute(QStringLiteral("versao"), QStringLiteral("1.00"));
    EXPECT_EQ(d.Root()->SetAttribute(QStringLiteral("versao"), QStringLiteral("4.00")), a);
    EXPECT_EQ(d.Root()->Attributes().Count(), 1);
    a->setName(QStringLiteral("v"));
    EXPECT_EQ(d.Root()->OuterXml(), QStringLiteral("<r v=\"4.00\"/>"));
    EXPECT_THROW(a->setName(QString()), EVIRuXmlException);
    EXPECT_THROW(d.Root()->SetNamespace(QStringLiteral("  ")), EVIRuXmlException);
    TVIRuXmlNamespace* ns = d.Root()->SetNamespace(QStringLiteral("urn:a"), QStringLiteral("p"));
    ns->setContent(QStringLiteral("urn:b"));
    EXPECT_EQ(d.Root()->OuterXml(), QStringLiteral("<r xmlns:p=\"urn:b\" v=\"4.00\"/>"));
    EXPECT_THROW(d.Root()->setName(QString()), EVIRuXmlException);
}

TEST(VIRuXmlDocument, FailedLoadKeepsThePreviousTree)
{
    TVIRuXmlDocument d;
    d.LoadFromXml(QStringLiteral("<a><b/></a>"));
    EXPECT_THROW(d.LoadFromXml(QStringLiteral("<a><b></a>")), EVIRuXmlException);
    EXPECT_EQ(d.Root()->Name(), QStringLiteral("a"));
}

TEST(VIRuXmlDocument, HostileFilesAreRefusedBeforeParsing)
{
    auto utf16le = [](const QString& t) {
        return QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);  // this machine is little-endian
    };
    QString atributos;
    for (int i = 0; i < 100000; ++i)
        atributos += QStringLiteral(" a%1=\"%1\"").arg(i);
    struct Caso { const char* fault; QByteArray xml; QString mensagem; };
    const QString tipo = QStringLiteral("XML recusado: documento com declaração de tipo (<!DOCTYPE>), que documentos fiscais não trazem");
    const Caso casos[] = {
        {"entity referenced 20,000 times", arquivoDeTeste("entidade_expandida.xml").toUtf8(), tipo},
        {"external entity", "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>", tipo},
        {"declaration in UTF-16", utf16le(QStringLiteral("\uFEFF<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>")), tipo},
        {"100,000 attributes on one element", (QStringLiteral("<a") + atributos + QStringLiteral("/>")).toUtf8(),
         QStringLiteral("XML recusado: elemento com mais de 256 atributos")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fault);
        TVIRuXmlDocument d;
        d.LoadFromXml(QStringLiteral("<anterior/>"));
        try {
            d.LoadFromBytes(c.xml);
            ADD_FAILURE() << "loaded";
        } catch (const EVIRuXmlException& e) {
            EXPECT_EQ(e.message(), c.mensagem);
        }
        EXPECT_EQ(d.Root()->Name(), QStringLiteral("anterior"));
    }
}

TEST(VIRuXmlDocument, EnumeratorsStartOverAfterTheEnd)
{
    TVIRuXmlDocument d;
    d.LoadFromXml(QStringLiteral("<r><a/><b/></r>"));
    TVIRuXmlNode* n = nullptr;
    QStringList nomes;
    while (d.Root()->GetNextChild(n))
        nomes << n->Name();
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(d.Root()->GetNextChild(n));
    EXPECT_EQ(n->Name(), QStringLiteral("a"));
}

TEST(VIRuXmlBase, NodeContentByType)
{
    TVIRuXmlDocument d;
    d.LoadFromXml(QStringLiteral("<r><dh>2024-01-15T10:20:30-03:00</dh><v>1.234,56</v><i>a1b2</i><t>TRUE</t></r>"));
    const auto& f = d.Root()->Childrens();
    EXPECT_EQ(ConteudoDoNo(f.Find(QStringLiteral("dh")), TVIRuTipoCampo::tcDatHor), QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30)));
    EXPECT_EQ(ConteudoDoNo(f.Find(QStringLiteral("v")), TVIRuTipoCampo::tcDe2), 1234.56);
    EXPECT_EQ(ConteudoDoNo(f.Find(QStringLiteral("i")), TVIRuTipoCampo::tcInt), 12);
    EXPECT_EQ(ConteudoDoNo(f.Find(QStringLiteral("t")), TVIRuTipoCampo::tcBoolStr), true);
    EXPECT_EQ(ConteudoDoNo(nullptr, TVIRuTipoCampo::tcStr), QString());
    EXPECT_EQ(ConteudoDoNo(nullptr, TVIRuTipoCampo::tcInt), 0);
    EXPECT_EQ(ConteudoDoNo(nullptr, TVIRuTipoCampo::tcDat), QDate());
    EXPECT_EQ(ConteudoDoNo(nullptr, TVIRuTipoCampo::tcBoolStr), false);
    bool ok = true;
    EXPECT_EQ(TextoParaTipoAmbiente(ok, QStringLiteral("3")), TVIRuTipoAmbiente::taProducao);
    EXPECT_FALSE(ok);
}

TEST(VIRuXmlBase, SignatureWithPrefixIsReadBack)
{
    TVIRuXmlDocument d;
    d.LoadFromXml(QStringLiteral(
        "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignedInfo><ds:Reference URI=\" #NFe1 \">"
        "<ds:DigestValue>DV</ds:DigestValue></ds:Reference></ds:SignedInfo><ds:SignatureValue>SV</ds:SignatureValue>"
        "<ds:KeyInfo><ds:X509Data><ds:X509Certificate>CERT</ds:X509Certificate></ds:X509Data></ds:KeyInfo></ds:Signature>"));
    TSignature s;
    AssinaturaDoNo(d.Root(), s);
    EXPECT_EQ(s.URI, QStringLiteral("#NFe1"));
    EXPECT_EQ(s.DigestValue, QStringLiteral("DV"));
    EXPECT_EQ(s.SignatureValue, QStringLiteral("SV"));
    EXPECT_EQ(s.X509Certificate, QStringLiteral("CERT"));
}
