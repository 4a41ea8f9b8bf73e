#pragma once

#include <cstdint>

// The numbered access operations by name. The numbers are the ones every
// caller has always passed and the ones a view shows for a code it does not
// answer, so each name keeps its number; the access routines still take any
// 16-bit code (an int), so a code of no name reaches a view unchanged.
namespace zv::acesso {

enum Codigo : std::int16_t {
    leituraProcedimento = 11,  // the text a stored procedure returns for the key
    releituraChave = 12,       // re-query: the rows of the full key
    localiza = 13,             // the first row of the key
    proximaLinha = 14,         // the next row (of the same pay item, where the view follows one)
    linhaNoAnoMes = 15,        // the key's row at a year-month
    vigenteComReleitura = 16,  // the row in force, re-querying the key's rows
    posta = 21,                // posts the current row when it was modified
    incluiComChave = 22,       // a new row holding the key
    exclui = 23,               // deletes the current row (in some views every row)
    desfaz = 24,               // cancels an insert, else deletes (some views: only while editing)
    edita = 31,
    cancela = 32,
    proximo = 41,
    anterior = 42,
    primeiro = 43,
    ultimo = 44,
    testaModificado = 51,  // "OK" when the current row was modified
    restringe = 52,        // re-query: the rows of the leading key values given
    tabelaInteira = 53,    // re-query: the view's default selection again
    selecaoDigitado = 55,  // re-query: one month's keyed-in items
};

}  // namespace zv::acesso
