/*
 * Exercises the Tzvmtab2 module's ten views on the database of the ModuleTest fixture. Each test
 * first inserts raw rows with SQL, then drives a view through numbered access codes with call, and
 * checks four things: the answer string, the text of the current row, the view's row count and the
 * table contents. Calls run in sequence, so an earlier code opens or positions the view that a
 * later setText and posting code act on. Positioning results persist on the view across codes, and
 * in one case across close and open.
 */
#include <gtest/gtest.h>

#include "database/zvdtab2.h"
#include "tests/database/modulecheck.h"

namespace zv {
namespace {

// Adds only a raw-insert helper; module, db, call, text, rows, count and refused come from
// test::ModuleTest.
class Tab2Test : public test::ModuleTest<Tzvmtab2> {
  protected:
    void insert(const QString& table, const QString& values) {
        // The table argument is placed verbatim before VALUES, so it may carry a column list, as
        // in "ZVTINS (ANOMES, SALMIN1)". Values are not quoted here, so callers pass SQL literals
        // with their own quotes.
        db.execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, values));
    }
};

TEST_F(Tab2Test, EveryViewOpensOnANewDatabaseWithItsColumns) {
    test::expectShapes(*module, {{"zvtins", 29, "VALAUX6"},
                                 {"zvtirf", 24, "VALAUX6"},
                                 {"zvtfpa", 6, "PERAUT"},
                                 {"zvtter", 4, "PERTER"},
                                 {"zvtind", 2, "DESCRI"},
                                 {"zvtimp", 7, "IMPRE4"},
                                 {"zvtsel", 3, "DESSEL"},
                                 {"zvtsel2", 4, "DESSEL"},
                                 {"zvtcla", 17, "CLAQUE"},
                                 {"zvtrsp", 18, "CNVCGE"}});
    // ANOMES is 8 wide on zvtins but 6 on zvtfpa, matching the hyphenless year-months such as
    // 200401 that the zvtfpa rows below use.
    test::expectWidths(*module, db,
                       {
                           {"zvtins", "ANOMES", 8, true},
                           {"zvtins", "SALMIN2", 15, false},
                           {"zvtins", "PRINS4", 6, false},
                           {"zvtins", "SAT25A", 6, false},
                           {"zvtirf", "DEIRF3", 15, false},
                           {"zvtirf", "PRIRF5", 6, false},
                           {"zvtfpa", "ANOMES", 6, true},
                           {"zvtfpa", "PEREMP", 5, false},
                           {"zvtter", "CODTER", 4, true},
                           {"zvtind", "INDICE", 10, true},
                           {"zvtimp", "IMPRE0", 80, false},
                           {"zvtsel", "GRUREL", 1, true},
                           {"zvtsel2", "SEQSEL", 4, true},
                           {"zvtcla", "DESCLA", 60, false},
                           {"zvtcla", "CAMPO6", 8, false},
                           {"zvtrsp", "E-MAIL", 40, false},
                           {"zvtrsp", "NUMCEP", 6, false},
                       });
    // CDFPAS is declared but hidden while PEREMP shows, so changing visibility in the view
    // declaration fails here.
    EXPECT_FALSE(module->view("zvtfpa").field("CDFPAS").visible);
    EXPECT_TRUE(module->view("zvtfpa").field("PEREMP").visible);
}

