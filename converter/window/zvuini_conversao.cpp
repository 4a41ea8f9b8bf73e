// The run of the main window: the "Converter" button copies the controls into
// the run's settings and hands them to the conversion engine; the window
// shows what the engine reports.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "converter/window/aplicacao.h"
#include "converter/window/paginaconversao.h"
#include "converter/window/paginagerais.h"
#include "converter/window/paginapadroes.h"
#include "converter/window/painel.h"
#include "converter/window/zvuini.h"
#include "converter/writers/escritores.h"
#include "platform/widgets/radiogroup.h"

namespace zv {

// Builds the run's settings from the controls of three pages ("Conversão", "Gerais", "Padrões") as
// they stand when the run starts, and changes no control.
RunSettings Tzvfini::copiaControles() const {
    const PaginaConversao& c = *paginaConversao;
    const PaginaGerais& g = *paginaGerais;
    const PaginaPadroes& p = *paginaPadroes;
    RunSettings s;
    s.EdGrupoArq = c.EdGrupoArq->currentText();
    s.EdDirTxt = c.EdDirTxt->text();
    s.EdDirErr = c.EdDirErr->text();
    s.EdCnvEmp = c.EdCnvEmp->text();
    s.EdCnvFun = c.EdCnvFun->text();
    s.EdPerIni = c.EdPerIni->text();
    s.EdPerFin = c.EdPerFin->text();
    s.CkParametro = c.CkParametro->isChecked();
    s.CkCadastro = c.CkCadastro->isChecked();
    s.CkCadMensal = c.CkCadMensal->isChecked();
    s.CkDigitado = c.CkDigitado->isChecked();
    s.Ckcalculado = c.Ckcalculado->isChecked();

    s.RgTabCAUDEM = g.RgTabCAUDEM->itemIndex();
    s.EdTabVer = g.EdTabVer->text();
    s.EdTabBen = g.EdTabBen->text();
    // With nothing selected the index is -1, and the level is left empty rather than taking any
    // text the box shows.
    s.EdNivTom = g.EdNivTom->currentIndex() < 0 ? QString() : g.EdNivTom->currentText();
    s.EdResPar = g.EdResPar->text();
    s.CkDisFer = g.CkDisFer->isChecked();
    s.EdIniFer = g.EdIniFer->text();
    s.EdFolFer = g.EdFolFer->text();
    s.EdVerAbo = g.EdVerAbo->text();
    s.CKEliDVC = g.CKEliDVC->isChecked();
    s.CkEliNVS = g.CkEliNVS->isChecked();
    s.EdPerNVS = g.EdPerNVS->text();

    // This control is read by its index, not by a tick, so no selection gives -1.
    s.CkREGIRF = p.CkREGIRF->currentIndex();
    s.CkIRADTO = p.CkIRADTO->isChecked();
    s.CkCALPRV = p.CkCALPRV->isChecked();
    s.CkADTSAL = p.CkADTSAL->isChecked();
    s.CkPERICU = p.CkPERICU->isChecked();
    s.CkINSALU = p.CkINSALU->isChecked();
    s.CkADINOT = p.CkADINOT->isChecked();
    s.CkASSIDU = p.CkASSIDU->isChecked();
    s.CkPRODUT = p.CkPRODUT->isChecked();
    s.CkVTRANS = p.CkVTRANS->isChecked();
    return s;
}

// Built only on the first call and kept for later runs, so every run after that reports through
// the same engine.
Conversor& Tzvfini::conversor() {
    // The engine needs the data modules, which the program creates after the
    // window: it is made at the first run.
    if (!conversor_) {
        // The engine gets the shared state, the five data modules and the window's panel, which
        // the constructor has already made; the engine reports to that panel.
        conversor_ = std::make_unique<ConversorComEscritores>(
            estado(), Modulos{app_.Zvmdad, app_.ZvmTab, app_.zvmtab2, app_.ZvmCad, app_.ZvmMov},
            *painel_);
    }
    return *conversor_;
}

void Tzvfini::BtConverterClick() {
    // A second click while a run is going on starts nothing; setConversaoAtiva also disables the
    // button at the start of a run.
    if (conversaoAtiva_) return;
    conversor().converte(copiaControles());
}

void Tzvfini::BtCancelamentoClick() {
    // Before the first run, or when the engine is not running, this does nothing; it never creates
    // the engine.
    if (conversor_ && conversor_->emExecucao()) conversor_->BtCancelamentoClick();
}

void Tzvfini::SpEdArqErrClick() {
    // Takes the error file's path as it is typed in the field.
    Conversor::SpEdArqErrClick(paginaConversao->EdDirErr->text());
}

}  // namespace zv
