// The keyed-in movement (FpaDig.TXT, layouts whose first target is ZVMDIG):
// up to nine pay-item entries of one month and payroll a line, each for its
// own employee, each inserted as a ZVMDIG row.
#include "converter/engine/modulos.h"
#include "converter/engine/servicos.h"
#include "converter/writers/movimento/comum.h"
#include "converter/writers/movimento/familiamovimento.h"
#include "database/zvdmov.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

namespace {

constexpr int kEntrada = 62;   // characters of an entry
constexpr int kValores = 37;   // where its amounts start
constexpr int kBatelada = 50;  // rows written together

}  // namespace

void FamiliaMovimento::Tratamento_Especial_ZVMDIG() {
    const QString& linha = e_.Linha_Atual;
    // The sequence of the first entry; the others follow it.
    const QString texto = linha.mid(16, 4);
    bool ok = false;
    const int primeira = texto.trimmed().toInt(&ok);
    if (!ok) {
        c_.Grava_ArqErr(u'(' + texto + QStringLiteral(") Sequência inválida"));
        e_.Processar_Linha = false;
        return;
    }
    const int entradas = movimento::entradasLegiveis(c_, kEntrada, kValores);
    for (int n = 1; n <= entradas; ++n)
        trataEntradaZvmdig(n, primeira);
}

void FamiliaMovimento::trataEntradaZvmdig(int n, int primeira) {
    const int o = (n - 1) * kEntrada;
    e_.Processar_Linha = true;
    if (!cadastroDaEntrada(n, o)) return;
    movimento::leVerba(c_, o + 33);
    if (e_.Codigo_Verba.isEmpty() || e_.Codigo_Verba <= QStringLiteral("0000")) return;
    if (!movimento::verbaEncontrada(c_)) return;
    e_.Sequencia = Completa_Zeros(QString::number(primeira + n - 1), 4);
    gravaEntradaZvmdig(o);
}

// The employee of entry n (at `o` of the line) into Codigo_Cadastro:
// renumbered in TAVRINDADOS, translated, without its check digit when the
// run drops it. Answers whether the entry has an employee to write for.
bool FamiliaMovimento::cadastroDaEntrada(int n, int o) {
    QString lido = e_.Linha_Atual.mid(o + 25, 7);
    // An entry without a company is not written.
    if (e_.Grupo_TAVRINDADOS && lido > QStringLiteral("0000000") && !renumeraEntrada(lido))
        return false;
    QString cadastro = p_.Converte_DePara(QStringLiteral("CODCAD"), lido);
    // An employee code with letters (as exported or translated) is no
    // employee: written, it would stand apart from every register row, or
    // become another employee once its check digit is dropped.
    if (!digitosEBrancos(cadastro)) {
        c_.Grava_ArqErr(
            QStringLiteral("Funcionário %1%2 do lançamento %3 não é numérico - "
                           "lançamento ignorado")
                .arg(cadastro, cadastro == lido
                                   ? QString()
                                   : QStringLiteral(" (tradução de %1 no grupo CODCAD)").arg(lido))
                .arg(n));
        return false;
    }
    cadastro = c_.eliminaDV(cadastro);
    e_.Codigo_Cadastro = cadastro;
    return !cadastro.isEmpty() && cadastro != Sigla("0000000");
}

// TAVRINDADOS: the company of the line, renumbered with the employee's code
// (Especial1_CODCAD), which may renumber the employee too. Answers whether
// the entry is left with a company.
bool FamiliaMovimento::renumeraEntrada(QString& cadastro) {
    e_.Valor_Chave1 = p_.Captura(e_.Leiaute_Registro.IDECHA1, 0);
    e_.Codigo_Empresa =
        p_.Converte_DePara(QStringLiteral("CODEMP"), Completa_Zeros(e_.Valor_Chave1, 4));
    e_.Cadastro_Lido = cadastro;
    Especial1_CODCAD();
    if (!e_.Processar_Linha) return false;
    cadastro = e_.Cadastro_Lido;
    return true;
}

// Inserts the entry's row into the view opened on the company and posts it.
void FamiliaMovimento::gravaEntradaZvmdig(int o) {
    TZvmMov& mov = c_.modulos().mov;
    View& v = mov.zvmdig();
    if (!movimento::restrita(v, {e_.Codigo_Empresa})) {
        // What is pending belongs to the company before.
        Checa_DigGra();
        QString r;
        mov.acessa_zvmdig(acesso::Restringe, e_.Codigo_Empresa, {}, {}, {}, {}, {}, {}, r);
    }
    ds::ClientDataSet& d = v.data();
    d.insert();
    const std::pair<const char*, QString> colunas[] = {
        {"CODEMP", e_.Codigo_Empresa},  {"ANOMES", e_.Ano_Mes},      {"CODFOL", e_.Codigo_Folha},
        {"CODCAD", e_.Codigo_Cadastro}, {"CODVER", e_.Codigo_Verba}, {"CODTOM", "0000"},
        {"SEQVER", e_.Sequencia},       {"TIPENT", "CNV"},
    };
    for (const auto& [coluna, valor] : colunas)
        v.setText(QLatin1String(coluna), valor);
    movimento::escreveValores(
        c_, v, o + kValores,
        {&v.field(QStringLiteral("QUAVER")), &v.field(QStringLiteral("PREVER")),
         &v.field(QStringLiteral("VALVER"))});
    // The view applies the row at once: a key the database holds already is
    // reported on this line and not counted.
    postaConta(v, [&] { d.post(); });
    if (++Pendentes_Digitado >= kBatelada) Checa_DigGra();
}

void FamiliaMovimento::Checa_DigGra() {
    if (Pendentes_Digitado <= 0) return;
    c_.modulos().mov.baixa_zvmdig();
    Pendentes_Digitado = 0;
}

}  // namespace zv
