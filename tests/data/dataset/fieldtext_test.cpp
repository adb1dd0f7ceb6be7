#include "core/validation.h"
#include "data/dataset/dataset.h"
#include "tests/support/printers.h"

#include <QDateTime>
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
        {"1234.5",    "1234.5"},    // no Brazilian number: the program's own form
        {"-12.3456",  "-12.3456"},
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
    for (const char* refused : {"1.5,0", "12.34.5", "1,2,3"}) {
        SCOPED_TRACE(refused);
        Dataset ds;
        Field& f = ds.addField(QStringLiteral("VALOR"), FieldType::Numeric, 18, 4);
        f.setDisplayLabel(QStringLiteral("Valor"));
        ds.open();
        ds.append();
        try {
            f.setAsString(QString::fromLatin1(refused));
            ADD_FAILURE() << "accepted";
        } catch (const ValidationError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("'%1' não é um valor válido para o campo Valor").arg(QLatin1String(refused)));
        }
    }
}
