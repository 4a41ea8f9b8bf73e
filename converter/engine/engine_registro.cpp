// The processing of a selected line: its period, keys, sequence and payroll
// code, the checks against the run's settings and the data database, and the
// hand-over to a special treatment or to the field loop of its tables.
#include "converter/engine/engine.h"
#include "converter/engine/grupos.h"
#include "converter/engine/selecaoempresa.h"
#include "database/zvdcad.h"
#include "database/zvddad.h"
#include "database/zvdmov.h"
#include "database/zvdtab.h"
#include "general/messages.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

namespace {

// The field name of a key's map name: its characters 5 to 10 ("T04-CODEMP":
// "CODEMP").
QString nomeCampo(const QString& nomeMapa) {
    return nomeMapa.mid(4, 6);
}

// The registry group of a code-table line without a key of its own (with
// the accounting tables) and of its code (without them).
QString grupoTabela(const QString& codreg, bool comContabil) {
    if (codreg == Sigla("T05")) return QStringLiteral("TABORG");
    if (codreg == Sigla("T17")) return QStringLiteral("TABSAL");
    if (codreg == Sigla("T29")) return QStringLiteral("TABVER");
    if (comContabil && codreg == Sigla("T64")) return QStringLiteral("TABCNT");
    return QStringLiteral("TABXXX");
}

QString zerosSeNumero(const QString& valor, int largura) {
    return So_Numeros(valor) ? Completa_Zeros(valor, largura) : valor;
}

// What a code that is no number could not be checked against: a selection of
// codes, named; the whole selection (empty or "GERAL") checks no code, and
// naming it would make it the cause of the skip.
QString semConferir(const QString& conferencia, const QString& selecao) {
    if (selecao.isEmpty() || selecao == Sigla("GERAL")) return {};
    return QStringLiteral(": não pode ser %1 \"%2\"").arg(conferencia, selecao);
}

}  // namespace

// ---- the writers' treatments ----

void Conversor::setTratamentos(TratamentosCadastro* cadastro, TratamentosMovimento* movimento) {
    tratCadastro_ = cadastro ? cadastro : cadastroProprio_;
    tratMovimento_ = movimento ? movimento : movimentoProprio_;
}

void Conversor::Checa_DigGra() {
    tratMovimento_->Checa_DigGra();
}

void Conversor::Checa_FinGra() {
    tratMovimento_->Checa_FinGra();
}

void Conversor::Trata_Registro_Precos_FPADIG() {
    tratMovimento_->Trata_Registro_Precos_FPADIG();
}

void Conversor::checa_tabben() {
    leituras_.checa_tabben();
}

void Conversor::checa_tabver() {
    leituras_.checa_tabver();
}

// ---- the line ----

void Conversor::Processa_Registro() {
    inicializaLinha();

    // A NUL byte is damage, never data: a line with one in a key goes to the
    // error file before its keys are read, so it is not dropped unseen.
    const bool comNulo = e_.Linha_Atual.contains(QChar());
    if (comNulo && !chavesSemNulo()) {
        e_.Processar_Linha = false;
        return;
    }

    const bool lida = periodoLido() && chavesLidas() && sequenciaEFolhaLidas();
    // A code-table line's keys are its row's whether the line goes on or not.
    chavesDeTabela();
    if (!lida || !temChave() || !registroConferido()) return;
    const bool novo = funcionarioNovo();
    if (!camposSelecionados(comNulo)) {
        // The line that was to make the employee is left: nothing else of
        // his may be written.
        if (novo) ficaSemCadastro();
        return;
    }

    const LeiauteRegistro& l = e_.Leiaute_Registro;
    if (e_.Tipo_Arquivo == "C" && l.NOMTAB1 == "ZVCFIX" &&
        (e_.Nome_Grupo == grupos::kKorve || e_.Nome_Grupo == grupos::kBaltro))
        e_.Item = e_.Linha_Atual.mid(30, 4);

    if (novo)
        criaFuncionario();
    else
        despachaRegistro();
}

