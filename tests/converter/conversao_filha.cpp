// One run of "Converter" in a process of its own, so that a test can kill it
// at any moment: every kind ticked, over the export folder "\Dados" of the
// drive that ZV_DRIVE names, into the data database given as the argument
// (the parameter database is the drive's, through its ZolvanP.INI).
//
// The lines on standard output tell the test where the run is: "inicio"
// when the conversion starts, "fim <rows written> <errors>" when it ended.
// Exit status 0 only for a run that reached its end.
#include <QCoreApplication>
#include <cstdio>

#include "converter/writers/escritores.h"
#include "general/messages.h"
#include "tests/converter/parametros.h"

namespace {

using namespace zv;

// Says when the conversion starts, at once: the test's clock starts there.
class PainelFilho : public Painel {
  public:
    void Inicio_Conversao() override {
        std::fputs("inicio\n", stdout);
        std::fflush(stdout);
    }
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
    if (argc != 2) {
        std::fputs("usage: conversao_filha <data database>\n", stderr);
        return 2;
    }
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
        PainelFilho painel;
        bool terminou = false;
        {
            ConversorComEscritores conversor(estado, dados.modulos(), painel);
            conversor.setIntervaloEventos(0);
            terminou = Executa_Protegido([&] { conversor.Converter(c); });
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
