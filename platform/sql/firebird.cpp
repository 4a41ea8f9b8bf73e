/*
 * Gives the process one master interface, created on first call after configureEngine has prepared
 * the engine's configuration, and formats a failed call's status as trimmed text.
 */
#include "platform/sql/firebird.h"

#include "platform/sql/engineconfig.h"

namespace zv::sql {

Firebird::IMaster* master() {
    static Firebird::IMaster* instance = [] {
        configureEngine();
        return Firebird::fb_get_master_interface();
    }();
    return instance;
}

QString statusText(Firebird::IStatus* status) {
    char buffer[4096];
    master()->getUtilInterface()->formatStatus(buffer, sizeof buffer, status);
    return QString::fromUtf8(buffer).trimmed();
}

}  // namespace zv::sql
