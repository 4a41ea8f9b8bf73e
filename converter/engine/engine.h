#pragma once

#include <optional>

#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "converter/engine/leituras.h"
#include "converter/engine/modulos.h"
#include "converter/engine/pipeline.h"
#include "converter/engine/runsettings.h"
#include "converter/engine/runstate.h"
#include "converter/engine/servicos.h"
#include "converter/engine/tratamentos.h"
#include "platform/dataset/failures.h"
#include "platform/os/textfile.h"

namespace zv::sql {
class DatabaseFailure;
}

namespace zv {

// What the main window shows of a run. The engine calls these; the window
// puts the values into its labels, gauge and buttons. Every member does
// nothing unless overridden. The engine lets Qt process pending events about
// every 30 ms, so a member only needs to set its widget, not repaint it. The
// figures (totals, lines read, errors, rows written, gauge) may be reported
// far more often than anyone can read them: the window may hold them back,
// but shows them all when mostraPendentes is called.
class Painel {
  public:
    virtual ~Painel() = default;

    // The run starts: page "Conversão" shown, "Saida", "Converter" and the
    // page control disabled, the cancel button shown, enabled and focused;
    // the filters of the translation and layout pages cleared (the run reads
    // both tables whole); the counters, gauge and clock of an earlier run
    // cleared, so a kind not read in this run never shows its figures.
    virtual void inicioConversao() {}
    // The run is over, however it ended: the cancel button disabled and
    // hidden, "Saida" and the page control enabled, the page control focused.
    virtual void fimConversao() {}

    virtual void Mostra_Mensagem(const QString&) {}  // status line
    virtual void mostraTotal(Passo, int) {}          // total label of the kind
    // Read label of the kind and LbRegLid (the start of the current line).
    virtual void mostraLidos(Passo, int, const QString&) {}
    virtual void mostraErros(int) {}      // LbRegErr
    virtual void mostraIncluidos(int) {}  // LbRegInc
    virtual void mostraBarra(int /*posicao*/, int /*maximo*/) {}
    // Every figure reported, on screen now: a file has been counted, a
    // file's conversion is over, the files of the run are done (and
    // fimConversao, however the run ended).
    virtual void mostraPendentes() {}
    // LbHoraIni := the start time, LbhorAtual := "Hora Atual".
    virtual void iniciaRelogio(const QDateTime&) {}
    // LbhorAtual := "Finalizado às".
    virtual void paraRelogio() {}
};

// The conversion of the DOS export files: the run started by "Converter"
// (count the files, take the settings, build the selected record ids, open
// the error file, convert each ticked file in order, report), the line loop
// that identifies each line's record, and the processing of a selected line
// (its keys, period and checks against the run's settings and the data
// database, then the field loop or a special treatment). It works on the run
// state, the data modules and the settings the window copied; it touches no
// widget.
//
// The writer families of converter/writers are made by the program over the
// conversion (it serves them through ServicosConversao), given to it and
// reached through its field pipeline; the special treatments are those of
// the register and movement writers (tratamentos.h).
class Conversor : public ServicosConversao {
  public:
    Conversor(RunState& estado, const Modulos& modulos, Painel& painel);
    virtual ~Conversor();
    Conversor(const Conversor&) = delete;
    Conversor& operator=(const Conversor&) = delete;

    RunState& estado() override { return e_; }
    const Modulos& modulos() const override { return m_; }
    FieldPipeline& pipeline() override { return pipeline_; }
    Leituras& leituras() override { return leituras_; }

    // The writer families and the special treatments they give, made over
    // this conversion; a conversion writes nothing until it has them.
    struct Escritores {
        std::unique_ptr<WriterFamily> tabelas, cadastro, movimento;
        TratamentosCadastro* tratamentosCadastro = nullptr;
        TratamentosMovimento* tratamentosMovimento = nullptr;
    };
    void instalaEscritores(Escritores escritores);
    // Puts other special treatments in place of the writers' (none: the
    // writers' own again).
    void setTratamentos(TratamentosCadastro* cadastro, TratamentosMovimento* movimento);

