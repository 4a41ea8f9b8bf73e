/*
 * Builds the code-table data module and provides its view closing and title lookup. The
 * constructor adds every definition that zvdtab::views returns and then runs the bind step for
 * each listed name. Destruction closes the views named in fecha_arquivos, and verifica_idetab maps
 * a register identifier to a title.
 */
#include "database/zvdtab.h"

#include <QHash>

#include "database/zvdtab_views.h"

namespace zv {

// The base is built first and zvproc next, both from the same connection, so zvproc is already
// constructed when the body passes it to zvdtab::views.
TZvmTab::TZvmTab(sql::Connection* connection) : DataModule(connection), zvproc(connection) {
    for (ViewDef& def : zvdtab::views(zvproc))
        addView(std::move(def));
    // This expands once per name of ZV_ZVDTAB_VIEWS, in that list's order, and only after every
    // definition has been added.
    ZV_ZVDTAB_VIEWS(ZV_VIEW_BIND)
}

TZvmTab::~TZvmTab() {
    fecha_arquivos();
}

// The table is a function-local static, built on the first call only. The lookup is exact:
// "GRUGPS" sets the title to "Grupo Emissão GPS", while "grugps" in lower case matches nothing.
void TZvmTab::verifica_idetab(const QString& identificador, QString& titulo) {
    static const QHash<QString, QString> titles = {
        {QStringLiteral("TABSAL"), QStringLiteral("Tabela de Salários")},
        {QStringLiteral("TABVER"), QStringLiteral("Tabela de Verbas")},
        {QStringLiteral("TABCFG"), QStringLiteral("Tabela de Configurações")},
        {QStringLiteral("TABCNT"), QStringLiteral("Tabela de Contabilização")},
        {QStringLiteral("TABFER"), QStringLiteral("Tabela de Feriados")},
        {QStringLiteral("TABGRU"), QStringLiteral("Grupo de Funcionários")},
        {QStringLiteral("GRUSFP"), QStringLiteral("Grupo Exportação SEFIP")},
        {QStringLiteral("GRUGPS"), QStringLiteral("Grupo Emissão GPS")},
        {QStringLiteral("GRUCGD"), QStringLiteral("Grupo Exportação CAGED")},
        {QStringLiteral("GRURAI"), QStringLiteral("Grupo Exportação RAIS")},
    };
    const auto found = titles.constFind(identificador);
    if (found != titles.constEnd()) titulo = found.value();
}

// In each pair the ANOMES variant (the 2 view) is closed before its base view.
void TZvmTab::fecha_arquivos() {
    // The other views are left as they are.
    for (View* v : {zvttom2_, zvttom_,  zvtdep2_, zvtdep_,  zvtset2_, zvtset_, zvtsec2_, zvtsec_,
                    zvtcen2_, zvtcen_,  zvtemp2_, zvtemp_,  zvttab_,  zvtbco_, zvtage_,  zvtfol_,
                    zvtfer_,  zvtsin5_, zvtsin3_, zvtsin2_, zvtsin_,  zvthor_, zvtfun2_, zvtfun_,
                    zvtsal2_, zvtsal_,  zvttbx2_, zvttbx_,  zvtver2_, zvtver_})
        v->fecha();
}

}  // namespace zv
