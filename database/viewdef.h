#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "database/acesso.h"
#include "platform/dataset/clientdataset.h"
#include "platform/sql/parameters.h"

namespace zv {

class View;

// One call of a view's access operation: the code, the key values in the
// view's argument order and the answer, passed by reference.
struct Access {
    View& view;
    int code;
    QStringList keys;
    QString& ret;

    QString key(int i) const { return keys.value(i); }
    void answer(bool ok) { ret = ok ? QStringLiteral("OK") : QStringLiteral("99"); }
    void plain();  // the answer of the plain codes: "OK", or left as passed in some views
};

using Operation = std::function<void(Access&)>;

// Builds a command text and its parameters from the key values of a call.
using SelectBuilder = std::function<QString(const QStringList& keys, sql::Params& params)>;

// A view described as data: what its dataset chain reads, how its rows are
// ordered, which access codes it answers and how.
struct ViewDef {
    QString name{};     // dataset name, e.g. "zvtemp2"
    QString table{};    // table it reads and writes, e.g. "ZVTEMP2"
    QString command{};  // default command text
    QList<ds::FieldDef> fields{};
    QStringList index{};  // order of the rows in memory (the view's key)
    QStringList keys{};   // key columns in the order the access operation takes them
    // The table's key where the order the view reads its rows in is not it
    // (the schema takes it instead of the index).
    QStringList tableKey{};
    QString suffix{};            // message for codes outside the set: the code, then this
    bool silentUnknown = false;  // codes outside the set do nothing
    bool plainAnswersOk = true;  // plain codes answer "OK" (else they leave the answer)
    bool applyAtOnce = true;     // after-post and after-delete apply the change log
    bool applyOnClose = false;   // changes still logged are applied before the rows are dropped
    QSet<int> noPrologue{};      // codes that do not open the view first
    std::map<int, Operation> operations{};
    std::function<void(QStringList& keys)>
        prepareKeys{};  // adjusts the key values after the prologue
};

// A view of a table with its rows in the order of the key columns, which
// its access operation also takes in that order; codes outside its set do
// nothing. The conversion maps and the pay-item converter's tables.
ViewDef visao(const QString& name, const QString& table, const QString& command,
              QList<ds::FieldDef> fields, const QStringList& keys);

}  // namespace zv
