/*
 * Builds the run state's caches sized for codes 0 to 9999 (entry 0 unused). It forgets either the
 * per-run memories or everything read from a database. It also picks a record layout's target
 * table, or its alternative name, by number.
 */
#include "converter/engine/runstate.h"

namespace zv {

CacheVerbas::CacheVerbas()
    : existe(kCodigos + 1), TIPINF(kCodigos + 1), PERCEN(kCodigos + 1), ROTINA(kCodigos + 1) {}

RunState::RunState() : Cache_Beneficios(CacheVerbas::kCodigos + 1) {}

void RunState::esqueceMemorias() {
    Empresa_Lida.clear();
    Funcionario_Lido.clear();
    Folha_Lida.clear();
    Funcao_Anterior.clear();
    empresasNasVisoes.clear();
    leiautesAvisados.clear();
    descricoesTipinf.clear();
    linhaRenumerada.clear();
    Tabela_Verbas_Carregada.clear();
    Tabela_Beneficios_Carregada.clear();
}

void RunState::esqueceLeituras() {
    esqueceMemorias();
    Cache_Verbas = CacheVerbas();
    // Rebuilt at kCodigos + 1 entries, as the constructor sizes it, so codes 1 to 9999 index it
    // directly.
    Cache_Beneficios = QList<Texto<1>>(CacheVerbas::kCodigos + 1);
    Dados_Sindicato = DadosSindicato();
    Tabelas_Checadas = false;
}

namespace {
// Answers the n-th listed name, counting from 1. An n of 0, a negative n or one past the list
// answers a static empty string, so the returned reference stays valid.
const QString& escolhe(std::initializer_list<const Texto<10>*> tabelas, int n) {
    static const QString vazio;
    return n >= 1 && n <= static_cast<int>(tabelas.size()) ? (*(tabelas.begin() + n - 1))->str()
                                                           : vazio;
}
}  // namespace

const QString& LeiauteRegistro::tabelaDestino(int n) const {
    return escolhe({&NOMTAB1, &NOMTAB2, &NOMTAB3, &NOMTAB4, &NOMTAB5}, n);
}

const QString& LeiauteRegistro::tabelaAlternativa(int n) const {
    return escolhe({&NOMTAB1X, &NOMTAB2X, &NOMTAB3X, &NOMTAB4X, &NOMTAB5X}, n);
}

}  // namespace zv
