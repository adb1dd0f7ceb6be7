#include "fiscal/dfe/signature.h"
#include "fiscal/dfe/viruxmlwriter.h"
#include "tests/support/printers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class Escritor : public TVIRuXmlWriter {
public:
    bool GerarXml() override { return ListaDeAlertas.isEmpty(); }
    using TVIRuXmlWriter::CriarNoAssinatura;
    using TVIRuXmlWriter::CriarNoCampo;
    using TVIRuXmlWriter::CriarNoCNPJCPF;

protected:
    std::unique_ptr<TVIRuXmlWriterOptions> CriarOpcoes() override { return std::make_unique<TVIRuXmlWriterOptions>(); }
};

const char* const kModelo =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
    "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
    "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"\"><Transforms>"
    "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
    "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
    "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue></DigestValue></Reference>"
    "</SignedInfo><SignatureValue></SignatureValue><KeyInfo><X509Data><X509Certificate></X509Certificate>"
    "</X509Data></KeyInfo></Signature>";

} // namespace

TEST(TSignature, EmptyTemplateIsOneLine)
{
    TSignature s;
    EXPECT_TRUE(s.GerarXML());
    EXPECT_EQ(s.Gerador.ArquivoFormatoXML, QString::fromUtf8(kModelo));
}

TEST(TSignature, LongCertificateDrawsAnAlertAndIsWrittenAllTheSame)
{
    TSignature s;
    s.X509Certificate = QString(1500, u'A');
    EXPECT_FALSE(s.GerarXML());
    ASSERT_EQ(s.Gerador.ListaDeAlertas.size(), 1);
    EXPECT_TRUE(s.Gerador.ListaDeAlertas.value(0).endsWith(QStringLiteral(" [") + s.X509Certificate + QStringLiteral("].")));
    EXPECT_TRUE(s.Gerador.ArquivoFormatoXML.contains(s.X509Certificate));
}

TEST(TSignature, IndentedTemplateKeepsItsLevels)
{
    TSignature s;
    s.Gerador.Opcoes().IdentarXML = true;
    s.GerarXML();
    EXPECT_EQ(s.Gerador.Opcoes().NivelIdentacao, 0);
}

TEST(TVIRuXmlWriter, SignatureElementMatchesTheTemplate)
{
    Escritor e;
    TSignature s;
    auto no = e.CriarNoAssinatura(s);
    TVIRuXmlDocument& d = e.Document();
    d.setRoot(std::move(no));
    QString xml = d.Xml();
    xml.remove(u'\n');
    // The tree writes every empty element with start and end tag.
    QString modelo = QString::fromUtf8(kModelo);
    for (const char* t : {"CanonicalizationMethod", "SignatureMethod", "Transform", "DigestMethod"}) {
        const QString nome = QString::fromLatin1(t);
        modelo.replace(QRegularExpression(QStringLiteral("(<%1 [^>]*)/>").arg(nome)), QStringLiteral("\\1></%1>").arg(nome));
    }
    EXPECT_EQ(xml, modelo);
}

TEST(TVIRuXmlWriter, FieldElements)
{
    Escritor e;
    auto duasLinhas = e.CriarNoCampo(TVIRuTipoCampo::tcStr, QStringLiteral("X"), QStringLiteral("xObs"), 1, 60, 1,
                                     QStringLiteral("UM\r\nDOIS"));
    EXPECT_EQ(duasLinhas->OuterXml(), QStringLiteral("<xObs>UM;DOIS</xObs>"));
    e.CriarNoCampo(TVIRuTipoCampo::tcStr, QStringLiteral("X"), QStringLiteral("a"), 2, 60, 1, QStringLiteral("1"));
    EXPECT_EQ(e.ListaDeAlertas, QStringList());
    e.CriarNoCampo(TVIRuTipoCampo::tcStr, QStringLiteral("X"), QStringLiteral("a"), 3, 60, 1, QStringLiteral("12"));
    EXPECT_EQ(e.ListaDeAlertas.size(), 1);
    EXPECT_EQ(e.CriarNoCampo(TVIRuTipoCampo::tcStr, QStringLiteral("X"), QStringLiteral("a"), 0, 60, 0, QString()), nullptr);
    auto atributo = e.CriarNoCampo(TVIRuTipoCampo::tcDe2, QStringLiteral("X"), QStringLiteral("v"), 1, 15, 1, 2.5, QString(),
                                   true, QStringLiteral("moeda = \"R$ = \"\"real\"\"\""));
    EXPECT_EQ(atributo->OuterXml(), QStringLiteral("<v moeda=\"R$ = &quot;real&quot;\">2.50</v>"));
    auto cpf = e.CriarNoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(cpf->OuterXml(), QStringLiteral("<CPF>52998224725</CPF>"));
}
