/*
 * Text helpers: ASCII digit and case tests, strict number parsing, zero filling, blank trimming,
 * selection-list matching and the CPF and CNPJ masks. A digit is always one of the ASCII "0" to
 * "9", never another Unicode digit. A text that does not parse raises ConversionError quoting the
 * text as given. Checa_Selecao builds on listPart, bound, Completa_Zeros and leInteiro.
 */
#include "general/xxuger.h"

#include <initializer_list>
#include <utility>

#include "general/sigla.h"

namespace zv {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

namespace {

[[noreturn]] void notANumber(const QString& texto) {
    throw ConversionError::notANumber(texto);
}

// The part of a selection list from position i up to the next "," or "-";
// i is left on that separator (or at the end).
QString listPart(const QString& list, qsizetype& i) {
    const qsizetype start = i;
    while (i < list.size() && list.at(i) != u',' && list.at(i) != u'-')
        ++i;
    return list.mid(start, i - start);
}

// A bound of a selection list: at most 9 characters of the part, its digits
// read as a number.
qint64 bound(const QString& part) {
    // Completa_Zeros keeps only the digits, so "1a2" reads as 12 and a part without digits as 0.
    return Completa_Zeros(part.left(kLeituraParteSelecao), kLeituraParteSelecao).toLongLong();
}

}  // namespace

ConversionError ConversionError::notANumber(const QString& texto) {
    return ConversionError(QStringLiteral("'%1' não é um número válido").arg(texto));
}

ConversionError ConversionError::notADate(const QString& texto) {
    return ConversionError(QStringLiteral("'%1' não é uma data válida").arg(texto));
}

QString emMaiusculas(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    return r;
}

qint64 leInteiro(const QString& texto) {
    const QString t = texto.trimmed();
    qsizetype i = (t.startsWith(u'+') || t.startsWith(u'-')) ? 1 : 0;
    // A lone sign raises; the digit loop then rejects inner blanks and decimal points, and
    // toLongLong rejects values beyond qint64. Example: " -42 " gives -42, "1 2" raises.
    if (i == t.size()) notANumber(texto);
    for (; i < t.size(); ++i)
        if (!isDigit(t.at(i))) notANumber(texto);
    bool ok = false;
    const qint64 valor = t.toLongLong(&ok);
    if (!ok) notANumber(texto);
    return valor;
}

double leNumero(const QString& texto) {
    // Checked by hand and handed to QString::toDouble (which never uses the
    // locale) with the decimal comma turned into a point.
    const QString t = texto.trimmed();
    QString c;
    c.reserve(t.size());
    qsizetype i = 0;
    const auto sinal = [&] {
        if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-')) c += t.at(i++);
    };
    const auto digitos = [&] {
        int n = 0;
        for (; i < t.size() && isDigit(t.at(i)); ++i, ++n)
            c += t.at(i);
        return n;
    };
    sinal();
    int mantissa = digitos();
    if (i < t.size() && t.at(i) == u',') {
        c += u'.';
        ++i;
        mantissa += digitos();
    }
    // The count covers digits on both sides of the comma, so ",5" gives 0.5 while "," alone or "-"
    // raises. Example: "-1,5e3" becomes "-1.5e3", that is -1500; "1.5" raises because a point is
    // not accepted.
    if (mantissa == 0) notANumber(texto);
    if (i < t.size() && (t.at(i) == u'e' || t.at(i) == u'E')) {
        c += u'e';
        ++i;
        sinal();
        // An exponent mark must be followed by at least one digit after its optional sign: "1e"
        // and "1e+" raise.
        if (digitos() == 0) notANumber(texto);
    }
    if (i != t.size()) notANumber(texto);
    bool ok = false;
    const double valor = c.toDouble(&ok);
    if (!ok) notANumber(texto);
    return valor;
}

QString Completa_Zeros(const QString& texto, int largura) {
    if (largura <= 0) return {};
    QString r(largura, u'0');
    qsizetype livre = largura;
    for (qsizetype i = texto.size() - 1; i >= 0 && livre > 0; --i)
        if (isDigit(texto.at(i))) r[--livre] = texto.at(i);
    return r;
}

QString sn(bool marcado) {
    return marcado ? kSim : kNao;
}

QString Extrai_Digitos(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (isDigit(c)) r += c;
    return r;
}

bool So_Numeros(const QString& texto) {
    for (QChar c : texto)
        if (!isDigit(c)) return false;
    return true;
}

bool digitosEBrancos(const QString& texto) {
    for (QChar c : texto)
        if (!isDigit(c) && c != u' ') return false;
    return true;
}

namespace {

bool branco(QChar c, Brancos quais) {
    // Espacos counts only the blank; otherwise every code up to the blank, control characters
    // included, counts as blank.
    return quais == Brancos::Espacos ? c == u' ' : c <= u' ';
}

}  // namespace

QStringView semBrancosNoFim(QStringView texto, Brancos quais) {
    qsizetype fim = texto.size();
    while (fim > 0 && branco(texto.at(fim - 1), quais))
        --fim;
    // The view points into the caller's text, which must outlive it.
    return texto.left(fim);
}

QStringView semBrancosNasPontas(QStringView texto, Brancos quais) {
    const QStringView semFim = semBrancosNoFim(texto, quais);
    qsizetype inicio = 0;
    while (inicio < semFim.size() && branco(semFim.at(inicio), quais))
        ++inicio;
    return semFim.sliced(inicio);
}

QString Corta_Separador(const QString& texto) {
    qsizetype end = texto.indexOf(u'.');
    // A "." wins over a blank even when the blank comes first: "Abc Def.GRU" gives "Abc Def".
    if (end < 0) end = texto.indexOf(u' ');
    return end < 0 ? texto : texto.left(end);
}

bool Checa_Selecao(const QString& codigo, const QString& lista) {
    const QString l = lista.isEmpty() ? QStringLiteral("GERAL") : lista;
    if (l == Sigla("GERAL")) return true;
    // An empty list means "GERAL" (matched in upper case only) and an empty code reads as 0; a
    // code that is not a whole number raises.
    const qint64 c = leInteiro(codigo.isEmpty() ? QStringLiteral("0") : codigo);

    qsizetype i = 0;
    while (i < l.size()) {
        const QString item = listPart(l, i);
        const bool range = i < l.size() && l.at(i) == u'-';
        if (i < l.size()) ++i;
        if (item.isEmpty()) continue;
        const qint64 low = bound(item);
        qint64 high = low;
        if (range) {
            const QString upper = listPart(l, i);
            if (i < l.size()) ++i;
            // Example: "1-5,9" with code 9 tries 1 to 5, then 9 to 9, and matches. Empty items
            // from ",," are skipped, "3-" with no upper bound means only 3, and a leading "-5" is
            // read as the single code 5.
            if (!upper.isEmpty()) high = bound(upper);
        }
        if (low <= c && c <= high) return true;
    }
    return false;
}

namespace {

// The digits of `texto` zero-filled to their width, with each separator
// placed before the digit at its position: one text made at once.
QString mascara(const QString& texto, int largura,
                std::initializer_list<std::pair<int, char16_t>> separadores) {
    const QString z = Completa_Zeros(texto, largura);
    QString r;
    r.reserve(largura + qsizetype(separadores.size()));
    int de = 0;
    for (const auto& [antes, separador] : separadores) {
        r.append(QStringView(z).sliced(de, antes - de)).append(QChar(separador));
        de = antes;
    }
    // Separator positions must rise and stay within the width. Example: Formata_CPF("12345678901")
    // gives "123.456.789-01", Formata_CNPJ("12345678000199") gives "12.345.678/0001-99".
    return r.append(QStringView(z).sliced(de));
}

}  // namespace

QString Formata_CNPJ(const QString& texto) {
    return mascara(texto, 14, {{2, u'.'}, {5, u'.'}, {8, u'/'}, {12, u'-'}});
}

QString Formata_CPF(const QString& texto) {
    return mascara(texto, 11, {{3, u'.'}, {6, u'.'}, {9, u'-'}});
}

}  // namespace zv
