#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/sql/connection.h"

namespace zv::ds {

// A stored procedure called by name on a connection. The name is set at run
// time; preparing reads the procedure's parameters from the database, inputs
// first, then outputs, so that callers set and read them by position. The
// outputs hold the procedure's answer after execProc.
class StoredProc {
  public:
    explicit StoredProc(sql::Connection* connection = nullptr) : connection_(connection) {}

    void setConnection(sql::Connection* connection);
    sql::Connection* connection() const { return connection_; }

    const QString& storedProcName() const { return name_; }
    void setStoredProcName(const QString& name);  // forgets the parameters

    // Reads the parameter list; raises when the database has no such procedure.
    void prepare();
    bool prepared() const { return prepared_; }

    int paramCount() const { return static_cast<int>(params_.size()); }
    int inputCount() const { return inputs_; }
    QString paramName(int index) const;
    QString param(int index) const;
    void setParam(int index, const QString& value);

    // Runs the procedure with the inputs (preparing first when needed) and
    // keeps the values of its outputs.
    void execProc();

  private:
    struct Param {
        QString name;
        QString value;
    };
    void check(int index) const;  // raises for an index outside the list

    sql::Connection* connection_;
    QString name_;
    QList<Param> params_;
    int inputs_ = 0;
    bool prepared_ = false;
};

}  // namespace zv::ds
