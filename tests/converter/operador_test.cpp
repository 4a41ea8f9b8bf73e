// The main window as an operator meets it: files a run must never destroy,
// Esc in pop-ups, a start-up that needs no activation, counters that start
// afresh, a request to end during a run, and messages that name what failed.
#include <gtest/gtest.h>
#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <ostream>

#include "converter/engine/engine.h"
#include "converter/window/paginagerais.h"
#include "converter/window/painel.h"
#include "platform/os/textfile.h"
#include "platform/widgets/gauge.h"
#include "schema/mapas.h"
#include "tests/converter/janela.h"

inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << 'x' << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace zv {
namespace {

using test::exportacao;
using test::Janela;

QByteArray conteudo(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// How long a test waits, processing events, for a state the event loop
// brings: far longer than any machine takes, so that only a state that never
// comes ends the wait.
constexpr int kEspera = 60000;

// Whole seconds from one time of day to another, on a clock that may pass
// midnight between them (a run takes far less than a day).
int segundosAte(const QTime& de, const QTime& ate) {
    constexpr int kDia = 24 * 60 * 60;
    return (de.secsTo(ate) % kDia + kDia) % kDia;
}

class Operador : public Janela {
  protected:
    // The program started, the group "alfa" connected and a run set up on
    // the export folder with "FpaTab.TXT" ticked.
    void preparaConversao(int linhas = 3) {
        exportacao(drive, linhas);
        inicia();
        tecla(Qt::Key_Return);  // leaves the group list: alfa's database connects
        ASSERT_TRUE(dadosConectados());
        conversao().EdDirTxt->setText("\\Exporta");
        conversao().EdDirErr->setText("\\Drumo\\ZvCnv\\ZvConv.ERR");
        conversao().CkParametro->setChecked(true);
        recordingPresenter().avisos.clear();
    }
    // The same with the sample work group's maps in the parameter database.
    void preparaConversaoDaAmostra() {
        {
            sql::Connection p;
            p.setParameters(test::embeddedParameters(drive.path("Drumo/ZvCnv/ZolvanP.FDB")));
            p.connect();
            schema::carregaMapas(p, QStringLiteral(ZV_SAMPLES "/mapas"));
        }
        preparaConversao();
    }
    QStringList& avisos() { return recordingPresenter().avisos; }
};

TEST_F(Operador, AnErrorFileThatWouldDestroyAnotherFileIsRefusedAndLeftAsItIs) {
    preparaConversao();
    drive.writeFile("Dados/foto.bmp", QByteArray("BM\0\0\x36\0\0\0texto", 13));
    struct Caso {
        QString erros;    // EdDirErr as the operator typed it
        QString arquivo;  // the file on the drive
        QString aviso;
    } casos[] = {
        {"C:\\Dados\\A.FDB", "Dados/A.FDB",
         "Arquivo de Erros não pode ser o banco de dados C:\\Dados\\A.FDB"},
        {"\\drumo\\zvcnv\\zolvanp.fdb", "Drumo/ZvCnv/ZolvanP.FDB",
         "Arquivo de Erros não pode ser o banco de parâmetros \\Drumo\\ZvCnv\\ZolvanP.FDB"},
        {"\\Drumo\\ZvCnv\\ZolvanD.INI", "Drumo/ZvCnv/ZolvanD.INI",
         "Arquivo de Erros não pode ser o arquivo de conexão \\Drumo\\ZvCnv\\ZolvanD.INI"},
        {"\\Drumo\\Zolvan\\Beta.GRU", "Drumo/Zolvan/Beta.GRU",
         "Arquivo de Erros não pode ser o arquivo de grupo \\Drumo\\Zolvan\\Beta.GRU"},
        {"\\Exporta\\FPATAB.TXT", "Exporta/FpaTab.TXT",
         "Arquivo de Erros não pode ser o arquivo de origem FpaTab.TXT"},
        // Another group's database, and any other file that is not text.
        {"\\Dados\\B.FDB", "Dados/B.FDB",
         "Arquivo de Erros não é um arquivo texto: \\Dados\\B.FDB"},
        {"\\Dados\\foto.bmp", "Dados/foto.bmp",
         "Arquivo de Erros não é um arquivo texto: \\Dados\\foto.bmp"},
    };
    for (const Caso& c : casos) {
        const QByteArray antes = conteudo(drive.path(c.arquivo));
        ASSERT_FALSE(antes.isEmpty()) << c.arquivo.toStdString();
        avisos().clear();
        janela().Mostra_Mensagem();
        conversao().EdDirErr->setText(c.erros);
        janela().BtConverter->click();
        EXPECT_EQ(avisos(), QStringList({c.aviso}));
        EXPECT_EQ(conteudo(drive.path(c.arquivo)), antes) << c.arquivo.toStdString();
        EXPECT_EQ(janela().LbMensagem->text(), "") << c.arquivo.toStdString();
        EXPECT_EQ(conversao().LbEntPar->text(), "0");  // nothing was counted
        EXPECT_TRUE(janela().BtSaida->isEnabled());
    }
    EXPECT_TRUE(dadosConectados());
}

TEST_F(Operador, AnErrorFileThatCannotBeCreatedIsNamedBeforeAnythingIsCounted) {
    preparaConversao();
    conversao().EdDirErr->setText("\\Falta\\ZvConv.ERR");
    janela().BtConverter->click();
    ASSERT_EQ(avisos().size(), 1);
    const QStringList linhas = avisos()[0].split('\n');
    EXPECT_EQ(linhas[0], "Não foi possível criar o Arquivo de Erros \\Falta\\ZvConv.ERR");
    EXPECT_GT(linhas.value(1).size(), 0);  // then the system's reason
    EXPECT_EQ(conversao().LbEntPar->text(), "0");
    EXPECT_EQ(janela().LbMensagem->text(), "");
}

TEST_F(Operador, AMissingSourceFolderStopsTheRunWithItsName) {
    preparaConversao();
    drive.writeFile("Drumo/ZvCnv/ZvConv.ERR", "erros da última conversão\r\n");
    conversao().EdDirTxt->setText("\\Exportados");
    janela().BtConverter->click();
    EXPECT_EQ(avisos(), QStringList({"Pasta dos arquivos de origem não encontrada: \\Exportados"}));
    EXPECT_NE(janela().LbMensagem->text(), "PROCESSO CONCLUIDO");
    EXPECT_EQ(conteudo(drive.path("Drumo/ZvCnv/ZvConv.ERR")), "erros da última conversão\r\n");
}

// Calls the action each time the status line is painted with a text that
// begins with the prefix: the status line is repainted at once when it
// changes, so the action sees the window as the operator sees it then.
class AoMostrar : public QObject {
  public:
    AoMostrar(QLabel* status, QString prefixo, std::function<void()> acao)
        : status_(status), prefixo_(std::move(prefixo)), acao_(std::move(acao)) {
        status_->installEventFilter(this);
    }
    ~AoMostrar() override { status_->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && status_->text().startsWith(prefixo_)) acao_();
        return false;
    }

  private:
    QLabel* status_;
    QString prefixo_;
    std::function<void()> acao_;
};

TEST_F(Operador, ARunStartsWithTheCountersOfEveryKindAfresh) {
    preparaConversao(5);
    drive.writeFile("Exporta/FpaCad.TXT", "C                    08 FUNCIONARIO\r\n");
    conversao().CkCadastro->setChecked(false);
    janela().BtConverter->click();
    ASSERT_EQ(conversao().LbEntPar->text(), "5");
    ASSERT_EQ(conversao().BrBarra->maxValue(), 5);
    ASSERT_EQ(conversao().LbhorAtual->text(), "Finalizado às");

    // The second run reads only "FpaCad.TXT"; while it counts, nothing of
    // the first run is left on screen.
    conversao().CkParametro->setChecked(false);
    conversao().CkCadastro->setChecked(true);
    QStringList naTela;
    const AoMostrar contando(janela().LbMensagem, "Contando", [&] {
        PaginaConversao& c = conversao();
        naTela = QStringList{c.LbEntPar->text(), c.LbRegPar->text(), c.LbhorAtual->text(),
                             c.LbHoraIni->text(), QString::number(c.BrBarra->maxValue())};
    });
    janela().BtConverter->click();
    EXPECT_EQ(naTela, QStringList({"0", "0", "Hora Atual", "00:00:00", "0"}));
    EXPECT_EQ(conversao().LbEntPar->text(), "0");
    EXPECT_EQ(conversao().LbRegPar->text(), "0");
    EXPECT_EQ(conversao().LbEntCad->text(), "1");
}

// Calls the action each time the widget is painted.
class AoPintar : public QObject {
  public:
    AoPintar(QWidget* w, std::function<void()> acao) : w_(w), acao_(std::move(acao)) {
        w_->installEventFilter(this);
    }
    ~AoPintar() override { w_->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) acao_();
        return false;
    }

  private:
    QWidget* w_;
    std::function<void()> acao_;
};

// The labels a run writes into keep their size whatever they show, so a new
// figure or line never moves the page's controls; the widest a run writes
// still fits.
TEST_F(Operador, TheRunsLabelsKeepTheirSizeAndThePageItsLayout) {
    inicia();
    PaginaConversao& c = conversao();
    const auto geometrias = [&] {
        QList<QRect> g;
        for (const QWidget* w : c.findChildren<QWidget*>())
            g << w->geometry();
        return g;
    };
    const QList<QRect> antes = geometrias();
    const QString contagem = "99999999";
    const struct {
        QLabel* rotulo;
        QString maisLargo;
    } casos[] = {
        {c.LbRegLid, QString(30, u'0')},  // the start of a line of the employee files
        {c.LbRegInc, contagem},          {c.LbRegErr, contagem},       {c.LbRegPar, contagem},
        {c.LbEntPar, contagem},          {c.LbRegCad, contagem},       {c.LbEntCad, contagem},
        {c.LbRegCds, contagem},          {c.LbEntCds, contagem},       {c.LbRegDig, contagem},
        {c.LbEntDig, contagem},          {c.LbRegmov, contagem},       {c.LbEntmov, contagem},
        {c.LbHoraIni, "23:59:59"},       {c.LbHoraFin, "23:59:59"},    {c.LbHoraTot, "99:59:59"},
        {c.LbhorAtual, "Finalizado às"}, {c.LbhorAtual, "Hora Atual"},
    };
    for (const auto& caso : casos) {
        const QSize tamanho = caso.rotulo->size();
        caso.rotulo->setText(caso.maisLargo);
        QApplication::processEvents();
        const std::string nome = caso.maisLargo.toStdString();
        EXPECT_EQ(caso.rotulo->minimumSize(), caso.rotulo->maximumSize()) << nome;
        EXPECT_EQ(caso.rotulo->size(), tamanho) << nome;
        EXPECT_LE(caso.rotulo->fontMetrics().horizontalAdvance(caso.maisLargo),
                  caso.rotulo->contentsRect().width())
            << nome;
    }
    EXPECT_EQ(geometrias(), antes);
}

// During the line loop the figures follow the run at most every 250 ms of
// the window's clock, and still move during it; the end of the run shows the
// last figure. Here the clock moves one millisecond per line read, and the
// events are processed after every line.
TEST_F(Operador, TheFiguresOfARunAreShownAtMostEveryQuarterSecond) {
    preparaConversao(2000);
    janela().painel().setRelogio([this] { return qint64(janela().estado().Numero_Linha); });
    janela().conversor().setIntervaloEventos(0);
    QList<int> pintados;
    const AoPintar lidos(conversao().LbRegPar, [&] {
        const int n = conversao().LbRegPar->text().toInt();
        if (pintados.isEmpty() || pintados.last() != n) pintados << n;
    });
    int barra = 0;
    const AoPintar pinturas(conversao().BrBarra, [&] { ++barra; });
    janela().BtConverter->click();

    ASSERT_EQ(conversao().LbRegPar->text(), "2000");
    ASSERT_FALSE(pintados.isEmpty());
    EXPECT_EQ(pintados.last(), 2000);
    int menorPasso = 2000;  // the last figure may follow its previous one sooner
    for (qsizetype i = 1; i + 1 < pintados.size(); ++i)
        menorPasso = std::min(menorPasso, pintados[i] - pintados[i - 1]);
    EXPECT_GE(menorPasso, 250);
    EXPECT_GE(pintados.size(), 2000 / 250) << "the figure did not follow the run";
    EXPECT_LE(barra, 2000 / 250 + 6);
}

// A run of the sample parameter and register files: when the second file
// starts and when the run is over, the labels and the gauge show the figures
// of the file just converted and of the run, whatever the pace of the display.
TEST_F(Operador, TheLabelsAndTheGaugeShowTheFinalFiguresOfEachFileAndOfTheRun) {
    preparaConversaoDaAmostra();
    for (const char* nome : {"FpaTab.TXT", "FpaCad.TXT"}) {
        QFile::remove(drive.path("Exporta/") + nome);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_SAMPLES "/exportacao/") + nome,
                                drive.path("Exporta/") + nome));
    }
    const QStringList tab = os::readLines(drive.path("Exporta/FpaTab.TXT"));
    const QStringList cad = os::readLines(drive.path("Exporta/FpaCad.TXT"));
    conversao().CkCadastro->setChecked(true);
    janela().painel().setRelogio([] { return qint64(0); });  // the interval never passes
    recordingPresenter().respostas = {"N"};                  // the error file is not opened

    QStringList noInicio, esperado;
    const AoMostrar segundo(janela().LbMensagem, "Convertendo Cadastro", [&] {
        if (!noInicio.isEmpty()) return;
        PaginaConversao& c = conversao();
        const RunState& e = janela().estado();
        noInicio = {c.LbRegPar->text(), c.LbEntPar->text(), c.LbRegLid->text(), c.LbRegInc->text(),
                    c.LbRegErr->text()};
        esperado = {QString::number(tab.size()), QString::number(tab.size()), tab.last().left(20),
                    QString::number(e.Total_Incluidos), QString::number(e.Total_Erros)};
    });
    janela().BtConverter->click();

    ASSERT_EQ(janela().LbMensagem->text(), "PROCESSO CONCLUIDO");
    EXPECT_EQ(noInicio, esperado);
    const RunState& e = janela().estado();
    EXPECT_GT(e.Total_Incluidos, 0);
    PaginaConversao& c = conversao();
    EXPECT_EQ(
        QStringList({c.LbRegCad->text(), c.LbEntCad->text(), c.LbRegLid->text(), c.LbRegInc->text(),
                     c.LbRegErr->text()}),
        QStringList({QString::number(cad.size()), QString::number(cad.size()), cad.last().left(30),
                     QString::number(e.Total_Incluidos), QString::number(e.Total_Erros)}));
    EXPECT_EQ(c.BrBarra->maxValue(), cad.size());
    EXPECT_EQ(c.BrBarra->progress(), cad.size());
}

