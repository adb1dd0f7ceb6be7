#include "fiscal/dfe/leitor.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "tests/fiscal/dfe/dadosteste.h"
#include "tests/support/printers.h"

#include <QBuffer>
#include <gtest/gtest.h>

using T = TfscTipoCampo;

TEST(Leitor, FieldConversions)
{
    struct Case { const char* behaviour; const char* grupo; T tipo; const char* tag; QVariant esperado; };
    const Case cases[] = {
        {"escaped ampersand", "<xMotivo>A &amp; B</xMotivo>", T::tcStr, "xMotivo", QStringLiteral("A & B")},
        {"tag in capitals found", "<XMOTIVO>ok</XMOTIVO>", T::tcStr, "xMotivo", QStringLiteral("ok")},
        {"accented letter references", "<x>A&ccedil;&atilde;o &#201;&#x41;</x>", T::tcStr, "x", QStringLiteral("Ação ÉA")},
        {"unknown reference stays", "<x>&foo;</x>", T::tcStr, "x", QStringLiteral("&foo;")},
        {"minus sign dropped", "<cStat>-5</cStat>", T::tcInt, "cStat", 5},
        {"decimal point joins digits", "<cStat>1.5</cStat>", T::tcInt, "cStat", 15},
        {"absent integer is 0", "<a/>", T::tcInt, "cStat", 0},
        {"ISO date-time with offset", "<d>2024-01-15T10:20:30-03:00</d>", T::tcDatHor, "d", QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30))},
        {"day-first with blank", "<d>15/01/2024 10:20:30</d>", T::tcDatHor, "d", QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30))},
        {"day-first with T", "<d>15/01/2024T10:20:30</d>", T::tcDatHor, "d", QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30))},
        {"empty date is the zero date", "<d></d>", T::tcDat, "d", QDate()},
        {"start tag with attributes", "<vProd x=\"1\">10.00</vProd>", T::tcDe2, "vProd", 10.0},
        {"thousands point and decimal comma", "<v>1.234,56</v>", T::tcDe2, "v", 1234.56},
        {"bank date", "<d>15012024</d>", T::tcDatBol, "d", QDate(2024, 1, 15)},
        // Letters whose capitals are longer ("ß" is "SS") before the field must not shift it.
        {"sharp s before the field", "<xNome>Straße</xNome><xMun>Köln</xMun>", T::tcStr, "xMun", QStringLiteral("Köln")},
        {"sharp s within the field", "<xMun>Großweiß</xMun>", T::tcStr, "xMun", QStringLiteral("Großweiß")},
        {"ligature before a stop tag", "<a>ﬀ</a><b>7</b><c/>", T::tcInt, "b", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TLeitor l;
        l.Grupo = QString::fromUtf8(c.grupo);
        EXPECT_EQ(l.rCampo(c.tipo, QString::fromUtf8(c.tag)), c.esperado);
    }
}

TEST(Leitor, StopTag)
{
    TLeitor l;
    l.Grupo = QStringLiteral("<det><vProd x=\"1\">10.00</vProd></det><transp><xNome>T</xNome></transp>");
    EXPECT_EQ(l.rCampo(T::tcDe2, QStringLiteral("vProd"), QStringLiteral("transp")), 0.0);
    EXPECT_EQ(l.rCampo(T::tcStr, QStringLiteral("xNome"), QStringLiteral("transp")), QStringLiteral(""));
    l.Grupo = QStringLiteral("<det nItem=\"1\"><a>1</a></det><b>2</b>");
    EXPECT_EQ(l.rCampo(T::tcStr, QStringLiteral("b"), QStringLiteral("det")), QStringLiteral("2"));
}

TEST(Leitor, ImpliedDecimals)
{
    TLeitor l;
    l.FloatIsIntString = true;
    l.Grupo = QStringLiteral("<a>98765</a><b>5</b>");
    EXPECT_EQ(l.rCampo(T::tcDe2, QStringLiteral("a")), 987.65);
    EXPECT_EQ(l.rCampo(T::tcDe2, QStringLiteral("b")), 0.05);
}

TEST(Leitor, RefusedTypesAndBadDates)
{
    TLeitor l;
    l.Grupo = QStringLiteral("<a>true</a><d>2024-AB-01</d>");
    try {
        l.rCampo(T::tcBoolStr, QStringLiteral("a"));
        FAIL();
    } catch (const EVIRuException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tag <A> com conteúdo inválido. true"));
    }
    EXPECT_THROW(l.rCampo(T::tcDat, QStringLiteral("d")), EVIRuException);
}

