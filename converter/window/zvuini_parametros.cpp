// The settings of the main window: loaded into its controls at the start-up,
// saved from them at the close.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "converter/window/aplicacao.h"
#include "converter/window/paginaconversao.h"
#include "converter/window/paginagerais.h"
#include "converter/window/paginainformacoes.h"
#include "converter/window/paginapadroes.h"
#include "converter/window/parametros.h"
#include "platform/widgets/radiogroup.h"

namespace zv {

namespace {
// The pages whose controls hold settings.
QList<controles::PaginaComParametros*> paginas(Tzvfini& janela) {
    return {janela.paginaConversao, janela.paginaInformacoes, janela.paginaGerais,
            janela.paginaPadroes};
}

Parametros lidos(Tzvfini& janela) {
    Parametros p;
    p.Ultimo_Grupo = janela.estado().Ultimo_Grupo;
    for (controles::PaginaComParametros* pagina : paginas(janela))
        pagina->leParametros(p);
    return p;
}
}  // namespace

void Tzvfini::Inicializa_Parametros() {
    TZvmdad& dad = app_.Zvmdad;
    RunState& e = estado();
    // The filter boxes change no record-selection row while they are set.
    e.Parametros_Carregados = false;
    const Parametros p =
        leParametrosDasLinhas(carregaLinhasParametro(dad), paginaGerais->RgTabCAUDEM->itemIndex());
    e.Ultimo_Grupo = p.Ultimo_Grupo;
    for (controles::PaginaComParametros* pagina : paginas(*this))
        pagina->poeParametros(p);

    e.Tabela_Verbas = paginaGerais->EdTabVer->text();
    e.Tabela_Beneficios = paginaGerais->EdTabBen->text();
    e.Nivel_Tomador = paginaGerais->EdNivTom->currentText();
    e.Eliminar_Niveis = paginaGerais->CkEliNVS->isChecked();
    e.Eliminar_DV = paginaGerais->CKEliDVC->isChecked();
    e.Parametros_Carregados = true;

    // The record-selection list without the settings, every translation
    // row and every record layout, for the maps' pages.
    dad.Seleciona2_zvtcnv2(QStringLiteral("$%"));
    dad.Seleciona_zvtcnv3({});
    dad.Seleciona_zvtcnv4({});
    mostraMapas();
}

QStringList Tzvfini::Finaliza_Parametros() {
    TZvmdad& dad = app_.Zvmdad;
    const QList<GravacaoParametro> gravacoes = gravaParametros(lidos(*this));
    const QStringList cortados = parametrosCortados(gravacoes);
    gravaLinhas(dad, gravacoes);
    dad.fecha_zvtcnv2();
    avisaCortados(cortados, true);
    return cortados;
}

void Tzvfini::avisaParametrosLongos() {
    avisaCortados(parametrosCortados(gravaParametros(lidos(*this))), false);
}

void Tzvfini::avisaCortados(const QStringList& chaves, bool gravados) {
    if (chaves.isEmpty()) return;
    QStringList nomes;
    for (const QString& chave : chaves)
        nomes << nomeParametro(chave);
    Mostra_Mensagem((gravados ? QStringLiteral("Parâmetros cortados na gravação: ")
                              : QStringLiteral("Texto longo, será cortado na gravação: ")) +
                    nomes.join(QStringLiteral(", ")));
}

}  // namespace zv