bool Conversor::periodoLido() {
    if (!e_.Leiaute_Registro.IDEPER.isEmpty()) {
        Trata_Periodo();
    } else {
        e_.Ano_Mes = QStringLiteral("0000-00");
        e_.Periodo_Valido = true;
    }
    if (!e_.Periodo_Valido) e_.Processar_Linha = false;
    return e_.Processar_Linha;
}

bool Conversor::chavesLidas() {
    const LeiauteRegistro& l = e_.Leiaute_Registro;
    if (!l.IDECHA1.isEmpty())
        trata_Chave1();
    else if (l.NOMTAB1 == "ZVTTAB")
        e_.Valor_Chave1 = grupoTabela(l.CODREG, true);
    if (!e_.Processar_Linha) return false;

    if (!l.IDECHA2.isEmpty()) {
        trata_Chave2();
        // An empty key 2 has stopped the line: nothing to translate.
        if (e_.Processar_Linha) trataTomador();
    } else if (l.NOMTAB1 == "ZVTSIN") {
        e_.Valor_Chave2 = QStringLiteral("0000");
    }
    if (!e_.Processar_Linha) return false;

    if (!l.IDECHA3.isEmpty()) trata_Chave3();
    if (e_.Processar_Linha && !l.IDECHA4.isEmpty()) trata_Chave4();
    return e_.Processar_Linha;
}

bool Conversor::sequenciaEFolhaLidas() {
    const LeiauteRegistro& l = e_.Leiaute_Registro;
    if (!l.IDESEQ.isEmpty())
        Trata_Seq();
    else if (e_.Tipo_Arquivo == "C" && l.NOMTAB1 == "ZVMBSS")
        e_.Sequencia = QStringLiteral("0");
    if (!e_.Processar_Linha) return false;

    if (!l.IDEFOL.isEmpty())
        Trata_CodFol();
    else
        e_.Codigo_Folha = QStringLiteral("00");
    return e_.Processar_Linha;
}

// A code-table registry line: the group and the code of its row.
void Conversor::chavesDeTabela() {
    const LeiauteRegistro& l = e_.Leiaute_Registro;
    if (e_.Valor_Chave1.isEmpty() || l.NOMTAB1 != "ZVTTAB") return;
    e_.Valor_Chave2 = zerosSeNumero(e_.Valor_Chave1, 4);
    e_.Valor_Chave1 = grupoTabela(l.CODREG, false);
}

bool Conversor::temChave() {
    if (e_.Valor_Chave1.isEmpty() && e_.Valor_Chave2.isEmpty() && e_.Valor_Chave3.isEmpty() &&
        e_.Valor_Chave4.isEmpty())
        e_.Processar_Linha = false;
    return e_.Processar_Linha;
}

bool Conversor::registroConferido() {
    checaRegistro();
    // The monthly file converts the termination payrolls only from record 58.
    if (e_.Processar_Linha && e_.Tipo_Arquivo == "C" && e_.SubTipo_Arquivo == "S" &&
        (e_.Codigo_Folha == "51" || e_.Codigo_Folha == "52") && e_.Codigo_Registro != "58")
        e_.Processar_Linha = false;
    return e_.Processar_Linha;
}

bool Conversor::camposSelecionados(bool comNulo) {
    // The line has passed its checks: its record kind, company and employee
    // are no longer new. An employee change alone ends here too, or the next
    // lines of the employee would all count as a change.
    if (e_.Novo_Tipo_Registro || e_.Empresa_Alterada || e_.Funcionario_Alterado)
        Trata_Registro_Diferente();
    pipeline_.Seleciona_Campos();
    // Nor is a field of the record written from a line with a NUL byte in
    // it; NULs in columns no field of the record reads are left alone.
    if (!comNulo || camposSemNulo()) return true;
    e_.Processar_Linha = false;
    return false;
}

