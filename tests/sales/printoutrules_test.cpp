#include "sales/printing/printoutrules.h"
#include "tests/support/printers.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace PrintoutRules;

namespace {

// The program's rows as tables: store 3 in Fortaleza, parameter 22 on, user 7 recorded.
class TableContext : public PrintContext {
public:
    std::optional<StoreRow> store(int storeCode) const override
    {
        if (storeCode != 3)
            return std::nullopt;
        StoreRow row;
        row.columns = {{QStringLiteral("LOJ_CODIGO"), 3}, {QStringLiteral("LOJ_NOMEABR"), QStringLiteral("LOJA CENTRO ")},
                       {QStringLiteral("MUN_NOME"), QStringLiteral("Fortaleza")}, {QStringLiteral("LOJ_UF"), QStringLiteral("CE")}};
        return row;
    }
    std::optional<PrintStoreParameter> storeParameter(int storeCode, int parameter) const override
    {
        if (storeCode == 3 && parameter == 22)
            return PrintStoreParameter{QStringLiteral("S"), Currency()};
        if (storeCode == 3 && parameter == 197)
            return PrintStoreParameter{QStringLiteral("13"), Currency(5)};
        return std::nullopt;
    }
    QString loggedUserNickname() const override { return QStringLiteral("MARIA"); }
    std::optional<QString> userNickname(int userCode) const override
    {
        return userCode == 7 ? std::optional<QString>(QStringLiteral("JOSÉ")) : std::nullopt;
    }
    QDate programDate() const override { return QDate(2024, 3, 5); }
};

void writeImage(const QString& path, QColor colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path));
}

}  // namespace

TEST(PrintoutRules, CityAndLongDateLines)
{
    const TableContext ctx;
    EXPECT_EQ(cityDateLine(QStringLiteral("Sobral"), QStringLiteral("CE"), QDate(2024, 12, 1)),
              QStringLiteral("Sobral - CE, 1 de dezembro de 2024"));
    EXPECT_EQ(cityDateLine(QStringLiteral("Sobral"), QStringLiteral("CE"), QDate(2024, 3, 15), u"-"),
              QStringLiteral("Sobral-CE, 15 de março de 2024"));
    EXPECT_EQ(storeCityDateLine(ctx, 3, ctx.programDate()), QStringLiteral("Fortaleza - CE, 5 de março de 2024"));
    EXPECT_EQ(storeCodeCityDateLine(ctx, 3, QDate(2024, 2, 29)),
              QStringLiteral("3-LOJA CENTRO - Fortaleza/CE, 29 de fevereiro de 2024"));
    EXPECT_EQ(storeCityDateLine(ctx, 9, ctx.programDate()), std::nullopt);  // the label keeps its caption
    EXPECT_EQ(storeCodeCityDateLine(ctx, 9, ctx.programDate()), std::nullopt);
}

TEST(PrintoutRules, UserLabels)
{
    const TableContext ctx;
    EXPECT_EQ(userLabel(ctx), QStringLiteral("Usuário: MARIA"));
    EXPECT_EQ(userLabel(ctx, false), QStringLiteral("Usuario: MARIA"));
    EXPECT_EQ(recordingUserLabel(ctx, 7), QStringLiteral("Usuário: JOSÉ"));
    EXPECT_EQ(recordingUserLabel(ctx, 8), std::nullopt);
}

TEST(PrintoutRules, StoreParameterLookup)
{
    const TableContext ctx;
    EXPECT_TRUE(storeParameterIs(ctx, 3, 22));
    EXPECT_FALSE(storeParameterIs(ctx, 4, 22));                 // another store: off
    EXPECT_FALSE(storeParameterIs(ctx, 3, 23));                 // missing row: off
    EXPECT_TRUE(storeParameterIs(ctx, 3, 197, u"13"));          // a model code, compared as text
    EXPECT_FALSE(storeParameterIs(ctx, 3, 197, u"1"));
    EXPECT_EQ(storeParameter(ctx, 3, 197)->value, Currency(5));
}

