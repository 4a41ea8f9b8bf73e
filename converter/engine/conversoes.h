#pragma once

#include <QString>

namespace zv {

struct RunState;

// Conversions of source values into the Windows edition's text forms. The
// DOS export writes dates as yyyymmdd, amounts with implied decimals and a
// trailing "#" for a negative sign, telephone numbers and postal codes in
// free form and month sets as twelve "S"/"N" flags.
//
// Each conversion is a function of its input alone; the Trata_ members below
// are the thin wrappers the writers call, which read and write the current
// field values of the run state.

// The digits of an amount as an exact decimal text: every character that is
// not a digit counts as "0" (a trailing "#" too, which also makes the value
// negative); 1 to 6 decimals are implied, any other count none. No exponent,
// no thousands separator, a decimal comma, no trailing zeros after it
// ("0001234#" with 2 decimals is "-123,4"). Empty stays empty.
QString Recebe_Valor(const QString& texto, int decimais);

// A date yyyymmdd as day, month and year, completed and clamped to a real
// date: zero parts filled from the others, the month at most 12, the day at
// most the month's length (29 February only in leap years). A value that is
// empty or all zeros gives "00", "00", "0000".
struct Data {
    QString dia, mes, ano;
    QString texto() const { return dia + QLatin1Char('/') + mes + QLatin1Char('/') + ano; }
};
Data converteData(const QString& aaaammdd);
// Whether converteData reads the value: one it takes for no date (empty,
// zeros, anything that sorts below "0000000", as a value beginning with a
// blank or a sign) or digits alone. Any other character would be carried
// into the date ("19X50412" would be 12/04/19X5).
bool dataLegivel(const QString& aaaammdd);

// An amount with two implied decimals as "9.999,99" (the sign is dropped).
QString converteValor(const QString& texto);

// A telephone number as area code and number; a number whose area code is
// not recognised comes back whole, with no area code.
struct Telefone {
    QString ddd, numero;
};
Telefone separaTelefone(const QString& texto);

// A postal code as its five-digit number and three-digit complement, and the
// field's text without leading blanks ("00000-000" when empty).
struct Cep {
    QString campo, numero, complemento;
};
Cep separaCep(const QString& texto);
// Whether a postal code holds no letter: number and complement are cut from
// the text as it stands, letters and all.
bool cepLegivel(const QString& texto);

// Twelve month flags ("S" includes the month) as runs of months: "1-3,5,7-12".
QString listaMeses(const QString& flags);

// A bank (4 digits) or agency (5 digits) code zero-filled when it is all digits.
QString completaBanco(const QString& codigo);
QString completaAgencia(const QString& codigo);

// The wrappers over the run state. A date or postal code they cannot read is
// reported as an error of the line (avisaValor, naming the field last
// captured) and converted as an empty value; the line goes on.
void Trata_DATA(RunState& e);    // Campo_Lido -> Campo_Convertido, Campo_Lido, Parte1..3
void Trata_VALOR(RunState& e);   // Campo_Convertido -> Campo_Convertido, Campo_Lido
void Trata_TELEFO(RunState& e);  // Campo_Convertido -> Parte1 (area code), Parte2
void Trata_NUMCEP(RunState& e);  // Campo_Convertido -> itself, Numero_CEP, Complemento_CEP
void Trata_MESES(RunState& e);   // Campo_Convertido -> itself
void Trata_ANOMES(RunState& e);  // Campo_Lido -> Parte1 (year), Parte2 (month)
void Trata_CODBAN(RunState& e);  // Campo_Lido -> itself
void Trata_CODAGE(RunState& e);  // Campo_Lido -> itself

}  // namespace zv
