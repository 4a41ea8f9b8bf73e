#include "platform/dataset/failures.h"

namespace zv::ds {

namespace {
FailureSink& sink() {
    static FailureSink instance;
    return instance;
}
}  // namespace

QList<Failure>& collectedFailures() {
    static QList<Failure> failures;
    return failures;
}

void setFailureSink(FailureSink s) {
    sink() = std::move(s);
}

FailureSink failureSink() {
    return sink();
}

QString describe(const Failure& failure) {
    return failure.table + QLatin1Char(' ') + failure.key + QStringLiteral(" - ") + failure.message;
}

void reportFailure(const Failure& failure) {
    reportFailure(sink(), failure);
}

void reportFailure(const FailureSink& s, const Failure& failure) {
    if (s)
        s(failure);
    else
        collectedFailures() << failure;
}

SinkGuard::SinkGuard(FailureSink s) : previous_(std::exchange(sink(), std::move(s))) {}

SinkGuard::~SinkGuard() {
    sink() = std::move(previous_);
}

}  // namespace zv::ds
