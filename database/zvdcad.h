/*
 * Declares the employee-register data module, whose public methods pass a caller's code and key
 * values on to one view of the engine. The view list is an X-macro expanded three times: public
 * members for each view, private pointers, and binding by name in the constructor. A view named
 * here must also be described in zvdcad::views(), or the binding has no view of that name to find.
 * Each acessa_ wrapper packs its key arguments into a list in the order of that view's described
 * keys, so the argument order follows the key list and not the table's read order. The duplicate
 * and position helpers work on the view's current row.
 */
#pragma once

#include <QString>
#include <cstdint>

#include "database/datamodule.h"
#include "database/viewmembers.h"
#include "platform/dataset/storedproc.h"

namespace zv {

// The views of the employee-register module, in the order it creates them.
#define ZV_ZVDCAD_VIEWS(X) \
    X(zvccad)              \
    X(zvccad2)             \
    X(zvcfun)              \
    X(zvclot)              \
    X(zvcsal)              \
    X(zvcres)              \
    X(zvcdoc)              \
    X(zvcend)              \
    X(zvccnj)              \
    X(zvccar)              \
    X(zvcdep)              \
    X(zvcnat)              \
    X(zvcpis)              \
    X(zvcest)              \
    X(zvcemp)              \
    X(zvcfix)              \
    X(zvcexp)              \
    X(zvcafa)              \
    X(zvcexa)              \
    X(zvcpro)              \
    X(zvcpre)              \
    X(zvcben)              \
    X(zvcfer)              \
    X(zvcgru)              \
    X(zvcdsp)              \
    X(zvcsin)

// The employee register of a work group's data database: the employee master
// and its contract, function, organisation-unit and salary histories,
// termination and union rows, personal data, events, hour-class prices,
// benefits, vacations, description lines and employee groups. Every post and
// delete reaches the database at once.
class TZvmCad : public DataModule {
  public:
    // The views run on the data database's connection.
    explicit TZvmCad(sql::Connection* connection);

    // Stored procedures called by name: "EXCLUIR_EMPRESA_CADASTRO" deletes
    // one company's register (the four-digit company code its one input).
    ds::StoredProc zvproc;

    // The view itself (`zvccad2()`), abre_, fecha_ and baixa_ of every view.
    ZV_ZVDCAD_VIEWS(ZV_VIEW_MEMBERS)

