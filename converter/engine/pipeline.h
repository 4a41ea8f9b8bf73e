#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <unordered_map>

#include "converter/engine/conversoes.h"
#include "converter/engine/runstate.h"

namespace zv {

class TZvmdad;
class View;
class FieldPipeline;
namespace ds {
class Field;
}

// Writes the field when its text differs from the value cut to the field's
// width (what the field would keep), so an unchanged value never marks the
// row as modified; a value that fits is written without a copy.
void escreveSeDifere(ds::Field& campo, const QString& valor);

// One family of writers of target tables, chosen by the kind of the source
// file: parameter tables ("T"), employee register ("C"), movements ("D" and
// "M"). For each target table of a record the pipeline calls, in order:
//
//   Acessa_Arquivo(table)            once: position the table's row for the
//                                    current keys (found and put into edit, or
//                                    inserted with its keys and defaults);
//   for each mapped field of the table:
//     Captura_Campo_Registro(table)           Campo_Convertido := the field
//                                             cut from the line;
//     Analisar_Campo_Registro(table, field)   the table's and field's special
//                                             conversion; it sets Campo_Tratado
//                                             when it has written the field
//                                             itself, and may change
//                                             Campo_Convertido;
//     Recebe_Campo_Registro(table)            unless Campo_Tratado: the field
//                                             := Campo_Convertido when its text
//                                             differs;
//   Grava_Arquivo(table)             once: post the row when it was modified,
//                                    and count it (contaIncluido).
//
// A table name outside a family's list does nothing in every step. The
// current field-map row (NOMCAM, NEWCAM) is the pipeline's mapaNomcam and
// mapaNewcam.
class WriterFamily {
  public:
    explicit WriterFamily(FieldPipeline& pipeline);
    virtual ~WriterFamily() = default;
    WriterFamily(const WriterFamily&) = delete;
    WriterFamily& operator=(const WriterFamily&) = delete;

    virtual void Acessa_Arquivo(const QString& tabela) = 0;
    // Width: the size of the target field in the table's dataset, 50 for a
    // table without a dataset of its own (visaoDaTabela answers none).
    virtual void Captura_Campo_Registro(const QString& tabela);
    virtual void Analisar_Campo_Registro(const QString& tabela, const QString& campo) = 0;
    // Writes nothing into a table without a dataset of its own.
    virtual void Recebe_Campo_Registro(const QString& tabela);
    virtual void Grava_Arquivo(const QString& tabela) = 0;

    // The dataset the family writes the table's rows into; none when the
    // table's fields are all written by special conversions (or unknown).
    virtual View* visaoDaTabela(const QString& tabela) = 0;

    // A run starts: what a family keeps for one run only starts again.
    virtual void iniciaExecucao() {}

  protected:
    // The view's column the current field-map row targets; a view without
    // it raises "Field '...' not found".
    ds::Field& colunaDestino(View& visao);
    // A row was posted: one more row written in the run, shown at once.
    void contaIncluido();
    // Runs `posta` (the table's post) and counts the row when the database
    // took it. A change the database refuses is reported to the failure
    // receiver in place (during a run: the error file, with the line) and is not
    // counted. Answers whether the row was written.
    bool postaConta(View& visao, const std::function<void()>& posta);

    FieldPipeline& p_;
    RunState& e_;
};

// The generic field loop of a record: the field map of the record, the cut
// of a field from the line, its translation through the de-para table and
// the dispatch to the writer family of the file's kind. It works on the run
// state and the conversion maps (ZvtCnv1 whole, zvtcnv1X restricted to the
// record, zvtcnv3 the translation table), which stay open and loaded: no
// step reads the database.
class FieldPipeline {
  public:
    FieldPipeline(RunState& estado, TZvmdad& mapas);
    FieldPipeline(const FieldPipeline&) = delete;
    FieldPipeline& operator=(const FieldPipeline&) = delete;

    RunState& estado() { return e_; }
    TZvmdad& mapas() { return mapas_; }

    // The writer families of the kinds "T", "C" and "D"/"M" (none: nothing).
    void setFamilias(WriterFamily* tabelas, WriterFamily* cadastro, WriterFamily* movimento);
    WriterFamily* familia() const;  // of the current Tipo_Arquivo

    // Told the number of rows written each time a writer posts one.
    std::function<void(int)> Mostra_RegInc;
    // Writes an error of the current line into the run's error file.
    std::function<void(const QString&)> Grava_ArqErr;
    // A run starts: every map row naming no column is reported again, and
    // the field map, which no one changes during a run, is read once per
    // map name until the run ends.
    void iniciaExecucao();
    void fimExecucao();

    // The rows the writers post from marcaEscritas on: `antes` is told of
    // each row about to be posted, and the views rows were written into are
    // noted, each once; escritas ends the mark and answers them. Without a
    // mark nothing is told or noted.
    void marcaEscritas(std::function<void(View&)> antes = {});
    QList<View*> escritas();
    // A writer is about to post a row into the view; it posted one there,
    // which the database took.
    void antesDePostar(View& visao);
    void anotaEscrita(View& visao);

