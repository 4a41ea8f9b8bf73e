#pragma once

#include <QString>

#include "platform/sql/connection.h"

namespace zv::ds {

// An SQL select with a replaceable command text and named parameters, run on
// a connection. The select runs when a client dataset reads the rows
// (through its provider), each row handed over as it is fetched: no list of
// them is made on the way.
class SqlDataSet {
  public:
    explicit SqlDataSet(sql::Connection* connection = nullptr) : connection_(connection) {}

    void setConnection(sql::Connection* connection) { connection_ = connection; }
    sql::Connection* connection() const { return connection_; }

    const QString& commandText() const { return commandText_; }
    // Only while closed; the parameters are cleared with the old text.
    void setCommandText(const QString& text);

    void setParam(const QString& name, const QString& value);  // name without regard to case
    QString param(const QString& name) const;
    const sql::Params& params() const { return params_; }

    // While open, the command text stays as it is.
    void open();
    void close();
    bool active() const { return active_; }
    // Runs the select (opening the query) and gives its rows to `receiver`
    // as they are fetched; each call runs it again.
    void fetch(sql::RowReceiver& receiver);

  private:
    sql::Connection* connection_;
    QString commandText_;
    sql::Params params_;
    bool active_ = false;
};

}  // namespace zv::ds
