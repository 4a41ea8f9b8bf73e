/*
 * Maintains the conversion maps on the views of a TZvmdad. It covers record-id selection in
 * zvtcnv2 (CODOPC set to "S" or "N" by filter letter or by toggle), reloading of the field map
 * zvtcnv1, delete, apply and cancel for any view, and the manual panel over zvtcnv3. The panel
 * keeps iniciado_ to tell its own pending edit or insert from one started elsewhere, so sai and
 * confirma touch only that row.
 */
#include "converter/window/mapas.h"

#include "database/zvddad.h"
#include "general/messages.h"
#include "general/xxuger.h"

namespace zv {

namespace {

const QString kCODREG = QStringLiteral("CODREG");
const QString kCODOPC = QStringLiteral("CODOPC");

// Monthly means a second character of '4' or '5': "C41" is monthly, "C1" is not, and a
// one-character id has no second character and is not monthly.
bool mensal(const QString& CODREG) {
    const QChar segundo = CODREG.size() > 1 ? CODREG[1] : QChar();
    return segundo == u'4' || segundo == u'5';
}

bool emAlteracao(const ds::ClientDataSet& d) {
    return d.state() == ds::State::Edit || d.state() == ds::State::Insert;
}

}  // namespace

std::optional<Passo> Checa_Dados_A_Converter(const QString& CODREG) {
    // An empty id switches on '\0' and falls to the default, giving nullopt. For 'C' only a "5"
    // second character gives CadMensal, so "C4x" gives Cadastro here while mensal counts it as
    // monthly.
    switch (CODREG.isEmpty() ? u'\0' : CODREG[0].unicode()) {
        case u'T':
            return Passo::Parametro;
        case u'C':
            return CODREG.mid(1, 1) == u"5" ? Passo::CadMensal : Passo::Cadastro;
        case u'D':
            return Passo::Digitado;
        case u'M':
            return Passo::Calculado;
        default:
            return std::nullopt;
    }
}

// Any other letter, 'M' included, gives Calculado.
Passo passoDaLetra(QChar letra) {
    switch (letra.unicode()) {
        case u'T':
            return Passo::Parametro;
        case u'C':
            return Passo::Cadastro;
        case u'c':
            return Passo::CadMensal;
        case u'D':
            return Passo::Digitado;
        default:
            return Passo::Calculado;
    }
}

bool registroDaLetra(const QString& CODREG, QChar letra) {
    // 'c' upper-cases to "C", so both letters take the ids starting with "C", and mensal then
    // splits them.
    const QString maiuscula = emMaiusculas(QString(letra));
    if (!CODREG.startsWith(maiuscula)) return false;
    if (letra == u'C') return !mensal(CODREG);
    if (letra == u'c') return mensal(CODREG);
    return true;
}

void Trata_Letra_Zvtcnv2(TZvmdad& dad, QChar letra, const QString& valor) {
    dad.Seleciona_zvtcnv2(emMaiusculas(QString(letra)) + u'%');
    View& v = dad.zvtcnv2;
    ds::ClientDataSet& d = v.data();
    // Each post keeps the row in its place (the key does not change), so the
    // walk goes on from it.
    for (d.first(); !d.eof(); d.next()) {
        // Rows already holding the value are skipped, so no post is made for them.
        if (!registroDaLetra(v.text(kCODREG), letra) || v.text(kCODOPC) == valor) continue;
        d.edit();
        v.setText(kCODOPC, valor);
        d.post();
    }
    // Back on the first row before the list is selected again.
    d.first();
    dad.Seleciona2_zvtcnv2(QStringLiteral("$%"));
}

std::optional<Passo> inverteSelecao(TZvmdad& dad) {
    View& v = dad.zvtcnv2;
    ds::ClientDataSet& d = v.data();
    // Inactive or empty: there is nothing to toggle and no kind to tick.
    if (!d.active() || d.isEmpty()) return std::nullopt;
    d.edit();
    std::optional<Passo> marcar;
    if (v.text(kCODOPC) == u"S") {
        v.setText(kCODOPC, QStringLiteral("N"));
    } else {
        v.setText(kCODOPC, QStringLiteral("S"));
        // Only a switch to "S" answers a kind; a switch to "N" answers nullopt, so the caller
        // ticks boxes and never unticks them.
        marcar = Checa_Dados_A_Converter(v.text(kCODREG));
    }
    d.post();
    return marcar;
}

void recarregaMapa(TZvmdad& dad) {
    // Each view is closed before it is opened, so both read the database again.
    dad.fecha_zvtcnv1();
    dad.abre_zvtcnv1();
    dad.fecha_zvtcnv1X();
    dad.abre_zvtcnv1X();
}

bool deletaRegistro(View& visao) {
    ds::ClientDataSet& d = visao.data();
    // An empty dataset in Insert state still holds the row being inserted, so it can be removed.
    if (!d.active() || (d.isEmpty() && d.state() != ds::State::Insert)) return false;
    // Any answer but "S", the default "N" included, keeps the row.
    if (Mostra_Pergunta(QStringLiteral("Deletar Registro? "), QStringLiteral("N")) != u"S")
        return false;
    d.remove();
    return true;
}

void aplicaPendentes(View& visao) {
    ds::ClientDataSet& d = visao.data();
    if (!d.active()) return;
    try {
        // checkBrowseMode posts a pending edit or insert; if that throws, the row is cancelled and
        // the error rethrown to the protected caller.
        d.checkBrowseMode();
    } catch (...) {
        d.cancel();  // the message says what was refused; the view shows the database
        throw;
    }
    visao.baixa();
}

void cancelaPendentes(View& visao) {
    ds::ClientDataSet& d = visao.data();
    if (!d.active()) return;
    d.cancel();
    // cancelUpdates runs only when changes are logged.
    if (d.changeCount() > 0) d.cancelUpdates();
}

// ---- the manual panel of the translation table ----

TextosDePara ManutencaoDePara::atual() const {
    View& v = dad_.zvtcnv3;
    // An empty dataset in edit or insert state still has its new row, whose values are read.
    if (!v.data().active() || (v.data().isEmpty() && !emAlteracao(v.data()))) return {};
    return {v.text(QStringLiteral("CAMPID")), v.text(QStringLiteral("CAMPDE")),
            v.text(QStringLiteral("CAMPPA")), v.text(QStringLiteral("OBSERV"))};
}

TextosDePara ManutencaoDePara::saiDe(bool paraParaOuObs, const QString& grupo, const QString& de) {
    View& v = dad_.zvtcnv3;
    v.abre();
    sai();  // a row left pending by an earlier exit is never posted by this one
    if (paraParaOuObs) {
        v.editaOuInsere(QStringLiteral("CAMPID;CAMPDE"), {grupo, de});
        // Set only after editaOuInsere returns, so a failed lookup or insert leaves nothing marked
        // as this panel's.
        iniciado_ = true;
    }
    const TextosDePara t = atual();
    // Group and from-value are the ones typed, so the panel keeps the operator's text; only the
    // to-value and note come from the row.
    return {grupo, de, t.para, t.obs};
}

bool ManutencaoDePara::pendente() const {
    // An edit or insert this panel did not start is never pending for it.
    return iniciado_ && emAlteracao(dad_.zvtcnv3.data());
}

void ManutencaoDePara::confirma(const QString& para, const QString& obs) {
    if (!pendente()) return;
    View& v = dad_.zvtcnv3;
    // Cleared before the post, so after a failed post and its cancel nothing is left pending.
    iniciado_ = false;
    try {
        v.setText(QStringLiteral("CAMPPA"), para);
        v.setText(QStringLiteral("OBSERV"), obs);
        v.data().post();
    } catch (...) {
        v.data().cancel();  // the message says what was refused; the view shows the database
        throw;
    }
}

void ManutencaoDePara::sai() {
    // Cancels only a row this panel started; another edit state is left alone.
    if (pendente()) dad_.zvtcnv3.data().cancel();
    iniciado_ = false;
}

}  // namespace zv