// The pages cannot be used during a run, but the figures the operator
// follows on them look as they do at rest: the same figure is painted the
// same during the run and after it.
TEST_F(Operador, TheFiguresOfARunLookDuringTheRunAsTheyDoAtRest) {
    preparaConversao(3);
    PaginaConversao& c = conversao();
    const QList<QLabel*> rotulos = {c.LbRegPar, c.LbEntPar, c.LbRegLid,
                                    c.LbRegInc, c.LbRegErr, c.LbHoraIni};
    QStringList textos;
    QList<QImage> duranteRotulos;
    int maximo = -1, progresso = -1;
    QImage duranteBarra;
    bool bloqueada = false;
    const AoMostrar convertendo(janela().LbMensagem, "Convertendo", [&] {
        if (!textos.isEmpty()) return;
        bloqueada = !janela().Pagina->isEnabled();
        for (QLabel* l : rotulos) {
            textos << l->text();
            duranteRotulos << l->grab().toImage();
        }
        maximo = c.BrBarra->maxValue();
        progresso = c.BrBarra->progress();
        duranteBarra = c.BrBarra->grab().toImage();
    });
    recordingPresenter().respostas = {"N"};  // the error file is not opened
    janela().BtConverter->click();

    ASSERT_EQ(textos.size(), rotulos.size());
    EXPECT_TRUE(bloqueada);
    ASSERT_TRUE(janela().Pagina->isEnabled());
    for (int i = 0; i < rotulos.size(); ++i) {
        rotulos[i]->setText(textos[i]);
        EXPECT_TRUE(rotulos[i]->grab().toImage() == duranteRotulos[i]) << textos[i].toStdString();
    }
    c.BrBarra->setMaxValue(maximo);
    c.BrBarra->setProgress(progresso);
    EXPECT_TRUE(c.BrBarra->grab().toImage() == duranteBarra);
}

