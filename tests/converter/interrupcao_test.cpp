// A run killed at any moment loses nothing that running the same files again
// does not restore: the killed run and its re-run end with every row of every
// table of the data database as one uninterrupted run leaves it, and the
// database stays sound.
//
// The runs are made by conversao_filha in a process of their own, over the
// sample grown into an office of a few thousand lines (amostra_ampliada.h).
// The moments of the kills come from a seeded generator; the seed is printed,
// and ZV_SEMENTE_INTERRUPCAO sets it to repeat a failure.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <iostream>
#include <random>

#include "tests/converter/amostra.h"
#include "tests/converter/amostra_ampliada.h"

namespace zv {
namespace {

constexpr int kCopias = 30;       // copies of the sample's lines: a run of about a second
constexpr int kInterrupcoes = 3;  // killed runs, each then run again
constexpr int kEspera = 120000;   // longest wait for a run, in ms

using Tabelas = QMap<QString, QList<QStringList>>;

// Rows only the first or only the second holds, table by table (a few of each).
QString diferencas(const Tabelas& esperadas, const Tabelas& obtidas) {
    QString texto;
    const auto mostra = [&texto](const QString& rotulo, const QString& tabela,
                                 QList<QStringList> linhas) {
        if (linhas.isEmpty()) return;
        texto += QStringLiteral("%1 %2 row(s) %3:\n").arg(tabela).arg(linhas.size()).arg(rotulo);
        for (const QStringList& l : linhas.mid(0, 5))
            texto += QStringLiteral("  (") + l.join(QStringLiteral(" | ")) + QStringLiteral(")\n");
    };
    for (auto t = esperadas.begin(); t != esperadas.end(); ++t) {
        const QList<QStringList> obtida = obtidas.value(t.key());
        QList<QStringList> faltam, sobram;
        std::set_difference(t->begin(), t->end(), obtida.begin(), obtida.end(),
                            std::back_inserter(faltam));
        std::set_difference(obtida.begin(), obtida.end(), t->begin(), t->end(),
                            std::back_inserter(sobram));
        mostra(QStringLiteral("missing"), t.key(), faltam);
        mostra(QStringLiteral("not expected"), t.key(), sobram);
    }
    return texto;
}

class ConversaoInterrompida : public test::AmostraTeste {
  protected:
    void SetUp() override {
        AmostraTeste::SetUp();
        if (HasFatalFailure()) return;
        test::AmostraAmpliada::escreve(drive.path("Dados"), kCopias);
        // Every run starts from the group's data database as it was before
        // its first conversion (the pay items and kinds of payroll in it).
        mapas.DesconectarZolvanD();
        ASSERT_TRUE(QFile::copy(drive.path("ZolvanD.FDB"), drive.path("Inicial.FDB")));
    }

    QString banco(const QString& nome) {
        const QString arquivo = drive.path(nome + QStringLiteral(".FDB"));
        QFile::remove(arquivo);
        if (!QFile::copy(drive.path("Inicial.FDB"), arquivo))
            ADD_FAILURE() << "no copy " << nome.toStdString();
        return arquivo;
    }

    // Every row of every table of the data database, each table's rows sorted,
    // read through a connection of its own that is closed again (the
    // validation and the next run want the file to themselves).
    static Tabelas conteudo(const QString& arquivo) {
        sql::Connection db;
        db.setParameters(test::embeddedParameters(arquivo));
        db.connect();
        Tabelas tabelas;
        for (const TableSpec& t : schema::tables(schema::Database::Dados)) {
            QList<QStringList> linhas = db.select(QStringLiteral("select * from ") + t.name).rows;
            std::sort(linhas.begin(), linhas.end());
            tabelas.insert(t.name, linhas);
        }
        db.disconnect();
        return tabelas;
    }

    // The database engine's own check of every page and record; an error it
    // reports fails the test. A process killed while it writes may leave
    // pages it had set aside for a table and not yet linked to it: the check
    // reports them as page warnings ("Page N is an orphan" in the engine's
    // log) and lets them go; they hold no rows, so they are no loss.
    static void valida(const QString& arquivo, const char* quando) {
        if (QStringLiteral(ZV_GFIX).isEmpty()) return;  // the tool is not installed
        QProcess gfix;
        gfix.setProcessChannelMode(QProcess::MergedChannels);
        gfix.start(QStringLiteral(ZV_GFIX),
                   {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"),
                    QStringLiteral("SYSDBA"), arquivo});
        ASSERT_TRUE(gfix.waitForFinished(kEspera)) << "gfix " << quando;
        const QString saida = QString::fromLocal8Bit(gfix.readAll()).trimmed();
        bool limpa = true;
        for (const QString& linha : saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString l = linha.trimmed();
            if (l == QLatin1String("Summary of validation errors")) continue;
            if (l.startsWith(QLatin1String("Number of database page warnings"))) continue;
            limpa = false;
        }
        EXPECT_TRUE(gfix.exitStatus() == QProcess::NormalExit && gfix.exitCode() == 0 && limpa)
            << "gfix -v -full " << quando << ": exit " << gfix.exitCode() << "\n"
            << saida.toStdString();
    }