// Literal texts are static: resetting a line allocates nothing.
void Conversor::inicializaLinha() {
    e_.Valor_Chave1.clear();
    e_.Valor_Chave2.clear();
    e_.Valor_Chave3.clear();
    e_.Valor_Chave4.clear();
    e_.Sequencia.clear();
    e_.Ano_Mes.clear();
    e_.Ano.clear();
    e_.Mes.clear();
    e_.Codigo_Folha.clear();
    e_.Codigo_Tomador = QStringLiteral("0000");
    e_.Ano_Ferias = QStringLiteral("0000");
    e_.Codigo_Classe = QStringLiteral("0000");
    e_.Seq_Ferias = QStringLiteral("00");
    e_.Codigo_Verba.clear();
    e_.AnoMes_Rescisao = QStringLiteral("0000-00");
    e_.Ano_Rescisao = QStringLiteral("0000");
    e_.Mes_Rescisao = QStringLiteral("00");
    e_.Folha_Rescisao = QStringLiteral("00");
    e_.Processar_Linha = true;
    e_.Demissao_Pendente = false;
    e_.Funcionario_Demitido = false;
    e_.Rescisao_Parcial = false;
}

// ---- damaged lines ----

bool Conversor::chavesSemNulo() {
    const LeiauteRegistro& l = e_.Leiaute_Registro;
    for (const QString& nome : {l.IDEPER.str(), l.IDECHA1.str(), l.IDECHA2.str(), l.IDECHA3.str(),
                                l.IDECHA4.str(), l.IDESEQ.str(), l.IDEFOL.str()}) {
        if (nome.isEmpty()) continue;
        if (const int coluna = pipeline_.colunaNula(nome); coluna > 0) {
            campoNulo(nome, coluna);
            return false;
        }
    }
    return true;
}

bool Conversor::camposSemNulo() {
    int coluna = 0;
    const QString nome = pipeline_.campoComNulo(coluna);
    if (nome.isEmpty()) return true;
    campoNulo(nome, coluna);
    return false;
}

bool Conversor::linhaSemNulo() {
    const qsizetype nulo = e_.Linha_Atual.indexOf(QChar());
    if (nulo < 0) return true;
    Grava_ArqErr(QStringLiteral("Linha com caractere nulo (NUL) na coluna %1 - linha ignorada")
                     .arg(nulo + 1));
    return false;
}

void Conversor::campoNulo(const QString& nomeMapa, int coluna) {
    Grava_ArqErr(
        QStringLiteral("Campo %1 contém caractere nulo (NUL) na coluna %2 - linha ignorada")
            .arg(nomeMapa)
            .arg(coluna));
}

bool Conversor::chaveLegivel(const QString& valor, const QString& nomeMapa) {
    if (digitosEBrancos(valor)) return true;
    Grava_ArqErr(
        QStringLiteral("Campo %1 não numérico: \"%2\" - linha ignorada").arg(nomeMapa, valor));
    e_.Processar_Linha = false;
    return false;
}

bool Conversor::chaveEmpresa(QString& chave, const QString& nomeMapa) {
    if (!chaveLegivel(chave, nomeMapa)) return false;
    const QString lido = Completa_Zeros(chave, 4);
    chave = pipeline_.Converte_DePara(QStringLiteral("CODEMP"), lido);
    if (So_Numeros(chave)) return true;
    Grava_ArqErr(QStringLiteral("Empresa %1 (tradução de %2 no grupo CODEMP) não é numérica%3 - "
                                "linha ignorada")
                     .arg(chave, lido,
                          semConferir(QStringLiteral("conferida com a seleção de Empresa"),
                                      e_.Selecao_Empresas.str())));
    e_.Processar_Linha = false;
    return false;
}

// ---- period ----

void Conversor::Trata_Periodo() {
    const LeiauteRegistro& l = e_.Leiaute_Registro;
    e_.Ano_Mes = pipeline_.Captura(l.IDEPER, 0);
    // The year and month are keys of the rows: letters in them would be
    // written into the keys, or drop the line unseen as outside the period.
    if (!chaveLegivel(e_.Campo_Lido.left(6), l.IDEPER)) {
        e_.Periodo_Valido = false;
        return;
    }
    Trata_ANOMES(e_);
    e_.Ano_Mes = e_.Parte1 + u'-' + e_.Parte2;
    e_.Ano = e_.Parte1;
    e_.Mes = e_.Parte2;
    if (l.NOMTAB1 == "ZVTINS" || l.NOMTAB1 == "ZVTIRF") e_.Valor_Chave1 = e_.Ano_Mes;
    Testa_Periodo();
}

