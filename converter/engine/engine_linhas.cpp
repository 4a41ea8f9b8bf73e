// The line loop of one export file and the identification of each line's
// record: record code (and sub-code) from fixed columns, the record id, the
// test against the run's selection and the record layout.
#include "converter/engine/engine.h"
#include "converter/engine/grupos.h"
#include "converter/engine/origens.h"
#include "database/zvddad.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

void Conversor::ConverterRegistro() {
    const int minimo = origem(passo_).minimo;
    const int maximo = totais_[static_cast<int>(passo_)];
    e_.Numero_Linha = 0;
    Mostra_RegLid(0);
    painel_.mostraBarra(0, maximo);
    os::TextReader arquivo(e_.Arquivo_Origem);
    int mostrada = 0;
    int reconhecidas = 0;  // lines identified as a record the run converts
    semLeiaute_.clear();
    semLeiauteAtual_ = -1;
    semCadastro_.clear();
    semCadastroIndice_.clear();
    linhaEmCurso_ = false;  // a line a failure left unfinished is no longer read
    desdeEventos_.start();
    // The cancel flag is tested before each line; a line once read is finished.
    while (!e_.Conversao_Cancelada && arquivo.readLine(e_.Linha_Atual)) {
        ++e_.Numero_Linha;
        if (e_.Linha_Atual.size() > minimo) {
            linhaEmCurso_ = true;
            Analisa_Registro();
            linhaEmCurso_ = false;
            if (e_.Registro_Selecionado || linhaDePrecos()) ++reconhecidas;
        }
        // Between two lines: the run's transaction commits every 100 ms.
        confirmaSeHora();
        // Labels and gauge follow the loop at the pace of the event processing,
        // which keeps the clock and the cancel button alive.
        if (horaDeMostrar()) {
            mostrada = e_.Numero_Linha;
            Mostra_RegLid(mostrada);
            painel_.mostraBarra(mostrada, maximo);
            processaEventos();
        }
    }
    if (mostrada != e_.Numero_Linha) {
        Mostra_RegLid(e_.Numero_Linha);
        painel_.mostraBarra(e_.Numero_Linha, maximo);
    }
    relataSemCadastro();
    // A ticked file of which no line is a record of the run (an empty file,
    // the wrong file, a damaged one) converts nothing: like a missing file,
    // the error file says so, or the run would end as a complete conversion.
    if (reconhecidas == 0 && !e_.Conversao_Cancelada)
        erroDoArquivo(QStringLiteral("Nenhum registro selecionado em ") + e_.Arquivo_Origem +
                      QStringLiteral(" - nada convertido"));
    relataSemLeiaute();
}

// A record the operator selected but no layout describes converts nothing:
// its lines would be read without a word, and the run would end as a
// complete conversion. Once per record id and file, counted as one error.
void Conversor::relataSemLeiaute() {
    for (const SemLeiaute& s : std::as_const(semLeiaute_))
        erroDoArquivo(s.linhas == 1
                          ? QStringLiteral("Registro %1 selecionado sem leiaute: 1 linha de %2 "
                                           "lida sem gravação")
                                .arg(s.registro, e_.Nome_Arquivo)
                          : QStringLiteral("Registro %1 selecionado sem leiaute: %2 linhas de %3 "
                                           "lidas sem gravação")
                                .arg(s.registro)
                                .arg(s.linhas)
                                .arg(e_.Nome_Arquivo));
    semLeiaute_.clear();
}

// An error of the file as a whole: its header names the file with line 0 and
// no line.
void Conversor::erroDoArquivo(const QString& mensagem) {
    Grava_ArqErr(mensagem, {e_.Nome_Arquivo, 0, {}});
}

// A keyed-in price line of the work group KORVE, which its treatment takes
// though its record is not selected.
bool Conversor::linhaDePrecos() const {
    return !e_.Registro_Selecionado && e_.Nome_Grupo == grupos::kKorve && e_.Tipo_Arquivo == "D" &&
           e_.Codigo_Registro == "40";
}

void Conversor::Mostra_RegLid(int n) {
    painel_.mostraLidos(passo_, n, e_.Linha_Atual.left(origem(passo_).minimo));
}

