// Closing a row of the employee register: posting it when it changed, new
// history rows for another year-month and payroll, and the termination row
// of a dismissal.
#include "converter/engine/servicos.h"
#include "converter/writers/cadastro/camposcadastro.h"
#include "converter/writers/cadastro/familiacadastro.h"
#include "database/view.h"
#include "database/zvdcad.h"
#include "general/decimal.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

using cadastro::Gravacao;

namespace {

bool editando(View& v) {
    const ds::State s = v.data().state();
    return s == ds::State::Edit || s == ds::State::Insert;
}

}  // namespace

bool FamiliaCadastro::modificado(View& v) {
    return acessa(v, acesso::TestaModificado);
}

// A row is posted only when it ends with values other than those stored.
// Rules that write a column whatever it holds (the parents' names) or write
// it and then write it back (a leave's situation, refined by its RAIS reason
// after the line's own situation was written) mark the row as modified
// though it holds what it held: such a row is neither posted nor counted,
// and its pending edit goes.
bool FamiliaCadastro::mudou(View& v) {
    if (!modificado(v)) return false;
    if (v.data().differsFromStored()) return true;
    v.cancelPending();
    return false;
}

// Posts the row; it counts as written only when the database took it (a
// refusal goes to the error file with the line, table and key).
void FamiliaCadastro::posta(View& v) {
    postaConta(v, [&] { acessa(v, acesso::Posta); });
}

void FamiliaCadastro::Grava_ArqCAD(const QString& nome) {
    const Tabela* t = cadastro::tabela(nome);
    if (!t || !t->visao) return;
    View& v = *t->visao(m_);
    switch (t->gravacao) {
        case Gravacao::Cadastro:
            gravaCadastro(v);
            return;
        case Gravacao::Historico:
            gravaHistorico(*t, v);
            return;
        case Gravacao::Rescisao:
            gravaRescisao(v);
            return;
        case Gravacao::Dependente:
            gravaDependente(v);
            return;
        case Gravacao::Ferias:
            gravaFerias(v);
            return;
        case Gravacao::Estrangeiro:
            gravaEstrangeiro(v);
            return;
        case Gravacao::Bases:
            gravaBases(v);
            return;
        case Gravacao::Beneficio:
            // Only a real benefit; a row without one is left to the next access.
            if (!modificado(v) || v.text(QStringLiteral("CODBEN")) <= QStringLiteral("0000"))
                return;
            {
                const QString operacao = v.text(QStringLiteral("TIPOPE"));
                v.setText(QStringLiteral("BENBLQ"),
                          operacao == Sigla("B") || operacao == Sigla("2") ? kSim : kNao);
            }
            posta(v);
            return;
        case Gravacao::Preco:
            if (!mudou(v) || v.text(QStringLiteral("CODPRC")) <= QStringLiteral("0000")) return;
            // A price of another year-month becomes a new row of the line's.
            if (v.text(QStringLiteral("ANOMES")) != e_.Ano_Mes.str()) {
                v.duplica();
                v.setText(QStringLiteral("ANOMES"), e_.Ano_Mes);
            }
            posta(v);
            return;
        case Gravacao::Comum:
            if (mudou(v)) posta(v);
            return;
        case Gravacao::Nenhuma:
            return;
    }
}

// The row stays where it is when it is the line's year-month and payroll;
// otherwise the changes go into a new row of those, with the table's marks,
// and the row found keeps what it held. A line changes the history only when
// the row ends with values other than those stored: rules that write a
// column and then write it back (the category's group, then the night
// shift's) leave no new row and no post, and nothing is counted.
void FamiliaCadastro::gravaHistorico(const Tabela& t, View& v) {
    if (!modificado(v)) return;
    if (t.nome == Sigla("ZVCCAD2") && e_.Grupo_TAVRINFAZENDA) {
        v.setText(QStringLiteral("CODCAT"), QStringLiteral("34"));
        v.setText(QStringLiteral("CODVIN"), QStringLiteral("21"));
        v.setText(QStringLiteral("PERPAG"), QStringLiteral("21"));
        for (const char* coluna :
             {"CALINS", "CALIRF", "CALFGT", "CALSIN", "CALREV", "CALCON", "CAL13S", "CALADT",
              "INSALU", "PERICU", "ADINOT", "ASSIDU", "PRODUT", "RFXHEX", "RFXCOM"})
            v.setText(QLatin1String(coluna), kNao);
    }
    if (!v.data().differsFromStored()) {
        acessa(v, acesso::Cancela);
        return;
    }
    if (v.text(QStringLiteral("ANOMES")) != e_.Ano_Mes.str() ||
        v.text(QStringLiteral("CODFOL")) != e_.Codigo_Folha.str()) {
        v.duplica();
        v.setText(QStringLiteral("ANOMES"), e_.Ano_Mes);
        v.setText(QStringLiteral("CODFOL"), e_.Codigo_Folha);
        for (const cadastro::Padrao& p : t.marcas)
            v.setText(p.coluna, p.de(e_));
    }
    // Salary levels up to the chosen period are dropped.
    if (t.nome == Sigla("ZVCSAL") && e_.Eliminar_Niveis &&
        v.text(QStringLiteral("ANOMES")) <= e_.Limite_Niveis.str()) {
        for (const char* coluna : {"NIVSL1", "NIVSL2", "NIVSL3", "NIVSLP"})
            v.setText(QLatin1String(coluna), QString());
    }
    posta(v);
}

