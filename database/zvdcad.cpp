/*
 * Builds the employee-register module by adding every described view, binding each view pointer by
 * name, and right-aligning the amount columns; fecha_arquivos closes a fixed list of these views.
 */
#include "database/zvdcad.h"

#include "database/zvdcad_views.h"

namespace zv {

TZvmCad::TZvmCad(sql::Connection* connection) : DataModule(connection), zvproc(connection) {
    // The views are added before ZV_VIEW_BIND runs, because binding looks each view up by its
    // name.
    for (ViewDef& def : zvdcad::views())
        addView(std::move(def));
    ZV_ZVDCAD_VIEWS(ZV_VIEW_BIND)
    // Amounts read right-aligned wherever a grid shows them.
    const std::pair<View*, const char*> amounts[] = {
        {zvcsal_, "VALSL1"}, {zvcsal_, "VALSL2"}, {zvcsal_, "VALSL3"}, {zvcres_, "SALFGT"},
        {zvcfix_, "QUAVER"}, {zvcfix_, "VALVER"}, {zvcfix_, "PREVER"}, {zvcfix_, "PERVER"},
    };
    for (const auto& [view, column] : amounts)
        view->field(QLatin1String(column)).alignment = Qt::AlignRight;
}

void TZvmCad::fecha_arquivos() {
    for (View* v :
         {zvccad2_, zvccad_, zvcfun_, zvclot_, zvcsal_, zvcres_, zvcfer_, zvcdoc_, zvcend_,
          zvccnj_,  zvccar_, zvcnat_, zvcpis_, zvcest_, zvcdep_, zvcemp_, zvcfix_, zvcexp_,
          zvcafa_,  zvcexa_, zvcsin_, zvcpro_, zvcpre_, zvcben_, zvcgru_})
        v->fecha();
}

}  // namespace zv
