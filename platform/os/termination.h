#pragma once

#include <QObject>
#include <functional>

namespace zv::os {

// A request to end the process (SIGTERM, or SIGINT from a terminal) reaches a
// program as a call in its event loop, so it can close its windows as the
// operator would instead of dying in the middle of its work, and the database
// engine's own signal handlers never run.
//
// blockTerminationSignals() comes first in main(), before any thread exists,
// so every thread started later (Qt's, the database engine's) leaves the
// signals to the one thread that waits for them.
void blockTerminationSignals();
// Starts the waiting thread; the action runs in the context's thread.
void onTerminationRequest(QObject* context, std::function<void()> action);

}  // namespace zv::os
