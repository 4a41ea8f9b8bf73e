// ZvCnv, the data converter.
#include <QApplication>

#include "converter/window/aplicacao.h"
#include "platform/os/termination.h"

int main(int argc, char** argv) {
    zv::os::blockTerminationSignals();  // before any thread starts
    QApplication app(argc, argv);
    zv::Aplicacao zvcnv;
    zv::setPresenter(&zvcnv.dialogos);
    // Without a work group there is nothing to do: the program ends once the
    // start-up has returned, and the window's close (which saves) is not run.
    QObject::connect(
        &zvcnv.Zvfini, &zv::Tzvfini::encerraPrograma, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    // Asked to end by the system: close the window as the operator would
    // (settings saved, databases disconnected; during a run it asks first).
    zv::os::onTerminationRequest(&zvcnv.Zvfini, [&zvcnv] { zvcnv.Zvfini.pedidoEncerramento(); });
    zvcnv.Zvfini.show();
    return app.exec();
}
