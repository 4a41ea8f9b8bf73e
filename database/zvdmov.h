#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "database/datamodule.h"
#include "database/viewmembers.h"
#include "platform/dataset/storedproc.h"

namespace zv {

// The views of the movement module, in the order it creates them.
#define ZV_ZVDMOV_VIEWS(X) \
    X(zvmmst)              \
    X(zvmdig)              \
    X(zvmfin)              \
    X(zvmfin2)             \
    X(zvmfin3)             \
    X(zvmbss)              \
    X(zvmgps)              \
    X(zvmgps2)             \
    X(zvmsfp)              \
    X(zvmmfr)              \
    X(zvmfxe)              \
    X(zvmfxs)              \
    X(zvmfxt)              \
    X(zvmfx3)              \
    X(zvmfx4)              \
    X(zvmfx5)              \
    X(zvmfx6)              \
    X(zvmfxo)              \
    X(zvmscl)

// The movement tables of the data database: payroll masters, keyed-in and
// financial (calculated) pay items, calculation bases, social-security slips
// and file returns, vacation pay items by month, fixed pay items and payroll
// calculation groups. Posts and deletes reach the database at once, except
// in zvmfin, whose changes wait for baixa_zvmfin (or for the view's close or
// re-query, which apply them first).
class TZvmMov : public DataModule {
  public:
    // The views run on the data database's connection. Destroying the module
    // closes none of them: the main window's close calls Fecha_Arquivos.
    explicit TZvmMov(sql::Connection* connection);

    // Every view of the module, in the order the module creates them.
    static QList<ViewDef> viewDescriptors();

    // The deletion of one company's movement names the procedure
    // (EXCLUIR_EMPRESA_DIGITADO or EXCLUIR_EMPRESA_MOVIMENTO), prepares it,
    // sets the company code as its first parameter and executes it.
    ds::StoredProc zvproc;

    // The view itself (`zvmmst()`), abre_, fecha_ and baixa_ of every view
    // (zvmfin2 and zvmfin3 are only read by grids).
    ZV_ZVDMOV_VIEWS(ZV_VIEW_MEMBERS)

