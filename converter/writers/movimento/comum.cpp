/*
 * Helpers the movement writers share for checking, converting and writing the fixed-width amounts
 * of the current line. A line is checked with colunaIlegivel, through valorLegivel or
 * entradasLegiveis, before anything is written. Its amounts are then converted by valor and
 * written by escreveNumero, which reports any number that does not fit. Run state such as
 * Campo_Bruto is set in place, so it must hold the raw text before a write that may be reported.
 */
#include "converter/writers/movimento/comum.h"

#include <algorithm>

#include "converter/engine/conversoes.h"
#include "converter/engine/leituras.h"
#include "converter/engine/pipeline.h"
#include "converter/engine/runstate.h"
#include "converter/engine/servicos.h"
#include "database/view.h"
#include "general/decimal.h"
#include "general/xxuger.h"

namespace zv::movimento {

// Formata_Numero(Recebe_Valor(digitos, lidos), escritos) in one pass, as a
// run reads three amounts for every row: a character that is not a digit
// counts as "0", the whole part loses its leading zeros and gains a "." every
// three digits, the decimals are cut or filled with "0".
QString valor(const QString& digitos, int lidos, int escritos) {
    // Implied decimals outside 1 to 6 count as none, and a negative written count counts as none.
    const qsizetype casas = lidos >= 1 && lidos <= 6 ? lidos : 0;
    const qsizetype decimais = std::max(escritos, 0);
    const qsizetype n = digitos.size();
    const qsizetype inteiros = n - casas;  // below zero: more decimals than digits
    const auto digito = [&](qsizetype i) {
        const QChar c = i >= 0 && i < n ? digitos.at(i) : QChar(u'0');
        return isDigit(c) ? c : QChar(u'0');
    };
    // Example: "000123456" read and written with 2 decimals gives inteiros 7. The three leading
    // zeros are skipped, a dot goes before the third whole digit from the end, and the result is
    // "1.234,56". For "5", inteiros is -1 and positions outside the text read as "0", so the
    // result is "0,05".
    qsizetype primeiro = 0;
    while (primeiro < inteiros && digito(primeiro) == u'0')
        ++primeiro;
    QString r;
    r.reserve(std::max<qsizetype>(inteiros - primeiro, 1) * 4 / 3 + decimais + 2);
    // An empty or all-zero whole part still writes a single 0.
    if (primeiro >= inteiros) r += u'0';
    for (qsizetype i = primeiro; i < inteiros; ++i) {
        if (i > primeiro && (inteiros - i) % 3 == 0) r += u'.';
        r += digito(i);
    }
    if (decimais > 0) {
        r += u',';
        // Decimals beyond those read are filled with 0; writing fewer than were read cuts off the
        // last ones.
        for (qsizetype k = 0; k < decimais; ++k)
            r += k < casas ? digito(inteiros + k) : QChar(u'0');
    }
    return r;
}

int colunaIlegivel(const QString& linha, int inicio, int tamanho) {
    const QStringView texto = QStringView(linha).mid(inicio, tamanho);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar ch = texto[i];
        // Blanks pass, and a "#" passes only at the last position. mid cuts a range past the
        // line's end short, so that part is not checked.
        if (!isDigit(ch) && ch != u' ' && (ch != u'#' || i != texto.size() - 1))
            return static_cast<int>(inicio + i + 1);
    }
    return 0;
}

void relataIlegivel(ServicosConversao& c, const QString& campo, int coluna) {
    // Goes back to 0-based to tell a NUL character from any other.
    const bool nulo = c.estado().Linha_Atual.at(coluna - 1).isNull();
    c.Grava_ArqErr(
        QStringLiteral("Campo %1 contém caractere %2 na coluna %3 - linha ignorada")
            .arg(campo, nulo ? QStringLiteral("nulo (NUL)") : QStringLiteral("não numérico"))
            .arg(coluna));
}

