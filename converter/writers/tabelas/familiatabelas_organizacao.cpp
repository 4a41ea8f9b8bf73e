// The special fields of the five organisation levels (departments, sectors,
// sections, cost centres, service takers): their base tables, their "2"
// tables of social-security data per year-month, whose social-security
// columns only the service takers keep, and their "3" description lines.
#include "converter/writers/tabelas/familiatabelas.h"
#include "converter/writers/tabelas/regrastabelas.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

namespace tabelas {

QString sfptprOrganizacao(const QString& valor) {
    static const Troca tabela[] = {{"0", "1"}, {"1", "2"}, {"2", "3"}};
    for (const Troca& t : tabela)
        if (valor == QLatin1String(t.de)) return QLatin1String(t.para);
    return QStringLiteral("0");
}

QString sfpempTomador(const QString& valor, const QString& SFPREC) {
    if (emMaiusculas(valor) != Sigla("T")) return QStringLiteral("0");
    return SFPREC == Sigla("155") ? QStringLiteral("2") : QStringLiteral("1");
}

}  // namespace tabelas

namespace {

// The columns examined first, whatever the level: how the service taker's
// "2" table converts them (the other levels leave them empty, but for
// SFPTPR and GPSFAP, which every level converts).
enum class Primeira : quint8 {
    Zeros,       // zero-filled to `largura`; all zeros is empty
    Percentual,  // two implied decimals, kept; zero is empty
    SFPEMP,      // the service taker's SFPEMP
    SFPTPR,      // every level
    FAP,         // every level: four implied decimals, kept
    Vazia,       // every level: emptied
};
struct ColunaPrimeira {
    Sigla coluna;
    Primeira regra;
    int largura = 0;
};
constexpr ColunaPrimeira kPrimeiraLista[] = {
    {"SFPREC", Primeira::Zeros, 3}, {"SFPEMP", Primeira::SFPEMP},
    {"GPSPGT", Primeira::Zeros, 4}, {"GPSFPA", Primeira::Zeros, 3},
    {"GPSTER", Primeira::Zeros, 4}, {"GPSACI", Primeira::Percentual},
    {"SFPTPR", Primeira::SFPTPR},   {"GPSFAP", Primeira::FAP},
    {"TABSAL", Primeira::Vazia},    {"TABVER", Primeira::Vazia},
    {"TABBEN", Primeira::Vazia},    {"TABCFG", Primeira::Vazia},
    {"TABCNT", Primeira::Vazia},    {"TABFER", Primeira::Vazia},
    {"TABORG", Primeira::Vazia},    {"TABTOM", Primeira::Vazia},
};

const ColunaPrimeira* primeira(const QString& coluna) {
    for (const ColunaPrimeira& c : kPrimeiraLista)
        if (coluna == c.coluna) return &c;
    return nullptr;
}

}  // namespace

void FamiliaTabelas::Trata_ZVTORG(const QString& tabela, const QString& campo) {
    QString& lido = e_.Campo_Lido;
    if (const ColunaPrimeira* c = primeira(campo)) {
        const bool tomador = tabela == Sigla("ZVTTOM2");
        switch (c->regra) {
            case Primeira::SFPTPR:
                lido = tabelas::sfptprOrganizacao(lido);
                break;
            case Primeira::FAP:
                if (lido == Sigla("020202")) lido = QStringLiteral("000000");
                lido = tabelas::numeroFonte(lido, 4, 4);
                numeroGenerico(tabela, campo, lido);
                return;
            case Primeira::Vazia:
                lido.clear();
                break;
            case Primeira::Zeros:
                if (tomador) {
                    lido = Completa_Zeros(lido, c->largura);
                    if (lido == QString(c->largura, u'0')) lido.clear();
                }
                break;
            case Primeira::Percentual:
                if (tomador) {
                    lido = tabelas::numeroFonte(lido, 2, 2);
                    if (lido == Sigla("0,00")) lido.clear();
                    numeroGenerico(tabela, campo, lido);
                    return;
                }
                break;
            case Primeira::SFPEMP:
                // The SFPREC the row holds as this field is reached.
                if (tomador)
                    lido = tabelas::sfpempTomador(lido, texto(tabela, QStringLiteral("SFPREC")));
                break;
        }
        // The other levels keep none of the service taker's columns.
        const bool todas = c->regra == Primeira::SFPTPR || c->regra == Primeira::Vazia;
        e_.Campo_Convertido = tomador || todas ? lido : QString();
        return;
    }

    const QChar nivel = tabela.at(tabela.size() - 1);
    if (nivel == u'3') {
        linhaDescricao(tabela, campo);
    } else if (nivel == u'2') {
        escreve(tabela, campo, lido);
        e_.Campo_Tratado = true;
    } else if (campo == Sigla("TIPINS")) {
        tipoInscricao(tabela, false);
    } else if (campo == Sigla("TELEFO")) {
        telefone(tabela);
    } else if (campo == Sigla("NUMCEP")) {
        cep(tabela);
    } else {
        escreve(tabela, campo, lido);
        e_.Campo_Tratado = true;
    }
}

}  // namespace zv
