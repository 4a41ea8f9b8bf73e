#include "platform/sql/watchdog.h"

namespace zv::sql {

using Clock = std::chrono::steady_clock;

Watchdog::Watchdog(std::chrono::milliseconds limit, std::function<void()> abort)
    : limit_(limit), abort_(std::move(abort)), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

// The caller's side takes the lock only briefly and never wakes the thread:
// the thread sleeps at most one limit, and a call that started meanwhile is
// then timed from its start.
void Watchdog::enter() {
    const std::lock_guard lock(mutex_);
    if (calls_++ == 0) since_ = Clock::now();
}

void Watchdog::answered() {
    const std::lock_guard lock(mutex_);
    since_ = Clock::now();
}

void Watchdog::leave() {
    const std::lock_guard lock(mutex_);
    if (calls_ > 0) --calls_;
}

void Watchdog::watch() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (fired_ || calls_ == 0) {
            wake_.wait_for(lock, limit_);
            continue;
        }
        const Clock::time_point deadline = since_ + limit_;
        if (Clock::now() < deadline) {
            wake_.wait_until(lock, deadline);
            continue;
        }
        fired_ = true;
        abort_();
    }
}

}  // namespace zv::sql