    // The whole run of the "Converter" button on the settings given. A run
    // that checaInicioConversao refuses (an error file that would destroy
    // another file, a folder or file that cannot be read) shows why and
    // starts nothing.
    // However the run ends (an exception included), the error file is closed,
    // the clock stopped and the window given back (Painel::fimConversao).
    // A failure of a database itself (its disk, its connection, its server)
    // ends the run at once: nothing more is written, the error file gets one
    // line for it, and the run raises zv::Error with the message that names
    // the reason, the database, the group file and the line being converted.
    void converte(const RunSettings& controles);
    bool emExecucao() const { return emExecucao_; }

    // "Cancelar processo de conversão ": asks, and on "S" the run stops
    // before its next line. The window also calls it when it is closed during
    // a run, and then stays open.
    void BtCancelamentoClick();

    // Opens the error file in the text viewer, when it exists; a viewer that
    // cannot be started is named in the message dialog.
    static void SpEdArqErrClick(const QString& arquivoErros);

    // One error of the current line into the error file, counted.
    void Grava_ArqErr(const QString& mensagem) override;
    // The same, headed by the given line instead of the current one.
    void Grava_ArqErr(const QString& mensagem, const ds::SourceLine& linha);
    // A ticked kind without its export file, into the error file, counted.
    void arquivoAusente();
    // A ticked kind whose file was saved as UTF-8, the same way.
    void arquivoUtf8();
    // An error of the file as a whole (header with line 0 and no line), counted.
    void erroDoArquivo(const QString& mensagem);
    void Mostra_RegErr(int n);
    void Mostra_RegInc(int n);

    // A line has passed all its checks: the record kind, company and
    // employee stop counting as new.
    void Trata_Registro_Diferente();

    // The line's company against the last line's: an empty one drops the
    // line; a new one is noted, and the movement pending for the company
    // before is written.
    void notaEmpresa() override;
    // An employee code without its check digit, when the run drops it; a
    // code too short to carry one stays, and is warned of once.
    QString eliminaDV(const QString& cadastro) override;

    // Pause between two rounds of event processing in the line loop, in ms.
    void setIntervaloEventos(int ms) { intervaloEventos_ = ms; }
    // The clock, in ms, by which the run commits its transaction about every
    // 100 ms (a steady clock unless replaced).
    void setRelogio(std::function<qint64()> relogio) { relogio_ = std::move(relogio); }
    static constexpr qint64 kIntervaloConfirmacao = 100;

  protected:
    // The processing of a selected line, in its order: reset, period, the
    // four keys, sequence, payroll code, code-table keys, checks by kind,
    // then the special treatment or the field loop of each target table.
    virtual void Processa_Registro();

  private:
    // Its stages, each of which answers whether the line goes on.
    bool periodoLido();
    bool chavesLidas();
    bool sequenciaEFolhaLidas();
    void chavesDeTabela();  // not a stage: it runs whether the line goes on or not
    bool temChave();
    bool registroConferido();
    bool camposSelecionados(bool comNulo);
    // The checks of each file kind: parameter tables, employee register,
    // keyed-in and calculated movement.
    void checaTabelas();
    void checaCadastro();
    void checaDigitado();
    void checaCalculado();

  protected:
    void inicializaLinha();
    void Trata_Periodo();
    void Testa_Periodo();
    void trata_Chave1();
    void trata_Chave2();
    void trata_Chave3();
    void trata_Chave4();
    void Trata_Seq();
    void Trata_CodFol();
    void trataTomador();
    void traduzTomador();
    // The line against the run's settings and the data database, by the
    // kind of its file; a line that fails them stops.
    void checaRegistro();
    void despachaRegistro();

