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
        // Namespace errors only libxml2 lets through: names in no namespace sort whole.
        "<r :mlns:p=\"1\" lns:px=\"2\" versao=\"4\"><p:x p:a=\"1\" b=\"2\"/></r>",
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
