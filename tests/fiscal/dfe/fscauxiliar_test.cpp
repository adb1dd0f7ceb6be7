#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(FscAuxiliar, SignatureDetectionAndTemplate)
{
    EXPECT_TRUE(XmlTemAssinatura(QStringLiteral("<NFe><Signature xmlns=\"x\"/></NFe>")));
    EXPECT_TRUE(XmlTemAssinatura(QStringLiteral("texto <signature qualquer")));
    EXPECT_FALSE(XmlTemAssinatura(QStringLiteral("<NFe/>")));
    const QString semId = ModeloAssinaturaXML(QString(), false);
    EXPECT_TRUE(semId.contains(QStringLiteral("<Reference URI=\"\">")));
    EXPECT_TRUE(semId.contains(QStringLiteral("<KeyInfo></KeyInfo>")));
    EXPECT_TRUE(semId.contains(QStringLiteral("<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />")));
    const QString sha256 = ModeloAssinaturaXML(QStringLiteral("NFe1"), true, QStringLiteral(" Id=\"S\""), QString(), TSSLDgst::dgstSHA256);
    EXPECT_TRUE(sha256.startsWith(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"S\">")));
    EXPECT_TRUE(sha256.contains(QStringLiteral("#rsa-sha256")));
    EXPECT_TRUE(sha256.contains(QStringLiteral("<Reference URI=\"#NFe1\">")));
    EXPECT_TRUE(sha256.contains(QStringLiteral("<X509Data><X509Certificate></X509Certificate></X509Data>")));
}

TEST(FscAuxiliar, IdentifierOfTheElementToSign)
{
    const QString xml = QStringLiteral("<NFe><infNFe versao=\"4.00\" Id=\"NFe123\">");
    EXPECT_EQ(URIDoElemento(xml, QStringLiteral("infNFe")), QStringLiteral("NFe123"));
    EXPECT_EQ(URIDoElemento(xml, QStringLiteral("NFe")), QStringLiteral("NFe123"));
    EXPECT_EQ(URIDoElemento(xml, QStringLiteral("evento")), QString());
    try {
        URIDoElemento(QStringLiteral("<a Id=\"x"), QStringLiteral("a"));
        FAIL();
    } catch (const VIZAdARuZudoveziv& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não encontrei inicio do URI: aspas final"));
    }
}

TEST(FscAuxiliar, GroupWithNamespace)
{
    const QString decl = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_EQ(GrupoXMLComNamespace(decl + QStringLiteral("<nfeProc><NFe xmlns=\"a\"><x/></NFe></nfeProc>"), QStringLiteral("NFe"), QStringLiteral("b")),
              decl + QStringLiteral("<NFe xmlns=\"a\"><x/></NFe>"));
    EXPECT_EQ(GrupoXMLComNamespace(QStringLiteral("<r><ns:NFe><x/></ns:NFe></r>"), QStringLiteral("NFe"), QStringLiteral("b")),
              QStringLiteral("<NFe xmlns=\"b\"><x/></NFe>"));
    EXPECT_EQ(GrupoXMLComNamespace(QStringLiteral("<r/>"), QStringLiteral("NFe"), QStringLiteral("b")), QString());
}

