// The keyed-in movement (FpaDig.TXT, layouts whose first target is ZVMDIG):
// up to nine pay-item entries of one month and payroll a line, each for its
// own employee, each inserted as a ZVMDIG row.
#include "converter/engine/leituras.h"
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
    for (int n = 1; n <= 9; ++n)
        if (linha.size() >= (n - 1) * kEntrada + kEntrada) trataEntradaZvmdig(n, primeira);
}

void FamiliaMovimento::trataEntradaZvmdig(int n, int primeira) {
    const QString& linha = e_.Linha_Atual;
    const int o = (n - 1) * kEntrada;
    e_.Processar_Linha = true;

    QString cadastro = linha.mid(o + 25, 7);
    if (e_.Grupo_TAVRINDADOS && cadastro > QStringLiteral("0000000")) {
        // The company of the line, renumbered by the employee's code.
        e_.Valor_Chave1 = p_.Captura(e_.Leiaute_Registro.IDECHA1, 0);
        e_.Codigo_Empresa =
            p_.Converte_DePara(QStringLiteral("CODEMP"), Completa_Zeros(e_.Valor_Chave1, 4));
        e_.Cadastro_Lido = cadastro;
        Especial1_CODCAD();
        // An entry without a company is not written.
        if (!e_.Processar_Linha) return;
        cadastro = e_.Cadastro_Lido;
    }
    const QString lido = cadastro;
    cadastro = p_.Converte_DePara(QStringLiteral("CODCAD"), lido);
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
        return;
    }
    cadastro = c_.eliminaDV(cadastro);
    e_.Codigo_Cadastro = cadastro;
    if (cadastro.isEmpty() || cadastro == Sigla("0000000")) return;

    e_.Codigo_Verba = linha.mid(o + 33, 4);
    e_.Campo_Bruto = e_.Codigo_Verba;
    if (e_.Codigo_Verba > QStringLiteral("0000"))
        e_.Codigo_Verba = p_.Converte_DePara(QStringLiteral("CODVER"), e_.Codigo_Verba);
    if (e_.Codigo_Verba.isEmpty() || e_.Codigo_Verba <= QStringLiteral("0000")) return;
    c_.leituras().Ler_Verba();
    if (!e_.Verba_Encontrada) {
        c_.Grava_ArqErr(u'(' + e_.Campo_Bruto + QStringLiteral(") Verba ") + e_.Codigo_Verba +
                        QStringLiteral(" Não Encontrada"));
        return;
    }
    e_.Sequencia = Completa_Zeros(QString::number(primeira + n - 1), 4);

    TZvmMov& mov = c_.modulos().mov;
    View& v = mov.zvmdig();
    if (!movimento::restrita(v, {e_.Codigo_Empresa})) {
        // What is pending belongs to the company before.
        Checa_DigGra();
        QString r;
        mov.acessa_zvmdig(acesso::restringe, e_.Codigo_Empresa, {}, {}, {}, {}, {}, {}, r);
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
    const struct {
        const char* coluna;
        int inicio, tamanho, decimais;
    } valores[] = {{"QUAVER", 37, 9, 2}, {"PREVER", 46, 15, 6}, {"VALVER", 61, 13, 2}};
    for (const auto& [coluna, inicio, tamanho, decimais] : valores) {
        e_.Campo_Bruto = linha.mid(o + inicio, tamanho);
        movimento::escreveNumero(c_, v, QLatin1String(coluna),
                                 movimento::valor(e_.Campo_Bruto, decimais, decimais));
    }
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
