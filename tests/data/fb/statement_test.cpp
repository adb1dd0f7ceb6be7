#include "data/fb/attachment.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "tests/data/fb/fbtesting.h"
#include "tests/support/db/testdb.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

class StatementTest : public ::testing::Test {
protected:
    TestDb db;
};

// Writes one value into a fresh single-column table and reads it back in the same transaction.
class RoundTrip {
public:
    RoundTrip(Attachment& att, const QString& type) : m_att(att)
    {
        runDdl(att, "recreate table rt (v " + type + ")");
    }
    Statement& store(Transaction& tx, const DbValue& value)
    {
        Statement ins(tx, "insert into rt (v) values (:v)");
        ins.bind("v", value);
        ins.execute();
        m_read = std::make_unique<Statement>(tx, "select v from rt");
        m_read->execute();
        m_read->fetch();
        return *m_read;
    }

private:
    Attachment& m_att;
    std::unique_ptr<Statement> m_read;
};

} // namespace

TEST_F(StatementTest, RowRoundTripsThroughNamedParameters)
{
    runDdl(db.attachment(), "create table t (id integer not null primary key, nome varchar(40), valor numeric(15,4),"
                            " c char(5), b blob sub_type text, f boolean)");
    Transaction tx(db.attachment());
    Statement ins(tx, "insert into t values (:id, :nome, :valor, :c, :b, :f)");
    ins.bind("id", 1);
    ins.bind("nome", QStringLiteral("Ação"));
    ins.bind("VALOR", Currency::fromRaw(-123456789));
    ins.bind("c", "ab");
    ins.bind("b", QStringLiteral("texto longo é"));
    ins.bind("f", true);
    ins.execute();
    EXPECT_EQ(ins.rowsAffected(), 1);

    Statement q(tx, "select * from t");
    q.execute();
    ASSERT_TRUE(q.fetch());
    EXPECT_EQ(q.asInt("id"), 1);
    EXPECT_EQ(q.asString("Nome"), QStringLiteral("Ação"));
    EXPECT_EQ(q.asCurrency("valor"), Currency::fromRaw(-123456789));
    EXPECT_EQ(q.asString("c"), QStringLiteral("ab"));
    EXPECT_EQ(q.asString("b"), QStringLiteral("texto longo é"));
    EXPECT_EQ(q.asBool("f"), true);
    EXPECT_FALSE(q.fetch());
}

