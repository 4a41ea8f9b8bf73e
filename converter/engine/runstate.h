#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>

#include "converter/engine/runsettings.h"
#include "converter/engine/texto.h"

namespace zv {

// The record layout of the record being converted: the ZVTCNV4 row of its
// record id. Every text but DESTAB is kept in upper case.
struct LeiauteRegistro {
    Texto<40> DESTAB;
    Texto<10> NOMTAB1, NOMTAB1X, NOMTAB2, NOMTAB2X, NOMTAB3, NOMTAB3X, NOMTAB4, NOMTAB4X, NOMTAB5,
        NOMTAB5X;
    Texto<10> CODREG;
    Texto<15> IDECHA1, IDECHA2, IDECHA3, IDECHA4, IDESEQ;
    Texto<10> IDEPER, IDEFOL;

    // Target table n (1 to 5) and its alternative name; empty outside 1 to 5.
    const QString& tabelaDestino(int n) const;
    const QString& tabelaAlternativa(int n) const;

    // Calls f(column name, member) for every column, in the table's order.
    template <class F>
    void paraCada(F&& f) {
        f("DESTAB", DESTAB);
        f("NOMTAB1", NOMTAB1);
        f("NOMTAB1X", NOMTAB1X);
        f("NOMTAB2", NOMTAB2);
        f("NOMTAB2X", NOMTAB2X);
        f("NOMTAB3", NOMTAB3);
        f("NOMTAB3X", NOMTAB3X);
        f("NOMTAB4", NOMTAB4);
        f("NOMTAB4X", NOMTAB4X);
        f("NOMTAB5", NOMTAB5);
        f("NOMTAB5X", NOMTAB5X);
        f("CODREG", CODREG);
        f("IDECHA1", IDECHA1);
        f("IDECHA2", IDECHA2);
        f("IDECHA3", IDECHA3);
        f("IDECHA4", IDECHA4);
        f("IDESEQ", IDESEQ);
        f("IDEPER", IDEPER);
        f("IDEFOL", IDEFOL);
    }
    void limpa() {
        paraCada([](const char*, auto& campo) { campo.clear(); });
    }
};

// Pay items of the pay-item table in use, indexed by code 1 to 9999 (entry 0
// is never used): "S" when the code exists, then TIPINF, PERCEN and ROTINA of
// its last dated row. PERCEN is kept as the row holds it: cut to a shorter
// width it would lose decimals on its way into the movement's PERVER.
struct CacheVerbas {
    static constexpr int kCodigos = 9999;
    CacheVerbas();
    QList<Texto<1>> existe;
    QList<Texto<1>> TIPINF;
    QList<QString> PERCEN;
    QList<Texto<4>> ROTINA;
};

// Union bank and due data carried from a ZVTSIN line to its ZVTSIN3 row;
// CODSIN names the union they belong to (empty: none).
struct DadosSindicato {
    Texto<4> CODSIN;
    Texto<2> DATBAS;
    Texto<4> CODBAN;
    Texto<5> CODAGE;
    Texto<15> NUMCTA;
    Texto<2> DIAVCT;
    Texto<2> TIPVCT;
};

// The whole state of a conversion, shared by every step of the run: what the
// run took from the window, the file and line being converted, the record's
// identification and layout, keys and per-line values, lookup results, the
// field being converted, flags and counters. A "Texto<n>" member keeps at
// most n characters; a QString has no limit. Everything starts empty, off or
// 0. The work-group paths Arquivo_Grupo and Arquivo_Dados live with the
// work-group reader (general/grupo.h).
struct RunState {
    RunState();

