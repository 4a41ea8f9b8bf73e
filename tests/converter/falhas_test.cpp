#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <chrono>
#include <functional>

#include "converter/engine/origens.h"
#include "general/grupo.h"
#include "tests/converter/amostra.h"
#include "tests/support/testserver.h"

namespace zv {
namespace {

// The window of a run: the last line it was shown (line 0 is a file's start,
// before its first line), the count "Incluídos", and something that happens
// once a given line of a file has been converted.
struct Tela : Painel {
    void mostraLidos(Passo passo, int n, const QString&) override {
        ultima = {passo, n};
        if (aoChegar && passo == quando.first && n == quando.second) std::exchange(aoChegar, {})();
    }
    void mostraIncluidos(int n) override { incluidos = n; }
    void fimConversao() override { ++fins; }

    std::pair<Passo, int> ultima{Passo::Parametro, -1};
    std::pair<Passo, int> quando;
    std::function<void()> aoChegar;
    int incluidos = 0;
    int fins = 0;
};

// The sample group converted while its data database fails: every file
// ticked, the data database named by the group file \Drumo\Zolvan\DEMO.Gru,
// and a copy of it as the run finds it, on which a run that meets no failure
// gives the tables a run must restore.
class FalhaBanco : public test::AmostraTeste {
  protected:
    void SetUp() override {
        AmostraTeste::SetUp();
        if (HasFatalFailure()) return;
        c.CkParametro = c.CkCadastro = c.CkCadMensal = c.CkDigitado = c.Ckcalculado = true;
        Arquivo_Grupo = "\\Drumo\\Zolvan\\DEMO.Gru";
        Arquivo_Dados = "\\ZolvanD.FDB";
        mapas.SGDBZolvanD.disconnect();
        ASSERT_TRUE(QFile::copy(drive.path("ZolvanD.FDB"), drive.path("Referencia.FDB")));
    }

    void conecta(const QStringList& parametros) {
        mapas.SGDBZolvanD.setParameters(parametros);
        mapas.SGDBZolvanD.connect();
    }

    // A run that a failure ends: answers the message it raised. The run's
    // clock stands still unless the test moves it, so that the run commits
    // only at the end of each file and the failure meets the statement or
    // the commit the test chose.
    QString converteAteFalhar() {
        ConversorComEscritores conversor(estado, dados.modulos(), tela);
        conversor.setIntervaloEventos(0);
        conversor.setRelogio([this] { return agora; });
        try {
            conversor.converte(c);
        } catch (const Error& e) {
            return e.message();
        }
        ADD_FAILURE() << "the run did not fail";
        return {};
    }

    // The run stopped at its first failure: the message names why, the
    // database, the group file, the line being converted and what became of
    // the rows the run had not committed, within the dialog's characters; the
    // error file holds that line and one message; no later line was read; the
    // window is given back and the data database let go of. What became of
    // the rows is `desfecho` when given, else that they were undone, up to
    // this line. Answers the line's number.
    int paradaNaPrimeiraFalha(const QString& mensagem, const QString& motivo,
                              const QString& desfecho = {}) {
        EXPECT_TRUE(mensagem.startsWith("Conversão interrompida: " + motivo + "\nBanco "))
            << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains(" do grupo " + Arquivo_Grupo)) << mensagem.toStdString();
        EXPECT_LE(mensagem.size(), 200);
        // The line is named on its own, or as the last of the lines lost.
        const QRegularExpressionMatch m =
            QRegularExpression("(\\d+) de (Fpa\\w+\\.TXT)").match(mensagem);
        EXPECT_TRUE(m.hasMatch()) << mensagem.toStdString();
        if (!m.hasMatch()) return 0;
        const int numero = m.captured(1).toInt();
        const QString arquivo = m.captured(2);
        const QStringList fonte = os::readLines(drive.path("Dados/" + arquivo));
        const QStringList e = erros();
        EXPECT_EQ(e.size(), 2) << e.join('\n').toStdString();
        EXPECT_EQ(
            e.value(0),
            QStringLiteral("%1(%2)=").arg(arquivo.toUpper()).arg(numero, 7, 10, QLatin1Char('0')) +
                fonte.value(numero - 1));
        EXPECT_TRUE(e.value(1).startsWith("   *** Conversão interrompida: " + motivo + " - banco " +
                                          Arquivo_Dados + " do grupo " + Arquivo_Grupo))
            << e.value(1).toStdString();
        if (!desfecho.isEmpty()) {
            EXPECT_TRUE(e.value(1).endsWith(" - " + desfecho)) << e.value(1).toStdString();
            // The dialog says as much as it has room for: that the lines
            // were undone, or that their commit is not confirmed.
            const QString naoConfirmada = " não confirmada";
            const qsizetype corte = desfecho.indexOf(naoConfirmada);
            const QString noAviso =
                corte < 0 ? desfecho : desfecho.left(corte + naoConfirmada.size());
            EXPECT_TRUE(mensagem.contains("\n" + noAviso)) << mensagem.toStdString();
        } else {
            // What the run had not committed is named: lines up to this one,
            // which a re-run writes again.
            const QRegularExpressionMatch desfeitas =
                QRegularExpression("gravações desfeitas: linhas? (\\d+)(?: a (\\d+))? de (\\S+)$")
                    .match(e.value(1));
            EXPECT_TRUE(desfeitas.hasMatch()) << e.value(1).toStdString();
            const int ultimaDesfeita = desfeitas.captured(2).isEmpty()
                                           ? desfeitas.captured(1).toInt()
                                           : desfeitas.captured(2).toInt();
            EXPECT_EQ(ultimaDesfeita, numero);
            EXPECT_LE(desfeitas.captured(1).toInt(), numero);
            EXPECT_EQ(desfeitas.captured(3), arquivo);
            EXPECT_TRUE(mensagem.contains("\n" + desfeitas.captured(0))) << mensagem.toStdString();
        }
        EXPECT_EQ(estado.Total_Erros, 1);
        // The window shows the line at which the run stopped, and no later one.
        EXPECT_EQ(origem(tela.ultima.first).arquivo, arquivo);
        EXPECT_EQ(tela.ultima.second, numero);
        EXPECT_EQ(tela.fins, 1);
        EXPECT_FALSE(estado.ArqErr_Aberto);
        EXPECT_FALSE(mapas.SGDBZolvanD.isConnected());
        return numero;
    }

