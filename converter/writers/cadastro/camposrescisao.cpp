// Column rules of the termination row (ZVCRES), the documents (ZVCDOC), the
// free-form items (ZVCDSP), benefits (ZVCBEN), prices (ZVCPRE), fixed pay
// items (ZVCFIX), the union contribution (ZVCSIN) and the tax bases (ZVMBSS).
#include "converter/engine/conversoes.h"
#include "converter/engine/leituras.h"
#include "converter/engine/servicos.h"
#include "converter/writers/cadastro/camposcadastro.h"
#include "converter/writers/cadastro/familiacadastro.h"
#include "database/view.h"
#include "database/zvdcad.h"
#include "database/zvdtab.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv::cadastro {

namespace {

const QString kTrezeZeros = QStringLiteral("0000000000000");

void data(Campo& c) {
    c.data();
}

// A date written by the rule itself.
void dataEscrita(Campo& c) {
    c.data();
    c.escreve(c.coluna, c.valor());
    c.trata();
}

// An amount of two implied decimals, with two.
void valor2(Campo& c) {
    c.valor(2, 2);
}

void valor2Escrito(Campo& c) {
    if (c.valor(2, 2)) c.escreve(c.coluna, c.e.Campo_Convertido);
    c.trata();
}

// A pay item that is not in the run's pay-item table.
void verbaNaoEncontrada(Campo& c, const QString& codigo) {
    c.conversor.Grava_ArqErr(QStringLiteral("(") + c.e.Campo_Bruto + QStringLiteral(")") +
                             QStringLiteral(" Verba ") + codigo +
                             QStringLiteral(" Não Encontrada "));
}

// ---- termination ----

// The notice date is also the register row's.
void aviso(Campo& c) {
    c.data();
    c.espelhaNoCadastro(QStringLiteral("DATAVI"), c.valor());
}

void folhaBase(Campo& c) {
    if (c.valor().isEmpty() || c.valor() == Sigla("0")) c.valor() = QStringLiteral("00");
    c.escreve(QStringLiteral("FOLBAS"), c.valor());
    c.trata();
}

// The base period yyyymm as yyyy-mm.
void periodoBase(Campo& c) {
    static const QStringList zeros = {"", "0", "00", "000", "0000", "00000"};
    if (zeros.contains(c.valor())) c.valor() = QStringLiteral("000000");
    Trata_ANOMES(c.e);
    c.escreve(QStringLiteral("PERBAS"), c.e.Parte1 + u'-' + c.e.Parte2);
    c.trata();
}

// ---- documents ----

// The last eleven digits of a tax number (fewer are zero-filled on the
// left); thirteen zeros are no number.
QString onzeDigitos(const QString& valor) {
    if (valor == kTrezeZeros || valor.isEmpty()) return {};
    const QString onze = valor.right(11);
    return onze.size() < 11 ? QString(11 - onze.size(), u'0') + onze : onze;
}

// 999.999.999-99
void cpf(Campo& c) {
    QString numero = onzeDigitos(c.valor());
    if (!numero.isEmpty()) numero.insert(9, u'-').insert(6, u'.').insert(3, u'.');
    c.escreve(QStringLiteral("NUMCPF"), numero);
    c.trata();
}

// 999.99999.99.9
void pis(Campo& c) {
    QString numero = onzeDigitos(c.valor());
    if (!numero.isEmpty()) numero.insert(10, u'.').insert(8, u'.').insert(3, u'.');
    c.escreve(QStringLiteral("NUMPIS"), numero);
    c.trata();
}

// ---- free-form items ----

// Each non-empty field is a row of its own, numbered by the last two
// characters of its target name; items above "20" are not kept.
void itemLivre(Campo& c) {
    c.trata();
    RunState& e = c.e;
    if (c.valor().isEmpty()) return;
    e.Codigo_Dsp = c.coluna.mid(4, 2);
    if (e.Codigo_Dsp > "20") return;
    View& itens = c.m.cad.zvcdsp();
    QString retorno;
    const QStringList chave{e.Codigo_Empresa, e.Codigo_Cadastro, e.Codigo_Dsp};
    itens.acessa(acesso::Localiza, chave, retorno);
    if (retorno == Sigla("OK"))
        itens.acessa(acesso::Edita, {}, retorno);
    else
        itens.acessa(acesso::IncluiComChave, chave, retorno);
    escreveSeDifere(itens, QStringLiteral("CONTEU"), c.valor());
    // An item that already holds the text is neither posted nor counted again.
    if (itens.data().modified())
        c.familia.posta(itens);
    else
        itens.cancelPending();
}

// ---- benefits, prices, fixed items ----

// The benefit's name from the run's benefit table, else the line's.
void nomeBeneficio(Campo& c) {
    RunState& e = c.e;
    c.trata();
    const int codigo = Leituras::indiceVerba(e.Valor_Chave3);
    QString nome = c.valor();
    if (codigo > 0 && e.Cache_Beneficios.value(codigo) == "S") {
        e.Codigo_Verba = e.Valor_Chave3;
        c.conversor.leituras().Ler_Nomben();
        if (!e.Nome_Beneficio.isEmpty()) nome = e.Nome_Beneficio;
    }
    c.sempre(QStringLiteral("NOMBEN"), nome);
}

// Looks the pay item up in the run's table: its name, or the error line.
bool verba(Campo& c, const QString& codigo) {
    RunState& e = c.e;
    e.Codigo_Verba = codigo;
    c.conversor.leituras().Ler_Verba();
    if (!e.Verba_Encontrada) {
        verbaNaoEncontrada(c, codigo);
        return false;
    }
    c.conversor.leituras().Ler_NomVer();
    return true;
}

void nomePreco(Campo& c) {
    const QString codigo = c.e.Valor_Chave3;
    if (codigo.isEmpty() || codigo <= QStringLiteral("0000") || !verba(c, codigo)) return;
    c.escreve(QStringLiteral("NOMPRC"), c.e.Nome_Verba);
    c.trata();
}

void valorPreco(Campo& c) {
    if (c.valor(6, 5)) c.escreve(c.coluna, c.e.Campo_Convertido);
    c.trata();
}

// The fixed item's pay item: its name from the table wins over the line's.
void verbaFixa(Campo& c) {
    const QString codigo = c.valor().left(6);
    if (codigo.isEmpty() || codigo <= QStringLiteral("0000") || !verba(c, codigo)) return;
    c.escreve(QStringLiteral("NOMVER"), c.e.Nome_Verba);
}

// The line's name, marked, only for an item still without one.
void nomeFixo(Campo& c) {
    if (c.texto(QStringLiteral("NOMVER")).isEmpty())
        c.sempre(QStringLiteral("NOMVER"), QStringLiteral("(*)") + c.valor());
    c.trata();
}

void precoFixo(Campo& c) {
    c.valor(6, 6);
}

void percentualFixo(Campo& c) {
    c.valor(5, 6);
}

// ---- union contribution ----

void valorSindical(Campo& c) {
    if (c.valor(2, 2)) c.sempre(QStringLiteral("VALVER"), c.e.Campo_Convertido);
    c.trata();
}

void sindicatoContribuicao(Campo& c) {
    c.sempre(QStringLiteral("CODSIN"), Completa_Zeros(c.valor(), 4));
    c.trata();
}

// The union's name from the union table, else the line's.
void nomeSindicato(Campo& c) {
    View& sindicatos = c.m.tab.zvtsin();
    QString retorno;
    sindicatos.acessa(acesso::Localiza, {c.texto(QStringLiteral("CODSIN"))}, retorno);
    if (retorno != Sigla("OK")) return;
    c.sempre(QStringLiteral("NOMSIN"), sindicatos.text(QStringLiteral("DESCRI")));
    c.trata();
}

// ---- tax bases ----

// Payment dates are dates; counts, the lot and the FGTS code are kept as
// they come; every other column is an amount of two implied decimals.
void base(Campo& c) {
    static const QStringList datas = {"IRFPGTSL", "IRFPGT13", "IRFPGTFR"};
    static const QStringList comoVem = {"NUMLOT", "FGTRES", "IRFQDPSL", "IRFQDPFR", "IRFQDP13"};
    c.trata();
    if (datas.contains(c.coluna)) {
        c.data();
    } else if (!comoVem.contains(c.coluna)) {
        Trata_VALOR(c.e);
        if (!c.ajusta()) return;
    }
    c.escreve(c.coluna, c.e.Campo_Convertido);
}

}  // namespace