// The register converts whatever period its records carry, but the monthly
// bases of record C58; everything else only within the run's period.
void Conversor::Testa_Periodo() {
    if (e_.Tipo_Arquivo == "C" && e_.Leiaute_Registro.CODREG != "C58")
        e_.Periodo_Valido = true;
    else
        e_.Periodo_Valido = e_.Periodo_Inicial <= e_.Ano_Mes && e_.Ano_Mes <= e_.Periodo_Final;
}

// ---- keys ----

void Conversor::trata_Chave1() {
    const LeiauteRegistro& l = e_.Leiaute_Registro;
    e_.Valor_Chave1 = pipeline_.Captura(l.IDECHA1, 0);
    if (e_.Valor_Chave1.isEmpty()) {
        e_.Processar_Linha = false;
        return;
    }
    const QString campo = nomeCampo(l.IDECHA1);
    QString& chave = e_.Valor_Chave1;
    // An empty key stops the line.
    const auto vazioPara = [&] {
        if (chave.isEmpty()) e_.Processar_Linha = false;
    };

    if (e_.Tipo_Arquivo == "T") {
        if (campo == Sigla("CODEMP")) {
            if (!chaveEmpresa(chave, l.IDECHA1)) return;
            e_.Codigo_Empresa = chave;
            vazioPara();
            // The flag stays on until a line of the new company passes.
            if (e_.Codigo_Empresa != e_.Empresa_Anterior) {
                e_.Empresa_Alterada = true;
                e_.Empresa_Anterior = e_.Codigo_Empresa;
            }
        } else if (campo == Sigla("CODSIN") || campo == Sigla("CODHOR")) {
            chave = pipeline_.Converte_DePara(campo, Completa_Zeros(chave, 4));
            vazioPara();
        } else if (campo == Sigla("CODBAN") || campo == Sigla("TABCNT") ||
                   campo == Sigla("TABSAL")) {
            chave = zerosSeNumero(chave, 4);
            vazioPara();
        } else if (campo == Sigla("CODAGE")) {
            chave = zerosSeNumero(chave, 5);
            vazioPara();
        } else if (l.NOMTAB1 == "ZVTEMP" || l.NOMTAB1 == "ZVTTOM") {
            if (!chaveEmpresa(chave, l.IDECHA1)) return;
            e_.Codigo_Empresa = chave;
            vazioPara();
        } else if (l.NOMTAB1 == "ZVTDEP" || l.NOMTAB1 == "ZVTSET" || l.NOMTAB1 == "ZVTSEC" ||
                   l.NOMTAB1 == "ZVTCEN") {
            chave = zerosSeNumero(pipeline_.Converte_DePara(QStringLiteral("TABORG"), chave), 4);
            vazioPara();
        }
        return;
    }

    if (campo == Sigla("CODEMP")) {
        if (!chaveEmpresa(chave, l.IDECHA1)) return;
        e_.Codigo_Empresa = chave;
        if (e_.Grupo_TAVRINDADOS) {
            // The renumbering finds the company changes of this group.
            if (e_.Tipo_Arquivo == "D" || e_.Tipo_Arquivo == "M") e_.Processar_Linha = true;
            return;
        }
        notaEmpresa();
    } else if (campo == Sigla("CODSIN")) {
        chave = pipeline_.Converte_DePara(QStringLiteral("CODSIN"), Completa_Zeros(chave, 4));
        vazioPara();
    }
}

