/*
 * Turns a Firebird status vector into a Cause, and turns a Cause into the text the operator reads.
 * causeOf finds the cause, causeAfterWait may turn a repeat into an uncommitted row once the lock
 * wait ran out, and explained puts the matching sentence before Firebird's text.
 */
#include "platform/sql/causes.h"

#include "platform/sql/breakdown.h"

#include <ibase.h>
#include <iberror.h>

namespace zv::sql {

namespace {

// Looks at one code; a rejected connect counts as a silent server only when the connect ran out
// its time.
Cause causeOfCode(intptr_t code, bool connectTimedOut) {
    switch (code) {
        // Firebird 3 gives it both when the wait for a row another
        // transaction holds ran out and when that transaction committed a
        // change to the row meanwhile.
        case isc_update_conflict:
            return Cause::RowHeld;
        case isc_unique_key_violation:  // a primary key or unique constraint
        case isc_no_dup:                // a unique index
            return Cause::RowExists;
        case isc_already_opened:
            return Cause::FileInUse;
        case isc_connect_reject:
            return connectTimedOut ? Cause::ServerSilent : Cause::Other;
        default:
            return Cause::Other;
    }
}

}  // namespace

Cause causeOf(const intptr_t* errors, bool connectTimedOut) {
    // Codes are read in order, and codes that map to Other are passed over. For example, a general
    // code followed by isc_no_dup gives RowExists. A null vector has no codes, so the result is
    // Other.
    for (const intptr_t code : errorCodes(errors))
        if (const Cause cause = causeOfCode(code, connectTimedOut); cause != Cause::Other)
            return cause;
    return Cause::Other;
}

Cause causeAfterWait(Cause cause, bool lockWaitRanOut) {
    // Only RowExists is changed; every other cause comes back as it was given.
    return cause == Cause::RowExists && lockWaitRanOut ? Cause::RowUncommitted : cause;
}

QString explained(Cause cause, const QString& text) {
    QString sentence;
    switch (cause) {
        case Cause::RowHeld:
            sentence = QStringLiteral(
                "Outro programa segurou ou alterou a linha enquanto ela era gravada.");
            break;
        case Cause::RowExists:
            sentence = QStringLiteral(
                "A linha já existe no banco (gravada antes, como numa conversão repetida).");
            break;
        case Cause::RowUncommitted:
            sentence = QStringLiteral(
                "Outro programa gravou ou excluiu esta linha e ainda não confirmou; "
                "tente de novo depois que ele terminar.");
            break;
        case Cause::FileInUse:
            sentence =
                QStringLiteral("Outro programa abriu o arquivo do banco sem o modo compartilhado.");
            break;
        case Cause::ServerSilent:
            sentence = QStringLiteral("O servidor não respondeu.");
            break;
        case Cause::Other:
            // With no sentence of its own, Other leaves Firebird's text exactly as it was.
            return text;
    }
    // An empty text leaves the sentence alone, with no trailing line break.
    return text.isEmpty() ? sentence : sentence + QLatin1Char('\n') + text;
}

}  // namespace zv::sql
