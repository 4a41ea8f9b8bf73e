// The column rules of the employee files: the field context they work on
// and the lookup of a table's rule for a column.
#include "converter/writers/cadastro/camposcadastro.h"

#include <QHash>

#include "converter/engine/conversoes.h"
#include "converter/engine/pipeline.h"
#include "converter/engine/servicos.h"
#include "database/view.h"
#include "database/zvdcad.h"
#include "general/decimal.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv::cadastro {

// Read by hand: the library's format parser costs more than the rest of a
// register line.
QDate dataDe(const QString& texto) {
    // Only exactly ten characters with slashes at positions 2 and 5 go on: "07/03/2024" passes,
    // while "7/3/2024" gives an invalid date.
    if (texto.size() != 10 || texto[2] != u'/' || texto[5] != u'/') return {};
    const auto numero = [&](qsizetype inicio, qsizetype tamanho) {
        int n = 0;
        for (qsizetype i = inicio; i < inicio + tamanho; ++i) {
            const char16_t c = texto[i].unicode();
            // Any non-digit, such as a space or a sign, makes the whole part -1, so "2a/03/2024"
            // is rejected.
            if (c < u'0' || c > u'9') return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    const int dia = numero(0, 2), mes = numero(3, 2), ano = numero(6, 4);
    if (dia < 0 || mes < 0 || ano < 0) return {};
    // `QDate` itself rejects impossible values: "31/02/2024" or year 0000 gives an invalid date.
    return QDate(ano, mes, dia);
}

QString textoDe(const QDate& data) {
    // Years outside 1..9999 do not fit four digits, so they go to `QDate::toString`; an invalid
    // date (year 0) lands here too.
    if (data.year() < 1 || data.year() > 9999) return data.toString(QStringLiteral("dd/MM/yyyy"));
    // The text starts as ten slashes, so positions 2 and 5 already hold the separators.
    QString texto(10, u'/');
    const auto digitos = [&](qsizetype inicio, qsizetype tamanho, int n) {
        // Digits are written from the right and padded with zeros: day 7 gives "07", year 987
        // gives "0987".
        for (qsizetype i = inicio + tamanho - 1; i >= inicio; --i, n /= 10)
            texto[i] = QChar(u'0' + n % 10);
    };
    digitos(0, 2, data.day());
    digitos(3, 2, data.month());
    digitos(6, 4, data.year());
    return texto;
}

// `tabela` and `coluna` are stored as references, so the caller's strings must outlive the
// `Campo`.
Campo::Campo(FamiliaCadastro& f, ServicosConversao& c, View* v, const QString& t,
             const QString& col)
    : familia(f), conversor(c), e(c.estado()), m(c.modulos()), visao(v), tabela(t), coluna(col) {}

QString Campo::texto(const QString& nome) const {
    return visao ? visao->text(nome) : QString();
}

void escreveSeDifere(View& v, const QString& nome, const QString& novo) {
    // The name is qualified to reach the field-level version in `zv`, not this overload.
    zv::escreveSeDifere(v.field(nome), novo);
}

void Campo::escreve(const QString& nome, const QString& novo) {
    if (visao) escreveSeDifere(*visao, nome, novo);
}

void Campo::sempre(const QString& nome, const QString& novo) {
    if (visao) visao->setText(nome, novo);
}

void Campo::data() {
    Trata_DATA(e);
}

bool Campo::valor(int implicitas, int decimais, const QString& nome) {
    // For example, "123456" with two implied decimals is 1234.56, then shown with `decimais`
    // places.
    e.Campo_Convertido = Formata_Numero(Recebe_Valor(e.Campo_Lido, implicitas), decimais);
    return ajusta(nome);
}

bool Campo::ajusta(const QString& nome) {
    // An empty name means the rule's own column.
    const QString alvo = nome.isEmpty() ? coluna : nome;
    const QString numero = e.Campo_Convertido;
    // Without a view the number is not fitted and counts as present.
    if (!visao) return true;
    const QString ajustado = ajustaNumero(numero, visao->field(alvo).size());
    // A null result means the number does not fit. It is reported with the raw line and marked
    // handled, so the generic write leaves the field as it was.
    if (ajustado.isNull()) {
        conversor.Grava_ArqErr(QStringLiteral("(%1) Valor %2 não cabe em %3.%4 (%5 posições)")
                                   .arg(e.Campo_Bruto, numero, tabela, alvo)
                                   .arg(visao->field(alvo).size()));
        trata();
        return false;
    }
    // The fitted text becomes both the working value and the converted value.
    e.Campo_Convertido = e.Campo_Lido = ajustado;
    return true;
}

void Campo::espelhaNoCadastro(const QString& nome, const QString& novo) {
    View& cadastro = m.cad.zvccad();
    ds::ClientDataSet& d = cadastro.data();
    const bool proprio = cadastro.text(QStringLiteral("CODEMP")) == e.Codigo_Empresa.str() &&
                         cadastro.text(QStringLiteral("CODCAD")) == e.Codigo_Cadastro.str();
    const bool escrevendo = d.state() == ds::State::Edit || d.state() == ds::State::Insert;
    // When this employee's row is already being edited, it is written directly and left for its
    // writer to post.
    if (proprio && escrevendo) {
        escreveSeDifere(cadastro, nome, novo);
        return;
    }
    QString retorno;
    if (!proprio) {
        cadastro.acessa(acesso::Localiza, {e.Codigo_Empresa, e.Codigo_Cadastro}, retorno);
        // If the employee's row cannot be located, nothing is written and nothing is reported.
        if (retorno != Sigla("OK")) return;
    }
    // The comparison uses the value cut to the field's width, so a longer value equal up to that
    // width causes no edit.
    if (cadastro.text(nome) == novo.left(cadastro.field(nome).size())) return;
    cadastro.acessa(acesso::Edita, {}, retorno);
    cadastro.setText(nome, novo);
    cadastro.acessa(acesso::Posta, {}, retorno);
}

RegraCampo regraCampo(const QString& tabela, const QString& coluna) {
    // By table, then by column ("*": every column of the table without a
    // rule of its own); no text is made per field.
    struct DaTabela {
        QHash<QString, RegraCampo> colunas;
        RegraCampo todas = nullptr;
    };
    // The table is built on the first call only; later calls just look up.
    static const QHash<QString, DaTabela> regras = [] {
        QHash<QString, DaTabela> h;
        for (const auto& grupo : {regrasRegistro(), regrasRescisao(), regrasFamilia()})
            for (const RegraColuna& r : grupo) {
                // `h[]` creates the table's entry. A later rule for the same column, or a later
                // "*", replaces the earlier one.
                DaTabela& t = h[QLatin1String(r.tabela)];
                if (qstrcmp(r.coluna, "*") == 0)
                    t.todas = r.regra;
                else
                    t.colunas.insert(QLatin1String(r.coluna), r.regra);
            }
        return h;
    }();
    const auto t = regras.constFind(tabela);
    if (t == regras.constEnd()) return nullptr;
    // A missing column gives `nullptr` from `value()`, so the column's own rule wins over "*".
    if (RegraCampo r = t->colunas.value(coluna)) return r;
    return t->todas;
}

}  // namespace zv::cadastro
