#pragma once

#include <QString>
#include <cstdint>

namespace zv::sql {

// A cause of a failure common enough to have a plain answer for the
// operator, who reads Firebird's own text only after it.
enum class Cause {
    Other,
    RowHeld,    // another program held or changed the row meanwhile (an update conflict)
    RowExists,  // the row is in the database already: a repeated run
    // Refused as a repeat only because another transaction wrote (or deleted)
    // a row of the same key and had not committed when the wait for it ran out.
    RowUncommitted,
    FileInUse,     // another program opened the file without the shared mode
    ServerSilent,  // the server took the connection and never answered
};

// Reads a Firebird status vector (IStatus::getErrors()) as breakdownOf does:
// the first code with a cause of its own decides. The client library reports
// a server that took the connection and never answered as one that rejected
// it; `connectTimedOut` (the connect ran out its time) tells the two apart.
Cause causeOf(const intptr_t* errors, bool connectTimedOut = false);

// Firebird answers a row whose key another transaction holds uncommitted, once
// the statement's wait for that transaction has run out, exactly as it answers
// a row committed long ago (the same codes, the same text): only the wait
// tells them apart. `lockWaitRanOut`: the statement waited as long as its
// transaction's lock wait.
Cause causeAfterWait(Cause cause, bool lockWaitRanOut);

// Firebird's text of a failure as this layer raises it: for a known cause,
// the operator's sentence (in the programs' language) on a line of its own
// before it, so that every message that shows the text, cut to the dialog's
// size or not, keeps what the operator can act on; the text alone otherwise.
QString explained(Cause cause, const QString& text);

}  // namespace zv::sql
