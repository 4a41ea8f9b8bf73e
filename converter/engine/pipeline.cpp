/*
 * Moves the fields of an export line into the database rows of the file's kind. For each table,
 * the walk goes over the record's field map (zvtcnv1X, narrowed by Seleciona_Campos to the
 * record's prefix), cuts each field's columns from Linha_Atual by its ZvtCnv1 row, translates it
 * through zvtcnv3 when the row names a group, and passes it to the WriterFamily picked by
 * Tipo_Arquivo for capture, analysis and writing. Between iniciaExecucao and fimExecucao, map rows
 * are kept by name and target columns by map row; outside a run every lookup reads afresh.
 * marcaEscritas and escritas bracket a stretch during which each posted view is noted.
 */
#include "converter/engine/pipeline.h"

#include <utility>

#include "database/view.h"
#include "database/zvddad.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

namespace {

// Width of a field written into a table without a dataset of its own.
constexpr int kLarguraSemVisao = 50;

// Fields that the capture never cuts: the postal code is split by its own
// conversion, the two schedule entries carry more than their column holds.
bool semCorte(const QString& newcam) {
    return newcam == Sigla("NUMCEP") || newcam == Sigla("ENTR11") || newcam == Sigla("ENTR12");
}

// Numeric types are cut from the left, keeping their rightmost digits (see Captura).
bool numerico(const QString& tipcam) {
    return tipcam == Sigla("9") || tipcam == Sigla("S9");
}

// The views of the maps are opened once; a view already open is left as it is.
ds::ClientDataSet& aberto(View& v) {
    v.abre();
    return v.data();
}

}  // namespace

void escreveSeDifere(ds::Field& campo, const QString& valor) {
    // The value is cut to the field's size and written only when it differs; for example, with
    // size 5 "ABCDEFG" becomes "ABCDE", and a field already holding "ABCDE" is left untouched.
    const QStringView novo = QStringView(valor).left(campo.size());
    if (campo.text() != novo)
        campo.setAsString(novo.size() == valor.size() ? valor : novo.toString());
}

// ---- the writer family ----

WriterFamily::WriterFamily(FieldPipeline& pipeline) : p_(pipeline), e_(pipeline.estado()) {}

void WriterFamily::Captura_Campo_Registro(const QString& tabela) {
    View* v = visaoDaTabela(tabela);
    // The target column's size bounds the capture; with no view the width is kLarguraSemVisao.
    const int largura = v ? colunaDestino(*v).size() : kLarguraSemVisao;
    e_.Campo_Convertido = p_.capturaAtual(largura);
}

void WriterFamily::Recebe_Campo_Registro(const QString& tabela) {
    View* v = visaoDaTabela(tabela);
    // Without a view the captured value is written nowhere.
    if (v) escreveSeDifere(colunaDestino(*v), e_.Campo_Convertido);
}

ds::Field& WriterFamily::colunaDestino(View& visao) {
    ds::Field* coluna = p_.buscaColunaDestino(visao);
    return coluna ? *coluna : visao.field(p_.newcamAtual());  // raises, naming the column
}

void WriterFamily::contaIncluido() {
    ++e_.Total_Incluidos;
    if (p_.Mostra_RegInc) p_.Mostra_RegInc(e_.Total_Incluidos);
}

bool WriterFamily::postaConta(View& visao, const std::function<void()>& posta) {
    // The row counts as included only when posting added no refusal to the dataset's count.
    const int recusadas = visao.data().refusedCount();
    p_.antesDePostar(visao);
    posta();
    // A refused post is neither noted among the writes nor counted.
    if (visao.data().refusedCount() != recusadas) return false;
    p_.anotaEscrita(visao);
    contaIncluido();
    return true;
}

// ---- the pipeline ----

