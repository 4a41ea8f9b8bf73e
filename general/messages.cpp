/*
 * Holds the message globals and routes every dialog through the installed presenter, falling back
 * to a recording presenter. Mostra_Pergunta and Mostra_Aviso run the before-show action, put the
 * default answer and the text (cut to 10 and 200 characters) into the globals, then let the
 * presenter overwrite Msg_Resposta. AntesDeMostrar swaps the single global action in and restores
 * the previous one when it is destroyed, so nested scopes unwind in order.
 */
#include "general/messages.h"

#include <exception>

#include "platform/os/error.h"

namespace zv {

QString Msg_Texto;
QString Msg_Resposta;
QString Dir_Selecionado;
QString Dir_Imagens;

namespace {
Presenter* current = nullptr;
}

RecordingPresenter& recordingPresenter() {
    // Created on first use and kept for the whole run, so its recorded texts and scripted answers
    // persist between calls.
    static RecordingPresenter instance;
    return instance;
}

void setPresenter(Presenter* p) {
    current = p;
}
Presenter* presenter() {
    return current ? current : &recordingPresenter();
}

void RecordingPresenter::pergunta() {
    perguntas << Msg_Texto;
    // A scripted answer replaces the default already placed in Msg_Resposta; with none left the
    // default stands.
    if (!respostas.isEmpty()) Msg_Resposta = respostas.takeFirst();
}

void RecordingPresenter::aviso() {
    avisos << Msg_Texto;
    if (!respostas.isEmpty()) Msg_Resposta = respostas.takeFirst();
}

void RecordingPresenter::escolheDiretorio() {
    // With no scripted folder Dir_Selecionado keeps its value, as after a cancelled chooser; a
    // scripted one is cut to 99 characters like the real dialog's.
    if (!diretorios.isEmpty()) Dir_Selecionado = diretorios.takeFirst().left(99);
}

namespace {
std::function<void()> antesDeMostrar;
}

AntesDeMostrar::AntesDeMostrar(std::function<void()> acao)
    : anterior_(std::exchange(antesDeMostrar, std::move(acao))) {}

AntesDeMostrar::~AntesDeMostrar() {
    antesDeMostrar = std::move(anterior_);
}

void executaAntesDeMostrar() {
    if (antesDeMostrar) antesDeMostrar();
}

QString Mostra_Pergunta(const QString& mensagem, const QString& resposta) {
    executaAntesDeMostrar();
    // The default goes in before the presenter runs, so a presenter that sets nothing makes the
    // call answer the default.
    Msg_Resposta = resposta.left(10);
    Msg_Texto = mensagem.left(200);
    presenter()->pergunta();
    return Msg_Resposta;
}

QString Mostra_Aviso(const QString& mensagem, const QString& resposta) {
    executaAntesDeMostrar();
    Msg_Resposta = resposta.left(10);
    Msg_Texto = mensagem.left(200);
    presenter()->aviso();
    return Msg_Resposta;
}

void mostraEscolhaDiretorio() {
    executaAntesDeMostrar();
    presenter()->escolheDiretorio();
}

bool executaProtegido(const std::function<void()>& acao) {
    try {
        acao();
        return true;
    } catch (const Error& e) {
        // The failure is shown with the default answer "S" and the action counts as not finished;
        // exceptions of other types pass through.
        Mostra_Aviso(e.message(), QStringLiteral("S"));
    } catch (const std::exception& e) {
        Mostra_Aviso(QString::fromLocal8Bit(e.what()), QStringLiteral("S"));
    }
    return false;
}

}  // namespace zv
