/*
 * Turns field texts from the DOS export into the target text forms: pure functions of their input
 * come first, and the Trata_ wrappers at the end feed them from the run state's current field
 * values and store the results back. Date parts are compared as text, so character order, not
 * numeric value, decides every range check. A date or postal code a wrapper cannot read is
 * reported through the run state's avisaValor callback, when one is set, and is then converted as
 * an empty value.
 */
#include "converter/engine/conversoes.h"

#include <QDate>

#include "converter/engine/runstate.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

namespace {

// Text order, as the DOS edition compared its two-digit date parts.
bool above(const QString& a, const char* b) {
    return QString::compare(a, QLatin1String(b)) > 0;
}
bool below(const QString& a, const char* b) {
    return QString::compare(a, QLatin1String(b)) < 0;
}

// Strips only the leading characters that are in the set and stops at the first one that is not:
// "00 12" with "0 " gives "12".
QString withoutLeading(const QString& texto, const QString& chars) {
    qsizetype i = 0;
    while (i < texto.size() && chars.contains(texto.at(i)))
        ++i;
    return texto.mid(i);
}

QString withoutLeadingBlanks(const QString& texto) {
    return withoutLeading(texto, QStringLiteral(" "));
}

bool allZeros(const QString& texto) {
    for (QChar c : texto)
        if (c != u'0') return false;
    return true;
}

bool leapYear(const QString& ano) {
    return ano.size() == 4 && So_Numeros(ano) && QDate::isLeapYear(ano.toInt());
}

}  // namespace

QString Recebe_Valor(const QString& texto, int decimais) {
    if (texto.isEmpty()) return {};
    const bool negativo = texto.endsWith(u'#');
    QString digitos;
    digitos.reserve(texto.size());
    // Worked example: "0001234#" with 2 decimals becomes "00012340" here, then "12340" once its
    // leading zeros are gone, and splits into "123" and "40", giving "-123,4".
    for (QChar c : texto)
        digitos += isDigit(c) ? c : QChar(u'0');

    qsizetype primeiro = 0;
    while (primeiro < digitos.size() && digitos.at(primeiro) == u'0')
        ++primeiro;
    digitos = digitos.mid(primeiro);
    // An all-zero value gives "0" with no sign, even when it ends in "#".
    if (digitos.isEmpty()) return QStringLiteral("0");

    const int casas = decimais >= 1 && decimais <= 6 ? decimais : 0;
    // Fewer digits than decimals are padded so the integer part is never empty: "5" with 2
    // decimals becomes "005", giving "0,05".
    if (digitos.size() <= casas) digitos = digitos.rightJustified(casas + 1, u'0');
    QString inteiro = digitos.left(digitos.size() - casas);
    QString fracao = digitos.right(casas);
    while (fracao.endsWith(u'0'))
        fracao.chop(1);
    QString r = fracao.isEmpty() ? inteiro : inteiro + u',' + fracao;
    return negativo ? u'-' + r : r;
}

Data converteData(const QString& aaaammdd) {
    QString v = aaaammdd;
    // Empty, "00" to "0000000", and anything that sorts below "0000000" ("0",
    // a value beginning with a blank) is no date.
    if (v.isEmpty() || (v.size() <= 7 && allZeros(v)) || below(v, "0000000"))
        v = QStringLiteral("00000000");
    // A value shortened by the capture (trailing blanks removed) lacks its
    // last parts: they count as zero and are completed below.
    if (v.size() < 8) v = v.leftJustified(8, u'0');

    Data d{v.mid(6, 2), v.mid(4, 2), v.mid(0, 4)};
    // The order of the fills matters, because each one sees the parts filled before it: "00000500"
    // has its day set to 01 (the month is set), and then the year becomes 1900 because the day is
    // now above 00, giving 01/05/1900.
    if (d.dia == Sigla("00") && (above(d.mes, "00") || above(d.ano, "0000")))
        d.dia = QStringLiteral("01");
    if (d.mes == Sigla("00") && (above(d.dia, "00") || above(d.ano, "0000")))
        d.mes = QStringLiteral("01");
    if (d.ano == Sigla("0000") && (above(d.dia, "00") || above(d.mes, "00")))
        d.ano = QStringLiteral("1900");

    // A month above "12" is lowered to "12". A month of "00" is in neither list below, so its day
    // is not clamped.
    if (above(d.mes, "12")) d.mes = QStringLiteral("12");

    static const QStringList trinta = {"04", "06", "09", "11"};
    static const QStringList trintaEUm = {"01", "03", "05", "07", "08", "10", "12"};
    const auto clamp = [&](const char* ultimo) {
        if (above(d.dia, ultimo))
            d.dia = QLatin1String(ultimo);
        else if (below(d.dia, "01"))
            d.dia = QStringLiteral("01");
    };
    if (trinta.contains(d.mes)) {
        clamp("30");
    } else if (trintaEUm.contains(d.mes)) {
        clamp("31");
    } else if (d.mes == Sigla("02")) {
        // "20230231" is lowered to 29 and then to 28, because 2023 is not a leap year. A year that
        // is not four digits never counts as a leap year.
        if (above(d.dia, "29")) d.dia = QStringLiteral("29");
        if (above(d.dia, "28") && !leapYear(d.ano)) d.dia = QStringLiteral("28");
    }
    return d;
}