    // The tables as a run that met no failure leaves them.
    QMap<QString, QList<QStringList>> referencia() {
        mapas.DesconectarZolvanD();
        conecta(test::embeddedParameters(drive.path("Referencia.FDB")));
        converte();
        EXPECT_EQ(erros(), QStringList());
        return retrato();
    }

    Tela tela;
    qint64 agora = 0;
};

// A disk that fills up mid-run: the run stops at the first write the
// database cannot make, instead of reporting every later line, and once
// there is room a run of the same files restores every row.
TEST_F(FalhaBanco, AFullDiskEndsTheRunAndARunWithRoomRestoresTheRows) {
    // A group file named as offices name them: the message still has room
    // for the system's reason, which says what to do about it.
    Arquivo_Grupo = "\\Drumo\\Zolvan\\ESCRITORIO CENTRAL.Gru";
    conecta(test::embeddedParameters(drive.path("ZolvanD.FDB")));
    QString mensagem;
    {
        // No room beyond what the database holds already.
        test::FileSizeLimit cheio(QFileInfo(drive.path("ZolvanD.FDB")).size());
        mensagem = converteAteFalhar();
    }
    EXPECT_GT(paradaNaPrimeiraFalha(mensagem, "erro de leitura ou gravação no disco do banco"), 0);
    EXPECT_TRUE(mensagem.contains("\nFile too large")) << mensagem.toStdString();

    conecta(test::embeddedParameters(drive.path("ZolvanD.FDB")));
    converte();
    const auto depois = retrato();
    EXPECT_EQ(depois, referencia());
}

// The sample group's data database on a Firebird server of the test's own,
// which a test kills or stops while a run goes on.
class FalhaServidor : public FalhaBanco, protected test::SuiteServer {
  protected:
    static void SetUpTestSuite() {
        FalhaBanco::SetUpTestSuite();
        startServer();
    }
    static void TearDownTestSuite() {
        stopServer();
        FalhaBanco::TearDownTestSuite();
    }
    void SetUp() override {
        ASSERT_TRUE(serverStarted());
        FalhaBanco::SetUp();
        Arquivo_Dados = server->serverPath(drive.path("ZolvanD.FDB"));
    }
    void TearDown() override {
        if (server) server->resume();
    }

    void conectaNoServidor() {
        conecta(TZvmdad::parametrosDados(*connection, Arquivo_Dados));
        ASSERT_EQ(mapas.SGDBZolvanD.databasePath(), Arquivo_Dados);
    }
    // What happens to the server once the sixth line of the employee
    // register has been converted, so that the seventh is being converted
    // when the database fails.
    void aposALinha6(std::function<void()> acao) {
        tela.quando = {Passo::Cadastro, 6};
        tela.aoChegar = std::move(acao);
    }
    // What happens to the server when the run's next commit is about to be
    // sent (once), and the count "Incluídos" showed then.
    void naProximaConfirmacao(std::function<void()> acao) {
        mapas.SGDBZolvanD.setBeforeRunCommit(
            [this, acao = std::move(acao), feita = false]() mutable {
                if (std::exchange(feita, true)) return;
                incluidosAoConfirmar = tela.incluidos;
                acao();
            });
    }
    // The line of the error file that says what became of the rows of the
    // lines a commit that got no answer held.
    static QString naoConfirmada(const QString& linhas) {
        return "gravação " + linhas + " não confirmada: " +
               (linhas.startsWith("da linha ") ? "pode estar gravada" : "podem estar gravadas") +
               " ou não; uma nova conversão dos mesmos arquivos completa os dados";
    }

