#pragma once

#include "general/dialogpresenter.h"
#include "payitems/engine/zvudad.h"
#include "payitems/window/zvuver.h"
#include "platform/dataset/failures.h"

namespace zv {

// The pay-item converter: its window and its data module, each created once,
// in this order (the window first, so it is the program's main window), and
// kept until the program ends; the dialogs show its messages.
class AplicacaoVer {
  public:
    AplicacaoVer();
    AplicacaoVer(const AplicacaoVer&) = delete;
    AplicacaoVer& operator=(const AplicacaoVer&) = delete;

    TZvfVer ZvfVer;
    DialogPresenter dialogos;
    TDados Dados;

  private:
    // A change the database refuses is never silent: the message dialog shows
    // it. Last, so it is in place once everything exists and gone first.
    static void mostraRecusa(const ds::Failure& f);
    ds::SinkGuard recusas_{&mostraRecusa};
};

}  // namespace zv
