/*
 * Builds and wires the conversion-map grids: upper-case line edits, a grid whose model runs its
 * changes through executaProtegido, the binding of a grid to a view's dataset, and a key handler
 * that turns F3/Ctrl+Del, F8, F9, Enter and Space into actions. Key actions go through executa,
 * which runs them protected and then refreshes the grids it is given.
 */
#include "converter/window/grades.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "converter/window/mapas.h"
#include "database/view.h"
#include "general/messages.h"

namespace zv::controles {

QLineEdit* maiusculas(QWidget* parent, int maxLength) {
    auto* edit = new QLineEdit(parent);
    // A maxLength of zero or less keeps the QLineEdit's own limit.
    if (maxLength > 0) edit->setMaxLength(maxLength);
    edit->setValidator(widgets::upperCaseValidator(edit));
    return edit;
}

widgets::DataSetGrid* gradeMapa(QWidget* parent, const QStringList& maiusculas) {
    auto* grade = new widgets::DataSetGrid(parent);
    // Every change the grid's model makes runs inside executaProtegido.
    grade->model().setGuard(
        [](const std::function<void()>& acao) { return executaProtegido(acao); });
    grade->setMode(widgets::DataSetGrid::Mode::Browse);
    grade->setUpperCase(maiusculas);
    return grade;
}

void ligaGrade(widgets::DataSetGrid* grade, View& visao,
               QList<widgets::DataSetModel::Column> colunas) {
    grade->bind(&visao.data(), std::move(colunas));
}

void executa(const std::function<void()>& acao,
             std::initializer_list<widgets::DataSetGrid*> grades) {
    executaProtegido(acao);
    for (widgets::DataSetGrid* g : grades)
        g->refresh();
}

void teclasGrade(widgets::DataSetGrid* grade, View& visao, TeclasGrade teclas) {
    // The view is captured by reference, so it must outlive the grid's key handler.
    grade->setKeyHandler([grade, &visao, teclas = std::move(teclas)](QKeyEvent* e) {
        std::function<void()> acao;
        const int tecla = e->key();
        const bool ctrlDel = tecla == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier) != 0;
        // Delete is built in and ignores the page's actions; Space counts only with no modifier
        // held.
        if (tecla == Qt::Key_F3 || ctrlDel)
            acao = [&visao] { deletaRegistro(visao); };
        else if (tecla == Qt::Key_F8)
            acao = teclas.f8;
        else if (tecla == Qt::Key_F9)
            acao = teclas.f9;
        else if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            acao = teclas.enter;
        else if (tecla == Qt::Key_Space && e->modifiers() == Qt::NoModifier)
            acao = teclas.espaco;
        // No key matched, or the page left that action empty: false hands the key back to the
        // grid.
        if (!acao) return false;
        executa(acao, {grade});
        return true;
    });
}

}  // namespace zv::controles
