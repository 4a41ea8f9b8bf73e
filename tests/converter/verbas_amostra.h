#pragma once

#include "payitems/engine/inclusao.h"
#include "payitems/engine/verbas.h"
#include "platform/os/textfile.h"
#include "platform/sql/connection.h"

namespace zv::test {

// The sample work group's pay items, as the operator includes them with
// ZvVer before converting: every pay item of samples/exportacao/FPAVER.TXT
// under its DOS code (the new code where the file gives one), into the pay-item
// table "0000" with its initial version. The movement lines name them.
inline void incluiVerbasAmostra(sql::Connection& dados) {
    for (const QString& linha :
         os::readLines(QStringLiteral(ZV_SAMPLES "/exportacao/FPAVER.TXT"))) {
        const std::optional<Verba> v = leLinhaFpaver(linha);
        if (!v) continue;
        const QString codigo = codigo_ajustado(v->VERATU.isEmpty() ? v->VERANT : v->VERATU);
        dados.execute(QStringLiteral("insert into ZVTVER (TABVER, CODVER, NOMVER) "
                                     "values ('0000', :c, :n)"),
                      {{"c", codigo}, {"n", v->NOMANT}});
        QStringList colunas, marcas;
        sql::Params valores;
        for (const auto& [coluna, valor] : versaoInicial(codigo, *v)) {
            colunas << coluna;
            marcas << u':' + coluna;
            valores << sql::Param{coluna, valor};
        }
        dados.execute(QStringLiteral("insert into ZVTVER2 (") + colunas.join(u',') +
                          QStringLiteral(") values (") + marcas.join(u',') + u')',
                      valores);
    }
}

}  // namespace zv::test
