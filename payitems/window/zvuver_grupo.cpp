// Start-up and shut-down, the work group and its connections, the keyboard.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "general/falhas.h"
#include "general/grupo.h"
#include "general/messages.h"
#include "payitems/engine/zvudad.h"
#include "payitems/window/zvuver.h"
#include "platform/os/error.h"
#include "platform/widgets/datasetgrid.h"

namespace zv {

namespace {
// Shown when the group list is empty, both at start-up and on entering the list.
const QString kFaltaGrupo = QStringLiteral("Falta Arquivo de Grupo ...");
}

// The start-up runs once, when the window is first shown (every form and the
// data module exist by then); the question boxes that activate it again later
// do not run it again.
void TZvfVer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (iniciado_) return;
    iniciado_ = true;
    if (QScreen* tela = screen()) {
        const QRect area = tela->availableGeometry();
        // The size is capped at 1180x760 and shrinks to fit the available area: a 1024x740 area
        // gives 1024x740. The window is then centred in that area.
        resize(std::min(area.width(), 1180), std::min(area.height(), 760));
        move(area.center() - rect().center());
    }
    // A zero-delay timer runs FormActivate after the show event has returned, once the window is
    // on screen.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TZvfVer::closeEvent(QCloseEvent* event) {
    // The close is always accepted; FormClose does its work only once.
    FormClose();
    event->accept();
}

void TZvfVer::FormActivate() {
    Biblioteca_Cliente = QStringLiteral("FBCLIENT.DLL");
    Nome_Servidor = QStringLiteral("Firebird");
    // Start-up runs under executaProtegido, and an exception stops it at the step that threw. A
    // failed ZolvanP connection, for example, leaves the group list unbuilt.
    executaProtegido([this] { inicializa_parametros(); });
}

void TZvfVer::inicializa_parametros() {
    Codigo_Atual = 1;
    // The grids are bound to their views and given their columns before any connection, so the
    // refreshes in Abre_ZolvanP already have views to show.
    DBTabVer->bind(&Dados().zvtver.data(),
                   {{QStringLiteral("CODVER"), QStringLiteral("Código")},
                    {QStringLiteral("NOMVER"), QStringLiteral("Descrição da verba")}});
    DbgFpaver->bind(&Dados().Zvtcnv.data(),
                    {{QStringLiteral("VERANT"), QStringLiteral("Ant")},
                     {QStringLiteral("VERATU"), QStringLiteral("Atual")},
                     {QStringLiteral("NOMANT"), QStringLiteral("Descrição Anterior")},
                     {QStringLiteral("NOMATU"), QStringLiteral("Descrição Atual")},
                     {QStringLiteral("TIPANT"), QStringLiteral("T")},
                     {QStringLiteral("TIPINF"), QStringLiteral("T")},
                     {QStringLiteral("ROTANT"), QStringLiteral("Rot")},
                     {QStringLiteral("BASANT"), QStringLiteral("Bas")},
                     {QStringLiteral("STATUS"), QStringLiteral("S")}});
    Abre_ZolvanP();
    monta_grupos();
    // With no group, the message stays on screen and the combo gets neither a current item nor
    // focus.
    if (EdGrupoArq->count() == 0) {
        Mostra_Mensagem(kFaltaGrupo);
        return;
    }
    // The operator starts on the group choice; leaving the combo connects that group through
    // EdGrupoArqExit.
    EdGrupoArq->setCurrentIndex(0);
    Mostra_Mensagem();
    EdGrupoArq->setFocus(Qt::OtherFocusReason);
}

void TZvfVer::monta_grupos() {
    EdGrupoArq->clear();
    // Each entry shows the group name and carries its file as item data, which checa_Grupo reads
    // back.
    for (const Grupo& g : listaGrupos())
        EdGrupoArq->addItem(g.nome, g.arquivo);
}

void TZvfVer::FormClose() {
    if (fechado_) return;
    fechado_ = true;
    // Both disconnections share one protected call, so a failure while closing ZolvanP skips
    // closing ZolvanD.
    executaProtegido([this] {
        Fecha_ZolvanP();
        Fecha_ZolvanD();
    });
}

void TZvfVer::Mostra_Mensagem(const QString& texto) {
    LbMensagem->setText(texto);
    // repaint draws the label at once, so the wait messages show during the blocking connection
    // calls that follow.
    LbMensagem->repaint();
}

// ---- connections ----

void TZvfVer::Abre_ZolvanP() {
    Mostra_Mensagem(QStringLiteral("Aguarde ... Conectando ZolvanP através do ") + Nome_Servidor);
    Dados().ConectarZolvanP();
    try {
        // A database that connects but whose work table cannot be read is reported with the
        // connection's DataBase parameter and TZvmdad::kArquivoP.
        Dados().abre_zvtcnv();
    } catch (const Error& e) {
        // A database that opens but whose work table cannot be read.
        throw Error(
            falhaBancoParametros(Dados().SGDBZolvanP.parameters().value(QStringLiteral("DataBase")),
                                 TZvmdad::kArquivoP, e.message()));
    }
    // The load buttons, Saida1 and the counters follow the work table just opened.
    habilitaCarga();
    BtSaida1->setEnabled(true);
    atualizaContadores();
    atualizaGrades();
}

void TZvfVer::Fecha_ZolvanP() {
    Mostra_Mensagem(QStringLiteral("Aguarde ... Desconectando ZolvanP através do ") +
                    Nome_Servidor);
    // The table is closed before the disconnection, and Excluir, Carrega and Saida1 are turned off
    // whatever the table held.
    Dados().fecha_zvtcnv();
    Dados().DesconectarZolvanP();
    for (QPushButton* b : {BtExcluir, BtCarrega, BtSaida1})
        b->setEnabled(false);
    atualizaGrades();
}