    // The numbered access operations: the code, the key values, the answer.
    void acessa_ZvcCad(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       QString& Retorno_Acesso) {
        // Two keys, in zvccad's key order CODEMP;CODCAD; its Restringe uses only the company and
        // runs without opening the view first.
        zvccad_->acessa(Operacao_Acesso, {CODEMP, CODCAD}, Retorno_Acesso);
    }
    void acessa_ZvcCad2(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                        const QString& ANOMES, const QString& CODFOL, QString& Retorno_Acesso) {
        // Four keys in ZVCCAD2's key order; LeituraProcedimento, VigenteComReleitura and Restringe
        // run without opening the view first.
        zvccad2_->acessa(Operacao_Acesso, {CODEMP, CODCAD, ANOMES, CODFOL}, Retorno_Acesso);
    }
    void acessa_zvcFun(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& ANOMES, const QString& CODFOL, QString& Retorno_Acesso) {
        // Same four keys as the contract history; its Restringe takes CODEMP and an optional
        // CODCAD, and TabelaInteira goes back to the default selection.
        zvcfun_->acessa(Operacao_Acesso, {CODEMP, CODCAD, ANOMES, CODFOL}, Retorno_Acesso);
    }
    void acessa_ZvcLot(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& ANOMES, const QString& CODFOL, QString& Retorno_Acesso) {
        // Same four keys; TabelaInteira here reads only the company in the first key.
        zvclot_->acessa(Operacao_Acesso, {CODEMP, CODCAD, ANOMES, CODFOL}, Retorno_Acesso);
    }
    void acessa_ZvcSal(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& ANOMES, const QString& CODFOL, QString& Retorno_Acesso) {
        // Same four keys; VALSL1 to VALSL3 show right-aligned, as set in the constructor.
        zvcsal_->acessa(Operacao_Acesso, {CODEMP, CODCAD, ANOMES, CODFOL}, Retorno_Acesso);
    }
    void acessa_ZvcRes(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& ANOMES, const QString& CODFOL, QString& Retorno_Acesso) {
        // Four keys; SALFGT shows right-aligned, and codes outside the common set give the code
        // with "- ZvcRes".
        zvcres_->acessa(Operacao_Acesso, {CODEMP, CODCAD, ANOMES, CODFOL}, Retorno_Acesso);
    }
    void acessa_ZvcSin(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& ANOMES, const QString& CODFOL, const QString& CODVER,
                       QString& Retorno_Acesso) {
        // Five keys; Exclui empties the employee's union rows whatever the last three keys hold,
        // and unknown codes do nothing.
        zvcsin_->acessa(Operacao_Acesso, {CODEMP, CODCAD, ANOMES, CODFOL, CODVER}, Retorno_Acesso);
    }
    void acessa_ZvcDoc(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       QString& Retorno_Acesso) {
        // Two keys; Exclui is among this view's common codes.
        zvcdoc_->acessa(Operacao_Acesso, {CODEMP, CODCAD}, Retorno_Acesso);
    }
    void acessa_ZvcEnd(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       QString& Retorno_Acesso) {
        zvcend_->acessa(Operacao_Acesso, {CODEMP, CODCAD}, Retorno_Acesso);
    }
    void acessa_ZvcCnj(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       QString& Retorno_Acesso) {
        // Two keys; moves do not cancel a pending row first, but Localiza does.
        zvccnj_->acessa(Operacao_Acesso, {CODEMP, CODCAD}, Retorno_Acesso);
    }
    void acessa_ZvcCar(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       QString& Retorno_Acesso) {
        zvccar_->acessa(Operacao_Acesso, {CODEMP, CODCAD}, Retorno_Acesso);
    }
    void acessa_ZvcNat(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       QString& Retorno_Acesso) {
        // Two keys; the view reads ZVCNAT with no order, but its rows are indexed by
        // CODEMP;CODCAD.
        zvcnat_->acessa(Operacao_Acesso, {CODEMP, CODCAD}, Retorno_Acesso);
    }
    void acessa_ZvcPis(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       QString& Retorno_Acesso) {
        zvcpis_->acessa(Operacao_Acesso, {CODEMP, CODCAD}, Retorno_Acesso);
    }
    void acessa_ZvcEst(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       QString& Retorno_Acesso) {
        zvcest_->acessa(Operacao_Acesso, {CODEMP, CODCAD}, Retorno_Acesso);
    }
    void acessa_ZvcDsp(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& CODDSP, QString& Retorno_Acesso) {
        // Three keys; the command orders by CODEMP,CODCAD only, but the rows are indexed by all
        // three keys.
        zvcdsp_->acessa(Operacao_Acesso, {CODEMP, CODCAD, CODDSP}, Retorno_Acesso);
    }
    void acessa_ZvcDep(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& SEQUEN, QString& Retorno_Acesso) {
        // Three keys; Exclui is outside zvcdep's set, so it gives the code followed by "- ZvcDep".
        zvcdep_->acessa(Operacao_Acesso, {CODEMP, CODCAD, SEQUEN}, Retorno_Acesso);
    }
    void acessa_ZvcEmp(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& SEQUEN, QString& Retorno_Acesso) {
        // Three keys; as with zvcdep, Exclui is outside the set and gives the code with "-
        // ZvcEmp".
        zvcemp_->acessa(Operacao_Acesso, {CODEMP, CODCAD, SEQUEN}, Retorno_Acesso);
    }
    void acessa_ZvcFix(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& SEQUEN, QString& Retorno_Acesso) {
        // Three keys; Exclui deletes every row of the open selection, and QUAVER, VALVER, PREVER
        // and PERVER show right-aligned.
        zvcfix_->acessa(Operacao_Acesso, {CODEMP, CODCAD, SEQUEN}, Retorno_Acesso);
    }
    void acessa_ZvcExp(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& SEQUEN, QString& Retorno_Acesso) {
        zvcexp_->acessa(Operacao_Acesso, {CODEMP, CODCAD, SEQUEN}, Retorno_Acesso);
    }
    void acessa_ZvcAfa(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& SEQUEN, QString& Retorno_Acesso) {
        zvcafa_->acessa(Operacao_Acesso, {CODEMP, CODCAD, SEQUEN}, Retorno_Acesso);
    }
    void acessa_ZvcExa(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& SEQUEN, QString& Retorno_Acesso) {
        zvcexa_->acessa(Operacao_Acesso, {CODEMP, CODCAD, SEQUEN}, Retorno_Acesso);
    }
    // DATPRO is a date written as text ("dd/mm/yyyy").
    void acessa_zvcpro(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& DATPRO, const QString& SEQPRO, QString& Retorno_Acesso) {
        // Localiza and IncluiComChave rewrite DATPRO as dd/MM/yyyy before use; text that is no
        // date raises the date reader's error.
        zvcpro_->acessa(Operacao_Acesso, {CODEMP, CODCAD, DATPRO, SEQPRO}, Retorno_Acesso);
    }
    void acessa_ZvcPre(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& CODPRC, const QString& ANOMES, QString& Retorno_Acesso) {
        // CODPRC comes before ANOMES, as in zvcpre's key; the row in force compares company,
        // employee and price code.
        zvcpre_->acessa(Operacao_Acesso, {CODEMP, CODCAD, CODPRC, ANOMES}, Retorno_Acesso);
    }
    void acessa_ZvcBen(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& CODBEN, const QString& ANOMES, QString& Retorno_Acesso) {
        // CODBEN comes before ANOMES, the key order, although the command reads ANOMES first.
        zvcben_->acessa(Operacao_Acesso, {CODEMP, CODCAD, CODBEN, ANOMES}, Retorno_Acesso);
    }
    void acessa_ZvcFer(int16_t Operacao_Acesso, const QString& CODEMP, const QString& CODCAD,
                       const QString& ANOREF, const QString& SEQUEN, QString& Retorno_Acesso) {
        // Restringe and TabelaInteira skip the prologue; all four Restringe conditions are
        // optional.
        zvcfer_->acessa(Operacao_Acesso, {CODEMP, CODCAD, ANOREF, SEQUEN}, Retorno_Acesso);
    }
    void acessa_zvcgru(int16_t Operacao_Acesso, const QString& CODGRU, QString& Retorno_Acesso) {
        // One key; unknown codes do nothing, as zvcgru has no message suffix.
        zvcgru_->acessa(Operacao_Acesso, {CODGRU}, Retorno_Acesso);
    }
    // Access operations of no table: they change nothing and leave the answer.
    void acessa_ZvcBas(int16_t, const QString&, const QString&, QString&) {}
    void acessa_ZvcBas1(int16_t, const QString&, const QString&, QString&) {}
    void acessa_ZvcBas2(int16_t, const QString&, const QString&, QString&) {}