    // ---- work group and run settings ----
    Texto<20> Nome_Grupo;    // chosen group, upper case
    Texto<30> Ultimo_Grupo;  // group last chosen (setting $GRU)
    bool Grupo_TAVRINDADOS = false;
    bool Grupo_TAVRINFAZENDA = false;
    Texto<99> Selecao_Empresas;
    Texto<99> Selecao_Funcionarios;
    Texto<10> Periodo_Inicial;  // yyyy-mm
    Texto<10> Periodo_Final;
    Texto<4> Tabela_Verbas;
    Texto<4> Tabela_Beneficios;
    Texto<1> Nivel_Tomador;  // "3" to "6"
    bool Distribuir_Ferias = false;
    Texto<8> Inicio_Distribuicao;  // yyyy-mm
    Texto<20> Folhas_Ferias;
    Texto<30> Verbas_Abono;
    Texto<20> Folhas_Rescisao_Parcial;
    bool Eliminar_DV = false;
    bool Eliminar_Niveis = false;
    Texto<8> Limite_Niveis;  // yyyy-mm, or "00-0000"
    // The window's controls as they stood when the run started (the defaults
    // for new companies and employees are read from here).
    RunSettings controles;

    // ---- source file and line ----
    Texto<1> Tipo_Arquivo;     // "T", "C", "D", "M"
    Texto<1> SubTipo_Arquivo;  // "S" for the monthly employee file, else Tipo_Arquivo
    QString Nome_Arquivo;
    QString Arquivo_Origem;
    QString Linha_Atual;
    int Numero_Linha = 0;  // from 1

    // ---- record identification and layout ----
    Texto<10> Codigo_Registro;
    Texto<10> Codigo_Registro_Anterior;
    Texto<5> SubCodigo_Registro;
    Texto<5> SubCodigo_Anterior;
    QList<Texto<5>> Registros_Selecionados;  // as many as the selection list marks
    int Total_Selecionados = 0;
    LeiauteRegistro Leiaute_Registro;
    Texto<10> Prefixo_Campos;
    Texto<10> Prefixo_Anterior;

    // ---- keys and per-line values ----
    QString Valor_Chave1, Valor_Chave2, Valor_Chave3, Valor_Chave4;
    Texto<5> Codigo_Empresa;
    Texto<5> Empresa_Anterior;
    Texto<9> Codigo_Cadastro;
    Texto<9> Cadastro_Anterior;
    Texto<10> Cadastro_Lido;
    Texto<6> Empresa_Tomador;
    Texto<6> Codigo_Tomador_Conv;
    Texto<6> Sequencia;
    Texto<10> Ano_Mes;  // yyyy-mm, "0000-00" when none
    Texto<4> Ano;
    Texto<2> Mes;
    Texto<2> Codigo_Folha;
    Texto<6> Codigo_Tomador;
    Texto<4> Ano_Ferias;
    Texto<4> Seq_Ferias;  // the vacation record's SEQUEN, whole ("00": none)
    Texto<4> Codigo_Classe;
    Texto<6> Codigo_Verba;
    Texto<6> Item;
    Texto<10> AnoMes_Rescisao;
    Texto<4> Ano_Rescisao;
    Texto<2> Mes_Rescisao;
    Texto<2> Folha_Rescisao;
    Texto<10> Data_Demissao;  // dd/mm/yyyy
    Texto<1> Nivel_Linha;     // service-taker level of a keyed-in line (column 17)
    bool Demissao_Pendente = false;
    bool Funcionario_Demitido = false;
    bool Rescisao_Parcial = false;

    // ---- lookups ----
    bool Empresa_Valida = false;
    bool Funcionario_Valido = false;
    // Funcionario_Valido is off because the register (ZVCCAD) does not hold
    // the employee, who lies in the run's selection: his lines are reported.
    bool funcionarioSemCadastro = false;
    bool Folha_Valida = false;
    bool Verba_Encontrada = false;
    bool Funcao_Valida = false;
    Texto<40> Nome_Funcao;
    Texto<40> Nome_Verba;
    Texto<40> Nome_Beneficio;
    QString Codigo_Funcao;      // job function being looked up
    Texto<10> Funcao_Anterior;  // the last one looked up
    // The codes last looked up: the same code again keeps the answer given.
    // Empty: nothing looked up.
    Texto<5> Empresa_Lida;
    Texto<9> Funcionario_Lido;
    Texto<2> Folha_Lida;
    // The pay-item and benefit tables in the caches (empty: none loaded);
    // loaded at the start of each run.
    Texto<4> Tabela_Verbas_Carregada;
    Texto<4> Tabela_Beneficios_Carregada;
    CacheVerbas Cache_Verbas;
    QList<Texto<1>> Cache_Beneficios;  // 1 to 9999: "S" for a benefit code
    // The companies whose rows each register view holds (by view name), read
    // once in the run: the view's reading they joined (a view read again
    // holds only its new selection) and their codes; for a view restricted
    // to one employee, that company and employee ("0001/0000100").
    struct EmpresasDaVisao {
        quint64 leitura = 0;
        QSet<QString> empresas;
    };
    QHash<QString, EmpresasDaVisao> empresasNasVisoes;

