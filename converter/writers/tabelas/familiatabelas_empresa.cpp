// The special fields of the companies: their register (ZVTEMP), their
// parameters per year-month (ZVTEMP2) and their description lines (ZVTEMP3);
// the registration type and mask, which the organisation levels share.
#include "converter/engine/conversoes.h"
#include "converter/writers/tabelas/familiatabelas.h"
#include "converter/writers/tabelas/regrastabelas.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

namespace tabelas {

namespace {

// Returns the `para` of the first pair whose `de` equals the value exactly, or `outro` when none
// does, including for an empty value. For example, sfpempEmpresa("c") upper-cases the value to
// "C", which gives "2".
QString troca(std::initializer_list<Troca> tabela, const QString& valor, const char* outro) {
    for (const Troca& t : tabela)
        if (valor == QLatin1String(t.de)) return QLatin1String(t.para);
    return QLatin1String(outro);
}

// The registration type: the first row whose type and numbers match
// decides; any other type stays as given.
enum class Numero : quint8 { Qualquer, Vazio, Preenchido };
// `tipo` is compared exactly, while each number rule tests whether that number is empty.
struct RegraTipo {
    const char* tipo;
    Numero NUMINS;
    Numero NUMCEI;
    const char* resultado;
};
// The rows are tried in order. Type "" with NUMINS empty and NUMCEI filled gives "2". Type "" with
// both filled also gives "2", because the first row accepts any NUMINS. Type "" with both empty
// matches no row and stays "".
const RegraTipo kTiposInscricao[] = {
    {"", Numero::Qualquer, Numero::Preenchido, "2"},
    {"", Numero::Preenchido, Numero::Vazio, "1"},
    {"1", Numero::Vazio, Numero::Preenchido, "2"},
    {"2", Numero::Preenchido, Numero::Vazio, "1"},
};

// Vazio matches only an empty number, Preenchido only a non-empty one, and Qualquer matches
// either.
bool casa(Numero regra, const QString& numero) {
    return regra == Numero::Qualquer || (regra == Numero::Vazio) == numero.isEmpty();
}

// The mask of NUMINS by type: "1" CNPJ; "2" CPF for eleven digits, else
// CNPJ; "3" CPF; any other type: as it stands.
enum class Mascara : quint8 { CNPJ, CPF, CPFSeOnzeDigitos };
struct RegraMascara {
    const char* tipo;
    Mascara mascara;
};
const RegraMascara kMascaras[] = {
    {"1", Mascara::CNPJ},
    {"2", Mascara::CPFSeOnzeDigitos},
    {"3", Mascara::CPF},
};

}  // namespace

QString tipoInscricao(const QString& tipo, const QString& NUMINS, const QString& NUMCEI) {
    for (const RegraTipo& r : kTiposInscricao)
        if (tipo == QLatin1String(r.tipo) && casa(r.NUMINS, NUMINS) && casa(r.NUMCEI, NUMCEI))
            return QLatin1String(r.resultado);
    return tipo;
}

QString mascaraInscricao(const QString& tipo, const QString& NUMINS) {
    // An empty NUMINS is answered unchanged, before any mask is tried.
    if (NUMINS.isEmpty()) return NUMINS;
    for (const RegraMascara& r : kMascaras) {
        if (tipo != QLatin1String(r.tipo)) continue;
        // For type "2", the number of digits Extrai_Digitos leaves decides the mask: eleven digits
        // take the CPF mask, any other count takes the CNPJ mask.
        const bool cpf = r.mascara == Mascara::CPF || (r.mascara == Mascara::CPFSeOnzeDigitos &&
                                                       Extrai_Digitos(NUMINS).size() == 11);
        return cpf ? Formata_CPF(NUMINS) : Formata_CNPJ(NUMINS);
    }
    return NUMINS;
}

// The comparison is case-insensitive through emMaiusculas: "P" gives "1", "C" gives "2", and
// anything else, empty included, gives "0".
QString sfpempEmpresa(const QString& valor) {
    return troca({{"P", "1"}, {"C", "2"}}, emMaiusculas(valor), "0");
}

// The comparison is case-sensitive: "1" gives "2", "2" gives "3", and any other value, empty
// included, gives "1".
QString sfptprEmpresa(const QString& valor) {
    return troca({{"1", "2"}, {"2", "3"}}, valor, "1");
}

// Only an exact "N" turns the flag off ("0"); an empty or lower-case value gives "1".
QString geraEmpresa(const QString& valor) {
    return troca({{"N", "0"}}, valor, "1");
}

// The field is read with `implicitas` implied decimals, then formatted with `decimais` kept
// decimals.
QString numeroFonte(const QString& campo, int implicitas, int decimais) {
    return Formata_Numero(Recebe_Valor(campo, implicitas), decimais);
}

}  // namespace tabelas

