#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "converter/engine/modulos.h"

namespace zv {

namespace sql {
class Connection;
}

// Deletion of a work group's data before a new conversion attempt. Every
// deletion runs on the connected group's data database and nowhere else;
// with no group connected it is refused. Before it, the data modules' views
// are closed and the lookups' memories forgotten, as for a change of work
// group, so that nothing deleted stays in memory for the next conversion.

// One kind of data: its question, its progress text and its tables, emptied
// in this order in one transaction.
struct TipoExclusao {
    QString nome;  // as the messages name it
    QString pergunta;
    QString aguarde;
    QStringList tabelas;
};

namespace exclusoes {
extern const TipoExclusao kParametros;      // 28 code and parameter tables
extern const TipoExclusao kContabilizacao;  // the accounting entries, asked after kParametros
extern const TipoExclusao kCadastros;       // 27 register tables
extern const TipoExclusao kDigitado;        // 13 keyed-in movement tables
extern const TipoExclusao kFinanceiro;      // 3 calculated movement tables
// All five, in the order above.
QList<const TipoExclusao*> tipos();

// One company's data of one kind, through a procedure of the data database.
struct Empresa {
    QString nome;
    QString pergunta;
    QString procedimento;
};
// Parameters, register, keyed-in and calculated movement: the boxes' order.
extern const std::array<Empresa, 4> kEmpresa;
enum TipoEmpresa { Parametros, Cadastro, Digitado, Calculado };

// The accounting entries that the one-table deletion of ZVTCTC keeps: the
// codes from "1000" on.
extern const QString kTabelaContabil;  // "ZVTCTC"
}  // namespace exclusoes

class Exclusoes {
  public:
    explicit Exclusoes(const Modulos& modulos) : m_(modulos) {}

    // Refuses (zv::Error) when no work group's data database is connected.
    void checaConexao() const;

    // Empties the kind's tables; a table that fails rolls the kind back and
    // raises, naming the table and the database's message.
    void excluiDadosDoTipo(const TipoExclusao& tipo);

    // One company's data of one kind (exclusoes::TipoEmpresa).
    void excluiEmpresa(int tipo, const QString& empresa);

    // The data database's table that the operator's text names: the text,
    // blanks trimmed, must be exactly one table's name, in any letter case.
    // Anything else is refused (zv::Error) before any statement runs.
    QString checaTabela(const QString& texto) const;
    // The statement the question shows for a table ("DELETE FROM ZVTCTC
    // Where CODCTC < '1000'" for the accounting entries).
    static QString comandoTabela(const QString& tabela);
    // Empties the table the text names (as checaTabela checks it).
    void excluiTabela(const QString& texto);

  private:
    sql::Connection& dados() const;
    QString banco() const;

    Modulos m_;
};

}  // namespace zv