void TZvfVer::Abre_ZolvanD() {
    checa_Grupo();
    Mostra_Mensagem(QStringLiteral("Aguarde ... Conectando ZolvanD através do ") + Nome_Servidor);
    Dados().ConectarZolvanD();
    // Alterar, Incluir and Salvar are turned on before the pay-item table opens; if opening it
    // fails, EdGrupoArqExit turns them off again.
    habilitaGrupo(true);
    Mostra_Mensagem(QStringLiteral("Banco ") + Arquivo_Dados);
    try {
        Dados().abre_zvtver();
    } catch (const Error& e) {
        throw Error(falhaBancoDados(Arquivo_Dados, Arquivo_Grupo, e.message()));
    }
    atualizaGrades();
}

void TZvfVer::Fecha_ZolvanD() {
    Mostra_Mensagem(QStringLiteral("Aguarde ... Desconectando ZolvanD através do ") +
                    Nome_Servidor);
    Dados().fecha_zvtver();
    Dados().DesconectarZolvanD();
    habilitaGrupo(false);
    Mostra_Mensagem();
    atualizaGrades();
}

void TZvfVer::checa_Grupo() {
    // The group's name and its item data give the group file, which Ler_ArqGru then reads.
    Arquivo_Grupo = arquivoDoGrupo(EdGrupoArq->currentText(), EdGrupoArq->currentData().toString());
    Ler_ArqGru();
}

// ---- the work group ----

void TZvfVer::EdGrupoArqEnter() {
    // Entering the list drops any connected group: the state returns to 0, both pay-item views
    // close, ZolvanD disconnects and the group buttons are turned off.
    Estado_Grupo = 0;
    Mostra_Mensagem(QStringLiteral("Desconectando ZolvanD ..."));
    Dados().fecha_zvtver();
    Dados().fecha_zvtver2();
    Dados().DesconectarZolvanD();
    habilitaGrupo(false);
    atualizaGrades();
    Mostra_Mensagem(EdGrupoArq->count() == 0 ? kFaltaGrupo : QString());
}

void TZvfVer::EdGrupoArqExit() {
    // The operator is leaving the program.
    if (QApplication::focusWidget() == Btsaida) return;
    if (EdGrupoArq->count() == 0) return;
    // The state is set to 5 before connecting and back to 0 on failure, so BtsaidaClick closes the
    // window only while no group is connected.
    Estado_Grupo = 5;
    try {
        Abre_ZolvanD();
    } catch (...) {
        // Nothing is connected: the operator chooses again.
        Estado_Grupo = 0;
        habilitaGrupo(false);
        Mostra_Mensagem();
        EdGrupoArq->setFocus(Qt::OtherFocusReason);
        throw;
    }
    DBTabVer->setFocus(Qt::OtherFocusReason);
}

void TZvfVer::BtsaidaClick() {
    Btsaida->setFocus(Qt::OtherFocusReason);
    // In state 0 the press closes the window. In state 5 it sends focus to the group list, whose
    // enter handler disconnects the group and sets state 0, so the next press closes.
    if (Estado_Grupo == 0) {
        close();
        return;
    }
    // Back to the group list, which disconnects the group; a second press closes.
    EdGrupoArq->setFocus(Qt::OtherFocusReason);
}

void TZvfVer::habilitaGrupo(bool conectado) {
    for (QPushButton* b : {BtAltera, BtInclui, BtSalva})
        b->setEnabled(conectado);
}

void TZvfVer::habilitaCarga() {
    // With no rows, Carrega is on and Excluir off; one or more rows gives the opposite, so a load
    // is possible only into an empty table.
    const bool vazia = Dados().Zvtcnv.data().recordCount() < 1;
    BtCarrega->setEnabled(vazia);
    BtExcluir->setEnabled(!vazia);
}

void TZvfVer::atualizaContadores() {
    LbTotal->setText(QString::number(Dados().Zvtcnv.data().recordCount()));
    LbErros->setText(QStringLiteral("0"));
    LbOk->setText(QStringLiteral("0"));
}

void TZvfVer::atualizaGrades() {
    DBTabVer->refresh();
    DbgFpaver->refresh();
}

// ---- keyboard ----

bool TZvfVer::FormKeyPress(QWidget* focused, QKeyEvent* key) {
    // Only Return and Enter are handled; false lets every other key through.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Enter in a search edit filters its grid.
    if (focused == Edpesquisa1) BtFiltrar1->click();
    // A search edit is not a push button, so Enter there filters its grid and then also moves
    // focus to the next control.
    if (focused == EdPesquisa2) BtFiltrar2->click();
    // A focused push button is clicked; any other widget passes focus on, as Tab would.
    if (auto* botao = qobject_cast<QPushButton*>(focused))
        botao->click();
    else
        focusNextChild();
    return true;
}

bool TZvfVer::FormKeyDown(QKeyEvent* key) {
    // Only Control alone counts as the modifier. F4 goes to the group grid, or with Ctrl to its
    // search edit; F5 does the same for the work grid and its search edit.
    const bool ctrl = key->modifiers() == Qt::ControlModifier;
    QWidget* destino = nullptr;
    if (key->key() == Qt::Key_F4) destino = ctrl ? static_cast<QWidget*>(Edpesquisa1) : DBTabVer;
    if (key->key() == Qt::Key_F5) destino = ctrl ? static_cast<QWidget*>(EdPesquisa2) : DbgFpaver;
    if (!destino) return false;
    destino->setFocus(Qt::ShortcutFocusReason);
    return true;
}

}  // namespace zv
