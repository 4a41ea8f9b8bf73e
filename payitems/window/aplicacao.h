#pragma once

#include <memory>

#include "general/dialogpresenter.h"
#include "payitems/engine/zvudad.h"
#include "payitems/window/zvuver.h"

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
};

}  // namespace zv
