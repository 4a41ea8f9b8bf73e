#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace zv::ds {

// A line of a text file a row came from: the file's name, the line's number
// (0 for the file as a whole) and its text. A change applied later than its
// line (a batch) carries it, so its refusal is reported on that line.
struct SourceLine {
    QString file;
    int number = 0;
    QString text;
};

// A change the database refused (or that touched no row) while a change log
// was applied.
struct Failure {
    QString table;
    QString key;      // "COLUMN=value" pairs of the row's key
    QString message;  // the database's own message
    // The row's key column values by column name, so a caller finds its own
    // row without reading them back out of the text.
    QList<std::pair<QString, QString>> keyValues;
    // The line the poster said the row came from; none when it said nothing.
    std::optional<SourceLine> origin;
};

// "TABLE KEY=value - message", as the operator reads it; the second with
// another text in place of the database's message (such as that message
// put on one line).
QString describe(const Failure& failure);
QString describe(const Failure& failure, const QString& message);

// Receives the changes the database refuses while it lives: the error file
// for a run, the message dialog for a program, a list for a batch or a test.
// Refused changes are never silent, whichever way a change log is applied:
// they go to the receiver made last among those alive. A receiver may pass a
// refusal on to the one that was in place when it was made. With none alive
// a refusal goes to the program's warnings (standard error).
class FailureReceiver {
  public:
    using Handler = std::function<void(const Failure&)>;
    // One that keeps what it receives (received()).
    FailureReceiver();
    explicit FailureReceiver(Handler handler);
    // Gives the place back to the one it found, however its scope ends; one
    // that ends before a receiver made after it simply leaves the chain.
    ~FailureReceiver();
    FailureReceiver(const FailureReceiver&) = delete;
    FailureReceiver& operator=(const FailureReceiver&) = delete;

    // What a receiver without a handler kept, first first.
    QList<Failure>& received() { return received_; }
    const QList<Failure>& received() const { return received_; }
    // To the receiver that was in place when this one was made (the
    // warnings when there was none).
    void passOn(const Failure& failure) const;

  private:
    friend void reportFailure(const Failure& failure);
    void receive(const Failure& failure);

    Handler handler_;
    QList<Failure> received_;
    FailureReceiver* previous_;
};

// To the receiver in place.
void reportFailure(const Failure& failure);

}  // namespace zv::ds