    // Employees the register does not hold get no rows. A register line
    // "02" makes the employee: one the register does not hold yet
    // (funcionarioNovo) has his line written as a whole or not at all
    // (criaFuncionario): when his register row is not written, the line's
    // other rows are undone, and he counts as not held for his next lines
    // (ficaSemCadastro). Each line of an employee not held is counted
    // (notaSemCadastro); once the file is read, one error line per employee
    // says how many of his lines were left (relataSemCadastro).
    bool funcionarioNovo();
    void criaFuncionario();
    void ficaSemCadastro();
    void notaSemCadastro();
    void relataSemCadastro();
    // Damaged lines: a NUL byte in a key, or in a field of the record's map;
    // a company or employee key with other characters than digits and
    // blanks, or translated into one. Each writes its error (the line is
    // skipped) and answers false.
    bool chavesSemNulo();
    bool camposSemNulo();
    // The price and hour-class treatments read the line by columns of their
    // own, which span it: a NUL byte anywhere in it is in one of their fields.
    bool linhaSemNulo();
    void campoNulo(const QString& nomeMapa, int coluna);
    bool chaveLegivel(const QString& valor, const QString& nomeMapa);
    // The company code of a key: zero-filled and translated.
    bool chaveEmpresa(QString& chave, const QString& nomeMapa);

    // The movement flushes and the price lines of one work group (the
    // movement writers'), the pay-item and benefit caches.
    virtual void Checa_DigGra();
    virtual void Checa_FinGra();
    virtual void Trata_Registro_Precos_FPADIG();
    void checa_tabben();
    void checa_tabver();

    // The run's steps
    void Contar_Registro_Entrada();
    void Contar_Registro();
    void Mostra_RegEnt(int n);
    void copiaParametros(const RunSettings& c);
    void montaSelecionados();
    void prepara_variaveis();
    void Inicializa_Mostra();
    void defineArquivo(Passo passo);
    // What every file of a run converts within: the error file truncated
    // and held for the run, with the database's refusals sent to it, closed
    // at the end (a failure to write it out is raised); the run transaction
    // of the data database, begun with the run's clock and committed at the
    // end. The line loop needs both.
    void abreArquivoErros(const RunSettings& c);
    void fechaArquivoErros();
    void iniciaTransacao();
    void encerraTransacao();

    // The line loop
    void ConverterRegistro();
    void Analisa_Registro();
    bool Converte_Registro(const QString& registro) const;
    // An unselected keyed-in price line of the work group KORVE, which its
    // treatment takes.
    bool linhaDePrecos() const;
    void Trata_Registro();
    void inicializa_dados();
    void inicializa_Variaveis();
    // The file read: each selected record id that had no layout, with the
    // lines it read, into the error file.
    void relataSemLeiaute();
    void Mostra_RegLid(int n);

    RunState& e_;
    Modulos m_;
    TZvmdad& mapas_;
    Painel& painel_;
    FieldPipeline pipeline_;
    Leituras leituras_;

  private:
    // The run once it has started: settings, error file, the ticked files.
    void executa(const RunSettings& c);
    // Its steps.
    void preparaExecucao(const RunSettings& c);
    void converteArquivos(const RunSettings& c);
    void terminaExecucao(const RunSettings& c);
    // A database failed itself, or refused to commit the run: the line for
    // the error file (with the lines whose rows were lost), the rows and
    // changes held for the data database dropped, the rows lost taken off
    // "Incluídos", the data views closed, the message raised.
    [[noreturn]] void falhaDoBanco(const sql::DatabaseFailure& falha);

    // The run transaction of the data database: every statement of a run
    // goes through it; it commits between two lines about every 100 ms of
    // the run's clock, at the end of each file, before any dialog or other
    // program, and at the end of the run (also of a run ended by an error
    // other than a failure of the database).
    void confirmaSeHora();
    // `entreLinhas`: no part of the current line is left to write.
    void confirma(bool entreLinhas = true);
    // Before a dialog: a commit that fails leaves the run lost, and its next
    // statement or commit raises the failure (a dialog may be asked for
    // where nothing can be raised, as from the cancel button).
    void confirmaAntesDeMostrar() noexcept;
    void encerraTransacaoNaFalha() noexcept;  // the same on a run already failing
    // What became of the rows of the lines the run had not committed, as the
    // error file says it: undone ("gravações desfeitas: linhas 5 a 9 de
    // FpaCad.TXT"), or, when the commit that held them got no answer, that
    // they may or may not be written; empty when no line is pending. The
    // message dialog (`noAviso`), short of room, says only that the second
    // is not confirmed ("gravação das linhas 5 a 9 de FpaCad.TXT não
    // confirmada").
    QString linhasPerdidas(const sql::DatabaseFailure& falha, bool noAviso = false) const;
    // The run transaction abandoned: the rows it surely lost come off
    // "Incluídos" (all it had not committed; after a commit that got no
    // answer, only those still waiting for their batch). Answers
    // linhasPerdidas.
    QString desfazNaoConfirmados(const sql::DatabaseFailure& falha);
    void encerra();
    // A run ended by an error: the window shows the line at which it stopped
    // and no longer says a file is being converted.
    void mostraInterrupcao() noexcept;
    // The line being converted, as the messages name it ("linha 12 de
    // FpaCad.TXT"); empty before the first line.
    QString linhaEmConversao() const;
    // The keyed-in and financial movement still pending, written.
    void descarregaMovimento();
    bool horaDeMostrar();
    void processaEventos();

