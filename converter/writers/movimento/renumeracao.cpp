/*
 * Rewrites a line's company and employee codes by fixed per-company rules, and maps a company to
 * the companies it is split into. renumeraCadastro chooses its rule by the range of the company
 * code. empresaGps and copiasFolha both look the company up in kDivisoes: the first takes only the
 * first copy, the second takes all copies in order.
 */
#include "converter/writers/movimento/renumeracao.h"

#include <QLatin1StringView>

#include "general/sigla.h"

namespace zv::renumeracao {

namespace {

using L = QLatin1StringView;

// Companies of the DOS edition the Windows edition splits: the company a
// social-security row goes to, then every company that gets the payroll
// masters (the first is the same).
struct Divisao {
    L empresa;
    // Up to six copies; the slots a row leaves out stay empty, and copiasFolha skips them.
    L copias[6];
};
constexpr Divisao kDivisoes[] = {
    {L("1001"), {L("0011"), L("0012"), L("0013"), L("0014"), L("0015"), L("0016")}},
    {L("1003"), {L("0031"), L("0032")}},
    {L("1007"), {L("0071"), L("0072"), L("0073"), L("0074")}},
    {L("1011"), {L("0111"), L("0112")}},
    {L("1017"), {L("0171"), L("0172")}},
    {L("1019"), {L("0191"), L("0192")}},
    {L("1035"), {L("0351"), L("0352"), L("0353")}},
    {L("1037"), {L("0371"), L("0372")}},
    {L("1049"), {L("0491"), L("0492")}},
    {L("1075"), {L("0751"), L("0752")}},
    {L("1079"), {L("0791"), L("0792")}},
    {L("1081"), {L("0811"), L("0812"), L("0813")}},
};

// Linear search of kDivisoes; null when the company is not split.
const Divisao* divisao(const QString& empresa) {
    for (const Divisao& d : kDivisoes)
        if (empresa == d.empresa) return &d;
    return nullptr;
}

// Companies above 2000 whose employee codes lose their second digit and get
// a "0" before their fifth.
constexpr L kSegundoDigito[] = {
    L("2010"), L("2012"), L("2014"), L("2016"), L("2018"), L("2020"), L("2022"),
    L("2024"), L("2026"), L("2028"), L("2030"), L("2032"), L("2034"), L("2036"),
    L("2038"), L("2040"), L("2042"), L("2044"), L("2046"), L("2048"), L("2052"),
    L("2056"), L("2070"), L("2072"), L("4050"),
};

bool perdeSegundoDigito(const QString& empresa) {
    for (L e : kSegundoDigito)
        if (empresa == e) return true;
    return false;
}

}  // namespace

Codigos renumeraCadastro(const QString& empresa, const QString& cadastro) {
    Codigos c{empresa, cadastro};
    // These are string comparisons, which follow numeric order for codes of four digits.
    if (empresa > QLatin1StringView("2000")) {
        if (perdeSegundoDigito(empresa)) {
            // With company 2010, "1234567" loses its second digit to become "134567", then a "0"
            // goes in at index 4, giving "1345067". A code shorter than four characters gets the
            // "0" at its end.
            c.cadastro.remove(1, 1);
            c.cadastro.insert(qMin<qsizetype>(4, c.cadastro.size()), u'0');
        } else if (empresa == Sigla("2066")) {
            // Company 2066 drops the fourth character and is prefixed with "0", capped at 10
            // characters: "1234567" becomes "0123567".
            c.cadastro.remove(3, 1);
            c.cadastro = (u'0' + c.cadastro).left(10);
        }
    } else if (empresa > QLatin1StringView("1000")) {
        // The employee's code carries the company in its digits 2 to 4.
        c.empresa = u'0' + cadastro.mid(1, 3);
        // The company taken from the digits is kept even when no rule below matches. Only three
        // companies are renumbered, and their employee codes are rebuilt from the new company plus
        // digits 5 to 7. "1101234" gives company "0101", then "0111", and employee "0111234".
        const QString nova = c.empresa == Sigla("0101")   ? QStringLiteral("0111")
                             : c.empresa == Sigla("0102") ? QStringLiteral("0112")
                             : c.empresa == Sigla("0100") ? QStringLiteral("0971")
                                                          : QString();
        if (!nova.isEmpty()) {
            c.empresa = nova;
            c.cadastro = nova + cadastro.mid(4, 3);
        }
    }
    return c;
}

QString empresaGps(const QString& empresa, const QString& tomador) {
    // A real service taker wins over the company, with two takers moved to new codes.
    if (!tomador.isEmpty() && tomador != Sigla("0000")) {
        if (tomador == Sigla("0102")) return QStringLiteral("0112");
        if (tomador == Sigla("0045")) return QStringLiteral("0451");
        return tomador;
    }
    const Divisao* d = divisao(empresa);
    return d ? QString(d->copias[0]) : empresa;
}

QStringList copiasFolha(const QString& empresa) {
    QStringList copias;
    if (const Divisao* d = divisao(empresa))
        for (L c : d->copias)
            if (!c.isEmpty()) copias << QString(c);
    return copias;
}

}  // namespace zv::renumeracao
