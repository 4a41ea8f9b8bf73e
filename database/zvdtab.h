/*
 * Declares the code-table data module and, in ZV_ZVDTAB_VIEWS, the single list of its view names.
 * That list is expanded for the public per-view members, for the private pointers and, in the
 * constructor, for the bind step, so a name added to it gets all three. Callers reach a view
 * through inline wrappers: each acessa_ builds a key list from its own parameters and hands it,
 * with the operation code and the answer string, to the acessa of the view in its name. The
 * duplica_ and posicao_atual_ calls pass straight to their view, and verifica_idetab is static and
 * touches no view.
 */
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "database/datamodule.h"
#include "database/viewmembers.h"
#include "platform/dataset/storedproc.h"

namespace zv {

// The views of the code-table module, in the order it creates them.
#define ZV_ZVDTAB_VIEWS(X) \
    X(zvttab)              \
    X(zvtver)              \
    X(zvtvrb)              \
    X(zvtver2)             \
    X(zvtvrb2)             \
    X(zvtemp)              \
    X(zvtemp2)             \
    X(zvtemp3)             \
    X(zvttom)              \
    X(zvttom2)             \
    X(zvttom3)             \
    X(zvtdep)              \
    X(zvtdep2)             \
    X(zvtdep3)             \
    X(zvtorg)              \
    X(zvtorg2)             \
    X(zvtorg3)             \
    X(zvtset)              \
    X(zvtset2)             \
    X(zvtset3)             \
    X(zvtsec)              \
    X(zvtsec2)             \
    X(zvtsec3)             \
    X(zvtcen)              \
    X(zvtcen2)             \
    X(zvtcen3)             \
    X(zvtfol)              \
    X(zvtfol2)             \
    X(zvtbco)              \
    X(zvtage)              \
    X(zvtsin)              \
    X(zvtsin2)             \
    X(zvtsin3)             \
    X(zvtsin5)             \
    X(zvthor)              \
    X(zvtfun)              \
    X(zvtfun2)             \
    X(zvtfun3)             \
    X(zvtcau)              \
    X(zvtcau2)             \
    X(zvtsal)              \
    X(zvtsal2)             \
    X(zvttbx)              \
    X(zvttbx2)             \
    X(zvtben)              \
    X(zvtbas)              \
    X(zvtacu)              \
    X(zvtcmp)              \
    X(zvtats)              \
    X(zvtctc)              \
    X(zvtctl)              \
    X(zvtfer)

// The code tables of a work group's data database: companies and their
// organisation levels, pay items, payrolls, holidays, unions, banks,
// schedules, functions, salary tables, benefit and accounting tables and the
// register of code tables. Every post and delete reaches the database at once.
class TZvmTab : public DataModule {
  public:
    // The views run on the data database's connection.
    explicit TZvmTab(sql::Connection* connection);
    ~TZvmTab() override;  // closes the views of fecha_arquivos

    // Stored procedures called by name: the register's read
    // (LeituraProcedimento of zvttab) and the deletion of one company's parameter data.
    ds::StoredProc zvproc;

    // The view itself (`zvtemp2()`), abre_, fecha_ and baixa_ of every view.
    ZV_ZVDTAB_VIEWS(ZV_VIEW_MEMBERS)

