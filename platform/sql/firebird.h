#pragma once

// What every part of the connection needs of the Firebird client: its master
// interface, a status for each call, and the text of a failure. Only the
// files of this folder include it, and the benchmarks' direct use of the
// client library.

#include <firebird/Interface.h>

#include <QString>

namespace zv::sql {

// The client's master interface; the engine reads its configuration when
// first used.
Firebird::IMaster* master();

// Firebird's text of a failed call.
QString statusText(Firebird::IStatus* status);

// A status of its own for each call, disposed when the call ends.
class Status {
  public:
    Status() : status_(master()->getStatus()), wrapper_(status_) {}
    ~Status() { status_->dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
    Firebird::ThrowStatusWrapper* operator&() { return &wrapper_; }

  private:
    Firebird::IStatus* status_;
    Firebird::ThrowStatusWrapper wrapper_;
};

}  // namespace zv::sql
