// One run of "Converter" in a process of its own, so that a test can kill it
// at any moment: every kind ticked, over the export folder "\Dados" of the
// drive that ZV_DRIVE names, into the data database given as the argument
// (the parameter database is the drive's, through its ZolvanP.INI).
//
// The lines on standard output tell the test where the run is: "linha <n>"
// once it has converted n lines of the export files (counting on from one
// file to the next), "fim <rows written> <errors>" when it ended. Exit
// status 0 only for a run that reached its end.
//
// A test that kills the run after its n-th line gives a second argument, a
// line a little further on: there the run waits to be killed, so that a slow
// test on a busy machine still kills it before its end.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "converter/writers/escritores.h"
#include "general/messages.h"
#include "tests/converter/parametros.h"

namespace {

using namespace zv;

// Says, at once, each line the run has converted.
class PainelFilho : public Painel {
  public:
    explicit PainelFilho(int espera) : espera_(espera) {}

    // Each file's lines are counted from 1; the run's count goes on from the
    // files before.
    void mostraLidos(Passo passo, int linha, const QString&) override {
        if (passo != passo_) {
            anteriores_ += ultima_;
            ultima_ = 0;
            passo_ = passo;
        }
        if (linha <= ultima_) return;
        ultima_ = linha;
        const int convertidas = anteriores_ + ultima_;
        std::printf("linha %d\n", convertidas);
        std::fflush(stdout);
        // Nothing ever comes on standard input: this waits for the kill. A
        // test that is gone leaves the input closed, and the run ends here.
        if (espera_ > 0 && convertidas >= espera_ && std::getchar() == EOF) std::_Exit(3);
    }

  private:
    const int espera_;
    std::optional<Passo> passo_;
    int anteriores_ = 0;  // lines of the files converted before this one
    int ultima_ = 0;      // last line reported of this file
};

// No operator: every question is answered "N" (the closing offer to open the
// error file included), every message goes to standard error.
class SemOperador : public Presenter {
  public:
    void pergunta() override { Msg_Resposta = QStringLiteral("N"); }
    void aviso() override {
        std::fprintf(stderr, "aviso: %s\n", qPrintable(Msg_Texto));
        Msg_Resposta = QStringLiteral("S");
    }
    void escolheDiretorio() override { Dir_Selecionado.clear(); }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fputs("usage: conversao_filha <data database> [line to wait at]\n", stderr);
        return 2;
    }
    const int espera = argc == 3 ? std::atoi(argv[2]) : 0;
    SemOperador operador;
    setPresenter(&operador);
    try {
        TZvmdad mapas;
        mapas.ConectarZolvanP();
        mapas.Seleciona2_zvtcnv2(QStringLiteral("$%"));
        mapas.SGDBZolvanD.setParameters(test::embeddedParameters(QString::fromLocal8Bit(argv[1])));
        mapas.SGDBZolvanD.connect();
        test::ModulosDados dados{mapas};

        RunSettings c = test::execucaoGeral(QStringLiteral("DEMO"));
        c.CkParametro = c.CkCadastro = c.CkCadMensal = c.CkDigitado = c.Ckcalculado = true;
        RunState estado;
        PainelFilho painel(espera);
        bool terminou = false;
        {
            ConversorComEscritores conversor(estado, dados.modulos(), painel);
            conversor.setIntervaloEventos(0);
            terminou = executaProtegido([&] { conversor.converte(c); });
        }
        std::printf("fim %d %d\n", estado.Total_Incluidos, estado.Total_Erros);
        std::fflush(stdout);
        setPresenter(nullptr);
        return terminou ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "conversao_filha: %s\n", e.what());
        setPresenter(nullptr);
        return 1;
    }
}
