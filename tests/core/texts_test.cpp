#include "core/texts.h"
#include "tests/support/printers.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

struct Case { const char* behaviour; const char* text; const char* expected; };

template <typename F>
void check(F routine, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(routine(u8(c.text)), u8(c.expected));
    }
}

}  // namespace

TEST(Texts, MarksAndSeparatorsRemoved)
{
    check(RetiraMascara, {
        {"CPF",           "529.982.247-25", "52998224725"},
        {"CNPJ",          "11.222.333/0001-81", "11222333000181"},
        {"time",          "12:30",          "1230"},
        {"comma and space", "1,5 2",        "152"},
        {"parentheses stay", "(11) 9999-0000", "(11)99990000"},
    });
    check(RetiraPontos, {{"dots only", "1.050,75", "1050,75"}});
    check(ValorTextoSQL, {{"displayed amount", "1.050,75", "1050.75"}, {"plain", "10", "10"}});
    check(VirgulaParaPonto, {{"every comma", "1,5,6", "1.5.6"}});
}

TEST(Texts, DigitsKept)
{
    check(SomenteNumeros, {
        {"letters and marks dropped", "a1b2-3", "123"},
        {"only ASCII digits count",   "\xD9\xA1\xD9\xA2" "7", "7"},
        {"empty",                     "",       ""},
    });
    check(SomenteNumerosVirgula, {{"amount with currency", "R$ 1.050,75", "1050,75"}});
    EXPECT_EQ(ExtraiDigitos("x9y8\xE9"), QByteArray("98"));
    EXPECT_TRUE(EhDigito('0'));
    EXPECT_FALSE(EhDigito('a'));
    EXPECT_TRUE(EhNumerico(u"0123"));
    EXPECT_TRUE(EhNumerico(u""));
    EXPECT_FALSE(EhNumerico(u"12a"));
    EXPECT_FALSE(EhNumerico(u"-1"));
}

TEST(Texts, EndsCleanedButLettersKept)
{
    check(LimpaExtremos, {
        {"accented first letter kept",  "  Ébano  ",       "Ébano"},
        {"accented last letter kept",   "café",            "café"},
        {"tabs and line ends dropped",  "\tcafé\r\n",      "café"},
        {"inside untouched",            " São  Paulo ",    "São  Paulo"},
        {"non-breaking space dropped",  "\xC2\xA0x\xC2\xA0", "x"},
        {"euro sign at the ends dropped", "€5€",            "5"},
        {"guillemets dropped",          "«texto»",         "texto"},
        {"ordinal indicator dropped",   "º1ª",             "1"},
        {"multiplication sign dropped", "×2×",             "2"},
        {"inside symbols stay",         " a € b ",         "a € b"},
        {"accented letters at both ends", "çãé",           "çãé"},
        {"punctuation kept",            "!x~",             "!x~"},
        {"only blanks",                 "   ",             ""},
        {"empty",                       "",                ""},
    });
    const QString longText = QString(300, u'x');
    EXPECT_EQ(LimpaExtremos(QLatin1Char(' ') + longText + QLatin1Char(' ')), longText);
}

TEST(Texts, LeadingZerosRemovedButNeverTheLastCharacter)
{
    check(RetiraZerosEsquerda, {
        {"single zero kept",          "0",      "0"},
        {"three zeros give one",      "000",    "0"},
        {"framed by spaces",          " 0012 ", "12"},
        {"two spaces give nothing",   "  ",     ""},
        {"empty",                     "",       ""},
        {"inner zeros stay",          "100",    "100"},
        {"zeros before a letter",     "00A",    "A"},
    });
}

TEST(Texts, AccentsRemoved)
{
    check(RemoveAcentos, {
        {"Portuguese letters",             "Ação Ébano Ôlá ü ñ", "Acao Ebano Ola u n"},
        {"ordinal indicator becomes space", "1º lugar",          "1  lugar"},
        {"tab becomes space",              "a\tb",               "a b"},
        {"line ends kept",                 "linha\r\n",          "linha\r\n"},
        {"outside the code page",          "a→b",                "a b"},
        {"euro sign",                      "€5",                 " 5"},
        {"letters without a base letter",  "×ÐÞßæ",              "     "},
        {"slashed o is no digit",          "Jørgen Ø",           "J rgen  "},
        {"y with accents",                 "Ýÿý",                "   "},
        {"one space per character",        "a\xF0\x9F\x98\x80" "b",     "a b"},
    });
    EXPECT_EQ(TextoParaUTF8("S\xE3o Jos\xE9"), u8("São José"));
}

TEST(Texts, SpecialCharactersAndSpaces)
{
    check(RemoveCaracteresEspeciais, {
        {"all 28 removed",            "a~`!@#$%^&*()_-+=|\\<>?/æ][\";:b", "ab"},
        {"comma, dot and accents stay", "Café, 10.",  "Café, 10."},
        {"capital Æ stays",           "Æ",            "Æ"},
    });
    check(RemoveEspacosDuplos, {
        {"runs collapse",   "a   b  c ", "a b c "},
        {"single spaces",   "a b",       "a b"},
    });
}

TEST(Texts, NamesInProperCase)
{
    check(CapitalizaNome, {
        {"particles in lower case", "JOÃO DA SILVA E SOUZA",  "João da Silva e Souza"},
        {"plural particles",        "maria DOS santos",       "Maria dos Santos"},
        {"particle at the start",   "DE SOUZA",               "De Souza"},
        {"one word",                "ANA",                    "Ana"},
        {"empty",                   "",                       ""},
    });
}

TEST(Texts, CommaListsQuotedForInLists)
{
    EXPECT_TRUE(ContemVirgula(u"1,2"));
    EXPECT_FALSE(ContemVirgula(u"12"));
    EXPECT_EQ(ContaVirgulas(u"1,2,3"), 2);
    EXPECT_EQ(ContaVirgulas(u""), 0);

    check(ListaEntreAspas, {
        {"items trimmed",              "1, 2,3",      "'1','2','3'"},
        {"a space separates",          "1 2",         "'1','2'"},
        {"single item",                "5",           "'5'"},
        {"empty list",                 "",            ""},
        {"empty item between commas",  "1,,2",        "'1','','2'"},
        {"double quotes group",        "\"x y\",z",   "'x y','z'"},
        {"a quote cannot end the literal", "a'b",     "'a''b'"},
        {"injection stays one value",  "1') OR ('1'='1", "'1'')','OR','(''1''=''1'"},
    });
}

TEST(Texts, Choices)
{
    EXPECT_EQ(IIfTexto(true, u8("A"), u8("B")), u8("A"));
    EXPECT_EQ(IIfTexto(false, u8("A"), u8("B")), u8("B"));
    EXPECT_EQ(IIfIgual(u"x", u"x", u8("igual"), u8("diferente")), u8("igual"));
    EXPECT_EQ(IIfIgual(u"x", u"X", u8("igual"), u8("diferente")), u8("diferente"));
    EXPECT_EQ(IIfVariant(true, QVariant(1), QVariant(u8("b"))), QVariant(1));
    EXPECT_EQ(IIfVariant(false, QVariant(1), QVariant(u8("b"))), QVariant(u8("b")));
}
