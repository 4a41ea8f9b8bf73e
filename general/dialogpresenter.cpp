#include "general/dialogpresenter.h"

#include "general/xxudir.h"
#include "general/xxumsg1.h"
#include "general/xxumsg2.h"
#include "general/xxumsg3.h"

namespace zv {

namespace {

// Shows the dialog modally. When it is already open (a message raised while
// it waits for the operator, say, from a timer), a second one of the same
// kind shows the new text, so no message is lost.
template <typename Dialog>
void showModal(Dialog& dialog) {
    if (!dialog.isVisible()) {
        dialog.exec();
        return;
    }
    Dialog another;
    another.exec();
}

}  // namespace

DialogPresenter::DialogPresenter()
    : xxfdir_(std::make_unique<Txxfdir>()),
      xxfmsg3_(std::make_unique<Txxfmsg3>()),
      xxfmsg1_(std::make_unique<Txxfmsg1>()),
      xxfmsg2_(std::make_unique<Txxfmsg2>()) {}

DialogPresenter::~DialogPresenter() {
    if (presenter() == this) setPresenter(nullptr);
}

void DialogPresenter::pergunta() {
    showModal(*xxfmsg1_);
}
void DialogPresenter::aviso() {
    showModal(*xxfmsg2_);
}
void DialogPresenter::escolheDiretorio() {
    showModal(*xxfdir_);
}

}  // namespace zv
