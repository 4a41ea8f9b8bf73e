#include "converter/window/parametros.h"

#include <QHash>
#include <functional>

#include "database/zvddad.h"
#include "general/xxuger.h"

namespace zv {

namespace {

using Texto = QString Parametros::*;
using Marca = bool Parametros::*;

const QString kSim = QStringLiteral("S");

// One setting: how a row that exists fills the settings, and what the save
// writes. A row that does not exist leaves the setting at its initial value.
struct Chave {
    QString codreg;
    QString titulo;  // DESCRI of a new row whose value lies in CODOPC
    std::function<void(const LinhaParametro&, Parametros&)> le;
    std::function<void(const Parametros&, GravacaoParametro&)> grava;
};

// A text kept in DESCRI; an empty one reads as the initial value when so told.
Chave texto(const char* codreg, Texto membro, bool vazioEPadrao = false) {
    return {QLatin1String(codreg),
            {},
            [=](const LinhaParametro& l, Parametros& p) {
                p.*membro = l.DESCRI.isEmpty() && vazioEPadrao ? Parametros{}.*membro : l.DESCRI;
            },
            [=](const Parametros& p, GravacaoParametro& g) { g.DESCRI = p.*membro; }};
}

// A table code kept in CODOPC; empty reads as the initial value.
Chave codigo(const char* codreg, const char* titulo, Texto membro) {
    return {QLatin1String(codreg), QString::fromUtf8(titulo),
            [=](const LinhaParametro& l, Parametros& p) {
                p.*membro = l.CODOPC.isEmpty() ? Parametros{}.*membro : l.CODOPC;
            },
            [=](const Parametros& p, GravacaoParametro& g) { g.CODOPC = p.*membro; }};
}

// A box kept in CODOPC as "S" or "N"; "s" also ticks it.
Chave marca(const char* codreg, const char* titulo, Marca membro) {
    return {QLatin1String(codreg), QString::fromUtf8(titulo),
            [=](const LinhaParametro& l, Parametros& p) {
                p.*membro = l.CODOPC.compare(kSim, Qt::CaseInsensitive) == 0;
            },
            [=](const Parametros& p, GravacaoParametro& g) { g.CODOPC = sn(p.*membro); }};
}

// The text after a marker ("INI=", "FOL=", "ATE=") of a marked text: the
// given number of characters, or (count < 0) up to the closing ";" that ends
// the text. Nothing when the marker is missing.
std::optional<QString> marcado(const QString& texto, const char* marcador, int count = -1) {
    const int p = texto.indexOf(QLatin1String(marcador));
    if (p < 0) return std::nullopt;
    const int inicio = p + 4;
    return texto.mid(inicio, count >= 0 ? count : std::max(0, int(texto.size()) - inicio - 1));
}

const Marca kCadastrais[] = {&Parametros::CkADTSAL, &Parametros::CkPERICU, &Parametros::CkINSALU,
                             &Parametros::CkADINOT, &Parametros::CkASSIDU, &Parametros::CkPRODUT,
                             &Parametros::CkVTRANS};

// Every setting, in the order of the load and of the save.
const QList<Chave>& chaves() {
    using P = Parametros;
    static const QList<Chave> lista = {
        texto("$GRU", &P::Ultimo_Grupo),
        texto("$DIR", &P::EdDirTxt),
        texto("$ERR", &P::EdDirErr),
        marca("$PAR", "Tabela de Parametros", &P::CkParametro),
        marca("$CAD", "Cadastro de Funcionarios", &P::CkCadastro),
        marca("$CDS", "Cadastro Func Mensal", &P::CkCadMensal),
        marca("$DIG", "Movimento Digitado", &P::CkDigitado),
        marca("$MOV", "Movimento Calculado", &P::Ckcalculado),
        texto("$EMP", &P::EdCnvEmp),
        texto("$FUN", &P::EdCnvFun),
        texto("$PRI", &P::EdPerIni),
        texto("$PRF", &P::EdPerFin),
        {QStringLiteral("$OPD"),
         {},
         [](const LinhaParametro& l, P& p) {
             const QString& Padrao_Organograma = l.DESCRI;
             const QString regime = Padrao_Organograma.left(1);
             p.CkREGIRF = regime == u"0" ? 0 : regime == u"1" ? 1 : 2;
             p.CkIRADTO = Padrao_Organograma.mid(1, 1) == kSim;
             p.CkCALPRV = Padrao_Organograma.mid(2, 1) == kSim;
         },
         [](const P& p, GravacaoParametro& g) {
             QString Padrao_Organograma = QStringLiteral("2SSSSSSSSS");
             Padrao_Organograma[0] = p.CkREGIRF == 0 ? u'0' : p.CkREGIRF == 1 ? u'1' : u'2';
             if (!p.CkIRADTO) Padrao_Organograma[1] = u'N';
             if (!p.CkCALPRV) Padrao_Organograma[2] = u'N';
             g.DESCRI = Padrao_Organograma;
         }},
        {QStringLiteral("$CPD"),
         {},
         [](const LinhaParametro& l, P& p) {
             for (int i = 0; i < 7; ++i)
                 p.*kCadastrais[i] = l.DESCRI.mid(i, 1) == kSim;
         },
         [](const P& p, GravacaoParametro& g) {
             QString Padrao_Cadastral = QStringLiteral("SSSSSSSSSS");
             for (int i = 0; i < 7; ++i)
                 if (!(p.*kCadastrais[i])) Padrao_Cadastral[i] = u'N';
             g.DESCRI = Padrao_Cadastral;
         }},
        {QStringLiteral("$CAU"), QStringLiteral("Tab Cnv CAUDEM"),
         [](const LinhaParametro& l, P& p) { p.RgTabCAUDEM = l.CODOPC == u"2" ? 1 : 0; },
         [](const P& p, GravacaoParametro& g) {
             g.CODOPC = p.RgTabCAUDEM == 1 ? QStringLiteral("2") : QStringLiteral("0");
         }},
        codigo("$TBV", "Tab Verba Utilizada", &P::EdTabVer),
        // Saved like $TBV, so a change of the benefit table outlives the run.
        codigo("$TBB", "Tab Beneficio Utilizada", &P::EdTabBen),
        {QStringLiteral("$FER1"),
         {},
         [](const LinhaParametro& l, P& p) {
             p.CkDisFer = l.CODOPC == kSim;
             p.EdIniFer = marcado(l.DESCRI, "INI=", 7).value_or(p.EdIniFer);
             p.EdFolFer = marcado(l.DESCRI, "FOL=").value_or(p.EdFolFer);
         },
         [](const P& p, GravacaoParametro& g) {
             g.CODOPC = sn(p.CkDisFer);
             g.DESCRI = QStringLiteral("INI=") + Formata_Periodo(p.EdIniFer) +
                        QStringLiteral(";FOL=") + p.EdFolFer + u';';
         }},
        texto("$FER2", &P::EdVerAbo, true),
        {QStringLiteral("$RSC1"),
         {},
         [](const LinhaParametro& l, P& p) {
             p.EdResPar = marcado(l.DESCRI, "FOL=").value_or(p.EdResPar);
         },
         [](const P& p, GravacaoParametro& g) {
             g.DESCRI = QStringLiteral("FOL=") + p.EdResPar + u';';
         }},
        {QStringLiteral("$TOM"), QStringLiteral("Nivel Tomador de Serviço"),
         [](const LinhaParametro& l, P& p) {
             // Only the items there are: a value such as "10" or "1A" (which
             // the save never writes) reads as the first.
             const QString& v = l.CODOPC;
             const bool item = !v.isEmpty() && So_Numeros(v) && v.toInt() <= 3;
             p.EdNivTom = item ? v.toInt() : 0;
         },
         [](const P& p, GravacaoParametro& g) { g.CODOPC = QString::number(p.EdNivTom); }},
        {QStringLiteral("$NVX"),
         {},
         [](const LinhaParametro& l, P& p) {
             p.CkEliNVS = l.CODOPC == kSim;
             p.EdPerNVS = marcado(l.DESCRI, "ATE=", 7).value_or(p.EdPerNVS);
         },
         [](const P& p, GravacaoParametro& g) {
             g.CODOPC = sn(p.CkEliNVS);
             g.DESCRI = QStringLiteral("ATE=") + Formata_Periodo(p.EdPerNVS) + u';';
         }},
        marca("$DGX", "Eliminar DV do Cadastro", &P::CKEliDVC),
        marca("$SNT", "Reg Tabela S/N", &P::CkTAB),
        marca("$SNC", "Reg Cadastro S/N", &P::CkCAD),
        marca("$SNc", "Reg Cadastro2 S/N", &P::CkCDS),
        marca("$SND", "Reg Digitado S/N", &P::CkDIG),
        marca("$SNM", "Reg Movimento S/N", &P::CkMOV),
    };
    return lista;
}

}  // namespace

Parametros leParametrosDasLinhas(const QList<LinhaParametro>& linhas, int tabCaudemAtual) {
    QHash<QString, const LinhaParametro*> porChave;
    for (const LinhaParametro& l : linhas)
        porChave.insert(l.CODREG, &l);
    Parametros p;
    p.RgTabCAUDEM = tabCaudemAtual;
    for (const Chave& c : chaves())
        if (const LinhaParametro* l = porChave.value(c.codreg)) c.le(*l, p);
    return p;
}

QList<GravacaoParametro> gravaParametros(const Parametros& parametros) {
    QList<GravacaoParametro> gravacoes;
    for (const Chave& c : chaves()) {
        GravacaoParametro g{c.codreg, c.titulo, {}, {}};
        c.grava(parametros, g);
        gravacoes << g;
    }
    return gravacoes;
}

QList<LinhaParametro> carregaLinhasParametro(TZvmdad& dad) {
    dad.Seleciona_zvtcnv2(QStringLiteral("$%"));
    View& v = dad.zvtcnv2;
    QList<LinhaParametro> linhas;
    for (v.data().first(); !v.data().eof(); v.data().next())
        linhas << LinhaParametro{v.text(QStringLiteral("CODREG")), v.text(QStringLiteral("DESCRI")),
                                 v.text(QStringLiteral("CODOPC"))};
    return linhas;
}

QStringList parametrosCortados(const QList<GravacaoParametro>& gravacoes) {
    int descri = 0;
    int codopc = 0;
    for (const ViewDef& def : TZvmdad::definicoes())
        if (def.name == u"zvtcnv2")
            for (const ds::FieldDef& f : def.fields) {
                if (f.name == u"DESCRI") descri = f.width;
                if (f.name == u"CODOPC") codopc = f.width;
            }
    QStringList chaves;
    for (const GravacaoParametro& g : gravacoes)
        if ((g.DESCRI && g.DESCRI->size() > descri) || (g.CODOPC && g.CODOPC->size() > codopc))
            chaves << g.CODREG;
    return chaves;
}

QString nomeParametro(const QString& chave) {
    // The caption of the control (or of its group box) that holds the setting.
    static const QHash<QString, QString> nomes = {
        {QStringLiteral("$GRU"), QStringLiteral("Grupo de Trabalho")},
        {QStringLiteral("$DIR"), QStringLiteral("Caminho dos Arquivos de Origem")},
        {QStringLiteral("$ERR"), QStringLiteral("Arquivo de Erros")},
        {QStringLiteral("$EMP"), QStringLiteral("Empresa")},
        {QStringLiteral("$FUN"), QStringLiteral("Funcionários")},
        {QStringLiteral("$PRI"), QStringLiteral("Período de")},
        {QStringLiteral("$PRF"), QStringLiteral("Período a")},
        {QStringLiteral("$TBV"), QStringLiteral("Tabela Verbas")},
        {QStringLiteral("$TBB"), QStringLiteral("Table Benefícios")},
        {QStringLiteral("$FER1"), QStringLiteral("Distribuir calculos de Férias")},
        {QStringLiteral("$FER2"), QStringLiteral("Verbas de Abono Pecuniário")},
        {QStringLiteral("$RSC1"), QStringLiteral("Folha Rescisao Parcial")},
        {QStringLiteral("$NVX"), QStringLiteral("Eliminar Niveis Salariais até")},
    };
    return nomes.value(chave, chave);
}

void gravaLinhas(TZvmdad& dad, const QList<GravacaoParametro>& gravacoes) {
    dad.Seleciona_zvtcnv2(QStringLiteral("$%"));
    View& v = dad.zvtcnv2;
    ds::ClientDataSet& d = v.data();
    const QString codreg = QStringLiteral("CODREG");
    for (const GravacaoParametro& g : gravacoes) {
        // The index orders CODREG exactly (letter case included), so the
        // nearest key is the row of the setting when it exists; locate would
        // take "$SNC" for "$SNc".
        d.findNearest({g.CODREG});
        if (!d.isEmpty() && !d.eof() && v.text(codreg) == g.CODREG) {
            d.edit();
        } else {
            d.insert();
            v.setText(codreg, g.CODREG);
            if (!g.titulo.isEmpty()) v.setText(QStringLiteral("DESCRI"), g.titulo);
        }
        if (g.DESCRI) v.setText(QStringLiteral("DESCRI"), *g.DESCRI);
        if (g.CODOPC) v.setText(QStringLiteral("CODOPC"), *g.CODOPC);
        d.post();
    }
}

}  // namespace zv
