/*
 * Creates and binds every view from the module's descriptors, hides zvtfpa's two key columns in
 * its grid, closes the views on destruction and formats the rates on the current rows of zvtfpa
 * and zvtter for display.
 */
#include "database/zvdtab2.h"

namespace zv {

Tzvmtab2::Tzvmtab2(sql::Connection* connection) : DataModule(connection) {
    // Each descriptor is moved into its view.
    for (ViewDef& def : viewDescriptors())
        addView(std::move(def));
    ZV_ZVDTAB2_VIEWS(ZV_VIEW_BIND)
    // The grid of a contribution class shows its rates, not its key.
    for (const char* column : {"CDFPAS", "ANOMES"})
        zvtfpa_->field(column).visible = false;
}

Tzvmtab2::~Tzvmtab2() {
    fecha_arquivos();
}

void Tzvmtab2::fecha_arquivos() {
    for (View* v :
         {zvtins_, zvtirf_, zvtfpa_, zvtter_, zvtind_, zvtimp_, zvtsel_, zvtsel2_, zvtcla_})
        v->fecha();
}

void Tzvmtab2::descreve_zvtfpa(QString& texto) {
    texto = "Empresa = " + zvtfpa_->text("PEREMP") + "%" +
            " Pró-labore = " + zvtfpa_->text("PERDIR") + "%" +
            " Autônomos = " + zvtfpa_->text("PERAUT") + "%";
}

void Tzvmtab2::descreve_zvtter(QString& texto) {
    texto = "Teceiros = " + zvtter_->text("PERTER");
}

}  // namespace zv