    // Fills and posts one row of the table from the record's fields mapped to
    // it and then from those mapped to the alternative name.
    void Processa_zvtcnv1x(const QString& tabela, const QString& alternativa);
    // The current zvtcnv1X row names a target field and a source field that
    // is not one of the layout's keys, sequence, period or payroll code.
    bool Campo_Valido() const;
    // The field of the map name cut from Linha_Atual, translated when its map
    // row names a group (but for company and employee codes), without
    // trailing blanks, and, when the width (0: none) is smaller than the
    // field's length, cut to it: numbers keep their last digits, other
    // types their first characters; postal codes and the schedule's
    // entries 11 and 12 are never cut. Sets Campo_Lido and Campo_Bruto, and
    // the field's map name and first column (mapaCapturado, colunaCapturada).
    QString Captura(const QString& nomeMapa, int largura);
    // The column (from 1) of the first NUL byte of Linha_Atual that the map
    // name's cut reads; 0 when it reads none or the map has no such name.
    int colunaNula(const QString& nomeMapa);
    // The first field of the current record's map (zvtcnv1X, as Seleciona_Campos
    // left it) whose cut reads a NUL byte of the line: its map name, with
    // the column in `coluna`; empty when there is none.
    QString campoComNulo(int& coluna);
    // Campo_Lido := its translation in the group, when there is one
    // (DePara_Encontrado tells). "CAUDEM" is the model chosen in the settings.
    void Converte_DePara(const QString& grupo);
    // The same on a value of the caller's: answers the value translated.
    QString Converte_DePara(const QString& grupo, const QString& valor);
    const QString& Grupo_DePara() const { return grupoDePara_; }
    // Restricts zvtcnv1X to the fields of the current record.
    void Seleciona_Campos();

    // The five steps, dispatched to the family of Tipo_Arquivo.
    void Acessa_Arquivo(const QString& tabela);
    void Captura_Campo_Registro(const QString& tabela);
    void Analisar_Campo_Registro(const QString& tabela, const QString& campo);
    void Recebe_Campo_Registro(const QString& tabela);
    void Grava_Arquivo(const QString& tabela);

    // The current field-map row of the record.
    QString mapaNomcam() const;
    QString mapaNewcam() const;
    // The same without a copy: valid while the field map stays on its row.
    const QString& nomcamAtual() const;
    const QString& newcamAtual() const;
    // The column of the view that the current field-map row targets; none
    // when the view has no such column.
    ds::Field* buscaColunaDestino(View& visao);
    // Captura of the current field-map row's field.
    QString capturaAtual(int largura);

  private:
    void percorreCampos(const QString& tabelaMapa, const QString& tabela);
    // The current map row's target is a column of the table's dataset `v`
    // (or the table has none: its targets are description lines). A map row
    // naming no column is reported once per run and skipped.
    bool colunaExiste(const QString& tabela, View* v);

    RunState& e_;
    TZvmdad& mapas_;
    WriterFamily* tabelas_ = nullptr;
    WriterFamily* cadastro_ = nullptr;
    WriterFamily* movimento_ = nullptr;
    Texto<10> grupoDePara_;
    bool anotandoEscritas_ = false;
    std::function<void(View&)> antesDePostar_;
    QList<View*> escritas_;
    QSet<QString> semColuna_;  // map rows reported in this run: table + "|" + NOMCAM

    // The field-map row of a map name, as Captura reads it, with what the
    // cut needs worked out once: the positions read as numbers (a text that
    // is no number is read again where it is used, and raises there).
    struct LinhaMapa {
        bool existe = false;
        QString NOMCAM, INICAM, TAMCAM, TIPCAM, TABCNV, NEWCAM;
        bool inicioLido = false, tamanhoLido = false;
        qint64 inicio = 0, tamanho = 0;
        bool traduz = false;    // TABCNV names a group Captura translates through
        bool numerico = false;  // cut to the width from the right
        bool semCorte = false;  // never cut to the width
        qint64 inicioCampo() const;
        qint64 tamanhoCampo() const;
    };
    const LinhaMapa& linhaMapa(const QString& nomeMapa);
    // Where a map row's cut lies in Linha_Atual, 0-based; inicio -1: nowhere.
    struct Trecho {
        qsizetype inicio = -1;
        qsizetype tamanho = 0;
    };
    Trecho trecho(const LinhaMapa& mapa) const;
    QString Captura(const LinhaMapa& mapa, int largura);

    // What a run has looked up for a row of the field map: its map row and
    // the target column in the view it was last asked for.
    struct CampoDoMapa {
        const LinhaMapa* mapa = nullptr;
        const View* visao = nullptr;
        ds::Field* coluna = nullptr;
    };
    // The current field-map row's, during a run; none out of a run.
    CampoDoMapa* campoDoMapa();
    std::unordered_map<quint64, CampoDoMapa> camposDoMapa_;  // by the row's id
    quint64 ultimaLinha_ = 0;                                // the row asked for last and its entry
    CampoDoMapa* ultimoCampo_ = nullptr;
    bool emExecucao_ = false;
    struct HashDoNome {
        size_t operator()(const QString& s) const noexcept { return qHash(s); }
    };
    // During a run, by map name as asked (a row read stays where it is: a
    // reference to it outlives later readings); out of a run, the last one.
    std::unordered_map<QString, LinhaMapa, HashDoNome> linhasMapa_;
    LinhaMapa avulsa_;

    // Fields of the maps, looked up once: they live as long as their views.
    ds::Field& mapaNOMCAM_;
    ds::Field& mapaINICAM_;
    ds::Field& mapaTAMCAM_;
    ds::Field& mapaTIPCAM_;
    ds::Field& mapaTABCNV_;
    ds::Field& mapaNEWCAM_;
    ds::Field& recordNOMCAM_;
    ds::Field& recordLOCCAM_;
    ds::Field& recordNEWCAM_;
    ds::Field& deParaCAMPPA_;
};

}  // namespace zv
