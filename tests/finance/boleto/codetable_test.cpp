// Code tables told by their changes from a shared one: own rows replace or add, dropped keys
// leave the base's rows out, and both directions of the look-up see the same table.
#include "finance/boleto/codetable.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

constexpr Cnab::Code<int, const char16_t*> kBase[] = {{1, u"um"}, {2, u"dois"}, {3, u"três"}, {4, u"quatro"}};
constexpr Cnab::Code<int, const char16_t*> kProprias[] = {{2, u"DOIS"}, {5, u"cinco"}};
constexpr int kSem[] = {3};

}  // namespace

TEST(CodeTable, ChangesReplaceAddAndDropRowsOfTheBase)
{
    const Cnab::Changes<int, const char16_t*> tabela{kBase, kProprias, kSem};
    struct Caso {
        int chave;
        std::optional<QString> valor;
    };
    const Caso casos[] = {
        {1, QStringLiteral("um")}, {2, QStringLiteral("DOIS")}, {3, std::nullopt},
        {4, QStringLiteral("quatro")}, {5, QStringLiteral("cinco")}, {6, std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Cnab::lookup(tabela, c.chave), c.valor) << c.chave;
    // The base itself is unchanged for the other banks that share it.
    EXPECT_EQ(Cnab::lookup(kBase, 2), QStringLiteral("dois"));
    EXPECT_EQ(Cnab::lookup(Cnab::Changes<int, const char16_t*>{kBase}, 3), QStringLiteral("três"));
}

TEST(CodeTable, ChangesReadBackwardsSeeOnlyTheRowsOfTheTable)
{
    constexpr Cnab::Code<int, char> base[] = {{1, 'a'}, {2, 'b'}, {3, 'c'}};
    constexpr Cnab::Code<int, char> proprias[] = {{7, 'b'}};
    constexpr int sem[] = {3};
    const Cnab::Changes<int, char> tabela{base, proprias, sem};
    EXPECT_EQ(Cnab::reverseLookup(tabela, 'b'), 7);          // own rows first
    EXPECT_EQ(Cnab::reverseLookup(tabela, 'a'), 1);
    EXPECT_EQ(Cnab::reverseLookup(tabela, 'c'), std::nullopt);   // dropped
}
