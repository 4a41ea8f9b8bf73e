#pragma once

#include <memory>

#include "general/messages.h"

namespace zv {

class Txxfdir;
class Txxfmsg1;
class Txxfmsg2;
class Txxfmsg3;

// The presenter of the programs: shows the real dialogs. Installing it with
// setPresenter is what brings every Mostra_Aviso and Mostra_Pergunta of the
// data modules and the engine to the screen. The four dialogs are created
// once, in the order the program block creates them, and reused.
class DialogPresenter : public Presenter {
  public:
    DialogPresenter();
    ~DialogPresenter() override;  // uninstalls itself when it is the current presenter

    void pergunta() override;
    void aviso() override;
    void escolheDiretorio() override;

    Txxfdir& xxfdir() { return *xxfdir_; }
    Txxfmsg3& xxfmsg3() { return *xxfmsg3_; }
    Txxfmsg1& xxfmsg1() { return *xxfmsg1_; }
    Txxfmsg2& xxfmsg2() { return *xxfmsg2_; }

  private:
    std::unique_ptr<Txxfdir> xxfdir_;
    std::unique_ptr<Txxfmsg3> xxfmsg3_;
    std::unique_ptr<Txxfmsg1> xxfmsg1_;
    std::unique_ptr<Txxfmsg2> xxfmsg2_;
};

}  // namespace zv