TEST(FscAuxiliar, HashAndFilter)
{
    const QString h = HashCSRTDaChave(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"), QStringLiteral("41180678393592000146558900000006041028190697"));
    EXPECT_EQ(h.size(), 28);
    EXPECT_TRUE(h.endsWith(u'='));
    EXPECT_EQ(TextoFiltradoXML(true, QStringLiteral("  A  &  B\r\nC  ")), QStringLiteral("A &amp; B;C"));
    EXPECT_EQ(TextoFiltradoXML(false, QStringLiteral("x&y"), false, false), QStringLiteral("x&amp;y"));
    EXPECT_EQ(TextoFiltradoXML(true, QStringLiteral("ÁGUA \"D'ÁGUA\""), true, true, QString()), QStringLiteral("AGUA &quot;D&#39;AGUA&quot;"));
}

TEST(FscAuxiliar, SmallRoutines)
{
    EXPECT_EQ(PosicaoAPartirDe(QStringLiteral("a"), QStringLiteral("abca"), 2), 4);
    EXPECT_EQ(PosicaoAPartirDe(QStringLiteral("b"), QStringLiteral("abca"), 3), 0);
    EXPECT_EQ(PosicaoAPartirDe(QString(), QStringLiteral("abca"), 1), 0);
    EXPECT_EQ(InteiroComZeros(42, 5), QStringLiteral("00042"));
    EXPECT_EQ(InteiroComZeros(123456, 3), QStringLiteral("456"));
    EXPECT_TRUE(SomenteDigitos(QStringLiteral("0123")));
    EXPECT_FALSE(SomenteDigitos(QString()));
    EXPECT_EQ(VariantSeCondicao(false, 1, 2), QVariant(2));
    EXPECT_EQ(FusoHorarioLocal().size(), 6);
    EXPECT_EQ(FusoHorarioUF(QStringLiteral("AC"), QDate(2024, 1, 1)), QStringLiteral("-05:00"));
    EXPECT_EQ(FusoHorarioUF(QStringLiteral("SP"), QDate(2024, 1, 1)), QStringLiteral("-03:00"));
    EXPECT_EQ(FusoHorarioUF(QStringLiteral("SP"), QDate(2017, 1, 10)), QStringLiteral("-02:00"));
    EXPECT_EQ(FusoHorarioUF(QStringLiteral("AM"), QDate(2017, 1, 10)), QStringLiteral("-04:00"));
}

TEST(FscAuxiliar, ManualTimeZoneChecks)
{
    TTimeZoneConf conf;
    conf.setTimeZoneStr(QStringLiteral("-03:00"));
    EXPECT_EQ(conf.TimeZoneStr(), QString());  // ignored outside manual mode
    conf.setModoDeteccao(TTimeZoneModoDeteccao::tzManual);
    EXPECT_EQ(conf.TimeZoneStr(), FusoHorarioLocal());
    struct Case { const char* valor; const char* mensagem; };
    const Case cases[] = {
        {"03:00", "Tamanho de TimeZone deve ser 6. Ex: -03:00"},
        {"003:00", "Primeiro caractere deve ser \"+,-\". Ex: -03:00"},
        {"+03-00", "Quarto caractere deve ser \":\". Ex: -03:00"},
        {"+15:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
        {"-12:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
        {"-03:60", "Minuto deve estar entre 0 a 59. Ex: -03:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valor);
        try {
            conf.setTimeZoneStr(QString::fromUtf8(c.valor));
            ADD_FAILURE();
        } catch (const EVIRuException& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
    conf.setTimeZoneStr(QStringLiteral("+14:00"));
    EXPECT_EQ(conf.TimeZoneStr(), QStringLiteral("+14:00"));
    conf.setTimeZoneStr(QStringLiteral("-11:00"));
    EXPECT_EQ(conf.TimeZoneStr(), QStringLiteral("-11:00"));
}

TEST(FscAuxiliar, NowInTheConfiguredZone)
{
    TTimeZoneConf conf;
    conf.setModoDeteccao(TTimeZoneModoDeteccao::tzManual);
    conf.setTimeZoneStr(QStringLiteral("-03:00"));
    const QDateTime agora = DataHoraFusoConfigurado(conf, QStringLiteral("SP"));
    EXPECT_EQ(agora.offsetFromUtc(), -3 * 3600);
    EXPECT_LE(std::abs(agora.toUTC().secsTo(QDateTime::currentDateTimeUtc())), 2);
    EXPECT_EQ(ConfiguracaoFusoHorario().TimeZoneStr(), QStringLiteral("-03:00"));
}
