// The financial movement (FpaMov.TXT, layouts whose first target is ZVMFIN):
// up to nine calculated pay items of one employee, month and payroll a
// line, each inserted as a ZVMFIN row. The rows wait in the view and are
// written in batches; a row the database refuses is reported on the line it
// came from and taken off the rows written.
#include <array>
#include <span>

#include "converter/engine/leituras.h"
#include "converter/engine/modulos.h"
#include "converter/engine/servicos.h"
#include "converter/writers/movimento/comum.h"
#include "converter/writers/movimento/familiamovimento.h"
#include "database/zvdcad.h"
#include "database/zvddad.h"
#include "database/zvdmov.h"
#include "database/zvdtab.h"
#include "general/decimal.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

namespace {

constexpr int kItem = 55;      // characters of an item
constexpr int kValores = 35;   // where its amounts start
constexpr int kBatelada = 50;  // rows written together

const QString kOK = QStringLiteral("OK");

// Pay items of the termination payroll and of payrolls 41 and 42 that the
// Windows edition keeps under other codes.
struct Troca {
    QLatin1StringView de, para;
};
constexpr Troca kRescisao[] = {
    {QLatin1StringView("1600"), QLatin1StringView("1800")},
    {QLatin1StringView("1601"), QLatin1StringView("1801")},
    {QLatin1StringView("1602"), QLatin1StringView("1802")},
    {QLatin1StringView("1609"), QLatin1StringView("1809")},
    {QLatin1StringView("1611"), QLatin1StringView("1811")},
    {QLatin1StringView("1619"), QLatin1StringView("1819")},
    {QLatin1StringView("1631"), QLatin1StringView("1831")},
    {QLatin1StringView("1639"), QLatin1StringView("1839")},
};
constexpr Troca kAdiantamento[] = {
    {QLatin1StringView("7101"), QLatin1StringView("7001")},
    {QLatin1StringView("7102"), QLatin1StringView("7002")},
};

QString troca(const QString& verba, std::span<const Troca> trocas, bool inversa = false) {
    for (const Troca& t : trocas)
        if (verba == (inversa ? t.para : t.de)) return QString(inversa ? t.de : t.para);
    return verba;
}

}  // namespace

QString movimento::trocaVerbaFolha(const QString& folha, const QString& verba) {
    if (folha == Sigla("90")) {
        if (verba >= QLatin1StringView("1600") && verba <= QLatin1StringView("1639"))
            return troca(verba, kRescisao);
    } else if (folha == Sigla("41") || folha == Sigla("42")) {
        if (verba >= QLatin1StringView("1800") && verba <= QLatin1StringView("1839"))
            return troca(verba, kRescisao, true);
        return troca(verba, kAdiantamento);
    }
    return verba;
}

void FamiliaMovimento::iniciaExecucao() {
    Pendentes_Digitado = 0;
    Pendentes_Financeiro = 0;
}

void FamiliaMovimento::Tratamento_Especial_ZVMFIN() {
    const int itens = movimento::entradasLegiveis(c_, kItem, kValores);
    for (int n = 1; n <= itens; ++n)
        Trata_Movimento_ZVMFIN(n);
}

void FamiliaMovimento::Trata_Movimento_ZVMFIN(int n) {
    e_.Processar_Linha = true;
    movimento::leVerba(c_, (n - 1) * kItem + 31);
    if (e_.Codigo_Verba > QStringLiteral("0000"))
        Grava_Movimento_ZVMFIN(n);
    else
        e_.Processar_Linha = false;
}

void FamiliaMovimento::Grava_Movimento_ZVMFIN(int n) {
    e_.Processar_Linha = true;
    e_.Codigo_Verba = movimento::trocaVerbaFolha(e_.Codigo_Folha, e_.Codigo_Verba);
    if (!movimento::verbaEncontrada(c_)) {
        e_.Processar_Linha = false;
        return;
    }
    e_.Verba_Movimento = e_.Codigo_Verba;
    const bool ferias = chavesFeriasFinanceiro();
    numeraFinanceiro();
    View& v = incluiFinanceiro();
    const int indice = Leituras::indiceVerba(e_.Codigo_Verba);
    colunasDaVerbaFinanceiro(indice);
    valoresFinanceiro(v, (n - 1) * kItem);
    if (e_.Cache_Verbas.ROTINA[indice] == "0012") adicionalNoturno();
    if (ferias && e_.Ano_Mes >= e_.Inicio_Distribuicao) ChecarDistribuicaoFerias_ZVMMFR();
    postaFinanceiro(v);
}

// The vacation record the row belongs to, while the distribution is on and
// the payroll is one of its payrolls; else none ("0000", "00"). Answers
// whether the row is one the distribution splits.
bool FamiliaMovimento::chavesFeriasFinanceiro() {
    e_.Ano_Ferias = QStringLiteral("0000");
    e_.Seq_Ferias = QStringLiteral("00");
    if (!e_.Distribuir_Ferias || !naSelecao(e_.Codigo_Folha, e_.Folhas_Ferias)) return false;
    Procura_Registro_Ferias();
    if (e_.Ferias_Encontrada && e_.Ferias_Carregada) {
        View& fer = c_.modulos().cad.zvcfer();
        e_.Ano_Ferias = fer.text(QStringLiteral("ANOREF"));
        e_.Seq_Ferias = fer.text(QStringLiteral("SEQUEN"));
    }
    return true;
}