    // The numbered access operations: the code, the key values, the answer.
    void acessa_zvttab(int16_t Operacao_Acesso, const QString& IDENTI, const QString& CODIGO,
                       QString& Retorno_Acesso) {
        // The key list is built from the parameters in the order they are declared, here IDENTI
        // then CODIGO, and every wrapper below keeps that correspondence. Reordering a parameter
        // or an initialiser entry therefore changes which value the view receives in which key
        // position. The operation code and Retorno_Acesso pass through unchanged.
        zvttab_->acessa(Operacao_Acesso, {IDENTI, CODIGO}, Retorno_Acesso);
    }
    void acessa_zvtver(int16_t Operacao_Acesso, const QString& TABVER, const QString& CODVER,
                       QString& Retorno_Acesso) {
        zvtver_->acessa(Operacao_Acesso, {TABVER, CODVER}, Retorno_Acesso);
    }
    // This takes the same keys as acessa_zvtver (TABVER, CODVER) but forwards only to zvtvrb_, so
    // the two views are reached by separate calls.
    void acessa_zvtvrb(int16_t Operacao_Acesso, const QString& TABVER, const QString& CODVER,
                       QString& Retorno_Acesso) {
        zvtvrb_->acessa(Operacao_Acesso, {TABVER, CODVER}, Retorno_Acesso);
    }
    // The views ending in 2 take their base view's keys followed by ANOMES as the last value, here
    // TABVER, CODVER, ANOMES. Every view that has a duplica_ or posicao_atual_ call below has
    // ANOMES among its acessa_ keys.
    void acessa_zvtver2(int16_t Operacao_Acesso, const QString& TABVER, const QString& CODVER,
                        const QString& ANOMES, QString& Retorno_Acesso) {
        zvtver2_->acessa(Operacao_Acesso, {TABVER, CODVER, ANOMES}, Retorno_Acesso);
    }
    void acessa_zvtvrb2(int16_t Operacao_Acesso, const QString& TABVER, const QString& CODVER,
                        const QString& ANOMES, QString& Retorno_Acesso) {
        zvtvrb2_->acessa(Operacao_Acesso, {TABVER, CODVER, ANOMES}, Retorno_Acesso);
    }
    // This is a single key value. CODEMP alone selects the row here, while zvtemp2 and zvtemp3 add
    // ANOMES or CODDSP after it.
    void acessa_zvtemp(int16_t Operacao_Acesso, const QString& CODEMP, QString& Retorno_Acesso) {
        zvtemp_->acessa(Operacao_Acesso, {CODEMP}, Retorno_Acesso);
    }
    void acessa_zvtemp2(int16_t Operacao_Acesso, const QString& CODEMP, const QString& ANOMES,
                        QString& Retorno_Acesso) {
        zvtemp2_->acessa(Operacao_Acesso, {CODEMP, ANOMES}, Retorno_Acesso);
    }
    // The views ending in 3 take CODDSP as their last key where the 2 views take ANOMES;
    // acessa_zvtsin5 below likewise ends in CODDSP.
    void acessa_zvtemp3(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODDSP,
                        QString& Retorno_Acesso) {
        zvtemp3_->acessa(Operacao_Acesso, {CODEMP, CODDSP}, Retorno_Acesso);
    }
    // CODTAB then CODNIV lead the keys of the six view families zvttom, zvtdep, zvtorg, zvtset,
    // zvtsec and zvtcen. Each family comes in a plain form, an ANOMES form and a CODDSP form with
    // the same two leading values.
    void acessa_zvttom(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                       QString& Retorno_Acesso) {
        zvttom_->acessa(Operacao_Acesso, {CODTAB, CODNIV}, Retorno_Acesso);
    }
    void acessa_zvttom2(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                        const QString& ANOMES, QString& Retorno_Acesso) {
        zvttom2_->acessa(Operacao_Acesso, {CODTAB, CODNIV, ANOMES}, Retorno_Acesso);
    }
    void acessa_zvttom3(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                        const QString& CODDSP, QString& Retorno_Acesso) {
        zvttom3_->acessa(Operacao_Acesso, {CODTAB, CODNIV, CODDSP}, Retorno_Acesso);
    }
    void acessa_zvtdep(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                       QString& Retorno_Acesso) {
        zvtdep_->acessa(Operacao_Acesso, {CODTAB, CODNIV}, Retorno_Acesso);
    }
    void acessa_zvtdep2(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                        const QString& ANOMES, QString& Retorno_Acesso) {
        zvtdep2_->acessa(Operacao_Acesso, {CODTAB, CODNIV, ANOMES}, Retorno_Acesso);
    }
    void acessa_zvtdep3(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                        const QString& CODDSP, QString& Retorno_Acesso) {
        zvtdep3_->acessa(Operacao_Acesso, {CODTAB, CODNIV, CODDSP}, Retorno_Acesso);
    }
    void acessa_zvtorg(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                       QString& Retorno_Acesso) {
        zvtorg_->acessa(Operacao_Acesso, {CODTAB, CODNIV}, Retorno_Acesso);
    }
    void acessa_zvtorg2(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                        const QString& ANOMES, QString& Retorno_Acesso) {
        zvtorg2_->acessa(Operacao_Acesso, {CODTAB, CODNIV, ANOMES}, Retorno_Acesso);
    }
    void acessa_zvtorg3(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                        const QString& CODDSP, QString& Retorno_Acesso) {
        zvtorg3_->acessa(Operacao_Acesso, {CODTAB, CODNIV, CODDSP}, Retorno_Acesso);
    }
    void acessa_zvtset(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                       QString& Retorno_Acesso) {
        zvtset_->acessa(Operacao_Acesso, {CODTAB, CODNIV}, Retorno_Acesso);
    }
    void acessa_zvtset2(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                        const QString& ANOMES, QString& Retorno_Acesso) {
        zvtset2_->acessa(Operacao_Acesso, {CODTAB, CODNIV, ANOMES}, Retorno_Acesso);
    }
    void acessa_zvtset3(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                        const QString& CODDSP, QString& Retorno_Acesso) {
        zvtset3_->acessa(Operacao_Acesso, {CODTAB, CODNIV, CODDSP}, Retorno_Acesso);
    }
    void acessa_zvtsec(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                       QString& Retorno_Acesso) {
        zvtsec_->acessa(Operacao_Acesso, {CODTAB, CODNIV}, Retorno_Acesso);
    }
    void acessa_zvtsec2(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                        const QString& ANOMES, QString& Retorno_Acesso) {
        zvtsec2_->acessa(Operacao_Acesso, {CODTAB, CODNIV, ANOMES}, Retorno_Acesso);
    }
    void acessa_zvtsec3(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                        const QString& CODDSP, QString& Retorno_Acesso) {
        zvtsec3_->acessa(Operacao_Acesso, {CODTAB, CODNIV, CODDSP}, Retorno_Acesso);
    }
    void acessa_zvtcen(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                       QString& Retorno_Acesso) {
        zvtcen_->acessa(Operacao_Acesso, {CODTAB, CODNIV}, Retorno_Acesso);
    }
    void acessa_zvtcen2(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                        const QString& ANOMES, QString& Retorno_Acesso) {
        zvtcen2_->acessa(Operacao_Acesso, {CODTAB, CODNIV, ANOMES}, Retorno_Acesso);
    }
    void acessa_zvtcen3(int16_t Operacao_Acesso, const QString& CODTAB, const QString& CODNIV,
                        const QString& CODDSP, QString& Retorno_Acesso) {
        zvtcen3_->acessa(Operacao_Acesso, {CODTAB, CODNIV, CODDSP}, Retorno_Acesso);
    }
    // zvtfol and zvtfol2 take the same two keys, CODFOL then MESREF, unlike the other 2 views,
    // which add ANOMES.
    void acessa_zvtfol(int16_t Operacao_Acesso, const QString& CODFOL, const QString& MESREF,
                       QString& Retorno_Acesso) {
        zvtfol_->acessa(Operacao_Acesso, {CODFOL, MESREF}, Retorno_Acesso);
    }
    void acessa_zvtfol2(int16_t Operacao_Acesso, const QString& CODFOL, const QString& MESREF,
                        QString& Retorno_Acesso) {
        zvtfol2_->acessa(Operacao_Acesso, {CODFOL, MESREF}, Retorno_Acesso);
    }
    // This is a single key. The same CODBAN value leads acessa_zvtage, which adds CODAGE after it.
    void acessa_zvtbco(int16_t Operacao_Acesso, const QString& CODBAN, QString& Retorno_Acesso) {
        zvtbco_->acessa(Operacao_Acesso, {CODBAN}, Retorno_Acesso);
    }
    void acessa_zvtage(int16_t Operacao_Acesso, const QString& CODBAN, const QString& CODAGE,
                       QString& Retorno_Acesso) {
        zvtage_->acessa(Operacao_Acesso, {CODBAN, CODAGE}, Retorno_Acesso);
    }
    void acessa_zvtsin(int16_t Operacao_Acesso, const QString& CODSIN, QString& Retorno_Acesso) {
        zvtsin_->acessa(Operacao_Acesso, {CODSIN}, Retorno_Acesso);
    }
    // This takes CLASSE as its second value, while zvtsin3 takes CODSIN, CLASSE, ANOMES and
    // zvtsin5 takes CODSIN, CODDSP. The union views thus differ in both count and order of keys.
    void acessa_zvtsin2(int16_t Operacao_Acesso, const QString& CODSIN, const QString& CLASSE,
                        QString& Retorno_Acesso) {
        zvtsin2_->acessa(Operacao_Acesso, {CODSIN, CLASSE}, Retorno_Acesso);
    }
    void acessa_zvtsin3(int16_t Operacao_Acesso, const QString& CODSIN, const QString& CLASSE,
                        const QString& ANOMES, QString& Retorno_Acesso) {
        zvtsin3_->acessa(Operacao_Acesso, {CODSIN, CLASSE, ANOMES}, Retorno_Acesso);
    }
    void acessa_zvtsin5(int16_t Operacao_Acesso, const QString& CODSIN, const QString& CODDSP,
                        QString& Retorno_Acesso) {
        zvtsin5_->acessa(Operacao_Acesso, {CODSIN, CODDSP}, Retorno_Acesso);
    }
    // This is a single key value, as with acessa_zvtfun and acessa_zvtcau. Their 2 forms add
    // ANOMES, and zvtfun3 adds ANOTRA and MESTRA instead.
    void acessa_zvthor(int16_t Operacao_Acesso, const QString& CODHOR, QString& Retorno_Acesso) {
        zvthor_->acessa(Operacao_Acesso, {CODHOR}, Retorno_Acesso);
    }
    void acessa_zvtfun(int16_t Operacao_Acesso, const QString& CODFUN, QString& Retorno_Acesso) {
        zvtfun_->acessa(Operacao_Acesso, {CODFUN}, Retorno_Acesso);
    }
    void acessa_zvtfun2(int16_t Operacao_Acesso, const QString& CODFUN, const QString& ANOMES,
                        QString& Retorno_Acesso) {
        zvtfun2_->acessa(Operacao_Acesso, {CODFUN, ANOMES}, Retorno_Acesso);
    }
    // Year and month arrive here as two separate keys, ANOTRA then MESTRA, as in acessa_zvtats,
    // and not as one ANOMES value.
    void acessa_zvtfun3(int16_t Operacao_Acesso, const QString& CODFUN, const QString& ANOTRA,
                        const QString& MESTRA, QString& Retorno_Acesso) {
        zvtfun3_->acessa(Operacao_Acesso, {CODFUN, ANOTRA, MESTRA}, Retorno_Acesso);
    }
    void acessa_zvtcau(int16_t Operacao_Acesso, const QString& CODCAU, QString& Retorno_Acesso) {
        zvtcau_->acessa(Operacao_Acesso, {CODCAU}, Retorno_Acesso);
    }
    void acessa_zvtcau2(int16_t Operacao_Acesso, const QString& CODCAU, const QString& ANOMES,
                        QString& Retorno_Acesso) {
        zvtcau2_->acessa(Operacao_Acesso, {CODCAU, ANOMES}, Retorno_Acesso);
    }
    // TABSAL then CODSAL form the key; acessa_zvtsal2 keeps both and appends ANOMES.
    void acessa_zvtsal(int16_t Operacao_Acesso, const QString& TABSAL, const QString& CODSAL,
                       QString& Retorno_Acesso) {
        zvtsal_->acessa(Operacao_Acesso, {TABSAL, CODSAL}, Retorno_Acesso);
    }
    void acessa_zvtsal2(int16_t Operacao_Acesso, const QString& TABSAL, const QString& CODSAL,
                        const QString& ANOMES, QString& Retorno_Acesso) {
        zvtsal2_->acessa(Operacao_Acesso, {TABSAL, CODSAL, ANOMES}, Retorno_Acesso);
    }
    // TABAUX then CODNIV form the key; acessa_zvttbx2 keeps both and appends ANOMES.
    void acessa_zvttbx(int16_t Operacao_Acesso, const QString& TABAUX, const QString& CODNIV,
                       QString& Retorno_Acesso) {
        zvttbx_->acessa(Operacao_Acesso, {TABAUX, CODNIV}, Retorno_Acesso);
    }
    void acessa_zvttbx2(int16_t Operacao_Acesso, const QString& TABAUX, const QString& CODNIV,
                        const QString& ANOMES, QString& Retorno_Acesso) {
        zvttbx2_->acessa(Operacao_Acesso, {TABAUX, CODNIV, ANOMES}, Retorno_Acesso);
    }
    // This is the only wrapper with four key values, and ANOMES again comes last.
    void acessa_zvtben(int16_t Operacao_Acesso, const QString& CODTAB, const QString& GRUBEN,
                       const QString& CODBEN, const QString& ANOMES, QString& Retorno_Acesso) {
        zvtben_->acessa(Operacao_Acesso, {CODTAB, GRUBEN, CODBEN, ANOMES}, Retorno_Acesso);
    }
    // TABVER leads the keys of zvtbas, zvtacu, zvtcmp and zvtctc, as it does for zvtver and
    // zvtvrb, each followed by that view's own code.
    void acessa_zvtbas(int16_t Operacao_Acesso, const QString& TABVER, const QString& CODBAS,
                       QString& Retorno_Acesso) {
        zvtbas_->acessa(Operacao_Acesso, {TABVER, CODBAS}, Retorno_Acesso);
    }
    void acessa_zvtacu(int16_t Operacao_Acesso, const QString& TABVER, const QString& CODACU,
                       QString& Retorno_Acesso) {
        zvtacu_->acessa(Operacao_Acesso, {TABVER, CODACU}, Retorno_Acesso);
    }
    void acessa_zvtcmp(int16_t Operacao_Acesso, const QString& TABVER, const QString& CODCMP,
                       QString& Retorno_Acesso) {
        zvtcmp_->acessa(Operacao_Acesso, {TABVER, CODCMP}, Retorno_Acesso);
    }
    void acessa_zvtats(int16_t Operacao_Acesso, const QString& GRUATS, const QString& ANOTRA,
                       const QString& MESTRA, QString& Retorno_Acesso) {
        zvtats_->acessa(Operacao_Acesso, {GRUATS, ANOTRA, MESTRA}, Retorno_Acesso);
    }
    void acessa_zvtctc(int16_t Operacao_Acesso, const QString& TABVER, const QString& CODCTC,
                       QString& Retorno_Acesso) {
        zvtctc_->acessa(Operacao_Acesso, {TABVER, CODCTC}, Retorno_Acesso);
    }
    // TABCNT then SEQUEN form the key; unlike the other wrappers, the second value is a sequence
    // and not a code.
    void acessa_zvtctl(int16_t Operacao_Acesso, const QString& TABCNT, const QString& SEQUEN,
                       QString& Retorno_Acesso) {
        zvtctl_->acessa(Operacao_Acesso, {TABCNT, SEQUEN}, Retorno_Acesso);
    }
    // Only this wrapper takes a QDate. It turns the date into two-digit day, two-digit month and
    // four-digit year separated by slashes, so day 5 of month 3 becomes "05/03/" followed by the
    // year. An invalid QDate yields an empty string, which then goes to the view as the second
    // key.
    void acessa_zvtfer(int16_t Operacao_Acesso, const QString& TABFER, const QDate& DATFER,
                       QString& Retorno_Acesso) {
        zvtfer_->acessa(Operacao_Acesso, {TABFER, DATFER.toString(QStringLiteral("dd/MM/yyyy"))},
                        Retorno_Acesso);
    }