    // The numbered access operations: the code, the key values, the answer.
    // Plain codes leave the answer; codes outside a view's set do nothing.
    void acessa_zvmmst(int16_t Operacao_Acesso, const QString& CODEMP, const QString& ANOMES,
                       const QString& CODFOL, const QString& CODTOM, QString& Retorno_Acesso) {
        zvmmst_->acessa(Operacao_Acesso, {CODEMP, ANOMES, CODFOL, CODTOM}, Retorno_Acesso);
    }
    // SelecaoDigitado: the month's keyed-in items of one payroll; with an employee, also
    // those of the company-wide employee "9999999".
    void acessa_zvmdig(int16_t Operacao_Acesso, const QString& CODEMP, const QString& ANOMES,
                       const QString& CODFOL, const QString& CODCAD, const QString& CODVER,
                       const QString& CODTOM, const QString& SEQVER, QString& Retorno_Acesso) {
        zvmdig_->acessa(Operacao_Acesso, {CODEMP, ANOMES, CODFOL, CODCAD, CODVER, CODTOM, SEQVER},
                        Retorno_Acesso);
    }
    // CODTOM is taken in its column's place but no operation uses it; Localiza
    // and ProximaLinha search the pay item CODVER.
    void acessa_zvmfin(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& ANOMES, const QString& CODFOL,
                       [[maybe_unused]] const QString& CODTOM, const QString& ANOFER,
                       const QString& SEQFER, const QString& SEQUEN, const QString& CODVER,
                       QString& Retorno_Acesso) {
        zvmfin_->acessa(Operacao_Acesso,
                        {CODEMP, CODCAD, ANOMES, CODFOL, ANOFER, SEQFER, SEQUEN, CODVER},
                        Retorno_Acesso);
    }
    void acessa_zvmbss(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& ANOMES, const QString& CODFOL, const QString& CODTOM,
                       const QString& ANOFER, const QString& SEQFER, QString& Retorno_Acesso) {
        zvmbss_->acessa(Operacao_Acesso, {CODEMP, CODCAD, ANOMES, CODFOL, CODTOM, ANOFER, SEQFER},
                        Retorno_Acesso);
    }
    void acessa_zvmgps(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODNIV,
                       const QString& ANOMES, const QString& CODFOL, const QString& CODTOM,
                       QString& Retorno_Acesso) {
        zvmgps_->acessa(Operacao_Acesso, {CODEMP, CODNIV, ANOMES, CODFOL, CODTOM}, Retorno_Acesso);
    }
    void acessa_zvmgps2(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODNIV,
                        const QString& ANOMES, const QString& CODFOL, const QString& CODTOM,
                        QString& Retorno_Acesso) {
        zvmgps2_->acessa(Operacao_Acesso, {CODEMP, CODNIV, ANOMES, CODFOL, CODTOM}, Retorno_Acesso);
    }
    void acessa_zvmsfp(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODNIV,
                       const QString& ANOMES, const QString& CODFOL, const QString& CODTOM,
                       QString& Retorno_Acesso) {
        zvmsfp_->acessa(Operacao_Acesso, {CODEMP, CODNIV, ANOMES, CODFOL, CODTOM}, Retorno_Acesso);
    }
    // Localiza and ProximaLinha search the pay item CODVER; Exclui deletes by
    // vacation year and sequence.
    void acessa_zvmmfr(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& ANOMES, const QString& CODFOL, const QString& ANOFER,
                       const QString& SEQFER, const QString& SEQUEN, const QString& CODVER,
                       QString& Retorno_Acesso) {
        zvmmfr_->acessa(Operacao_Acesso,
                        {CODEMP, CODCAD, ANOMES, CODFOL, ANOFER, SEQFER, SEQUEN, CODVER},
                        Retorno_Acesso);
    }
    void acessa_zvmfxe(int16_t Operacao_Acesso, const QString& CODEMP, const QString& SEQUEN,
                       QString& Retorno_Acesso) {
        zvmfxe_->acessa(Operacao_Acesso, {CODEMP, SEQUEN}, Retorno_Acesso);
    }
    void acessa_zvmfxs(int16_t Operacao_Acesso, const QString& CODSIN, const QString& CLASSE,
                       const QString& SEQUEN, QString& Retorno_Acesso) {
        zvmfxs_->acessa(Operacao_Acesso, {CODSIN, CLASSE, SEQUEN}, Retorno_Acesso);
    }
    void acessa_zvmfxt(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODNIV,
                       const QString& SEQUEN, QString& Retorno_Acesso) {
        zvmfxt_->acessa(Operacao_Acesso, {CODEMP, CODNIV, SEQUEN}, Retorno_Acesso);
    }
    void acessa_zvmfx3(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODNIV,
                       const QString& SEQUEN, QString& Retorno_Acesso) {
        zvmfx3_->acessa(Operacao_Acesso, {CODEMP, CODNIV, SEQUEN}, Retorno_Acesso);
    }
    void acessa_zvmfx4(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODNIV,
                       const QString& SEQUEN, QString& Retorno_Acesso) {
        zvmfx4_->acessa(Operacao_Acesso, {CODEMP, CODNIV, SEQUEN}, Retorno_Acesso);
    }
    void acessa_zvmfx5(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODNIV,
                       const QString& SEQUEN, QString& Retorno_Acesso) {
        zvmfx5_->acessa(Operacao_Acesso, {CODEMP, CODNIV, SEQUEN}, Retorno_Acesso);
    }
    void acessa_zvmfx6(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODNIV,
                       const QString& SEQUEN, QString& Retorno_Acesso) {
        zvmfx6_->acessa(Operacao_Acesso, {CODEMP, CODNIV, SEQUEN}, Retorno_Acesso);
    }
    void acessa_zvmfxo(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODNIV,
                       const QString& SEQUEN, QString& Retorno_Acesso) {
        zvmfxo_->acessa(Operacao_Acesso, {CODEMP, CODNIV, SEQUEN}, Retorno_Acesso);
    }
    void acessa_zvmscl(int16_t Operacao_Acesso, const QString& GRUFOL, const QString& GRUCAL,
                       QString& Retorno_Acesso) {
        zvmscl_->acessa(Operacao_Acesso, {GRUFOL, GRUCAL}, Retorno_Acesso);
    }

    // Insert-only: Restringe of zvmdig and zvmfin restricts the view without
    // reading the rows it selects (the converter only inserts keyed-in and
    // financial movement, and a company's movement can be large); the view
    // then holds the rows inserted since. A company met again, as in a file
    // whose companies take turns, costs one empty read however many rows the
    // run wrote for it before.
    void somenteInclusao(bool ligado) { somenteInclusao_ = ligado; }

    void duplica_zvmmst() { zvmmst_->duplica(); }
    void duplica_zvmbss() { zvmbss_->duplica(); }

    // Closes the movement views the converter writes; zvmsfp, zvmscl,
    // zvmfin2 and zvmfin3 stay as they are.
    void Fecha_Arquivos();

  private:
    ZV_ZVDMOV_VIEWS(ZV_VIEW_POINTER)
    bool somenteInclusao_ = false;
};

}  // namespace zv
