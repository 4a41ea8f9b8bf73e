#pragma once

#include <QDate>
#include <QString>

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
QString Maiusculas(const QString& texto);

// Strict readers: blanks around the text are allowed, anything else that is
// not part of the number or date raises ConversionError.
qint64 Le_Inteiro(const QString& texto);  // [sign] digits
double Le_Numero(const QString& texto);   // [sign] digits [, digits] [E exponent]
QDate Le_Data(const QString& texto);      // d/m/yyyy (two-digit years pivot at 50)

// Codes and texts
QString Completa_Zeros(const QString& texto, int largura);
QString Extrai_Digitos(const QString& texto);
bool So_Numeros(const QString& texto);
QString Corta_Separador(const QString& texto);
bool Checa_Selecao(const QString& codigo, const QString& lista);
QString Formata_CNPJ(const QString& texto);
QString Formata_CPF(const QString& texto);

// Dates, periods and year-month keys
bool Data_Zerada(const QString& data);
QString Data_Para_AnoMes(const QString& data);
QString Data_Para_Dia(const QString& data);
QString AnoMes_Para_MesAno(const QString& anoMes);
QString MesAno_Para_AnoMes(const QString& mesAno);
QString Mostra_AnoMes(const QString& anoMes);
QString Soma_Meses(const QString& anoMes, const QString& meses);
QString Soma_Dias(const QString& data, int dias);
QString Formata_Data(const QString& texto);
QString Formata_Periodo(const QString& texto);
QString Data_Extenso(const QString& dia, const QString& mes, const QString& ano);
QString MesAno_Extenso(const QString& mesAno);

// Hours
QString Formata_Horas(const QString& texto);
QString Monta_Horas(const QString& texto);
QString Multiplica_Horas(const QString& quantidade, const QString& horas);

// Amounts
QString Formata_Numero(const QString& texto, int decimais);
QString Formata_Valor(double valor);
double Valor_Numerico(const QString& texto);

}  // namespace zv