    // Forgets the codes last looked up, so that every answer is given again
    // (the start of a run: its selection may differ from the last run's),
    // the companies the register views hold, what was reported once per run,
    // and which tables the caches hold: the run reads its pay items and
    // benefits as the database holds them when it starts (the pay-item
    // converter includes them while this program stays connected).
    void esqueceMemorias();
    // Forgets those and empties both caches, the union data and the registry
    // check: nothing read from one work group's database, or from data since
    // deleted, is used again.
    void esqueceLeituras();

    // ---- field values ----
    QString Campo_Lido;
    QString Campo_Bruto;
    QString Campo_Convertido;
    QString Parte1, Parte2, Parte3, Parte4;
    bool Campo_Tratado = false;
    bool DePara_Encontrado = false;
    Texto<10> Numero_CEP;
    Texto<3> Complemento_CEP;
    // The field last cut from the line: its map name and first column (0:
    // none), which a conversion names when it cannot read the value.
    QString mapaCapturado;
    int colunaCapturada = 0;
    // Writes an error of the current line (the run's error file); none: the
    // conversions report nothing.
    std::function<void(const QString&)> avisaValor;

    // ---- run flags and counters ----
    bool Processar_Linha = false;
    bool Novo_Tipo_Registro = false;
    bool Registro_Selecionado = false;
    bool Empresa_Alterada = false;
    bool Funcionario_Alterado = false;
    bool Periodo_Valido = false;
    bool Aviso_DV_Mostrado = false;  // the check-digit warning, once per program
    bool Conversao_Cancelada = false;
    int Total_Incluidos = 0;
    int Total_Erros = 0;
    bool Relogio_Ativo = false;
    QDateTime Hora_Inicio;  // date and time, so the elapsed time survives midnight
    QDateTime Hora_Atual;
    qint64 Tempo_Gasto = 0;  // seconds
    bool ArqErr_Aberto = false;
    int Ultima_Linha_Erro = 0;    // line of the last error header written in this run
    QString arquivoUltimoErro;    // and its file; empty at the start of every run
    int Total_Lidos_Entrada = 0;  // lines counted of the current file
    int Contador_Exibicao = 0;    // lines since the total label was last refreshed

    // ---- values shared by the writers, special treatments and settings ----
    int Sequencia_Financeiro = 0;
    bool Sindicato_Consultado = false;
    bool Sindicato_Encontrado = false;
    Texto<4> Verba_Movimento;
    bool Ferias_Encontrada = false;
    bool Ferias_Carregada = false;
    Texto<4> Causa_Demissao;
    Texto<10> Data_Demissao_Parcial;
    Texto<10> Causa_Demissao_Parcial;
    DadosSindicato Dados_Sindicato;
    Texto<4> Codigo_Dsp;
    bool Parametros_Carregados = false;
    int Posicao_Auxiliar = 0;

    // ---- the employee register's writers ----
    // Company and employee whose dismissal cause and partial-termination
    // values are held: another employee starts without them.
    Texto<16> funcionarioRescisao;

    // ---- parameter-table writers ----
    // The default rows of the code-table registry are in the data database
    // connected (forgotten with the connection, so every work group gets them).
    bool Tabelas_Checadas = false;

    // ---- movement writers (converter/writers/movimento) ----
    Texto<1> Codigo_Nivel;  // level of the social-security rows: "6" with a service taker, else "0"
    // Layouts whose faulty targets were reported in this run, once each.
    QSet<QString> leiautesAvisados;
    // The first words of the kinds of information's descriptions read in this run.
    QHash<QString, QString> descricoesTipinf;
    // TAVRINDADOS: the line ("file|number") whose social-security company was renumbered.
    QString linhaRenumerada;
};

}  // namespace zv
