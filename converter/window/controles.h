#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

#include "converter/window/parametros.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Small pieces the pages of the main window share.
namespace zv::widgets {
class RadioGroup;
}

namespace zv::controles {

// Runs the handler when the focus leaves the control (or group) for another
// control of the window, resp. enters it; a failure is shown as every
// handler's is.
void aoSair(QWidget* controle, std::function<void()> handler);
void aoEntrar(QWidget* controle, std::function<void()> handler);

// An edit of at most maxLength characters (0: no limit) with its design text.
QLineEdit* edicao(QWidget* parent, const QString& texto, int maxLength = 0);
// A period edit: leaving it writes the text as "mm/yyyy".
QLineEdit* periodo(QWidget* parent, const QString& texto, int maxLength = 0);
// A caption label (the text is taken as it is).
QLabel* rotulo(QWidget* parent, const QString& texto);

// A control bound to its setting: the setting into the control, and back.
struct Vinculo {
    std::function<void(const Parametros&)> poe;
    std::function<void(Parametros&)> le;
};
Vinculo vincula(QLineEdit* edit, QString Parametros::*membro);
Vinculo vincula(QCheckBox* box, bool Parametros::*membro);
Vinculo vincula(QComboBox* lista, int Parametros::*membro);  // the item
Vinculo vincula(widgets::RadioGroup* grupo, int Parametros::*membro);

// The settings of a page's controls, moved by their bindings.
class Vinculos {
  public:
    Vinculos& operator<<(Vinculo v) {
        lista_ << std::move(v);
        return *this;
    }
    void poe(const Parametros& p) const;
    void le(Parametros& p) const;

  private:
    QList<Vinculo> lista_;
};

// A page whose controls hold settings: they move through its bindings.
class PaginaComParametros : public QWidget {
  public:
    using QWidget::QWidget;
    void poeParametros(const Parametros& p) { vinculos_.poe(p); }
    void leParametros(Parametros& p) const { vinculos_.le(p); }

  protected:
    Vinculos vinculos_;
};

}  // namespace zv::controles
