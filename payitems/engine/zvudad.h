#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "database/datamodule.h"
#include "database/zvddad.h"
#include "payitems/engine/verbas.h"
#include "platform/dataset/clientdataset.h"

namespace zv {

// The data module of the pay-item converter. Its two connections are made
// from the same connection files and work-group file as the data
// converter's: the parameter database, with the work table ZVTCNV9 (one row
// per pay item of the DOS export), and the chosen work group's data database,
// with the pay items of table "0000" (ZVTVER) and their versions (ZVTVER2).
// Disconnecting the data database closes its views, so nothing read from one
// group's database is written into another's.
class TDados {
    // First: the connections and views below are made from them.
    TZvmdad conexoes_;
    DataModule parametros_;
    DataModule dados_;
    int adiado_ = 0;

  public:
    TDados();
    ~TDados();
    TDados(const TDados&) = delete;
    TDados& operator=(const TDados&) = delete;

    sql::Connection& SGDBZolvanD;  // the work group's data database
    sql::Connection& SGDBZolvanP;  // parameter database

    // zvtver and ZvtVer2 keep their changes until the inclusion applies them
    // together; each post and delete of Zvtcnv is applied at once, except
    // while a Lote holds them back.
    View& zvtver;
    View& ZvtVer2;
    View& Zvtcnv;

    // The data database of Arquivo_Dados, from "\Drumo\ZvCnv\ZolvanD.INI".
    void ConectarZolvanD();
    void DesconectarZolvanD();
    // The parameter database, from "\Drumo\ZvCnv\ZolvanP.INI".
    void ConectarZolvanP();
    void DesconectarZolvanP();

    void abre_zvtver() { zvtver.abre(); }
    void abre_zvtver2() { ZvtVer2.abre(); }
    void abre_zvtcnv() { Zvtcnv.abre(); }
    void fecha_zvtver() { zvtver.fecha(); }
    void fecha_zvtver2() { ZvtVer2.fecha(); }
    void fecha_zvtcnv() { Zvtcnv.fecha(); }

    // The pay items of table "0000" whose description holds the filter (in
    // upper case; all of them when it is empty), by code.
    void seleciona_zvtver(const QString& filtro);
    // The work table's rows whose old description holds the filter (all of
    // them when it is empty), by old code.
    void seleciona_zvtcnv(const QString& filtro);
    // The work table in another order or selection (the grid's commands).
    void ordenaZvtcnv(const QString& comando, const sql::Params& parametros = {});

    // The current row of the work table, and its columns written from a pay
    // item (the row is in edit or insert state).
    Verba verbaAtual() const;
    void escreveVerba(const Verba& v);

    void ZvtcnvAfterPost();
    void ZvtcnvAfterDelete();

    // While a command changes many rows of the work table, its posts and
    // deletes stay in the change log and reach the database together when the
    // command applies them; a command that ends without applying (it failed)
    // leaves the work table as it was.
    class Lote {
      public:
        explicit Lote(TDados& dados);
        ~Lote();
        Lote(const Lote&) = delete;
        Lote& operator=(const Lote&) = delete;
        // Applies the changes together. When the database refuses any,
        // nothing was applied, and the first refusal is raised as zv::Error
        // (falhaRecusa): what the command says was undone (`desfeito`,
        // "Atribuição desfeita: gravação recusada em"), then the table, the
        // key and Firebird's reason. The second form words `desfeito` for the
        // refusal (the line of the file its row came from).
        void aplica(const QString& desfeito);
        void aplica(const std::function<QString(const ds::Failure&)>& desfeito);
        // Applies the changes together and answers the refused ones, for a
        // command that goes on and tells them itself; when there is any,
        // nothing was applied.
        QList<ds::Failure> aplicaRecebendo();

      private:
        TDados& dados_;
        bool aplicado_ = false;
    };

    // The views as the schema of the databases reads them.
    static QList<ViewDef> definicoesParametros();  // Zvtcnv
    static QList<ViewDef> definicoesDados();       // zvtver, ZvtVer2
};

}  // namespace zv
