#include "data/fb/sqlparams.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(SqlParams, NamedParametersBecomePositions)
{
    struct Case { const char* behaviour; QString sql; QString expected; QStringList names; };
    const Case cases[] = {
        {"names turn into ? in order",
         "select * from t where a = :a and b = :B", "select * from t where a = ? and b = ?", {"A", "B"}},
        {"a repeated name fills every position",
         "update t set x = :v where y = :v", "update t set x = ? where y = ?", {"V", "V"}},
        {"plain ? markers keep their place",
         "insert into t values (?, :x, ?)", "insert into t values (?, ?, ?)", {"", "X", ""}},
        {"names may hold digits, _ and $",
         "select :p_1$x from rdb$database", "select ? from rdb$database", {"P_1$X"}},
        {"a string literal keeps ':x'",
         "select ':x' || :y from rdb$database", "select ':x' || ? from rdb$database", {"Y"}},
        {"a doubled quote stays inside the literal",
         "select 'it''s :x', :y from t", "select 'it''s :x', ? from t", {"Y"}},
        {"an alternative quoted literal keeps its text",
         "select q'{a ' :x}', :y from t", "select q'{a ' :x}', ? from t", {"Y"}},
        {"a quoted identifier keeps its colon",
         "select \"A:B\" from t where c = :c", "select \"A:B\" from t where c = ?", {"C"}},
        {"line comments keep their text",
         "select a -- where :x\nfrom t where b = :b", "select a -- where :x\nfrom t where b = ?", {"B"}},
        {"block comments keep their text",
         "select /* :x */ a from t where b = :b", "select /* :x */ a from t where b = ?", {"B"}},
        {"times in literals are not parameters",
         "select cast('10:30' as time) from rdb$database", "select cast('10:30' as time) from rdb$database", {}},
        {"a word ending in 'as' never ends a header",
         "select alias, :p as x from t", "select alias, ? as x from t", {"P"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const SqlParams p = SqlParams::parse(c.sql);
        EXPECT_EQ(p.sql, c.expected);
        EXPECT_EQ(p.names, c.names);
    }
}

TEST(SqlParams, PsqlBodiesKeepTheirVariables)
{
    struct Case { const char* behaviour; QString sql; QString expected; QStringList names; };
    const QString body = QStringLiteral(" as declare v int; begin select x from t into :v; suspend; end");
    const Case cases[] = {
        {"EXECUTE BLOCK converts its header only",
         "execute block (a int = :a, b varchar(10) = :b) returns (r int)" + body,
         "execute block (a int = ?, b varchar(10) = ?) returns (r int)" + body, {"A", "B"}},
        {"EXECUTE BLOCK without parameters keeps its body",
         "EXECUTE BLOCK RETURNS (r int)" + body, "EXECUTE BLOCK RETURNS (r int)" + body, {}},
        {"CREATE PROCEDURE keeps everything",
         "create procedure p (a int) returns (b int)" + body, "create procedure p (a int) returns (b int)" + body, {}},
        {"CREATE OR ALTER TRIGGER keeps everything",
         "create or alter trigger tr for t before insert" + body, "create or alter trigger tr for t before insert" + body, {}},
        {"RECREATE FUNCTION keeps everything",
         "recreate function f (a int) returns int" + body, "recreate function f (a int) returns int" + body, {}},
        {"ALTER PROCEDURE after a comment keeps everything",
         "/* upgrade */ alter procedure p returns (b int)" + body, "/* upgrade */ alter procedure p returns (b int)" + body, {}},
        {"CREATE TABLE is plain SQL",
         "create table t (a int default 0)", "create table t (a int default 0)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const SqlParams p = SqlParams::parse(c.sql);
        EXPECT_EQ(p.sql, c.expected);
        EXPECT_EQ(p.names, c.names);
    }
}