TEST_F(Tab2Test, AColumnWithAHyphenIsInsertedUpdatedAndDeleted) {
    // Code 22 with key 0001 starts a new row that code 21 posts after E-MAIL is set.
    EXPECT_EQ(call("zvtrsp", 22, {"0001"}), "OK");
    module->view("zvtrsp").setText("E-MAIL", "rh@empresa.com");
    EXPECT_EQ(call("zvtrsp", 21, {}), "OK");
    // The column must be quoted in SQL, since an unquoted E-MAIL parses as E minus MAIL.
    EXPECT_EQ(db.select("select \"E-MAIL\" from ZVTRSP where CODRSP='0001'").rows[0][0],
              "rh@empresa.com");

    // Closing and finding the key again with code 12 makes the update work on a row read back from
    // the table rather than the one just posted.
    module->fecha_zvtrsp();
    EXPECT_EQ(call("zvtrsp", 12, {"0001"}), "OK");
    call("zvtrsp", 31, {});
    module->view("zvtrsp").setText("E-MAIL", "dp@empresa.com");
    call("zvtrsp", 21, {});
    EXPECT_EQ(db.select("select \"E-MAIL\" from ZVTRSP where CODRSP='0001'").rows[0][0],
              "dp@empresa.com");

    EXPECT_EQ(call("zvtrsp", 24, {}), "OK");  // browse: deletes the row
    EXPECT_EQ(count("ZVTRSP"), 0);
    // The delete went through without anything reaching refused.
    EXPECT_TRUE(refused.received().isEmpty());
    // Once the row is gone the same lookup answers "99", the not-found answer used throughout.
    EXPECT_EQ(call("zvtrsp", 12, {"0001"}), "99");
}

TEST_F(Tab2Test, TheBandsInForceAtAYearMonthRestrictTheView) {
    for (const char* table : {"ZVTINS", "ZVTIRF"}) {
        // Only ANOMES is given, which is all these lookups read.
        db.execute(QStringLiteral("INSERT INTO %1 (ANOMES) VALUES ('2004-01')").arg(table));
        db.execute(QStringLiteral("INSERT INTO %1 (ANOMES) VALUES ('2005-06')").arg(table));
    }
    struct Case {
        QString view;
        int code;
        QString anomes, answer, current;
        int rows;
    } cases[] = {
        {"zvtins", 15, "2005-01", "OK", "2004-01", 1},
        {"zvtins", 15, "2006-01", "OK", "2005-06", 2},
        {"zvtins", 15, "2005-06", "OK", "2005-06", 2},
        {"zvtins", 15, "2003-12", "99", "", 0},
        {"zvtirf", 16, "2005-01", "OK", "2004-01", 1},
        {"zvtirf", 16, "2003-12", "99", "", 0},
    };
    // Each lookup takes the latest row not after the year-month, and the view keeps every row up
    // to it. At 2005-01 that is 2004-01 with 1 row. At 2005-06 or later it is 2005-06 with 2 rows.
    // At 2003-12 nothing precedes, giving "99", no current row and 0 rows.
    for (const Case& c : cases) {
        // zvtins is reached with code 15 and zvtirf with 16; the year-month is streamed so a
        // failing case names itself.
        EXPECT_EQ(call(c.view, c.code, {c.anomes}), c.answer) << c.anomes.toStdString();
        EXPECT_EQ(text(c.view, "ANOMES"), c.current);
        EXPECT_EQ(rows(c.view), c.rows);
    }
    // The restriction stays across close and open.
    module->fecha_zvtirf();
    // The last zvtirf lookup was 2003-12, and reopening still shows 0 rows, so the view keeps its
    // restriction rather than re-reading the whole table.
    module->abre_zvtirf();
    EXPECT_EQ(rows("zvtirf"), 0);
}

TEST_F(Tab2Test, ANewYearMonthVersionStartsAsACopyOfTheRowInForce) {
    // '0000-00' marks the initial row, which posicao_atual_zvtins reports as "Inicial" rather than
    // the year-month.
    insert("ZVTINS (ANOMES, SALMIN1)", "'0000-00', '350,00'");
    QString posicao;
    // Code 44 takes no key here and lands on the only row.
    EXPECT_EQ(call("zvtins", 44, {}), "OK");
    module->posicao_atual_zvtins(posicao);
    EXPECT_EQ(posicao, "Inicial");
    // duplica_zvtins starts a new row as a copy of the current one, so only ANOMES is changed
    // before posting. Two rows with SALMIN1 '350,00' afterwards prove the value was carried over.
    module->duplica_zvtins();
    module->view("zvtins").setText("ANOMES", "2008-03");
    EXPECT_EQ(call("zvtins", 21, {}), "OK");
    module->posicao_atual_zvtins(posicao);
    EXPECT_EQ(posicao, "2008-03");
    EXPECT_EQ(count("ZVTINS", "SALMIN1='350,00'"), 2);
}

