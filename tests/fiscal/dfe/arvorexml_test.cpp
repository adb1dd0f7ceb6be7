#include "fiscal/dfe/arvorexml.h"
#include "fiscal/dfe/viruxmldocument.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>

namespace {

// libxml2's own Canonical XML 1.0 of a document, the reference for ours.
std::string c14nDaLibXml2(const std::string& xml)
{
    xmlDocPtr doc = xmlReadMemory(xml.data(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlChar* saida = nullptr;
    const int n = doc ? xmlC14NDocDumpMemory(doc, nullptr, XML_C14N_1_0, nullptr, 0, &saida) : -1;
    std::string r = n >= 0 && saida ? std::string(reinterpret_cast<const char*>(saida), std::size_t(n)) : "(falhou)";
    xmlFree(saida);
    xmlFreeDoc(doc);
    return r;
}

} // namespace

TEST(ArvoreXml, CanonicalFormMatchesLibXml2)
{
    InicializarLibXml2();
    const char* const casos[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- c --><a xmlns=\"urn:a\" z=\"1\" b=\"2\"><b xmlns=\"urn:a\"/><c xmlns=\"\"/></a>\n<?fim x?>",
        "<a xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" q:x=\"1\" p:y=\"2\" y=\"3\"><![CDATA[<&>]]>&#13;&#10;&#x9;</a>",
        "<a v=\"  l1\r\nl2\tx &#10; &lt;&quot;\">t\r\nu\rv</a>",
        "<a xml:lang=\"pt\"><?pi?><!--x--><b/></a>",
        "<a b='x\"y&gt;' c=\"it's\">a>b 'q' \"d\" &amp;amp;</a>",
        "<r xmlns:a=\"urn:x\" xmlns:b=\"urn:x\"><e b:k=\"1\" a:j=\"2\" k=\"0\" xmlns:c=\"urn:c\" c:a=\"3\"/></r>",
        "<r xmlns=\"urn:a\"><s xmlns=\"urn:a\"><t xmlns=\"\"><u xmlns=\"urn:b\"/></t></s></r>",
        "<a>a\xC3\xA7\xC3\xA3o &#xE9; &#x1F600; \xF0\x9F\x98\x80</a>",
    };
    for (const char* caso : casos) {
        SCOPED_TRACE(caso);
        ArvoreXml a;
        std::string erro;
        ASSERT_TRUE(a.Analisar(caso, erro)) << erro;
        std::string nosso;
        a.Canonico(-1, nosso);
        EXPECT_EQ(nosso, c14nDaLibXml2(caso));
    }
}

TEST(ArvoreXml, SubsetApexCarriesTheNamespacesInScope)
{
    ArvoreXml a;
    std::string erro;
    ASSERT_TRUE(a.Analisar("<NFe xmlns=\"urn:nfe\" xmlns:x=\"urn:x\" xml:lang=\"pt\"><infNFe Id=\"1\" a=\"2\"><b/></infNFe></NFe>", erro));
    std::string parte;
    a.Canonico(a.Achar(a.Raiz(), "infNFe"), parte);
    EXPECT_EQ(parte, "<infNFe xmlns=\"urn:nfe\" xmlns:x=\"urn:x\" Id=\"1\" a=\"2\" xml:lang=\"pt\"><b></b></infNFe>");
}

TEST(ArvoreXml, MalformedTextIsRefusedWithTheLibraryMessage)
{
    const char* const casos[] = {"<a>", "<a></b>", "<a b=\"1\" b=\"2\"/>", "<a>]]></a>", "<a>&x;</a>", "<a/><b/>", "\x01<a/>"};
    for (const char* caso : casos) {
        SCOPED_TRACE(caso);
        ArvoreXml a;
        std::string erro;
        EXPECT_FALSE(a.Analisar(caso, erro));
        EXPECT_FALSE(erro.empty());
    }
}

TEST(ArvoreXml, RefusedTextsSayWhy)
{
    std::string atributos;
    for (int i = 0; i < 100000; ++i)
        atributos += " a" + std::to_string(i) + "=\"1\"";
    std::string limite;
    for (int i = 0; i < kMaxAtributosXml; ++i)
        limite += " a" + std::to_string(i) + "=\"1\"";
    struct Caso { const char* fault; std::string xml; DefeitoXml defeito; };
    const Caso casos[] = {
        {"document type declaration", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", DefeitoXml::TipoDeDocumento},
        {"100,000 attributes", "<a" + atributos + "/>", DefeitoXml::AtributosDemais},
        {"one attribute over the limit", "<a" + limite + " b=\"1\"/>", DefeitoXml::AtributosDemais},
        {"prefix that is not a name", "<r xmlns=\"urn:r\" versao=\"4.00\" xmlns:0=\"urn:p\"/>", DefeitoXml::Namespaces},
        {"undeclared element prefix", "<p:r/>", DefeitoXml::Namespaces},
        {"undeclared attribute prefix", "<r p:a=\"1\"/>", DefeitoXml::Namespaces},
        {"reserved prefix rebound", "<r xmlns:xml=\"urn:x\"/>", DefeitoXml::Namespaces},
        {"local part that is not a name", "<r xmlns:p=\"urn:p\" p:0a=\"1\"/>", DefeitoXml::Namespaces},
        {"namespace name that is not a URI", "<r xmlns=\"urn:a-->b\"/>", DefeitoXml::Namespaces},
        {"stray colons", "<r :mlns:p=\"1\" lns:px=\"2\"/>", DefeitoXml::Namespaces},
        {"not well-formed", "<a></b>", DefeitoXml::MalFormado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fault);
        ArvoreXml a;
        std::string erro;
        EXPECT_FALSE(a.Analisar(c.xml, erro));
        EXPECT_EQ(a.Defeito(), c.defeito);
        EXPECT_FALSE(erro.empty());
    }
    // Up to the limit, and markup in comments and CDATA, are read as usual.
    ArvoreXml a;
    std::string erro;
    EXPECT_TRUE(a.Analisar("<a" + limite + "><!--<!DOCTYPE--><![CDATA[x=1 y=2]]></a>", erro)) << erro;
}
