/*
 * Writes converted table records through a list of rules, each naming a table, its view in the tab
 * or tab2 module, its key sources, default values and optional member hooks. The constructor
 * indexes the rules by table name. Each record then runs Acessa_ArqTAB to locate the row and edit
 * or insert it, then the per-field calls Captura_Campo_RegTAB, Analisar_Campo_RegTab and
 * Recebe_Campo_RegTAB, then Grava_ArqTAB to post. naoCabe_ carries a number that does not fit from
 * capture to analysis. antes_ keeps each edited row's values as found, so a row written back
 * unchanged is not posted.
 */
#include "converter/writers/tabelas/familiatabelas.h"

#include "converter/engine/modulos.h"
#include "converter/engine/servicos.h"
#include "database/zvdtab.h"
#include "database/zvdtab2.h"
#include "general/decimal.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

FamiliaTabelas::FamiliaTabelas(ServicosConversao& conversor)
    : WriterFamily(conversor.pipeline()), c_(conversor) {
    // Views are resolved once here, null when the rule names none. The entries keep pointers to
    // the rules and views, so those must outlive the family.
    for (const Regra& r : regras()) {
        DataModule& modulo = r.modulo == Modulo::Tab
                                 ? static_cast<DataModule&>(conversor.modulos().tab)
                                 : static_cast<DataModule&>(conversor.modulos().tab2);
        View* v = r.visao ? &modulo.view(QLatin1String(r.visao)) : nullptr;
        View* linhas = r.linhas ? &modulo.view(QLatin1String(r.linhas)) : nullptr;
        entradas_.insert(QLatin1String(r.tabela), Entrada{&r, v, linhas});
    }
}

const FamiliaTabelas::Entrada* FamiliaTabelas::entrada(const QString& tabela) const {
    // A repeat of the last table returns the cached result, whether found or not. Nothing counts
    // as cached while ultimaTabela_ is null, and a null table is remembered as empty (not null),
    // so a repeat of it hits the cache.
    if (tabela == ultimaTabela_ && !ultimaTabela_.isNull()) return ultimaEntrada_;
    const auto e = entradas_.constFind(tabela);
    ultimaEntrada_ = e == entradas_.constEnd() ? nullptr : &e.value();
    ultimaTabela_ = tabela.isNull() ? QLatin1String("") : tabela;
    return ultimaEntrada_;
}

View* FamiliaTabelas::visaoDaTabela(const QString& tabela) {
    const Entrada* e = entrada(tabela);
    return e ? e->visao : nullptr;
}

QStringList FamiliaTabelas::chaves(const QList<Chave>& fontes) const {
    QStringList valores;
    // Values follow the order of the rule's key sources, which must match the order of the view's
    // key.
    valores.reserve(fontes.size() + 1);  // a description line adds its code
    for (Chave c : fontes) {
        switch (c) {
            case Chave::V1:
                valores << e_.Valor_Chave1;
                break;
            case Chave::V2:
                valores << e_.Valor_Chave2;
                break;
            case Chave::AnoMes:
                valores << e_.Ano_Mes;
                break;
            case Chave::Classe:
                valores << e_.Codigo_Classe;
                break;
            case Chave::TabelaPadrao:
                valores << QStringLiteral("B000");
                break;
            case Chave::Inicial:
                valores << QStringLiteral("0000-00");
                break;
            case Chave::Empresa:
                valores << e_.Codigo_Empresa;
                break;
        }
    }
    return valores;
}

QString FamiliaTabelas::valor(const Padrao& p) const {
    const RunSettings& c = e_.controles;
    switch (p.valor) {
        case Valor::Texto:
            return QString::fromUtf8(p.texto);
        case Valor::V1:
            return e_.Valor_Chave1;
        case Valor::V2:
            return e_.Valor_Chave2;
        case Valor::V2Zeros4:
            return Completa_Zeros(e_.Valor_Chave2, 4);
        case Valor::REGIRF:
            // Any setting other than 0 or 1 gives "2".
            return c.CkREGIRF == 0   ? QStringLiteral("0")
                   : c.CkREGIRF == 1 ? QStringLiteral("1")
                                     : QStringLiteral("2");
        case Valor::IRADTO:
            return sn(c.CkIRADTO);
        case Valor::CALPRV:
            return sn(c.CkCALPRV);
    }
    return {};
}

QString FamiliaTabelas::acessa(View& v, int codigo, const QStringList& valores) {
    QString retorno;
    v.acessa(codigo, valores, retorno);
    return retorno;
}

