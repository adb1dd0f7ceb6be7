// The pieces every bank's tables lean on: the layout check of a record split over several
// tables, and the code-table search.
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Ctx {};
using F = Cnab::Field<Ctx>;

}  // namespace

TEST(CnabRecord, LayoutProblemsJoinTheTablesOfOneRecordByPosition)
{
    constexpr F fim[] = {Cnab::blanks<Ctx>(6, 5)};
    constexpr F inicio[] = {Cnab::blanks<Ctx>(1, 3)};
    constexpr F meio[] = {Cnab::blanks<Ctx>(4, 2)};
    constexpr F curto[] = {Cnab::blanks<Ctx>(1, 4)};
    struct Case { const char* behaviour; QStringList got; QStringList expected; };
    const Case cases[] = {
        {"tables given out of order still cover the record", Cnab::layoutProblems("r", 10, fim, inicio, meio), {}},
        {"a gap is named with the record",
         Cnab::layoutProblems("detalhe", 10, inicio, fim),
         {QStringLiteral("detalhe: campo em 6 deveria começar em 4")}},
        {"an overlap and a short end are both named",
         Cnab::layoutProblems("r", 11, curto, meio, fim),
         {QStringLiteral("r: campo em 4 deveria começar em 5"), QStringLiteral("r: registro termina em 10, esperado 11")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(LineReader, BlankNumbersReadAsZeroAndTextIsRefused)
{
    const Cnab::LineReader l(QStringLiteral("     0001500  12A"), 7);
    struct Case { const char* behaviour; std::function<QString()> ler; QString expected; };
    const auto lido = [](auto f) {
        return [f]() -> QString {
            try {
                return f();
            } catch (const EVIRuBoleto& e) {
                return e.message();
            }
        };
    };
    const Case cases[] = {
        {"an all-blank number is 0", lido([&] { return QString::number(l.number(1, 5)); }), QStringLiteral("0")},
        {"an all-blank amount is 0", lido([&] { return l.amount(1, 5).toString(); }), Currency().toString()},
        {"an all-blank date is none", lido([&] { return l.date(1, 4).toString(); }), QString()},
        {"numberOr keeps its own blank value", lido([&] { return QString::number(l.numberOr(1, 5, -1)); }), QStringLiteral("-1")},
        {"zeros and digits", lido([&] { return l.amount(6, 7).toString(); }), Currency(15).toString()},
        {"blanks on the left of the digits", lido([&] { return QString::number(l.number(4, 9)); }), QStringLiteral("1500")},
        {"blanks on the right are refused", lido([&] { return QString::number(l.number(10, 5)); }),
         QStringLiteral("Linha 7 do arquivo de retorno: posições 10 a 14 deveriam ser numéricas (\"500  \")")},
        {"a letter is refused", lido([&] { return QString::number(l.number(14, 4)); }),
         QStringLiteral("Linha 7 do arquivo de retorno: posições 14 a 17 deveriam ser numéricas (\" 12A\")")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(c.ler(), c.expected);
    }
}

TEST(CodeTable, LookupFindsTheFirstRowWithTheKey)
{
    constexpr Cnab::Code<int, const char16_t*> textos[] = {{2, u"02-Confirmação"}, {3, u"03-Recusa"}, {3, u"outra"}};
    constexpr Cnab::Code<int, const char*> comandos[] = {{7, "07"}};
    constexpr Cnab::Code<char, int> numeros[] = {{'a', 1}};
    EXPECT_EQ(Cnab::lookup(textos, 2), std::optional<QString>(QStringLiteral("02-Confirmação")));
    EXPECT_EQ(Cnab::lookup(textos, 3), std::optional<QString>(QStringLiteral("03-Recusa")));
    EXPECT_EQ(Cnab::lookup(textos, 4), std::nullopt);
    EXPECT_EQ(Cnab::lookup(comandos, 7).value_or(QStringLiteral("01")), QStringLiteral("07"));
    EXPECT_EQ(Cnab::lookup(numeros, 'b').value_or(-1), -1);
}