namespace {

// ZVTEMP2: codes zero-filled to their width.
struct Zeros {
    Sigla coluna;
    int largura;
};
constexpr Zeros kZerosEmpresa[] = {{"SFPREC", 3}, {"GPSPGT", 4}, {"GPSFPA", 3}, {"GPSTER", 4}};

// ZVTEMP2: amounts and rates with their implied and kept decimals.
struct Numero {
    Sigla coluna;
    int implicitas;
    int decimais;
};
constexpr Numero kNumerosEmpresa[] = {{"GPSACI", 2, 2}, {"GPSFAP", 4, 4}, {"PERPIS", 2, 2}};

// ZVTEMP2: the code tables the company uses, and the five "generate" flags.
constexpr Sigla kTabelasEmpresa[] = {
    "TABSAL", "TABVER", "TABBEN", "TABCFG", "TABCNT", "TABFER", "TABORG", "TABTOM",
};
constexpr Sigla kGeracoes[] = {
    "GPSGER", "SFPGER", "CGDGER", "RAIGER", "DRFGER",
};

// A linear search by column that returns the first match. On nullptr, Trata_ZVTEMP goes on to its
// next branch.
template <class T, std::size_t N>
const T* procura(const T (&tabela)[N], const QString& coluna) {
    for (const T& t : tabela)
        if (coluna == t.coluna) return &t;
    return nullptr;
}

bool lista(const Sigla* inicio, const Sigla* fim, const QString& coluna) {
    for (; inicio != fim; ++inicio)
        if (coluna == *inicio) return true;
    return false;
}

}  // namespace

