// ZvCnv, the data converter.
#include <QApplication>

#include "converter/aplicacao.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zv::Aplicacao zvcnv;
    zv::setPresenter(&zvcnv.dialogos);
    // Without a work group there is nothing to do: the program ends once the
    // start-up has returned, and the window's close (which saves) is not run.
    QObject::connect(
        &zvcnv.Zvfini, &zv::Tzvfini::encerraPrograma, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    zvcnv.Zvfini.show();
    return app.exec();
}
