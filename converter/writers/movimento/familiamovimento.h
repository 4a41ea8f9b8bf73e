#pragma once

#include "converter/engine/pipeline.h"
#include "converter/engine/tratamentos.h"

namespace zv {

class Conversor;
class View;

// The writers of the movements (kinds "D" and "M"), and the special
// treatments the record processing hands lines to: company-wide fixed items,
// hour-class prices, keyed-in and financial movement with their flushes, and
// the renumbering of one work group.
//
// The field loop writes the payroll masters (ZVMMST), the social-security
// totals (ZVMGPS, ZVMGPS2, ZVMSFP) and the fixed items of companies and
// unions (ZVMFXE, ZVMFXS): each row is found by the line's keys or inserted
// with its defaults, its fields converted by the table's rules, and posted
// when modified. ZVMDIG and ZVMFIN are written by their own treatments only.
class FamiliaMovimento : public WriterFamily, public TratamentosMovimento {
  public:
    explicit FamiliaMovimento(Conversor& conversor);

    // The field loop's steps (Acessa_ArqMOV, Captura_Campo_RegMOV,
    // Analisar_Campo_RegMOV, Recebe_Campo_RegMOV, Grava_ArqMOV).
    void Acessa_Arquivo(const QString& tabela) override;
    void Captura_Campo_Registro(const QString& tabela) override;
    void Analisar_Campo_Registro(const QString& tabela, const QString& campo) override;
    void Recebe_Campo_Registro(const QString& tabela) override;
    void Grava_Arquivo(const QString& tabela) override;
    // The view of one of the six tables the field loop writes; none for any
    // other name (ZVMDIG and ZVMFIN included).
    View* Visao(const QString& tabela) override;

    // The special treatments of the register and keyed-in files.
    void Tratamento_Especial_ZVCFIX() override;
    void Tratamento_Especial_ZVCFIX_HORA_AULA() override;
    void Tratamento_Especial_ZVCFIX_HORA_AULA_2() override;
    void Trata_Registro_Precos_FPADIG() override;

    // The company's and service taker's renumbering of the work group
    // TAVRINDADOS before a social-security row, and its payroll-master
    // copies; they do nothing yet.
    void Especial1_GPSSFP();
    void Especial1_ZVMMST();

  private:
    enum class Tabela { Nenhuma, ZVMMST, ZVMGPS, ZVMGPS2, ZVMSFP, ZVMFXE, ZVMFXS, ZVMDIG, ZVMFIN };
    static Tabela qual(const QString& tabela);
    View* visao(Tabela t);

    void Acessa_ArqMOV(Tabela t);
    void Grava_ArqMOV(Tabela t);
    void Trata_ARQMOV(Tabela t, const QString& tabela, const QString& campo);
    void padroesZVMMST();
    void padroesZVMGPS();
    void totaisZVMGPS();
    // ZVMGPS2 and ZVMSFP: a row whose amounts are all zero is dropped.
    void gravaSeNaoZerado(View& v, const QStringList& valores);
    void verificaVerba(View& v);
    // ZVMDIG or ZVMFIN named as a target of the field loop: reported once
    // per run and layout, and skipped.
    void avisaTabelaPropria(const QString& tabela);

    // Posts the view's pending row (code 21) and counts it when the database
    // took it.
    void gravaEConta(View& v);

    // Hour-class prices.
    struct HoraAula;
    HoraAula leHoraAula();
    void nomeHoraAula();
    void fechaHoraAula(HoraAula& h, const QString& ultimo);
    void Grava_ZvcPre_Hora_Aula(const HoraAula& h);
    void Ve_se_Grava_ZvcPre_Hora_Aula(HoraAula& h);

    Conversor& c_;
    bool numero_ = false;  // the current field holds a number, fitted to its column
    QStringList lidos_;    // the values of the row found, as they were read
};

}  // namespace zv
