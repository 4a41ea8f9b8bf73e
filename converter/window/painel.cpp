/*
 * PainelJanela shows a conversion run on the main window by implementing Painel. The start and end
 * of a run switch the buttons, page control and clock labels at once. The line-loop figures are
 * not written straight to widgets: each report updates the held copy in f_, and mudou() calls
 * mostra() only once kIntervalo ms of agora() have passed since the last display.
 * mostraPendentes() then flushes whatever is still held back. agora() uses the injected Relogio
 * when one is set and otherwise the elapsed timer started in the constructor.
 */
#include "converter/window/painel.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "converter/window/paginaconversao.h"
#include "converter/window/paginadepara.h"
#include "converter/window/paginaparametros.h"
#include "converter/window/zvuini.h"
#include "platform/widgets/gauge.h"

namespace zv {

namespace {

// The order in which mostra() fills the per-step counter labels, one entry per Passo.
constexpr Passo kTodos[kPassos] = {Passo::Parametro, Passo::Cadastro, Passo::CadMensal,
                                   Passo::Digitado, Passo::Calculado};

// The lines read, then the lines counted, of each kind.
std::pair<QLabel*, QLabel*> rotulos(const PaginaConversao& c, Passo passo) {
    switch (passo) {
        case Passo::Parametro:
            return {c.LbRegPar, c.LbEntPar};
        case Passo::Cadastro:
            return {c.LbRegCad, c.LbEntCad};
        case Passo::CadMensal:
            return {c.LbRegCds, c.LbEntCds};
        case Passo::Digitado:
            return {c.LbRegDig, c.LbEntDig};
        case Passo::Calculado:
            break;
    }
    // Calculado, and any value the switch does not name, ends here with the movement labels.
    return {c.LbRegmov, c.LbEntmov};
}

}  // namespace

// Starting the timer here makes agora() count from the window's creation when no other clock is
// set.
PainelJanela::PainelJanela(Tzvfini& janela) : w_(janela), c_(*janela.paginaConversao) {
    sistema_.start();
}

void PainelJanela::setRelogio(Relogio relogio) {
    relogio_ = std::move(relogio);
    // Restarting the interval on the new clock's scale keeps it from being measured against a time
    // taken on the old clock.
    mostradas_ = agora();
}

qint64 PainelJanela::agora() const {
    return relogio_ ? relogio_() : sistema_.elapsed();
}

void PainelJanela::inicioConversao() {
    // Nothing of an earlier run stays on screen.
    f_ = Figuras();
    // Since f_ was just reset, this writes zeros into every counter and empties the gauge.
    mostra();
    for (QLabel* hora : {c_.LbHoraIni, c_.LbHoraFin, c_.LbHoraTot})
        hora->setText(QStringLiteral("00:00:00"));
    c_.LbhorAtual->setText(QStringLiteral("Hora Atual"));
    // The run reads every translation row and every layout.
    w_.paginaDePara->limpaFiltro();
    w_.paginaParametros->limpaFiltro();
    w_.Pagina->setCurrentIndex(0);
    w_.BtSaida->setEnabled(false);
    w_.BtCancelamento->setVisible(true);
    w_.BtCancelamento->setEnabled(true);
    w_.BtCancelamento->setFocus();
    w_.setConversaoAtiva(true);
    w_.Pagina->setEnabled(false);
}

void PainelJanela::fimConversao() {
    // However the run ended, what it reported last stays on screen.
    mostra();
    w_.BtCancelamento->setEnabled(false);
    w_.BtCancelamento->setVisible(false);
    w_.BtSaida->setEnabled(true);
    w_.Pagina->setEnabled(true);
    w_.Pagina->setFocus();
    w_.setConversaoAtiva(false);
}

void PainelJanela::Mostra_Mensagem(const QString& texto) {
    w_.Mostra_Mensagem(texto);
}

void PainelJanela::mostraTotal(Passo passo, int n) {
    // The Passo value indexes the arrays, just as mostra() reads them.
    f_.totais[static_cast<int>(passo)] = n;
    mudou();
}

void PainelJanela::mostraLidos(Passo passo, int n, const QString& linha) {
    f_.lidos[static_cast<int>(passo)] = n;
    f_.linha = linha;
    mudou();
}

void PainelJanela::mostraErros(int n) {
    f_.erros = n;
    mudou();
}

void PainelJanela::mostraIncluidos(int n) {
    f_.incluidos = n;
    mudou();
}

void PainelJanela::mostraBarra(int posicao, int maximo) {
    f_.posicao = posicao;
    f_.maximo = maximo;
    mudou();
}

void PainelJanela::mostraPendentes() {
    // A flush writes nothing when no report has come in since the last display.
    if (pendente_) mostra();
}

void PainelJanela::iniciaRelogio(const QDateTime& inicio) {
    c_.LbHoraIni->setText(inicio.time().toString(QStringLiteral("HH:mm:ss")));
    c_.LbhorAtual->setText(QStringLiteral("Hora Atual"));
}

void PainelJanela::paraRelogio() {
    w_.relogioFinal();
    c_.LbhorAtual->setText(QStringLiteral("Finalizado às"));
}

void PainelJanela::mudou() {
    pendente_ = true;
    // For example, with figures shown at 1000, a change at 1200 is held (200 < 250), and one at
    // 1260 shows it together with everything held.
    if (agora() - mostradas_ >= kIntervalo) mostra();
}

// A label given the text it holds, and a gauge its position, schedule no
// repaint; the others repaint only themselves (they have a fixed size).
void PainelJanela::mostra() {
    for (const Passo passo : kTodos) {
        const auto [lidos, total] = rotulos(c_, passo);
        lidos->setText(QString::number(f_.lidos[static_cast<int>(passo)]));
        total->setText(QString::number(f_.totais[static_cast<int>(passo)]));
    }
    c_.LbRegLid->setText(f_.linha);
    c_.LbRegErr->setText(QString::number(f_.erros));
    c_.LbRegInc->setText(QString::number(f_.incluidos));
    c_.BrBarra->setMaxValue(f_.maximo);
    c_.BrBarra->setProgress(f_.posicao);
    pendente_ = false;
    // Every display restarts the interval, including the immediate ones at the start and end of a
    // run.
    mostradas_ = agora();
}

}  // namespace zv
