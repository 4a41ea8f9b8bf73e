#pragma once

#include <QDate>
#include <QHash>
#include <array>
#include <utility>

#include "converter/engine/pipeline.h"
#include "converter/engine/tratamentos.h"
#include "converter/writers/movimento/ferias.h"

namespace zv {

class ServicosConversao;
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
    explicit FamiliaMovimento(ServicosConversao& conversor);

    // The field loop's steps (Acessa_ArqMOV, Captura_Campo_RegMOV,
    // Analisar_Campo_RegMOV, Recebe_Campo_RegMOV, Grava_ArqMOV).
    void Acessa_Arquivo(const QString& tabela) override;
    void Captura_Campo_Registro(const QString& tabela) override;
    void Analisar_Campo_Registro(const QString& tabela, const QString& campo) override;
    void Recebe_Campo_Registro(const QString& tabela) override;
    void Grava_Arquivo(const QString& tabela) override;
    // The view of one of the six tables the field loop writes; none for any
    // other name (ZVMDIG and ZVMFIN included).
    View* visaoDaTabela(const QString& tabela) override;

    // The special treatments of the register and keyed-in files.
    void Tratamento_Especial_ZVCFIX() override;
    void Tratamento_Especial_ZVCFIX_HORA_AULA() override;
    void Tratamento_Especial_ZVCFIX_HORA_AULA_2() override;
    void Trata_Registro_Precos_FPADIG() override;

    // The keyed-in and the financial movement, and the writes of their
    // pending rows.
    void Tratamento_Especial_ZVMDIG() override;
    void Tratamento_Especial_ZVMFIN() override;
    void Checa_DigGra() override;
    void Checa_FinGra() override;
    int pendentesFinanceiro() const override { return Pendentes_Financeiro; }
    // A run starts with no row pending: one that ended on a failure of its
    // database dropped the rows it held.
    void iniciaExecucao() override;

    // The work group TAVRINDADOS: the employee's and company's renumbering
    // with the detection of a company change, the company and service taker
    // of a social-security row (once per line), the payroll-master copies.
    void Especial1_CODCAD() override;
    void Especial1_GPSSFP();
    void Especial1_ZVMMST();
    void Duplica_ZVMMST(const QString& empresa, const QStringList& valores);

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
    bool valoresHoraAulaLegiveis();
    void nomeHoraAula();
    void fechaHoraAula(HoraAula& h, const QString& ultimo);
    void Grava_ZvcPre_Hora_Aula(const HoraAula& h);
    void Ve_se_Grava_ZvcPre_Hora_Aula(HoraAula& h);

    // Keyed-in movement.
    void trataEntradaZvmdig(int n, int sequencia);
    bool cadastroDaEntrada(int n, int o);
    bool renumeraEntrada(QString& cadastro);
    void gravaEntradaZvmdig(int o);
    // Financial movement.
    void Trata_Movimento_ZVMFIN(int n);
    void Grava_Movimento_ZVMFIN(int n);
    bool chavesFeriasFinanceiro();
    void numeraFinanceiro();
    View& incluiFinanceiro();
    void colunasDaVerbaFinanceiro(int indice);
    void valoresFinanceiro(View& v, int o);
    void postaFinanceiro(View& v);
    QString descricaoTipinf(const QString& tipinf);
    void adicionalNoturno();
    bool Procura_Funcionario();
    bool Procura_Sindicato();
    // Vacation distribution.
    void Procura_Registro_Ferias();
    void Trata_Dados_Ferias();
    void ChecarDistribuicaoFerias_ZVMMFR();
    void gravaMesZvmmfr(const QString& mes, const QString& quantidade, const QString& preco,
                        const QString& valor);

    ServicosConversao& c_;
    bool numero_ = false;  // the current field holds a number, fitted to its column
    QStringList lidos_;    // the values of the row found, as they were read

    // The columns of zvmfin a financial row sets, and its index fields,
    // found once: a run writes a row for every calculated pay item.
    struct ColunasFinanceiro {
        ds::Field *CODVER = nullptr, *CODTOM, *ORIGEM, *BASCAL, *TIPINF, *DESTIP, *PERVER, *QUAVER,
                  *PREVER, *VALVER, *VALINT, *TIPVER;
    };
    ColunasFinanceiro& colunasFinanceiro();
    ColunasFinanceiro colunasFin_;

    // Rows inserted since the last write of the keyed-in and financial movement.
    int Pendentes_Digitado = 0;
    int Pendentes_Financeiro = 0;
    // Company, employee, year-month and payroll of the last financial row.
    std::array<QString, 4> Chave_Financeiro;
    // The employee's union and class in force (Procura_Funcionario), and the
    // employee line and period they were looked up for.
    QString Sindicato_Funcionario, Classe_Funcionario, sindicatoDe_;
    // The splits of the current vacation record: enjoyment and bonus.
    ferias::Divisao gozo_, abono_;
    std::pair<QDate, QString> diaIDEDAT_;  // the day IDEDAT was last written with, as text
};

}  // namespace zv