TEST(PrintoutRules, OperationAbbreviations)
{
    struct Case { const char* letter; OperationColumn column; const char* otherwise; const char* letters; const char* expected; };
    const Case cases[] = {
        {"V", OperationColumn::TwoLetters,   "OUT",   "VDTSPC", "VD"},
        {"D", OperationColumn::ThreeLetters, "OUT",   "VDTSPC", "DEV"},
        {"T", OperationColumn::Word,         "OUT",   "VDTSPC", "TROCA"},
        {"S", OperationColumn::Word,         "OUT",   "VDTSPC", "SERV."},
        {"P", OperationColumn::TwoLetters,   "OUT",   "VDTSPC", "PM"},
        {"C", OperationColumn::TwoLetters,   "OUT",   "VDTSPC", "CM."},
        {"C", OperationColumn::Word,         "TROCA", "VDTSPC", "TROCA"},  // no word form: the catch-all
        {"S", OperationColumn::TwoLetters,   "SV.",   "VDT",    "SV."},    // a row the layout leaves out
        {"X", OperationColumn::TwoLetters,   "TR",    "VDTSPC", "TR"},
        {"",  OperationColumn::TwoLetters,   "OUT",   "VDTSPC", "OUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(operationAbbreviation(QString::fromLatin1(c.letter), c.column, QString::fromLatin1(c.otherwise),
                                        QString::fromLatin1(c.letters)),
                  QString::fromUtf8(c.expected));
    }
}

TEST(PrintoutRules, DeliveredAndAssemblyFlags)
{
    EXPECT_EQ(yesNoFlag(u"S"), QStringLiteral("SIM"));
    for (const char16_t* other : {u"N", u"", u"s", u" S"})
        EXPECT_EQ(yesNoFlag(other), QStringLiteral("NÃO"));
}

TEST(PrintoutRules, StoreLogoTakesTheFirstReadableCandidateInAnyCase)
{
    struct Case { const char* behaviour; QStringList files; QStringList order; QColor colour; };
    const Case cases[] = {
        {"no logo: nothing loaded", {}, logoBmpThenJpg(), QColor()},
        {"only the JPG, other case", {QStringLiteral("imagens/logo.jpg")}, logoBmpThenJpg(), Qt::blue},
        {"BMP before JPG", {QStringLiteral("Imagens/Logo.bmp"), QStringLiteral("Imagens/Logo.jpg")}, logoBmpThenJpg(), Qt::red},
        {"PNG in the longer order", {QStringLiteral("IMAGENS/LOGO.PNG")}, logoAnyImage(), Qt::blue},
        {"a BMP-only layout ignores the JPG", {QStringLiteral("Imagens/Logo.jpg")}, logoBmp(), QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        QTemporaryDir root;
        for (const QString& f : c.files)
            writeImage(root.filePath(f), f.endsWith(u"bmp", Qt::CaseInsensitive) ? QColor(Qt::red) : QColor(Qt::blue));
        const QImage logo = storeLogo(root.path(), c.order);
        EXPECT_EQ(logo.isNull(), !c.colour.isValid());
        if (!logo.isNull()) {  // JPEG is lossy: tell the files apart by their main colour
            EXPECT_EQ(logo.pixelColor(0, 0).red() > 128, c.colour.red() > 128);
            EXPECT_EQ(logo.pixelColor(0, 0).blue() > 128, c.colour.blue() > 128);
        }
    }
}

TEST(PrintoutRules, AmountInWordsLabel)
{
    EXPECT_EQ(amountInWordsLabel(Currency(100)), QStringLiteral("( cem Reais )"));
    EXPECT_EQ(amountInWordsLabel(*Currency::parse(QStringLiteral("1.01"))), QStringLiteral("( Um Real e Um Centavo )"));
    EXPECT_EQ(amountInWordsLabel(Currency()), QStringLiteral("(  )"));
}

TEST(PrintoutRules, PrintStateLabel)
{
    struct Case { const char* flag; PrintedFlagTest test; const char* expected; };
    const Case cases[] = {
        {"N", PrintedFlagTest::FirstPrintWhenN, "1ª IMPRESSÃO"},
        {"S", PrintedFlagTest::FirstPrintWhenN, "REIMPRESSÃO"},
        {"",  PrintedFlagTest::FirstPrintWhenN, "REIMPRESSÃO"},
        {"S", PrintedFlagTest::ReprintWhenS,    "REIMPRESSÃO"},
        {"N", PrintedFlagTest::ReprintWhenS,    "1ª IMPRESSÃO"},
        {"",  PrintedFlagTest::ReprintWhenS,    "1ª IMPRESSÃO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + (c.test == PrintedFlagTest::ReprintWhenS ? " S-test" : " N-test"));
        EXPECT_EQ(printStateLabel(QString::fromLatin1(c.flag), c.test, printStateAccented()), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(printStateLabel(u"S", PrintedFlagTest::ReprintWhenS, printStateHyphenated()), QStringLiteral("RE-IMPRESSÃO"));
}
