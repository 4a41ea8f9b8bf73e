#pragma once

#include <memory>

#include "general/dialogpresenter.h"
#include "general/falhas.h"
#include "payitems/engine/zvudad.h"
#include "payitems/window/zvuver.h"
#include "platform/dataset/failures.h"

namespace zv {

// The pay-item converter: its window and its data module, each created once,
// in this order (the window first, so it is the program's main window), and
// kept until the program ends; the dialogs show its messages. At the end the
// window goes first: its grids show the data module's views.
class AplicacaoVer {
  public:
    AplicacaoVer();
    ~AplicacaoVer();
    AplicacaoVer(const AplicacaoVer&) = delete;
    AplicacaoVer& operator=(const AplicacaoVer&) = delete;

  private:
    std::unique_ptr<TZvfVer> janela_;  // made first, ended first

  public:
    TZvfVer& ZvfVer;
    DialogPresenter dialogos;
    TDados Dados;

  private:
    // A change the database refuses is never silent: the message dialog shows
    // it. Last, so it is in place once everything exists; it stays while the
    // window ends and goes before the data module.
    ds::FailureReceiver recusas_{&mostraRecusa};
};

}  // namespace zv
