/*
 * Loads the work table from a text file, and empties it. carregaFpaver needs the ZolvanD
 * connection and parses each line with leLinhaFpaver, skipping lines that give nothing. It takes
 * the description of any code already among the group's pay items and inserts the rows in one
 * batch, returning how many were inserted. esvaziaTabver deletes every row in one batch.
 */
#include "payitems/engine/carga.h"

#include "payitems/engine/verbas.h"
#include "payitems/engine/zvudad.h"
#include "platform/os/error.h"
#include "platform/os/textfile.h"

namespace zv {

int carregaFpaver(TDados& dados, const QString& arquivo) {
    if (!dados.SGDBZolvanD.isConnected())
        throw Error(QStringLiteral("Carga de ") + arquivo +
                    QStringLiteral(" não feita: escolha antes o Grupo de Trabalho (banco ZolvanD "
                                   "não conectado)"));
    os::TextReader leitor(arquivo);
    dados.abre_zvtcnv();
    dados.abre_zvtver();
    ds::ClientDataSet& cnv = dados.Zvtcnv.data();
    ds::ClientDataSet& ver = dados.zvtver.data();

    TDados::Lote lote(dados);
    int carregadas = 0;
    QString linha;
    // The counter includes skipped lines, so it stays equal to the file's own line number.
    for (int numero = 1; leitor.readLine(linha); ++numero) {
        std::optional<Verba> v = leLinhaFpaver(linha);
        if (!v) continue;
        // The pay item the inclusion will take the code for.
        const QString codigo = codigoVerba(v->VERATU);
        if (!codigo.isEmpty() &&
            ver.locate(QStringLiteral("TABVER;CODVER"), {QStringLiteral("0000"), codigo}))
            v->NOMATU = dados.zvtver.text(QStringLiteral("NOMVER")).left(30);
        cnv.insert();
        dados.escreveVerba(*v);
        // A refusal names the line of the file the row came from.
        cnv.post({arquivo, numero, {}});
        ++carregadas;
    }
    lote.aplica([&arquivo](const ds::Failure& f) {
        return QStringLiteral("Carga de ") + arquivo +
               QStringLiteral(" desfeita: linha %1 recusada em")
                   .arg(f.origin ? f.origin->number : 0);
    });
    dados.fecha_zvtcnv();
    dados.abre_zvtcnv();
    return carregadas;
}

void esvaziaTabver(TDados& dados) {
    dados.abre_zvtcnv();
    ds::ClientDataSet& cnv = dados.Zvtcnv.data();
    TDados::Lote lote(dados);
    // After each removal the loop goes back to the first row, until no row is left.
    for (cnv.first(); !cnv.isEmpty(); cnv.first())
        cnv.remove();
    lote.aplica(QStringLiteral("Exclusão de TabVer desfeita: gravação recusada em"));
}

}  // namespace zv
