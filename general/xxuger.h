#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include "platform/os/error.h"

// General routines: every value of the system is text (codes zero-filled to a
// width, dates "dd/mm/yyyy", periods "mm/yyyy", year-month keys "yyyy-mm",
// hours "hh:mm", amounts "9.999,99"). These routines convert between those
// forms. Numbers are read and written with a decimal comma and "." thousands,
// never through the locale.

namespace zv {

// A text that had to be a number or a date and is not. The message names it.
class ConversionError : public Error {
  public:
    using Error::Error;
    static ConversionError notANumber(const QString& texto);
    static ConversionError notADate(const QString& texto);
};

// Upper case for comparisons and keys: only the letters a to z change.
QString emMaiusculas(const QString& texto);

// Strict readers: blanks around the text are allowed, anything else that is
// not part of the number or date raises ConversionError.
qint64 leInteiro(const QString& texto);  // [sign] digits
double leNumero(const QString& texto);   // [sign] digits [, digits] [E exponent]
QDate leData(const QString& texto);      // d/m/yyyy (two-digit years pivot at 50)

// Codes and texts
// A flag as the tables keep it, and the empty date as the tables write it.
inline const QString kSim = QStringLiteral("S");
inline const QString kNao = QStringLiteral("N");
inline const QString kDataZero = QStringLiteral("00/00/0000");
bool isDigit(QChar c);     // "0" to "9" only
QString sn(bool marcado);  // a flag as the tables keep it: "S" when set, else "N"
// Digits of the text right-aligned in the width, "0" on the left; extra
// digits on the left are dropped. Any width works.
QString Completa_Zeros(const QString& texto, int largura);
QString Extrai_Digitos(const QString& texto);
bool So_Numeros(const QString& texto);  // only "0" to "9" (true when empty)
// Only digits and blanks: what a company or employee code may hold before it
// is zero-filled (Completa_Zeros drops every other character). True when empty.
bool digitosEBrancos(const QString& texto);
QString Corta_Separador(const QString& texto);  // up to the first ".", else the first blank
// What a trim takes off the end of a text: the blanks that pad a fixed-width
// field, or also the control characters (tab, CR, NUL, ...) that a file
// typed by hand may carry after its last field.
enum class Brancos { Espacos, Controles };
// The text without the given characters at its end, or at both ends. The
// view points into `texto`: take what is needed of it while that text lives.
QStringView semBrancosNoFim(QStringView texto, Brancos quais);
QStringView semBrancosNasPontas(QStringView texto, Brancos quais);
// "GERAL" (or an empty list) holds every code; otherwise codes and ranges
// "a-b" separated by ",", compared as integers. The code must be a number.
bool Checa_Selecao(const QString& codigo, const QString& lista);
// Checa_Selecao reads each part of a list (up to the next "," or "-") by the
// digits of its first characters, this many.
constexpr int kLeituraParteSelecao = 9;
QString Formata_CNPJ(const QString& texto);  // 99.999.999/9999-99
QString Formata_CPF(const QString& texto);   // 999.999.999-99

// Dates "dd/mm/yyyy", periods "mm/yyyy", year-month keys "yyyy-mm"
bool Data_Zerada(const QString& data);  // empty, "00/00/0000", day "00" or month "00"
QString Data_Para_AnoMes(const QString& data);
QString Data_Para_Dia(const QString& data);
QString AnoMes_Para_MesAno(const QString& anoMes);
QString MesAno_Para_AnoMes(const QString& mesAno);
QString Mostra_AnoMes(const QString& anoMes);  // "Inicial" for the initial key
// The key moved by the months (a negative count moves back); an empty or
// initial key, or months "" or "00", leave it as it is.
QString Soma_Meses(const QString& anoMes, const QString& meses);
// The date plus the days, on the real calendar; a text that is no valid date
// (the zero date, empty and "0" included) raises ConversionError.
QString Soma_Dias(const QString& data, int dias);
QString Formata_Data(const QString& texto);     // a typed date as dd/mm/yyyy or mm/yyyy
QString Formata_Periodo(const QString& texto);  // a typed period as mm/yyyy
// "5 de MARÇO de 2007", "MARÇO/2007" without a day, "d/m/y" otherwise; the
// month is a number, replaced by its name from 1 to 12.
QString Data_Extenso(const QString& dia, const QString& mes, const QString& ano);
QString MesAno_Extenso(const QString& mesAno);

// Hours "hh:mm"
QString Formata_Horas(const QString& texto);  // empty stays empty, else Monta_Horas
// The digits as hours and two minute digits ("830" is 08:30); a "-" at either
// end makes it negative.
QString Monta_Horas(const QString& texto);
// Quantity (decimal comma, or one ".") times the time "hh:mm" (or minutes),
// rounded to whole minutes; a negative result has its "-" in front.
QString Multiplica_Horas(const QString& quantidade, const QString& horas);

// Amounts "9.999,99"
// Keeps digits, "," and "."; the last "," (else the last ".") is the decimal
// mark; the decimals are cut or filled with "0" to the count given (none and
// no comma for 0); "." every three digits. Signs are dropped. Any length.
QString Formata_Numero(const QString& texto, int decimais);
// Nine significant digits at most, two decimals, rounded half away from zero.
QString Formata_Valor(double valor);
double Valor_Numerico(const QString& texto);  // "." dropped, decimal comma; empty is 0

}  // namespace zv
