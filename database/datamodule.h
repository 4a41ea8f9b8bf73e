#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "database/view.h"

namespace zv {

// The views of one data module, created once and kept for the whole run.
class DataModule {
  public:
    explicit DataModule(sql::Connection* connection) : connection_(connection) {}
    virtual ~DataModule() = default;
    DataModule(const DataModule&) = delete;
    DataModule& operator=(const DataModule&) = delete;

    View& addView(ViewDef def);
    View& view(const QString& name);  // by dataset name, without regard to case
    const QList<View*>& views() const { return order_; }
    QList<ViewDef> viewDefs() const;

    // fecha_ of the named views, in the order given.
    void fechaArquivos(const QStringList& names);
    // fecha_ of every view of the module.
    void closeAll();

  protected:
    sql::Connection* connection_;

  private:
    std::vector<std::unique_ptr<View>> views_;
    QList<View*> order_;
};

}  // namespace zv