void Conversor::Analisa_Registro() {
    const QString& linha = e_.Linha_Atual;
    const QChar tipo = e_.Tipo_Arquivo.isEmpty() ? QChar() : e_.Tipo_Arquivo.at(0);
    e_.Codigo_Registro.clear();
    e_.SubCodigo_Registro.clear();
    e_.Codigo_Empresa.clear();

    // A NUL byte where the record is named leaves the record unknown: the
    // line is reported, as one with a NUL in a key is, and is not taken for
    // a record the run does not convert.
    const auto semNulo = [&](qsizetype inicio, qsizetype tamanho) {
        const qsizetype nulo = QStringView(linha).mid(inicio, tamanho).indexOf(QChar());
        if (nulo < 0) return true;
        campoNulo(QStringLiteral("CODREG"), static_cast<int>(inicio + nulo + 1));
        return false;
    };

    qsizetype coluna = 21;
    if (tipo == u'T') {
        coluna = 0;
    } else if (tipo == u'D') {
        // Keyed-in lines begin with their company, so those of companies
        // 3200-3299 and 3400-3499 begin as records 32 and 34 do: columns 1-2
        // name the record only when that record is selected.
        if ((registro32_ || registro34_) && !semNulo(0, 2)) return;
        const QStringView inicio = QStringView(linha).left(2);
        coluna = (registro32_ && inicio == Sigla("32")) || (registro34_ && inicio == Sigla("34"))
                     ? 0
                     : 14;
    }
    if (!semNulo(coluna, 2)) return;
    e_.Codigo_Registro = linha.mid(coluna, 2);
    if (tipo == u'T') {
        if (e_.Codigo_Registro == "04" && !semNulo(2, 1)) return;
        if (e_.Codigo_Registro == "12" && !semNulo(5, 1)) return;
    }

    if (!e_.Codigo_Registro.isEmpty() && e_.Codigo_Registro != e_.Codigo_Registro_Anterior) {
        e_.Novo_Tipo_Registro = true;
        // Leaving a block of "82" records writes the movement pending for it.
        if (e_.Codigo_Registro_Anterior == "82") {
            if (tipo == u'D') Checa_DigGra();
            if (tipo == u'M') Checa_FinGra();
        }
        e_.Codigo_Registro_Anterior = e_.Codigo_Registro;
    }

    if (tipo == u'T') {
        if (e_.Codigo_Registro == "04") {
            e_.SubCodigo_Registro = linha.mid(2, 1);
            if (!e_.SubCodigo_Registro.isEmpty() &&
                e_.SubCodigo_Registro != e_.SubCodigo_Anterior) {
                e_.Novo_Tipo_Registro = true;
                e_.SubCodigo_Anterior = e_.SubCodigo_Registro;
            }
        } else if (e_.Codigo_Registro == "12") {
            // A change of this sub-code is noted but keeps the record kind.
            e_.SubCodigo_Registro = linha.mid(5, 1);
            if (e_.SubCodigo_Registro == " ") e_.SubCodigo_Registro.clear();
            if (!e_.SubCodigo_Registro.isEmpty() && e_.SubCodigo_Registro != e_.SubCodigo_Anterior)
                e_.SubCodigo_Anterior = e_.SubCodigo_Registro;
        }
    }

    if (e_.Novo_Tipo_Registro) {
        inicializa_Variaveis();
        e_.Registro_Selecionado =
            Converte_Registro(e_.Tipo_Arquivo + e_.Codigo_Registro + e_.SubCodigo_Registro);
        if (linhaDePrecos() && linhaSemNulo()) Trata_Registro_Precos_FPADIG();
    }
    if (e_.Registro_Selecionado) Trata_Registro();
}

bool Conversor::Converte_Registro(const QString& registro) const {
    if (registro == Sigla("T121") || registro == Sigla("T122"))
        return selecionados_.contains(QStringLiteral("T12"));
    return selecionados_.contains(registro);
}

void Conversor::Trata_Registro() {
    if (e_.Novo_Tipo_Registro) inicializa_dados();
    if (semLeiauteAtual_ >= 0) ++semLeiaute_[semLeiauteAtual_].linhas;
    Processa_Registro();
}

// The layout of the record id, from the record layouts read whole; none
// leaves it empty and the line then writes nothing.
void Conversor::inicializa_dados() {
    const QString registro = e_.Tipo_Arquivo + e_.Codigo_Registro + e_.SubCodigo_Registro;
    if (!emExecucao_) leiautesLidos_.clear();
    auto lido = leiautesLidos_.constFind(registro);
    if (lido == leiautesLidos_.constEnd()) {
        std::optional<LeiauteRegistro> leiaute;
        View& leiautes = mapas_.ZvtCnv4;
        if (leiautes.data().locate(QStringLiteral("IDEREG"), {registro})) {
            leiaute.emplace();
            leiaute->paraCada([&](const char* coluna, auto& campo) {
                const QString valor = leiautes.text(QLatin1String(coluna));
                campo = qstrcmp(coluna, "DESTAB") == 0 ? valor : emMaiusculas(valor);
            });
        }
        lido = leiautesLidos_.insert(registro, leiaute);
    }
    if (lido.value()) {
        e_.Leiaute_Registro = *lido.value();
        semLeiauteAtual_ = -1;
        return;
    }
    // The id a line's layout is looked for with ("T121", where the selection
    // reads "T12") is the one the operator must describe.
    semLeiauteAtual_ = 0;
    while (semLeiauteAtual_ < semLeiaute_.size() &&
           semLeiaute_[semLeiauteAtual_].registro != registro)
        ++semLeiauteAtual_;
    if (semLeiauteAtual_ == semLeiaute_.size()) semLeiaute_.append({registro, 0});
}

void Conversor::inicializa_Variaveis() {
    e_.Leiaute_Registro.limpa();
    e_.Registro_Selecionado = false;
}

void Conversor::Trata_Registro_Diferente() {
    e_.Novo_Tipo_Registro = false;
    e_.Empresa_Alterada = false;
    e_.Funcionario_Alterado = false;
}

}  // namespace zv
