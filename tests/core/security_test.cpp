#include "core/security.h"
#include "core/serialsettings.h"
#include "tests/support/printers.h"

#include <QString>
#include <gtest/gtest.h>

TEST(CalculaHMACSHA256, MatchesTheStandardVectors)
{
    struct Case { const char* behaviour; const char* text; const char* key; const char* expected; };
    const Case cases[] = {
        {"RFC 4231 case 2", "what do ya want for nothing?", "Jefe",
         "5BDCC146BF60754E6A042426089575C75A003F089D2739839DEC58B964EC3843"},
        {"empty text and key", "", "",
         "B613679A0814D9EC772F95D778C35FC5FF1697C493715653C6C712144292C5AD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(CalculaHMACSHA256(QString::fromUtf8(c.text), QString::fromUtf8(c.key)), QString::fromLatin1(c.expected));
    }
}

TEST(CalculaHMACSHA256, AccentedTextIsHashedAsUtf8)
{
    EXPECT_EQ(CalculaHMACSHA256(QString::fromUtf8("ação"), QStringLiteral("chave")),
              QStringLiteral("0B22B6A61D0784D57046EB06EB798C6778D0B48817AC4521298B17AD4E51AD31"));
}

TEST(SerialSettings, ListIndexesGiveThePortParameters)
{
    struct Case { int index; int baud; int dataBits; };
    const Case cases[] = {
        {-1, 9600, 8}, {0, 110, 5}, {1, 300, 6}, {2, 600, 7}, {3, 1200, 8}, {6, 9600, 8},
        {7, 14400, 8}, {10, 56000, 8}, {12, 115200, 8}, {13, 9600, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(BaudRatePorIndice(c.index), c.baud);
        EXPECT_EQ(DataBitsPorIndice(c.index), c.dataBits);
        EXPECT_EQ(DataBitsPorIndice2(c.index), c.dataBits);
    }
}
