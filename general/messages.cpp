#include "general/messages.h"

namespace zv {

QString Msg_Texto;
QString Msg_Resposta;
QString Dir_Selecionado;
QString Dir_Imagens;

namespace {
Presenter* current = nullptr;
}

RecordingPresenter& recordingPresenter() {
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
    if (!respostas.isEmpty()) Msg_Resposta = respostas.takeFirst();
}

void RecordingPresenter::aviso() {
    avisos << Msg_Texto;
    if (!respostas.isEmpty()) Msg_Resposta = respostas.takeFirst();
}

void RecordingPresenter::escolheDiretorio() {
    if (!diretorios.isEmpty()) Dir_Selecionado = diretorios.takeFirst().left(99);
}

QString Mostra_Pergunta(const QString& mensagem, const QString& resposta) {
    Msg_Resposta = resposta.left(10);
    Msg_Texto = mensagem.left(200);
    presenter()->pergunta();
    return Msg_Resposta;
}

QString Mostra_Aviso(const QString& mensagem, const QString& resposta) {
    Msg_Resposta = resposta.left(10);
    Msg_Texto = mensagem.left(200);
    presenter()->aviso();
    return Msg_Resposta;
}

}  // namespace zv