// The rows of one employee's payroll of a month are numbered from 1.
void FamiliaMovimento::numeraFinanceiro() {
    const std::array<QString, 4> chave = {e_.Codigo_Empresa, e_.Codigo_Cadastro, e_.Ano_Mes,
                                          e_.Codigo_Folha};
    if (chave != Chave_Financeiro) {
        e_.Sequencia_Financeiro = 0;
        Chave_Financeiro = chave;
    }
    e_.Sequencia = Completa_Zeros(QString::number(++e_.Sequencia_Financeiro), 4);
}

// A new row with the keys of the item, in the view opened on the company.
View& FamiliaMovimento::incluiFinanceiro() {
    TZvmMov& mov = c_.modulos().mov;
    View& v = mov.zvmfin();
    QString r;
    if (!v.data().active())
        mov.acessa_zvmfin(acesso::Restringe, e_.Codigo_Empresa, {}, {}, {}, {}, {}, {}, {}, {}, r);
    mov.acessa_zvmfin(acesso::IncluiComChave, e_.Codigo_Empresa, e_.Codigo_Cadastro, e_.Ano_Mes,
                      e_.Codigo_Folha, {}, e_.Ano_Ferias, e_.Seq_Ferias, e_.Sequencia, {}, r);
    return v;
}

// The fixed columns and what the pay item's tables give the row.
void FamiliaMovimento::colunasDaVerbaFinanceiro(int indice) {
    const QString tipinf = e_.Cache_Verbas.TIPINF[indice];
    ColunasFinanceiro& f = colunasFinanceiro();
    const std::pair<ds::Field*, QString> colunas[] = {
        {f.CODVER, e_.Verba_Movimento},
        {f.CODTOM, QStringLiteral("0000")},
        {f.ORIGEM, QStringLiteral("Cnv")},
        {f.BASCAL, QStringLiteral("0,00")},
        {f.TIPINF, tipinf},
        {f.DESTIP, descricaoTipinf(tipinf)},
        {f.PERVER, e_.Cache_Verbas.PERCEN[indice]},
    };
    for (const auto& [campo, valor] : colunas)
        campo->setAsString(valor);
}

// The item's amounts and kind, from the item at `o` of the line.
void FamiliaMovimento::valoresFinanceiro(View& v, int o) {
    const QString& linha = e_.Linha_Atual;
    ColunasFinanceiro& f = colunasFinanceiro();
    // Amounts are stored without their sign.
    movimento::escreveValores(c_, v, o + kValores, {f.QUAVER, f.PREVER, f.VALVER});
    movimento::escreveNumero(c_, v, *f.VALINT, f.VALVER->asString());
    QString tipo = linha.mid(o + 84, 1);
    if (tipo == Sigla("O")) tipo = QStringLiteral("A");
    if (f.TIPVER->asString() != tipo) f.TIPVER->setAsString(tipo);
}

// Counted now, written with its batch: the line it came from is kept for a
// refusal.
void FamiliaMovimento::postaFinanceiro(View& v) {
    const ds::SourceLine origem{e_.Nome_Arquivo, e_.Numero_Linha, e_.Linha_Atual};
    v.data().post(origem);
    contaIncluido();
    if (++Pendentes_Financeiro >= kBatelada) Checa_FinGra();
}

FamiliaMovimento::ColunasFinanceiro& FamiliaMovimento::colunasFinanceiro() {
    ColunasFinanceiro& f = colunasFin_;
    if (f.CODVER) return f;
    ds::ClientDataSet& d = c_.modulos().mov.zvmfin().data();
    const auto campo = [&](const char* nome) { return &d.fieldByName(QLatin1String(nome)); };
    f = {campo("CODVER"), campo("CODTOM"), campo("ORIGEM"), campo("BASCAL"),
         campo("TIPINF"), campo("DESTIP"), campo("PERVER"), campo("QUAVER"),
         campo("PREVER"), campo("VALVER"), campo("VALINT"), campo("TIPVER")};
    return f;
}

// The first word of the description of the kind of information; the
// descriptions are read once per run.
QString FamiliaMovimento::descricaoTipinf(const QString& tipinf) {
    auto i = e_.descricoesTipinf.constFind(tipinf);
    if (i == e_.descricoesTipinf.cend()) {
        QString descricao;
        c_.modulos().mapas.acessa_zvtpar(acesso::LeituraProcedimento, QStringLiteral("TIPINF"),
                                         tipinf, descricao);
        const qsizetype branco = descricao.indexOf(u' ');
        i = e_.descricoesTipinf.insert(tipinf, branco < 0 ? descricao : descricao.left(branco));
    }
    return *i;
}