    // "Incluídos" kept the rows of the commit that got no answer: the count
    // shown when it was sent.
    void incluidosMantidos() {
        EXPECT_GT(incluidosAoConfirmar, 0);
        EXPECT_EQ(estado.Total_Incluidos, incluidosAoConfirmar);
        EXPECT_EQ(tela.incluidos, incluidosAoConfirmar);
    }
    // Once the server is back (`volta` starts or resumes it), a run of the
    // same files restores every row: the tables are as a run that met no
    // failure leaves them.
    void restauraDeVolta(void (test::TestServer::*volta)()) {
        (server->*volta)();
        conectaNoServidor();
        converte();
        const auto depois = retrato();
        EXPECT_EQ(depois, referencia());
    }

    int incluidosAoConfirmar = -1;
};

// A server killed mid-run: the run stops at the line it was converting and
// says so, where it showed only the client library's text before; once the
// server is back, a run of the same files restores every row.
TEST_F(FalhaServidor, AServerThatDiesEndsTheRunAndARunAfterItsRestartRestoresTheRows) {
    conectaNoServidor();
    aposALinha6([] { server->kill(); });
    const QString mensagem = converteAteFalhar();
    // What the run wrote since its last commit is gone with the server.
    EXPECT_EQ(paradaNaPrimeiraFalha(mensagem, "a conexão com o banco de dados caiu",
                                    "gravações desfeitas: linhas 1 a 7 de FpaCad.TXT"),
              7);

    restauraDeVolta(&test::TestServer::start);
}

// A server that stops answering (its process stopped, not killed) no longer
// freezes the run: the call is ended after the answer limit (60 seconds in
// the programs) and the run stops as for a dead server, naming the server.
TEST_F(FalhaServidor, AServerThatStopsAnsweringEndsTheRunAfterTheLimit) {
    using namespace std::chrono_literals;
    {
        const test::AnswerLimit limite(1s);
        conectaNoServidor();
    }
    aposALinha6([] { server->pause(); });
    QElapsedTimer relogio;
    relogio.start();
    const QString mensagem = converteAteFalhar();
    EXPECT_LT(relogio.elapsed(), test::kAntesDaEsperaDoFirebird.count());
    const QString nome = QStringLiteral("127.0.0.1/%1").arg(server->port());
    EXPECT_EQ(paradaNaPrimeiraFalha(mensagem, "o servidor " + nome + " não respondeu em 1 s",
                                    "gravações desfeitas: linhas 1 a 7 de FpaCad.TXT"),
              7);
    // The server gave no answer, whatever text the client library gives back
    // for the call that was ended (it may be an earlier refusal's): neither
    // the error file nor the message carries one.
    EXPECT_EQ(erros().value(1), "   *** Conversão interrompida: o servidor " + nome +
                                    " não respondeu em 1 s - banco " + Arquivo_Dados +
                                    " do grupo " + Arquivo_Grupo +
                                    " - gravações desfeitas: linhas 1 a 7 de FpaCad.TXT");
    EXPECT_EQ(mensagem.split('\n').value(2), "gravações desfeitas: linhas 1 a 7 de FpaCad.TXT")
        << mensagem.toStdString();
    EXPECT_EQ(mensagem.count('\n'), 2) << mensagem.toStdString();

    restauraDeVolta(&test::TestServer::resume);
}

// A commit on its way when the server stops answering: the server may have
// committed it or not. The run stops as for any silent server, but the error
// file says that the lines the commit held may or may not be written, and
// "Incluídos" keeps their rows; a run of the same files completes the data.
TEST_F(FalhaServidor, ACommitWhoseAnswerNeverCameIsReportedUnconfirmedAndKeepsItsRows) {
    using namespace std::chrono_literals;
    {
        const test::AnswerLimit limite(1s);
        conectaNoServidor();
    }
    aposALinha6([this] {
        // The next line ends past 100 ms of the run's clock: its commit
        // goes to a stopped server.
        agora += Conversor::kIntervaloConfirmacao;
        naProximaConfirmacao([] { server->pause(); });
    });
    const QString mensagem = converteAteFalhar();
    const QString nome = QStringLiteral("127.0.0.1/%1").arg(server->port());
    EXPECT_EQ(paradaNaPrimeiraFalha(mensagem, "o servidor " + nome + " não respondeu em 1 s",
                                    naoConfirmada("das linhas 1 a 7 de FpaCad.TXT")),
              7);
    incluidosMantidos();

    restauraDeVolta(&test::TestServer::resume);
}

// The same for a server that dies while the commit of a file's first line is
// on its way: the one line is named as such.
TEST_F(FalhaServidor, ACommitCutByADyingServerIsReportedUnconfirmed) {
    conectaNoServidor();
    tela.quando = {Passo::Cadastro, 0};
    tela.aoChegar = [this] {
        agora += Conversor::kIntervaloConfirmacao;
        naProximaConfirmacao([] { server->kill(); });
    };
    const QString mensagem = converteAteFalhar();
    EXPECT_EQ(paradaNaPrimeiraFalha(mensagem, "a conexão com o banco de dados caiu",
                                    naoConfirmada("da linha 1 de FpaCad.TXT")),
              1);
    incluidosMantidos();

    restauraDeVolta(&test::TestServer::start);
}

}  // namespace
}  // namespace zv
