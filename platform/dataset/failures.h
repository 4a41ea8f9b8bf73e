#pragma once

#include <QList>
#include <QString>
#include <any>
#include <functional>
#include <utility>

namespace zv::ds {

// A change the database refused (or that touched no row) while a change log
// was applied. Refused changes are never silent: they all go to one sink.
struct Failure {
    QString table;
    QString key;      // "COLUMN=value" pairs of the row's key
    QString message;  // the database's own message
    // The row's key column values by column name, so a caller finds its own
    // row without reading them back out of the text.
    QList<std::pair<QString, QString>> keyValues;
    // Whatever the caller attached to the row when it posted it (what the
    // row came from); empty when nothing was attached.
    std::any origin;
};

// "TABLE KEY=value - message", as the operator reads it.
QString describe(const Failure& failure);

using FailureSink = std::function<void(const Failure&)>;

// Points the sink elsewhere (the error file during a run, the message dialog
// outside one); an empty sink brings back the default, which collects.
void setFailureSink(FailureSink sink);
FailureSink failureSink();  // the sink in place, to put it back later
void reportFailure(const Failure& failure);
// Through the given sink; an empty one collects, as the default does.
void reportFailure(const FailureSink& sink, const Failure& failure);
QList<Failure>& collectedFailures();  // what the default sink collected

// Puts a sink in place for as long as it lives and gives the one it found
// back however its scope ends, an exception included.
class SinkGuard {
  public:
    explicit SinkGuard(FailureSink sink);
    ~SinkGuard();
    SinkGuard(const SinkGuard&) = delete;
    SinkGuard& operator=(const SinkGuard&) = delete;

    // The sink it found, which it gives back: a sink in place of it may pass
    // failures on to it for as long as the guard lives.
    const FailureSink& previous() const { return previous_; }

  private:
    FailureSink previous_;
};

}  // namespace zv::ds