QList<RegraColuna> regrasRescisao() {
    return {
        {"ZVCRES", "DATAVI", aviso},
        {"ZVCRES", "DATPAG", data},
        {"ZVCRES", "MAIREM", valor2Escrito},
        {"ZVCRES", "SALFGT", valor2Escrito},
        {"ZVCRES", "REMCGD", valor2Escrito},
        {"ZVCRES", "REMFER", valor2Escrito},
        {"ZVCRES", "REMFEV", valor2Escrito},
        {"ZVCRES", "REM13S", valor2Escrito},
        {"ZVCRES", "REMULT", valor2Escrito},
        {"ZVCRES", "FOLBAS", folhaBase},
        {"ZVCRES", "PERBAS", periodoBase},

        {"ZVCDOC", "DATCAR", dataEscrita},
        {"ZVCDOC", "DATIDE", dataEscrita},
        {"ZVCDOC", "DATHAB", dataEscrita},
        {"ZVCDOC", "NUMCPF", cpf},
        {"ZVCDOC", "NUMPIS", pis},

        {"ZVCDSP", "*", itemLivre},

        {"ZVCBEN", "NOMBEN", nomeBeneficio},

        {"ZVCPRE", "NOMPRC", nomePreco},
        {"ZVCPRE", "QUAPRC", valor2Escrito},
        {"ZVCPRE", "VALPRC", valorPreco},

        {"ZVCFIX", "CODVER", verbaFixa},
        {"ZVCFIX", "NOMVER", nomeFixo},
        {"ZVCFIX", "VALINI", data},
        {"ZVCFIX", "VALFIN", data},
        {"ZVCFIX", "QUAVER", valor2},
        {"ZVCFIX", "PREVER", precoFixo},
        {"ZVCFIX", "VALVER", valor2},
        {"ZVCFIX", "PERVER", percentualFixo},

        {"ZVCSIN", "VALVER", valorSindical},
        {"ZVCSIN", "DATDES", data},
        {"ZVCSIN", "CODSIN", sindicatoContribuicao},
        {"ZVCSIN", "NOMSIN", nomeSindicato},

        {"ZVMBSS", "*", base},
    };
}

}  // namespace zv::cadastro
