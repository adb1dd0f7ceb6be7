#include "core/storecontext.h"
#include "core/validation.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Store 1 (the logged one) is in SP, store 2 in RJ; other stores are unknown.
class TwoStores final : public StoreContext {
public:
    TwoStores() { installStoreContext(this); }
    ~TwoStores() override { installStoreContext(nullptr); }
    int lojaLogada() const override { return 1; }
    QString ufLoja(int loja) const override
    {
        if (loja == 0 || loja == 1)
            return QStringLiteral("SP");
        if (loja == 2)
            return QStringLiteral("RJ ");
        return QString();
    }
};

}  // namespace

TEST(Validation, CpfAndCnpj)
{
    struct Case { const char* behaviour; const char* text; bool expected; };
    const Case cases[] = {
        {"CPF with marks",                  "529.982.247-25",     true},
        {"CPF digits only",                 "52998224725",        true},
        {"CPF wrong second digit",          "52998224724",        false},
        {"CPF wrong first digit",           "52998224735",        false},
        {"CPF of one repeated digit",       "111.111.111-11",     false},
        {"CPF of zeros",                    "00000000000",        false},
        {"CNPJ with marks",                 "11.222.333/0001-81", true},
        {"CNPJ digits only",                "11222333000181",     true},
        {"CNPJ wrong digit",                "11222333000182",     false},
        {"CNPJ of one repeated digit",      "11111111111111",     false},
        {"CNPJ of zeros",                   "00.000.000/0000-00", false},
        {"ten digits",                      "5299822472",         false},
        {"twelve digits",                   "529982247251",       false},
        {"empty",                           "",                   false},
        {"letters only",                    "abc",                false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(ValidaCPFCNPJ(u8(c.text)), c.expected);
    }
}

TEST(Validation, CheckDigitRoutinesTakeDigitsOnly)
{
    EXPECT_TRUE(CPFValido(u"52998224725"));
    EXPECT_FALSE(CPFValido(u"529.982.247-25"));
    EXPECT_FALSE(CPFValido(u"5299822472"));
    EXPECT_FALSE(CPFValido(u"22222222222"));
    EXPECT_TRUE(CNPJValido(u"11222333000181"));
    EXPECT_FALSE(CNPJValido(u"11.222.333/0001-81"));
    EXPECT_FALSE(CNPJValido(u"1122233300018"));
    EXPECT_FALSE(CNPJValido(u"99999999999999"));
}

TEST(Validation, BarcodeCheckDigits)
{
    EXPECT_EQ(DigitoEAN8(u"9638507"), 4);
    EXPECT_EQ(DigitoEAN8(u"0000000"), 0);
    EXPECT_EQ(DigitoEAN8(u"963850"), -1);
    EXPECT_EQ(DigitoEAN8(u"96385074"), -1);
    EXPECT_EQ(DigitoEAN8(u"96385a7"), -1);

    EXPECT_EQ(DigitoEAN13(u"400638133393"), 1);
    EXPECT_EQ(DigitoEAN13(u"4006381333931"), 1);  // only the first twelve count
    EXPECT_EQ(DigitoEAN13(u"40063813339"), -1);
    EXPECT_EQ(DigitoEAN13(u"40063813339x"), -1);
    EXPECT_EQ(DigitoEAN13(u""), -1);

    EXPECT_EQ(DigitoGTIN14(u"1001234567890"), QStringLiteral("2"));
    EXPECT_EQ(DigitoGTIN14(u"10012345678902"), QStringLiteral("2"));
    EXPECT_EQ(DigitoGTIN14(u"100123456789"), QString());
    EXPECT_EQ(DigitoGTIN14(u"abc"), QString());
}

TEST(Validation, AccessKeys)
{
    struct Case { const char* behaviour; const char* key; bool expected; };
    const Case cases[] = {
        {"valid NF-e key",                          "35240111222333000181550010000001231123456780", true},
        {"valid with spaces as printed",            "3524 0111 2223 3300 0181 5500 1000 0001 2311 2345 6780", true},
        {"valid NFC-e key of DF",                   "53241211222333000181650010000000011000000015", true},
        {"series 920 with the issuer's CPF",        "35240100052998224725559200000001231123456788", true},
        {"wrong check digit",                       "35240111222333000181550010000001231123456781", false},
        {"state code 10",                           "10240111222333000181550010000001231123456781", false},
        {"month 13",                                "35241311222333000181550010000001231123456780", false},
        {"issuer CNPJ invalid",                     "35240111222333000182550010000001231123456782", false},
        {"series 920 holding a CNPJ",               "35240111222333000181559200000001231123456786", false},
        {"43 digits",                               "3524011122233300018155001000000123112345678",  false},
        {"45 digits",                               "352401112223330001815500100000012311234567801", false},
        {"empty",                                   "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(ValidaChaveAcesso(u8(c.key)), c.expected);
    }
    EXPECT_EQ(DigitoChaveAcesso(u"3524011122233300018155001000000123112345678"), 0);
    EXPECT_EQ(DigitoChaveAcesso(u"352401112223330001815500100000012311234567"), -1);
    EXPECT_TRUE(UFCodigoValido(35));
    EXPECT_FALSE(UFCodigoValido(10));
}

TEST(Validation, EmailShape)
{
    struct Case { const char* behaviour; const char* text; bool expected; };
    const Case cases[] = {
        {"plain address",                  "ze@mail.com",        true},
        {"trimmed",                        "  ze@mail.com.br ",  true},
        {"a later dot counts",             "ze@a.empresa.com",   true},
        {"no at sign",                     "zemail.com",         false},
        {"at sign first",                  "@mail.com",          false},
        {"dot in the domain's position 2", "ze@m.com",           false},
        {"dot in the domain's position 1", "ze@.com",            false},
        {"domain without a dot",           "ze@mail",            false},
        {"nothing after the at sign",      "ze@",                false},
        {"empty",                          "",                   false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(ValidaEmail(u8(c.text)), c.expected);
    }
}

TEST(Validation, DateTextTellsTheUser)
{
    RecordingDialogs dialogs;
    EXPECT_TRUE(ValidaData(u"31/12/2024"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    EXPECT_FALSE(ValidaData(u"31/02/2024"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{u8("DATA inválida")});
    EXPECT_EQ(dialogs.m_messages.last().kind, MsgKind::Informacao);

    dialogs.clear();
    EXPECT_FALSE(ValidaData(u"abc"));
    EXPECT_EQ(dialogs.lastMessage(), u8("DATA inválida"));
}

TEST(Validation, DateFieldTextClearsOrRefuses)
{
    RecordingDialogs dialogs;
    for (const char* mask : {"  /  /  ", "  /  /    ", " / /  ", " / /    ", ""}) {
        SCOPED_TRACE(mask);
        const DataDigitada got = ValidaDataCampo(QString::fromLatin1(mask));
        EXPECT_EQ(got.data, std::nullopt);
        EXPECT_FALSE(got.recusada);
    }
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    const DataDigitada ok = ValidaDataCampo(u"25/12/2024");
    EXPECT_EQ(ok.data, QDate(2024, 12, 25));
    EXPECT_FALSE(ok.recusada);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    const DataDigitada bad = ValidaDataCampo(u"32/12/2024");
    EXPECT_EQ(bad.data, std::nullopt);
    EXPECT_TRUE(bad.recusada);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{u8("DATA inválida. Digite novamente.")});
}

TEST(Validation, CfopForTheDirection)
{
    struct Case { const char* behaviour; const char* cfop; const char* direction; const char* expected; bool tells; };
    const Case cases[] = {
        {"exit code on entry, same state",   "5102", "E", "1102", true},
        {"exit code on entry, other state",  "6102", "E", "2102", true},
        {"import code on entry untouched",   "3102", "E", "3102", false},
        {"entry code on entry untouched",    "1102", "E", "1102", false},
        {"entry code on exit",               "1102", "S", "5102", true},
        {"other-state entry code on exit",   "2102", "S", "6102", true},
        {"exit code on exit untouched",      "5102", "S", "5102", false},
        {"invert exit to entry silently",    "5102", "I", "1102", false},
        {"invert entry to exit silently",    "2910", "I", "6910", false},
        {"invert leaves exports",            "7101", "I", "7101", false},
        {"empty stays empty",                "",     "E", "",     false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        RecordingDialogs dialogs;
        EXPECT_EQ(ValidaCFOPOperacao(QString::fromLatin1(c.cfop), QString::fromLatin1(c.direction)),
                  QString::fromLatin1(c.expected));
        if (c.tells) {
            EXPECT_EQ(dialogs.messageTexts(),
                      QStringList{u8("CFOP inválido para esta operação! Sugestão-> ") + QString::fromLatin1(c.expected)});
        } else {
            EXPECT_TRUE(dialogs.messageTexts().isEmpty());
        }
    }
}

TEST(Validation, CfopForTheStatesInvolved)
{
    TwoStores stores;
    struct Case { const char* behaviour; int store; int cfop; const char* partner; const char* direction; bool expected; };
    const Case cases[] = {
        {"exit within the state",                 1, 5102, "SP", "S", true},
        {"exit within, partner in lower case",    1, 5102, "sp", "S", true},
        {"exit within the state, other-state code", 1, 6102, "SP", "S", false},
        {"exit within the state, code 5000",      1, 5000, "SP", "S", false},
        {"exit to another state",                 1, 6102, "RJ", "S", true},
        {"exit to another state, export code",    1, 7101, "RJ", "S", true},
        {"exit to another state, code 6000",      1, 6000, "RJ", "S", false},
        {"exit to another state, in-state code",  1, 5102, "RJ", "S", false},
        {"entry within the state",                1, 1102, "SP", "E", true},
        {"entry within the state, 2102",          1, 2102, "SP", "E", false},
        {"entry from another state",              1, 2102, "MG", "E", true},
        {"entry of an import",                    1, 3102, "EX", "E", true},
        {"entry from another state, 4999",        1, 4999, "MG", "E", true},
        {"entry from another state, 5102",        1, 5102, "MG", "E", false},
        {"the other store's state counts",        2, 5102, "RJ", "S", true},
        {"unknown store uses the logged store",  99, 5102, "SP", "S", true},
        {"other direction",                       1, 5102, "SP", "X", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(ValidaCFOPUF(c.store, c.cfop, QString::fromLatin1(c.partner), QString::fromLatin1(c.direction)),
                  c.expected);
    }
}

TEST(Validation, CfopWithoutAKnownStoreIsRefused)
{
    EXPECT_FALSE(ValidaCFOPUF(1, 5102, u"SP", u"S"));
    EXPECT_FALSE(ValidaCFOPUF(1, 6102, u"RJ", u"S"));
}

TEST(Validation, AmountsCompared)
{
    RecordingDialogs dialogs;
    const Currency total = *Currency::parse(QStringLiteral("10.50"));
    EXPECT_TRUE(ConfereValores(QStringLiteral("VLR TOTAL IPI difere do total dos itens"), total,
                               *Currency::parse(QStringLiteral("10.5"))));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    EXPECT_FALSE(ConfereValores(QStringLiteral("VLR TOTAL IPI difere do total dos itens"), total,
                                *Currency::parse(QStringLiteral("10.51"))));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("VLR TOTAL IPI difere do total dos itens")});
}