TEST(Leitor, GroupsByItem)
{
    TLeitor l;
    l.Arquivo = QStringLiteral("<ret><protNFe><n>1</n></protNFe><protNFe><n>2</n></protNFe><protNFe><n>3</n></protNFe></ret>");
    l.rExtrai(1, QStringLiteral("ret"));
    EXPECT_EQ(l.rExtrai(2, QStringLiteral("protNFe"), QString(), 3), QStringLiteral("<protNFe><n>3</n></protNFe>"));
    EXPECT_EQ(l.rCampo(T::tcInt, QStringLiteral("n")), 3);
    EXPECT_EQ(l.rExtrai(2, QStringLiteral("protNFe"), QString(), 4), QString());
    EXPECT_EQ(l.rExtrai(1, QStringLiteral("nada")), QString());
}

TEST(Leitor, Attributes)
{
    TLeitor l;
    l.Grupo = QStringLiteral("<retConsReciNFe versao='4.00'><infProt Id=\"ID1&amp;2\"><a/></infProt></retConsReciNFe>");
    EXPECT_EQ(l.rAtributo(QStringLiteral("Id="), QStringLiteral("infProt")), QStringLiteral("ID1&2"));
    EXPECT_EQ(l.rAtributo(QStringLiteral("versao"), QStringLiteral("retConsReciNFe")), QStringLiteral("4.00"));
    EXPECT_EQ(l.rAtributo(QStringLiteral("nada"), QStringLiteral("infProt")), QString());
}

TEST(Leitor, StoredGroupsAndFiles)
{
    TLeitor l;
    l.Arquivo = QStringLiteral("<a/>");
    l.Grupo = QStringLiteral("um");
    l.GroupStore();
    l.Grupo = QStringLiteral("dois");
    l.GroupRestore();
    EXPECT_EQ(l.Grupo, QStringLiteral("um"));
    l.GroupRestore();
    EXPECT_EQ(l.Grupo, QStringLiteral("<a/>"));
    EXPECT_EQ(TLeitor::PosLast(QStringLiteral("a"), QStringLiteral("banana")), 6);
    QByteArray utf8 = QStringLiteral("<x>Ação</x>\n<y/>").toUtf8();
    QBuffer b(&utf8);
    b.open(QIODevice::ReadOnly);
    l.CarregarArquivo(b);
    EXPECT_EQ(l.Arquivo, QStringLiteral("<x>Ação</x>\r\n<y/>\r\n"));
    QByteArray ansi("<x>A\xE7\xE3o</x>");
    QBuffer c(&ansi);
    c.open(QIODevice::ReadOnly);
    l.CarregarArquivo(c);
    EXPECT_EQ(l.Arquivo, QStringLiteral("<x>Ação</x>\r\n"));
}

TEST(Leitor, TagsInCommentsInstructionsAndCdataAreNotRead)
{
    // Forged infNFe groups before the real one: in a comment, in a processing instruction
    // and in a CDATA section. Only the real one is markup.
    TLeitor l;
    l.Arquivo = arquivoDeTeste("infnfe_forjado_em_comentario.xml");
    ASSERT_FALSE(l.Arquivo.isEmpty());
    EXPECT_EQ(l.rExtrai(1, QStringLiteral("infNFe")),
              QStringLiteral("<infNFe Id=\"NFe1\" versao=\"4.00\"><vNF>63.00</vNF></infNFe>"));
    EXPECT_EQ(l.rAtributo(QStringLiteral("Id="), QStringLiteral("infNFe")), QStringLiteral("NFe1"));
    l.Grupo = l.Arquivo;
    EXPECT_EQ(l.rCampo(T::tcDe2, QStringLiteral("vNF")), 63.0);
    EXPECT_EQ(l.rAtributo(QStringLiteral("Id="), QStringLiteral("infNFe")), QStringLiteral("NFe1"));
    // A field whose content is a CDATA section still reads as written.
    l.Grupo = QStringLiteral("<qrCode><![CDATA[http://x?p=<1>]]></qrCode>");
    EXPECT_EQ(l.rCampo(T::tcEsp, QStringLiteral("qrCode")), QStringLiteral("<![CDATA[http://x?p=<1>]]>"));
}
