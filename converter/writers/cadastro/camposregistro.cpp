// Column rules of the register row (ZVCCAD) and of its histories: contract
// (ZVCCAD2), function (ZVCFUN), salary (ZVCSAL) and location (ZVCLOT).
#include <QDate>
#include <QHash>

#include "converter/engine/conversoes.h"
#include "converter/engine/leituras.h"
#include "converter/engine/servicos.h"
#include "converter/writers/cadastro/camposcadastro.h"
#include "converter/writers/cadastro/familiacadastro.h"
#include "database/view.h"
#include "database/zvdtab.h"
#include "general/decimal.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv::cadastro {

namespace {

// ---- register row ----

// The full name follows the name the line carries.
void nome(Campo& c) {
    c.sempre(QStringLiteral("NOMCOM"), c.valor());
}

void data(Campo& c) {
    c.data();
}

// A cause of dismissal makes the line's termination row due; on a
// partial-termination payroll it only prepares that row. A line without a
// cause keeps the one stored.
void causaDemissao(Campo& c) {
    RunState& e = c.e;
    c.trata();
    if (e.Rescisao_Parcial) {
        e.Causa_Demissao_Parcial = c.valor();
        e.Demissao_Pendente = true;
        return;
    }
    if (!c.valor().isEmpty()) c.escreve(QStringLiteral("CAUDEM"), c.valor());
    const QString causa = c.texto(QStringLiteral("CAUDEM"));
    if (!causa.isEmpty() && causa != Sigla("00")) {
        e.Demissao_Pendente = true;
        e.Causa_Demissao = causa;
    }
}

// The dismissal date: none, or one before the admission, writes nothing;
// on a partial-termination payroll it only prepares the termination row.
void dataDemissao(Campo& c) {
    RunState& e = c.e;
    c.trata();
    Trata_DATA(e);
    const QString data = c.valor();
    if (data == kDataZero) {
        e.Demissao_Pendente = false;
        return;
    }
    const QString admissao = c.texto(QStringLiteral("DATADM"));
    const QDate admitido = dataDe(admissao);
    if (!Data_Zerada(admissao) && admitido.isValid() && dataDe(data) < admitido) return;

    e.Ano_Rescisao = data.mid(6, 4);
    e.Mes_Rescisao = data.mid(3, 2);
    e.Demissao_Pendente = true;
    if (e.Rescisao_Parcial) {
        e.Data_Demissao_Parcial = data;
        e.Folha_Rescisao = e.Codigo_Folha;
        return;
    }
    c.escreve(QStringLiteral("DATDEM"), data);
    e.Folha_Rescisao = QStringLiteral("90");
    c.escreve(QStringLiteral("ANORES"), e.Ano_Rescisao);
    c.escreve(QStringLiteral("MESRES"), e.Mes_Rescisao);
    c.escreve(QStringLiteral("FOLRES"), e.Folha_Rescisao);
}

void deficiencia(Campo& c) {
    if (c.valor().isEmpty() || c.valor() == Sigla("N")) c.valor() = QStringLiteral("0");
    c.escreve(QStringLiteral("DEFFIS"), c.valor());
    c.trata();
}

void instrucao(Campo& c) {
    if (!c.valor().isEmpty() && So_Numeros(c.valor())) c.valor() = Completa_Zeros(c.valor(), 2);
    c.escreve(QStringLiteral("CODINS"), c.valor());
    c.trata();
}

void banco(Campo& c) {
    Trata_CODBAN(c.e);
    c.escreve(QStringLiteral("BANLIQ"), c.valor());
    c.trata();
}

void agencia(Campo& c) {
    Trata_CODAGE(c.e);
    c.escreve(QStringLiteral("AGELIQ"), c.valor());
    c.trata();
}

// ---- contract history ----

// The employee group of a category; the temporary workers' group depends
// on whether they have FGTS. Other categories keep their group.
QString grupoDaCategoria(const QString& categoria, const QString& calfgt) {
    static const QHash<QString, QString> grupos = {
        {"11", "0011"}, {"21", "0021"}, {"31", "0031"}, {"41", "0041"},
        {"61", "0061"}, {"71", "0071"}, {"74", "0083"},
    };
    if (categoria == Sigla("73"))
        return calfgt == Sigla("S") ? QStringLiteral("0081") : QStringLiteral("0082");
    return grupos.value(categoria);
}

void escreveGrupo(Campo& c, const QString& categoria) {
    const QString grupo = grupoDaCategoria(categoria, c.texto(QStringLiteral("CALFGT")));
    if (!grupo.isEmpty()) c.escreve(QStringLiteral("CODGRU"), grupo);
}

void calculaContribuicao(Campo& c) {
    c.escreve(QStringLiteral("CALCON"), c.valor());
}

void categoria(Campo& c) {
    c.escreve(QStringLiteral("CODCAT"), c.valor());
    escreveGrupo(c, c.texto(QStringLiteral("CODCAT")));
    c.trata();
}

// The bond: "41X" and "11X" also set the category they belong to; a bond
// "91" of a category "61" is "11".
void vinculo(Campo& c) {
    c.trata();
    QString vinculo = c.valor();
    const QString cat = c.texto(QStringLiteral("CODCAT"));
    if (vinculo == Sigla("91") && cat == Sigla("61")) vinculo = QStringLiteral("11");
    if (vinculo == Sigla("41X")) {
        c.escreve(QStringLiteral("CODVIN"), QStringLiteral("41"));
        if (cat != Sigla("71")) {
            c.escreve(QStringLiteral("CODCAT"), QStringLiteral("71"));
            c.escreve(QStringLiteral("CODGRU"), QStringLiteral("0071"));
        }
    } else if (vinculo == Sigla("11X")) {
        c.escreve(QStringLiteral("CODVIN"), QStringLiteral("11"));
        if (cat != Sigla("73")) {
            c.escreve(QStringLiteral("CODCAT"), QStringLiteral("73"));
            escreveGrupo(c, QStringLiteral("73"));
        }
    } else {
        c.escreve(QStringLiteral("CODVIN"), vinculo);
    }
}

// Night shift: night-work pay, and the groups of the night shift.
void turno(Campo& c) {
    c.trata();
    c.escreve(QStringLiteral("TURTRA"), c.valor());
    if (c.texto(QStringLiteral("TURTRA")) != Sigla("21")) return;
    c.escreve(QStringLiteral("ADINOT"), QStringLiteral("S"));
    const QString grupo = c.texto(QStringLiteral("CODGRU"));
    if (grupo == Sigla("0011")) c.escreve(QStringLiteral("CODGRU"), QStringLiteral("0012"));
    if (grupo == Sigla("0021")) c.escreve(QStringLiteral("CODGRU"), QStringLiteral("0022"));
}

// The transfer date is also the register row's.
void transferencia(Campo& c) {
    c.data();
    c.espelhaNoCadastro(QStringLiteral("DATTRF"), c.valor());
}

// Hours with two implied decimals as hours and minutes ("4400" is 44:00).
void horas(Campo& c) {
    c.escreve(c.coluna, Multiplica_Horas(Recebe_Valor(c.valor(), 2), QStringLiteral("1:00")));
    c.trata();
}

void horario(Campo& c) {
    c.escreve(QStringLiteral("CODHOR"), Completa_Zeros(c.valor(), 4));
    c.trata();
}

void filiado(Campo& c) {
    c.escreve(QStringLiteral("FILIAD"), c.valor());
    c.escreve(QStringLiteral("CALMEN"), c.valor());
    c.trata();
}

// The union, and its class when the translation group "CLASIN" gives both
// as "union/class".
void sindicato(Campo& c) {
    c.trata();
    const QString original = c.valor();
    const QString traduzido =
        c.conversor.pipeline().Converte_DePara(QStringLiteral("CLASIN"), original);
    const qsizetype barra = traduzido.indexOf(u'/');
    if (c.e.DePara_Encontrado && barra >= 0) {
        c.escreve(QStringLiteral("CODSIN"), Completa_Zeros(traduzido.left(barra), 4));
        c.escreve(QStringLiteral("CLASIN"), Completa_Zeros(traduzido.mid(barra + 1), 4));
        return;
    }
    c.escreve(QStringLiteral("CODSIN"), Completa_Zeros(traduzido, 4));
}

// ---- function history ----

// The function's name from the function table; an unknown function is
// reported, an empty one has no name.
void funcao(Campo& c) {
    RunState& e = c.e;
    e.Codigo_Funcao = c.valor().left(10);
    c.conversor.leituras().Ler_Funcao();
    if (e.Funcao_Valida)
        c.escreve(QStringLiteral("DESFUN1"), e.Nome_Funcao);
    else
        c.conversor.Grava_ArqErr(QStringLiteral("(") + e.Campo_Bruto + QStringLiteral(")") +
                                 QStringLiteral(" Funcao ") + e.Codigo_Funcao +
                                 QStringLiteral(" Não Encontrada"));
}

// ---- salary history ----

// An amount of six implied decimals, shown with the decimals of its type:
// two for a monthly amount (type "1"), five for other rates.
bool salario(Campo& c) {
    c.trata();
    const int decimais = c.texto(QStringLiteral("TIPSL1")) == Sigla("1") ? 2 : 5;
    if (!c.valor(6, decimais)) return false;
    c.escreve(c.coluna, c.e.Campo_Convertido);
    return true;
}

void salario1(Campo& c) {
    salario(c);
}

// The second and third amounts take the first one's type, or none when
// they are zero.
void salarioAdicional(Campo& c) {
    if (!salario(c)) return;
    const QString tipo = QStringLiteral("TIPSL") + c.coluna.right(1);
    if (Decimal::le(c.e.Campo_Convertido) > Decimal())
        c.escreve(tipo, c.texto(QStringLiteral("TIPSL1")));
    else if (!c.texto(tipo).isEmpty())
        c.sempre(tipo, QString());
}

// ---- location history ----

bool eNivel(const QString& coluna) {
    return coluna == Sigla("CODDEP") || coluna == Sigla("CODSET") || coluna == Sigla("CODSEC") ||
           coluna == Sigla("CODCCU") || coluna == Sigla("CODTOM");
}

// The organisation level the run converts as service taker: "3"
// department, "4" sector, "5" section, "6" cost centre.
bool nivelDoTomador(const QString& coluna, const QString& nivel) {
    return (coluna == Sigla("CODDEP") && nivel == Sigla("3")) ||
           (coluna == Sigla("CODSET") && nivel == Sigla("4")) ||
           (coluna == Sigla("CODSEC") && nivel == Sigla("5")) ||
           (coluna == Sigla("CODCCU") && nivel == Sigla("6"));
}

// Whether the line's company sends its service takers to the social
// security file: SFPEMP "1" or "2" in its parameters in force at "0000-00",
// that is its first version, whatever year-month the parameter file gave it
// (the version is found by its key; the view may stand on any of them). A
// company without parameters does not.
bool empresaComTomador(Campo& c) {
    QString retorno;
    c.m.tab.acessa_zvtemp2(acesso::LinhaNoAnoMes, c.e.Codigo_Empresa, QStringLiteral("0000-00"),
                           retorno);
    if (retorno != Sigla("OK")) return false;
    const QString sfpemp = c.m.tab.zvtemp2().text(QStringLiteral("SFPEMP"));
    return sfpemp == Sigla("1") || sfpemp == Sigla("2");
}

// Every field of the location: organisation codes zero-filled (or none);
// the level chosen as service taker goes, translated, into CODTOM when the
// company sends service takers.
void lotacao(Campo& c) {
    c.trata();
    QString valor = c.valor();
    if (eNivel(c.coluna)) {
        // No code: blanks (which the capture trims away) and zeros.
        static const QStringList zeros = {"0", "00", "000", "0000"};
        valor = valor.trimmed().isEmpty() || zeros.contains(valor) ? QString()
                                                                   : Completa_Zeros(valor, 4);
    }
    if (!empresaComTomador(c) || !nivelDoTomador(c.coluna, c.e.Nivel_Tomador)) {
        c.escreve(c.coluna, valor);
        return;
    }
    if (!valor.isEmpty()) {
        c.e.Empresa_Tomador = c.e.Codigo_Empresa;
        c.e.Codigo_Tomador_Conv = valor;
        c.familia.checa_conversao_tomador();
        valor = c.e.Codigo_Tomador_Conv;
    }
    c.escreve(QStringLiteral("CODTOM"), valor);
}

}  // namespace

