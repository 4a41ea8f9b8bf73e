#include "converter/engine/engine.h"

#include <QCoreApplication>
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
    e_.avisaValor = pipeline_.Grava_ArqErr;
    // Nothing read from one work group's database is used for another's.
    acaoDesconexao_ = mapas_.aoDesconectarDados([&e = e_] { e.esqueceLeituras(); });
}

// The data module may outlive the conversion (tests, benchmarks): it must
// not call back into a run state that is gone.
Conversor::~Conversor() {
    mapas_.esqueceAcao(acaoDesconexao_);
    // Nor may the run state, with its conversions, call into a conversion that is gone.
    e_.avisaValor = nullptr;
}

// ---- the run ----

void Conversor::converte(const RunSettings& c) {
    if (emExecucao_) return;
    // Truncating the error file must never destroy another file, and a run
    // on a folder it cannot read must not report a conversion.
    if (const QString recusa = checaInicioConversao(c, mapas_); !recusa.isEmpty()) {
        Mostra_Aviso(recusa, QStringLiteral("S"));
        return;
    }

    emExecucao_ = true;
    // However the run ends, the error file is closed, the clock stopped, the
    // window given back and the refused changes reported where they were before.
    struct Fim {
        Conversor* conversor;
        // No dialog and no other program waits on rows the run holds.
        std::optional<AntesDeMostrar> confirmaAntes;
        ~Fim() {
            // A run ended by an exception still writes the movement it holds
            // and commits what it wrote, unless the database itself failed.
            if (std::uncaught_exceptions() > 0 && !conversor->bancoFalhou_) {
                conversor->descarregaMovimento();
                conversor->encerraTransacaoNaFalha();
            }
            mapas().SGDBZolvanD.abandonRun();
            confirmaAntes.reset();
            conversor->destinoDasRecusas_.reset();
            if (std::uncaught_exceptions() > 0) conversor->mostraInterrupcao();
            conversor->encerra();
            conversor->mapas_.SGDBZolvanP.watchAnswers(false);
            conversor->mapas_.SGDBZolvanD.watchAnswers(false);
        }
        TZvmdad& mapas() const { return conversor->mapas_; }
    } fim{this, {}};
    fim.confirmaAntes.emplace([this] { confirmaAntesDeMostrar(); });
    // A server that stops answering ends the run instead of freezing it.
    mapas_.SGDBZolvanP.watchAnswers(true);
    mapas_.SGDBZolvanD.watchAnswers(true);
    bancoFalhou_ = false;
    incluidosConfirmados_ = 0;
    try {
        executa(c);
    } catch (const sql::DatabaseFailure& falha) {
        falhaDoBanco(falha);
    }
}

void Conversor::executa(const RunSettings& c) {
    preparaExecucao(c);
    abreArquivoErros(c);
    iniciaTransacao();
    converteArquivos(c);
    encerraTransacao();
    painel_.mostraPendentes();
    terminaExecucao(c);
}

// The files counted, the clock started, the settings taken and every memory
// of an earlier run dropped.
void Conversor::preparaExecucao(const RunSettings& c) {
    e_.Numero_Linha = 0;  // no line is being converted yet
    e_.controles = c;
    e_.Nome_Grupo = emMaiusculas(c.EdGrupoArq);
    e_.Grupo_TAVRINDADOS = e_.Nome_Grupo == grupos::kTavrindados;
    e_.Grupo_TAVRINFAZENDA = e_.Nome_Grupo == grupos::kTavrinfazenda;
    // The flag is reset before counting, so a run after a cancelled one counts.
    e_.Conversao_Cancelada = false;
    painel_.inicioConversao();
    totais_.fill(0);
    utf8_.fill(false);
    Contar_Registro_Entrada();

    e_.Hora_Inicio = QDateTime::currentDateTime();
    painel_.iniciaRelogio(e_.Hora_Inicio);
    e_.Relogio_Ativo = true;

    // An answer given under another run's selection never stands, and no
    // restriction an earlier run left on a view hides rows from this one.
    e_.esqueceMemorias();
    for (DataModule* modulo : m_.dados())
        for (View* v : modulo->views())
            v->selecaoPadrao();
    pipeline_.iniciaExecucao();
    leiautesLidos_.clear();
    copiaParametros(c);
    prepara_variaveis();
    mapas_.Seleciona2_zvtcnv3(QString());  // every translation group
    View& leiautes = mapas_.ZvtCnv4;       // every record layout
    if (!leiautes.data().active() || !leiautes.query().params().isEmpty())
        mapas_.Seleciona_zvtcnv4(QString());
    montaSelecionados();
    Inicializa_Mostra();
}

