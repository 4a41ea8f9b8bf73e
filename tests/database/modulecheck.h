#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include <memory>

#include "database/datamodule.h"
#include "database/schema.h"
#include "general/messages.h"
#include "platform/dataset/failures.h"
#include "platform/sql/connection.h"
#include "tests/support/testsupport.h"

// A fixture and checks for the tests of one data module: a new database
// with the tables of the module's views, the module on it, and the expected
// shapes of its views typed in from the table layouts.
namespace zv::test {

template <class Module>
class ModuleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db.setParameters(createEmbeddedDatabase(drive.path("dados.fdb")));
        db.connect();
        db.executeScript(tableScript(tablesOf(Module::viewDescriptors())));
        module = std::make_unique<Module>(&db);
        recordingPresenter().avisos.clear();
    }
    int count(const QString& table, const QString& where = "1=1") {
        return db.select(QStringLiteral("select count(*) from %1 where %2").arg(table, where))
            .rows[0][0]
            .toInt();
    }
    // The access operation of a view with the key values in the view's order.
    QString call(const QString& name, int code, const QStringList& keys, QString ret = "--") {
        module->view(name).acessa(code, keys, ret);
        return ret;
    }
    QString text(const QString& name, const QString& column) {
        return module->view(name).text(column);
    }
    int rows(const QString& name) { return module->view(name).data().recordCount(); }

    TempDrive drive;
    sql::Connection db;
    std::unique_ptr<Module> module;
    ds::FailureReceiver refused;  // what the database refused during the test
};

struct ViewShape {
    QString view;
    int columns;
    QString last;  // the last column, in the declared order
};

struct ColumnWidth {
    QString view, column;
    int width;
    bool required;
};

// The module has exactly these views; each opens and has its columns.
inline void expectShapes(DataModule& module, const QList<ViewShape>& shapes) {
    ASSERT_EQ(module.views().size(), shapes.size());
    for (const ViewShape& s : shapes) {
        View& v = module.view(s.view);
        v.abre();
        EXPECT_TRUE(v.data().active()) << s.view.toStdString();
        EXPECT_EQ(v.data().fieldCount(), s.columns) << s.view.toStdString();
        EXPECT_EQ(v.data().field(v.data().fieldCount() - 1).fieldName(), s.last);
    }
}

// Each column has its width and required flag in the view, and its width in
// the database's table.
inline void expectWidths(DataModule& module, sql::Connection& db,
                         const QList<ColumnWidth>& widths) {
    for (const ColumnWidth& w : widths) {
        const ds::Field& f = module.view(w.view).field(w.column);
        const std::string where = (w.view + ' ' + w.column).toStdString();
        EXPECT_EQ(f.size(), w.width) << where;
        EXPECT_EQ(f.required(), w.required) << where;
        const sql::Rows stored = db.select(
            "select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS r join RDB$FIELDS f on "
            "f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = :t and "
            "r.RDB$FIELD_NAME = :c",
            {{"t", module.view(w.view).def().table}, {"c", w.column}});
        ASSERT_EQ(stored.rows.size(), 1) << where;
        EXPECT_EQ(stored.rows[0][0].toInt(), w.width) << where;
    }
}

}  // namespace zv::test
