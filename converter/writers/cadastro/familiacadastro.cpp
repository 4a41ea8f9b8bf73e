// The employee register's writers: the row of each target table and the
// steps of each mapped field.
#include "converter/writers/cadastro/familiacadastro.h"

#include "converter/engine/leituras.h"
#include "converter/engine/selecaoempresa.h"
#include "converter/engine/servicos.h"
#include "converter/writers/cadastro/camposcadastro.h"
#include "database/operations.h"
#include "database/view.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

using cadastro::Regra;

namespace {

const QString kOK = QStringLiteral("OK");
const QString kAnoMesZero = QStringLiteral("0000-00");
const QString kFolhaZero = QStringLiteral("00");

}  // namespace

FamiliaCadastro::FamiliaCadastro(ServicosConversao& conversor)
    : WriterFamily(conversor.pipeline()), c_(conversor), m_(conversor.modulos()) {}

View* FamiliaCadastro::visaoDaTabela(const QString& nome) {
    const Tabela* t = cadastro::tabela(nome);
    return t && t->visao ? t->visao(m_) : nullptr;
}

bool FamiliaCadastro::acessa(View& v, int operacao, const QStringList& chaves) {
    QString retorno;
    v.acessa(operacao, chaves, retorno);
    return retorno == kOK;
}

// ---- the row of a table ----

void FamiliaCadastro::Acessa_ArqCAD(const QString& nome) {
    const Tabela* t = cadastro::tabela(nome);
    if (!t || !t->visao) return;
    acompanhaFuncionario();
    if (t->nome == Sigla("ZVCRES") && !e_.Demissao_Pendente && !e_.Rescisao_Parcial)
        rescisaoDoCadastro();
    View& v = *t->visao(m_);
    if (t->nome == Sigla("ZVMBSS") && e_.SubTipo_Arquivo == "S")
        selecionaFuncionario(v, e_.Codigo_Empresa, e_.Codigo_Cadastro, e_);
    switch (t->regra) {
        case Regra::Localiza:
            if (acessa(v, acesso::Localiza, t->chaves(e_)))
                acessa(v, acesso::Edita);
            else
                insere(*t, v);
            return;
        case Regra::EmVigor:
            // The row of the line's own year-month and payroll first: it is
            // written in place, and a later row never becomes a copy of it.
            if (acessa(v, acesso::Localiza, t->chaves(e_)) ||
                acessa(v, acesso::LinhaNoAnoMes, t->chaves(e_))) {
                acessa(v, acesso::Edita);
                return;
            }
            insere(*t, v);
            return;
        case Regra::Historico:
            posicionaHistorico(*t, v);
            return;
        case Regra::Nenhuma:
            return;
    }
}

void FamiliaCadastro::insere(const Tabela& t, View& v) {
    acessa(v, acesso::IncluiComChave, t.chaves(e_));
    for (const cadastro::Padrao& p : t.padroes)
        v.setText(p.coluna, p.de(e_));
}

// The employee's row in force at the year-month of the keys (company,
// employee, year-month, payroll): the last one not after it, the first when
// every row is later; found by key whatever else the view holds.
bool FamiliaCadastro::emVigor(View& v, const QStringList& chaves) {
    static const Operation doFuncionario =
        op::inForce({QStringLiteral("CODEMP"), QStringLiteral("CODCAD")});
    QString retorno;
    Access vigente{v, acesso::LinhaNoAnoMes, chaves, retorno};
    doFuncionario(vigente);
    return retorno == kOK;
}

// A history by company and employee: the row of the line's year-month and
// payroll; else the employee's row in force at the year-month; else the
// employee's initial row, which the line's later tables follow.
void FamiliaCadastro::posicionaHistorico(const Tabela& t, View& v) {
    // Both employee files work on the rows of every company they have met,
    // each read once.
    selecionaEmpresa(v, e_.Codigo_Empresa, e_);
    const QStringList chaves = t.chaves(e_);
    if (acessa(v, acesso::Localiza, chaves) || emVigor(v, chaves)) {
        acessa(v, acesso::Edita);
        return;
    }
    e_.Ano_Mes = kAnoMesZero;
    e_.Codigo_Folha = kFolhaZero;
    insere(t, v);
}

// The dismissal cause and the partial-termination values belong to one
// employee: another starts without them.
void FamiliaCadastro::acompanhaFuncionario() {
    const QString atual = e_.Codigo_Empresa + e_.Codigo_Cadastro;
    if (e_.funcionarioRescisao == atual) return;
    e_.funcionarioRescisao = atual;
    e_.Causa_Demissao.clear();
    e_.Data_Demissao_Parcial.clear();
    e_.Causa_Demissao_Parcial.clear();
}

// A line that brings no dismissal writes the termination row of the one the
// register holds: its date, year-month and payroll "90", on every line of
// the employee (the line's keys start empty, and the employee lookup runs
// only when the employee changes); an employee without one has no date,
// never the last dismissed employee's.
void FamiliaCadastro::rescisaoDoCadastro() {
    const QString data = c_.leituras().demissaoFuncionario();
    if (Data_Zerada(data)) {
        e_.Data_Demissao.clear();
        return;
    }
    e_.Data_Demissao = data;
    anoMesRescisao(data);
    e_.Folha_Rescisao = QStringLiteral("90");
}

// ---- the fields ----

void FamiliaCadastro::Captura_Campo_RegCAD(const QString& nome) {
    const Tabela* t = cadastro::tabela(nome);
    // The pseudo table's fields, and other names, are not even read.
    if (!t || (!t->visao && t->largura == 0)) return;
    WriterFamily::Captura_Campo_Registro(nome);
}

void FamiliaCadastro::Analisar_Campo_RegCad(const QString& nome, const QString& campo) {
    if (cadastro::tabela(nome)) Trata_ARQCAD(nome, campo);
}

void FamiliaCadastro::Recebe_Campo_RegCAD(const QString& nome) {
    WriterFamily::Recebe_Campo_Registro(nome);
}

void FamiliaCadastro::Trata_ARQCAD(const QString& nome, const QString& campo) {
    if (const cadastro::RegraCampo regra = cadastro::regraCampo(nome, campo)) {
        cadastro::Campo c(*this, c_, visaoDaTabela(nome), nome, campo);
        regra(c);
    }
}

}  // namespace zv