// Each ticked file in the run's order, committed at its end; a missing one
// is an error of the run, and a cancel skips those still to come.
void Conversor::converteArquivos(const RunSettings& c) {
    for (const Passo passo : kOrdem) {
        if (!c.marcado(passo) || e_.Conversao_Cancelada) continue;
        prepara_variaveis();
        defineArquivo(passo);
        painel_.mostraBarra(0, totais_[static_cast<int>(passo)]);
        painel_.Mostra_Mensagem(origem(passo).convertendo + e_.Nome_Arquivo);
        if (!os::fileExists(e_.Arquivo_Origem)) {
            arquivoAusente();
            continue;
        }
        if (utf8_[static_cast<int>(passo)]) {
            arquivoUtf8();
            continue;
        }
        ConverterRegistro();
        if (passo == Passo::Digitado) Checa_DigGra();
        if (passo == Passo::Calculado) Checa_FinGra();
        confirma();
        painel_.mostraPendentes();
    }
}

// The error file closed, the clock stopped, and the end told: a cancel, or
// the end with the offer to open the error file when it holds errors.
void Conversor::terminaExecucao(const RunSettings& c) {
    fechaArquivoErros();
    e_.Relogio_Ativo = false;
    painel_.paraRelogio();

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

void Conversor::encerra() {
    try {
        fechaArquivoErros();
    } catch (...) {
        // already failing: the first error is the one reported
    }
    if (e_.Relogio_Ativo) {
        e_.Relogio_Ativo = false;
        painel_.paraRelogio();
    }
    emExecucao_ = false;
    // The register views' companies were gathered for this run: the next
    // one reads them again, with whatever changed in between.
    e_.empresasNasVisoes.clear();
    pipeline_.fimExecucao();
    painel_.fimConversao();
}

void Conversor::defineArquivo(Passo passo) {
    passo_ = passo;
    const Origem& o = origem(passo);
    e_.Tipo_Arquivo = o.tipo;
    e_.SubTipo_Arquivo = o.subtipo;
    e_.Nome_Arquivo = o.arquivo;
    e_.Arquivo_Origem = caminhoOrigem(e_.controles.EdDirTxt, passo);
}

void Conversor::copiaParametros(const RunSettings& c) {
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
void Conversor::montaSelecionados() {
    e_.Registros_Selecionados.clear();
    e_.Total_Selecionados = 0;
    selecionados_.clear();
    registro32_ = registro34_ = false;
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
    registro32_ = selecionados_.contains(QStringLiteral("D32"));
    registro34_ = selecionados_.contains(QStringLiteral("D34"));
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
        if (!e_.controles.marcado(passo) || e_.Conversao_Cancelada) continue;
        defineArquivo(passo);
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
    painel_.mostraPendentes();
    totais_[static_cast<int>(passo_)] = e_.Total_Lidos_Entrada;
    // The count reads every byte of the file already: it also tells whether
    // an editor saved it as UTF-8, before its first line is converted.
    if (!e_.Conversao_Cancelada) utf8_[static_cast<int>(passo_)] = arquivo.writtenAsUtf8();
}

void Conversor::Mostra_RegEnt(int n) {
    if (e_.Contador_Exibicao == 0 || e_.Contador_Exibicao == 1000) {
        painel_.mostraTotal(passo_, n);
        e_.Contador_Exibicao = 0;
    }
    ++e_.Contador_Exibicao;
}

// ---- errors, counters, cancel ----

// A ticked kind whose file is not in the source folder converts nothing; the
// error file says so, so the run's end does not read as a complete conversion.
void Conversor::arquivoAusente() {
    e_.Numero_Linha = 0;
    e_.Linha_Atual.clear();
    Grava_ArqErr(QStringLiteral("Arquivo não encontrado: ") + e_.Arquivo_Origem +
                 QStringLiteral(" - nada convertido"));
}

// Read as Windows-1252, a file saved as UTF-8 would write each accented
// letter as two characters and shift every fixed column after it: nothing of
// it is converted, and the error file says why.
void Conversor::arquivoUtf8() {
    erroDoArquivo(e_.Arquivo_Origem +
                  QStringLiteral(" está gravado em UTF-8; os arquivos do sistema DOS são "
                                 "Windows-1252 - nada convertido"));
}

void Conversor::Mostra_RegErr(int n) {
    painel_.mostraErros(n);
}

void Conversor::Mostra_RegInc(int n) {
    painel_.mostraIncluidos(n);
}

void Conversor::BtCancelamentoClick() {
    if (Mostra_Pergunta(QStringLiteral("Deseja cancelar a Conversão ?"), QStringLiteral("N")) ==
        QLatin1String("S"))
        e_.Conversao_Cancelada = true;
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

bool atualizaRelogio(RunState& e, const QDateTime& agora) {
    if (!e.Relogio_Ativo) return false;
    e.Hora_Atual = agora;
    e.Tempo_Gasto = std::max<qint64>(0, e.Hora_Inicio.secsTo(agora));
    return true;
}

QString mostraTempo(qint64 segundos) {
    const QLatin1Char zero('0');
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, zero)
        .arg(segundos / 60 % 60, 2, 10, zero)
        .arg(segundos % 60, 2, 10, zero);
}

}  // namespace zv