// An error file on a disk that fills up during the run: its report could
// hold nothing more, so the run stops at that line. The message names the
// error file, the line and the reason; the status line no longer says a
// file is being converted, and the labels and the gauge show the line at
// which the run stopped.
TEST_F(Operador, AnErrorFileThatCannotBeWrittenEndsTheRunWhereItStopped) {
    preparaConversaoDaAmostra();
    // Companies whose code is no number: each line is an error, and the
    // error file repeats the whole (long) line in its header.
    const QByteArray linha = "041X001200603" + QByteArray(60000, 'x') + "\r\n";
    drive.writeFile("Exporta/FpaTab.TXT", linha.repeated(200));
    qint64 maior = 0;  // the databases, which must stay writable
    for (const char* banco : {"Drumo/ZvCnv/ZolvanP.FDB", "Dados/A.FDB", "Dados/B.FDB"})
        maior = std::max(maior, QFileInfo(drive.path(banco)).size());
    {
        test::FileSizeLimit cheio(maior + (1 << 20));
        janela().BtConverter->click();
    }

    ASSERT_EQ(avisos().size(), 1) << avisos().join('|').toStdString();
    const QString aviso = avisos()[0];
    const QRegularExpressionMatch m =
        QRegularExpression(
            "^Conversão interrompida: não foi possível gravar o Arquivo de Erros "
            "\\\\Drumo\\\\ZvCnv\\\\ZvConv\\.ERR, linha (\\d+) de FpaTab\\.TXT\n")
            .match(aviso);
    ASSERT_TRUE(m.hasMatch()) << aviso.toStdString();
    EXPECT_TRUE(aviso.endsWith("\nFile too large")) << aviso.toStdString();
    const int parada = m.captured(1).toInt();
    EXPECT_GT(parada, 1);
    EXPECT_LT(parada, 200);

    PaginaConversao& c = conversao();
    EXPECT_EQ(janela().LbMensagem->text(), "PROCESSO INTERROMPIDO");
    EXPECT_EQ(c.LbRegPar->text(), QString::number(parada));
    EXPECT_EQ(c.LbRegLid->text(), QString::fromLatin1(linha.left(20)));
    EXPECT_EQ(c.BrBarra->progress(), parada);
    EXPECT_EQ(c.BrBarra->maxValue(), 200);
    EXPECT_EQ(c.LbhorAtual->text(), "Finalizado às");
    EXPECT_TRUE(janela().BtSaida->isEnabled());
    EXPECT_TRUE(janela().Pagina->isEnabled());
    EXPECT_FALSE(janela().conversaoAtiva());
}

