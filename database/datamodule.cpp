/*
 * Keeps a module's views, each owned by views_ and also listed in order_. Every lookup, listing
 * and close walks order_, which is the order in which the views were added.
 */
#include "database/datamodule.h"

#include "platform/os/error.h"

namespace zv {

View& DataModule::addView(ViewDef def) {
    views_.push_back(std::make_unique<View>(std::move(def), connection_));
    order_ << views_.back().get();
    return *views_.back();
}

// The search is linear and ignores case, so the first view added wins. An unknown name raises
// Error, which also stops fechaArquivos at that name, after the earlier views are closed.
View& DataModule::view(const QString& name) {
    for (View* v : order_)
        if (v->name().compare(name, Qt::CaseInsensitive) == 0) return *v;
    throw Error(QStringLiteral("View '%1' not found").arg(name));
}

QList<ViewDef> DataModule::viewDefs() const {
    QList<ViewDef> defs;
    for (const View* v : order_)
        defs << v->def();
    return defs;
}

void DataModule::fechaArquivos(const QStringList& names) {
    for (const QString& n : names)
        view(n).fecha();
}

void DataModule::closeAll() {
    for (View* v : order_)
        v->fecha();
}

}  // namespace zv
