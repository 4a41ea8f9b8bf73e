#pragma once

#include "converter/zvuini.h"
#include "database/zvddad.h"
#include "database/zvdtab.h"
#include "general/dialogpresenter.h"

namespace zv {

// The data converter: every form and data module, each created once, in
// this order, and kept until the program ends. The window comes first, so it
// is the program's main window; all of them exist before it is first shown.
// The program installs the dialogs as the presenter of the messages.
class Aplicacao {
  public:
    Aplicacao();
    ~Aplicacao();
    Aplicacao(const Aplicacao&) = delete;
    Aplicacao& operator=(const Aplicacao&) = delete;

    Tzvfini Zvfini;            // main window
    DialogPresenter dialogos;  // xxfdir, xxfmsg3, xxfmsg1, xxfmsg2
    TZvmdad Zvmdad;            // connections and conversion maps
    TZvmTab ZvmTab;            // code tables
    // Still to come, in this order, on the data connection: Tzvmtab2 zvmtab2
    // (date-effective parameter tables), TZvmCad ZvmCad (employee register),
    // TZvmMov ZvmMov (movements).
};

}  // namespace zv