TEST_F(Operador, ARunShorterThanATickShowsWhenItEndedAndHowLongItTook) {
    preparaConversao(3);
    const QTime antes = QTime::currentTime();
    janela().BtConverter->click();
    const QTime depois = QTime::currentTime();
    ASSERT_EQ(conversao().LbhorAtual->text(), "Finalizado às");
    const QTime inicio = QTime::fromString(conversao().LbHoraIni->text(), "HH:mm:ss");
    const QTime fim = QTime::fromString(conversao().LbHoraFin->text(), "HH:mm:ss");
    ASSERT_TRUE(fim.isValid()) << conversao().LbHoraFin->text().toStdString();
    // Whole seconds: the end lies between the second of the click and the
    // one after the run, also when midnight came between them.
    EXPECT_LE(segundosAte(antes, fim), segundosAte(antes, depois))
        << fim.toString().toStdString() << " after " << antes.toString().toStdString();
    // The time taken counts whole seconds of the exact times, so it may be one
    // less than the difference of the two labels (00:00:00.9 to 00:00:01.1).
    const int segundos = segundosAte(inicio, fim);
    EXPECT_TRUE(conversao().LbHoraTot->text() == mostraTempo(segundos) ||
                conversao().LbHoraTot->text() == mostraTempo(std::max(0, segundos - 1)))
        << conversao().LbHoraTot->text().toStdString() << " for " << segundos << " s";
}

