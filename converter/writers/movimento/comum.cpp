#include "converter/writers/movimento/comum.h"

#include "converter/engine/conversoes.h"
#include "converter/engine/engine.h"
#include "database/view.h"
#include "general/decimal.h"
#include "general/xxuger.h"

namespace zv::movimento {

QString valor(const QString& digitos, int lidos, int escritos) {
    return Formata_Numero(Recebe_Valor(digitos, lidos), escritos);
}

QString semBrancosNoFim(const QString& texto) {
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == u' ')
        --n;
    return texto.left(n);
}

bool escreveNumero(Conversor& c, View& v, const QString& coluna, const QString& numero) {
    return escreveNumero(c, v, v.field(coluna), numero);
}

bool escreveNumero(Conversor& c, View& v, ds::Field& campo, const QString& numero) {
    const QString ajustado = Ajusta_Numero(numero, campo.size());
    if (ajustado.isNull()) {
        RunState& e = c.estado();
        c.Grava_ArqErr(u'(' + e.Campo_Bruto + QStringLiteral(") Valor ") + numero +
                       QStringLiteral(" não cabe em ") + v.def().table + u'.' + campo.fieldName());
        return false;
    }
    if (campo.asString() != ajustado) campo.setAsString(ajustado);
    return true;
}

bool restrita(View& v, const QStringList& valores) {
    if (!v.data().active()) return false;
    const sql::Params& p = v.query().params();
    if (p.size() != valores.size()) return false;
    for (qsizetype i = 0; i < p.size(); ++i)
        if (p[i].value != valores[i]) return false;
    return true;
}

}  // namespace zv::movimento
