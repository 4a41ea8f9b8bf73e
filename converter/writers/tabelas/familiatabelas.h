#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "converter/engine/pipeline.h"
#include "database/acesso.h"

namespace zv {

class ServicosConversao;

// The writers of the parameter file's code and parameter tables (kind "T"):
// companies and their parameters, organisation levels, service takers,
// banks and agencies, functions, salary tables, schedules, unions, benefits,
// accounting entries and the two date-effective tax tables. Each table's
// rules (its key, how its row is found, the defaults of a new row, what
// happens before and after its post) are one entry of a table of data
// (familiatabelas_regras.cpp); the odd cases are named steps of this class.
class FamiliaTabelas : public WriterFamily {
  public:
    explicit FamiliaTabelas(ServicosConversao& conversor);

    void Acessa_Arquivo(const QString& tabela) override { Acessa_ArqTAB(tabela); }
    void Captura_Campo_Registro(const QString& tabela) override { Captura_Campo_RegTAB(tabela); }
    void Analisar_Campo_Registro(const QString& tabela, const QString& campo) override {
        Analisar_Campo_RegTab(tabela, campo);
    }
    void Recebe_Campo_Registro(const QString& tabela) override { Recebe_Campo_RegTAB(tabela); }
    void Grava_Arquivo(const QString& tabela) override { Grava_ArqTAB(tabela); }
    // The table's dataset; none for the description-line tables (their
    // targets are numbered lines, not columns) and for unknown tables.
    View* visaoDaTabela(const QString& tabela) override;
    void iniciaExecucao() override { sequenciasDaExecucao_.clear(); }

    // Leaves one row of the table current and in edit or insert: the row of
    // the record's keys, or a new one with its keys and defaults.
    void Acessa_ArqTAB(const QString& tabela);
    // Campo_Convertido := the field at the target column's width; the two
    // tax tables read every field as an amount with two implied decimals.
    void Captura_Campo_RegTAB(const QString& tabela);
    // The special conversion of the table's field, if any.
    void Analisar_Campo_RegTab(const QString& tabela, const QString& campo);
    // The target column := Campo_Convertido, when it differs.
    void Recebe_Campo_RegTAB(const QString& tabela);
    // Posts the row when it changed, with the table's rules before and
    // after, and counts it when the database took it.
    void Grava_ArqTAB(const QString& tabela);

    // The code-table registry ZVTTAB: a row for the group and code, with a
    // description made from them, when none exists.
    void Checa_zvttab(const QString& IDENTI, const QString& CODIGO);
    // The registry's default rows, once per data database connected.
    void Checa_tabelas();
    // The accounting code (TABVER, CODCTC) of ZVTCTC with its description.
    void Checa_zvtctc(const QString& TABVER, const QString& CODCTC, const QString& descricao);
    // The description Checa_zvttab gives a new registry row.
    QString descricaoZvttab(const QString& IDENTI, const QString& CODIGO);

    // Where a key value of a table comes from.
    enum class Chave : quint8 { V1, V2, AnoMes, Classe, TabelaPadrao, Inicial, Empresa };
    // What an insert default takes: a text, or a value of the record or of
    // the run's settings.
    enum class Valor : quint8 { Texto, V1, V2, V2Zeros4, REGIRF, IRADTO, CALPRV };
    struct Padrao {
        const char* coluna;
        const char* texto = "";
        Valor valor = Valor::Texto;
    };
    struct Regra;
    using Passo = void (FamiliaTabelas::*)(const Regra&, View&);
    using Especial = void (FamiliaTabelas::*)(const QString& tabela, const QString& campo);
    enum class Modulo : quint8 { Tab, Tab2 };

    // One table's rules. A step left empty does nothing.
    struct Regra {
        const char* tabela;
        const char* visao = nullptr;  // none: a description-line table
        // A description-line table: the view of its lines and the key of
        // their owner (the line's code CODDSP follows).
        const char* linhas = nullptr;
        QList<Chave> dono{};
        Modulo modulo = Modulo::Tab;
        QList<Chave> chaves{};
        int localiza = acesso::Localiza;  // the access code that finds the row (or LinhaNoAnoMes)
        QList<Padrao> padroes{};
        // The registry group of V1, made when a row is inserted (before the
        // insert when registraAntes).
        const char* registro = nullptr;
        bool registraAntes = false;
        bool valores = false;       // every field an amount with two implied decimals
        Passo posiciona = nullptr;  // the table finds or makes its row its own way
        Passo antesDeInserir = nullptr;
        Passo aoEncontrar = nullptr;
        Passo aoInserir = nullptr;     // after the defaults
        Passo antesDoTeste = nullptr;  // before the test for changes
        Passo antesDeGravar = nullptr;
        Passo depoisDeGravar = nullptr;  // only when the database took the row
        Especial especial = nullptr;     // the special conversion of the table's fields
    };
    static const QList<Regra>& regras();