TEST_F(Operador, ARequestToEndDuringARunEndsTheProgramAfterSim) {
    preparaConversao(300000);
    bool ativa = false;
    QTimer::singleShot(0, &janela(), [&] {
        ativa = janela().conversaoAtiva();
        recordingPresenter().respostas = {"S"};
        janela().pedidoEncerramento();
    });
    janela().BtConverter->click();
    // The window closes once the run has ended.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !janela().isVisible(); }, kEspera));
    EXPECT_TRUE(ativa);
    EXPECT_EQ(recordingPresenter().perguntas, QStringList({"Deseja cancelar a Conversão ?"}));
    EXPECT_FALSE(janela().isVisible());
    EXPECT_FALSE(app->Zvmdad.SGDBZolvanP.isConnected());
    EXPECT_FALSE(dadosConectados());
    app.reset();
    // The close saved the settings.
    EXPECT_EQ(parametros("select DESCRI from ZVTCNV2 where CODREG = '$DIR'").rows.value(0),
              QStringList({"\\Exporta"}));
}

TEST_F(Operador, EscInAnOpenListClosesOnlyTheList) {
    inicia();
    for (QComboBox* lista : {conversao().EdGrupoArq, janela().paginaGerais->EdNivTom}) {
        janela().Pagina->setCurrentIndex(lista == conversao().EdGrupoArq ? 0 : 4);
        lista->setFocus();
        lista->showPopup();
        QWidget* popup = lista->view()->window();
        ASSERT_TRUE(popup->isVisible());
        tecla(Qt::Key_Escape);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_TRUE(janela().isVisible());
    }
    // Elsewhere Esc presses "Saida".
    janela().Pagina->setCurrentIndex(0);
    conversao().EdDirTxt->setFocus();
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(janela().isVisible());
}

