// The registry of code tables (ZVTTAB) and the accounting codes (ZVTCTC):
// the rows the converted company parameters and tables rely on.
#include <QHash>

#include "converter/engine/modulos.h"
#include "converter/engine/servicos.h"
#include "converter/writers/tabelas/familiatabelas.h"
#include "database/zvdtab.h"
#include "general/sigla.h"

namespace zv {

namespace {

// The word that names a registry group in a generated description.
const QHash<QString, QString>& palavrasDosGrupos() {
    static const QHash<QString, QString> palavras = {
        {"TABORG", " Organograma "}, {"TABSAL", " Salário "},      {"TABVER", " Verba "},
        {"TABBEN", " Benefício "},   {"TABCFG", " Configuração "}, {"TABCNT", " Contabilização "},
        {"TABFER", " Feriado "},
    };
    return palavras;
}

// The registry rows every work group needs, in the order they are made.
constexpr std::pair<const char*, const char*> kTabelasPadrao[] = {
    {"TABFER", "0000"}, {"TABCNT", "0000"}, {"TABBEN", "B000"},
    {"TABORG", "0000"}, {"TABTOM", "0000"}, {"GRURAI", "0000"},
    {"GRUSFP", "0000"}, {"GRUGPS", "0000"}, {"GRUCGD", "0000"},
};

}  // namespace

QString FamiliaTabelas::descricaoZvttab(const QString& IDENTI, const QString& CODIGO) {
    if (CODIGO == Sigla("0000") || CODIGO == Sigla("B000")) return QStringLiteral("Tabela Padrão");
    if (IDENTI == Sigla("TABTOM")) {
        TZvmTab& tab = c_.modulos().tab;
        QString retorno;
        tab.acessa_zvtemp(acesso::Localiza, CODIGO, retorno);
        return retorno == Sigla("OK") ? QStringLiteral("Tomadores ") + tab.zvtemp().text("NOMINT")
                                      : QStringLiteral("Tabela Tomadores ") + CODIGO;
    }
    const auto palavra = palavrasDosGrupos().constFind(IDENTI);
    if (palavra == palavrasDosGrupos().constEnd()) return QStringLiteral("Tabela ") + CODIGO;
    return QStringLiteral("Tabela") + palavra.value() + u' ' + CODIGO;
}

void FamiliaTabelas::Checa_zvttab(const QString& IDENTI, const QString& CODIGO) {
    View& v = c_.modulos().tab.zvttab();
    v.abre();
    ds::ClientDataSet& d = v.data();
    if (d.locate(QStringLiteral("IDENTI;CODIGO"), {IDENTI, CODIGO})) return;
    const QString descricao = descricaoZvttab(IDENTI, CODIGO);
    d.insert();
    v.setText(QStringLiteral("IDENTI"), IDENTI);
    v.setText(QStringLiteral("CODIGO"), CODIGO);
    v.setText(QStringLiteral("DESCRI"), descricao);
    d.post();
}

void FamiliaTabelas::Checa_tabelas() {
    if (e_.Tabelas_Checadas) return;
    TZvmTab& tab = c_.modulos().tab;
    QString retorno;
    tab.acessa_zvttab(acesso::TabelaInteira, QString(), QString(), retorno);
    for (const auto& [identi, codigo] : kTabelasPadrao)
        Checa_zvttab(QLatin1String(identi), QLatin1String(codigo));
    e_.Tabelas_Checadas = true;
}

// A new code is stored at once, even without a description; a stored one is
// written only when its description changes.
void FamiliaTabelas::Checa_zvtctc(const QString& TABVER, const QString& CODCTC,
                                  const QString& descricao) {
    View& v = c_.modulos().tab.zvtctc();
    v.abre();
    ds::ClientDataSet& d = v.data();
    // The rows are ordered by code: the code leads the search.
    if (d.locate(QStringLiteral("CODCTC;TABVER"), {CODCTC, TABVER})) {
        if (v.text(QStringLiteral("DESCRI")) == descricao) return;
        d.edit();
    } else {
        d.insert();
        v.setText(QStringLiteral("TABVER"), TABVER);
        v.setText(QStringLiteral("CODCTC"), CODCTC);
    }
    v.setText(QStringLiteral("DESCRI"), descricao);
    d.post();
}

}  // namespace zv