FieldPipeline::FieldPipeline(RunState& estado, TZvmdad& mapas)
    : e_(estado),
      mapas_(mapas),
      mapaNOMCAM_(mapas.ZvtCnv1.field(QStringLiteral("NOMCAM"))),
      mapaINICAM_(mapas.ZvtCnv1.field(QStringLiteral("INICAM"))),
      mapaTAMCAM_(mapas.ZvtCnv1.field(QStringLiteral("TAMCAM"))),
      mapaTIPCAM_(mapas.ZvtCnv1.field(QStringLiteral("TIPCAM"))),
      mapaTABCNV_(mapas.ZvtCnv1.field(QStringLiteral("TABCNV"))),
      mapaNEWCAM_(mapas.ZvtCnv1.field(QStringLiteral("NEWCAM"))),
      recordNOMCAM_(mapas.zvtcnv1X.field(QStringLiteral("NOMCAM"))),
      recordLOCCAM_(mapas.zvtcnv1X.field(QStringLiteral("LOCCAM"))),
      recordNEWCAM_(mapas.zvtcnv1X.field(QStringLiteral("NEWCAM"))),
      deParaCAMPPA_(mapas.zvtcnv3.field(QStringLiteral("CAMPPA"))) {}

void FieldPipeline::setFamilias(WriterFamily* tabelas, WriterFamily* cadastro,
                                WriterFamily* movimento) {
    // Any family may be null; familia then answers null for its kinds and every dispatch below
    // does nothing.
    tabelas_ = tabelas;
    cadastro_ = cadastro;
    movimento_ = movimento;
}

WriterFamily* FieldPipeline::familia() const {
    const QString& tipo = e_.Tipo_Arquivo;
    // "T" goes to the tables family, "C" to the register, "D" and "M" to the movement; any other
    // kind has no family.
    if (tipo == Sigla("T")) return tabelas_;
    if (tipo == Sigla("C")) return cadastro_;
    if (tipo == Sigla("D") || tipo == Sigla("M")) return movimento_;
    return nullptr;
}

QString FieldPipeline::mapaNomcam() const {
    return recordNOMCAM_.asString();
}

QString FieldPipeline::mapaNewcam() const {
    return recordNEWCAM_.asString();
}

const QString& FieldPipeline::nomcamAtual() const {
    return recordNOMCAM_.text();
}

const QString& FieldPipeline::newcamAtual() const {
    return recordNEWCAM_.text();
}

FieldPipeline::CampoDoMapa* FieldPipeline::campoDoMapa() {
    // Outside a run nothing is cached: a null answer makes callers look the column and map row up
    // directly.
    if (!emExecucao_) return nullptr;
    const quint64 linha = mapas_.zvtcnv1X.data().currentRowId();
    if (linha == 0) return nullptr;
    // Every step of a field asks for the same row.
    if (linha == ultimaLinha_) return ultimoCampo_;
    // One entry per map row, created once per run with the ZvtCnv1 row named by its NOMCAM.
    const auto [c, novo] = camposDoMapa_.try_emplace(linha);
    if (novo) c->second.mapa = &linhaMapa(recordNOMCAM_.text());
    ultimaLinha_ = linha;
    ultimoCampo_ = &c->second;
    return ultimoCampo_;
}

ds::Field* FieldPipeline::buscaColunaDestino(View& visao) {
    CampoDoMapa* c = campoDoMapa();
    if (!c) return visao.data().findField(recordNEWCAM_.text());
    // The column is kept per view: a different view finds it again, and a missing column is kept
    // as null so it is not searched for again.
    if (c->visao != &visao) {
        c->visao = &visao;
        c->coluna = visao.data().findField(recordNEWCAM_.text());
    }
    return c->coluna;
}

QString FieldPipeline::capturaAtual(int largura) {
    const CampoDoMapa* c = campoDoMapa();
    return c ? Captura(*c->mapa, largura) : Captura(recordNOMCAM_.text(), largura);
}

void FieldPipeline::marcaEscritas(std::function<void(View&)> antes) {
    // Noting lasts until escritas, which also empties the list it returns.
    anotandoEscritas_ = true;
    antesDePostar_ = std::move(antes);
    escritas_.clear();
}

QList<View*> FieldPipeline::escritas() {
    anotandoEscritas_ = false;
    antesDePostar_ = nullptr;
    return std::exchange(escritas_, {});
}

void FieldPipeline::antesDePostar(View& visao) {
    if (anotandoEscritas_ && antesDePostar_) antesDePostar_(visao);
}

void FieldPipeline::anotaEscrita(View& visao) {
    // Each view is listed once, in the order of its first post.
    if (anotandoEscritas_ && !escritas_.contains(&visao)) escritas_ << &visao;
}

// ---- the per-table loop ----

