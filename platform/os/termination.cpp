/*
 * Turns SIGTERM and SIGINT into queued calls. The signals are blocked, and a detached thread waits
 * for them with sigwait, posting the action to the context's thread on each one.
 */
#include "platform/os/termination.h"

#include <pthread.h>
#include <QMetaObject>
#include <QPointer>
#include <csignal>
#include <thread>

namespace zv::os {

namespace {

sigset_t terminationSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

}  // namespace

void blockTerminationSignals() {
    const sigset_t set = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void onTerminationRequest(QObject* context, std::function<void()> action) {
    blockTerminationSignals();
    QPointer<QObject> target(context);
    std::thread([target, action = std::move(action)] {
        const sigset_t set = terminationSignals();
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) != 0) return;
            // The thread ends once the context is destroyed, so no call is posted to a deleted
            // object.
            if (!target) return;
            QMetaObject::invokeMethod(target.data(), action, Qt::QueuedConnection);
        }
    }).detach();
}

}  // namespace zv::os
