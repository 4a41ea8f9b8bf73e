#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <functional>
#include <utility>

#include "general/grupo.h"
#include "general/messages.h"
#include "tests/converter/amostra.h"

namespace zv {
namespace {

// The window of a run: what it was told, and something to do once a given
// line of a file has been converted.
struct Tela : Painel {
    void mostraLidos(Passo passo, int n, const QString&) override {
        const auto acao = acoes.find({passo, n});
        if (acao == acoes.end()) return;
        const auto feita = std::move(acao.value());
        acoes.erase(acao);
        feita();
    }
    void Mostra_Mensagem(const QString& m) override {
        if (m.startsWith("Convertendo Cadastro Funcionários")) incluidosAntesDoCadastro = incluidos;
    }
    void mostraIncluidos(int n) override { incluidos = n; }

    QMap<std::pair<Passo, int>, std::function<void()>> acoes;
    int incluidos = 0;
    int incluidosAntesDoCadastro = -1;
};

// The sample group converted with the run's clock in the test's hands, and a
// second connection to the data database, as another program has.
class Transacao : public test::AmostraTeste {
  protected:
    void SetUp() override {
        AmostraTeste::SetUp();
        if (HasFatalFailure()) return;
        c.CkParametro = c.CkCadastro = true;
        outra.setParameters(test::embeddedParameters(drive.path("ZolvanD.FDB")));
        outra.connect();
        conversor.setIntervaloEventos(0);
        conversor.setRelogio([this] { return agora; });
    }

    // Rows of every table of the data database, as a connection sees them.
    int linhasVistas(sql::Connection& conexao) {
        int n = 0;
        for (const TableSpec& t : tablesOf(schema::views(schema::Database::Dados)))
            n += conexao.select("select count(*) from " + t.name).rows.value(0).value(0).toInt();
        return n;
    }
    int daExecucao() { return linhasVistas(mapas.SGDBZolvanD); }
    int deOutro() { return linhasVistas(outra); }

    void aoConverter(int linha, std::function<void()> acao) {
        tela.acoes.insert({Passo::Cadastro, linha}, std::move(acao));
    }