bool valorLegivel(ServicosConversao& c, const QString& campo, int inicio, int tamanho) {
    const int coluna = colunaIlegivel(c.estado().Linha_Atual, inicio, tamanho);
    if (coluna > 0) relataIlegivel(c, campo, coluna);
    return coluna == 0;
}

int entradasLegiveis(ServicosConversao& c, int tamanho, int valores) {
    RunState& e = c.estado();
    // A partial entry at the line's end is not counted: a 130-character line with entries of 62
    // holds 2.
    const int entradas = std::min<int>(9, static_cast<int>(e.Linha_Atual.size() / tamanho));
    for (int n = 1; n <= entradas; ++n)
        for (const ValorMovimento& m : kValoresMovimento) {
            // With entries of 62 and amounts 37 in, VALVER of entry 2 starts at 62 + 37 + 24 =
            // 123.
            const int inicio = (n - 1) * tamanho + valores + m.desloc;
            const int coluna = colunaIlegivel(e.Linha_Atual, inicio, m.tamanho);
            if (coluna == 0) continue;
            relataIlegivel(c, QStringLiteral("%1 do lançamento %2").arg(m.coluna).arg(n), coluna);
            // The first unreadable amount ends the check, so no entry of the line gets written.
            e.Processar_Linha = false;
            return 0;
        }
    return entradas;
}

void escreveValores(ServicosConversao& c, View& v, int inicio,
                    const std::array<ds::Field*, 3>& campos) {
    RunState& e = c.estado();
    for (size_t i = 0; i < kValoresMovimento.size(); ++i) {
        const ValorMovimento& m = kValoresMovimento[i];
        // Campo_Bruto holds the raw text so that a report from escreveNumero names it.
        e.Campo_Bruto = e.Linha_Atual.mid(inicio + m.desloc, m.tamanho);
        escreveNumero(c, v, *campos[i], valor(e.Campo_Bruto, m.decimais, m.decimais));
    }
}

void leVerba(ServicosConversao& c, int inicio) {
    RunState& e = c.estado();
    e.Codigo_Verba = e.Linha_Atual.mid(inicio, 4);
    e.Campo_Bruto = e.Codigo_Verba;
    // Compared as text: an empty code, a zero code or one starting with a blank is left
    // untranslated.
    if (e.Codigo_Verba > QStringLiteral("0000"))
        e.Codigo_Verba = c.pipeline().Converte_DePara(QStringLiteral("CODVER"), e.Codigo_Verba);
}

bool verbaEncontrada(ServicosConversao& c) {
    c.leituras().Ler_Verba();
    RunState& e = c.estado();
    if (!e.Verba_Encontrada)
        c.Grava_ArqErr(u'(' + e.Campo_Bruto + QStringLiteral(") Verba ") + e.Codigo_Verba +
                       QStringLiteral(" Não Encontrada"));
    return e.Verba_Encontrada;
}

bool escreveNumero(ServicosConversao& c, View& v, const QString& coluna, const QString& numero) {
    return escreveNumero(c, v, v.field(coluna), numero);
}

bool escreveNumero(ServicosConversao& c, View& v, ds::Field& campo, const QString& numero) {
    const QString ajustado = ajustaNumero(numero, campo.size());
    // A null result from ajustaNumero means the number cannot fit the field's width.
    if (ajustado.isNull()) {
        RunState& e = c.estado();
        c.Grava_ArqErr(u'(' + e.Campo_Bruto + QStringLiteral(") Valor ") + numero +
                       QStringLiteral(" não cabe em ") + v.def().table + u'.' + campo.fieldName());
        return false;
    }
    if (campo.asString() != ajustado) campo.setAsString(ajustado);
    return true;
}

bool restrita(View& v, const QStringList& valores) {
    // A closed dataset never counts as restricted, so the writer opens it.
    if (!v.data().active()) return false;
    const sql::Params& p = v.query().params();
    if (p.size() != valores.size()) return false;
    for (qsizetype i = 0; i < p.size(); ++i)
        if (p[i].value != valores[i]) return false;
    return true;
}

}  // namespace zv::movimento
