#pragma once

#include <QString>

#include "platform/sql/connection.h"

namespace zv::ds {

// An SQL select with a replaceable command text and named parameters, run on
// a connection. Opening runs the select and keeps its rows until a client
// dataset takes them.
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

    void open();
    void close();
    bool active() const { return active_; }
    // The rows of the last run; a second call runs the select again.
    sql::Rows takeRows();

  private:
    sql::Connection* connection_;
    QString commandText_;
    sql::Params params_;
    sql::Rows rows_;
    bool active_ = false;
    bool taken_ = false;
};

}  // namespace zv::ds
