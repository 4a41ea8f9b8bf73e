// A second process holding a work group's databases open as the data
// converter does: zvcnv_peer <group file>, on the drive of ZV_DRIVE. It
// connects the parameter database and opens the field map, connects the
// group's data database and opens its pay items, prints how many pay items it
// sees, waits for a line on its input, reads the pay items again and prints
// how many it sees then.
#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

#include "database/zvddad.h"
#include "database/zvdtab.h"
#include "general/grupo.h"
#include "platform/os/error.h"

namespace {

void printCount(zv::View& view) {
    std::printf("%d\n", view.data().recordCount());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        zv::TZvmdad dad;
        zv::TZvmTab tab(&dad.SGDBZolvanD);
        dad.registraModulo(&tab);
        dad.ConectarZolvanP();
        dad.abre_zvtcnv1();
        zv::Arquivo_Grupo = app.arguments().value(1);
        zv::Ler_ArqGru();
        dad.ConectarZolvanD();
        tab.abre_zvtver();
        printCount(tab.zvtver());
        std::string line;
        std::getline(std::cin, line);
        tab.fecha_zvtver();
        tab.abre_zvtver();
        printCount(tab.zvtver());
    } catch (const zv::Error& e) {
        std::fprintf(stderr, "zvcnv_peer: %s\n", e.what());
        return 1;
    }
    return 0;
}
