#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/nfe/nfew.h"
#include "tests/fiscal/dfe/certificadoteste.h"
#include "tests/fiscal/nfe/documentosteste.h"
#include "tests/support/printers.h"
#include "tests/support/outsidetool.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class NFeAssinada : public ::testing::Test {
protected:
    void SetUp() override
    {
        ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
        if (certificadoTeste().pfx.isEmpty())
            TOOL_ABSENT() << "openssl command not available";
        ssl.setSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        ssl.setSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        ssl.setArquivoPFX(certificadoTeste().pfx);
        ssl.setSenha(certificadoTeste().senha.toUtf8());
    }

    // Writes, signs and checks one document against the schema, xmlsec1 and the key validator.
    QString escreveAssinaEConfere(TNFe& nfe)
    {
        TNFeW w(nfe);
        EXPECT_TRUE(w.GerarXml()) << w.Gerador.ListaDeAlertas.join(u'\n').toStdString();
        const QString assinado = ssl.Assinar(w.Gerador.ArquivoFormatoXML, QStringLiteral("NFe"), QStringLiteral("infNFe"));
        confere(assinado, QStringLiteral("nfe_v4.00.xsd"));
        const Verificacao chave = validaChave(nfe.infNFe.ID.mid(3));
        if (chave.disponivel) {
            EXPECT_TRUE(chave.aceito) << nfe.infNFe.ID.toStdString() << chave.saida.toStdString();
        }
        return assinado;
    }

    void confere(const QString& xml, const QString& schema)
    {
        const Verificacao s = validaSchema(xml, schema);
        if (!s.disponivel)
            std::cout << "[ schema check skipped: " << schema.toStdString() << " not installed ]\n";
        else {
            EXPECT_TRUE(s.aceito) << s.saida.toStdString();
        }
        const Verificacao a = verificaAssinatura(xml);
        if (a.disponivel) {
            EXPECT_TRUE(a.aceito) << a.saida.toStdString();
        }
    }

    TDFeSSL ssl;
};

} // namespace

TEST_F(NFeAssinada, NormalRegimeWithEveryCstAndProductGroupIsValidSignedNFe)
{
    TNFe nfe = nfeRegimeNormal();
    const QString xml = escreveAssinaEConfere(nfe);
    for (const char* grupo : {"<ICMS00>", "<ICMS10>", "<ICMS20>", "<ICMS30>", "<ICMS40>", "<ICMS51>", "<ICMS60>", "<ICMS70>",
                              "<ICMS90>", "<ICMSPart>", "<ICMSST>", "<ICMS02>", "<ICMS15>", "<ICMS53>", "<ICMS61>",
                              "<IPITrib>", "<IPINT>", "<II>", "<PISQtde>", "<PISOutr>", "<PISST>", "<COFINSST>", "<ISSQN>",
                              "<ICMSUFDest>", "<impostoDevol>", "<DI>", "<adi>", "<detExport>", "<exportInd>", "<rastro>",
                              "<veicProd>", "<med>", "<arma>", "<comb>", "<CIDE>", "<encerrante>", "<origComb>", "<gCred>",
                              "<NFref>", "<retirada>", "<entrega>", "<autXML>", "<transporta>", "<veicTransp>", "<reboque>",
                              "<vol>", "<lacres>", "<fat>", "<dup>", "<detPag>", "<infAdic>", "<procRef>", "<exporta>",
                              "<compra>", "<cana>", "<forDia dia=\"1\">", "<deduc>", "<infRespTec>", "<ISSQNtot>", "<retTrib>",
                              "<obsItem>"}) {
        SCOPED_TRACE(grupo);
        EXPECT_TRUE(xml.contains(QLatin1String(grupo)));
    }
    // The reform groups stay in the model only.
    EXPECT_FALSE(xml.contains(QLatin1String("IBSCBS")));
}

TEST_F(NFeAssinada, SimplesNacionalWithEveryCsosnIsValidSignedNFe)
{
    TNFe nfe = nfeSimplesNacional();
    const QString xml = escreveAssinaEConfere(nfe);
    for (const char* grupo : {"<ICMSSN101>", "<ICMSSN102>", "<ICMSSN201>", "<ICMSSN202>", "<ICMSSN500>", "<ICMSSN900>",
                              "<infIntermed>"}) {
        SCOPED_TRACE(grupo);
        EXPECT_TRUE(xml.contains(QLatin1String(grupo)));
    }
    EXPECT_EQ(xml.count(QLatin1String("<ICMSSN102>")), 4);
}

TEST_F(NFeAssinada, NfceWithSeveralPaymentsAndQrCodeIsValidSignedNFe)
{
    TNFe nfe = nfceCompleta();
    TNFeW primeira(nfe);
    primeira.GerarXml();
    nfe.infNFeSupl.qrCode = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=") + nfe.infNFe.ID.mid(3)
                            + QStringLiteral("|2|2|1|0123456789abcdef0123456789abcdef01234567");
    const QString xml = escreveAssinaEConfere(nfe);
    EXPECT_EQ(xml.count(QLatin1String("<detPag>")), 3);
    EXPECT_TRUE(xml.contains(QLatin1String("<card><tpIntegra>1</tpIntegra>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<vTroco>10.00</vTroco>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<xProd>NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xProd>")));
    EXPECT_FALSE(xml.contains(QLatin1String("<IPI>")));
}

TEST_F(NFeAssinada, SchemaCheckRefusesADocumentWithoutItsNature)
{
    TNFe nfe = nfeSimples(1);
    TNFeW w(nfe);
    w.GerarXml();
    QString xml = w.Gerador.ArquivoFormatoXML;
    xml.remove(QRegularExpression(QStringLiteral("<natOp>[^<]*</natOp>")));
    const Verificacao s = validaSchema(xml, QStringLiteral("nfe_v4.00.xsd"));
    if (!s.disponivel)
        TOOL_ABSENT() << "NF-e schemas not installed";
    EXPECT_FALSE(s.aceito);
    EXPECT_TRUE(s.saida.contains(QLatin1String("natOp"))) << s.saida.toStdString();
}
