#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace zv::ds {

// A change the database refused (or that touched no row) while a change log
// was applied. Refused changes are never silent: they all go to one sink.
struct Failure {
    QString table;
    QString key;      // "COLUMN=value" pairs of the row's key
    QString message;  // the database's own message
};

// "TABLE KEY=value - message", as the operator reads it.
QString describe(const Failure& failure);

using FailureSink = std::function<void(const Failure&)>;

// Points the sink elsewhere (the error file during a run, the message dialog
// outside one); an empty sink brings back the default, which collects.
void setFailureSink(FailureSink sink);
FailureSink failureSink();  // the sink in place, to put it back later
void reportFailure(const Failure& failure);
QList<Failure>& collectedFailures();  // what the default sink collected

}  // namespace zv::ds
