/*
 * Assigns pay-item codes to the rows of the work table. planejaCodigos works on plain lists and
 * touches no data: it counts each kind up from its start code and decides every row's code,
 * stopping at the first code that is too large or already taken. atribuiCodigos reads the rows and
 * the codes held by rows outside the selection, runs the plan, and writes only the changed codes
 * in one batch up to the stopping row. atribuiManual sets the current row's code directly, and
 * valorInteiro reads the start codes.
 */
#include "payitems/engine/atribuicao.h"

#include <QHash>
#include <QSet>

#include "payitems/engine/zvudad.h"
#include "platform/os/error.h"

namespace zv {

int valorInteiro(const QString& texto, const QString& oque) {
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok) throw Error(oque + QStringLiteral(" não é um número: '") + texto + QLatin1Char('\''));
    return valor;
}

void atribuiManual(TDados& dados, const QString& VERATU, const std::optional<QString>& NOMATU) {
    ds::ClientDataSet& cnv = dados.Zvtcnv.data();
    if (!cnv.active() || cnv.isEmpty()) return;
    cnv.edit();
    dados.Zvtcnv.setText(QStringLiteral("VERATU"), VERATU);
    if (NOMATU) dados.Zvtcnv.setText(QStringLiteral("NOMATU"), *NOMATU);
    cnv.post();
}

PlanoCodigos planejaCodigos(const QList<Verba>& verbas, const QList<InicioTipo>& inicios,
                            const std::function<bool(const QString& codigo)>& existe,
                            const QStringList& emUso) {
    struct Contagem {
        QString texto;
        qint64 proximo;
    };
    QHash<QString, Contagem> porTipo;
    // A kind listed twice keeps its last entry. A start text that is not a number raises here,
    // before any row is planned.
    for (const InicioTipo& i : inicios)
        porTipo.insert(i.tipo, {i.texto, i.texto.isEmpty()
                                             ? 0
                                             : valorInteiro(i.texto, QStringLiteral("Início de ") +
                                                                         i.rotulo)});
    PlanoCodigos plano;
    QSet<QString> usados;  // the codes of the rows, as the inclusion reads them
    for (const QString& codigo : emUso)
        usados.insert(codigoVerba(codigo));
    // Every row starts out with its current code, so skipped rows, and all rows after a stop, keep
    // theirs.
    for (const Verba& v : verbas) {
        plano.codigos << v.VERATU;
        usados.insert(codigoVerba(v.VERATU));
    }
    usados.remove(QString());  // rows whose code names no pay item
    for (int i = 0; i < verbas.size(); ++i) {
        const Verba& v = verbas[i];
        const auto tipo = porTipo.find(v.TIPANT);
        if (!v.VERATU.isEmpty() || tipo == porTipo.end()) continue;
        Contagem& c = tipo.value();
        if (c.proximo <= 0) {
            plano.codigos[i] = c.texto;
            continue;
        }
        // For example, a start of "10" over rows without a code, with a code, and without a code
        // gives codigo_ajustado(10), the kept code, then codigo_ajustado(11); each kind keeps its
        // own count.
        const QString codigo = codigo_ajustado(c.proximo);
        const QString motivo = c.proximo > 9999 ? QStringLiteral("passa de 9999")
                               : existe(codigo) ? QStringLiteral("já existe em ZVTVER")
                               : usados.contains(codigo)
                                   ? QStringLiteral("já é o código de outra verba da TabVer")
                                   : QString();
        if (!motivo.isEmpty()) {
            plano.parada = i;
            plano.mensagem = QStringLiteral("Atribuição parada na verba ") + v.VERANT +
                             QStringLiteral(": o código ") + QString::number(c.proximo) +
                             QLatin1Char(' ') + motivo;
            break;
        }
        plano.codigos[i] = codigo;
        // Recording the new code makes a later row that reaches the same code stop, rather than
        // repeat it.
        usados.insert(codigo);
        ++c.proximo;
    }
    return plano;
}

QString atribuiCodigos(TDados& dados, const QList<InicioTipo>& inicios) {
    ds::ClientDataSet& cnv = dados.Zvtcnv.data();
    ds::ClientDataSet& ver = dados.zvtver.data();
    dados.abre_zvtcnv();
    dados.Zvtcnv.baixa();
    // Rows the grid's selection leaves out hold codes too.
    QStringList emUso;
    for (const QStringList& r :
         dados.SGDBZolvanP.select(QStringLiteral("select VERATU from ZVTCNV9 where VERATU > ''"))
             .rows)
        emUso << r.value(0);
    QList<Verba> verbas;
    for (cnv.first(); !cnv.eof(); cnv.next())
        verbas << dados.verbaAtual();
    const PlanoCodigos plano = planejaCodigos(
        verbas, inicios,
        [&ver](const QString& codigo) {
            return ver.locate(QStringLiteral("TABVER;CODVER"), {QStringLiteral("0000"), codigo});
        },
        emUso);

    TDados::Lote lote(dados);
    int linha = 0;
    // With parada at -1 the counter never matches, so every row is visited; the rows must still be
    // in the order they were read for the plan.
    for (cnv.first(); !cnv.eof() && linha != plano.parada; cnv.next(), ++linha) {
        if (plano.codigos[linha] == verbas[linha].VERATU) continue;
        cnv.edit();
        dados.Zvtcnv.setText(QStringLiteral("VERATU"), plano.codigos[linha]);
        cnv.post();
    }
    // The edits are sent as one batch, and this text heads the message when the database refuses a
    // row.
    lote.aplica(QStringLiteral("Atribuição desfeita: gravação recusada em"));
    dados.fecha_zvtcnv();
    dados.abre_zvtcnv();
    return plano.mensagem;
}

}  // namespace zv
