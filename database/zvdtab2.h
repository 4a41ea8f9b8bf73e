#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "database/datamodule.h"
#include "database/viewmembers.h"

namespace zv {

// The views of the date-effective parameter module, in the order it creates them.
#define ZV_ZVDTAB2_VIEWS(X) \
    X(zvtins)               \
    X(zvtirf)               \
    X(zvtfpa)               \
    X(zvtter)               \
    X(zvtind)               \
    X(zvtimp)               \
    X(zvtsel)               \
    X(zvtsel2)              \
    X(zvtcla)               \
    X(zvtrsp)

// The parameter tables of the data database whose rows take effect from a
// year-month (minimum wages and social-security bands, income-tax bands,
// contribution classes and their rates per entity), and the index table,
// print configurations, selection lists, classifications and responsible
// parties. The converter writes ZVTINS and ZVTIRF.
class Tzvmtab2 : public DataModule {
  public:
    // The views run on the data database's connection.
    explicit Tzvmtab2(sql::Connection* connection);
    ~Tzvmtab2() override;  // fecha_arquivos

    // Every view of the module, in the order the module creates them.
    static QList<ViewDef> viewDescriptors();

    // The view itself (`zvtins()`), abre_, fecha_ and baixa_ of every view.
    ZV_ZVDTAB2_VIEWS(ZV_VIEW_MEMBERS)

    // The numbered access operations: the code, the key values, the answer.
    void acessa_zvtins(int16_t Operacao_Acesso, const QString& ANOMES, QString& Retorno_Acesso) {
        zvtins_->acessa(Operacao_Acesso, {ANOMES}, Retorno_Acesso);
    }
    void acessa_zvtirf(int16_t Operacao_Acesso, const QString& ANOMES, QString& Retorno_Acesso) {
        zvtirf_->acessa(Operacao_Acesso, {ANOMES}, Retorno_Acesso);
    }
    void acessa_zvtfpa(int16_t Operacao_Acesso, const QString& CDFPAS, const QString& ANOMES,
                       QString& Retorno_Acesso) {
        zvtfpa_->acessa(Operacao_Acesso, {CDFPAS, ANOMES}, Retorno_Acesso);
    }
    void acessa_zvtter(int16_t Operacao_Acesso, const QString& CDFPAS, const QString& CODTER,
                       const QString& ANOMES, QString& Retorno_Acesso) {
        zvtter_->acessa(Operacao_Acesso, {CDFPAS, CODTER, ANOMES}, Retorno_Acesso);
    }
    void acessa_zvtind(int16_t Operacao_Acesso, const QString& INDICE, QString& Retorno_Acesso) {
        zvtind_->acessa(Operacao_Acesso, {INDICE}, Retorno_Acesso);
    }
    void acessa_zvtimp(int16_t Operacao_Acesso, const QString& IMPCFG, QString& Retorno_Acesso) {
        zvtimp_->acessa(Operacao_Acesso, {IMPCFG}, Retorno_Acesso);
    }
    // GRUREL: only the first character of the value passed is the group.
    void acessa_zvtsel(int16_t Operacao_Acesso, const QString& GRUREL, const QString& CODSEL,
                       QString& Retorno_Acesso) {
        zvtsel_->acessa(Operacao_Acesso, {GRUREL, CODSEL}, Retorno_Acesso);
    }
    void acessa_zvtsel2(int16_t Operacao_Acesso, const QString& GRUREL, const QString& CODSEL,
                        const QString& SEQSEL, QString& Retorno_Acesso) {
        zvtsel2_->acessa(Operacao_Acesso, {GRUREL, CODSEL, SEQSEL}, Retorno_Acesso);
    }
    void acessa_zvtcla(int16_t Operacao_Acesso, const QString& GRUREL, const QString& CODCLA,
                       QString& Retorno_Acesso) {
        zvtcla_->acessa(Operacao_Acesso, {GRUREL, CODCLA}, Retorno_Acesso);
    }
    void acessa_zvtrsp(int16_t Operacao_Acesso, const QString& CODRSP, QString& Retorno_Acesso) {
        zvtrsp_->acessa(Operacao_Acesso, {CODRSP}, Retorno_Acesso);
    }

    // A new year-month version starts as an unposted copy of the current row.
    void duplica_zvtins() { zvtins_->duplica(); }
    void duplica_zvtirf() { zvtirf_->duplica(); }
    void posicao_atual_zvtins(QString& posicao) { posicao = zvtins_->posicaoAtual(); }
    void posicao_atual_zvtirf(QString& posicao) { posicao = zvtirf_->posicaoAtual(); }

    // The rates of the current contribution class and entity, for display.
    void descreve_zvtfpa(QString& texto);
    void descreve_zvtter(QString& texto);

    void consulta_zvtind() {}
    void consulta_zvtimp() {}
    void consulta_zvtcla() {}

    // Closes every view but zvtrsp.
    void fecha_arquivos();

  private:
    ZV_ZVDTAB2_VIEWS(ZV_VIEW_POINTER)
};

}  // namespace zv