void Conversor::trata_Chave2() {
    const LeiauteRegistro& l = e_.Leiaute_Registro;
    e_.Valor_Chave2 = pipeline_.Captura(l.IDECHA2, 0);
    if (e_.Valor_Chave2.isEmpty()) {
        e_.Processar_Linha = false;
        return;
    }
    const QString campo = nomeCampo(l.IDECHA2);
    QString& chave = e_.Valor_Chave2;

    if (e_.Tipo_Arquivo == "T") {
        if (campo == Sigla("CODAGE"))
            chave = zerosSeNumero(chave, 5);
        else if (l.IDECHA2 == "T041-CODNIV" || l.IDECHA2 == "T63-SEQCNT")
            chave = Completa_Zeros(chave, 4);
        return;
    }
    if (e_.Tipo_Arquivo == "D" || campo != Sigla("CODCAD")) return;

    if (!chaveLegivel(chave, l.IDECHA2)) return;
    chave = Completa_Zeros(chave, 7);
    if (e_.Grupo_TAVRINDADOS) {
        e_.Cadastro_Lido = chave;
        tratMovimento_->Especial1_CODCAD();
        chave = Completa_Zeros(e_.Cadastro_Lido, 7);
    }
    const QString lido = chave;
    chave = pipeline_.Converte_DePara(QStringLiteral("CODCAD"), lido);
    // Checked before the check digit is dropped, which would make a number
    // of any code.
    if (!So_Numeros(chave)) {
        Grava_ArqErr(QStringLiteral("Funcionário %1 (tradução de %2 no grupo CODCAD) não é "
                                    "numérico%3 - linha ignorada")
                         .arg(chave, lido,
                              semConferir(QStringLiteral("conferido com a seleção de Funcionários"),
                                          e_.Selecao_Funcionarios.str())));
        e_.Processar_Linha = false;
        return;
    }

    chave = eliminaDV(chave);

    e_.Codigo_Cadastro = chave;
    if (e_.Codigo_Cadastro.isEmpty()) {
        e_.Processar_Linha = false;
        return;
    }
    // The flag stays on until a line of the new employee passes.
    if (e_.Codigo_Cadastro != e_.Cadastro_Anterior || e_.Empresa_Alterada) {
        e_.Funcionario_Alterado = true;
        e_.Cadastro_Anterior = e_.Codigo_Cadastro;
        if (e_.Tipo_Arquivo == "M") e_.Sequencia_Financeiro = 0;
    }
}

void Conversor::notaEmpresa() {
    if (e_.Codigo_Empresa.isEmpty()) {
        e_.Processar_Linha = false;
        return;
    }
    if (e_.Codigo_Empresa != e_.Empresa_Anterior) {
        // The flag stays on until a line of the new company passes.
        e_.Empresa_Alterada = true;
        e_.Empresa_Anterior = e_.Codigo_Empresa;
        // What is pending belongs to the previous company.
        if (e_.Tipo_Arquivo == "D") Checa_DigGra();
        if (e_.Tipo_Arquivo == "M") Checa_FinGra();
    }
}

QString Conversor::eliminaDV(const QString& cadastro) {
    if (!e_.Eliminar_DV) return cadastro;
    // The DOS edition's codes carry a check digit in their last place.
    const QString z = Completa_Zeros(cadastro, 7);
    if (z > QStringLiteral("0000009") && z != Sigla("9999999")) return u'0' + z.left(6);
    if (z <= QStringLiteral("0000009") && !e_.Aviso_DV_Mostrado) {
        e_.Aviso_DV_Mostrado = true;
        Mostra_Aviso(QStringLiteral("Há Cadastros s/ DV # Verifique !!"), QStringLiteral("S"));
    }
    return cadastro;
}

void Conversor::trata_Chave3() {
    const LeiauteRegistro& l = e_.Leiaute_Registro;
    e_.Valor_Chave3 = pipeline_.Captura(l.IDECHA3, 0);
    if (e_.Valor_Chave3.isEmpty()) {
        e_.Processar_Linha = false;
        return;
    }
    if (e_.Tipo_Arquivo == "C" && nomeCampo(l.IDECHA3) == Sigla("CODPRC"))
        e_.Valor_Chave3 =
            pipeline_.Converte_DePara(QStringLiteral("CODVER"), Completa_Zeros(e_.Valor_Chave3, 4));
}

void Conversor::trata_Chave4() {
    e_.Valor_Chave4 = pipeline_.Captura(e_.Leiaute_Registro.IDECHA4, 0);
}

