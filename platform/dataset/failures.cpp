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
    if (sink())
        sink()(failure);
    else
        collectedFailures() << failure;
}

}  // namespace zv::ds