bool dataLegivel(const QString& aaaammdd) {
    return aaaammdd.isEmpty() || below(aaaammdd, "0000000") || So_Numeros(aaaammdd);
}

QString converteValor(const QString& texto) {
    return Formata_Numero(Recebe_Valor(texto, 2), 2);
}

Telefone separaTelefone(const QString& texto) {
    // Leading zeros and blanks are removed first, so a trunk-prefix zero never reaches the area
    // code: "0(11)5555-1234" gives "11" and "5555-1234".
    const QString t = withoutLeading(texto, QStringLiteral("0 "));
    Telefone r;
    if (!t.isEmpty()) {
        const qsizetype abre = t.indexOf(u'(');
        const qsizetype fecha = t.indexOf(u')');
        if (abre >= 0 && fecha >= 0) {
            if (fecha > abre) r.ddd = t.mid(abre + 1, fecha - abre - 1);
            r.numero = t.mid(fecha + 1);
        } else if (So_Numeros(t) && t.size() > 8) {
            r.ddd = t.left(2);
            r.numero = t.mid(2);
        } else if (t.size() > 9) {
            qsizetype sep = 0;
            // With no blank or hyphen the number comes out empty, and the fallback below applies.
            while (sep < t.size() && t.at(sep) != u' ' && t.at(sep) != u'-')
                ++sep;
            for (QChar c : t.left(sep))
                if (c != u'(' && c != u')' && c != u'[' && c != u']') r.ddd += c;
            r.numero = t.mid(sep + 1);
        }
    }
    r.ddd = withoutLeadingBlanks(r.ddd);
    r.numero = withoutLeadingBlanks(r.numero);
    // A number under seven characters discards any split and returns the original text,
    // unstripped, as the number.
    if (r.numero.size() < 7) r = Telefone{QString(), texto};
    return r;
}

Cep separaCep(const QString& texto) {
    Cep c;
    c.numero = texto.left(10);
    c.campo = withoutLeadingBlanks(texto);
    if (c.campo.isEmpty()) c.campo = QStringLiteral("00000-000");

    const qsizetype traco = c.campo.indexOf(u'-');
    // "01310-100" gives "01310" and "100". Any text before the hyphen is kept, up to ten
    // characters.
    if (traco >= 0) {
        c.numero = c.campo.left(traco).left(10);
        c.complemento = c.campo.mid(traco + 1, 3);
        return c;
    }
    // The length that chooses the form is the code's own, without blanks
    // around it.
    const QString cep = c.campo.trimmed();
    if (cep.size() <= 4) {
        c.numero = Completa_Zeros(cep, 5);
        c.complemento = QStringLiteral("000");
    } else if (cep.size() == 5) {
        c.numero = cep;
        c.complemento = QStringLiteral("000");
    } else if (cep.size() == 8) {
        c.numero = cep.left(5);
        c.complemento = cep.mid(5, 3);
    } else {
        // Any other length: from the digits alone, so the complement of an
        // earlier code never stays behind. Six or seven digits are a code
        // that lost its leading zeros: zero-filled to eight, then split.
        QString digitos = Extrai_Digitos(cep);
        // "1310100" is completed to eight digits before it is split.
        if (digitos.size() == 6 || digitos.size() == 7) digitos = Completa_Zeros(digitos, 8);
        if (digitos.size() >= 8) {
            c.numero = digitos.left(5);
            c.complemento = digitos.mid(5, 3);
        } else {
            c.numero = Completa_Zeros(digitos, 5);
            c.complemento = QStringLiteral("000");
        }
    }
    return c;
}