    // An unposted copy of the current row (a pending edit's values included).
    void duplica_zvtver2() { zvtver2_->duplica(); }
    // Each view given a duplica_ call is one whose acessa_ wrapper takes ANOMES. The call has no
    // arguments, so the copy is made from whichever row that view has current when it runs.
    void duplica_zvtvrb2() { zvtvrb2_->duplica(); }
    void duplica_zvtemp2() { zvtemp2_->duplica(); }
    void duplica_zvttom2() { zvttom2_->duplica(); }
    void duplica_zvtdep2() { zvtdep2_->duplica(); }
    void duplica_zvtset2() { zvtset2_->duplica(); }
    void duplica_zvtsec2() { zvtsec2_->duplica(); }
    void duplica_zvtcen2() { zvtcen2_->duplica(); }
    void duplica_zvtorg2() { zvtorg2_->duplica(); }
    void duplica_zvtsin3() { zvtsin3_->duplica(); }
    void duplica_zvtfun2() { zvtfun2_->duplica(); }
    void duplica_zvtcau2() { zvtcau2_->duplica(); }
    void duplica_zvtsal2() { zvtsal2_->duplica(); }
    void duplica_zvttbx2() { zvttbx2_->duplica(); }

    // The current row's year-month as shown to the operator.
    void posicao_atual_zvtver2(QString& posicao) { posicao = zvtver2_->posicaoAtual(); }
    // These cover the same views as the duplica_ group except zvtvrb2, which has no position call.
    // The view's result replaces whatever posicao held on entry.
    void posicao_atual_zvtemp2(QString& posicao) { posicao = zvtemp2_->posicaoAtual(); }
    void posicao_atual_zvttom2(QString& posicao) { posicao = zvttom2_->posicaoAtual(); }
    void posicao_atual_zvtdep2(QString& posicao) { posicao = zvtdep2_->posicaoAtual(); }
    void posicao_atual_zvtset2(QString& posicao) { posicao = zvtset2_->posicaoAtual(); }
    void posicao_atual_zvtsec2(QString& posicao) { posicao = zvtsec2_->posicaoAtual(); }
    void posicao_atual_zvtcen2(QString& posicao) { posicao = zvtcen2_->posicaoAtual(); }
    void posicao_atual_zvtorg2(QString& posicao) { posicao = zvtorg2_->posicaoAtual(); }
    void posicao_atual_zvtsin3(QString& posicao) { posicao = zvtsin3_->posicaoAtual(); }
    void posicao_atual_zvtfun2(QString& posicao) { posicao = zvtfun2_->posicaoAtual(); }
    void posicao_atual_zvtcau2(QString& posicao) { posicao = zvtcau2_->posicaoAtual(); }
    void posicao_atual_zvtsal2(QString& posicao) { posicao = zvtsal2_->posicaoAtual(); }
    void posicao_atual_zvttbx2(QString& posicao) { posicao = zvttbx2_->posicaoAtual(); }

