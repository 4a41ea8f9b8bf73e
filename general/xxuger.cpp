#include "general/xxuger.h"

namespace zv {

namespace {

bool digito(QChar c) {
    return c >= u'0' && c <= u'9';
}

[[noreturn]] void naoNumero(const QString& texto) {
    throw ConversionError::notANumber(texto);
}

// The part of a selection list from position i up to the next "," or "-";
// i is left on that separator (or at the end).
QString parteDaLista(const QString& lista, qsizetype& i) {
    const qsizetype inicio = i;
    while (i < lista.size() && lista.at(i) != u',' && lista.at(i) != u'-')
        ++i;
    return lista.mid(inicio, i - inicio);
}

// A bound of a selection list: at most 9 characters of the part, its digits
// read as a number.
qint64 limite(const QString& parte) {
    return Completa_Zeros(parte.left(9), 9).toLongLong();
}

}  // namespace

ConversionError ConversionError::notANumber(const QString& texto) {
    return ConversionError(QStringLiteral("'%1' não é um número válido").arg(texto));
}

ConversionError ConversionError::notADate(const QString& texto) {
    return ConversionError(QStringLiteral("'%1' não é uma data válida").arg(texto));
}

QString Maiusculas(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    return r;
}

qint64 Le_Inteiro(const QString& texto) {
    const QString t = texto.trimmed();
    qsizetype i = (t.startsWith(u'+') || t.startsWith(u'-')) ? 1 : 0;
    if (i == t.size()) naoNumero(texto);
    for (; i < t.size(); ++i)
        if (!digito(t.at(i))) naoNumero(texto);
    bool ok = false;
    const qint64 valor = t.toLongLong(&ok);
    if (!ok) naoNumero(texto);
    return valor;
}

double Le_Numero(const QString& texto) {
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
        for (; i < t.size() && digito(t.at(i)); ++i, ++n)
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
    if (mantissa == 0) naoNumero(texto);
    if (i < t.size() && (t.at(i) == u'e' || t.at(i) == u'E')) {
        c += u'e';
        ++i;
        sinal();
        if (digitos() == 0) naoNumero(texto);
    }
    if (i != t.size()) naoNumero(texto);
    bool ok = false;
    const double valor = c.toDouble(&ok);
    if (!ok) naoNumero(texto);
    return valor;
}

QString Completa_Zeros(const QString& texto, int largura) {
    if (largura <= 0) return {};
    QString r(largura, u'0');
    qsizetype livre = largura;
    for (qsizetype i = texto.size() - 1; i >= 0 && livre > 0; --i)
        if (digito(texto.at(i))) r[--livre] = texto.at(i);
    return r;
}

QString Extrai_Digitos(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (digito(c)) r += c;
    return r;
}

bool So_Numeros(const QString& texto) {
    for (QChar c : texto)
        if (!digito(c)) return false;
    return true;
}

QString Corta_Separador(const QString& texto) {
    qsizetype fim = texto.indexOf(u'.');
    if (fim < 0) fim = texto.indexOf(u' ');
    return fim < 0 ? texto : texto.left(fim);
}

bool Checa_Selecao(const QString& codigo, const QString& lista) {
    const QString l = lista.isEmpty() ? QStringLiteral("GERAL") : lista;
    if (l == u"GERAL") return true;
    const qint64 c = Le_Inteiro(codigo.isEmpty() ? QStringLiteral("0") : codigo);

    qsizetype i = 0;
    while (i < l.size()) {
        const QString item = parteDaLista(l, i);
        const bool faixa = i < l.size() && l.at(i) == u'-';
        if (i < l.size()) ++i;
        if (item.isEmpty()) continue;
        const qint64 baixo = limite(item);
        qint64 alto = baixo;
        if (faixa) {
            const QString fim = parteDaLista(l, i);
            if (i < l.size()) ++i;
            if (!fim.isEmpty()) alto = limite(fim);
        }
        if (baixo <= c && c <= alto) return true;
    }
    return false;
}

QString Formata_CNPJ(const QString& texto) {
    const QString z = Completa_Zeros(texto, 14);
    return z.left(2) + u'.' + z.mid(2, 3) + u'.' + z.mid(5, 3) + u'/' + z.mid(8, 4) + u'-' +
           z.mid(12, 2);
}

QString Formata_CPF(const QString& texto) {
    const QString z = Completa_Zeros(texto, 11);
    return z.left(3) + u'.' + z.mid(3, 3) + u'.' + z.mid(6, 3) + u'-' + z.mid(9, 2);
}

}  // namespace zv