    // An unposted copy of the current row, for another year-month or payroll.
    void duplica_ZvcCad2() { zvccad2_->duplica(); }
    void duplica_zvcFun() { zvcfun_->duplica(); }
    void duplica_ZvcLot() { zvclot_->duplica(); }
    void duplica_ZvcSal() { zvcsal_->duplica(); }
    void duplica_Zvcpre() { zvcpre_->duplica(); }

    // The current row's year-month as shown to the operator, " / " and its payroll.
    void posicao_atual_ZvcCad2(QString& posicao) { posicao = zvccad2_->posicaoAtual(true); }
    void posicao_atual_zvcFun(QString& posicao) { posicao = zvcfun_->posicaoAtual(true); }
    void posicao_atual_ZvcLot(QString& posicao) { posicao = zvclot_->posicaoAtual(true); }
    void posicao_atual_ZvcSal(QString& posicao) { posicao = zvcsal_->posicaoAtual(true); }

    // No behaviour.
    void consulta_zvcgru() {}
    void consulta_ZvcCad() {}
    void ZvcLotCalcFields() {}

    // Closes the views the program closes when it ends; zvcdsp stays as it is.
    void fecha_arquivos();

  private:
    // The members above dereference these, so they are valid only once the constructor has bound
    // them.
    ZV_ZVDCAD_VIEWS(ZV_VIEW_POINTER)
};

}  // namespace zv