// The union's night-shift percentage replaces the pay item's own.
void FamiliaMovimento::adicionalNoturno() {
    // Looked up once per employee and period, found or not.
    const QString de = e_.Codigo_Empresa + u'|' + e_.Codigo_Cadastro + u'|' + e_.Ano_Mes;
    if (de != sindicatoDe_) {
        sindicatoDe_ = de;
        e_.Sindicato_Consultado = false;
        e_.Sindicato_Encontrado = false;
    }
    if (!e_.Sindicato_Consultado) {
        if (Procura_Funcionario() && Sindicato_Funcionario > QStringLiteral("0000") &&
            Classe_Funcionario >= QStringLiteral("0000"))
            e_.Sindicato_Encontrado = Procura_Sindicato();
        e_.Sindicato_Consultado = true;
    }
    if (!e_.Sindicato_Encontrado) return;
    View& sin = c_.modulos().tab.zvtsin3();
    const QString adinotv = sin.text(QStringLiteral("ADINOTV"));
    const QString adinotp = sin.text(QStringLiteral("ADINOTP"));
    if ((adinotv.isEmpty() || adinotv == e_.Verba_Movimento.str()) &&
        Decimal::le(adinotp) > Decimal())
        c_.modulos().mov.zvmfin().setText(QStringLiteral("PERVER"), adinotp);
}

// The employee's register row in force at the period: its union and class.
bool FamiliaMovimento::Procura_Funcionario() {
    TZvmCad& cad = c_.modulos().cad;
    View& v = cad.zvccad2();
    QString r;
    if (!movimento::restrita(v, {e_.Codigo_Empresa}))
        cad.acessa_ZvcCad2(acesso::Restringe, e_.Codigo_Empresa, {}, {}, {}, r);
    ds::ClientDataSet& d = v.data();
    if (d.isEmpty()) return false;
    const QString& cadastro = e_.Codigo_Cadastro;
    // The first row not before the key, else the last row (the search sets
    // the end flag then): only the keys decide a step back, since past the
    // end that last row may well be the one in force.
    d.findNearest({e_.Codigo_Empresa, cadastro, e_.Ano_Mes, QString()});
    // The register file leaves the contracts of every company it met in the
    // view: the company and the employee decide, in key order.
    const auto compara = [&] {
        const int c = QString::compare(v.text(QStringLiteral("CODEMP")), e_.Codigo_Empresa.str());
        return c != 0 ? c : QString::compare(v.text(QStringLiteral("CODCAD")), cadastro);
    };
    if (compara() > 0) {
        d.prior();
    } else if (compara() == 0 && v.text(QStringLiteral("ANOMES")) > e_.Ano_Mes.str()) {
        // Every row of the employee is later: the earliest one.
        d.prior();
        if (compara() != 0) d.next();
    }
    if (compara() != 0) return false;
    Sindicato_Funcionario = v.text(QStringLiteral("CODSIN"));
    Classe_Funcionario = v.text(QStringLiteral("CLASIN"));
    return true;
}

// The union's row of the class in force at the period (or its earliest).
bool FamiliaMovimento::Procura_Sindicato() {
    TZvmTab& tab = c_.modulos().tab;
    View& v = tab.zvtsin3();
    QString r;
    if (!v.data().active()) tab.acessa_zvtsin3(acesso::Restringe, {}, {}, {}, r);
    ds::ClientDataSet& d = v.data();
    if (d.isEmpty()) return false;
    const QString& sindicato = Sindicato_Funcionario;
    const QString& classe = Classe_Funcionario;
    // As for the employee: past the end, the last row may be the union's.
    d.findNearest({sindicato, classe, e_.Ano_Mes});
    const auto codsin = [&] { return v.text(QStringLiteral("CODSIN")); };
    const auto cls = [&] { return v.text(QStringLiteral("CLASSE")); };
    if (codsin() > sindicato || (codsin() == sindicato && cls() > classe)) {
        d.prior();
    } else if (codsin() == sindicato && cls() == classe &&
               v.text(QStringLiteral("ANOMES")) > e_.Ano_Mes.str()) {
        d.prior();
        if (codsin() != sindicato || cls() != classe) d.next();
    }
    return codsin() == sindicato && cls() == classe;
}

// The batch waiting in the view, written; a refused row is reported on the
// line it came from and no longer counted as written.
void FamiliaMovimento::Checa_FinGra() {
    if (Pendentes_Financeiro <= 0) return;
    TZvmMov& mov = c_.modulos().mov;
    {
        // Each row carries the line it came from (attached when it was
        // posted), so the receiver the batch found (the run's error file)
        // names that line; a row of the batch no longer counts as written.
        const ds::FailureReceiver destino([&](const ds::Failure& f) {
            destino.passOn(f);
            if (!f.origin) return;
            --e_.Total_Incluidos;
            if (p_.Mostra_RegInc) p_.Mostra_RegInc(e_.Total_Incluidos);
        });
        mov.baixa_zvmfin();
    }
    Pendentes_Financeiro = 0;
    // The rows written are not read again, and the view reads none of the
    // database's (insert-only): it lets them go and stays on its selection,
    // so its memory stays bounded and each insert finds few rows to pass.
    ds::ClientDataSet& d = mov.zvmfin().data();
    if (d.active() && d.changeCount() == 0) d.dropRows();
}

}  // namespace zv