bool cepLegivel(const QString& texto) {
    for (QChar c : texto)
        if (c.isLetter()) return false;
    return true;
}

QString listaMeses(const QString& flags) {
    const QString f = flags.left(12);
    QString r;
    // Only an uppercase "S" includes a month, and flags after the twelfth are ignored:
    // "NSSNNNNNNNNS" gives "2-3,12".
    for (qsizetype i = 0; i < f.size(); ++i) {
        if (f.at(i) != u'S') continue;
        qsizetype ultimo = i;
        while (ultimo + 1 < f.size() && f.at(ultimo + 1) == u'S')
            ++ultimo;
        if (!r.isEmpty()) r += u',';
        r += QString::number(i + 1);
        if (ultimo > i) r += u'-' + QString::number(ultimo + 1);
        // Jumps to the end of the run, so its months are not listed again.
        i = ultimo;
    }
    // The list is cut to 25 characters, whatever it holds.
    return r.left(25);
}

namespace {
QString zeroFilledWhenDigits(const QString& codigo, int largura) {
    // An empty code, or one containing any non-digit, is returned as it stands.
    return !codigo.isEmpty() && So_Numeros(codigo) ? Completa_Zeros(codigo, largura) : codigo;
}
}  // namespace

QString completaBanco(const QString& codigo) {
    return zeroFilledWhenDigits(codigo, 4);
}

QString completaAgencia(const QString& codigo) {
    return zeroFilledWhenDigits(codigo, 5);
}

// ---- wrappers over the run state ----

namespace {

// A value the conversion cannot read, as an error of the line: the field,
// the value, where the field begins and what is written instead.
void valorInvalido(const RunState& e, const QString& valor, const QString& gravado) {
    // With no callback set, nothing is reported, but the caller still clears the value.
    if (!e.avisaValor) return;
    e.avisaValor(QStringLiteral("Campo %1 com valor inválido \"%2\" na coluna %3 - gravado como %4")
                     .arg(e.mapaCapturado, valor, QString::number(e.colunaCapturada), gravado));
}

}  // namespace

void Trata_DATA(RunState& e) {
    if (!dataLegivel(e.Campo_Lido)) {
        valorInvalido(e, e.Campo_Lido, QStringLiteral("data vazia (00/00/0000)"));
        // The cleared value goes through converteData as no date, giving 00/00/0000.
        e.Campo_Lido.clear();
    }
    const Data d = converteData(e.Campo_Lido);
    e.Campo_Convertido = d.texto();
    // Later steps of the field read the converted dd/mm/yyyy text, not the raw yyyymmdd.
    e.Campo_Lido = e.Campo_Convertido;
    e.Parte1 = d.dia;
    e.Parte2 = d.mes;
    e.Parte3 = d.ano;
}

void Trata_VALOR(RunState& e) {
    // Reads Campo_Convertido rather than Campo_Lido, so it converts whatever an earlier step left
    // there.
    e.Campo_Convertido = converteValor(e.Campo_Convertido);
    e.Campo_Lido = e.Campo_Convertido;
}

void Trata_TELEFO(RunState& e) {
    // Campo_Convertido itself is left untouched, and only the two parts are set.
    const Telefone t = separaTelefone(e.Campo_Convertido);
    e.Parte1 = t.ddd;
    e.Parte2 = t.numero;
}

void Trata_NUMCEP(RunState& e) {
    if (!cepLegivel(e.Campo_Convertido)) {
        valorInvalido(e, e.Campo_Convertido, QStringLiteral("CEP vazio (00000-000)"));
        e.Campo_Convertido.clear();
    }
    const Cep c = separaCep(e.Campo_Convertido);
    e.Campo_Convertido = c.campo;
    e.Numero_CEP = c.numero;
    e.Complemento_CEP = c.complemento;
}

void Trata_MESES(RunState& e) {
    e.Campo_Convertido = listaMeses(e.Campo_Convertido);
}

void Trata_ANOMES(RunState& e) {
    // "200406" gives "2004" and "06". A shorter value leaves its missing parts short or empty.
    e.Parte1 = e.Campo_Lido.mid(0, 4);
    e.Parte2 = e.Campo_Lido.mid(4, 2);
}

void Trata_CODBAN(RunState& e) {
    e.Campo_Lido = completaBanco(e.Campo_Lido);
}

void Trata_CODAGE(RunState& e) {
    e.Campo_Lido = completaAgencia(e.Campo_Lido);
}

}  // namespace zv