void FieldPipeline::Processa_zvtcnv1x(const QString& tabela, const QString& alternativa) {
    // An empty table name does nothing: no access, walk or write.
    if (tabela.isEmpty()) return;
    Acessa_Arquivo(tabela);
    percorreCampos(tabela, tabela);
    // Fields mapped under the alternative name go into the same row.
    if (!alternativa.isEmpty()) percorreCampos(alternativa, tabela);
    // The row is written once, after both walks have filled it.
    Grava_Arquivo(tabela);
}

void FieldPipeline::percorreCampos(const QString& tabelaMapa, const QString& tabela) {
    ds::ClientDataSet& campos = aberto(mapas_.zvtcnv1X);
    // The table's dataset is the same for every field of the walk.
    WriterFamily* f = familia();
    View* visao = f ? f->visaoDaTabela(tabela) : nullptr;
    for (campos.first(); !campos.eof(); campos.next()) {
        // Rows of other tables and the record's key fields are skipped.
        if (recordLOCCAM_.text() != tabelaMapa || !Campo_Valido()) continue;
        if (!colunaExiste(tabela, visao)) continue;
        Captura_Campo_Registro(tabela);
        // Reset before the analysis, which sets it when it has written the field itself; otherwise
        // Recebe_Campo_Registro writes the capture.
        e_.Campo_Tratado = false;
        Analisar_Campo_Registro(tabela, mapaNewcam());
        if (!e_.Campo_Tratado) Recebe_Campo_Registro(tabela);
    }
}

bool FieldPipeline::colunaExiste(const QString& tabela, View* v) {
    // With no view the field goes on and its value is dropped later; a missing column is reported
    // once per table and map name until iniciaExecucao clears the set.
    if (!v || buscaColunaDestino(*v)) return true;
    const QString& coluna = recordNEWCAM_.text();
    const QString mapa = mapaNomcam();
    if (!semColuna_.contains(tabela + u'|' + mapa)) {
        semColuna_.insert(tabela + u'|' + mapa);
        if (Grava_ArqErr)
            Grava_ArqErr(QStringLiteral("Mapa de campos %1: a tabela %2 não tem o campo %3; "
                                        "campo ignorado")
                             .arg(mapa, tabela, coluna));
    }
    return false;
}

bool FieldPipeline::Campo_Valido() const {
    const QString& nome = recordNOMCAM_.text();
    if (nome.isEmpty() || recordNEWCAM_.text().isEmpty()) return false;
    const LeiauteRegistro& l = e_.Leiaute_Registro;
    // A map field naming one of the layout's keys, sequence, period or payroll positions is not
    // converted as a field.
    for (const QString* chave :
         {&l.IDECHA1.str(), &l.IDECHA2.str(), &l.IDECHA3.str(), &l.IDECHA4.str(), &l.IDESEQ.str(),
          &l.IDEPER.str(), &l.IDEFOL.str()})
        if (nome == *chave) return false;
    return true;
}

// ---- cut and translation ----

void FieldPipeline::iniciaExecucao() {
    // Everything cached by an earlier run is dropped, so map changes made between runs are read
    // again.
    semColuna_.clear();
    camposDoMapa_.clear();
    ultimaLinha_ = 0;
    ultimoCampo_ = nullptr;
    linhasMapa_.clear();
    emExecucao_ = true;
    for (WriterFamily* f : {tabelas_, cadastro_, movimento_})
        if (f) f->iniciaExecucao();
}

void FieldPipeline::fimExecucao() {
    // semColuna_ is kept here, so the reported missing columns remain until the next start.
    camposDoMapa_.clear();
    ultimaLinha_ = 0;
    ultimoCampo_ = nullptr;
    linhasMapa_.clear();
    emExecucao_ = false;
}

qint64 FieldPipeline::LinhaMapa::inicioCampo() const {
    // When the text did not parse, leInteiro runs again and raises its ConversionError at the
    // point of use.
    return inicioLido ? inicio : leInteiro(INICAM);
}

qint64 FieldPipeline::LinhaMapa::tamanhoCampo() const {
    return tamanhoLido ? tamanho : leInteiro(TAMCAM);
}

