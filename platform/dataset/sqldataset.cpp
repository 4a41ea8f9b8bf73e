/*
 * Keeps a select's command text and named parameters and runs it on the connection when rows are
 * fetched. Opening only checks for a connection and marks the query active, which locks the text
 * until close.
 */
#include "platform/dataset/sqldataset.h"

namespace zv::ds {

void SqlDataSet::setCommandText(const QString& text) {
    if (active_) throw Error(QStringLiteral("Cannot perform this operation on an open dataset"));
    commandText_ = text;
    // The old text's parameters go with it, so parameters must be set after the text.
    params_.clear();
}

void SqlDataSet::setParam(const QString& name, const QString& value) {
    // Names match without regard to case: setting "ID" after "id" replaces the value in place and
    // keeps the first spelling.
    for (sql::Param& p : params_)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) {
            p.value = value;
            return;
        }
    params_ << sql::Param{name, value};
}

QString SqlDataSet::param(const QString& name) const {
    for (const sql::Param& p : params_)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return p.value;
    return {};
}

void SqlDataSet::open() {
    if (!connection_) throw Error(QStringLiteral("Missing SQLConnection property"));
    active_ = true;
}

void SqlDataSet::close() {
    active_ = false;
}

void SqlDataSet::fetch(sql::RowReceiver& receiver) {
    // Opening first raises when there is no connection, before select uses it; the query stays
    // active afterwards.
    open();
    connection_->select(commandText_, params_, receiver);
}

}  // namespace zv::ds
