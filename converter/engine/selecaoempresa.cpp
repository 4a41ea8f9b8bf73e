/*
 * Keeps a view's rows limited to the companies, or the one employee, the run needs, and reads only
 * what the view lacks. Both functions keep their memory per view name in the run state: the view's
 * reading and the selections it holds. That memory counts only while the data set is active and
 * still at the stored reading; otherwise a new restriction replaces the view's rows.
 */
#include "converter/engine/selecaoempresa.h"

#include "converter/engine/runstate.h"
#include "database/view.h"

namespace zv {

void selecionaEmpresa(View& v, const QString& empresa, RunState& e) {
    RunState::EmpresasDaVisao& lidas = e.empresasNasVisoes[v.name()];
    ds::ClientDataSet& d = v.data();
    // The memory is valid only if the view is open, still at the stored reading and holds at least
    // one company.
    const bool juntas = d.active() && d.reading() == lidas.leitura && !lidas.empresas.isEmpty();
    if (juntas && lidas.empresas.contains(empresa)) return;
    // Only the leading key is set; the rest stay empty, so the restriction covers the whole
    // company.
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
    // Taken after the access, which may change the reading.
    lidas.leitura = d.reading();
    lidas.empresas.insert(empresa);
}

void selecionaFuncionario(View& v, const QString& empresa, const QString& cadastro, RunState& e) {
    RunState::EmpresasDaVisao& lidas = e.empresasNasVisoes[v.name()];
    // Stored in the same set as company names, as "empresa/cadastro".
    const QString selecao = empresa + QLatin1Char('/') + cadastro;
    // Exactly one entry is required, so a set holding whole companies never counts as this
    // employee's selection.
    if (v.data().active() && v.data().reading() == lidas.leitura && lidas.empresas.size() == 1 &&
        lidas.empresas.contains(selecao))
        return;
    QStringList chaves(v.def().keys.size());
    chaves[0] = empresa;
    chaves[1] = cadastro;
    QString retorno;
    v.acessa(acesso::Restringe, chaves, retorno);
    lidas.leitura = v.data().reading();
    lidas.empresas = {selecao};
}

}  // namespace zv
