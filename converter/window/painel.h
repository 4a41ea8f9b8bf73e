#pragma once

#include <QElapsedTimer>
#include <QString>
#include <array>
#include <functional>

#include "converter/engine/engine.h"

namespace zv {

class PaginaConversao;
class Tzvfini;

// What the main window shows of a run: its buttons and page control, the
// status line, the counters, "Registro Atual", the gauge and the clock.
//
// The figures of the line loop (lines counted and read, the current line,
// rows written, errors, the gauge) change with every line; the window shows
// them at most every kIntervalo ms of its clock, and every figure held back
// as soon as the run asks (mostraPendentes: a file counted or converted,
// the run over). The start of a run, the status line and the clock are
// shown at once.
class PainelJanela : public Painel {
  public:
    static constexpr qint64 kIntervalo = 250;
    // Milliseconds from any origin, never going back.
    using Relogio = std::function<qint64()>;

    explicit PainelJanela(Tzvfini& janela);

    // Another clock for the pace of the figures; none: the system's.
    void setRelogio(Relogio relogio);

    void inicioConversao() override;
    void fimConversao() override;
    void Mostra_Mensagem(const QString& texto) override;
    void mostraTotal(Passo passo, int n) override;
    void mostraLidos(Passo passo, int n, const QString& linha) override;
    void mostraErros(int n) override;
    void mostraIncluidos(int n) override;
    void mostraBarra(int posicao, int maximo) override;
    void mostraPendentes() override;
    void iniciaRelogio(const QDateTime& inicio) override;
    void paraRelogio() override;

  private:
    // The figures as the run last reported them.
    struct Figuras {
        std::array<int, kPassos> totais{};
        std::array<int, kPassos> lidos{};
        QString linha;
        int erros = 0;
        int incluidos = 0;
        int posicao = 0;
        int maximo = 0;
    };

    // A figure changed: it is shown with the others once the interval has
    // passed since they were last shown.
    void mudou();
    // Every figure into its widget, now.
    void mostra();
    qint64 agora() const;

    Tzvfini& w_;
    PaginaConversao& c_;
    Figuras f_;
    bool pendente_ = false;
    qint64 mostradas_ = 0;  // when the figures were last shown
    Relogio relogio_;
    QElapsedTimer sistema_;
};

}  // namespace zv