// A window system that never activates the window (no window manager).
class SemAtivacao : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::WindowActivate;
    }
};

TEST_F(Operador, TheStartUpRunsWhenTheWindowIsFirstShown) {
    app = std::make_unique<Aplicacao>();
    SemAtivacao filtro;
    janela().installEventFilter(&filtro);
    janela().show();
    // The start-up, once it has run, has listed the groups.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !grupos().isEmpty(); }, kEspera));
    EXPECT_EQ(grupos(), QStringList({"alfa", "Beta"}));
    EXPECT_EQ(conversao().LbArqPar->text(), "Parametro \\Drumo\\ZvCnv\\ZolvanP.FDB");
    EXPECT_TRUE(app->Zvmdad.SGDBZolvanP.isConnected());
    janela().removeEventFilter(&filtro);
}

TEST_F(Operador, AParameterDatabaseThatCannotBeOpenedIsNamedAndEndsTheProgram) {
    QFile::remove(drive.path("Drumo/ZvCnv/ZolvanP.FDB"));
    app = std::make_unique<Aplicacao>();
    QSignalSpy fim(&janela(), &Tzvfini::encerraPrograma);
    janela().show();
    // The start-up, once it has run, has said why it could not.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !avisos().isEmpty(); }, kEspera));
    ASSERT_EQ(avisos().size(), 1);
    EXPECT_TRUE(
        avisos()[0].startsWith("Não foi possível abrir o banco de parâmetros "
                               "\\Drumo\\ZvCnv\\ZolvanP.FDB\n"))
        << avisos()[0].toStdString();
    EXPECT_EQ(fim.count(), 1);
    EXPECT_EQ(janela().LbMensagem->text(), "");
}

TEST_F(Operador, AGroupFileWithoutADatabaseIsNamedAndTheStatusLineCleared) {
    drive.writeFile("Drumo/Zolvan/Zeta.GRU", "NOME=Zeta\r\n");
    grupoSalvo("Zeta");
    inicia();
    tecla(Qt::Key_Tab);
    EXPECT_EQ(avisos(), QStringList({"Falta a linha DIRDAD ou ARQDAD no arquivo de grupo "
                                     "\\Drumo\\Zolvan\\Zeta.GRU"}));
    EXPECT_EQ(janela().LbMensagem->text(), "");
    EXPECT_FALSE(dadosConectados());
    EXPECT_FALSE(janela().BtConverter->isEnabled());
}

TEST_F(Operador, AViewerThatCannotStartIsNamedInTheWindow) {
    preparaConversao();
    drive.writeFile("Drumo/ZvCnv/ZvConv.ERR", "x\r\n");
    QTest::mouseClick(conversao().SpEdArqErr, Qt::LeftButton);
    EXPECT_EQ(avisos(), QStringList({"Não foi possível iniciar o programa "
                                     "\\Drumo\\Uteis\\WordPad.exe\npara abrir "
                                     "\\Drumo\\ZvCnv\\ZvConv.ERR"}));
}

}  // namespace
}  // namespace zv