const FieldPipeline::LinhaMapa& FieldPipeline::linhaMapa(const QString& nomeMapa) {
    // Outside a run each call reads ZvtCnv1 afresh into avulsa_, so the reference it returns holds
    // only until the next such call.
    if (emExecucao_) {
        const auto lida = linhasMapa_.find(nomeMapa);
        if (lida != linhasMapa_.end()) return lida->second;
    }
    LinhaMapa linha;
    ds::ClientDataSet& mapa = aberto(mapas_.ZvtCnv1);
    // A name not in ZvtCnv1 leaves existe false and every text empty.
    if (mapa.locate(QStringLiteral("NOMCAM"), {nomeMapa})) {
        linha.existe = true;
        linha.NOMCAM = mapaNOMCAM_.asString();
        linha.INICAM = mapaINICAM_.asString();
        linha.TAMCAM = mapaTAMCAM_.asString();
        linha.TIPCAM = mapaTIPCAM_.asString();
        linha.TABCNV = mapaTABCNV_.asString();
        linha.NEWCAM = mapaNEWCAM_.asString();
        const auto numero = [](const QString& texto, qint64& valor) {
            try {
                valor = leInteiro(texto);
                return true;
            } catch (const ConversionError&) {
                return false;
            }
        };
        linha.inicioLido = numero(linha.INICAM, linha.inicio);
        linha.tamanhoLido = numero(linha.TAMCAM, linha.tamanho);
        const QString& grupo = linha.TABCNV;
        // An empty group, CODEMP and CODCAD get no translation here.
        linha.traduz = !grupo.isEmpty() && grupo != Sigla("CODEMP") && grupo != Sigla("CODCAD");
        linha.numerico = numerico(linha.TIPCAM);
        linha.semCorte = semCorte(linha.NEWCAM);
    }
    if (!emExecucao_) {
        avulsa_ = std::move(linha);
        return avulsa_;
    }
    return linhasMapa_.insert_or_assign(nomeMapa, std::move(linha)).first->second;
}

// The columns the map row cuts from the line: from INICAM, TAMCAM of them
// but not past the line's end; none when the line ends before INICAM.
FieldPipeline::Trecho FieldPipeline::trecho(const LinhaMapa& mapa) const {
    const qint64 tamanhoLinha = e_.Linha_Atual.size();
    // A start of 0 or less reads as column 1.
    const qint64 inicio = qMax<qint64>(mapa.inicioCampo(), 1);
    if (tamanhoLinha < inicio) return {};
    // For example, with a line of 10 characters, INICAM 8 and TAMCAM 5, the piece is columns 8 to
    // 10: start index 7, length 3; a line of 7 characters gives the empty piece, which callers
    // tell by its negative start.
    const qint64 tamanho = qMin<qint64>(mapa.tamanhoCampo(), tamanhoLinha - inicio + 1);
    return {inicio - 1, qMax<qint64>(tamanho, 0)};
}

int FieldPipeline::colunaNula(const QString& nomeMapa) {
    const LinhaMapa& mapa = linhaMapa(nomeMapa);
    if (!mapa.existe) return 0;
    const Trecho t = trecho(mapa);
    if (t.inicio < 0) return 0;
    const qsizetype nulo = QStringView(e_.Linha_Atual).mid(t.inicio, t.tamanho).indexOf(QChar());
    // Answers the 1-based line column of the field's first NUL character, or 0 when it has none.
    return nulo < 0 ? 0 : static_cast<int>(t.inicio + nulo + 1);
}

QString FieldPipeline::campoComNulo(int& coluna) {
    ds::ClientDataSet& campos = aberto(mapas_.zvtcnv1X);
    // The first field in map order with a NUL wins; coluna holds its column.
    for (campos.first(); !campos.eof(); campos.next()) {
        const QString nome = recordNOMCAM_.asString();
        if (nome.isEmpty()) continue;
        try {
            coluna = colunaNula(nome);
        } catch (const ConversionError&) {
            // A position that is no number ends the run when the field is
            // cut, not while the line is looked over.
            continue;
        }
        if (coluna > 0) return nome;
    }
    coluna = 0;
    return {};
}

QString FieldPipeline::Captura(const QString& nomeMapa, int largura) {
    return Captura(linhaMapa(nomeMapa), largura);
}