TEST_F(Tab2Test, ContributionRatesFallBackToTheEarliestRowOfTheClass) {
    for (const char* row : {"'0001','200401','0010','20,00','20,00','15,00'",
                            "'0001','200506','0011','22,00','20,00','15,00'",
                            "'0002','200801','0020','25,00','20,00','15,00'"})
        insert("ZVTFPA", row);
    for (const char* row : {"'0001','0007','200401','2,50'", "'0001','0007','200506','2,70'",
                            "'0001','0008','200301','1,00'", "'0002','0007','200101','9,00'"})
        insert("ZVTTER", row);
    struct Case {
        QString view;
        QStringList keys;
        QString answer, current;
        int rows;
    } cases[] = {
        {"zvtfpa", {"0001", "200412"}, "OK", "200401", 1},
        {"zvtfpa", {"0001", "200312"}, "OK", "200401", 2},  // only later rows: the earliest
        {"zvtfpa", {"0003", "200412"}, "99", "", 0},
        // Longer than the columns: an equality finds nothing, "<=" compares
        // the whole text ("2004-12" lies below every "2004.." row).
        {"zvtfpa", {"00012", "200412"}, "99", "", 0},
        {"zvtfpa", {"0001", "2004-12"}, "OK", "200401", 2},
        {"zvtter", {"0001", "0007", "2099-12"}, "OK", "200506", 2},
        {"zvtter", {"0001", "0007", "209912"}, "OK", "200506", 2},
        {"zvtter", {"0001", "0007", "200001"}, "OK", "200401", 2},
        {"zvtter", {"0001", "0009", "209912"}, "99", "", 0},
    };
    // For class 0001 at 200412, row 200401 is in force and the view holds it alone. At 200312 no
    // row precedes, so the earliest, 200401, answers and the view holds both rows of the class.
    // For zvtter, "2099-12" compares above "200506" character by character ('9' > '0' at the
    // third), so 200506 is in force.
    for (const Case& c : cases) {
        EXPECT_EQ(call(c.view, 16, c.keys), c.answer) << c.keys.join(' ').toStdString();
        EXPECT_EQ(text(c.view, "ANOMES"), c.current) << c.keys.join(' ').toStdString();
        EXPECT_EQ(rows(c.view), c.rows) << c.keys.join(' ').toStdString();
    }

    // descreve builds its text from the current row, so the view is positioned on 0001 at 200412
    // first.
    call("zvtfpa", 16, {"0001", "200412"});
    QString texto;
    module->descreve_zvtfpa(texto);
    EXPECT_EQ(texto, "Empresa = 20,00% Pró-labore = 20,00% Autônomos = 15,00%");
    call("zvtter", 16, {"0001", "0007", "209912"});
    module->descreve_zvtter(texto);
    EXPECT_EQ(texto, "Teceiros = 2,70");
}

TEST_F(Tab2Test, TheGroupIsTheFirstCharacterOfTheFirstValue) {
    for (const char* row : {"'R','0001','a'", "'R','0002','b'", "'S','0001','c'"})
        insert("ZVTSEL", row);
    for (const char* row : {"'R','0001','a'", "'S','0001','c'"})
        insert("ZVTCLA (GRUREL, CODCLA, DESCLA)", row);
    struct Case {
        QString view, code, text;
        int group, all;
    } cases[] = {{"zvtsel", "CODSEL", "DESSEL", 2, 3}, {"zvtcla", "CODCLA", "DESCLA", 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view.toStdString());
        // Code 13 with "Selecao" keeps only its first letter, so GRUREL is S. "x" looks in group
        // x, which has no code 0001, so it answers "99".
        EXPECT_EQ(call(c.view, 13, {"Selecao", "0001"}), "OK");
        EXPECT_EQ(text(c.view, "GRUREL"), "S");
        EXPECT_EQ(call(c.view, 13, {"x", "0001"}), "99");
        // Code 52 with "Relatorio" narrows the view to group R, two rows on zvtsel and one on
        // zvtcla. Code 53 then brings back every row.
        EXPECT_EQ(call(c.view, 52, {"Relatorio", ""}), "OK");
        EXPECT_EQ(text(c.view, "GRUREL"), "R");
        EXPECT_EQ(rows(c.view), c.group);
        EXPECT_EQ(call(c.view, 53, {}), "OK");
        EXPECT_EQ(rows(c.view), c.all);
        // Code 22 with "Texto" starts a row in group T with code 0009; the count after posting
        // finds exactly that row with the new text.
        EXPECT_EQ(call(c.view, 22, {"Texto", "0009"}), "OK");
        module->view(c.view).setText(c.text, "nova");
        EXPECT_EQ(call(c.view, 21, {}), "OK");
        EXPECT_EQ(count(c.view.toUpper(),
                        "GRUREL='T' and " + c.code + "='0009' and " + c.text + "='nova'"),
                  1);
    }
}