    // No behaviour.
    void consulta_zvtemp() {}
    // The bodies of these calls are empty, so they neither read keys nor touch their view.
    void consulta_zvttom() {}
    void consulta_zvtdep() {}
    void consulta_zvtset() {}
    void consulta_zvtsec() {}
    void consulta_zvtcen() {}
    void consulta_zvtorg() {}
    void consulta_zvtfol2() {}
    void consulta_zvtbco() {}
    void consulta_zvtage() {}
    void consulta_zvtsin() {}
    void consulta_zvtsin2() {}
    void consulta_zvthor() {}
    void consulta_zvtfun() {}
    void consulta_zvtcau() {}
    void consulta_zvtsal() {}
    void consulta_zvttbx() {}
    void consulta_zvtbas() {}
    void consulta_zvtats() {}
    void consulta_zvtacu() {}
    void consulta_zvtcmp() {}
    void consulta_zvtctc() {}
    // The body is empty, as with the consulta_ calls, so zvttab and its current row stay as they
    // were.
    void seleciona_zvttab() {}

    // The title of a code-table group (an IDENTI of the register); any other
    // identifier leaves the title as it was.
    static void verifica_idetab(const QString& identificador, QString& titulo);

    // Closes the views the program closes when it ends.
    void fecha_arquivos();

  private:
    // This yields one pointer per name of ZV_ZVDTAB_VIEWS, such as zvttab_, and these are what the
    // inline wrappers and fecha_arquivos dereference. A view used by a wrapper must therefore
    // appear in that list.
    ZV_ZVDTAB_VIEWS(ZV_VIEW_POINTER)
};

}  // namespace zv
