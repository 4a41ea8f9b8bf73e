#pragma once

#include <chrono>

#include "platform/sql/connection.h"

namespace zv::test {

// The answer limit of the connections made while it lives, and of the runs
// begun: a run waits half of it for a row another program holds.
class AnswerLimit {
  public:
    explicit AnswerLimit(std::chrono::milliseconds limit)
        : before_(sql::Connection::answerLimit()) {
        sql::Connection::setAnswerLimit(limit);
    }
    ~AnswerLimit() { sql::Connection::setAnswerLimit(before_); }
    AnswerLimit(const AnswerLimit&) = delete;
    AnswerLimit& operator=(const AnswerLimit&) = delete;

  private:
    std::chrono::milliseconds before_;
};

}  // namespace zv::test
