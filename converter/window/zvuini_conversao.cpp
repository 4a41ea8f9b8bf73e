// The run of the main window: the "Converter" button copies the controls into
// the run's settings and hands them to the conversion engine; the window
// shows what the engine reports.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "converter/window/aplicacao.h"
#include "converter/engine/engine.h"
#include "converter/window/paginaconversao.h"
#include "converter/window/paginadepara.h"
#include "converter/window/paginaparametros.h"
#include "converter/window/paginagerais.h"
#include "converter/window/paginapadroes.h"
#include "converter/window/zvuini.h"
#include "platform/widgets/gauge.h"
#include "platform/widgets/radiogroup.h"

namespace zv {

// What the window shows of a run.
class PainelJanela : public Painel {
  public:
    explicit PainelJanela(Tzvfini& janela) : w_(janela), c_(*janela.PgConversao) {}

    void Inicio_Conversao() override {
        // Nothing of an earlier run stays on screen.
        for (const Passo passo : {Passo::Parametro, Passo::Cadastro, Passo::CadMensal,
                                  Passo::Digitado, Passo::Calculado}) {
            Mostra_Total(passo, 0);
            Mostra_Lidos(passo, 0, QString());
        }
        Mostra_Erros(0);
        Mostra_Incluidos(0);
        Mostra_Barra(0, 0);
        for (QLabel* hora : {c_.LbHoraIni, c_.LbHoraFin, c_.LbHoraTot})
            hora->setText(QStringLiteral("00:00:00"));
        c_.LbhorAtual->setText(QStringLiteral("Hora Atual"));
        // The run reads every translation row and every layout.
        w_.PgDePara->limpaFiltro();
        w_.PgParametros->limpaFiltro();
        w_.Pagina->setCurrentIndex(0);
        w_.BtSaida->setEnabled(false);
        w_.BtCancelamento->setVisible(true);
        w_.BtCancelamento->setEnabled(true);
        w_.BtCancelamento->setFocus();
        w_.setConversaoAtiva(true);
        w_.Pagina->setEnabled(false);
    }
    void Fim_Conversao() override {
        w_.BtCancelamento->setEnabled(false);
        w_.BtCancelamento->setVisible(false);
        w_.BtSaida->setEnabled(true);
        w_.Pagina->setEnabled(true);
        w_.Pagina->setFocus();
        w_.setConversaoAtiva(false);
    }
    void Mostra_Mensagem(const QString& texto) override { w_.Mostra_Mensagem(texto); }
    void Mostra_Total(Passo passo, int n) override {
        rotulos(passo).total->setText(QString::number(n));
    }
    void Mostra_Lidos(Passo passo, int n, const QString& linha) override {
        rotulos(passo).lidos->setText(QString::number(n));
        c_.LbRegLid->setText(linha);
    }
    void Mostra_Erros(int n) override { c_.LbRegErr->setText(QString::number(n)); }
    void Mostra_Incluidos(int n) override { c_.LbRegInc->setText(QString::number(n)); }
    void Mostra_Barra(int posicao, int maximo) override {
        c_.BrBarra->setMaxValue(maximo);
        c_.BrBarra->setProgress(posicao);
    }
    void Inicia_Relogio(const QDateTime& inicio) override {
        c_.LbHoraIni->setText(inicio.time().toString(QStringLiteral("HH:mm:ss")));
        c_.LbhorAtual->setText(QStringLiteral("Hora Atual"));
    }
    void Para_Relogio() override {
        w_.Relogio_Final();
        c_.LbhorAtual->setText(QStringLiteral("Finalizado às"));
    }

  private:
    struct Rotulos {
        QLabel* total;
        QLabel* lidos;
    };
    Rotulos rotulos(Passo passo) const {
        switch (passo) {
            case Passo::Parametro:
                return {c_.LbEntPar, c_.LbRegPar};
            case Passo::Cadastro:
                return {c_.LbEntCad, c_.LbRegCad};
            case Passo::CadMensal:
                return {c_.LbEntCds, c_.LbRegCds};
            case Passo::Digitado:
                return {c_.LbEntDig, c_.LbRegDig};
            case Passo::Calculado:
                break;
        }
        return {c_.LbEntmov, c_.LbRegmov};
    }

    Tzvfini& w_;
    PaginaConversao& c_;
};

RunSettings Tzvfini::Copia_Controles() const {
    const PaginaConversao& c = *PgConversao;
    const PaginaGerais& g = *PgGerais;
    const PaginaPadroes& p = *PgPadroes;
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
    s.EdNivTom = g.EdNivTom->currentIndex() < 0 ? QString() : g.EdNivTom->currentText();
    s.EdResPar = g.EdResPar->text();
    s.CkDisFer = g.CkDisFer->isChecked();
    s.EdIniFer = g.EdIniFer->text();
    s.EdFolFer = g.EdFolFer->text();
    s.EdVerAbo = g.EdVerAbo->text();
    s.CKEliDVC = g.CKEliDVC->isChecked();
    s.CkEliNVS = g.CkEliNVS->isChecked();
    s.EdPerNVS = g.EdPerNVS->text();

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

Conversor& Tzvfini::conversor() {
    // The engine needs the data modules, which the program creates after the
    // window: it is made at the first run.
    if (!conversor_) {
        painel_ = std::make_unique<PainelJanela>(*this);
        conversor_ = std::make_unique<Conversor>(
            estado(), Modulos{app_.Zvmdad, app_.ZvmTab, app_.zvmtab2, app_.ZvmCad, app_.ZvmMov},
            *painel_);
    }
    return *conversor_;
}

void Tzvfini::BtConverterClick() {
    if (conversaoAtiva_) return;
    conversor().Converter(Copia_Controles());
}

void Tzvfini::BtCancelamentoClick() {
    if (conversor_ && conversor_->emExecucao()) conversor_->BtCancelamentoClick();
}

void Tzvfini::SpEdArqErrClick() {
    Conversor::SpEdArqErrClick(PgConversao->EdDirErr->text());
}

}  // namespace zv