void FamiliaTabelas::Trata_ZVTEMP(const QString& tabela, const QString& campo) {
    // `lido` is a reference into the shared state, so each assignment below also changes
    // Campo_Lido for the steps that follow.
    QString& lido = e_.Campo_Lido;
    if (tabela == Sigla("ZVTEMP3")) {
        linhaDescricao(tabela, campo);
        return;
    }
    // Any other ZVTEMP field is left unhandled here, so the generic capture and write deal with
    // it.
    if (tabela == Sigla("ZVTEMP")) {
        if (campo == Sigla("TIPINS")) {
            tipoInscricao(tabela, true);
        } else if (campo == Sigla("TELEFO")) {
            telefone(tabela);
        } else if (campo == Sigla("ATIINI") || campo == Sigla("ATIFIN") ||
                   campo == Sigla("DATPAR")) {
            // This branch does not mark the field handled; the value Trata_DATA leaves goes on to
            // the generic step.
            Trata_DATA(e_);
        } else if (campo == Sigla("NUMCEP")) {
            cep(tabela);
        } else if (campo == Sigla("BANLIQ") || campo == Sigla("AGELIQ")) {
            // The column is written from Campo_Lido as the Trata step leaves it.
            campo == Sigla("BANLIQ") ? Trata_CODBAN(e_) : Trata_CODAGE(e_);
            escreve(tabela, campo, lido);
            e_.Campo_Tratado = true;
        }
        // Returning here keeps ZVTEMP's fields out of the ZVTEMP2 branches below.
        return;
    }

    // ZVTEMP2
    if (campo == Sigla("RAIGRU")) {
        // An empty group is left to the generic step. Otherwise "7" becomes "0007", and it becomes
        // "0000" only when Valor_Chave1 is exactly "0007".
        if (lido.isEmpty()) return;
        QString grupo = Completa_Zeros(lido, 4);
        // The company's own group is the default one.
        if (grupo == e_.Valor_Chave1) grupo = QStringLiteral("0000");
        escreve(tabela, campo, grupo);
        e_.Campo_Tratado = true;
    } else if (campo == Sigla("RAINJR")) {
        // Unlike RAIGRU, an empty value is written as it is and marked handled.
        if (!lido.isEmpty()) lido = Completa_Zeros(lido, 4);
        escreve(tabela, campo, lido);
        e_.Campo_Tratado = true;
    } else if (const Zeros* z = procura(kZerosEmpresa, campo)) {
        lido = Completa_Zeros(lido, z->largura);
        escreve(tabela, campo, lido);
        e_.Campo_Tratado = true;
    } else if (campo == Sigla("SFPEMP") || campo == Sigla("SFPTPR")) {
        lido =
            campo == Sigla("SFPEMP") ? tabelas::sfpempEmpresa(lido) : tabelas::sfptprEmpresa(lido);
        escreve(tabela, campo, lido);
        e_.Campo_Tratado = true;
    } else if (const Numero* n = procura(kNumerosEmpresa, campo)) {
        // This source value is read as zero.
        if (campo == Sigla("GPSFAP") && lido == Sigla("020202")) lido = QStringLiteral("000000");
        lido = tabelas::numeroFonte(lido, n->implicitas, n->decimais);
        // The field is marked handled even when the amount did not fit and was left out, so the
        // generic write does not try it again.
        escreveNumeroTabela(tabela, campo, lido);
        e_.Campo_Tratado = true;
    } else if (lista(std::begin(kTabelasEmpresa), std::end(kTabelasEmpresa), campo)) {
        // Only all-digit codes are zero-filled; "12" becomes "0012", and a code holding a letter
        // is kept. Since Campo_Tratado stays unset, the generic write posts Campo_Convertido.
        if (So_Numeros(lido)) lido = Completa_Zeros(lido, 4);
        e_.Campo_Convertido = lido;
    } else if (lista(std::begin(kGeracoes), std::end(kGeracoes), campo)) {
        lido = tabelas::geraEmpresa(lido);
        e_.Campo_Convertido = lido;
    }
}

// The registration type from the type given and the numbers the row holds
// as this field is reached; with `mascara`, NUMINS then takes its mask.
void FamiliaTabelas::tipoInscricao(const QString& tabela, bool mascara) {
    const QString numins = texto(tabela, QStringLiteral("NUMINS"));
    const QString tipo =
        tabelas::tipoInscricao(e_.Campo_Lido, numins, texto(tabela, QStringLiteral("NUMCEI")));
    escreve(tabela, QStringLiteral("TIPINS"), tipo);
    // The mask follows the resulting type, not the given one. Type "" with NUMINS filled and
    // NUMCEI empty becomes "1", so NUMINS takes the CNPJ mask.
    if (mascara && !numins.isEmpty())
        escreve(tabela, QStringLiteral("NUMINS"), tabelas::mascaraInscricao(tipo, numins));
    e_.Campo_Tratado = true;
}

void FamiliaTabelas::telefone(const QString& tabela) {
    // Trata_TELEFO leaves the area code in Parte1 and the number in Parte2, and each goes to its
    // own column.
    Trata_TELEFO(e_);
    escreve(tabela, QStringLiteral("NUMDDD"), e_.Parte1);
    escreve(tabela, QStringLiteral("TELEFO"), e_.Parte2);
    e_.Campo_Tratado = true;
}

void FamiliaTabelas::cep(const QString& tabela) {
    // The code and its complement that Trata_NUMCEP leaves are written to two columns, whatever
    // column the field named.
    Trata_NUMCEP(e_);
    escreve(tabela, QStringLiteral("NUMCEP"), e_.Numero_CEP);
    escreve(tabela, QStringLiteral("CMPCEP"), e_.Complemento_CEP);
    e_.Campo_Tratado = true;
}

}  // namespace zv
