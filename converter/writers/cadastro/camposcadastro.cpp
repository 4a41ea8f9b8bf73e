// The column rules of the employee files: the field context they work on
// and the lookup of a table's rule for a column.
#include "converter/writers/cadastro/camposcadastro.h"

#include <QHash>

#include "converter/engine/engine.h"
#include "database/view.h"

namespace zv::cadastro {

Campo::Campo(FamiliaCadastro& f, Conversor& c, View* v, const QString& t, const QString& col)
    : familia(f),
      conversor(c),
      e(c.estado()),
      m(c.modulos()),
      visao(v),
      tabela(t),
      coluna(col) {}

QString Campo::texto(const QString& nome) const {
    return visao ? visao->text(nome) : QString();
}

void escreveSeDifere(View& v, const QString& nome, const QString& novo) {
    ds::Field& f = v.field(nome);
    // The field keeps at most its width: compare what it would hold, so an
    // unchanged value never marks the row as changed.
    const QString cortado = novo.left(f.size());
    if (f.asString() != cortado) f.setAsString(cortado);
}

void Campo::escreve(const QString& nome, const QString& novo) {
    if (visao) escreveSeDifere(*visao, nome, novo);
}

void Campo::sempre(const QString& nome, const QString& novo) {
    if (visao) visao->setText(nome, novo);
}

Regra_Campo regraCampo(const QString& tabela, const QString& coluna) {
    static const QHash<QString, Regra_Campo> regras = [] {
        QHash<QString, Regra_Campo> h;
        for (const RegraColuna& r : regrasRegistro())
            h.insert(QLatin1String(r.tabela) + u'.' + QLatin1String(r.coluna), r.regra);
        return h;
    }();
    if (Regra_Campo r = regras.value(tabela + u'.' + coluna)) return r;
    return regras.value(tabela + QStringLiteral(".*"));
}

}  // namespace zv::cadastro
