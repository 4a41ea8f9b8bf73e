#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The decision tables and pure rules of the parameter file's special fields:
// functions of texts alone, each written beside the table it reads
// (familiatabelas_empresa.cpp, _organizacao.cpp, _horarios.cpp,
// _sindicato.cpp). The family's conversions call them on the current field
// and row; tests call them directly.
namespace zv::tabelas {

// One code of a source value and the code it becomes.
struct Troca {
    const char* de;
    const char* para;
};

// ---- companies and organisation levels ----

// The registration type of a row: the type given, corrected by the
// registration numbers the row holds (company number NUMINS, building-site
// number NUMCEI).
QString tipoInscricao(const QString& tipo, const QString& NUMINS, const QString& NUMCEI);
// NUMINS written with the mask of its type: CNPJ, CPF, or as it stands.
QString mascaraInscricao(const QString& tipo, const QString& NUMINS);

// The company parameters' codes: SFPEMP ("P" 1, "C" 2, else 0, any case),
// SFPTPR ("1" 2, "2" 3, else 1) and the five "generate" flags ("N" 0, else 1).
QString sfpempEmpresa(const QString& valor);
QString sfptprEmpresa(const QString& valor);
QString geraEmpresa(const QString& valor);

// The organisation levels' SFPTPR ("0" 1, "1" 2, "2" 3, else 0) and the
// service taker's SFPEMP ("T" in any case: 2 with SFPREC 155, else 1;
// anything else 0).
QString sfptprOrganizacao(const QString& valor);
QString sfpempTomador(const QString& valor, const QString& SFPREC);

// An amount with `implicitas` implied decimals written with `decimais`
// decimals (an empty source is zero).
QString numeroFonte(const QString& campo, int implicitas, int decimais);

// ---- schedules and salary steps ----

// A schedule's day description as a short weekday expression ("SEGUNDA A
// SEXTA" is "SEG a SEX"); a text with no weekday is answered as it is.
QString Identifica_Horario(const QString& texto);
// The first four clock times of a text, each as "hh:mm" (empty when fewer).
QStringList Identifica_Horas(const QString& texto);
// A salary step's amount (six implied decimals): two decimals for the step
// type "1", five for any other.
QString valorSalario(const QString& campo, const QString& TIPSAL);

// ---- unions, accounting entries ----

// The union's default pay item of the extra group n (1 to 6) for "0000".
QString verbaSindicato(int n, const QString& codigo);
// ADMVRn: "1" 1, "2" 0, anything else empty.
QString admissaoSindicato(const QString& valor);

// The accounting sequence and composition an accounting code of the DOS
// edition becomes; none for a code the table does not list.
struct Composicao {
    QString sequencia;
    QString composicao;
};
std::optional<Composicao> composicaoContabil(const QString& codigo);

}  // namespace zv::tabelas
