#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "converter/engine/modulos.h"
#include "converter/engine/runstate.h"

namespace zv {

class ServicosConversao;
class FamiliaCadastro;
class View;

namespace cadastro {

// A date dd/mm/yyyy; an invalid one for a text that is none.
QDate dataDe(const QString& texto);
// The date as dd/mm/yyyy.
QString textoDe(const QDate& data);

// The field being converted, as a column rule sees it: the run state with
// the captured value (Campo_Lido, the working value; Campo_Convertido, what
// the generic write writes), the table's row in the view, the family and
// the conversion.
class Campo {
  public:
    Campo(FamiliaCadastro& familia, ServicosConversao& conversor, View* visao,
          const QString& tabela, const QString& coluna);

    FamiliaCadastro& familia;
    ServicosConversao& conversor;
    RunState& e;
    const Modulos& m;
    View* visao;  // none for the free-form items and the pseudo table
    const QString& tabela;
    const QString& coluna;

    // The working value.
    QString& valor() { return e.Campo_Lido; }
    // A column of the table's current row.
    QString texto(const QString& coluna) const;
    // Writes the column when its text differs from the value.
    void escreve(const QString& coluna, const QString& valor);
    // Writes the column whatever it holds (the row counts as changed).
    void sempre(const QString& coluna, const QString& valor);
    // The rule has written the field itself: no generic write.
    void trata() { e.Campo_Tratado = true; }

    // ---- conversions the rules share ----
    // The date yyyymmdd as dd/mm/yyyy, in Campo_Lido and Campo_Convertido.
    void data();
    // The amount with `implicitas` implied decimals, shown with `decimais`
    // ("9.999,99"), made to fit the column (the field's own unless named):
    // in Campo_Lido and Campo_Convertido. A number that does not fit is
    // reported with the line and the field is left as it was (handled);
    // answers whether the number is there.
    bool valor(int implicitas, int decimais, const QString& coluna = {});
    // The same for a number already shown as text (Campo_Convertido).
    bool ajusta(const QString& coluna = {});
    // Writes the column's value into the employee's register row: directly
    // when that row is being written, else edited and posted at once (not
    // counted); nothing when the employee has no register row.
    void espelhaNoCadastro(const QString& coluna, const QString& valor);
};

// Writes the column of the view's current row when its text differs from
// the value (cut to the column's width, as the field would keep it).
void escreveSeDifere(View& v, const QString& coluna, const QString& valor);

using RegraCampo = void (*)(Campo&);

// A column rule of a table; the column "*" stands for every column of its
// table that has no rule of its own.
struct RegraColuna {
    const char* tabela;
    const char* coluna;
    RegraCampo regra;
};

// The rule of a table's column, none when the generic write alone serves.
RegraCampo regraCampo(const QString& tabela, const QString& coluna);

// The rules, by group of tables.
QList<RegraColuna> regrasRegistro();  // register, contract, function, salary, location
QList<RegraColuna> regrasRescisao();  // termination, documents, items, pay items, tax bases
QList<RegraColuna> regrasFamilia();   // family, vacation, leave, addresses, experience

}  // namespace cadastro
}  // namespace zv
