// The movement family's rows: positioning (found by the line's keys, or
// inserted with the table's defaults) and posting, with the totals of the
// social-security form.
#include "converter/writers/movimento/familiamovimento.h"

#include <QDate>

#include "converter/engine/modulos.h"
#include "converter/engine/servicos.h"
#include "converter/writers/movimento/comum.h"
#include "database/zvdmov.h"
#include "database/zvdtab.h"
#include "general/decimal.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

namespace {

const QString kOK = QStringLiteral("OK");

// Amount columns that start at zero in a new row, and that make a row of the
// social-security invoices or severance-fund returns worth keeping.
const QStringList kZeradosGPS = {
    "REMFUN", "REMPRO", "REMAUT", "INSSEG", "INSPRO", "INSAUT", "PEREFU", "INSEFU", "PEREPL",
    "INSEPL", "PEREAU", "INSEAU", "PEREAC", "INSEAC", "COOTRA", "VALCOO", "SALFAM", "SALMAT",
    "DECMAT", "PERTER", "TERCEI", "CMPVAL", "RESTIT", "VALINS", "TOTGPS"};
const QStringList kValoresGPS2 = {"TOTNFS", "RETNFS"};
const QStringList kValoresSFP = {"RECEVT", "PRCFIS", "PRVFIS", "PRCJUR", "PRVJUR", "REMSAL",
                                 "FGTSAL", "REM13S", "FGT13S", "CONSOC", "LIQSFP"};
// The company's social-security parameters a new form starts with.
const QStringList kParametrosGPS = {"GPSFPA", "GPSTER", "GPSACI", "FILANT", "GPSPGT"};
const QStringList kSelecoesMST = {"SELGRU", "SELSIT", "SELVIN", "SELCAT", "SELPER", "SELTUR",
                                  "SELDEP", "SELSET", "SELSEC", "SELCCU", "SELTOM"};

const QString kZero = QStringLiteral("0,00");

Decimal numero(View& v, const QString& coluna) {
    return Decimal::le(v.text(coluna));
}

}  // namespace

FamiliaMovimento::FamiliaMovimento(ServicosConversao& conversor)
    : WriterFamily(conversor.pipeline()), c_(conversor) {
    // The conversion only inserts keyed-in and financial movement: it need
    // not read a company's rows to add to them.
    conversor.modulos().mov.somenteInclusao(true);
}

FamiliaMovimento::Tabela FamiliaMovimento::qual(const QString& tabela) {
    static const std::pair<QLatin1StringView, Tabela> nomes[] = {
        {QLatin1StringView("ZVMMST"), Tabela::ZVMMST},
        {QLatin1StringView("ZVMGPS"), Tabela::ZVMGPS},
        {QLatin1StringView("ZVMGPS2"), Tabela::ZVMGPS2},
        {QLatin1StringView("ZVMSFP"), Tabela::ZVMSFP},
        {QLatin1StringView("ZVMFXE"), Tabela::ZVMFXE},
        {QLatin1StringView("ZVMFXS"), Tabela::ZVMFXS},
        {QLatin1StringView("ZVMDIG"), Tabela::ZVMDIG},
        {QLatin1StringView("ZVMFIN"), Tabela::ZVMFIN},
    };
    for (const auto& [nome, t] : nomes)
        if (tabela == nome) return t;
    return Tabela::Nenhuma;
}

View* FamiliaMovimento::visao(Tabela t) {
    TZvmMov& mov = c_.modulos().mov;
    switch (t) {
        case Tabela::ZVMMST:
            return &mov.zvmmst();
        case Tabela::ZVMGPS:
            return &mov.zvmgps();
        case Tabela::ZVMGPS2:
            return &mov.zvmgps2();
        case Tabela::ZVMSFP:
            return &mov.zvmsfp();
        case Tabela::ZVMFXE:
            return &mov.zvmfxe();
        case Tabela::ZVMFXS:
            return &mov.zvmfxs();
        default:
            return nullptr;
    }
}

View* FamiliaMovimento::visaoDaTabela(const QString& tabela) {
    return visao(qual(tabela));
}

// ---- the steps of the field loop ----

void FamiliaMovimento::Acessa_Arquivo(const QString& tabela) {
    const Tabela t = qual(tabela);
    if (t == Tabela::ZVMDIG || t == Tabela::ZVMFIN)
        avisaTabelaPropria(tabela);
    else
        Acessa_ArqMOV(t);
}

