// The work group TAVRINDADOS: companies and employees renumbered while the
// movement converts, and payroll masters copied to the companies of a split.
#include "converter/engine/modulos.h"
#include "converter/engine/servicos.h"
#include "converter/writers/movimento/familiamovimento.h"
#include "converter/writers/movimento/renumeracao.h"
#include "database/zvdmov.h"

namespace zv {

void FamiliaMovimento::Especial1_CODCAD() {
    const renumeracao::Codigos novos =
        renumeracao::renumeraCadastro(e_.Codigo_Empresa, e_.Cadastro_Lido);
    e_.Codigo_Empresa = novos.empresa;
    e_.Cadastro_Lido = novos.cadastro;
    c_.notaEmpresa();
}

// Once per line: a line's second and third tables must not renumber the
// company the first one renumbered.
void FamiliaMovimento::Especial1_GPSSFP() {
    const QString linha = e_.Nome_Arquivo + u'|' + QString::number(e_.Numero_Linha);
    if (linha == e_.linhaRenumerada) return;
    e_.linhaRenumerada = linha;
    e_.Codigo_Empresa = renumeracao::empresaGps(e_.Codigo_Empresa, e_.Codigo_Tomador);
    e_.Codigo_Tomador = QStringLiteral("0000");
}

// A split company's payroll master is stored under each of its companies,
// never under its own.
void FamiliaMovimento::Especial1_ZVMMST() {
    View& v = c_.modulos().mov.zvmmst();
    const QStringList copias = renumeracao::copiasFolha(e_.Codigo_Empresa);
    if (copias.isEmpty()) {
        if (v.data().modified()) gravaEConta(v);
        return;
    }
    // Every copy takes the values of the row the line wrote: a copy the
    // database refuses must not make the next one copy another row.
    const QStringList valores = v.data().currentValues();
    for (const QString& empresa : copias)
        Duplica_ZVMMST(empresa, valores);
}

void FamiliaMovimento::Duplica_ZVMMST(const QString& empresa, const QStringList& valores) {
    View& v = c_.modulos().mov.zvmmst();
    ds::ClientDataSet& d = v.data();
    d.cancel();
    d.insert();
    for (int i = 0; i < d.fieldCount(); ++i)
        d.setValue(i, valores.value(i));
    v.setText(QStringLiteral("CODEMP"), empresa);
    postaConta(v, [&] { d.post(); });
}

}  // namespace zv
