#pragma once

#include <cstdint>

// The numbered access operations by name. The numbers are the ones every
// caller has always passed and the ones a view shows for a code it does not
// answer, so each name keeps its number; the access routines still take any
// 16-bit code (an int), so a code of no name reaches a view unchanged.
namespace zv::acesso {

enum Codigo : std::int16_t {
    LeituraProcedimento = 11,  // the text a stored procedure returns for the key
    ReleituraChave = 12,       // re-query: the rows of the full key
    Localiza = 13,             // the first row of the key
    ProximaLinha = 14,         // the next row (of the same pay item, where the view follows one)
    LinhaNoAnoMes = 15,        // the key's row at a year-month
    VigenteComReleitura = 16,  // the row in force, re-querying the key's rows
    Posta = 21,                // posts the current row when it was modified
    IncluiComChave = 22,       // a new row holding the key
    Exclui = 23,               // deletes the current row (in some views every row)
    Desfaz = 24,               // cancels an insert, else deletes (some views: only while editing)
    Edita = 31,
    Cancela = 32,
    Proximo = 41,
    Anterior = 42,
    Primeiro = 43,
    Ultimo = 44,
    TestaModificado = 51,  // "OK" when the current row was modified
    Restringe = 52,        // re-query: the rows of the leading key values given
    TabelaInteira = 53,    // re-query: the view's default selection again
    SelecaoDigitado = 55,  // re-query: one month's keyed-in items
};

}  // namespace zv::acesso
