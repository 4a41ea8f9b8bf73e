#include "converter/engine/engine.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <exception>

#include "converter/engine/grupos.h"
#include "converter/engine/inicio.h"
#include "converter/engine/origens.h"
#include "database/zvdcad.h"
#include "database/zvddad.h"
#include "database/zvdmov.h"
#include "database/zvdtab.h"
#include "database/zvdtab2.h"
#include "general/falhas.h"
#include "general/grupo.h"
#include "general/messages.h"
#include "general/xxuger.h"
#include "platform/dataset/failures.h"
#include "platform/os/paths.h"

namespace zv {

const Origem& origem(Passo passo) {
    static const Origem origens[kPassos] = {
        {"FpaTab.TXT", "T", "T", 20, "Contando Registro Tabela de Parametros",
         "Convertendo Tabela de Parametros"},
        {"FpaCad.TXT", "C", "C", 30, "Contando Registro Cadastro Funcionários",
         "Convertendo Cadastro Funcionários"},
        {"FpaCds.TXT", "C", "S", 30, "Contando Registro Cadastro Func Mensal",
         "Convertendo Cadastro Func Mensal"},
        {"FpaDig.TXT", "D", "D", 25, "Contando Registro Movto Digitado",
         "Convertendo Movto Digitado"},
        {"FpaMov.TXT", "M", "M", 30, "", "Convertendo Movto Calculado"},
    };
    return origens[static_cast<int>(passo)];
}

namespace {

constexpr Passo kOrdem[kPassos] = {Passo::Parametro, Passo::Cadastro, Passo::CadMensal,
                                   Passo::Digitado, Passo::Calculado};

// A refused change takes one line of the error file: the database's message
// with its continuation lines (which begin with "-") joined by blanks.
QString numaLinha(const QString& mensagem) {
    QStringList partes;
    for (QString parte : mensagem.split(QLatin1Char('\n'))) {
        parte = parte.trimmed();
        if (parte.startsWith(QLatin1Char('-'))) parte = parte.mid(1).trimmed();
        if (!parte.isEmpty()) partes << parte;
    }
    return partes.join(QLatin1Char(' '));
}

// The error file stays a text file: a NUL byte of a damaged line is written
// as a blank (a file with NULs is no text, and the next run would refuse it).
QString semNulos(const QString& texto) {
    return texto.contains(QChar()) ? QString(texto).replace(QChar(), QLatin1Char(' ')) : texto;
}

// "host" or "host/port" of a database on a server, as its path gives it.
QString servidor(const QString& banco) {
    static const QRegularExpression forma(QStringLiteral("^([^/\\\\:]{2,}(/\\d+)?):"));
    const QRegularExpressionMatch m = forma.match(banco);
    return m.hasMatch() ? m.captured(1) : banco;
}

// Why a database cannot go on, as the operator reads it.
QString motivo(const sql::DatabaseFailure& falha) {
    switch (falha.kind()) {
        case sql::Breakdown::Storage:
            return QStringLiteral("erro de leitura ou gravação no disco do banco");
        case sql::Breakdown::Shutdown:
            return QStringLiteral("o banco de dados foi desligado");
        case sql::Breakdown::NoAnswer: {
            const auto segundos = std::chrono::duration_cast<std::chrono::seconds>(falha.waited());
            return QStringLiteral("o servidor %1 não respondeu em %2 s")
                .arg(servidor(falha.database()))
                .arg(segundos.count());
        }
        case sql::Breakdown::Commit:
            return QStringLiteral("o banco recusou confirmar (commit) o que a conversão gravou");
        case sql::Breakdown::Connection:
        case sql::Breakdown::None:
            break;
    }
    return QStringLiteral("a conexão com o banco de dados caiu");
}

// The system's text of a file that failed, for a message that names the
// file already (as the program names it).
QString textoDoSistema(const Error& falha, const QString& arquivo) {
    return Texto_Biblioteca(falha.message(), os::mapPath(arquivo));
}

// Firebird tells a failure of its disk from the general to the particular:
// the operation, then the system's reason ("No space left on device"). The
// dialog has room for little of it, and the reason is what the operator
// acts on: it comes first.
QString causaPrimeiro(const QString& texto) {
    QStringList linhas = texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (linhas.size() < 2) return texto;
    linhas.prepend(linhas.takeLast());
    return linhas.join(QLatin1Char('\n'));
}

// "Conversão interrompida: why[ - where] - Firebird's text[ - what became
// of the lines whose rows the run had not committed]", the error file's line
// of a run that its database ended.
QString linhaInterrupcao(const sql::DatabaseFailure& falha, const QString& onde,
                         const QString& perdidas) {
    QString linha = QStringLiteral("Conversão interrompida: ") + motivo(falha);
    if (!onde.isEmpty()) linha += QStringLiteral(" - ") + onde;
    linha += QStringLiteral(" - ") + numaLinha(falha.message());
    if (!perdidas.isEmpty()) linha += QStringLiteral(" - ") + perdidas;
    return linha;
}

}  // namespace

std::array<DataModule*, 4> Modulos::dados() const {
    return {&tab, &tab2, &cad, &mov};
}

Conversor::Conversor(RunState& estado, const Modulos& modulos, Painel& painel)
    : e_(estado),
      m_(modulos),
      mapas_(modulos.mapas),
      painel_(painel),
      pipeline_(estado, modulos.mapas),
      leituras_(estado, modulos, [this](const QString& mensagem) { Grava_ArqErr(mensagem); }) {
    pipeline_.Mostra_RegInc = [this](int n) { Mostra_RegInc(n); };
    pipeline_.Grava_ArqErr = [this](const QString& mensagem) { Grava_ArqErr(mensagem); };
    instalaEscritores();
    // Nothing read from one work group's database is used for another's.
    acaoDesconexao_ = mapas_.aoDesconectarDados([&e = e_] { e.esqueceLeituras(); });
}

// The data module may outlive the conversion (tests, benchmarks): it must
// not call back into a run state that is gone.
Conversor::~Conversor() {
    mapas_.esqueceAcao(acaoDesconexao_);
}

// ---- the run ----

void Conversor::Converter(const RunSettings& c) {
    if (emExecucao_) return;
    // Truncating the error file must never destroy another file, and a run
    // on a folder it cannot read must not report a conversion.
    if (const QString recusa = Checa_Inicio_Conversao(c, mapas_); !recusa.isEmpty()) {
        Mostra_Aviso(recusa, QStringLiteral("S"));
        return;
    }

    emExecucao_ = true;
    // However the run ends, the error file is closed, the clock stopped, the
    // window given back and the refused changes reported where they were before.
    struct Fim {
        Conversor* conversor;
        ds::FailureSink anterior;
        std::function<void()> antesDeMostrar;
        ~Fim() {
            // A run ended by an exception still writes the movement it holds
            // and commits what it wrote, unless the database itself failed.
            if (std::uncaught_exceptions() > 0 && !conversor->bancoFalhou_) {
                conversor->descarregaMovimento();
                conversor->encerraTransacao();
            }
            mapas().SGDBZolvanD.abandonRun();
            setAntesDeMostrar(std::move(antesDeMostrar));
            ds::setFailureSink(std::move(anterior));
            if (std::uncaught_exceptions() > 0) conversor->Mostra_Interrupcao();
            conversor->encerra();
            conversor->mapas_.SGDBZolvanP.watchAnswers(false);
            conversor->mapas_.SGDBZolvanD.watchAnswers(false);
        }
        TZvmdad& mapas() const { return conversor->mapas_; }
    } fim{this, ds::failureSink(),
          // No dialog and no other program waits on rows the run holds.
          setAntesDeMostrar([this] { Confirma_Antes_De_Mostrar(); })};
    // A server that stops answering ends the run instead of freezing it.
    mapas_.SGDBZolvanP.watchAnswers(true);
    mapas_.SGDBZolvanD.watchAnswers(true);
    bancoFalhou_ = false;
    incluidosConfirmados_ = 0;
    try {
        Executa(c);
    } catch (const sql::DatabaseFailure& falha) {
        Banco_Falhou(falha);
    }
}

void Conversor::Executa(const RunSettings& c) {
    e_.Numero_Linha = 0;  // no line is being converted yet
    e_.Controles = c;
    e_.Nome_Grupo = Maiusculas(c.EdGrupoArq);
    e_.Grupo_TAVRINDADOS = e_.Nome_Grupo == grupos::TAVRINDADOS;
    e_.Grupo_TAVRINFAZENDA = e_.Nome_Grupo == grupos::TAVRINFAZENDA;
    // The flag is reset before counting, so a run after a cancelled one counts.
    e_.Conversao_Cancelada = false;
    painel_.Inicio_Conversao();
    totais_.fill(0);
    Contar_Registro_Entrada();

    e_.Hora_Inicio = QDateTime::currentDateTime();
    painel_.Inicia_Relogio(e_.Hora_Inicio);
    e_.Relogio_Ativo = true;

    // An answer given under another run's selection never stands, and no
    // restriction an earlier run left on a view hides rows from this one.
    e_.esqueceMemorias();
    for (DataModule* modulo : m_.dados())
        for (View* v : modulo->views())
            v->selecaoPadrao();
    pipeline_.Inicia_Execucao();
    leiautesLidos_.clear();
    Copia_Parametros(c);
    prepara_variaveis();
    mapas_.Seleciona2_zvtcnv3(QString());  // every translation group
    View& leiautes = mapas_.ZvtCnv4;       // every record layout
    if (!leiautes.data().active() || !leiautes.query().params().isEmpty())
        mapas_.Seleciona_zvtcnv4(QString());
    Monta_Selecionados();
    Inicializa_Mostra();

    e_.Ultima_Linha_Erro = 0;
    e_.Arquivo_Ultimo_Erro.clear();
    if (!e_.ArqErr_Aberto) {
        // Held while the run lasts: another run cannot truncate this one's report.
        try {
            arqErr_.open(c.EdDirErr, os::TextWriter::Mode::Truncate,
                         os::TextWriter::Lock::Exclusive);
        } catch (const os::FileLocked&) {
            throw Error(Falha_Arquivo_Erros_Em_Uso(c.EdDirErr));
        }
        e_.ArqErr_Aberto = true;
    }
    ds::setFailureSink([this](const ds::Failure& f) {
        Grava_ArqErr(f.table + QLatin1Char(' ') + f.key + QStringLiteral(" - ") +
                     numaLinha(f.message));
    });
    Inicia_Transacao();

    for (const Passo passo : kOrdem) {
        if (!c.marcado(passo) || e_.Conversao_Cancelada) continue;
        prepara_variaveis();
        Define_Arquivo(passo);
        painel_.Mostra_Barra(0, totais_[static_cast<int>(passo)]);
        painel_.Mostra_Mensagem(origem(passo).convertendo + e_.Nome_Arquivo);
        if (!os::fileExists(e_.Arquivo_Origem)) {
            Arquivo_Ausente();
            continue;
        }
        ConverterRegistro();
        if (passo == Passo::Digitado) Checa_DigGra();
        if (passo == Passo::Calculado) Checa_FinGra();
        Confirma();
        painel_.Mostra_Pendentes();
    }
    Encerra_Transacao();
    painel_.Mostra_Pendentes();

    if (e_.ArqErr_Aberto) {
        e_.ArqErr_Aberto = false;
        try {
            arqErr_.close();
        } catch (const Error& falha) {
            throw Error(
                Falha_Gravacao_Arquivo_Erros(c.EdDirErr, {}, textoDoSistema(falha, c.EdDirErr)));
        }
    }
    e_.Relogio_Ativo = false;
    painel_.Para_Relogio();

    if (e_.Conversao_Cancelada) {
        painel_.Mostra_Mensagem(QStringLiteral("PROCESSO CANCELADO PELO USUÁRIO"));
        return;
    }
    painel_.Mostra_Mensagem(QStringLiteral("PROCESSO CONCLUIDO"));
    if (e_.Total_Erros > 0 &&
        Mostra_Pergunta(QString::number(e_.Total_Erros) + QStringLiteral(" Erro(s). Abrir ?"),
                        QStringLiteral("S")) == QLatin1String("S"))
        SpEdArqErrClick(c.EdDirErr);
}

void Conversor::Banco_Falhou(const sql::DatabaseFailure& falha) {
    bancoFalhou_ = true;
    const QString perdidas = Desfaz_Nao_Confirmados(falha);
    const bool dados = falha.database() == mapas_.SGDBZolvanD.databasePath();
    const QString banco =
        dados ? Arquivo_Dados
              : QStringLiteral("de parâmetros ") +
                    mapas_.SGDBZolvanP.parameters().value(QStringLiteral("DataBase"));
    const QString linha = Linha_Em_Conversao();
    // The error file names the lines whose rows were lost, or may have been;
    // a re-run of them writes those rows again. (The dialog has no room for
    // them.)
    if (e_.ArqErr_Aberto) {
        if (e_.Numero_Linha == 0) e_.Linha_Atual.clear();
        try {
            Grava_ArqErr(linhaInterrupcao(
                falha,
                QStringLiteral("banco ") + banco + QStringLiteral(" do grupo ") + Arquivo_Grupo,
                perdidas));
        } catch (...) {
            // the message below still tells it
        }
    }
    // Nothing more goes to the database: the changes the views still hold are
    // dropped, not applied, and what was read is forgotten, so that the next
    // run starts from what the database holds. A data database that failed is
    // disconnected; the operator connects it again by choosing the group.
    for (DataModule* modulo : m_.dados())
        for (View* v : modulo->views())
            if (v->data().changeCount() > 0) v->data().cancelUpdates();
    try {
        if (dados && falha.kind() != sql::Breakdown::Commit)
            mapas_.DesconectarZolvanD();
        else
            mapas_.esqueceDados();
    } catch (...) {
        // already failing: the first error is the one reported
    }
    // The dialog has room for little of Firebird's text: not for a line that
    // only names the database again.
    QString detalhe = Texto_Biblioteca(falha.message(), falha.database());
    if (falha.kind() == sql::Breakdown::Storage) detalhe = causaPrimeiro(detalhe);
    throw Error(Falha_Banco_Conversao(motivo(falha), banco, Arquivo_Grupo, linha, detalhe));
}

// A run ended by an error other than a failure of its database keeps what
// it wrote; a commit that fails then only adds its line to the error file.
void Conversor::encerraTransacao() noexcept {
    try {
        Encerra_Transacao();
    } catch (const sql::DatabaseFailure& falha) {
        const QString perdidas = Desfaz_Nao_Confirmados(falha);
        try {
            if (e_.ArqErr_Aberto) Grava_ArqErr(linhaInterrupcao(falha, {}, perdidas));
            mapas_.esqueceDados();
        } catch (...) {
            // already failing: the first error is the one reported
        }
    } catch (...) {
        // already failing: the first error is the one reported
    }
}

void Conversor::descarregaMovimento() {
    try {
        Checa_DigGra();
        Checa_FinGra();
    } catch (...) {
        // already failing: the first error is the one reported
    }
}

void Conversor::encerra() {
    if (e_.ArqErr_Aberto) {
        e_.ArqErr_Aberto = false;
        try {
            arqErr_.close();
        } catch (...) {
            // already failing: the first error is the one reported
        }
    }
    if (e_.Relogio_Ativo) {
        e_.Relogio_Ativo = false;
        painel_.Para_Relogio();
    }
    emExecucao_ = false;
    // The register views' companies were gathered for this run: the next
    // one reads them again, with whatever changed in between.
    e_.empresasNasVisoes.clear();
    pipeline_.Fim_Execucao();
    painel_.Fim_Conversao();
}

void Conversor::Define_Arquivo(Passo passo) {
    passo_ = passo;
    const Origem& o = origem(passo);
    e_.Tipo_Arquivo = o.tipo;
    e_.SubTipo_Arquivo = o.subtipo;
    e_.Nome_Arquivo = o.arquivo;
    e_.Arquivo_Origem = Caminho_Origem(e_.Controles.EdDirTxt, passo);
}

void Conversor::Copia_Parametros(const RunSettings& c) {
    e_.Selecao_Empresas = c.EdCnvEmp;
    e_.Selecao_Funcionarios = c.EdCnvFun;
    e_.Periodo_Inicial = MesAno_Para_AnoMes(c.EdPerIni);
    e_.Periodo_Final = MesAno_Para_AnoMes(c.EdPerFin);
    e_.Tabela_Beneficios = c.EdTabBen.isEmpty() ? QStringLiteral("B000") : c.EdTabBen;
    checa_tabben();
    e_.Tabela_Verbas = c.EdTabVer.isEmpty() ? QStringLiteral("0000") : c.EdTabVer;
    checa_tabver();
    e_.Nivel_Tomador = c.EdNivTom.isEmpty() ? QStringLiteral("3") : c.EdNivTom;
    e_.Distribuir_Ferias = c.CkDisFer;
    if (e_.Distribuir_Ferias) {
        e_.Inicio_Distribuicao = MesAno_Para_AnoMes(c.EdIniFer);
        e_.Folhas_Ferias = c.EdFolFer;
        e_.Verbas_Abono = c.EdVerAbo;
    }
    e_.Folhas_Rescisao_Parcial = c.EdResPar;
    e_.Eliminar_DV = c.CKEliDVC;
    e_.Eliminar_Niveis = c.CkEliNVS;
    e_.Limite_Niveis =
        e_.Eliminar_Niveis ? MesAno_Para_AnoMes(c.EdPerNVS) : QStringLiteral("00-0000");
}

// Every record id of the selection list as the window shows it that is
// marked "S" (settings rows excluded), in the list's order; the list has no
// fixed limit.
void Conversor::Monta_Selecionados() {
    e_.Registros_Selecionados.clear();
    e_.Total_Selecionados = 0;
    selecionados_.clear();
    ds::ClientDataSet& lista = mapas_.zvtcnv2.data();
    if (!lista.active()) return;
    for (lista.first(); !lista.eof(); lista.next()) {
        const QString registro = mapas_.zvtcnv2.text(QStringLiteral("CODREG"));
        if (registro.startsWith(QLatin1Char('$')) ||
            mapas_.zvtcnv2.text(QStringLiteral("CODOPC")) != QLatin1String("S"))
            continue;
        e_.Registros_Selecionados << Texto<5>(registro);
        selecionados_.insert(e_.Registros_Selecionados.last());
    }
    e_.Total_Selecionados = static_cast<int>(e_.Registros_Selecionados.size());
    lista.first();
}

void Conversor::prepara_variaveis() {
    e_.Codigo_Registro.clear();
    e_.Codigo_Registro_Anterior.clear();
    e_.SubCodigo_Registro.clear();
    e_.SubCodigo_Anterior.clear();
    e_.Prefixo_Campos.clear();
    e_.Prefixo_Anterior.clear();
    e_.Codigo_Empresa.clear();
    e_.Empresa_Anterior.clear();
    e_.Codigo_Cadastro.clear();
    e_.Cadastro_Anterior.clear();
    e_.Codigo_Verba.clear();
    e_.Codigo_Funcao.clear();
    e_.Funcao_Anterior.clear();
}

void Conversor::Inicializa_Mostra() {
    e_.Total_Erros = 0;
    Mostra_RegErr(0);
    e_.Total_Incluidos = 0;
    Mostra_RegInc(0);
}

// ---- counting ----

void Conversor::Contar_Registro_Entrada() {
    for (const Passo passo : kOrdem) {
        if (!e_.Controles.marcado(passo) || e_.Conversao_Cancelada) continue;
        Define_Arquivo(passo);
        if (!origem(passo).contando.isEmpty()) painel_.Mostra_Mensagem(origem(passo).contando);
        if (os::fileExists(e_.Arquivo_Origem)) Contar_Registro();
    }
}

void Conversor::Contar_Registro() {
    e_.Total_Lidos_Entrada = 0;
    // Each file's label starts from 0 and then follows the count in steps of 1000.
    e_.Contador_Exibicao = 0;
    Mostra_RegEnt(0);
    os::TextReader arquivo(e_.Arquivo_Origem);
    QString linha;
    desdeEventos_.start();
    while (!e_.Conversao_Cancelada && arquivo.readLine(linha)) {
        Mostra_RegEnt(++e_.Total_Lidos_Entrada);
        if (horaDeMostrar()) processaEventos();
    }
    e_.Contador_Exibicao = 0;
    Mostra_RegEnt(e_.Total_Lidos_Entrada);
    painel_.Mostra_Pendentes();
    totais_[static_cast<int>(passo_)] = e_.Total_Lidos_Entrada;
}

void Conversor::Mostra_RegEnt(int n) {
    if (e_.Contador_Exibicao == 0 || e_.Contador_Exibicao == 1000) {
        painel_.Mostra_Total(passo_, n);
        e_.Contador_Exibicao = 0;
    }
    ++e_.Contador_Exibicao;
}

// ---- errors, counters, cancel ----

void Conversor::Grava_ArqErr(const QString& mensagem) {
    // A report that can hold no more ends the run: what follows would be
    // converted without a word of its errors.
    try {
        if (e_.Numero_Linha != e_.Ultima_Linha_Erro || e_.Nome_Arquivo != e_.Arquivo_Ultimo_Erro) {
            arqErr_.writeLine(Maiusculas(e_.Nome_Arquivo) + QLatin1Char('(') +
                              QStringLiteral("%1").arg(e_.Numero_Linha, 7, 10, QLatin1Char('0')) +
                              QStringLiteral(")=") + semNulos(e_.Linha_Atual));
            e_.Ultima_Linha_Erro = e_.Numero_Linha;
            e_.Arquivo_Ultimo_Erro = e_.Nome_Arquivo;
        }
        arqErr_.writeLine(QStringLiteral("   *** ") + semNulos(mensagem));
        // On the disk at once: a disk that fills up stops the run at the line
        // whose error it cannot hold, and a run that is killed leaves the
        // errors it met.
        arqErr_.flush();
    } catch (const Error& falha) {
        const QString& arquivo = e_.Controles.EdDirErr;
        throw Error(Falha_Gravacao_Arquivo_Erros(arquivo, Linha_Em_Conversao(),
                                                 textoDoSistema(falha, arquivo)));
    }
    Mostra_RegErr(++e_.Total_Erros);
}

QString Conversor::Linha_Em_Conversao() const {
    if (e_.Numero_Linha <= 0) return {};
    return QStringLiteral("linha %1 de %2").arg(e_.Numero_Linha).arg(e_.Nome_Arquivo);
}

void Conversor::Mostra_Interrupcao() noexcept {
    try {
        if (e_.Numero_Linha > 0) {
            Mostra_RegLid(e_.Numero_Linha);
            painel_.Mostra_Barra(e_.Numero_Linha, totais_[static_cast<int>(passo_)]);
        }
        painel_.Mostra_Mensagem(QStringLiteral("PROCESSO INTERROMPIDO"));
    } catch (...) {
        // already failing: the first error is the one reported
    }
}

// A ticked kind whose file is not in the source folder converts nothing; the
// error file says so, so the run's end does not read as a complete conversion.
void Conversor::Arquivo_Ausente() {
    e_.Numero_Linha = 0;
    e_.Linha_Atual.clear();
    Grava_ArqErr(QStringLiteral("Arquivo não encontrado: ") + e_.Arquivo_Origem +
                 QStringLiteral(" - nada convertido"));
}

void Conversor::Mostra_RegErr(int n) {
    painel_.Mostra_Erros(n);
}

void Conversor::Mostra_RegInc(int n) {
    painel_.Mostra_Incluidos(n);
}

void Conversor::BtCancelamentoClick() {
    if (Mostra_Pergunta(QStringLiteral("Deseja cancelar a Conversão ?"), QStringLiteral("N")) ==
        QLatin1String("S"))
        e_.Conversao_Cancelada = true;
}

void Conversor::SpEdArqErrClick(const QString& arquivoErros) {
    if (!os::fileExists(arquivoErros)) return;
    const QString visualizador = QStringLiteral("\\Drumo\\Uteis\\WordPad.exe");
    if (!Executa_Programa(visualizador + QLatin1Char(' ') + arquivoErros))
        Mostra_Aviso(Falha_Programa(visualizador, QStringLiteral("para abrir ") + arquivoErros),
                     QStringLiteral("S"));
}

// ---- events and clock ----

bool Conversor::horaDeMostrar() {
    if (desdeEventos_.elapsed() < intervaloEventos_) return false;
    desdeEventos_.restart();
    return true;
}

void Conversor::processaEventos() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

bool Atualiza_Relogio(RunState& e, const QDateTime& agora) {
    if (!e.Relogio_Ativo) return false;
    e.Hora_Atual = agora;
    e.Tempo_Gasto = std::max<qint64>(0, e.Hora_Inicio.secsTo(agora));
    return true;
}

QString Mostra_Tempo(qint64 segundos) {
    const QLatin1Char zero('0');
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, zero)
        .arg(segundos / 60 % 60, 2, 10, zero)
        .arg(segundos % 60, 2, 10, zero);
}

}  // namespace zv
