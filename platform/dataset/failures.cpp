/*
 * Keeps the live receivers as a chain through one file-scope pointer: each constructor makes
 * itself current and remembers the one before, and the destructor unlinks it, whether it sits on
 * top or deeper in the chain. reportFailure hands a refusal to the top receiver, which calls its
 * handler or keeps the refusal; with no receiver, and at the bottom for passOn, the text goes to
 * qWarning.
 */
#include "platform/dataset/failures.h"

#include <QtGlobal>

namespace zv::ds {

namespace {

// The receiver made last among those alive; each one links the one it found.
FailureReceiver* current = nullptr;

void warn(const Failure& failure) {
    qWarning("%s", qUtf8Printable(QStringLiteral("Gravação recusada: ") + describe(failure)));
}

}  // namespace

QString describe(const Failure& failure) {
    return describe(failure, failure.message);
}

QString describe(const Failure& failure, const QString& message) {
    return failure.table + QLatin1Char(' ') + failure.key + QStringLiteral(" - ") + message;
}

FailureReceiver::FailureReceiver() : FailureReceiver(Handler()) {}

FailureReceiver::FailureReceiver(Handler handler)
    : handler_(std::move(handler)), previous_(std::exchange(current, this)) {}

FailureReceiver::~FailureReceiver() {
    if (current == this) {
        current = previous_;
        return;
    }
    // Not on top: the receiver that links this one is relinked past it, so the receivers made
    // later keep a valid chain.
    for (FailureReceiver* r = current; r; r = r->previous_)
        if (r->previous_ == this) {
            r->previous_ = previous_;
            return;
        }
}

void FailureReceiver::receive(const Failure& failure) {
    if (handler_)
        handler_(failure);
    else
        received_ << failure;
}

void FailureReceiver::passOn(const Failure& failure) const {
    if (previous_)
        previous_->receive(failure);
    else
        warn(failure);
}

void reportFailure(const Failure& failure) {
    if (current)
        current->receive(failure);
    else
        warn(failure);
}

}  // namespace zv::ds