void Conversor::Trata_Seq() {
    const LeiauteRegistro& l = e_.Leiaute_Registro;
    e_.Sequencia = pipeline_.Captura(l.IDESEQ, 0);
    if (e_.Tipo_Arquivo != "C") return;
    if (l.NOMTAB1 == "ZVCFIX" || l.NOMTAB1 == "ZVCAFA")
        e_.Sequencia = Completa_Zeros(e_.Sequencia, 4);
    else if (l.NOMTAB1 == "ZVCFER")
        e_.Sequencia = Completa_Zeros(e_.Sequencia, 2);
}

void Conversor::Trata_CodFol() {
    e_.Codigo_Folha = pipeline_.Captura(e_.Leiaute_Registro.IDEFOL, 2);
    if (naSelecao(e_.Codigo_Folha, e_.Folhas_Rescisao_Parcial)) e_.Rescisao_Parcial = true;
}

// Key 2 of the service-taker table and of the keyed-in social-security
// records is a service taker: translated, and for the keyed-in records only
// when it is of the run's level.
void Conversor::trataTomador() {
    if (e_.Tipo_Arquivo == "T" && e_.Leiaute_Registro.NOMTAB1 == "ZVTTOM") {
        traduzTomador();
        return;
    }
    if (e_.Tipo_Arquivo != "D" || (e_.Codigo_Registro != "58" && e_.Codigo_Registro != "59"))
        return;
    e_.Nivel_Linha = e_.Linha_Atual.mid(16, 1);
    if (e_.Nivel_Linha >= "3" && e_.Nivel_Tomador >= "3" && e_.Nivel_Linha != e_.Nivel_Tomador) {
        e_.Processar_Linha = false;
        return;
    }
    if (e_.Valor_Chave2 > QStringLiteral("0000")) traduzTomador();
    e_.Codigo_Tomador = Completa_Zeros(e_.Valor_Chave2, 4);
}

// The service taker of key 2, in its company of key 1, as the register
// writers translate it.
void Conversor::traduzTomador() {
    e_.Empresa_Tomador = e_.Valor_Chave1;
    e_.Codigo_Tomador_Conv = e_.Valor_Chave2;
    tratCadastro_->checa_conversao_tomador();
    e_.Valor_Chave2 = e_.Codigo_Tomador_Conv;
}

// ---- checks by kind ----

void Conversor::checaRegistro() {
    if (e_.Tipo_Arquivo == "T")
        checaTabelas();
    else if (e_.Tipo_Arquivo == "C")
        checaCadastro();
    else if (e_.Tipo_Arquivo == "D")
        checaDigitado();
    else if (e_.Tipo_Arquivo == "M")
        checaCalculado();
}

void Conversor::checaTabelas() {
    if (e_.Leiaute_Registro.CODREG == "T04" && e_.Leiaute_Registro.NOMTAB1 == "ZVTEMP" &&
        !naSelecao(e_.Codigo_Empresa, e_.Selecao_Empresas))
        e_.Processar_Linha = false;
}

void Conversor::checaCadastro() {
    const QString& empresa = e_.Codigo_Empresa;
    QString retorno;
    if (e_.Empresa_Alterada) {
        leituras_.Ler_Empresa();
        if (e_.Empresa_Valida) {
            m_.tab.acessa_zvtemp2(acesso::LinhaNoAnoMes, empresa, QStringLiteral("0000-00"),
                                  retorno);
            // Each company's register rows are read once in the run: a
            // file whose companies take turns reads none of them again.
            // The contract history is read by the first line that writes it
            // (the history's positioning selects the company as this does):
            // a monthly file that writes no contract reads none of its rows.
            selecionaEmpresa(m_.cad.zvccad(), empresa, e_);
        }
    }
    // The record that makes the employee is taken whatever became of the
    // employee's lines before it.
    if (e_.Empresa_Valida && (e_.Funcionario_Alterado || e_.Codigo_Registro == "02"))
        leituras_.Ler_Funcionario();
    if (!e_.Empresa_Valida || !e_.Funcionario_Valido) {
        if (e_.Empresa_Valida && e_.funcionarioSemCadastro) notaSemCadastro();
        e_.Processar_Linha = false;
        return;
    }
    // The monthly file's histories hold each company's rows, read once in
    // the run as the register file reads them (their rows are found by
    // employee), and its tax bases are restricted to the employee when a line
    // writes them: an employee costs no reading of its own.
}

