// A run killed at any moment loses nothing that running the same files again
// does not restore: the killed run and its re-run end with every row of every
// table of the data database as one uninterrupted run leaves it, and the
// database stays sound.
//
// The runs are made by conversao_filha in a process of their own, over the
// sample grown into an office of a few thousand lines (amostra_ampliada.h).
// Each killed run is killed once it reports a line that a seeded generator
// chose, so a busy machine moves the kill no nearer the end of the run; the
// seed is printed, and ZV_SEMENTE_INTERRUPCAO sets it to repeat a failure.
#include <gtest/gtest.h>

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
// Lines a killed run may convert after the one it is killed at, while the
// test gets to the kill; there it waits for it.
constexpr int kFolga = 40;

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
    // pages it had set aside for a table and not yet linked to it, and a data
    // page whose "full" mark had not yet reached the table's pointer page: the
    // check reports them as page and pointer page warnings ("Page N is an
    // orphan", "Pointer page N ... bits ... are not consistent with data page
    // N ... state ... full" in the engine's log) and lets them go; they hold
    // no rows, so they are no loss.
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
            if (l.startsWith(QLatin1String("Number of database page warnings")) ||
                l.startsWith(QLatin1String("Number of pointer page warnings")))
                continue;
            limpa = false;
        }
        EXPECT_TRUE(gfix.exitStatus() == QProcess::NormalExit && gfix.exitCode() == 0 && limpa)
            << "gfix -v -full " << quando << ": exit " << gfix.exitCode() << "\n"
            << saida.toStdString();
    }

    // A run in a process of its own, into the database given; one that is
    // to be killed waits at the line given.
    struct Filha {
        QProcess processo;
        QString saida;
        int convertidas = 0;  // the lines the run has said it converted
        qsizetype lida = 0;   // where the lines not yet looked at start

        explicit Filha(const QString& arquivo, int espera = 0) {
            QStringList argumentos{arquivo};
            if (espera > 0) argumentos << QString::number(espera);
            processo.start(QStringLiteral(ZV_CONVERSAO_FILHA), argumentos);
        }
        // What the run has said since the last look.
        void le() {
            saida += QString::fromLocal8Bit(processo.readAllStandardOutput());
            for (qsizetype fim; (fim = saida.indexOf(QLatin1Char('\n'), lida)) >= 0;
                 lida = fim + 1) {
                const QStringView linha = QStringView(saida).sliced(lida, fim - lida);
                if (linha.startsWith(QLatin1String("linha ")))
                    convertidas = linha.sliced(6).toInt();
            }
        }
        // Waits until the run has converted n lines; false when it ended first.
        bool converteu(int n) {
            for (le(); convertidas < n; le())
                if (!processo.waitForReadyRead(kEspera)) return false;
            return true;
        }
        // Waits for the end of the run; its "fim" line, or what it said instead.
        QString termina() {
            processo.waitForFinished(kEspera);
            le();
            const QRegularExpressionMatch fim =
                QRegularExpression(QStringLiteral("^fim .*$"), QRegularExpression::MultilineOption)
                    .match(saida);
            if (processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0 &&
                fim.hasMatch())
                return fim.captured();
            // The last of what it said: its line reports come before.
            return QStringLiteral("no end: exit %1\n%2%3")
                .arg(processo.exitCode())
                .arg(saida.right(2000), QString::fromLocal8Bit(processo.readAllStandardError()));
        }
    };
};

TEST_F(ConversaoInterrompida, AKilledRunEndsAsAnUninterruptedOneOnceItsFilesAreConvertedAgain) {
    // The run the others must end as, and the lines it converts.
    const QString referencia = banco(QStringLiteral("Referencia"));
    Filha inteira(referencia);
    const QString fim = inteira.termina();
    const int linhas = inteira.convertidas;
    ASSERT_TRUE(fim.endsWith(QLatin1String(" 0"))) << fim.toStdString();  // no error
    ASSERT_EQ(erros(), QStringList());
    ASSERT_GT(linhas, 20 * kFolga);
    const Tabelas esperadas = conteudo(referencia);

    const QByteArray dada = qgetenv("ZV_SEMENTE_INTERRUPCAO");
    const unsigned semente = dada.isEmpty() ? std::random_device{}() : dada.toUInt();
    std::cout << "ZV_SEMENTE_INTERRUPCAO=" << semente << " (a whole run: " << linhas << " lines)"
              << std::endl;
    RecordProperty("ZV_SEMENTE_INTERRUPCAO", std::to_string(semente));
    // Anywhere from the first lines to near the end: the run then still has
    // lines of its own to write when it waits for the kill.
    std::mt19937 gerador(semente);
    std::uniform_int_distribution<int> ponto(1, linhas - 2 * kFolga);

    int interrompidas = 0;
    for (int i = 0; i < kInterrupcoes; ++i) {
        const int linha = ponto(gerador);
        std::cout << "kill " << i << " after line " << linha << " of " << linhas << std::endl;
        SCOPED_TRACE(QStringLiteral("seed %1, kill %2").arg(semente).arg(i).toStdString());
        const QString arquivo = banco(QStringLiteral("Interrompida%1").arg(i));
        {
            Filha morta(arquivo, linha + kFolga);
            ASSERT_TRUE(morta.converteu(linha)) << morta.termina().toStdString();
            morta.processo.kill();  // SIGKILL: nothing of the run's own runs after it
            ASSERT_TRUE(morta.processo.waitForFinished(kEspera));
            ASSERT_EQ(morta.processo.exitStatus(), QProcess::CrashExit);
            morta.le();
            std::cout << "kill " << i << ": killed after line " << morta.convertidas << std::endl;
            valida(arquivo, "after the kill");
            if (!diferencas(esperadas, conteudo(arquivo)).isEmpty()) ++interrompidas;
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