    Passo passo_ = Passo::Parametro;
    std::array<int, kPassos> totais_{};  // lines counted of each file in this run
    // Files of this run that the count found written as UTF-8: refused whole.
    std::array<bool, kPassos> utf8_{};
    QSet<QString> selecionados_;
    // Whether keyed-in records 32 and 34 are selected: fixed for the run, read
    // for every keyed-in line.
    bool registro32_ = false, registro34_ = false;
    // The layouts of the record ids met in this run, as read from ZvtCnv4
    // (none: the id has no layout): the layouts stay as they are during a run.
    QHash<QString, std::optional<LeiauteRegistro>> leiautesLidos_;
    // The selected record ids of the current file that have no layout, in the
    // order met, with the lines of each read without writing anything; and the
    // entry of the current record (-1: it has a layout).
    struct SemLeiaute {
        QString registro;
        int linhas = 0;
    };
    QList<SemLeiaute> semLeiaute_;
    qsizetype semLeiauteAtual_ = -1;
    // The employees of the current file whom the register does not hold,
    // in the order met, with the lines of each left and the first of them;
    // and their places by company and employee ("0001/0000101").
    struct SemCadastro {
        QString empresa, cadastro;
        int linhas = 0;
        ds::SourceLine primeira;
    };
    QList<SemCadastro> semCadastro_;
    QHash<QString, qsizetype> semCadastroIndice_;
    // A line of a new employee is being written: his register row decides
    // whether its other tables follow.
    bool criandoFuncionario_ = false;
    os::TextWriter arqErr_;
    QElapsedTimer desdeEventos_;
    int intervaloEventos_ = 30;
    bool emExecucao_ = false;
    bool bancoFalhou_ = false;  // in this run: nothing more is attempted
    // Where the database's refusals go while the error file is open; the end
    // of the run gives the receiver before it back.
    std::optional<ds::FailureReceiver> destinoDasRecusas_;
    int acaoDesconexao_ = 0;
    std::function<qint64()> relogio_;
    qint64 ultimaConfirmacao_ = 0;
    // What the last commit left: the rows it made lasting, and the first
    // line (of that file) whose rows it did not; that line's earlier rows
    // are lasting when a dialog shown inside it made the commit.
    int incluidosConfirmados_ = 0;
    QString arquivoPendente_;
    int primeiraPendente_ = 1;
    bool primeiraEmParte_ = false;
    // A line is being converted: a dialog shown now commits part of it.
    bool linhaEmCurso_ = false;

    std::unique_ptr<WriterFamily> tabelas_, cadastro_, movimento_;
    // Until the writers are given, the treatments do nothing.
    TratamentosCadastro nenhumCadastro_;
    TratamentosMovimento nenhumMovimento_;
    TratamentosCadastro* cadastroProprio_ = &nenhumCadastro_;
    TratamentosMovimento* movimentoProprio_ = &nenhumMovimento_;
    TratamentosCadastro* tratCadastro_ = &nenhumCadastro_;
    TratamentosMovimento* tratMovimento_ = &nenhumMovimento_;
};

// The clock of a run, for the window's one-second timer: while it runs,
// Hora_Atual := agora and Tempo_Gasto := the seconds since Hora_Inicio.
// Answers whether the clock runs.
bool atualizaRelogio(RunState& e, const QDateTime& agora);
// Seconds as hh:mm:ss (more than 24 hours keep counting the hours).
QString mostraTempo(qint64 segundos);

}  // namespace zv
