#pragma once

#include <QString>
#include <QStringList>

#include "database/viewdef.h"
#include "platform/dataset/clientdataset.h"
#include "platform/dataset/provider.h"
#include "platform/dataset/sqldataset.h"

namespace zv {

// A table view: the SQL dataset (name + "Q") holding the command text, the
// provider (name + "P") and the client dataset (name) with the rows in
// memory; and the operation families that every view has.
class View {
  public:
    View(ViewDef def, sql::Connection* connection);
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    const ViewDef& def() const { return def_; }
    const QString& name() const { return def_.name; }
    ds::SqlDataSet& query() { return query_; }
    ds::Provider& provider() { return provider_; }
    ds::ClientDataSet& data() { return data_; }
    const ds::ClientDataSet& data() const { return data_; }

    ds::Field& field(const QString& column) { return data_.fieldByName(column); }
    QString text(const QString& column) const;
    void setText(const QString& column, const QString& value) { field(column).setAsString(value); }

    // abre_: runs the current command text and loads its rows, when closed.
    void abre();
    // fecha_: drops the rows (and any change not applied, unless the view
    // applies on close); the command text stays.
    void fecha();
    // baixa_: applies the change log; answers the number of changes refused.
    int baixa();
    // duplica_: an unposted new row holding the current row's values.
    void duplica();
    // posicao_atual_: the current row's year-month as shown ("Inicial" for
    // the initial version); with the payroll, " / " and the row's CODFOL.
    QString posicaoAtual(bool comFolha = false) const;
    // Closes, takes a new command text and its parameters, and opens again.
    void requery(const QString& command, const sql::Params& params = {});
    // A view restricted by a re-query gets its default selection back, to
    // be read when it is next opened; any other view stays as it is.
    void selecaoPadrao();
    void cancelPending();
    // The row of these key values (columns separated by ";") put into edit,
    // or a new row holding them put into insert. Answers whether it existed.
    bool editaOuInsere(const QString& columns, const QStringList& values);

    // The numbered access operation: the prologue, then the code's steps.
    void acessa(int code, const QStringList& keys, QString& ret);
    // An access operation that re-queries the view (a restricting code),
    // with the rows it reads added to those in memory instead of replacing
    // them; the command text becomes the operation's. On a closed view, the
    // operation as it is.
    void acrescenta(int code, const QStringList& keys, QString& ret);

  private:
    void applyBeforeClose();
    bool adding_ = false;

    ViewDef def_;
    ds::SqlDataSet query_;
    ds::Provider provider_;
    ds::ClientDataSet data_;
};

}  // namespace zv
