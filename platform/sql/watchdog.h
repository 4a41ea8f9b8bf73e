#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zv::sql {

// Watches the calls a connection makes to its server from a thread of its
// own, and runs the abort action once when a call has had no answer for the
// limit. The action is all the thread ever does; it runs while no call can
// end, so the attachment it ends is still there. The calls themselves stay on
// the caller's thread.
class Watchdog {
  public:
    Watchdog(std::chrono::milliseconds limit, std::function<void()> abort);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // A call starts; calls may nest, the outermost one is timed.
    void enter();
    // The call got an answer (a row of many): its time starts again.
    void answered();
    // The call is over; once this returns, the abort action does not run for it.
    void leave();
    // The abort action ran: the connection is closed on our side.
    bool fired() const { return fired_; }
    std::chrono::milliseconds limit() const { return limit_; }

  private:
    void watch();

    const std::chrono::milliseconds limit_;
    std::function<void()> abort_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::chrono::steady_clock::time_point since_;
    int calls_ = 0;
    bool stop_ = false;
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

}  // namespace zv::sql
