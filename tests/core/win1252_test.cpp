#include "core/win1252.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(Win1252, EncodesTheCodePage)
{
    struct Case { const char* behaviour; const char16_t* text; QByteArray expected; };
    const Case cases[] = {
        {"ascii unchanged",                 u"Loja 1",        "Loja 1"},
        {"accented letters one byte each",  u"São Paulo çé",  "S\xE3o Paulo \xE7\xE9"},
        {"euro sign at 0x80",               u"€ 10",          "\x80 10"},
        {"curly quotes and dashes",         u"“a”–—",         "\x93" "a\x94\x96\x97"},
        {"OE ligature, trade mark, S caron", u"Œ™Š",          "\x8C\x99\x8A"},
        {"missing character replaced",      u"a→b",           "a?b"},
        {"a surrogate pair is one character", u"x😀y",        "x?y"},
        {"empty",                           u"",              ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(toWin1252(QStringView(c.text)), c.expected);
    }
}

TEST(Win1252, ReplacementIsTheCallersChoice)
{
    EXPECT_EQ(toWin1252(u"a→b", ' '), QByteArray("a b"));
}

TEST(Win1252, DecodesTheCodePage)
{
    EXPECT_EQ(fromWin1252("S\xE3o Jos\xE9 \x80"), QString::fromUtf8("São José €"));
    EXPECT_EQ(fromWin1252("\x85\x9F"), QString::fromUtf8("…Ÿ"));
}

TEST(Win1252, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(toWin1252(fromWin1252(all)), all);
}

TEST(Win1252, TellsWhichCharactersFit)
{
    struct Case { const char* behaviour; char16_t c; bool expected; };
    const Case cases[] = {
        {"letter",                      u'A',    true},
        {"latin-1 letter",              u'ç',    true},
        {"euro",                        u'€',    true},
        {"C1 control replaced by euro", 0x0080, false},
        {"undefined byte kept",         0x0081, true},
        {"arrow",                       u'→',    false},
        {"cyrillic",                    u'Ж',    false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(representableInWin1252(QChar(c.c)), c.expected);
    }
}