// The register row: first the termination row its dismissal makes due,
// then the payment type of an employee paid into a bank account.
void FamiliaCadastro::gravaCadastro(View& v) {
    if (e_.Demissao_Pendente) {
        if (e_.Codigo_Registro == "02")
            processa_demitido_C02();
        else if (e_.Codigo_Registro == "52")
            processa_demitido_C52();
    }
    if (e_.Codigo_Registro == "02" && editando(v) && v.text(QStringLiteral("TIPPAG")).isEmpty() &&
        !v.text(QStringLiteral("BANLIQ")).isEmpty() &&
        !v.text(QStringLiteral("AGELIQ")).isEmpty() && !v.text(QStringLiteral("CONLIQ")).isEmpty())
        v.setText(QStringLiteral("TIPPAG"), QStringLiteral("1"));
    if (!modificado(v)) return;
    if (e_.Grupo_TAVRINFAZENDA) {
        for (const char* coluna : {"EMICGD", "EMIDRF", "EMIRAI", "EMISFP"})
            v.setText(QLatin1String(coluna), kNao);
    }
    posta(v);
}

// The type is always written: the termination row is always posted.
void FamiliaCadastro::gravaRescisao(View& v) {
    const bool parcial = e_.Rescisao_Parcial;
    cadastro::escreveSeDifere(v, QStringLiteral("DATDEM"),
                              parcial ? e_.Data_Demissao_Parcial.str() : e_.Data_Demissao.str());
    escreveCausa(v);
    v.setText(QStringLiteral("TIPRES"), parcial ? QStringLiteral("3") : QStringLiteral("1"));
    posta(v);
}

// The cause the line brings. A line without one (a later line of the
// employee that writes only the termination row) leaves a dismissal the
// register's cause, as its date is the register's, and a partial
// termination the cause its row holds: an empty cause never erases one.
void FamiliaCadastro::escreveCausa(View& v) {
    QString causa = e_.Rescisao_Parcial ? e_.Causa_Demissao_Parcial.str() : e_.Causa_Demissao.str();
    if (causa.isEmpty() && !e_.Rescisao_Parcial) causa = causaDoCadastro();
    if (!causa.isEmpty()) cadastro::escreveSeDifere(v, QStringLiteral("CAUDEM"), causa);
}

// CAUDEM of the line's employee in the register: the row being written, or
// the stored one; empty when the register has none.
QString FamiliaCadastro::causaDoCadastro() {
    View& registro = m_.cad.zvccad();
    if (registro.text(QStringLiteral("CODEMP")) != e_.Codigo_Empresa.str() ||
        registro.text(QStringLiteral("CODCAD")) != e_.Codigo_Cadastro.str()) {
        if (!acessa(registro, acesso::Localiza, {e_.Codigo_Empresa, e_.Codigo_Cadastro})) return {};
    }
    return registro.text(QStringLiteral("CAUDEM"));
}

// A spouse is no dependant: the name, birth date and sex go to the spouse's
// row, and the dependant row is dropped.
void FamiliaCadastro::gravaDependente(View& v) {
    if (!modificado(v)) return;
    if (v.text(QStringLiteral("CODVIN")) != Sigla("CJ")) {
        posta(v);
        return;
    }
    View& conjuge = m_.cad.zvccnj();
    const QStringList chaves{e_.Codigo_Empresa, e_.Codigo_Cadastro};
    if (acessa(conjuge, acesso::Localiza, chaves)) {
        acessa(conjuge, acesso::Edita);
    } else {
        acessa(conjuge, acesso::IncluiComChave, chaves);
        conjuge.setText(QStringLiteral("DATCAS"), kDataZero);
        conjuge.setText(QStringLiteral("CODNAC"), QStringLiteral("10"));
        conjuge.setText(QStringLiteral("DEPIRF"), kSim);
    }
    cadastro::escreveSeDifere(conjuge, QStringLiteral("NOMCON"), v.text(QStringLiteral("NOMDEP")));
    cadastro::escreveSeDifere(conjuge, QStringLiteral("DATNAS"), v.text(QStringLiteral("DATNAS")));
    cadastro::escreveSeDifere(conjuge, QStringLiteral("CODSEX"), v.text(QStringLiteral("CODSEX")));
    if (mudou(conjuge)) posta(conjuge);
    acessa(v, acesso::Cancela);
}

