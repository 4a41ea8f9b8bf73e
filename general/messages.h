#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace zv {

// Shared message globals: the dialogs and their callers exchange text and
// answers through them.
extern QString Msg_Texto;        // at most 200 characters
extern QString Msg_Resposta;     // at most 10 characters
extern QString Dir_Selecionado;  // at most 99 characters

// Folder of the dialogs' animation pictures, as the programs write paths; the
// dialogs use "\drumo\imagens" when it is empty.
extern QString Dir_Imagens;

// Shows the dialogs. The programs install the real dialogs; without one the
// recording presenter below answers every dialog with its default.
class Presenter {
  public:
    virtual ~Presenter() = default;
    virtual void pergunta() = 0;          // confirmation dialog on Msg_Texto; sets Msg_Resposta
    virtual void aviso() = 0;             // message dialog on Msg_Texto; sets Msg_Resposta
    virtual void escolheDiretorio() = 0;  // folder chooser on Dir_Selecionado
};

void setPresenter(Presenter* presenter);  // nullptr brings back the recording presenter
Presenter* presenter();

// Keeps what it was asked to show and answers with scripted answers, else the
// default. Used where no window exists (tests, a program not yet shown).
class RecordingPresenter : public Presenter {
  public:
    void pergunta() override;
    void aviso() override;
    void escolheDiretorio() override;

    QStringList perguntas;   // texts of the questions shown
    QStringList avisos;      // texts of the messages shown
    QStringList respostas;   // answers to give next, first first
    QStringList diretorios;  // folders the chooser returns next; empty: cancelled
};
RecordingPresenter& recordingPresenter();  // the one used when none is set

QString Mostra_Pergunta(const QString& mensagem, const QString& resposta);
QString Mostra_Aviso(const QString& mensagem, const QString& resposta);
// The folder chooser on Dir_Selecionado.
void mostraEscolhaDiretorio();

// What runs before any dialog is shown (Mostra_Pergunta, Mostra_Aviso, the
// folder chooser) and before another program is started, for as long as it
// lives: a conversion run commits there what it wrote, so neither the
// operator in front of a dialog nor the other program waits on rows it holds.
// The action must not raise. However its scope ends, the action it found is
// in place again.
class AntesDeMostrar {
  public:
    explicit AntesDeMostrar(std::function<void()> acao);
    ~AntesDeMostrar();
    AntesDeMostrar(const AntesDeMostrar&) = delete;
    AntesDeMostrar& operator=(const AntesDeMostrar&) = delete;

  private:
    std::function<void()> anterior_;
};
void executaAntesDeMostrar();

// The application's handler: runs an event handler's action; a failure it
// raises ends the action there and is shown in the message dialog. Answers
// whether the action ran to its end.
bool executaProtegido(const std::function<void()>& acao);

}  // namespace zv