    // A run in a process of its own, into the database given.
    struct Filha {
        QProcess processo;
        QString saida;

        explicit Filha(const QString& arquivo) {
            processo.start(QStringLiteral(ZV_CONVERSAO_FILHA), {arquivo});
        }
        // Waits until the conversion starts; false when the process ended first.
        bool iniciou() {
            while (!saida.contains(QLatin1String("inicio\n"))) {
                if (!processo.waitForReadyRead(kEspera)) return false;
                saida += QString::fromLocal8Bit(processo.readAllStandardOutput());
            }
            return true;
        }
        // Waits for the end of the run; its "fim" line, or what it said instead.
        QString termina() {
            processo.waitForFinished(kEspera);
            saida += QString::fromLocal8Bit(processo.readAllStandardOutput());
            const QRegularExpressionMatch fim =
                QRegularExpression(QStringLiteral("^fim .*$"), QRegularExpression::MultilineOption)
                    .match(saida);
            if (processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0 &&
                fim.hasMatch())
                return fim.captured();
            return QStringLiteral("no end: exit %1\n%2%3")
                .arg(processo.exitCode())
                .arg(saida, QString::fromLocal8Bit(processo.readAllStandardError()));
        }
    };
};

TEST_F(ConversaoInterrompida, AKilledRunEndsAsAnUninterruptedOneOnceItsFilesAreConvertedAgain) {
    // The run the others must end as, and its length.
    const QString referencia = banco(QStringLiteral("Referencia"));
    Filha inteira(referencia);
    ASSERT_TRUE(inteira.iniciou()) << inteira.termina().toStdString();
    QElapsedTimer relogio;
    relogio.start();
    const QString fim = inteira.termina();
    const qint64 duracao = relogio.elapsed();
    ASSERT_TRUE(fim.endsWith(QLatin1String(" 0"))) << fim.toStdString();  // no error
    ASSERT_EQ(erros(), QStringList());
    const Tabelas esperadas = conteudo(referencia);

    const QByteArray dada = qgetenv("ZV_SEMENTE_INTERRUPCAO");
    const unsigned semente = dada.isEmpty() ? std::random_device{}() : dada.toUInt();
    std::cout << "ZV_SEMENTE_INTERRUPCAO=" << semente << " (a whole run: " << duracao << " ms)"
              << std::endl;
    RecordProperty("ZV_SEMENTE_INTERRUPCAO", std::to_string(semente));
    // The moments are shares of the whole run, so that a seed kills a slower
    // or faster run at about the same line; the early ones leave room for a
    // run that goes faster than the first.
    std::mt19937 gerador(semente);
    std::uniform_int_distribution<int> milesimo(50, 700);

    int interrompidas = 0;
    for (int i = 0; i < kInterrupcoes; ++i) {
        const int parte = milesimo(gerador);
        const int ms = static_cast<int>(duracao * parte / 1000);
        std::cout << "kill " << i << " at " << parte << "/1000 of the run (" << ms << " ms)"
                  << std::endl;
        SCOPED_TRACE(QStringLiteral("seed %1, kill %2").arg(semente).arg(i).toStdString());
        const QString arquivo = banco(QStringLiteral("Interrompida%1").arg(i));
        {
            Filha morta(arquivo);
            ASSERT_TRUE(morta.iniciou()) << morta.termina().toStdString();
            if (!morta.processo.waitForFinished(ms)) {
                morta.processo.kill();  // SIGKILL: nothing of the run's own runs after it
                morta.processo.waitForFinished(kEspera);
            }
            if (morta.processo.exitStatus() == QProcess::CrashExit) {
                valida(arquivo, "after the kill");
                if (!diferencas(esperadas, conteudo(arquivo)).isEmpty()) ++interrompidas;
            } else {
                std::cout << "kill " << i << ": the run ended before it" << std::endl;
            }
        }
        Filha outra(arquivo);
        const QString fimOutra = outra.termina();
        ASSERT_TRUE(fimOutra.startsWith(QLatin1String("fim "))) << fimOutra.toStdString();
        valida(arquivo, "after the re-run");
        EXPECT_EQ(diferencas(esperadas, conteudo(arquivo)), QString());
        // What the killed run had inserted of the movement is refused as a
        // repeat; nothing else is reported.
        const QStringList mensagens =
            erros().filter(QRegularExpression(QStringLiteral("^   \\*\\*\\* ")));
        EXPECT_EQ(
            mensagens.filter(QRegularExpression(QStringLiteral("^   \\*\\*\\* ZVM(DIG|FIN) "))),
            mensagens);
    }
    // A test that never caught a run in the middle would prove nothing.
    EXPECT_GT(interrompidas, 0) << "no kill left rows missing";
}

}  // namespace
}  // namespace zv
