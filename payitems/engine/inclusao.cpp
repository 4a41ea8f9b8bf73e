#include "payitems/engine/inclusao.h"

#include "payitems/engine/verbas.h"
#include "payitems/engine/zvudad.h"

namespace zv {

QList<QPair<QString, QString>> versaoInicial(const QString& codigo, const Verba& v) {
    QList<QPair<QString, QString>> colunas = {
        {"TABVER", "0000"},     {"CODVER", codigo},
        {"ANOMES", "0000-00"},  {"TIPVER", tipoVerba(v.TIPANT)},
        {"PERCEN", "0,000000"}, {"VLRQTD", "0,000000"},
        {"LIMMIN", "0,00"},     {"LIMMAX", "99.999.999,99"},
        {"TRACEN", "1"},        {"TIPINF", tipoInformacao(v.TIPINF)},
    };
    for (const char* c : {"CALGRU", "CALMES", "CALFOL", "CALSIN", "CALCLA", "CALSIT", "CALVIN",
                          "CALCAT", "CALTUR", "CALPER"})
        colunas << QPair<QString, QString>{QLatin1String(c), QStringLiteral("GERAL")};
    colunas << QPair<QString, QString>{"CUSTOS", "N"}
            << QPair<QString, QString>{"ORDCAL", QLatin1Char('0') + codigo + QLatin1Char('0')}
            << QPair<QString, QString>{"ROTINA", "0000"};
    return colunas;
}

namespace {

void grava_verba(TDados& dados, const QString& codigo, const Verba& v) {
    ds::ClientDataSet& ver = dados.zvtver.data();
    ver.insert();
    dados.zvtver.setText(QStringLiteral("TABVER"), QStringLiteral("0000"));
    dados.zvtver.setText(QStringLiteral("CODVER"), codigo);
    dados.zvtver.setText(QStringLiteral("NOMVER"), v.NOMANT);
    ver.post();
    // Left unposted: the next insert, or the apply, posts it.
    dados.ZvtVer2.data().insert();
    for (const auto& [coluna, valor] : versaoInicial(codigo, v))
        dados.ZvtVer2.setText(coluna, valor);
}

}  // namespace

ResultadoInclusao incluiVerbas(TDados& dados) {
    ds::ClientDataSet& cnv = dados.Zvtcnv.data();
    ds::ClientDataSet& ver = dados.zvtver.data();
    ds::ClientDataSet& ver2 = dados.ZvtVer2.data();
    ResultadoInclusao r;
    dados.abre_zvtcnv();
    dados.abre_zvtver2();
    try {
        // The rows' STATUS reach the parameter database only once the pay
        // items are in the data database.
        TDados::Lote lote(dados);
        ver.first();
        ver2.first();
        for (cnv.first(); !cnv.eof(); cnv.next()) {
            const Verba v = dados.verbaAtual();
            const QString codigo = codigoVerba(v.VERATU);
            QString status;
            if (codigo.isEmpty() || codigo.toInt() < 1) {
                status = QStringLiteral("9");
            } else if (ver.locate(QStringLiteral("TABVER;CODVER"),
                                  {QStringLiteral("0000"), codigo})) {
                ++r.existentes;
                status = QStringLiteral("2");
            } else {
                grava_verba(dados, codigo, v);
                ++r.incluidas;
                status = QStringLiteral("1");
            }
            cnv.edit();
            dados.Zvtcnv.setText(QStringLiteral("STATUS"), status);
            cnv.post();
            r.situacoes.insert(v.VERANT, status);
        }
        {
            // Answered, not shown one by one: the window tells the first.
            ds::FailureReceiver recusas;
            ds::ClientDataSet::applyTogether({&ver, &ver2});
            r.recusas = recusas.received();
        }
        if (!r.recusas.isEmpty()) {
            r.incluidas = 0;
        } else if (const auto recusas = lote.aplicaRecebendo(); !recusas.isEmpty()) {
            r.situacaoRecusada = recusas.first();
        }
    } catch (...) {
        ver2.cancelUpdates();
        ver.cancelUpdates();
        dados.fecha_zvtver2();
        // The group's pay items as the database holds them; when they cannot
        // be read, the failure told is the first one.
        try {
            dados.seleciona_zvtver(QString());
        } catch (...) {
        }
        throw;
    }
    dados.fecha_zvtver2();
    // Refused: the row that stood in the way may have come from another
    // program since the pay items were read.
    if (!r.recusas.isEmpty()) dados.seleciona_zvtver(QString());
    ver.first();
    return r;
}

}  // namespace zv
