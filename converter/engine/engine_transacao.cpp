// The run transaction of the data database: a run writes every row through
// one transaction and commits it between lines about every 100 ms, so the
// database flushes its pages a few times a second instead of once a row.
// What a killed run loses is what it had not committed, which a run of the
// same files writes again.
#include <QElapsedTimer>

#include "converter/engine/arquivoerros.h"
#include "converter/engine/engine.h"
#include "database/zvddad.h"

namespace zv {

void Conversor::iniciaTransacao() {
    if (!relogio_) {
        auto desde = std::make_shared<QElapsedTimer>();
        desde->start();
        relogio_ = [desde] { return desde->elapsed(); };
    }
    ultimaConfirmacao_ = relogio_();
    incluidosConfirmados_ = e_.Total_Incluidos;
    arquivoPendente_.clear();
    primeiraPendente_ = 1;
    primeiraEmParte_ = false;
    sql::Connection& dados = mapas_.SGDBZolvanD;
    if (dados.isConnected() && !dados.inRun()) dados.beginRun();
}

void Conversor::confirmaSeHora() {
    if (relogio_() - ultimaConfirmacao_ >= kIntervaloConfirmacao) confirma();
}

void Conversor::confirma(bool entreLinhas) {
    sql::Connection& dados = mapas_.SGDBZolvanD;
    ultimaConfirmacao_ = relogio_();
    if (!dados.inRun()) return;
    // A commit holds whole lines: the financial rows still waiting for their
    // batch (which may have sent the first rows of their line already, and
    // whose vacation months are written) go with it. This is the writers'
    // own write of the batch, not one of the run's points that flush it.
    tratMovimento_->Checa_FinGra();
    dados.commitRun();
    incluidosConfirmados_ = e_.Total_Incluidos;
    arquivoPendente_ = e_.Nome_Arquivo;
    primeiraPendente_ = entreLinhas ? e_.Numero_Linha + 1 : e_.Numero_Linha;
    primeiraEmParte_ = !entreLinhas;
}

void Conversor::confirmaAntesDeMostrar() noexcept {
    try {
        // Between two lines (the cancel question, asked while events are
        // processed) the line before is whole. Inside a line (a message of
        // its conversion) what the line wrote so far becomes lasting: should
        // a later commit fail, the report says the line stays written in part.
        confirma(!linhaEmCurso_);
    } catch (...) {
        // The run is lost: its next statement or commit raises why.
    }
}

void Conversor::encerraTransacao() {
    confirma();
    sql::Connection& dados = mapas_.SGDBZolvanD;
    if (dados.inRun()) dados.endRun();
}

QString Conversor::desfazNaoConfirmados(const sql::DatabaseFailure& falha) {
    const QString perdidas = linhasPerdidas(falha);
    mapas_.SGDBZolvanD.abandonRun();
    if (falha.unconfirmed()) {
        // The server may have committed what the run sent: those rows stay
        // counted. Financial rows posted after a commit that failed before a
        // dialog (the run goes on until its next statement) were never sent.
        e_.Total_Incluidos -= tratMovimento_->pendentesFinanceiro();
    } else {
        // What the run had not committed is rolled back (or gone with the
        // connection): its rows are no longer written ones.
        e_.Total_Incluidos = incluidosConfirmados_;
    }
    Mostra_RegInc(e_.Total_Incluidos);
    return perdidas;
}

QString Conversor::linhasPerdidas(const sql::DatabaseFailure& falha, bool noAviso) const {
    if (e_.Nome_Arquivo.isEmpty()) return {};
    const int primeira = arquivoPendente_ == e_.Nome_Arquivo ? primeiraPendente_ : 1;
    const int ultima = e_.Numero_Linha;
    if (ultima < primeira) return {};
    const bool uma = primeira == ultima;
    QString linhas =
        uma ? nomeDaLinha(primeira, e_.Nome_Arquivo)
            : QStringLiteral("linhas %1 a %2 de %3").arg(primeira).arg(ultima).arg(e_.Nome_Arquivo);
    if (primeiraEmParte_ && arquivoPendente_ == e_.Nome_Arquivo)
        linhas += noAviso ? (uma ? QStringLiteral(" (em parte)")
                                 : QStringLiteral(" (a linha %1 em parte)").arg(primeira))
                          : (uma ? QStringLiteral(" (só em parte: ")
                                 : QStringLiteral(" (a linha %1 só em parte: ").arg(primeira)) +
                                QStringLiteral("o que ela gravou antes de um aviso ficou gravado)");
    if (!falha.unconfirmed()) return QStringLiteral("gravações desfeitas: ") + linhas;
    const QString naoConfirmada =
        (uma ? QStringLiteral("gravação da ") : QStringLiteral("gravação das ")) + linhas +
        QStringLiteral(" não confirmada");
    if (noAviso) return naoConfirmada;
    return naoConfirmada + QStringLiteral(": ") +
           (uma ? QStringLiteral("pode estar gravada") : QStringLiteral("podem estar gravadas")) +
           QStringLiteral(" ou não; uma nova conversão dos mesmos arquivos completa os dados");
}

}  // namespace zv
