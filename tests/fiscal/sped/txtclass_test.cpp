#include "fiscal/sped/virutxtclass.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TVIRuTXTClass spedWriter()
{
    TVIRuTXTClass w;
    w.setDelimitador(QStringLiteral("|"));
    w.setTrimString(true);
    w.setCurMascara(QStringLiteral("#0.00"));
    return w;
}

}  // namespace

TEST(TextWriter, FormattersFollowTheFieldShorthand)
{
    TVIRuTXTClass w = spedWriter();
    struct Case { const char* behaviour; QString got; QString expected; };
    TVIRuTXTClass raw = spedWriter();
    raw.setCurMascara(QStringLiteral("#"));
    TVIRuTXTClass replace = spedWriter();
    replace.setReplaceDelimitador(true);
    const Case cases[] = {
        {"text cut to its size", w.LFill(QStringLiteral("ABC"), 2), "|AB"},
        {"text filled with zeros", w.LFill(QStringLiteral("7"), 3, false, u'0'), "|007"},
        {"empty optional text", w.LFill(QString(), 3, true), "|"},
        {"delimiter removed when asked", replace.LFill(QStringLiteral("A|B")), "|AB"},
        {"right fill keeps the delimiter", replace.RFill(QStringLiteral("A|B"), 0), "|A|B"},
        {"question-mark fill turns blanks", w.RFill(QStringLiteral("A B"), 5, u'?'), "|A?B??"},
        {"mask mode writes two places", w.LFill(ScaledNumber(125, 1), 0, 4), "|12,50"},
        {"implied decimals", raw.LFill(ScaledNumber(125, 1), 6, 2), "|001250"},
        {"implied decimals rounding to zero", raw.LFill(ScaledNumber(1, 3), 0, 2, true), "|"},
        {"decimal comma", w.DFill(ScaledNumber(9875, 1), 2), "|987,50"},
        {"zero with three places", w.DFill(ScaledNumber(), 3), "|0,000"},
        {"optional zero", w.DFill(ScaledNumber(), 3, true), "|"},
        {"unassigned optional", w.VDFill(std::nullopt, 2), "|"},
        {"assigned zero optional", w.VDFill(ScaledNumber(), 2), "|0,00"},
        {"no date", w.LFill(QDate(), QStringLiteral("ddmmyyyy"), true), "|"},
        {"date", w.LFill(QDate(2024, 3, 1), QStringLiteral("ddmmyyyy"), true), "|01032024"},
        {"zero date written", w.LFill(QDate(), QStringLiteral("ddmmyyyy"), false), "|30121899"},
        {"halves of a mask go away from zero", w.LFill(ScaledNumber(-2675, 3), 0), "|-2,68"},
        {"ties to even at four places first", w.LFill(ScaledNumber(1234565, 6), 0, 0, false, u'0',
                                                      QStringLiteral("#0.00000")), "|1,23460"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(TextWriter, AddTrimsAndSkipsEmptyLines)
{
    TVIRuTXTClass w = spedWriter();
    EXPECT_EQ(w.Add(QStringLiteral("   ")), -1);
    EXPECT_EQ(w.Add(QStringLiteral("|A"), false), 0);
    w.setTrimString(false);
    EXPECT_EQ(w.Add(QStringLiteral("   "), true), 1);
    EXPECT_EQ(w.Conteudo(), QStringList({QStringLiteral("|A"), QStringLiteral("   |")}));
}

TEST(TextWriter, FlushesInBatchesAndAppends)
{
    QTemporaryDir dir;
    TVIRuTXTClass w = spedWriter();
    w.setNomeArquivo(dir.filePath(QStringLiteral("f.txt")));
    w.setLinhasBuffer(3);
    w.Add(QStringLiteral("|1"));
    w.Add(QStringLiteral("|2"));
    EXPECT_FALSE(QFile::exists(w.NomeArquivo()));
    w.Add(QStringLiteral("|ação"));
    EXPECT_TRUE(w.Conteudo().isEmpty());
    w.Add(QStringLiteral("|4"));
    EXPECT_EQ(w.Conteudo().size(), 1);
    w.WriteBuffer();
    w.Add(QStringLiteral("|5"));
    w.WriteBuffer();
    QFile f(w.NomeArquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("|1|\r\n|2|\r\n|a\xE7\xE3o|\r\n|4|\r\n|5|\r\n"));
    w.Reset();
    EXPECT_FALSE(QFile::exists(w.NomeArquivo()));
}

TEST(TextWriter, WithoutFileNameRaisesAndKeepsTheLines)
{
    TVIRuTXTClass w = spedWriter();
    w.Add(QStringLiteral("|1"));
    try {
        w.WriteBuffer();
        FAIL() << "no exception";
    } catch (const EVIRuTXTClassErro& e) {
        EXPECT_EQ(e.message(), QStringLiteral("\"NomeArquivo\" não especificado"));
    }
    EXPECT_EQ(w.Conteudo().size(), 1);
}

TEST(TextWriter, CheckReportsFormattedTextOnlyOnFailure)
{
    TVIRuTXTClass w = spedWriter();
    w.Check(false, QStringLiteral("dropped"));
    QStringList got;
    w.setOnError([&got](const QString& m) { got << m; });
    w.Check(true, QStringLiteral("never"));
    w.Check(false, QStringLiteral("A UF \"%s\" de %s"), {QStringLiteral("XX"), QStringLiteral("0000")});
    EXPECT_EQ(got, QStringList({QStringLiteral("A UF \"XX\" de 0000")}));
}
