#pragma once

#include <QList>
#include <cstdint>

namespace zv::sql {

// What a failed call says of the database itself. None: the statement or its
// row was refused (a key, a constraint, a value, a lock conflict, a
// deadlock), and the next statement may well succeed. The others: the
// database cannot go on, whatever is written to it.
enum class Breakdown {
    None,
    Storage,     // its file cannot be read or written (a full disk, an I/O error)
    Connection,  // the connection to it is lost, broken or refused
    Shutdown,    // it or the attachment was shut down, or its work cancelled from outside
    NoAnswer,    // its server gave no answer within the limit (Connection::answerLimit)
    Commit,      // it refused to commit the run transaction: what that held is lost
};

// Reads a Firebird status vector (IStatus::getErrors()): every error code in
// it counts, not only the first, as Firebird puts the general code first and
// the particular ones after it.
Breakdown breakdownOf(const intptr_t* errors);

// The error codes of a Firebird status vector, in their order, without the
// arguments (texts, numbers) that go with them. None for a null vector.
QList<intptr_t> errorCodes(const intptr_t* errors);

}  // namespace zv::sql
