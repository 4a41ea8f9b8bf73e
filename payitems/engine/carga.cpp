#include "payitems/engine/carga.h"

#include "general/falhas.h"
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
    const auto recusas = lote.aplica();
    if (!recusas.isEmpty()) {
        const ds::Failure& f = recusas.first();
        const int numero = f.origin ? f.origin->number : 0;
        throw Error(falhaRecusa(QStringLiteral("Carga de ") + arquivo +
                                    QStringLiteral(" desfeita: linha %1 recusada em").arg(numero),
                                f.table, f.key, f.message));
    }
    dados.fecha_zvtcnv();
    dados.abre_zvtcnv();
    return carregadas;
}

void esvaziaTabver(TDados& dados) {
    dados.abre_zvtcnv();
    ds::ClientDataSet& cnv = dados.Zvtcnv.data();
    TDados::Lote lote(dados);
    for (cnv.first(); !cnv.isEmpty(); cnv.first())
        cnv.remove();
    const auto recusas = lote.aplica();
    if (!recusas.isEmpty()) {
        const ds::Failure& f = recusas.first();
        throw Error(falhaRecusa(QStringLiteral("Exclusão de TabVer desfeita: gravação recusada em"),
                                f.table, f.key, f.message));
    }
}

}  // namespace zv
