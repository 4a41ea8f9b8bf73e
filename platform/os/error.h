#pragma once

#include <QString>
#include <stdexcept>

namespace zv {

// The one exception type the platform layers throw. The message is what the
// operator sees in the message dialog, so it is kept as a QString as well.
class Error : public std::runtime_error {
  public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const noexcept { return message_; }

  private:
    QString message_;
};

}  // namespace zv