QList<RegraColuna> regrasRegistro() {
    return {
        {"ZVCCAD", "NOMFUN", nome},
        {"ZVCCAD", "DATNAS", data},
        {"ZVCCAD", "DATADM", data},
        {"ZVCCAD", "DATCON", data},
        {"ZVCCAD", "CAUDEM", causaDemissao},
        {"ZVCCAD", "DATDEM", dataDemissao},
        {"ZVCCAD", "DEFFIS", deficiencia},
        {"ZVCCAD", "CODINS", instrucao},
        {"ZVCCAD", "BANLIQ", banco},
        {"ZVCCAD", "AGELIQ", agencia},

        {"ZVCCAD2", "CALCON", calculaContribuicao},
        {"ZVCCAD2", "CODCAT", categoria},
        {"ZVCCAD2", "CODVIN", vinculo},
        {"ZVCCAD2", "TURTRA", turno},
        {"ZVCCAD2", "DATTRF", transferencia},
        {"ZVCCAD2", "HORSEM", horas},
        {"ZVCCAD2", "HORDIA", horas},
        {"ZVCCAD2", "HORMES", horas},
        {"ZVCCAD2", "CODHOR", horario},
        {"ZVCCAD2", "FILIAD", filiado},
        {"ZVCCAD2", "CODSIN", sindicato},

        {"ZVCFUN", "CODFUN1", funcao},

        {"ZVCSAL", "VALSL1", salario1},
        {"ZVCSAL", "VALSL2", salarioAdicional},
        {"ZVCSAL", "VALSL3", salarioAdicional},

        {"ZVCLOT", "*", lotacao},
    };
}

}  // namespace zv::cadastro

namespace zv {

// The service taker of a company: its translation in the group "CODTOM" by
// company and code, else by "9999" (every company) and code, else by the
// code alone. A translation of eight characters is company and code: the
// code is its last four.
void FamiliaCadastro::checa_conversao_tomador() {
    FieldPipeline& p = c_.pipeline();
    const QString codigo = e_.Codigo_Tomador_Conv;
    const QString grupo = QStringLiteral("CODTOM");
    QString traduzido = p.Converte_DePara(grupo, e_.Empresa_Tomador + codigo);
    if (!e_.DePara_Encontrado)
        traduzido = p.Converte_DePara(grupo, QStringLiteral("9999") + codigo);
    if (!e_.DePara_Encontrado) traduzido = p.Converte_DePara(grupo, codigo);
    if (!e_.DePara_Encontrado) return;
    e_.Codigo_Tomador_Conv =
        traduzido.size() == 8 ? traduzido.mid(4, 4) : Completa_Zeros(traduzido, 4);
}

}  // namespace zv
