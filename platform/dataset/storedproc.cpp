/*
 * Calls a stored procedure by name. prepare checks the catalogue for the procedure and reads its
 * parameters into one list, inputs before outputs. setParam fills that list by position, and
 * execProc sends the first inputs_ values and writes the results into the rest. A new name or
 * connection marks it unprepared, so the list is read again before the next use.
 */
#include "platform/dataset/storedproc.h"

#include "platform/dataset/provider.h"

namespace zv::ds {

namespace {

// A regular name is kept in upper case by the database; any other as written.
QString catalogueName(const QString& name) {
    const QString upper = name.toUpper();
    // quoteIdentifier leaves a regular identifier plain, so an unchanged upper-case form means the
    // name is regular: "orders" is looked up as "ORDERS", while a name that needs quotes is looked
    // up as written.
    return quoteIdentifier(upper) == upper ? upper : name;
}

}  // namespace

void StoredProc::setConnection(sql::Connection* connection) {
    connection_ = connection;
    prepared_ = false;
}

void StoredProc::setStoredProcName(const QString& name) {
    name_ = name;
    params_.clear();
    inputs_ = 0;
    prepared_ = false;
}

void StoredProc::prepare() {
    if (!connection_) throw Error(QStringLiteral("Missing SQLConnection property"));
    if (name_.isEmpty()) throw Error(QStringLiteral("No stored procedure name"));
    const QString stored = catalogueName(name_);
    const sql::Rows found = connection_->select(
        QStringLiteral("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = :name"),
        {{QStringLiteral("name"), stored}});
    // An empty result also reads as zero here, so it raises "not found" too.
    if (found.rows.value(0).value(0).toInt() == 0)
        throw Error(QStringLiteral("Stored procedure '%1' not found").arg(name_));
    // Sorting by type puts the type-0 entries, which are counted as inputs, first, so the leading
    // inputs_ entries are the ones execProc sends.
    const sql::Rows list = connection_->select(
        QStringLiteral("select trim(RDB$PARAMETER_NAME), RDB$PARAMETER_TYPE "
                       "from RDB$PROCEDURE_PARAMETERS where RDB$PROCEDURE_NAME = :name "
                       "order by RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER"),
        {{QStringLiteral("name"), stored}});
    params_.clear();
    inputs_ = 0;
    for (const QStringList& row : list.rows) {
        params_ << Param{row.value(0), QString()};
        if (row.value(1).toInt() == 0) ++inputs_;
    }
    // The catalogue spelling is kept, so execProc quotes the same name that was looked up.
    name_ = stored;
    prepared_ = true;
}

void StoredProc::check(int index) const {
    if (index < 0 || index >= params_.size())
        throw Error(
            QStringLiteral("Parameter index %1 out of range for '%2'").arg(index).arg(name_));
}

QString StoredProc::paramName(int index) const {
    check(index);
    return params_[index].name;
}

QString StoredProc::param(int index) const {
    check(index);
    return params_[index].value;
}

void StoredProc::setParam(int index, const QString& value) {
    // Preparing on the first set makes the index count against the procedure's real parameters; a
    // later prepare clears the values.
    if (!prepared_) prepare();
    check(index);
    params_[index].value = value;
}

void StoredProc::execProc() {
    if (!prepared_) prepare();
    QStringList inputs;
    for (int i = 0; i < inputs_; ++i)
        inputs << params_[i].value;
    const QStringList outputs = connection_->executeProcedure(quoteIdentifier(name_), inputs);
    // Outputs the call does not return become empty: with 2 inputs, 3 outputs and only 2 values
    // back, params_[4] is set to empty.
    for (int i = inputs_; i < params_.size(); ++i)
        params_[i].value = outputs.value(i - inputs_);
}

}  // namespace zv::ds