void Conversor::checaDigitado() {
    const QString& registro = e_.Codigo_Registro;
    if (e_.Grupo_TAVRINDADOS) {
        e_.Empresa_Valida = true;
        e_.Folha_Valida = true;
        return;
    }
    if (e_.Leiaute_Registro.CODREG == "D34") return;
    if (e_.Empresa_Alterada) {
        leituras_.Ler_Empresa();
        if (e_.Empresa_Valida && registro == "58") leituras_.Ler_Empresa2();
    }
    if (!e_.Empresa_Valida) {
        e_.Processar_Linha = false;
    } else if (registro == "10" || registro == "82") {
        leituras_.Ler_Folha();
        if (!e_.Folha_Valida) e_.Processar_Linha = false;
    }
}

void Conversor::checaCalculado() {
    const QString& empresa = e_.Codigo_Empresa;
    QString retorno;
    if (e_.Empresa_Alterada) {
        leituras_.Ler_Empresa();
        if (e_.Empresa_Valida) {
            m_.cad.acessa_ZvcCad(acesso::Restringe, empresa, QString(), retorno);
            m_.mov.acessa_zvmfin(acesso::Restringe, empresa, QString(), QString(), QString(),
                                 QString(), QString(), QString(), QString(), QString(), retorno);
            // The vacation month rows are found again by their key: each
            // company's are read once in the run, however often it returns.
            if (e_.Distribuir_Ferias) selecionaEmpresa(m_.mov.zvmmfr(), empresa, e_);
        }
    }
    if (!e_.Empresa_Valida) {
        e_.Processar_Linha = false;
        return;
    }
    if (e_.Codigo_Registro == "82") {
        leituras_.Ler_Folha();
        if (!e_.Folha_Valida) {
            e_.Processar_Linha = false;
            return;
        }
    }
    // Its answer does not stop the line: it positions the register on
    // the employee for the financial movement.
    if (e_.Funcionario_Alterado) leituras_.Ler_Funcionario();
}

// ---- dispatch ----

void Conversor::despachaRegistro() {
    const LeiauteRegistro& l = e_.Leiaute_Registro;
    const bool fixo = e_.Tipo_Arquivo == "C" && l.NOMTAB1 == "ZVCFIX";

    if (fixo && e_.Codigo_Cadastro == "9999999") {
        tratMovimento_->Tratamento_Especial_ZVCFIX();
        return;
    }
    if (fixo && e_.Nome_Grupo == grupos::kKorve && itemHoraAula(itensHoraAulaKorve(), e_.Item)) {
        // An employee who left before the price table began has no prices.
        const QString datdem = leituras_.demissaoFuncionario();
        if (!Data_Zerada(datdem) && Data_Para_AnoMes(datdem) < grupos::kKorveInicioPrecos) return;
        if (!linhaSemNulo()) return;
        tratMovimento_->Tratamento_Especial_ZVCFIX_HORA_AULA();
        return;
    }
    if (fixo && e_.Nome_Grupo == grupos::kBaltro && itemHoraAula(itensHoraAulaBaltro(), e_.Item)) {
        if (!linhaSemNulo()) return;
        tratMovimento_->Tratamento_Especial_ZVCFIX_HORA_AULA_2();
        return;
    }
    if (e_.Tipo_Arquivo == "D" && l.NOMTAB1 == "ZVMDIG") {
        tratMovimento_->Tratamento_Especial_ZVMDIG();
        return;
    }
    if (e_.Tipo_Arquivo == "M" && l.NOMTAB1 == "ZVMFIN") {
        tratMovimento_->Tratamento_Especial_ZVMFIN();
        return;
    }
    for (int n = 1; n <= 5; ++n) {
        const QString& tabela = l.tabelaDestino(n);
        if (tabela.isEmpty()) continue;
        pipeline_.Processa_zvtcnv1x(tabela, l.tabelaAlternativa(n));
        // A new employee whose register row was not written gets no other row.
        if (criandoFuncionario_ && tabela == u"ZVCCAD" && !leituras_.cadastroNoBanco()) return;
    }
}

}  // namespace zv
