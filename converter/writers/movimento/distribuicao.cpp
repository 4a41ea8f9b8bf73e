// The vacation distribution: a pay item of a vacation payroll split by the
// days of the employee's vacation record (ZVCFER) over its months, one
// ZVMMFR row a month.
#include "converter/engine/leituras.h"
#include "converter/engine/modulos.h"
#include "converter/engine/selecaoempresa.h"
#include "converter/engine/servicos.h"
#include "converter/writers/movimento/comum.h"
#include "converter/writers/movimento/familiamovimento.h"
#include "database/zvdcad.h"
#include "database/zvdmov.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

// Makes the employee's vacation record paid in the line's period the
// current ZVCFER row: the first of his records, in key order, whose period
// is the line's. The view holds the records of each company the run met,
// read once in the run (an employee without a record costs no reading);
// whatever it held before (the register file leaves the whole table, its
// current row on the record it wrote last), only the employee's own rows
// are looked at. The split is worked out from the record found each time,
// never kept from another lookup or another run.
void FamiliaMovimento::Procura_Registro_Ferias() {
    View& fer = c_.modulos().cad.zvcfer();
    selecionaEmpresa(fer, e_.Codigo_Empresa, e_);
    e_.Ferias_Encontrada = false;
    e_.Ferias_Carregada = false;
    ds::ClientDataSet& d = fer.data();
    if (!d.active() || d.isEmpty()) return;
    ds::Field& codemp = fer.field(QStringLiteral("CODEMP"));
    ds::Field& codcad = fer.field(QStringLiteral("CODCAD"));
    ds::Field& percal = fer.field(QStringLiteral("PERCAL"));
    d.findNearest({e_.Codigo_Empresa, e_.Codigo_Cadastro});
    for (; !d.eof() && codemp.asString() == e_.Codigo_Empresa.str() &&
           codcad.asString() == e_.Codigo_Cadastro.str();
         d.next()) {
        const QString periodo = percal.asString();
        if (periodo != Sigla("0000-00") && periodo == e_.Ano_Mes.str()) {
            e_.Ferias_Encontrada = true;
            Trata_Dados_Ferias();
            return;
        }
    }
}

void FamiliaMovimento::Trata_Dados_Ferias() {
    View& fer = c_.modulos().cad.zvcfer();
    e_.Ano_Ferias = fer.text(QStringLiteral("ANOREF"));
    e_.Seq_Ferias = fer.text(QStringLiteral("SEQUEN"));
    gozo_ = ferias::divide(fer.text(QStringLiteral("INIGOZ")), fer.text(QStringLiteral("FINGOZ")));
    abono_ = ferias::divide(fer.text(QStringLiteral("INIABO")), fer.text(QStringLiteral("FINABO")));
    e_.Ferias_Carregada = true;
}

// The pending ZVMFIN row split by the days of its kind: the bonus pay items
// by the bonus days, every other by the days of enjoyment.
void FamiliaMovimento::ChecarDistribuicaoFerias_ZVMMFR() {
    Procura_Registro_Ferias();
    if (!e_.Ferias_Encontrada || !e_.Ferias_Carregada) return;
    const bool abono = naSelecao(e_.Verba_Movimento, e_.Verbas_Abono);
    const ferias::Divisao& divisao = abono ? abono_ : gozo_;
    View& fer = c_.modulos().cad.zvcfer();
    e_.Ano_Ferias = fer.text(QStringLiteral("ANOREF"));
    e_.Seq_Ferias = fer.text(QStringLiteral("SEQUEN"));
    if (!divisao.mes1.isEmpty() && divisao.total() <= 0) {
        // A last day before the first: there are no days to split by.
        c_.Grava_ArqErr(QStringLiteral("Férias ") + e_.Ano_Ferias + u'/' + e_.Seq_Ferias +
                        QStringLiteral(" sem dias de ") +
                        (abono ? QStringLiteral("abono") : QStringLiteral("gozo")) +
                        QStringLiteral(": verba ") + e_.Verba_Movimento +
                        QStringLiteral(" não distribuída"));
        return;
    }
    View& fin = c_.modulos().mov.zvmfin();
    const auto valor = [&](const char* coluna) {
        return Decimal::le(fin.text(QLatin1String(coluna)));
    };
    for (const ferias::Parcela& p :
         ferias::distribui(divisao, fin.text(QStringLiteral("TIPINF")), valor("QUAVER"),
                           valor("PREVER"), valor("VALVER")))
        gravaMesZvmmfr(p.mes, p.quantidade.texto(2), p.preco.texto(2), p.valor.texto(2));
}

// The month's row of the pay item, found again by its key or inserted.
void FamiliaMovimento::gravaMesZvmmfr(const QString& mes, const QString& quantidade,
                                      const QString& preco, const QString& valor) {
    TZvmMov& mov = c_.modulos().mov;
    View& v = mov.zvmmfr();
    View& fin = mov.zvmfin();
    // The company's month rows, read once in the run.
    selecionaEmpresa(v, e_.Codigo_Empresa, e_);
    ds::ClientDataSet& d = v.data();
    const QStringList chave = {e_.Codigo_Empresa, e_.Codigo_Cadastro, mes,         e_.Codigo_Folha,
                               e_.Ano_Ferias,     e_.Seq_Ferias,      e_.Sequencia};
    v.editaOuInsere(QStringLiteral("CODEMP;CODCAD;ANOMES;CODFOL;ANOFER;SEQFER;SEQUEN"), chave);
    const auto escreve = [&](const QString& coluna, const QString& texto) {
        if (v.text(coluna) != texto) v.setText(coluna, texto);
    };
    escreve(QStringLiteral("CODVER"), e_.Verba_Movimento);
    for (const char* coluna : {"ORIGEM", "TIPINF", "DESTIP", "VALINT", "PERVER", "CONTRO"})
        escreve(QLatin1String(coluna), fin.text(QLatin1String(coluna)));
    movimento::escreveNumero(c_, v, QStringLiteral("QUAVER"), quantidade);
    movimento::escreveNumero(c_, v, QStringLiteral("PREVER"), preco);
    movimento::escreveNumero(c_, v, QStringLiteral("VALVER"), valor);
    // Applied at once; a refusal is reported on the line.
    if (d.modified())
        d.post();
    else
        d.cancel();
}

}  // namespace zv
