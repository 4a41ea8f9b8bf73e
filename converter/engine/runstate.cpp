#include "converter/engine/runstate.h"

namespace zv {

TCache_Verbas::TCache_Verbas()
    : existe(kCodigos + 1), TIPINF(kCodigos + 1), PERCEN(kCodigos + 1), ROTINA(kCodigos + 1) {}

RunState::RunState() : Cache_Beneficios(TCache_Verbas::kCodigos + 1) {}

void RunState::esqueceMemorias() {
    Empresa_Lida.clear();
    Funcionario_Lido.clear();
    Folha_Lida.clear();
    Funcao_Anterior.clear();
    empresasNasVisoes.clear();
    Leiautes_Avisados.clear();
    Descricoes_TIPINF.clear();
    Linha_Renumerada.clear();
    Tabela_Verbas_Carregada.clear();
    Tabela_Beneficios_Carregada.clear();
}

void RunState::esqueceLeituras() {
    esqueceMemorias();
    Tabela_Verbas_Carregada.clear();
    Tabela_Beneficios_Carregada.clear();
    Cache_Verbas = TCache_Verbas();
    Cache_Beneficios = QList<Texto<1>>(TCache_Verbas::kCodigos + 1);
    Dados_Sindicato = TDados_Sindicato();
    Tabelas_Checadas = false;
}

namespace {
const QString& escolhe(std::initializer_list<const Texto<10>*> tabelas, int n) {
    static const QString vazio;
    return n >= 1 && n <= static_cast<int>(tabelas.size()) ? (*(tabelas.begin() + n - 1))->str()
                                                           : vazio;
}
}  // namespace

const QString& TLeiaute_Registro::NOMTAB(int n) const {
    return escolhe({&NOMTAB1, &NOMTAB2, &NOMTAB3, &NOMTAB4, &NOMTAB5}, n);
}

const QString& TLeiaute_Registro::NOMTABX(int n) const {
    return escolhe({&NOMTAB1X, &NOMTAB2X, &NOMTAB3X, &NOMTAB4X, &NOMTAB5X}, n);
}

}  // namespace zv
