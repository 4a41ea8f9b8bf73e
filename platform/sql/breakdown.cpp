/*
 * Sorts a database status vector, by its error codes, into storage, connection or shutdown
 * failures, or none. errorCodes pulls the codes out of the tagged vector, and breakdownOf answers
 * the kind of the first code that has one.
 */
#include "platform/sql/breakdown.h"

#include <ibase.h>
#include <iberror.h>

namespace zv::sql {

namespace {

Breakdown kindOf(intptr_t code) {
    switch (code) {
        case isc_io_error:
        case isc_io_create_err:
        case isc_io_open_err:
        case isc_io_close_err:
        case isc_io_read_err:
        case isc_io_write_err:
        case isc_io_access_err:
        case isc_io_32bit_exceeded_err:
        case isc_read_only_database:
            return Breakdown::Storage;
        case isc_network_error:
        case isc_net_read_err:
        case isc_net_write_err:
        case isc_net_connect_err:
        case isc_net_server_shutdown:
        case isc_lost_db_connection:
        case isc_conn_lost:
        case isc_connect_reject:
        case isc_bad_db_handle:
        case isc_unavailable:
            return Breakdown::Connection;
        case isc_shutdown:
        case isc_shutinprog:
        case isc_att_shutdown:
        case isc_cancelled:
            return Breakdown::Shutdown;
        default:
            return Breakdown::None;
    }
}

}  // namespace

Breakdown breakdownOf(const intptr_t* errors) {
    // The codes are checked in order, so a connection code ahead of a storage code answers
    // Connection.
    for (const intptr_t code : errorCodes(errors))
        if (const Breakdown kind = kindOf(code); kind != Breakdown::None) return kind;
    return Breakdown::None;
}

QList<intptr_t> errorCodes(const intptr_t* errors) {
    QList<intptr_t> codes;
    // A null vector gives no codes, so breakdownOf answers None.
    if (!errors) return codes;
    for (const intptr_t* p = errors; *p != isc_arg_end;) {
        // Each entry is a tag followed by its arguments. Stepping over the arguments by tag keeps
        // the walk on the next tag, and only gds entries carry error codes.
        const intptr_t tag = *p++;
        switch (tag) {
            case isc_arg_gds:
                codes << *p++;
                break;
            case isc_arg_cstring:  // a length and a pointer
                p += 2;
                break;
            default:  // one argument: a text, a number or an operating system's code
                ++p;
                break;
        }
    }
    return codes;
}

}  // namespace zv::sql
