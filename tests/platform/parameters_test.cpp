/*
 * Tests three text helpers of the sql layer: lookup in Name=Value parameter lines, rewriting of
 * :name parameters into ? marks, and splitting a script into statements.
 */
#include <gtest/gtest.h>

#include "platform/sql/parameters.h"
#include "platform/sql/script.h"

namespace zv::sql {
namespace {

// The value starts after the first '=' ("x=y" stays whole); a line without '=' is present with an
// empty value; an unknown name gives -1.
TEST(ParameterList, NamesWithoutRegardToCaseAndTheFirstLineWins) {
    const ParameterList p({"DriverName=Interbase", "database=a.fdb", "DataBase=b.fdb",
                           "Interbase TransIsolation=ReadCommited", "Password=x=y", "RoleName"});
    EXPECT_EQ(p.value("DATABASE"), "a.fdb");
    EXPECT_EQ(p.value("interbase transisolation"), "ReadCommited");
    EXPECT_EQ(p.value("Password"), "x=y");
    EXPECT_TRUE(p.contains("rolename"));
    EXPECT_EQ(p.value("RoleName"), "");
    EXPECT_EQ(p.indexOf("User_Name"), -1);
}

// Each :name becomes one mark and keeps its spelling, even when two names differ only in case.
// Quoted text, double-quoted names and both comment forms are left as written, and '' does not end
// a literal.
TEST(NamedParameters, BecomeMarksOutsideQuotesAndComments) {
    struct Case {
        QString command, text;
        QStringList names;
    } cases[] = {
        {"select * from T where A=:xAnoMes and B = :XANOMES",
         "select * from T where A=? and B = ?",
         {"xAnoMes", "XANOMES"}},
        {"select ':nao' from T where \"C:x\"=:p1 -- :c\n/* :d */",
         "select ':nao' from T where \"C:x\"=? -- :c\n/* :d */",
         {"p1"}},
        {"select 'it''s :x' from T", "select 'it''s :x' from T", {}},
    };
    for (const Case& c : cases) {
        const ParsedCommand parsed = parseNamedParameters(c.command);
        EXPECT_EQ(parsed.text, c.text);
        EXPECT_EQ(parsed.names, c.names);
    }
}

// The SET TERM lines are dropped and only switch the terminator; terminators inside comments and
// literals do not split.
TEST(Script, SplitsAtTerminatorsAndHonoursSetTerm) {
    const QString script =
        "CREATE TABLE A (X VARCHAR(5));\n"
        "-- a comment; with a terminator\n"
        "INSERT INTO A VALUES ('a;b');\n"
        "SET TERM ^ ;\n"
        "CREATE PROCEDURE P AS BEGIN EXIT; END^\n"
        "SET TERM ; ^\n"
        "COMMIT;";
    EXPECT_EQ(splitScript(script),
              QStringList({"CREATE TABLE A (X VARCHAR(5))", "INSERT INTO A VALUES ('a;b')",
                           "CREATE PROCEDURE P AS BEGIN EXIT; END", "COMMIT"}));
}

}  // namespace
}  // namespace zv::sql
