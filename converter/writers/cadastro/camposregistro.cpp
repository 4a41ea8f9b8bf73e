// Column rules of the register row (ZVCCAD) and of its histories: contract
// (ZVCCAD2), function (ZVCFUN), salary (ZVCSAL) and location (ZVCLOT).
#include <QDate>

#include "converter/engine/conversoes.h"
#include "converter/writers/cadastro/camposcadastro.h"
#include "general/xxuger.h"

namespace zv::cadastro {

namespace {

const QString kDataZero = QStringLiteral("00/00/0000");

// A date dd/mm/yyyy; an invalid one for a text that is none.
QDate dataDe(const QString& texto) {
    return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
}

// ---- register row ----

// The full name follows the name the line carries.
void nome(Campo& c) {
    c.sempre(QStringLiteral("NOMCOM"), c.valor());
}

void data(Campo& c) {
    Trata_DATA(c.e);
}

// A cause of dismissal makes the line's termination row due; on a
// partial-termination payroll it only prepares that row.
void causaDemissao(Campo& c) {
    RunState& e = c.e;
    c.trata();
    if (e.Rescisao_Parcial) {
        e.Causa_Demissao_Parcial = c.valor();
        e.Demissao_Pendente = true;
        return;
    }
    c.escreve(QStringLiteral("CAUDEM"), c.valor());
    const QString causa = c.texto(QStringLiteral("CAUDEM"));
    if (!causa.isEmpty() && causa != u"00") {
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
    if (c.valor().isEmpty() || c.valor() == u"N") c.valor() = QStringLiteral("0");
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
    };
}

}  // namespace zv::cadastro