void FamiliaTabelas::padroes(const Regra& r, View& v) {
    // Field pointers and constant texts are cached per rule, and rebuilt when the rule is applied
    // to a different view. Values other than Texto are read from the current line on every insert.
    PadroesDaVisao& prontos = padroes_[&r];
    if (prontos.visao != &v) {
        prontos.campos.clear();
        for (const Padrao& p : r.padroes)
            prontos.campos.append({&v.field(QLatin1String(p.coluna)),
                                   p.valor == Valor::Texto ? valor(p) : QString()});
        prontos.visao = &v;
    }
    for (qsizetype i = 0; i < r.padroes.size(); ++i) {
        const Padrao& p = r.padroes[i];
        const auto& [campo, texto] = prontos.campos[i];
        campo->setAsString(p.valor == Valor::Texto ? texto : valor(p));
    }
}

// ---- positioning ----

void FamiliaTabelas::Acessa_ArqTAB(const QString& tabela) {
    const Entrada* t = entrada(tabela);
    // A table without a rule or view is ignored.
    if (!t || !t->visao) return;
    const Regra& r = *t->regra;
    if (r.posiciona)
        (this->*r.posiciona)(r, *t->visao);
    else
        posiciona(r, *t->visao);
}

void FamiliaTabelas::posiciona(const Regra& r, View& v) {
    // When found, the row is edited and its values are stored, and the defaults are not applied.
    // When not found, a new row is inserted with the key and given the defaults. Checa_zvttab runs
    // before or after the insert as registraAntes says.
    if (acessa(v, r.localiza, chaves(r)) == Sigla("OK")) {
        edita(r, v);
        if (r.aoEncontrar) (this->*r.aoEncontrar)(r, v);
        return;
    }
    if (r.registro && r.registraAntes) Checa_zvttab(QLatin1String(r.registro), e_.Valor_Chave1);
    if (r.antesDeInserir) (this->*r.antesDeInserir)(r, v);
    acessa(v, acesso::IncluiComChave, chaves(r));
    // A new row has no stored values, so a snapshot left by an earlier edit of this view cannot be
    // compared with it.
    antes_.remove(&v);
    padroes(r, v);
    if (r.registro && !r.registraAntes) Checa_zvttab(QLatin1String(r.registro), e_.Valor_Chave1);
    if (r.aoInserir) (this->*r.aoInserir)(r, v);
}

void FamiliaTabelas::edita(const Regra& r, View& v) {
    acessa(v, acesso::Edita, chaves(r));
    // Taken right after Edit, so Grava_ArqTAB can compare the row as found with the row as
    // written.
    antes_.insert(&v, v.data().currentValues());
}

// ---- fields ----

void FamiliaTabelas::Captura_Campo_RegTAB(const QString& tabela) {
    // Reset for every field, so only the field just captured can be skipped by
    // Analisar_Campo_RegTab.
    naoCabe_ = false;
    const Entrada* t = entrada(tabela);
    if (!t) return;
    WriterFamily::Captura_Campo_Registro(tabela);
    if (!t->regra->valores) return;
    // An amount with two implied decimals, kept with two decimals.
    const QString numero = Formata_Numero(Recebe_Valor(e_.Campo_Convertido, 2), 2);
    const QString ajustado = numeroNaColuna(tabela, p_.mapaNewcam(), numero);
    // A null value from numeroNaColuna is the only sign of a number that does not fit.
    naoCabe_ = ajustado.isNull();
    if (!naoCabe_) e_.Campo_Convertido = ajustado;
}

QString FamiliaTabelas::numeroNaColuna(const QString& tabela, const QString& coluna,
                                       const QString& numero) {
    const Entrada* t = entrada(tabela);
    if (!t || !t->visao) return numero;
    const int largura = t->visao->field(coluna).size();
    // A null number that fits is returned as empty, so that null here means only a number too wide
    // for the column.
    if (numero.size() <= largura) return numero.isNull() ? QStringLiteral("") : numero;
    const QString ajustado = ajustaNumero(numero, largura);
    // A null result from ajustaNumero is reported, and the null is passed on to the caller.
    if (ajustado.isNull() && p_.Grava_ArqErr)
        p_.Grava_ArqErr(QStringLiteral("Valor %1 não cabe no campo %2 da tabela %3 (%4 "
                                       "posições); o campo ficou como estava")
                            .arg(numero, coluna, tabela)
                            .arg(largura));
    return ajustado;
}