QString FieldPipeline::Captura(const LinhaMapa& mapa, int largura) {
    // Cleared first so a missing map row answers empty values, with mapaCapturado still naming the
    // field.
    e_.Campo_Lido.clear();
    e_.Campo_Bruto.clear();
    e_.mapaCapturado = mapa.NOMCAM;
    e_.colunaCapturada = 0;
    if (!mapa.existe) return e_.Campo_Lido;

    const Trecho t = trecho(mapa);
    if (t.inicio >= 0) {
        e_.colunaCapturada = static_cast<int>(t.inicio + 1);
        const QStringView bruto = QStringView(e_.Linha_Atual).mid(t.inicio, t.tamanho);
        e_.Campo_Bruto = bruto.toString();
        // Trailing blanks are no part of a value: the translation table
        // holds its values without them.
        const QStringView lido = semBrancosNoFim(bruto, Brancos::Espacos);
        e_.Campo_Lido = lido.size() == bruto.size() ? e_.Campo_Bruto : lido.toString();
        // Company and employee codes are translated by the key routines,
        // after they are zero-filled.
        if (mapa.traduz) {
            Converte_DePara(mapa.TABCNV);
            // The translated value loses its trailing blanks too.
            e_.Campo_Lido.truncate(semBrancosNoFim(e_.Campo_Lido, Brancos::Espacos).size());
        }
    }

    // The cut happens only when the target is narrower than the map's size; for example, width 4
    // makes "0001234" of a numeric field "1234" and "ABCDEFG" of a text field "ABCD".
    if (!e_.Campo_Lido.isEmpty() && !mapa.TAMCAM.isEmpty() && largura > 0 &&
        largura < mapa.tamanhoCampo() && !mapa.semCorte) {
        e_.Campo_Lido = mapa.numerico ? e_.Campo_Lido.right(largura) : e_.Campo_Lido.left(largura);
    }
    return e_.Campo_Lido;
}

void FieldPipeline::Converte_DePara(const QString& grupo) {
    grupoDePara_ = grupo;
    if (grupoDePara_ == "CAUDEM")
        grupoDePara_ = e_.controles.RgTabCAUDEM == 1 ? "CAUDEM2" : "CAUDEM1";
    ds::ClientDataSet& dePara = aberto(mapas_.zvtcnv3);
    e_.DePara_Encontrado =
        dePara.locate(QStringLiteral("CAMPID;CAMPDE"), {grupoDePara_.str(), e_.Campo_Lido});
    // A value with no translation stays as it was; DePara_Encontrado tells the two cases apart.
    if (e_.DePara_Encontrado) e_.Campo_Lido = deParaCAMPPA_.asString();
}

QString FieldPipeline::Converte_DePara(const QString& grupo, const QString& valor) {
    e_.Campo_Lido = valor;
    Converte_DePara(grupo);
    return e_.Campo_Lido;
}

// ---- the record's field map ----

void FieldPipeline::Seleciona_Campos() {
    const LeiauteRegistro& l = e_.Leiaute_Registro;
    // For example, a record "T01" with sub-code "A" gets the prefix "T01A-"; record "T04" uses its
    // sequence in the middle.
    const QString meio = l.CODREG == "T04" ? e_.Sequencia.str() : e_.SubCodigo_Registro.str();
    e_.Prefixo_Campos = l.CODREG + meio + u'-';
    // The same prefix as the last record keeps the map's range as it is.
    if (e_.Prefixo_Campos == e_.Prefixo_Anterior) return;
    aberto(mapas_.zvtcnv1X);
    mapas_.SetRange_zvtcnv1Xb(e_.Prefixo_Campos);
    e_.Prefixo_Anterior = e_.Prefixo_Campos;
}

// ---- dispatch to the family of the file's kind ----

void FieldPipeline::Acessa_Arquivo(const QString& tabela) {
    if (WriterFamily* f = familia()) f->Acessa_Arquivo(tabela);
}

void FieldPipeline::Captura_Campo_Registro(const QString& tabela) {
    if (WriterFamily* f = familia()) f->Captura_Campo_Registro(tabela);
}

void FieldPipeline::Analisar_Campo_Registro(const QString& tabela, const QString& campo) {
    if (WriterFamily* f = familia()) f->Analisar_Campo_Registro(tabela, campo);
}

void FieldPipeline::Recebe_Campo_Registro(const QString& tabela) {
    if (WriterFamily* f = familia()) f->Recebe_Campo_Registro(tabela);
}

void FieldPipeline::Grava_Arquivo(const QString& tabela) {
    if (WriterFamily* f = familia()) f->Grava_Arquivo(tabela);
}

}  // namespace zv
