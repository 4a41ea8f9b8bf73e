/*
 * Registers the movement module's views on the data connection and binds their member pointers.
 * For zvmfin and zvmdig, Restringe is wrapped so that, while insert-only mode is on, it runs a
 * selection that reads no rows instead of the original one. The constructor then right-aligns the
 * amount columns of the fixed pay item views and hides columns in the grids. Fecha_Arquivos closes
 * the views the converter writes.
 */
#include "database/zvdmov.h"

#include "database/operations.h"
#include "general/sigla.h"

namespace zv {

TZvmMov::TZvmMov(sql::Connection* connection) : DataModule(connection), zvproc(connection) {
    for (ViewDef& def : viewDescriptors()) {
        if (def.name == Sigla("zvmfin") || def.name == Sigla("zvmdig")) {
            // Insert-only: the same selection, none of its rows read.
            const Operation selecao = def.operations[acesso::Restringe];
            const Operation vazia =
                op::requery([tabela = def.table](const QStringList& k, sql::Params& params) {
                    params << sql::Param{QStringLiteral("k0"), k.value(0)};
                    // "first 0" keeps the CODEMP restriction on key 0 but returns no rows.
                    return QStringLiteral("Select first 0 * from %1 Where CODEMP=:k0").arg(tabela);
                });
            // The flag is read at each call, so somenteInclusao can be switched after
            // construction.
            def.operations[acesso::Restringe] = [this, selecao, vazia](Access& a) {
                (somenteInclusao_ ? vazia : selecao)(a);
            };
        }
        addView(std::move(def));
    }
    ZV_ZVDMOV_VIEWS(ZV_VIEW_BIND)
    // Amounts of the fixed pay items read from the right.
    for (View* v : {zvmfxe_, zvmfxs_, zvmfxo_, zvmfxt_, zvmfx3_, zvmfx4_, zvmfx5_, zvmfx6_})
        for (const char* column : {"QUAVER", "VALVER", "PREVER", "PERVER"})
            v->field(column).alignment = Qt::AlignRight;
    // What the grids leave out.
    const QStringList fixedHidden = {"CODEMP", "CODNIV", "VALINI", "VALFIN",
                                     "QUAVER", "PREVER", "VALVER", "PERVER"};
    const std::pair<View*, QStringList> hidden[] = {
        {zvmfxe_, fixedHidden},
        {zvmfxt_, fixedHidden},
        {zvmfxo_, fixedHidden},
        {zvmscl_,
         {"GRUFOL", "GRUCAL", "SELEMP", "SELCAD", "SELDEP", "SELSET", "SELSEC", "SELCCU", "SELTOM",
          "SELVIN", "SELCAT", "SELTUR", "SELPER"}},
    };
    for (const auto& [v, columns] : hidden)
        for (const QString& column : columns)
            if (ds::Field* f = v->data().findField(column)) f->visible = false;
}

void TZvmMov::Fecha_Arquivos() {
    for (View* v : {zvmmst_, zvmmfr_, zvmdig_, zvmbss_, zvmfin_, zvmfxe_, zvmfxs_, zvmfx3_, zvmfx4_,
                    zvmfx5_, zvmfx6_, zvmfxo_, zvmfxt_, zvmgps_, zvmgps2_})
        v->fecha();
}

}  // namespace zv
