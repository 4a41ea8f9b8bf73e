// The movement family's special conversions of a field (Trata_ARQMOV): the
// column of each table and the rule that converts it, as data.
#include <QHash>

#include "converter/engine/conversoes.h"
#include "converter/engine/leituras.h"
#include "converter/engine/servicos.h"
#include "converter/writers/movimento/comum.h"
#include "converter/writers/movimento/familiamovimento.h"
#include "database/view.h"
#include "general/decimal.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

namespace {

enum class Regra {
    Data,         // yyyymmdd as dd/mm/yyyy
    Valor,        // amount, 2 decimals read and written
    Preco,        // 6 read, 6 written
    Percentual,   // 5 read, 6 written
    Cooperativa,  // amount, and 15 % of it as VALCOO
    Competencia,  // yyyymm as mm/yyyy
    Verba,        // pay-item code checked, its name written
};

struct Conversao {
    const char* tabela;  // "ZVMFX" stands for ZVMFXE and ZVMFXS
    Regra regra;
    const char* colunas;
};

// A column not listed for its table is left to the generic write.
constexpr Conversao kConversoes[] = {
    {"ZVMMST", Regra::Data, "PERINI PERFIN DATPAG"},
    {"ZVMGPS", Regra::Valor,
     "GPSACI REMFUN REMPRO REMAUT INSSEG INSEFU INSPRO INSAUT PEREFU PEREPL INSEPL PEREAU INSEAU "
     "PEREAC INSEAC SALFAM SALMAT DECMAT PERTER TERCEI CMPVAL RESTIT TOTGPS"},
    {"ZVMGPS", Regra::Cooperativa, "COOTRA"},
    {"ZVMGPS", Regra::Competencia, "CMPINI CMPFIN"},
    {"ZVMGPS2", Regra::Valor, "TOTNFS RETNFS"},
    {"ZVMSFP", Regra::Valor,
     "RECEVT RECORI PRCFIS PRVFIS PRCJUR PRVJUR REMSAL FGTSAL REM13S FGT13S CONSOC LIQSFP"},
    {"ZVMFX", Regra::Verba, "CODVER"},
    {"ZVMFX", Regra::Data, "VALINI VALFIN"},
    {"ZVMFX", Regra::Valor, "QUAVER VALVER"},
    {"ZVMFX", Regra::Preco, "PREVER"},
    {"ZVMFX", Regra::Percentual, "PERVER"},
};

const Regra* regraDe(const QString& tabela, const QString& coluna) {
    static const QHash<QString, Regra> regras = [] {
        QHash<QString, Regra> r;
        for (const Conversao& c : kConversoes)
            for (const QString& nome :
                 QString::fromLatin1(c.colunas).split(u' ', Qt::SkipEmptyParts))
                r.insert(QString::fromLatin1(c.tabela) + u'.' + nome, c.regra);
        return r;
    }();
    const QString grupo =
        tabela == Sigla("ZVMFXE") || tabela == Sigla("ZVMFXS") ? QStringLiteral("ZVMFX") : tabela;
    const auto i = regras.constFind(grupo + u'.' + coluna);
    return i == regras.cend() ? nullptr : &*i;
}

}  // namespace

// Amounts are captured whole: their digits are no text to cut to the
// column's width; the write fits the number, or reports it.
void FamiliaMovimento::Captura_Campo_Registro(const QString& tabela) {
    numero_ = false;
    View* v = visaoDaTabela(tabela);
    if (!v) return;
    const Regra* regra = regraDe(tabela, p_.mapaNewcam());
    const bool valor = regra && (*regra == Regra::Valor || *regra == Regra::Preco ||
                                 *regra == Regra::Percentual || *regra == Regra::Cooperativa);
    e_.Campo_Convertido = p_.Captura(p_.mapaNomcam(), valor ? 0 : v->field(p_.mapaNewcam()).size());
}

void FamiliaMovimento::Trata_ARQMOV(Tabela t, const QString& tabela, const QString& campo) {
    const Regra* regra = regraDe(tabela, campo);
    if (!regra) return;
    View* v = visao(t);
    const auto valor = [&](int lidos, int escritos) {
        e_.Campo_Lido = Recebe_Valor(e_.Campo_Lido, lidos);
        e_.Campo_Convertido = Formata_Numero(e_.Campo_Lido, escritos);
        numero_ = true;
    };
    switch (*regra) {
        case Regra::Data:
            Trata_DATA(e_);
            break;
        case Regra::Valor:
            valor(2, 2);
            break;
        case Regra::Preco:
            valor(6, 6);
            break;
        case Regra::Percentual:
            valor(5, 6);
            break;
        case Regra::Cooperativa:
            valor(2, 2);
            movimento::escreveNumero(
                c_, *v, QStringLiteral("VALCOO"),
                (Decimal::le(e_.Campo_Convertido) * Decimal::le(QStringLiteral("0,15"))).texto(2));
            break;
        case Regra::Competencia:
            // No competence stays none (not a lone "/").
            e_.Campo_Convertido = e_.Campo_Lido.isEmpty()
                                      ? QString()
                                      : e_.Campo_Lido.mid(4, 2) + u'/' + e_.Campo_Lido.left(4);
            if (v->text(campo) != e_.Campo_Convertido) v->setText(campo, e_.Campo_Convertido);
            e_.Campo_Tratado = true;
            break;
        case Regra::Verba:
            verificaVerba(*v);
            break;
    }
}

// The code itself is written by the generic write; a code missing from the
// run's pay-item table is written all the same, and reported.
void FamiliaMovimento::verificaVerba(View& v) {
    e_.Codigo_Verba = e_.Campo_Lido;
    if (e_.Codigo_Verba.isEmpty() || e_.Codigo_Verba <= QStringLiteral("0000")) return;
    c_.leituras().Ler_Verba();
    if (e_.Verba_Encontrada) {
        c_.leituras().Ler_NomVer();
        if (v.text(QStringLiteral("NOMVER")) != e_.Nome_Verba.str())
            v.setText(QStringLiteral("NOMVER"), e_.Nome_Verba);
        return;
    }
    c_.Grava_ArqErr(u'(' + e_.Campo_Bruto + QStringLiteral(") Verba ") + e_.Codigo_Verba +
                    QStringLiteral(" Não Encontrada "));
}

}  // namespace zv
