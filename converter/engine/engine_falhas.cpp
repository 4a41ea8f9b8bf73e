// A run that its database ends, or that another error ends: the error
// file's line and the operator's message, what becomes of the rows the run
// had not committed, and what the window shows at the end.
#include <QRegularExpression>
#include <chrono>

#include "converter/engine/arquivoerros.h"
#include "converter/engine/engine.h"
#include "database/zvddad.h"
#include "general/falhas.h"
#include "general/grupo.h"

namespace zv {

namespace {

// "host" or "host/port" of a database on a server, as its path gives it.
QString servidor(const QString& banco) {
    static const QRegularExpression forma(QStringLiteral("^([^/\\\\:]{2,}(/\\d+)?):"));
    const QRegularExpressionMatch m = forma.match(banco);
    return m.hasMatch() ? m.captured(1) : banco;
}

// Why a database cannot go on, as the operator reads it.
QString motivo(const sql::DatabaseFailure& falha) {
    switch (falha.kind()) {
        case sql::Breakdown::Storage:
            return QStringLiteral("erro de leitura ou gravação no disco do banco");
        case sql::Breakdown::Shutdown:
            return QStringLiteral("o banco de dados foi desligado");
        case sql::Breakdown::NoAnswer: {
            const auto segundos = std::chrono::duration_cast<std::chrono::seconds>(falha.waited());
            return QStringLiteral("o servidor %1 não respondeu em %2 s")
                .arg(servidor(falha.database()))
                .arg(segundos.count());
        }
        case sql::Breakdown::Commit:
            return QStringLiteral("o banco recusou confirmar (commit) o que a conversão gravou");
        case sql::Breakdown::Connection:
        case sql::Breakdown::None:
            break;
    }
    return QStringLiteral("a conexão com o banco de dados caiu");
}

// Firebird's text of the failure. A server that gave no answer said nothing:
// the failure carries only our sentence, which the reason says already.
QString textoDaFalha(const sql::DatabaseFailure& falha) {
    return falha.kind() == sql::Breakdown::NoAnswer ? QString() : falha.message();
}

// Firebird tells a failure of its disk from the general to the particular:
// the operation, then the system's reason ("No space left on device"). The
// dialog has room for little of it, and the reason is what the operator
// acts on: it comes first.
QString causaPrimeiro(const QString& texto) {
    QStringList linhas = texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (linhas.size() < 2) return texto;
    linhas.prepend(linhas.takeLast());
    return linhas.join(QLatin1Char('\n'));
}

// "Conversão interrompida: why[ - where][ - Firebird's text][ - what
// became of the lines whose rows the run had not committed]", the error
// file's line of a run that its database ended.
QString linhaInterrupcao(const sql::DatabaseFailure& falha, const QString& onde,
                         const QString& perdidas) {
    QString linha = QStringLiteral("Conversão interrompida: ") + motivo(falha);
    if (!onde.isEmpty()) linha += QStringLiteral(" - ") + onde;
    if (const QString texto = textoDaFalha(falha); !texto.isEmpty())
        linha += QStringLiteral(" - ") + numaLinha(texto);
    if (!perdidas.isEmpty()) linha += QStringLiteral(" - ") + perdidas;
    return linha;
}

}  // namespace

void Conversor::falhaDoBanco(const sql::DatabaseFailure& falha) {
    bancoFalhou_ = true;
    const QString perdidasNoAviso = linhasPerdidas(falha, true);
    const QString perdidas = desfazNaoConfirmados(falha);
    const bool dados = falha.database() == mapas_.SGDBZolvanD.databasePath();
    const QString banco =
        dados ? Arquivo_Dados
              : QStringLiteral("de parâmetros ") +
                    mapas_.SGDBZolvanP.parameters().value(QStringLiteral("DataBase"));
    const QString linha = linhaEmConversao();
    // The error file names the lines whose rows were lost, or may have been;
    // a re-run of them writes those rows again.
    if (e_.ArqErr_Aberto) {
        if (e_.Numero_Linha == 0) e_.Linha_Atual.clear();
        try {
            Grava_ArqErr(linhaInterrupcao(
                falha,
                QStringLiteral("banco ") + banco + QStringLiteral(" do grupo ") + Arquivo_Grupo,
                perdidas));
        } catch (...) {
            // the message below still tells it
        }
    }
    // Nothing more goes to the database: the changes the views still hold are
    // dropped, not applied, and what was read is forgotten, so that the next
    // run starts from what the database holds. A data database that failed is
    // disconnected; the operator connects it again by choosing the group.
    for (DataModule* modulo : m_.dados())
        for (View* v : modulo->views())
            if (v->data().changeCount() > 0) v->data().cancelUpdates();
    try {
        if (dados && falha.kind() != sql::Breakdown::Commit)
            mapas_.DesconectarZolvanD();
        else
            mapas_.esqueceDados();
    } catch (...) {
        // already failing: the first error is the one reported
    }
    // The dialog has room for little of Firebird's text: not for a line that
    // only names the database again.
    QString detalhe = textoBiblioteca(textoDaFalha(falha), falha.database());
    if (falha.kind() == sql::Breakdown::Storage) detalhe = causaPrimeiro(detalhe);
    throw Error(
        falhaBancoConversao(motivo(falha), banco, Arquivo_Grupo, linha, perdidasNoAviso, detalhe));
}

// A run ended by an error other than a failure of its database keeps what
// it wrote; a commit that fails then only adds its line to the error file.
void Conversor::encerraTransacaoNaFalha() noexcept {
    try {
        encerraTransacao();
    } catch (const sql::DatabaseFailure& falha) {
        const QString perdidas = desfazNaoConfirmados(falha);
        try {
            if (e_.ArqErr_Aberto) Grava_ArqErr(linhaInterrupcao(falha, {}, perdidas));
            mapas_.esqueceDados();
        } catch (...) {
            // already failing: the first error is the one reported
        }
    } catch (...) {
        // already failing: the first error is the one reported
    }
}

void Conversor::descarregaMovimento() {
    try {
        Checa_DigGra();
        Checa_FinGra();
    } catch (...) {
        // already failing: the first error is the one reported
    }
}

void Conversor::mostraInterrupcao() noexcept {
    try {
        if (e_.Numero_Linha > 0) {
            Mostra_RegLid(e_.Numero_Linha);
            painel_.mostraBarra(e_.Numero_Linha, totais_[static_cast<int>(passo_)]);
        }
        painel_.Mostra_Mensagem(QStringLiteral("PROCESSO INTERROMPIDO"));
    } catch (...) {
        // already failing: the first error is the one reported
    }
}

}  // namespace zv
