#pragma once

#include <QString>
#include <functional>

#include "converter/engine/modulos.h"
#include "converter/engine/runstate.h"

namespace zv {

// Whether companies, employees, payroll codes, job functions and pay items
// exist in the work group's data database and lie in the run's selection.
// Each lookup remembers the last code it answered (RunState's memories) and
// reads again only when the code changes; the pay items and benefits of the
// run's tables are held in the run state's caches, loaded once per run.
class Leituras {
  public:
    // Errors of the current line go to the error file through `grava`.
    Leituras(RunState& estado, const Modulos& modulos, std::function<void(const QString&)> grava);

    // Empresa_Valida for Codigo_Empresa; the view zvtemp on it.
    void Ler_Empresa();
    // The view zvtemp2 on the company's row in force at "0000-00".
    void Ler_Empresa2();
    // Funcionario_Valido for Codigo_Cadastro of Codigo_Empresa; the view
    // zvccad on it, and the employee's dismissal values from its row;
    // funcionarioSemCadastro when the register does not hold him.
    void Ler_Funcionario();
    // Whether the register holds the current employee (Codigo_Empresa,
    // Codigo_Cadastro) with the rows the run wrote: the view zvccad, which
    // holds the company's rows, put on his row.
    bool cadastroNoBanco();
    // Folha_Valida for Codigo_Folha; a missing payroll code (above "00")
    // writes its error line on every line that names it.
    void Ler_Folha();
    // DATDEM of the current employee (Codigo_Empresa, Codigo_Cadastro), with
    // zvccad put on the employee's row; empty when the register has none.
    QString demissaoFuncionario();
    // Funcao_Valida and Nome_Funcao for Codigo_Funcao.
    void Ler_Funcao();
    // Verba_Encontrada for Codigo_Verba, from the cache. A code that is not
    // a number from 1 to 9999 is not found.
    void Ler_Verba();
    // Loads Cache_Verbas for Tabela_Verbas, Cache_Beneficios for
    // Tabela_Beneficios, when the table is not the one loaded.
    void checa_tabver();
    void checa_tabben();
    // Nome_Verba (Nome_Beneficio) of Codigo_Verba in the pay-item (benefit)
    // table; empty when the table has no such code.
    void Ler_NomVer();
    void Ler_Nomben();

    // The cache index of a pay-item code: 1 to 9999, 0 for any other text.
    static int indiceVerba(const QString& codigo);

  private:
    QString nomeVerba(const QString& tabela, const QString& codigo);

    RunState& e_;
    Modulos m_;
    std::function<void(const QString&)> grava_;
};

// Whether the code lies in the selection list (Checa_Selecao). A code that is
// not a number lies in no list but "GERAL" (the empty list).
bool naSelecao(const QString& codigo, const QString& lista);

}  // namespace zv
