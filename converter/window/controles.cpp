/*
 * Builds the small controls of the window's pages and binds them to the settings. Each vincula
 * takes a pointer to a Parametros member and returns two closures: poe copies the member into the
 * control and le copies it back. Vinculos runs every binding in the order it was added, so one
 * call loads or saves all of a page's settings. Focus handlers run through executaProtegido when a
 * FocusWatcher made on the control signals an exit or an entry.
 */
#include "converter/window/controles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "general/messages.h"
#include "general/xxuger.h"
#include "platform/widgets/focuswatcher.h"
#include "platform/widgets/radiogroup.h"

namespace zv::controles {

void aoSair(QWidget* controle, std::function<void()> handler) {
    auto* watcher = new widgets::FocusWatcher(controle);
    // The control is the connection's context, so the connection ends when the control is
    // destroyed; the handler is moved into the lambda.
    QObject::connect(watcher, &widgets::FocusWatcher::exited, controle,
                     [handler = std::move(handler)] { executaProtegido(handler); });
}

void aoEntrar(QWidget* controle, std::function<void()> handler) {
    auto* watcher = new widgets::FocusWatcher(controle);
    QObject::connect(watcher, &widgets::FocusWatcher::entered, controle,
                     [handler = std::move(handler)] { executaProtegido(handler); });
}

QLineEdit* edicao(QWidget* parent, const QString& texto, int maxLength) {
    auto* edit = new QLineEdit(texto, parent);
    // A limit of 0 or less leaves QLineEdit's default.
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return edit;
}

QLineEdit* periodo(QWidget* parent, const QString& texto, int maxLength) {
    QLineEdit* edit = edicao(parent, texto, maxLength);
    // The lambda holds the raw edit pointer, but the edit is also the connection's context.
    aoSair(edit, [edit] { edit->setText(Formata_Periodo(edit->text())); });
    return edit;
}

QLabel* rotulo(QWidget* parent, const QString& texto) {
    return new QLabel(texto, parent);
}

Vinculo vincula(QLineEdit* edit, QString Parametros::*membro) {
    // Both closures copy the widget and member pointers, so they act on whatever widget and
    // settings object they are handed later.
    return {[=](const Parametros& p) { edit->setText(p.*membro); },
            [=](Parametros& p) { p.*membro = edit->text(); }};
}

Vinculo vincula(QCheckBox* box, bool Parametros::*membro) {
    return {[=](const Parametros& p) { box->setChecked(p.*membro); },
            [=](Parametros& p) { p.*membro = box->isChecked(); }};
}

Vinculo vincula(QComboBox* lista, int Parametros::*membro) {
    // The current index is stored as it is, -1 included when nothing is chosen.
    return {[=](const Parametros& p) { lista->setCurrentIndex(p.*membro); },
            [=](Parametros& p) { p.*membro = lista->currentIndex(); }};
}

Vinculo vincula(widgets::RadioGroup* grupo, int Parametros::*membro) {
    return {[=](const Parametros& p) { grupo->setItemIndex(p.*membro); },
            [=](Parametros& p) { p.*membro = grupo->itemIndex(); }};
}

// Runs the bindings in the order they were added.
void Vinculos::poe(const Parametros& p) const {
    for (const Vinculo& v : lista_)
        v.poe(p);
}

void Vinculos::le(Parametros& p) const {
    for (const Vinculo& v : lista_)
        v.le(p);
}

}  // namespace zv::controles
