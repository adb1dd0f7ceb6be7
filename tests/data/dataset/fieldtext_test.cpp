#include "core/validation.h"
#include "data/dataset/dataset.h"
#include "tests/support/printers.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

Field& dateField(Dataset& ds, const char* picture)
{
    Field& f = ds.addField(QStringLiteral("DATA"), FieldType::Date);
    f.setDisplayFormat(QString::fromUtf8(picture));
    ds.open();
    ds.append();
    return f;
}

}  // namespace

TEST(FieldDates, PicturesPrintInPortugueseLikeTheReports)
{
    struct Case { const char* picture; QVariant value; const char* expected; };
    const Case cases[] = {
        {"dd 'de' mmmm 'de' yyyy", QDate(2024, 3, 5), "05 de março de 2024"},
        {"dddd, d/mmm/yy",         QDate(2024, 3, 5), "terça-feira, 5/mar/24"},
        {"dd/mm/yyyy hh:nn",       QDateTime(QDate(2024, 12, 31), QTime(23, 7)), "31/12/2024 23:07"},
        {"hh:mm",                  QTime(8, 5), "08:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        Dataset ds;
        Field& f = ds.addField(QStringLiteral("V"), c.value.typeId() == QMetaType::QDate ? FieldType::Date
                                              : c.value.typeId() == QMetaType::QTime ? FieldType::Time
                                                                                      : FieldType::DateTime);
        f.setDisplayFormat(QString::fromUtf8(c.picture));
        ds.open();
        ds.append();
        f.setValue(c.value);
        EXPECT_EQ(f.displayText(), QString::fromUtf8(c.expected));
    }
}

TEST(FieldDates, TypedTwoDigitYearsReadLikeValidaDataCampo)
{
    for (const char* typed : {"05/03/70", "05/03/26", "31/12/99", "1/2/00", "05/03/2070", "05/03"}) {
        SCOPED_TRACE(typed);
        Dataset ds;
        Field& f = dateField(ds, "dd/mm/yyyy");
        f.setAsString(QString::fromLatin1(typed));
        const DataDigitada viaCheck = ValidaDataCampo(QString::fromLatin1(typed));
        ASSERT_TRUE(viaCheck.data.has_value());
        EXPECT_EQ(f.asDate(), *viaCheck.data);
    }
    Dataset ds;
    Field& f = dateField(ds, "");
    f.setAsString(QStringLiteral("2024-03-05"));
    EXPECT_EQ(f.asDate(), QDate(2024, 3, 5));
}

TEST(FieldNumbers, TypedNumbersReadTheBrazilianWay)
{
    struct Case { const char* typed; const char* value; };
    const Case cases[] = {
        {"1.500",     "1500"},      // a thousands point, not a decimal one
        {"1.234,56",  "1234.56"},
        {"12,50",     "12.5"},
        {"1,5",       "1.5"},
        {"1500",      "1500"},
        {"-12,3456",  "-12.3456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Dataset ds;
        Field& f = ds.addField(QStringLiteral("VALOR"), FieldType::Numeric, 18, 4);
        ds.open();
        ds.append();
        f.setAsString(QString::fromLatin1(c.typed));
        EXPECT_EQ(f.asCurrency(), *Currency::parse(QString::fromLatin1(c.value)));
    }
}

TEST(FieldNumbers, ATypedNumberInAnotherFormIsRefusedWithTheReason)
{
    const QString hint = QStringLiteral(" não é um número válido. Use \",\" para os decimais e \".\" só entre grupos de "
                                        "três dígitos, como em 1.234,56.");
    struct Case { FieldType type; int scale; const char* typed; QString message; };
    const Case cases[] = {
        // a dot that is no thousands mark is never read as the decimal mark
        {FieldType::Numeric, 2, "1.50", QStringLiteral("Campo Valor: \"1.50\"") + hint},
        {FieldType::Numeric, 4, "1.5000", QStringLiteral("Campo Valor: \"1.5000\"") + hint},
        {FieldType::Numeric, 4, "1234.5", QStringLiteral("Campo Valor: \"1234.5\"") + hint},
        {FieldType::Numeric, 4, "1.5,0", QStringLiteral("Campo Valor: \"1.5,0\"") + hint},
        {FieldType::Numeric, 4, "12.34.5", QStringLiteral("Campo Valor: \"12.34.5\"") + hint},
        {FieldType::Numeric, 4, "1,2,3", QStringLiteral("Campo Valor: \"1,2,3\"") + hint},
        {FieldType::Numeric, 10, "1.50", QStringLiteral("Campo Valor: \"1.50\"") + hint},
        {FieldType::Integer, 0, "1.50", QStringLiteral("Campo Valor: \"1.50\"") + hint},
        {FieldType::Integer, 0, "1,5", QStringLiteral("Campo Valor: \"1,5\" não é um número inteiro.")},
        {FieldType::Float, 0, "2.5", QStringLiteral("Campo Valor: \"2.5\"") + hint},
        {FieldType::Numeric, 4, "922337203685477,5808",
         QStringLiteral("Campo Valor: \"922337203685477,5808\" está fora do limite de valores aceito pelo sistema.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Dataset ds;
        Field& f = ds.addField(QStringLiteral("VALOR"), c.type, 18, c.scale);
        f.setDisplayLabel(QStringLiteral("Valor"));
        ds.open();
        ds.append();
        try {
            f.setAsString(QString::fromLatin1(c.typed));
            ADD_FAILURE() << "accepted";
        } catch (const ValidationError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_TRUE(f.isNull());
    }
}

TEST(FieldNumbers, TheProgramsOwnFormIsReadOnlyThroughItsOwnCall)
{
    struct Case { int scale; const char* text; const char* held; };
    const Case cases[] = {
        {4, "1.500", "1.5"},  // the program's one and a half, never fifteen hundred
        {4, "1234.5", "1234.5"},
        {2, "-12.3456", "-12.3456"},
        {6, "0.123456", "0.123456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Dataset ds;
        Field& f = ds.addField(QStringLiteral("VALOR"), FieldType::Numeric, 18, c.scale);
        ds.open();
        ds.append();
        f.setAsProgramText(QString::fromLatin1(c.text));
        EXPECT_EQ(f.asDecimal().normalized(), Decimal::parse(QString::fromLatin1(c.held))->normalized());
    }
    Dataset ds;
    Field& f = ds.addField(QStringLiteral("VALOR"), FieldType::Numeric, 18, 4);
    ds.open();
    ds.append();
    EXPECT_THROW(f.setAsProgramText(QStringLiteral("1,5")), DatasetError);
}

TEST(FieldNumbers, MoreThanFourPlacesKeepEveryDigit)
{
    struct Case { int scale; const char* typed; const char* picture; const char* held; const char* shown; };
    const Case cases[] = {
        {6,  "0,123456",        "",               "0.123456",       "0,123456"},
        {6,  "-1.234,567891",   "#,##0.000000",   "-1234.567891",   "-1.234,567891"},
        {6,  "1234,5",          "",               "1234.500000",    "1234,500000"},
        {6,  "0,1234565",       "",               "0.123457",       "0,123457"},      // the column's places, half away
        {10, "1,2345678901",    "0.0000000000",   "1.2345678901",   "1,2345678901"},
        {10, "-99.999.999,9999999999", "",         "-99999999.9999999999", "-99999999,9999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Dataset ds;
        Field& f = ds.addField(QStringLiteral("UNITARIO"), FieldType::Numeric, 18, c.scale);
        f.setDisplayFormat(QString::fromLatin1(c.picture));
        ds.open();
        ds.append();
        f.setAsString(QString::fromLatin1(c.typed));
        EXPECT_EQ(f.asDecimal().toString(), QString::fromLatin1(c.held));
        EXPECT_EQ(f.asDecimal().scale(), c.scale);
        EXPECT_EQ(f.displayText(), QString::fromLatin1(c.shown));
    }
    for (const char* refused : {"1.5,0", "12.34.5", "1,2,3", "99.999.999.999,9999999999"}) {
        SCOPED_TRACE(refused);
        Dataset ds;
        Field& f = ds.addField(QStringLiteral("UNITARIO"), FieldType::Numeric, 18, 10);
        f.setDisplayLabel(QStringLiteral("Valor unitário"));
        ds.open();
        ds.append();
        try {
            f.setAsString(QString::fromLatin1(refused));
            ADD_FAILURE() << "accepted";
        } catch (const ValidationError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Campo Valor unitário: \"%1\" ").arg(QLatin1String(refused))))
                << e.message().toStdString();
        }
        EXPECT_TRUE(f.isNull());
    }
}

TEST(FieldNumbers, DecimalFieldsConvertToMoneyAndBack)
{
    Dataset ds;
    Field& unit = ds.addField(QStringLiteral("UNITARIO"), FieldType::Numeric, 18, 6);
    Field& total = ds.addField(QStringLiteral("TOTAL"), FieldType::Numeric, 18, 2);
    ds.open();
    ds.append();
    unit.setAsCurrency(*Currency::parse(QStringLiteral("1.2345")));
    EXPECT_EQ(unit.asDecimal().toString(), QStringLiteral("1.234500"));
    unit.setAsString(QStringLiteral("2,000055"));
    total.setValue(unit.value());  // a money field holds the value at its four places
    EXPECT_EQ(total.asCurrency(), *Currency::parse(QStringLiteral("2.0001")));
    EXPECT_EQ(unit.asCurrency(), *Currency::parse(QStringLiteral("2.0001")));
    EXPECT_EQ(unit.asString(), QStringLiteral("2,000055"));
    EXPECT_EQ(unit.asLargeInt(), 2);
}

TEST(FieldNumbers, ALocalCopyKeepsEveryPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("precos.dat"));
    {
        Dataset ds;
        ds.addField(QStringLiteral("UNITARIO"), FieldType::Numeric, 18, 10);
        ds.addField(QStringLiteral("TOTAL"), FieldType::Numeric, 18, 2);
        ds.open();
        ds.append();
        ds.fieldByName(QStringLiteral("UNITARIO")).setAsString(QStringLiteral("-1,2345678901"));
        ds.fieldByName(QStringLiteral("TOTAL")).setAsString(QStringLiteral("12,34"));
        ds.post();
        ds.saveToFile(path);
    }
    Dataset back;
    back.addField(QStringLiteral("UNITARIO"), FieldType::Numeric, 18, 10);
    back.addField(QStringLiteral("TOTAL"), FieldType::Numeric, 18, 2);
    back.loadFromFile(path);
    back.first();
    EXPECT_EQ(back.fieldByName(QStringLiteral("UNITARIO")).asDecimal().toString(), QStringLiteral("-1.2345678901"));
    EXPECT_EQ(back.fieldByName(QStringLiteral("TOTAL")).asCurrency(), *Currency::parse(QStringLiteral("12.34")));
}
