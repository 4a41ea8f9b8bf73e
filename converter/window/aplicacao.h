#pragma once

#include <memory>

#include "converter/engine/runstate.h"
#include "converter/window/zvuini.h"
#include "database/zvdcad.h"
#include "database/zvddad.h"
#include "database/zvdmov.h"
#include "database/zvdtab.h"
#include "database/zvdtab2.h"
#include "general/dialogpresenter.h"
#include "general/falhas.h"
#include "platform/dataset/failures.h"

namespace zv {

// The data converter: every form and data module, each created once, in
// this order, and kept until the program ends. The window comes first, so it
// is the program's main window; all of them exist before it is first shown.
// The program installs the dialogs as the presenter of the messages. The
// state the converter's routines share comes before them all.
//
// At the end the window goes first: its pages and its conversion engine use
// the data modules up to their last moment, so they must still be there.
// The other members then go in the reverse of their creation.
class Aplicacao {
  public:
    Aplicacao();
    ~Aplicacao();
    Aplicacao(const Aplicacao&) = delete;
    Aplicacao& operator=(const Aplicacao&) = delete;

    RunState estado;

  private:
    std::unique_ptr<Tzvfini> janela_;  // made first, ended first

  public:
    Tzvfini& Zvfini;           // main window
    DialogPresenter dialogos;  // xxfdir, xxfmsg3, xxfmsg1, xxfmsg2
    TZvmdad Zvmdad;            // connections and conversion maps
    TZvmTab ZvmTab;            // code tables
    Tzvmtab2 zvmtab2;          // date-effective parameter tables
    TZvmCad ZvmCad;            // employee register
    TZvmMov ZvmMov;            // movements

  private:
    // A change the database refuses is never silent: outside a run the
    // message dialog shows it (a run sends it to the error file instead).
    // Last, so it is in place once everything exists; it stays while the
    // window ends and goes before the data modules.
    ds::FailureReceiver recusas_{&mostraRecusa};
};

}  // namespace zv