TEST_F(StatementTest, NumericRoundTripsExactly)
{
    struct Case { const char* behaviour; const char* type; qint64 raw; QString text; };
    const Case cases[] = {
        {"four places keep every digit",          "numeric(15,4)", 12345678901234,    "1234567890.1234"},
        {"four places, negative",                 "numeric(15,4)", -12345678901234,   "-1234567890.1234"},
        {"four places, smallest step",            "numeric(15,4)", -1,                "-0.0001"},
        {"two places, large value",               "numeric(18,2)", 9999999999999900,  "999999999999.99"},
        {"two places, negative cents",            "numeric(18,2)", -500,              "-0.05"},
        {"three places in a 32-bit integer",      "numeric(9,3)",  9999999990,        "999999.999"},
        {"three places, negative",                "numeric(9,3)",  -9999999990,       "-999999.999"},
        {"decimal is read like numeric",          "decimal(18,4)", 9223372036854,     "922337203.6854"},
        {"zero",                                  "numeric(15,2)", 0,                 "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        RoundTrip rt(db.attachment(), c.type);
        Transaction tx(db.attachment());
        Statement& q = rt.store(tx, Currency::fromRaw(c.raw));
        EXPECT_EQ(q.asCurrency(0), Currency::fromRaw(c.raw));
        EXPECT_EQ(q.asString(0), c.text);
        EXPECT_TRUE(q.column(0).isExactNumeric());
        EXPECT_EQ(q.value(0).value<Currency>(), Currency::fromRaw(c.raw));
    }
}

TEST_F(StatementTest, NumericBeyondFourPlacesRoundTripsAsDecimal)
{
    struct Case { const char* behaviour; const char* type; const char* value; };
    const Case cases[] = {
        {"six places below one",          "numeric(18,6)",  "0.123456"},
        {"six places, negative",          "numeric(18,6)",  "-0.000001"},
        {"six places, largest value",     "numeric(18,6)",  "999999999999.999999"},
        {"six places, most negative",     "numeric(18,6)",  "-999999999999.999999"},
        {"ten places",                    "numeric(18,10)", "1.2345678901"},
        {"ten places, negative",          "numeric(18,10)", "-1.2345678901"},
        {"ten places, large",             "numeric(18,10)", "99999999.9999999999"},
        {"decimal is read like numeric",  "decimal(18,8)",  "-12345.67890123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const Decimal value = *Decimal::parse(QString::fromLatin1(c.value));
        RoundTrip rt(db.attachment(), c.type);
        Transaction tx(db.attachment());
        Statement& q = rt.store(tx, value);
        EXPECT_EQ(q.asString(0), QString::fromLatin1(c.value));
        EXPECT_EQ(q.asDecimal(0), value);
        EXPECT_EQ(q.asDecimal(0).scale(), q.column(0).scale);
        const QVariant natural = q.value(0);
        ASSERT_EQ(natural.metaType(), QMetaType::fromType<Decimal>());
        EXPECT_EQ(natural.value<Decimal>().toString(), QString::fromLatin1(c.value));
        EXPECT_EQ(natural.toString(), QString::fromLatin1(c.value));  // generic code reads the digits too
        EXPECT_EQ(DbValue(natural).kind(), DbValue::Kind::Decimal);
    }
}

TEST_F(StatementTest, DecimalParameterMeetsColumnsOfOtherScales)
{
    struct Case { const char* behaviour; const char* type; const char* sent; const char* stored; };
    const Case cases[] = {
        {"fewer places are widened",            "numeric(18,10)", "1.5",       "1.5000000000"},
        {"more places round half away",         "numeric(18,6)",  "-0.1234565", "-0.123457"},
        {"money columns stay Currency",         "numeric(15,4)",  "12.34567",  "12.3457"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        RoundTrip rt(db.attachment(), c.type);
        Transaction tx(db.attachment());
        Statement& q = rt.store(tx, *Decimal::parse(QString::fromLatin1(c.sent)));
        EXPECT_EQ(q.asString(0), QString::fromLatin1(c.stored));
    }
    RoundTrip money(db.attachment(), "numeric(15,4)");
    Transaction tx(db.attachment());
    EXPECT_EQ(money.store(tx, *Decimal::parse(u"1.25")).value(0).metaType(), QMetaType::fromType<Currency>());
}

TEST_F(StatementTest, NumericReadsAsIntegerAndDoubleWhenAsked)
{
    RoundTrip rt(db.attachment(), "numeric(15,2)");
    Transaction tx(db.attachment());
    Statement& q = rt.store(tx, Currency::fromRaw(-25000));  // -2.50
    EXPECT_EQ(q.asInt64(0), -3);  // half away from zero
    EXPECT_EQ(q.asDouble(0), -2.5);
}

TEST_F(StatementTest, MoreDecimalsThanTheColumnRoundHalfAwayFromZero)
{
    RoundTrip rt(db.attachment(), "numeric(15,2)");
    Transaction tx(db.attachment());
    Statement& q = rt.store(tx, Currency::fromRaw(-12350));  // -1.2350
    EXPECT_EQ(q.asString(0), "-1.24");
}

TEST_F(StatementTest, NumericBeyondTheMoneyRangeIsAnErrorNotGarbage)
{
    RoundTrip rt(db.attachment(), "numeric(18,2)");
    Transaction tx(db.attachment());
    Statement& q = rt.store(tx, qint64(9000000000000000));  // 9e15 units: over Currency's 9.2e14
    EXPECT_EQ(q.asString(0), "9000000000000000.00");
    EXPECT_THROW(q.asCurrency(0), DbError);
}

TEST_F(StatementTest, TextRoundTripsAccentsThroughWin1252Columns)
{
    const QString text = QStringLiteral("ÁÉÍÓÚ àèìòù ãõ ç Ç ñ ü € “aspas” ºª");
    RoundTrip rt(db.attachment(), "varchar(60)");
    Transaction tx(db.attachment());
    Statement& q = rt.store(tx, text);
    EXPECT_EQ(q.asString(0), text);
    Statement bytes(tx, "select octet_length(v) from rt");
    bytes.execute();
    bytes.fetch();
    EXPECT_EQ(bytes.asInt(0), text.size());  // stored one byte per character
}

TEST_F(StatementTest, CharacterOutsideWin1252IsRefusedWithTheEngineMessage)
{
    RoundTrip rt(db.attachment(), "varchar(20)");
    Transaction tx(db.attachment());
    try {
        rt.store(tx, QStringLiteral("Łódź"));
        FAIL() << "a character outside WIN1252 was stored";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("Cannot transliterate character between character sets"))
            << e.message().toStdString();
        EXPECT_NE(e.sqlCode(), 0);
    }
}

TEST_F(StatementTest, CharIsTrimmedOnTheRightOnly)
{
    RoundTrip rt(db.attachment(), "char(10)");
    Transaction tx(db.attachment());
    Statement& q = rt.store(tx, QStringLiteral("  São "));
    EXPECT_EQ(q.asString(0), QStringLiteral("  São"));
    EXPECT_EQ(q.column(0).length, 10);
    EXPECT_EQ(q.column(0).type, ColumnInfo::Type::Char);
}

TEST_F(StatementTest, TextBlobRoundTripsWholeAndInWin1252)
{
    QString text;
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("linha %1 com acentuação\n").arg(i);  // well over one segment
    RoundTrip rt(db.attachment(), "blob sub_type text");
    Transaction tx(db.attachment());
    Statement& q = rt.store(tx, text);
    EXPECT_EQ(q.asString(0), text);
    EXPECT_TRUE(q.column(0).isText());
    EXPECT_EQ(q.value(0).toString(), text);
}

TEST_F(StatementTest, BinaryBlobKeepsEveryByte)
{
    QByteArray data;
    for (int i = 0; i < 100000; ++i)
        data.append(char(i * 7));
    RoundTrip rt(db.attachment(), "blob sub_type binary");
    Transaction tx(db.attachment());
    Statement& q = rt.store(tx, data);
    EXPECT_EQ(q.asBytes(0), data);
    EXPECT_EQ(q.value(0).toByteArray(), data);
}

TEST_F(StatementTest, BooleanDatesAndTimesRoundTrip)
{
    struct Case { const char* behaviour; const char* type; DbValue value; QVariant expected; };
    const Case cases[] = {
        {"true",                 "boolean",   true,  QVariant(true)},
        {"false",                "boolean",   false, QVariant(false)},
        {"a date",               "date",      QDate(2024, 2, 29), QVariant(QDate(2024, 2, 29))},
        {"an old date",          "date",      QDate(1858, 11, 16), QVariant(QDate(1858, 11, 16))},
        {"a time with ms",       "time",      QTime(23, 59, 59, 999), QVariant(QTime(23, 59, 59, 999))},
        {"midnight",             "time",      QTime(0, 0), QVariant(QTime(0, 0))},
        {"a timestamp",          "timestamp", QDateTime(QDate(2023, 12, 31), QTime(13, 45, 7, 120)),
                                              QVariant(QDateTime(QDate(2023, 12, 31), QTime(13, 45, 7, 120)))},
        {"a big integer",        "bigint",    qint64(-9007199254740993), QVariant(qint64(-9007199254740993))},
        {"a double",             "double precision", 0.1, QVariant(0.1)},
        {"NULL",                 "integer",   DbValue(), QVariant()},
        {"an invalid date is NULL", "date",   QDate(), QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        RoundTrip rt(db.attachment(), c.type);
        Transaction tx(db.attachment());
        Statement& q = rt.store(tx, c.value);
        EXPECT_EQ(q.value(0), c.expected);
        EXPECT_EQ(q.isNull(0), !c.expected.isValid());
    }
}

TEST_F(StatementTest, ValuesConvertToTheParameterType)
{
    struct Case { const char* behaviour; const char* type; DbValue value; QString expected; };
    const Case cases[] = {
        {"text into numeric",             "numeric(15,2)",    QStringLiteral("12.34"),     "12.34"},
        {"integer into numeric",          "numeric(15,2)",    5,                           "5.00"},
        {"money into integer rounds",     "integer",          Currency::fromRaw(25000),    "3"},
        {"money into double",             "double precision", Currency::fromRaw(25000),    "2.5"},
        {"integer into text",             "varchar(10)",      42,                          "42"},
        {"date into text",                "varchar(10)",      QDate(2024, 1, 2),           "2024-01-02"},
        {"bytes into a text column",      "varchar(10)",      QByteArray("abc"),           "abc"},
        {"text into a date",              "date",             QStringLiteral("2024-03-05"), "2024-03-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        RoundTrip rt(db.attachment(), c.type);
        Transaction tx(db.attachment());
        EXPECT_EQ(rt.store(tx, c.value).asString(0), c.expected);
    }
}

TEST_F(StatementTest, TextCellsReadAsOtherTypesWhenTheyHoldThem)
{
    Transaction tx(db.attachment());
    Statement q(tx, "select '12.5000' m, ' 42 ' n, '2024-02-29' d, '13:14:15' t, 'S' b, 'x' bad from rdb$database");
    q.execute();
    ASSERT_TRUE(q.fetch());
    EXPECT_EQ(q.asCurrency("m"), Currency::fromRaw(125000));
    EXPECT_EQ(q.asInt("n"), 42);
    EXPECT_EQ(q.asDate("d"), QDate(2024, 2, 29));
    EXPECT_EQ(q.asTime("t"), QTime(13, 14, 15));
    EXPECT_TRUE(q.asBool("b"));
    EXPECT_THROW(q.asCurrency("bad"), DbError);
    EXPECT_THROW(q.asDate("bad"), DbError);
}

TEST_F(StatementTest, TimestampPartsReadSeparately)
{
    RoundTrip rt(db.attachment(), "timestamp");
    Transaction tx(db.attachment());
    Statement& q = rt.store(tx, QDateTime(QDate(2022, 7, 1), QTime(8, 30)));
    EXPECT_EQ(q.asDate(0), QDate(2022, 7, 1));
    EXPECT_EQ(q.asTime(0), QTime(8, 30));
    EXPECT_EQ(q.asString(0), "2022-07-01T08:30:00.000");
}

TEST_F(StatementTest, NullGivesEmptyValues)
{
    Transaction tx(db.attachment());
    Statement q(tx, "select cast(null as varchar(5)) s, cast(null as numeric(15,2)) n, cast(null as date) d"
                    " from rdb$database");
    q.execute();
    ASSERT_TRUE(q.fetch());
    EXPECT_TRUE(q.isNull("s"));
    EXPECT_EQ(q.asString("s"), QString());
    EXPECT_EQ(q.asCurrency("n"), Currency());
    EXPECT_EQ(q.asDate("d"), QDate());
    EXPECT_FALSE(q.value("n").isValid());
}

TEST_F(StatementTest, PreparedOnceExecutedManyTimes)
{
    runDdl(db.attachment(), "create table t (id integer, nome varchar(10))");
    Transaction tx(db.attachment());
    Statement ins(tx, "insert into t values (?, ?)");
    const QStringList names{"a", "", "uma frase", "b"};
    for (int i = 0; i < names.size(); ++i) {
        ins.bind(0, i);
        ins.bind(1, names[i]);
        ins.execute();
    }
    Statement q(tx, "select nome from t where id = :id");
    for (int i = names.size() - 1; i >= 0; --i) {
        q.bind("id", i);
        q.execute();
        ASSERT_TRUE(q.fetch());
        EXPECT_EQ(q.asString(0), names[i]);
    }
}

TEST_F(StatementTest, TextTooLongForTheColumnIsTheEngineError)
{
    RoundTrip rt(db.attachment(), "varchar(3)");
    Transaction tx(db.attachment());
    try {
        rt.store(tx, QStringLiteral("abcd"));
        FAIL() << "four characters went into varchar(3)";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("string right truncation")) << e.message().toStdString();
    }
}

TEST_F(StatementTest, ExecuteBlockKeepsItsOwnVariablesAndLiterals)
{
    Transaction tx(db.attachment());
    Statement q(tx, "execute block (a integer = :a, s varchar(20) = :s) returns (r integer, t varchar(40)) as"
                    " declare x integer;"
                    " begin"
                    "   x = :a * 2;"
                    "   r = :x + 1;"
                    "   t = :s || ' :x';"
                    "   suspend;"
                    " end");
    EXPECT_EQ(q.paramNames(), QStringList({"A", "S"}));
    q.bind("a", 20);
    q.bind("s", QStringLiteral("valor"));
    q.execute();
    ASSERT_TRUE(q.fetch());
    EXPECT_EQ(q.asInt("r"), 41);
    EXPECT_EQ(q.asString("t"), QStringLiteral("valor :x"));
    EXPECT_FALSE(q.fetch());
}

TEST_F(StatementTest, ProcedureBodyKeepsItsVariables)
{
    runDdl(db.attachment(), "create procedure dobro (v integer) returns (r integer) as"
                            " begin r = :v * 2; end");
    Transaction tx(db.attachment());
    Statement q(tx, "execute procedure dobro :valor");
    q.bind("valor", 21);
    q.execute();
    ASSERT_TRUE(q.fetch());
    EXPECT_EQ(q.asInt("R"), 42);
    EXPECT_FALSE(q.fetch());
}

TEST_F(StatementTest, InsertReturningGivesTheNewRow)
{
    runDdl(db.attachment(), "create table t (id integer generated by default as identity, nome varchar(10))");
    Transaction tx(db.attachment());
    Statement ins(tx, "insert into t (nome) values (:nome) returning id, nome");
    ins.bind("nome", "um");
    ins.execute();
    ASSERT_TRUE(ins.fetch());
    EXPECT_EQ(ins.asInt("id"), 1);
    ins.bind("nome", "dois");
    ins.execute();
    ASSERT_TRUE(ins.fetch());
    EXPECT_EQ(ins.asInt("id"), 2);
    EXPECT_EQ(ins.asString("nome"), "dois");
    EXPECT_FALSE(ins.fetch());
}

TEST_F(StatementTest, UpdateReturningOfNoRowGivesNoRow)
{
    runDdl(db.attachment(), "create table t (id integer, v integer)");
    Transaction tx(db.attachment());
    Statement upd(tx, "update t set v = 1 where id = :id returning v");
    upd.bind("id", 5);
    upd.execute();
    EXPECT_EQ(upd.rowsAffected(), 0);
    EXPECT_FALSE(upd.fetch());
}

TEST_F(StatementTest, RowsAffectedCountsTheChangedRows)
{
    runDdl(db.attachment(), "create table t (id integer)");
    Transaction tx(db.attachment());
    tx.executeImmediate("insert into t select rdb$relation_id from rdb$relations");
    Statement del(tx, "delete from t where id < :limite");
    del.bind("limite", 10);
    del.execute();
    Statement left(tx, "select count(*) from t where id < 10");
    left.execute();
    left.fetch();
    EXPECT_EQ(left.asInt(0), 0);
    EXPECT_EQ(del.rowsAffected(), 10);
}

TEST_F(StatementTest, UniqueViolationCarriesTheEngineMessage)
{
    runDdl(db.attachment(), "create table t (id integer not null, constraint pk_t primary key (id))");
    Transaction tx(db.attachment());
    Statement ins(tx, "insert into t values (:id)");
    ins.bind("id", 7);
    ins.execute();
    try {
        ins.execute();
        FAIL() << "a duplicate key was stored";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isUniqueViolation());
        EXPECT_FALSE(e.isLockConflict());
        EXPECT_EQ(e.sqlCode(), -803);
        EXPECT_EQ(e.message(), "violation of PRIMARY or UNIQUE KEY constraint \"PK_T\" on table \"T\"\n"
                               "-Problematic key value is (\"ID\" = 7)");
    }
}

TEST_F(StatementTest, DeletingAReferencedRowIsAForeignKeyViolation)
{
    runDdl(db.attachment(), "create table pai (id integer not null primary key)");
    runDdl(db.attachment(), "create table filho (id integer, pai_id integer,"
                            " constraint fk_filho_pai foreign key (pai_id) references pai (id))");
    Transaction tx(db.attachment());
    tx.executeImmediate("insert into pai values (1)");
    tx.executeImmediate("insert into filho values (1, 1)");
    try {
        tx.executeImmediate("delete from pai");
        FAIL() << "a referenced row was deleted";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isForeignKeyViolation());
        EXPECT_FALSE(e.isUniqueViolation());
        EXPECT_TRUE(e.message().startsWith("violation of FOREIGN KEY constraint \"FK_FILHO_PAI\" on table \"FILHO\""))
            << e.message().toStdString();
    }
}

TEST_F(StatementTest, ColumnsDescribeThemselves)
{
    runDdl(db.attachment(), "create table t (cod integer not null, nome varchar(30), preco numeric(15,4),"
                            " obs blob sub_type text)");
    Transaction tx(db.attachment());
    Statement q(tx, "select cod, nome as descricao, preco, obs, cod + 1 from t");
    ASSERT_EQ(q.columnCount(), 5);
    EXPECT_EQ(q.column(0).name, "COD");
    EXPECT_EQ(q.column(0).relation, "T");
    EXPECT_FALSE(q.column(0).nullable);
    EXPECT_EQ(q.column(0).type, ColumnInfo::Type::Integer);
    EXPECT_EQ(q.column(1).name, "NOME");
    EXPECT_EQ(q.column(1).alias, "DESCRICAO");
    EXPECT_EQ(q.column(1).length, 30);
    EXPECT_EQ(q.column(1).type, ColumnInfo::Type::Varchar);
    EXPECT_EQ(q.column(2).scale, 4);
    EXPECT_EQ(q.column(2).type, ColumnInfo::Type::BigInt);
    EXPECT_EQ(q.column(3).type, ColumnInfo::Type::Blob);
    EXPECT_EQ(q.column(3).subType, 1);
    EXPECT_EQ(q.columnIndex("descricao"), 1);
    EXPECT_EQ(q.columnIndex("nome"), 1);  // the field name finds it too
    EXPECT_EQ(q.columnIndex("nada"), -1);
    EXPECT_EQ(q.column(4).name, "ADD");  // the engine names expressions after their operator
    EXPECT_EQ(q.column(4).alias, "ADD");
    EXPECT_EQ(q.column(4).relation, "");
    EXPECT_TRUE(q.isSelect());
}

TEST_F(StatementTest, NamesAreFoundInAnyCaseAndSpelling)
{
    Transaction tx(db.attachment());
    Statement q(tx, "select 1 as \"Preço\", 2 as valor_b$ from rdb$database where :Nome_X = 1");
    q.bind(QStringLiteral("nome_x"), 1);
    q.execute();
    ASSERT_TRUE(q.fetch());
    EXPECT_EQ(q.asInt("Preço"), 1);                      // UTF-8 text
    EXPECT_EQ(q.asInt(QStringLiteral("PREÇO")), 1);      // UTF-16, other case
    EXPECT_EQ(q.asInt(QLatin1String("VALOR_B$")), 2);
    EXPECT_EQ(q.columnIndex(u"valor_b$"), 1);
    EXPECT_TRUE(q.hasParam("NOME_x"));
}

TEST_F(StatementTest, MisuseIsReportedNotUndefined)
{
    Transaction tx(db.attachment());
    Statement q(tx, "select 1 as um from rdb$database where 1 = :x");
    EXPECT_THROW(q.bind("y", 1), DbError);
    EXPECT_THROW(q.bind(1, 1), DbError);
    EXPECT_THROW(q.asInt("um"), DbError);  // no row yet
    q.bind("x", 1);
    q.execute();
    ASSERT_TRUE(q.fetch());
    EXPECT_THROW(q.asInt("dois"), DbError);
    EXPECT_THROW(q.asDate("um"), DbError);
    EXPECT_THROW(Statement(tx, "selec 1 from rdb$database"), DbError);
}

TEST_F(StatementTest, SurvivesItsTransactionAndRunsInTheNextOne)
{
    runDdl(db.attachment(), "create table t (id integer)");
    std::unique_ptr<Statement> ins;
    {
        Transaction first(db.attachment());
        ins = std::make_unique<Statement>(first, "insert into t values (:id)");
        ins->bind("id", 1);
        ins->execute();
        first.commit();
    }
    EXPECT_THROW(ins->execute(), DbError);  // its transaction is gone
    Transaction second(db.attachment());
    ins->setTransaction(second);
    ins->bind("id", 2);
    ins->execute();
    second.commit();
    Transaction check(db.attachment());
    Statement q(check, "select sum(id) from t");
    q.execute();
    q.fetch();
    EXPECT_EQ(q.asInt(0), 3);
}

TEST_F(StatementTest, TwoTransactionsOnOneAttachmentEachSeeTheirOwnWork)
{
    runDdl(db.attachment(), "create table t (id integer)");
    Transaction a(db.attachment());
    Transaction b(db.attachment());
    a.executeImmediate("insert into t values (1)");
    b.executeImmediate("insert into t values (2)");
    Statement qa(a, "select list(id) from t");
    Statement qb(b, "select list(id) from t");
    qa.execute();
    qa.fetch();
    qb.execute();
    qb.fetch();
    EXPECT_EQ(qa.asString(0), "1");
    EXPECT_EQ(qb.asString(0), "2");
    a.commit();
    b.rollback();
    Transaction check(db.attachment());
    Statement q(check, "select list(id) from t");
    q.execute();
    q.fetch();
    EXPECT_EQ(q.asString(0), "1");
}

TEST_F(StatementTest, AnOpenCursorEndsWithItsTransaction)
{
    Transaction tx(db.attachment());
    Statement q(tx, "select rdb$relation_name from rdb$relations");
    q.execute();
    ASSERT_TRUE(q.fetch());
    tx.commit();
    EXPECT_FALSE(q.fetch());
}