void FamiliaMovimento::Analisar_Campo_Registro(const QString& tabela, const QString& campo) {
    const Tabela t = qual(tabela);
    if (t != Tabela::Nenhuma || tabela == Sigla("ZVMXXX")) Trata_ARQMOV(t, tabela, campo);
}

void FamiliaMovimento::Recebe_Campo_Registro(const QString& tabela) {
    View* v = visaoDaTabela(tabela);
    if (!v) return;
    if (numero_)
        movimento::escreveNumero(c_, *v, p_.mapaNewcam(), e_.Campo_Convertido);
    else
        WriterFamily::Recebe_Campo_Registro(tabela);
}

void FamiliaMovimento::Grava_Arquivo(const QString& tabela) {
    Grava_ArqMOV(qual(tabela));
}

// The keyed-in and the financial movement have their own treatments, which
// the record processing calls for the first target of a layout of their
// file; named anywhere else, their fields would land in whatever row the
// view stands on.
void FamiliaMovimento::avisaTabelaPropria(const QString& tabela) {
    const QString leiaute = e_.Tipo_Arquivo + e_.Codigo_Registro + e_.SubCodigo_Registro;
    const QString aviso = leiaute + u'/' + tabela;
    if (e_.leiautesAvisados.contains(aviso)) return;
    e_.leiautesAvisados.insert(aviso);
    c_.Grava_ArqErr(QStringLiteral("Leiaute ") + leiaute + QStringLiteral(": a tabela ") + tabela +
                    QStringLiteral(" só é gravada pelo seu tratamento próprio; campos ignorados"));
}

// ---- positioning ----

void FamiliaMovimento::Acessa_ArqMOV(Tabela t) {
    View* v = visao(t);
    if (!v) return;
    QStringList chave;
    switch (t) {
        case Tabela::ZVMMST:
            chave = {e_.Codigo_Empresa, e_.Ano_Mes, e_.Codigo_Folha, e_.Codigo_Tomador};
            break;
        case Tabela::ZVMFXE:
            chave = {e_.Codigo_Empresa, e_.Sequencia};
            break;
        case Tabela::ZVMFXS:
            chave = {e_.Valor_Chave1, e_.Codigo_Classe, e_.Sequencia};
            break;
        default:  // the social-security forms and returns
            if (e_.Grupo_TAVRINDADOS) Especial1_GPSSFP();
            e_.Codigo_Nivel = e_.Codigo_Tomador > QStringLiteral("0000") ? "6" : "0";
            chave = {e_.Codigo_Empresa, e_.Codigo_Nivel, e_.Ano_Mes, e_.Codigo_Folha,
                     e_.Codigo_Tomador};
    }
    QString r;
    v->acessa(acesso::Localiza, chave, r);
    if (r == kOK) {
        v->acessa(acesso::Edita, chave, r);
        lidos_ = v->data().currentValues();
        return;
    }
    lidos_.clear();
    v->acessa(acesso::IncluiComChave, chave, r);
    switch (t) {
        case Tabela::ZVMMST:
            padroesZVMMST();
            break;
        case Tabela::ZVMGPS:
            padroesZVMGPS();
            break;
        case Tabela::ZVMGPS2:
            for (const QString& coluna : kValoresGPS2)
                v->setText(coluna, kZero);
            break;
        case Tabela::ZVMSFP:
            for (const QString& coluna : kValoresSFP)
                v->setText(coluna, kZero);
            break;
        default:
            break;
    }
}

void FamiliaMovimento::padroesZVMMST() {
    View& v = c_.modulos().mov.zvmmst();
    QString r;
    c_.modulos().tab.acessa_zvtfol(acesso::Localiza, e_.Codigo_Folha, QStringLiteral("00"), r);
    const QString folha = r == kOK ? c_.modulos().tab.zvtfol().text(QStringLiteral("DESCRI"))
                                   : QStringLiteral("Folha ") + e_.Codigo_Folha;
    v.setText("DESCRI",
              folha + QStringLiteral(" de ") + MesAno_Extenso(AnoMes_Para_MesAno(e_.Ano_Mes)));
    for (const QString& coluna : kSelecoesMST)
        v.setText(coluna, QStringLiteral("GERAL"));
    v.setText("IDEMST", QStringLiteral("CNV"));
    // The day of the conversion: the run's (the clock is slow to read row by row).
    const QDate dia = e_.Hora_Inicio.isValid() ? e_.Hora_Inicio.date() : QDate::currentDate();
    if (diaIDEDAT_.first != dia) diaIDEDAT_ = {dia, dia.toString(QStringLiteral("dd/MM/yyyy"))};
    v.setText("IDEDAT", diaIDEDAT_.second);
}

