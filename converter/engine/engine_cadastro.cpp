// Employees the register does not hold: the line that makes one is written
// as a whole or not at all, and the lines of an employee the register does
// not hold write nothing and are reported once per employee and file.
#include <optional>

#include "converter/engine/engine.h"
#include "database/view.h"
#include "database/zvdcad.h"
#include "database/zvddad.h"
#include "general/sigla.h"

namespace zv {

bool Conversor::funcionarioNovo() {
    return e_.Tipo_Arquivo == "C" && e_.Codigo_Registro == "02" &&
           e_.Codigo_Cadastro != Sigla("9999999") && !leituras_.cadastroNoBanco();
}

// The line's register row normally comes first: when the database refuses
// it, nothing of the line is written yet, and its other tables are not
// written. A row posted before it (the termination row of a dismissal, a
// table the layout names first) opens a savepoint of the run transaction:
// when the register row is then not written, what the line wrote is undone
// with the savepoint, and the views it went into are read again, so that
// they show what the database holds. A line that ends by an error keeps
// what it wrote, as any other line does.
void Conversor::criaFuncionario() {
    sql::Connection& dados = mapas_.SGDBZolvanD;
    View& registro = m_.cad.zvccad();
    const int incluidos = e_.Total_Incluidos;
    std::optional<sql::Transaction> linha;
    bool registroPostado = false;
    pipeline_.marcaEscritas([&](View& v) {
        if (registroPostado || linha) return;
        if (&v == &registro)
            registroPostado = true;
        else if (dados.inRun())
            linha.emplace(dados.begin());
    });
    criandoFuncionario_ = true;
    try {
        despachaRegistro();
    } catch (...) {
        criandoFuncionario_ = false;
        pipeline_.escritas();
        try {
            if (linha) linha->commit();
        } catch (...) {
            // The error that ends the run says what happened.
        }
        throw;
    }
    criandoFuncionario_ = false;
    const QList<View*> escritas = pipeline_.escritas();
    if (leituras_.cadastroNoBanco()) {
        if (linha) linha->commit();
        return;
    }
    if (linha) linha->rollback();
    for (View* v : escritas)
        v->fecha();
    e_.Total_Incluidos = incluidos;
    Mostra_RegInc(e_.Total_Incluidos);
    ficaSemCadastro();
}

// His next lines find him not held without looking him up again.
void Conversor::ficaSemCadastro() {
    e_.Funcionario_Valido = false;
    e_.funcionarioSemCadastro = true;
}

void Conversor::notaSemCadastro() {
    const QString chave = e_.Codigo_Empresa + u'/' + e_.Codigo_Cadastro;
    const auto lugar = semCadastroIndice_.constFind(chave);
    if (lugar != semCadastroIndice_.constEnd()) {
        ++semCadastro_[*lugar].linhas;
        return;
    }
    semCadastroIndice_.insert(chave, semCadastro_.size());
    semCadastro_.append({e_.Codigo_Empresa,
                         e_.Codigo_Cadastro,
                         1,
                         {e_.Nome_Arquivo, e_.Numero_Linha, e_.Linha_Atual}});
}

// Headed by the first line left.
void Conversor::relataSemCadastro() {
    for (const SemCadastro& s : std::as_const(semCadastro_)) {
        const QString linhas =
            s.linhas == 1 ? QStringLiteral("1 linha dele em %1 ignorada").arg(e_.Nome_Arquivo)
                          : QStringLiteral("%1 linhas dele em %2 ignoradas")
                                .arg(s.linhas)
                                .arg(e_.Nome_Arquivo);
        Grava_ArqErr(QStringLiteral("Funcionário %1 da empresa %2 não está no cadastro (ZVCCAD) "
                                    "do banco de dados: %3")
                         .arg(s.cadastro, s.empresa, linhas),
                     s.primeira);
    }
    semCadastro_.clear();
    semCadastroIndice_.clear();
}

}  // namespace zv