    sql::Connection outra;
    Tela tela;
    ConversorComEscritores conversor{estado, dados.modulos(), tela};
    qint64 agora = 0;
};

// Another program sees what the run wrote once the run commits: after 100 ms
// of the run's clock (between two lines), at the end of each file, before a
// question, before another program starts, on cancel and at the end; until
// then it sees none of it, while the run's own reads do.
TEST_F(Transacao, CommitsEvery100msAndAtEachPointThatLetsOthersIn) {
    const int antes = deOutro();
    int vistas = 0;
    aoConverter(2, [&] {
        // The parameter file committed at its end; these two lines not yet.
        vistas = deOutro();
        EXPECT_GT(vistas, antes);
        EXPECT_LT(vistas, daExecucao());
        agora += Conversor::kIntervaloConfirmacao - 1;
    });
    aoConverter(3, [&] {
        EXPECT_EQ(deOutro(), vistas);  // 99 ms: nothing new
        agora += 1;
    });
    aoConverter(4, [&] {
        // Committed after line 4, the first line past the 100 ms.
        EXPECT_EQ(deOutro(), daExecucao());
    });
    aoConverter(6, [&] {
        EXPECT_LT(deOutro(), daExecucao());
        recordingPresenter().respostas = QStringList{"N"};
        conversor.BtCancelamentoClick();  // asked, and answered "N"
        EXPECT_EQ(deOutro(), daExecucao());
    });
    aoConverter(8, [&] {
        EXPECT_LT(deOutro(), daExecucao());
        EXPECT_FALSE(Executa_Programa("\\Drumo\\Nenhum\\Programa.exe"));
        EXPECT_EQ(deOutro(), daExecucao());
    });
    aoConverter(10, [&] {
        EXPECT_LT(deOutro(), daExecucao());
        recordingPresenter().respostas = QStringList{"S"};
        conversor.BtCancelamentoClick();
    });
    conversor.converte(c);
    EXPECT_TRUE(tela.acoes.isEmpty());
    EXPECT_TRUE(estado.Conversao_Cancelada);
    EXPECT_FALSE(mapas.SGDBZolvanD.inRun());
    EXPECT_EQ(deOutro(), daExecucao());

    // A whole run: everything it wrote is committed when it ends.
    c.CkCadMensal = c.CkDigitado = c.Ckcalculado = true;
    conversor.converte(c);
    EXPECT_FALSE(estado.Conversao_Cancelada);
    EXPECT_EQ(deOutro(), daExecucao());
    EXPECT_EQ(erros().filter(QRegularExpression("Conversão interrompida")), QStringList());
}

// A commit the database refuses (here a trigger of the database's own) ends
// the run: what it held is rolled back, the error file names the lines whose
// rows were lost, "Incluídos" goes back to the rows the last commit made
// lasting, the data views are closed; a run of the same files once the
// database takes them again restores every row.
TEST_F(Transacao, ACommitThatFailsEndsTheRunAndTakesItsRowsOffTheCount) {
    recusaConfirmacaoSe("EXISTS (SELECT 1 FROM ZVCCAD WHERE CODCAD = '0000201')",
                        "register rows refused at commit");
    const QStringList fonte = os::readLines(drive.path("Dados/FpaCad.TXT"));
    int linhaDaEmpresa2 = 0;
    while (linhaDaEmpresa2 < fonte.size() && !fonte[linhaDaEmpresa2].startsWith("00020000201"))
        ++linhaDaEmpresa2;
    ASSERT_GT(linhaDaEmpresa2, 5);  // its first line comes after the clock's commit
    // The clock commits lines 1 to 4 (the parameter file committed at its
    // end); the next commit, at the end of the file, is the one refused.
    aoConverter(3, [&] { agora += Conversor::kIntervaloConfirmacao; });
    int confirmados = -1;
    aoConverter(4, [&] { confirmados = tela.incluidos; });
    QString mensagem;
    try {
        conversor.converte(c);
        ADD_FAILURE() << "the run did not fail";
    } catch (const Error& e) {
        mensagem = e.message();
    }
    EXPECT_TRUE(mensagem.startsWith("Conversão interrompida: o banco recusou confirmar"))
        << mensagem.toStdString();
    // The dialog names the lines lost as the error file does.
    EXPECT_TRUE(mensagem.contains(
        QStringLiteral("\ngravações desfeitas: linhas 5 a %1 de FpaCad.TXT").arg(fonte.size())))
        << mensagem.toStdString();
    const QStringList e = erros();
    ASSERT_EQ(e.size(), 2) << e.join('\n').toStdString();
    EXPECT_EQ(e.value(0),
              QStringLiteral("FPACAD.TXT(%1)=").arg(fonte.size(), 7, 10, QLatin1Char('0')) +
                  fonte.last());
    EXPECT_TRUE(e.value(1).contains("register rows refused at commit")) << e.value(1).toStdString();
    EXPECT_TRUE(e.value(1).endsWith(
        QStringLiteral(" - gravações desfeitas: linhas 5 a %1 de FpaCad.TXT").arg(fonte.size())))
        << e.value(1).toStdString();
    EXPECT_EQ(estado.Total_Erros, 1);
    // What the count shows is what the database holds of the run.
    EXPECT_GT(confirmados, tela.incluidosAntesDoCadastro);
    EXPECT_EQ(estado.Total_Incluidos, confirmados);
    EXPECT_EQ(tela.incluidos, confirmados);
    EXPECT_EQ(linhas("select CODCAD from ZVCCAD order by CODCAD"), QList<QStringList>{{"0000101"}});
    for (View* v : dados.modulos().cad.views())
        EXPECT_FALSE(v->data().active()) << v->name().toStdString();
    EXPECT_TRUE(mapas.SGDBZolvanD.isConnected());
    EXPECT_FALSE(mapas.SGDBZolvanD.inRun());

    // Once the database takes the rows, the same files restore them.
    aceitaConfirmacao();
    conversor.converte(c);
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas("select CODCAD from ZVCCAD order by CODCAD"),
              (QList<QStringList>{{"0000101"}, {"0000102"}, {"0000103"}, {"0000201"}}));
    EXPECT_EQ(deOutro(), daExecucao());
}

// A register row another program inserted and has not committed keeps the
// run waiting no longer than its limit; the error file then says that
// another program holds the row, not that it was written before as in a
// repeated run (the rows a second run of the sample repeats keep that
// sentence).
TEST_F(Transacao, ARowAnotherProgramHoldsUncommittedIsNotToldAsARepeat) {
    {
        test::OutroPrograma outro(test::embeddedParameters(drive.path("ZolvanD.FDB")));
        outro.execute("insert into ZVCCAD (CODEMP, CODCAD) values ('0001', '0000103')");
        const test::AnswerLimit limite(std::chrono::seconds(4));  // a wait of 2 s
        conversor.converte(c);
    }
    const QStringList recusas = erros().filter("ZVCCAD CODEMP=0001 CODCAD=0000103 - ");
    ASSERT_FALSE(recusas.isEmpty()) << erros().join('\n').toStdString();
    for (const QString& l : recusas)
        EXPECT_TRUE(
            l.contains(" - Outro programa gravou ou excluiu esta linha e ainda não "
                       "confirmou; tente de novo depois que ele terminar. attempt to "
                       "store duplicate value"))
            << l.toStdString();
    // Rolled back by the other program, the row is not there.
    EXPECT_EQ(linhas("select CODCAD from ZVCCAD order by CODCAD"),
              (QList<QStringList>{{"0000101"}, {"0000102"}, {"0000201"}}));
}

}  // namespace
}  // namespace zv
