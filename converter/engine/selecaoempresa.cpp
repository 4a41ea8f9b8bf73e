#include "converter/engine/selecaoempresa.h"

#include "converter/engine/runstate.h"
#include "database/view.h"

namespace zv {

void selecionaEmpresa(View& v, const QString& empresa, RunState& e) {
    RunState::EmpresasDaVisao& lidas = e.empresasNasVisoes[v.name()];
    ds::ClientDataSet& d = v.data();
    const bool juntas = d.active() && d.reading() == lidas.leitura && !lidas.empresas.isEmpty();
    if (juntas && lidas.empresas.contains(empresa)) return;
    QStringList chaves(v.def().keys.size());
    chaves[0] = empresa;
    QString retorno;
    // A row of the company already in the view (a line's write before its
    // company was read) would be read twice: the company alone then.
    if (juntas && !d.holds({empresa})) {
        v.acrescenta(acesso::Restringe, chaves, retorno);
    } else {
        v.acessa(acesso::Restringe, chaves, retorno);
        lidas.empresas.clear();
    }
    lidas.leitura = d.reading();
    lidas.empresas.insert(empresa);
}

}  // namespace zv