    // The special conversions of the tables' fields.
    void Trata_ZVTEMP(const QString& tabela, const QString& campo);
    void Trata_ZVTORG(const QString& tabela, const QString& campo);
    void Trata_ZVTHOR(const QString& tabela, const QString& campo);
    void Trata_ZVTSAL2(const QString& tabela, const QString& campo);
    void trataZvtsin(const QString& tabela, const QString& campo);
    void trataZvtsin3(const QString& tabela, const QString& campo);
    void trataZvtctl(const QString& tabela, const QString& campo);
    void trataZvtben(const QString& tabela, const QString& campo);
    // A field of a description-line table: its line found or made, written
    // and posted, when the field is not empty.
    void linhaDescricao(const QString& tabela, const QString& campo);

  private:
    struct Entrada {
        const Regra* regra;
        View* visao;
        View* linhas;
    };
    const Entrada* entrada(const QString& tabela) const;
    QStringList chaves(const QList<Chave>& fontes) const;
    QStringList chaves(const Regra& r) const { return chaves(r.chaves); }
    QString valor(const Padrao& p) const;
    QString acessa(View& v, int codigo, const QStringList& chaves);
    void padroes(const Regra& r, View& v);  // the defaults of a new row, in order
    // A number made to fit the column (see ajustaNumero); when it cannot
    // be, the line is reported and a null text answered.
    QString numeroNaColuna(const QString& tabela, const QString& coluna, const QString& numero);

    // The odd cases of the positioning and the post.
    void posicionaZvttab(const Regra& r, View& v);
    void posicionaVersaoUnica(const Regra& r, View& v);
    void anoMesInicial(const Regra& r, View& v);
    void sindicatoInserido(const Regra& r, View& v);
    void sindicatoEncontrado(const Regra& r, View& v);
    void empresaInserida(const Regra& r, View& v);
    void regrasEmpresa(const Regra& r, View& v);
    void novaVersao(const Regra& r, View& v);
    void limpaGruposSindicato(const Regra& r, View& v);
    void dadosBancariosSindicato(const Regra& r, View& v);
    void leSindicato(View& zvtsin);  // Dados_Sindicato := the union row's
    void contabilGravado(const Regra& r, View& v);
    void posicionaZvtctl(const Regra& r, View& v);
    // The row of the record's keys found and put into edit, or inserted
    // with its defaults: the way of every keyed table.
    void posiciona(const Regra& r, View& v);
    void edita(const Regra& r, View& v);  // edit, remembering the row as it was

    // Writing a column of the current row of the table: only when it differs.
    void escreve(const QString& tabela, const QString& coluna, const QString& valor);
    // A number: made to fit its column, or reported and left out (false).
    bool escreveNumeroTabela(const QString& tabela, const QString& coluna, const QString& numero);
    // A number for the generic write: Campo_Convertido := it, made to fit;
    // reported and left out when it cannot be.
    void numeroGenerico(const QString& tabela, const QString& coluna, const QString& numero);
    // The registration type of a row with its registration numbers.
    void tipoInscricao(const QString& tabela, bool mascara);
    void telefone(const QString& tabela);
    void cep(const QString& tabela);
    QString texto(const QString& tabela, const QString& coluna);

    ServicosConversao& c_;
    QHash<QString, Entrada> entradas_;
    // The table asked for last and its entry (none: not a table of ours):
    // a record asks for the same table in every step of every field.
    mutable QString ultimaTabela_;
    mutable const Entrada* ultimaEntrada_ = nullptr;
    // The defaults of each table's new rows, their columns looked up once in
    // the view they were last given for (fixed texts made once too).
    struct PadroesDaVisao {
        const View* visao = nullptr;
        QList<std::pair<ds::Field*, QString>> campos;  // by Regra::padroes
    };
    QHash<const Regra*, PadroesDaVisao> padroes_;
    // The amount captured does not fit its column: the generic write skips it.
    bool naoCabe_ = false;
    // The values of a row put into edit, to tell at its post whether the
    // record left it as it was.
    QHash<const View*, QStringList> antes_;
    // Accounting entries whose sequence a composition gave in this run.
    QSet<QString> sequenciasDaExecucao_;
};

}  // namespace zv
