#pragma once

// The input and output messages of a prepared statement. Every item crosses
// as a nullable VARCHAR in UTF-8 and the engine converts to and from the
// column's own type and character set; dates cross as "YYYY-MM-DD" and are
// "dd/mm/yyyy" in the program.

#include <firebird/Interface.h>

#include <QString>
#include <QStringList>
#include <vector>

namespace zv::sql {

struct MessageField {
    unsigned offset = 0;
    unsigned nullOffset = 0;
    unsigned length = 0;      // bytes the item holds
    unsigned characters = 0;  // what the statement takes, for a text (0: not a text)
    bool date = false;
};

class Message {
  public:
    Message() = default;
    ~Message();
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    // Our form of the statement's message: every item a VARCHAR in UTF-8.
    void build(Firebird::IMessageMetadata* original);

    Firebird::IMessageMetadata* metadata() const { return metadata_; }
    unsigned length() const { return length_; }
    size_t size() const { return fields_.size(); }
    const MessageField& field(size_t i) const { return fields_[i]; }
    const QStringList& names() const { return names_; }

    bool isNull(const unsigned char* buffer, size_t i) const {
        return *reinterpret_cast<const short*>(buffer + fields_[i].nullOffset) != 0;
    }
    // A null QString is NULL; an empty text is empty, not NULL (a date's
    // empty text and "00/00/0000" are no date: NULL). A text equal to
    // `same` (the item of the row read before) is that text, shared.
    QString read(const unsigned char* buffer, size_t i, const QString* same = nullptr) const;
    // Raises Error when the value does not fit the item.
    void write(unsigned char* buffer, size_t i, const QString& value) const;

  private:
    Firebird::IMessageMetadata* metadata_ = nullptr;
    unsigned length_ = 0;
    std::vector<MessageField> fields_;
    QStringList names_;
};

}  // namespace zv::sql