// The company's parameters come from its own row in force at "0000-00"; a
// company without one starts with them empty.
void FamiliaMovimento::padroesZVMGPS() {
    View& v = c_.modulos().mov.zvmgps();
    View& emp2 = c_.modulos().tab.zvtemp2();
    QString r;
    c_.modulos().tab.acessa_zvtemp2(acesso::LinhaNoAnoMes, e_.Codigo_Empresa,
                                    QStringLiteral("0000-00"), r);
    const bool propria = emp2.data().active() && !emp2.data().isEmpty() &&
                         emp2.text(QStringLiteral("CODEMP")) == e_.Codigo_Empresa.str();
    for (const QString& coluna : kParametrosGPS)
        v.setText(coluna, propria ? emp2.text(coluna) : QString());
    for (const QString& coluna : kZeradosGPS)
        v.setText(coluna, kZero);
    v.setText("DATEMI", QStringLiteral("00/00/0000"));
}

// ---- posting ----

void FamiliaMovimento::Grava_ArqMOV(Tabela t) {
    View* v = visao(t);
    if (!v) return;
    if (t == Tabela::ZVMMST && e_.Grupo_TAVRINDADOS) {
        Especial1_ZVMMST();
        return;
    }
    // A row the line did not change stays as it is until the table's next
    // operation.
    if (!v->data().modified()) return;
    switch (t) {
        case Tabela::ZVMGPS:
            totaisZVMGPS();
            gravaEConta(*v);
            return;
        case Tabela::ZVMGPS2:
            gravaSeNaoZerado(*v, kValoresGPS2);
            return;
        case Tabela::ZVMSFP:
            gravaSeNaoZerado(*v, kValoresSFP);
            return;
        default:
            gravaEConta(*v);
    }
}

// A row whose amounts are all zero is no invoice or return: a new one is
// dropped, an existing one keeps what it holds. Nothing is written, so
// nothing is counted.
void FamiliaMovimento::gravaSeNaoZerado(View& v, const QStringList& valores) {
    const bool zerado = std::all_of(valores.begin(), valores.end(),
                                    [&](const QString& coluna) { return v.text(coluna) == kZero; });
    QString r;
    if (zerado)
        v.acessa(acesso::Cancela, {}, r);
    else
        gravaEConta(v);
}

// Exact decimals: the deductions taken from the contributions, and the
// total to pay.
void FamiliaMovimento::totaisZVMGPS() {
    View& v = c_.modulos().mov.zvmgps();
    const Decimal valcoo = numero(v, "VALCOO");
    if (valcoo > Decimal())
        movimento::escreveNumero(c_, v, "INSEFU", (numero(v, "INSEFU") - valcoo).texto(2));
    Decimal valins;
    for (const char* c :
         {"INSSEG", "INSPRO", "INSAUT", "INSEFU", "INSEPL", "INSEAU", "INSEAC", "VALCOO"})
        valins += numero(v, c);
    for (const char* c : {"SALFAM", "SALMAT", "DECMAT", "CMPVAL", "RESTIT"})
        valins -= numero(v, c);
    movimento::escreveNumero(c_, v, "VALINS", valins.texto(2));
    const Decimal tercei = numero(v, "TERCEI");
    movimento::escreveNumero(c_, v, "TOTGPS",
                             (valins > Decimal() ? valins + tercei : tercei).texto(2));
}

// A found row that holds again what it held (the totals of the form bring
// back the values the line changed) is not written; a row the database
// refuses is reported and not counted.
void FamiliaMovimento::gravaEConta(View& v) {
    QString r;
    if (v.data().state() == ds::State::Edit && v.data().currentValues() == lidos_) {
        v.acessa(acesso::Cancela, {}, r);
        return;
    }
    postaConta(v, [&] { v.acessa(acesso::Posta, {}, r); });
}

}  // namespace zv