TEST_F(Tab2Test, SelectionListDeletionTakesTheGroupAndCodeAnd53TheGroup) {
    for (const char* row :
         {"'R','0001','0001','a'", "'R','0001','0002','b'", "'R','0001','0003','c'",
          "'R','0002','0001','d'", "'S','0001','0001','e'"})
        insert("ZVTSEL2", row);
    EXPECT_EQ(call("zvtsel2", 23, {"", "0001", ""}), "OK");  // no group: nothing goes
    EXPECT_EQ(count("ZVTSEL2"), 5);
    // With "Rel" the group is R, so the three R rows with CODSEL 0001 (line codes 0001, 0002 and
    // 0003) are deleted and 5 − 3 = 2 rows remain.
    EXPECT_EQ(call("zvtsel2", 23, {"Rel", "0001", ""}), "OK");
    EXPECT_EQ(rows("zvtsel2"), 0);  // stays on the emptied selection
    EXPECT_EQ(count("ZVTSEL2"), 2);
    EXPECT_EQ(count("ZVTSEL2", "GRUREL='R' and CODSEL='0001'"), 0);
    EXPECT_TRUE(refused.received().isEmpty());

    // Code 53 with "Rel" shows all of group R, which now holds only CODSEL 0002.
    EXPECT_EQ(call("zvtsel2", 53, {"Rel"}), "OK");
    EXPECT_EQ(rows("zvtsel2"), 1);
    EXPECT_EQ(text("zvtsel2", "CODSEL"), "0002");
    // Code 52 with group S and code 0001 lands on the single S row, whose DESSEL is "e".
    EXPECT_EQ(call("zvtsel2", 52, {"S", "0001"}), "OK");
    EXPECT_EQ(text("zvtsel2", "DESSEL"), "e");
    // 41 past the last row of the view answers "99".
    EXPECT_EQ(call("zvtsel2", 41, {}), "99");
}

TEST_F(Tab2Test, CodesOutsideTheSetShowTheCodeAndTheViewAndLeaveTheAnswer) {
    struct Case {
        QString view;
        int code;
        QString message;
    } cases[] = {{"zvtins", 12, "12- ZvtIns"}, {"zvtirf", 15, "15- ZvtIrf"},
                 {"zvtfpa", 21, "21- ZvtFpa"}, {"zvtter", 41, "41- ZvtTer"},
                 {"zvtsel", 55, "55- ZvtSel"}, {"zvtrsp", 52, "52- ZvtRsp"}};
    for (const Case& c : cases) {
        // The preset answer "xx" must come back untouched. The first warning reads the code
        // followed by the view's label.
        EXPECT_EQ(call(c.view, c.code, {"0001", "0001", "0001"}, "xx"), "xx");
        EXPECT_EQ(recordingPresenter().avisos.value(0), c.message);
        EXPECT_TRUE(module->view(c.view).data().active());  // the view was opened first
        recordingPresenter().avisos.clear();
    }
}

TEST_F(Tab2Test, FechaArquivosLeavesTheResponsiblePartiesOpen) {
    for (View* v : module->views())
        v->abre();
    module->fecha_arquivos();
    // After fecha_arquivos only zvtrsp is still active; each other view, opened just before, is
    // closed.
    for (View* v : module->views())
        EXPECT_EQ(v->data().active(), v->name() == "zvtrsp") << v->name().toStdString();
}

}  // namespace
}  // namespace zv