QString FamiliaTabelas::texto(const QString& tabela, const QString& coluna) {
    View* v = visaoDaTabela(tabela);
    return v ? v->text(coluna) : QString();
}

void FamiliaTabelas::escreve(const QString& tabela, const QString& coluna, const QString& valor) {
    // A table without a view writes nothing.
    if (View* v = visaoDaTabela(tabela)) escreveSeDifere(v->field(coluna), valor);
}

bool FamiliaTabelas::escreveNumeroTabela(const QString& tabela, const QString& coluna,
                                         const QString& numero) {
    const QString ajustado = numeroNaColuna(tabela, coluna, numero);
    // When the number does not fit, the column is left untouched and false is returned.
    if (ajustado.isNull()) return false;
    escreve(tabela, coluna, ajustado);
    return true;
}

void FamiliaTabelas::numeroGenerico(const QString& tabela, const QString& coluna,
                                    const QString& numero) {
    const QString ajustado = numeroNaColuna(tabela, coluna, numero);
    // Marking the field as handled keeps the column's old value instead of writing the number that
    // does not fit.
    if (ajustado.isNull())
        e_.Campo_Tratado = true;
    else
        e_.Campo_Convertido = ajustado;
}

void FamiliaTabelas::Analisar_Campo_RegTab(const QString& tabela, const QString& campo) {
    // A number that does not fit is reported and leaves the column alone.
    if (naoCabe_) {
        e_.Campo_Tratado = true;
        return;
    }
    const Entrada* t = entrada(tabela);
    // Only a rule with its own handler does anything beyond the fit check.
    if (t && t->regra->especial) (this->*t->regra->especial)(tabela, campo);
}

void FamiliaTabelas::Recebe_Campo_RegTAB(const QString& tabela) {
    if (entrada(tabela)) WriterFamily::Recebe_Campo_Registro(tabela);
}

// The line's code is the 5th and 6th characters of the target's name. An
// empty field leaves its line as it is. A line is counted when its post
// changed it and the database took it.
void FamiliaTabelas::linhaDescricao(const QString& tabela, const QString& campo) {
    // Marked first, so that an empty field or a table without a lines view also skips the default
    // write.
    e_.Campo_Tratado = true;
    const Entrada* t = entrada(tabela);
    if (!t || !t->linhas || e_.Campo_Lido.isEmpty()) return;
    View& v = *t->linhas;
    // For a target named "ABCD07", the code is "07".
    e_.Codigo_Dsp = campo.mid(4, 2);
    // The key is the owner rule's keys followed by the code.
    const QStringList chave = chaves(t->regra->dono) << e_.Codigo_Dsp;
    acessa(
        v,
        acessa(v, acesso::Localiza, chave) == Sigla("OK") ? acesso::Edita : acesso::IncluiComChave,
        chave);
    if (v.text(QStringLiteral("CONTEU")) != e_.Campo_Lido)
        v.setText(QStringLiteral("CONTEU"), e_.Campo_Lido);
    if (acessa(v, acesso::TestaModificado, chave) == Sigla("OK"))
        postaConta(v, [&] { acessa(v, acesso::Posta, chave); });
    else
        acessa(v, acesso::Cancela, chave);  // the line already read so: leave it as it was
}

// ---- posting ----

void FamiliaTabelas::Grava_ArqTAB(const QString& tabela) {
    const Entrada* t = entrada(tabela);
    if (!t || !t->visao) return;
    const Regra& r = *t->regra;
    View& v = *t->visao;
    // Runs before the modified test, so its changes can make the row count as modified.
    if (r.antesDoTeste) (this->*r.antesDoTeste)(r, v);
    if (acessa(v, acesso::TestaModificado, chaves(r)) != Sigla("OK")) return;
    // A row the record wrote back as it was is not posted either.
    const auto antes = antes_.constFind(&v);
    // Only an edited row has stored values; an inserted row is always posted once it tests as
    // modified.
    if (v.data().state() == ds::State::Edit && antes != antes_.constEnd() &&
        antes.value() == v.data().currentValues()) {
        acessa(v, acesso::Cancela, chaves(r));
        return;
    }
    if (r.antesDeGravar) (this->*r.antesDeGravar)(r, v);
    const bool gravou = postaConta(v, [&] { acessa(v, acesso::Posta, chaves(r)); });
    // Runs only when postaConta reports the post as done.
    if (gravou && r.depoisDeGravar) (this->*r.depoisDeGravar)(r, v);
}

}  // namespace zv
