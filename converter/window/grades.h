#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "platform/widgets/datasetgrid.h"

class QLineEdit;

namespace zv {

class View;

namespace controles {

// An edit that shows what is typed in upper case, of at most maxLength
// characters.
QLineEdit* maiusculas(QWidget* parent, int maxLength = 0);

// The line that tells the operator the conversion-map grids' keys.
inline const QString kTeclasMapa = QStringLiteral(
    "Duplo Ckick - EDITAR       F3 - DELETAR       F8 - CONFIRMAR        F9 - CANCELAR");

// A conversion-map grid over a view, in browse mode; a failure of a change it
// makes is shown in the message dialog. Its cell editors show in upper case
// what is typed into the fields named: the codes and names the maps are
// matched by; descriptions and notes keep their letters.
widgets::DataSetGrid* gradeMapa(QWidget* parent, const QStringList& maiusculas = {});
void ligaGrade(widgets::DataSetGrid* grade, View& visao,
               QList<widgets::DataSetModel::Column> colunas);

// The keys of a conversion-map grid. F3 and Ctrl+Del delete the current row
// after "Deletar Registro? "; F8, F9 and Enter run what the page gives (an
// empty action leaves the key to the grid; an Enter that is to do nothing is
// given an action that does nothing); Space runs its action when given.
// Each action runs protected, and the grid shows the view again afterwards.
struct TeclasGrade {
    std::function<void()> f8;
    std::function<void()> f9;
    std::function<void()> enter;
    std::function<void()> espaco;
};
void teclasGrade(widgets::DataSetGrid* grade, View& visao, TeclasGrade teclas);

// Runs a page's action as every handler runs (a failure is shown) and shows
// the grids' views again afterwards, whatever happened.
void executa(const std::function<void()>& acao,
             std::initializer_list<widgets::DataSetGrid*> grades);

}  // namespace controles
}  // namespace zv
