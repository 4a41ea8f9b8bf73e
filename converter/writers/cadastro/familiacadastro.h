#pragma once

#include "converter/engine/modulos.h"
#include "converter/engine/pipeline.h"
#include "converter/engine/tratamentos.h"
#include "converter/writers/cadastro/tabelascadastro.h"

namespace zv {

class ServicosConversao;

// The writers of the employee register (kind "C": the register and the
// monthly file), and the service-taker translation the keys also use.
//
// For each target table of a line: Acessa_ArqCAD puts the table's row for
// the line's keys in edit or insert state; for each mapped field the
// capture, Trata_ARQCAD (the table's column rules) and the generic write;
// Grava_ArqCAD posts the row when it changed (a history row for another
// year-month or payroll becomes a new row, the register row brings its
// termination row first). Every posted row the database takes is counted.
class FamiliaCadastro : public WriterFamily, public TratamentosCadastro {
  public:
    explicit FamiliaCadastro(ServicosConversao& conversor);

    void Acessa_Arquivo(const QString& tabela) override { Acessa_ArqCAD(tabela); }
    void Captura_Campo_Registro(const QString& tabela) override { Captura_Campo_RegCAD(tabela); }
    void Analisar_Campo_Registro(const QString& tabela, const QString& campo) override {
        Analisar_Campo_RegCad(tabela, campo);
    }
    void Recebe_Campo_Registro(const QString& tabela) override { Recebe_Campo_RegCAD(tabela); }
    void Grava_Arquivo(const QString& tabela) override { Grava_ArqCAD(tabela); }
    // The view a table's rows are written into; none for the free-form
    // items, the pseudo table and names outside the family.
    View* visaoDaTabela(const QString& tabela) override;

    void Acessa_ArqCAD(const QString& tabela);
    void Captura_Campo_RegCAD(const QString& tabela);
    void Analisar_Campo_RegCad(const QString& tabela, const QString& campo);
    void Recebe_Campo_RegCAD(const QString& tabela);
    void Grava_ArqCAD(const QString& tabela);

    // The termination row of a dismissal in a register line "02", and in a
    // line "52" through the record's fields mapped to ZVCRES.
    void processa_demitido_C02();
    void processa_demitido_C52();

    // The column rules of the family's tables, for the current field.
    void Trata_ARQCAD(const QString& tabela, const QString& campo);

    // Service-taker translation: Empresa_Tomador and Codigo_Tomador_Conv in,
    // Codigo_Tomador_Conv out.
    void checa_conversao_tomador() override;

    // Posts the row and counts it when the database took it.
    void posta(View& v);

  private:
    using Tabela = cadastro::TabelaCadastro;

    // Positioning
    bool acessa(View& v, int operacao, const QStringList& chaves = {});
    void insere(const Tabela& t, View& v);
    bool emVigor(View& v, const QStringList& chaves);
    void posicionaHistorico(const Tabela& t, View& v);
    void acompanhaFuncionario();
    void rescisaoDoCadastro();

    // Closing
    bool modificado(View& v);
    bool mudou(View& v);
    void gravaHistorico(const Tabela& t, View& v);
    void gravaCadastro(View& v);
    void gravaRescisao(View& v);
    void escreveCausa(View& rescisao);
    QString causaDoCadastro();
    void gravaDependente(View& v);
    void gravaFerias(View& v);
    void gravaEstrangeiro(View& v);
    void gravaBases(View& v);
    void anoMesRescisao(const QString& data);

    ServicosConversao& c_;
    Modulos m_;
};

}  // namespace zv