// A vacation period needs its reference year and sequence; its status
// follows the rest and cash-bonus start dates.
void FamiliaCadastro::gravaFerias(View& v) {
    if (!modificado(v)) return;
    const QString sequencia = v.text(QStringLiteral("SEQUEN"));
    if (v.text(QStringLiteral("ANOREF")).isEmpty() || sequencia.isEmpty() ||
        sequencia <= QStringLiteral("0000")) {
        acessa(v, acesso::Cancela);
        return;
    }
    const bool aGozar = Data_Zerada(v.text(QStringLiteral("INIGOZ"))) &&
                        Data_Zerada(v.text(QStringLiteral("INIABO")));
    v.setText(QStringLiteral("SITUAC"),
              aGozar ? QStringLiteral("A Gozar") : QStringLiteral("Já Gozadas"));
    v.setText(QStringLiteral("CHKDBR"), aGozar ? kSim : kNao);
    posta(v);
}

// A foreigner's row without any of its data is not kept.
void FamiliaCadastro::gravaEstrangeiro(View& v) {
    if (!mudou(v)) return;
    if (v.text(QStringLiteral("IDENTI")).isEmpty() && v.text(QStringLiteral("REGGER")).isEmpty() &&
        v.text(QStringLiteral("NUMDEC")).isEmpty() &&
        v.text(QStringLiteral("ANOCHE")) <= QStringLiteral("0000")) {
        acessa(v, acesso::Cancela);
        return;
    }
    posta(v);
}

// The FGTS rate of the salary and of the thirteenth salary: worked out from
// the base and the amount when both are given; a rate between 7 and 8 is
// 8 %, one between 1 and 2 is 2 % (the rates the law knows), compared as
// numbers.
void FamiliaCadastro::gravaBases(View& v) {
    if (!mudou(v)) return;
    for (const char* sufixo : {"SL", "13"}) {
        const QString aliquota = QStringLiteral("FGTALQ") + QLatin1String(sufixo);
        const Decimal base = Decimal::le(v.text(QStringLiteral("FGTBAS") + QLatin1String(sufixo)));
        const Decimal valor = Decimal::le(v.text(QStringLiteral("FGTVAL") + QLatin1String(sufixo)));
        if (base > Decimal() && valor > Decimal()) {
            const QString calculada = (valor / base * Decimal::inteiro(100)).texto(2);
            const QString taxa = ajustaNumero(calculada, v.field(aliquota).size());
            if (taxa.isNull())
                c_.Grava_ArqErr(QStringLiteral("Taxa de FGTS %1 não cabe em ZVMBSS.%2")
                                    .arg(calculada, aliquota));
            else
                v.setText(aliquota, taxa);
        }
        const Decimal taxa = Decimal::le(v.text(aliquota));
        if (taxa > Decimal::inteiro(7) && taxa < Decimal::inteiro(8))
            v.setText(aliquota, QStringLiteral("8,00"));
        else if (taxa > Decimal::inteiro(1) && taxa < Decimal::inteiro(2))
            v.setText(aliquota, QStringLiteral("2,00"));
    }
    posta(v);
}

// ---- termination rows ----

// The termination row's year-month from the dismissal date dd/mm/yyyy.
void FamiliaCadastro::anoMesRescisao(const QString& data) {
    e_.Parte1 = data.mid(6, 4);
    e_.Parte2 = data.mid(3, 2);
    e_.AnoMes_Rescisao = e_.Parte1 + u'-' + e_.Parte2;
}

void FamiliaCadastro::processa_demitido_C02() {
    View& registro = m_.cad.zvccad();
    e_.Data_Demissao = registro.text(QStringLiteral("DATDEM"));
    if (Data_Zerada(e_.Data_Demissao)) return;
    anoMesRescisao(e_.Data_Demissao);
    e_.Folha_Rescisao = QStringLiteral("90");
    Acessa_ArqCAD(QStringLiteral("ZVCRES"));
    View& rescisao = m_.cad.zvcres();
    cadastro::escreveSeDifere(rescisao, QStringLiteral("DATDEM"), e_.Data_Demissao);
    escreveCausa(rescisao);
    Grava_ArqCAD(QStringLiteral("ZVCRES"));
}

void FamiliaCadastro::processa_demitido_C52() {
    e_.Data_Demissao = e_.Rescisao_Parcial ? e_.Data_Demissao_Parcial.str()
                                           : m_.cad.zvccad().text(QStringLiteral("DATDEM"));
    if (Data_Zerada(e_.Data_Demissao)) return;
    anoMesRescisao(e_.Data_Demissao);
    e_.Folha_Rescisao = e_.Rescisao_Parcial ? e_.Codigo_Folha.str() : QStringLiteral("90");
    p_.Processa_zvtcnv1x(QStringLiteral("ZVCRES"), QString());
}

}  // namespace zv
