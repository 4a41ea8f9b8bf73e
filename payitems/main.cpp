// ZvVer, the pay-item converter.
#include <QApplication>

#include "payitems/window/aplicacao.h"
#include "platform/os/termination.h"

int main(int argc, char** argv) {
    zv::os::blockTerminationSignals();  // before any thread starts
    QApplication app(argc, argv);
    zv::AplicacaoVer zvver;
    zv::setPresenter(&zvver.dialogos);
    // Asked to end by the system: close the window as the operator would.
    zv::os::onTerminationRequest(&zvver.ZvfVer, [&zvver] { zvver.ZvfVer.close(); });
    zvver.ZvfVer.show();
    return app.exec();
}
