// The window's commands: load, assignment, inclusion, output files, grid
// commands. The work is done by the pay-item engine.
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "general/falhas.h"
#include "general/grupo.h"
#include "general/messages.h"
#include "general/xxudir.h"
#include "payitems/engine/atribuicao.h"
#include "payitems/engine/carga.h"
#include "payitems/engine/inclusao.h"
#include "payitems/engine/saidas.h"
#include "payitems/engine/zvudad.h"
#include "payitems/window/zvuver.h"
#include "platform/os/error.h"
#include "platform/os/paths.h"
#include "platform/widgets/datasetgrid.h"

namespace zv {

// ---- the DOS export and the work table ----

void TZvfVer::BtOpenClick() {
    // Each time the dialog opens it starts in the export folder, after os::mapPath has translated
    // the path. A cancelled dialog or one with no selection returns before the edit is touched.
    OpenArq->setDirectory(os::mapPath(QStringLiteral("C:\\ZVCNV")));
    // Cancelled: the path stays as it was.
    if (OpenArq->exec() != QDialog::Accepted || OpenArq->selectedFiles().isEmpty()) return;
    // Only the first selected file is used. It is stored in the form Txxfdir::programPath gives
    // it, not as the dialog returned it.
    EdCaminho->setText(Txxfdir::programPath(OpenArq->selectedFiles().first()));
}

void TZvfVer::BtCarregaClick() {
    const QString arquivo = EdCaminho->text();
    // An empty edit and a path that does not exist both end here. The warning names the path,
    // nothing is loaded, and the counters keep their values.
    if (arquivo.isEmpty() || !os::fileExists(arquivo)) {
        BtCarrega->setFocus(Qt::OtherFocusReason);
        Mostra_Aviso(QStringLiteral("Arquivo de verbas não encontrado: ") + arquivo,
                     QStringLiteral("S"));
        return;
    }
    // After the load the pay-item view is reselected with no filter. The buttons, counters and
    // grids then follow the new row count: habilitaCarga turns Carrega off and Excluir on once the
    // work table has rows.
    carregaFpaver(Dados(), arquivo);
    Dados().seleciona_zvtver(QString());
    habilitaCarga();
    atualizaContadores();
    atualizaGrades();
    DbgFpaver->setFocus(Qt::OtherFocusReason);
}

void TZvfVer::BtSalvaClick() {
    EdPesquisa2->clear();
    // The work table goes through baixa and is then reselected with no filter, so the grid shows
    // the whole table again without the cleared search.
    Dados().Zvtcnv.baixa();
    Dados().seleciona_zvtcnv(QString());
    atualizaGrades();
}

void TZvfVer::BtExcluirClick() {
    EdPesquisa2->clear();
    Dados().Zvtcnv.baixa();
    Dados().seleciona_zvtcnv(QString());
    atualizaGrades();
    // The flush and unfiltered reselect run before the question, so a No answer still leaves the
    // work table in that state.
    if (!confirma(QStringLiteral("Confirma a EXCLUSÃO de TabVer ? "))) return;
    // After emptying the table, habilitaCarga sees no rows, turns Carrega back on and Excluir off,
    // and LbTotal drops to 0.
    esvaziaTabver(Dados());
    habilitaCarga();
    atualizaContadores();
    atualizaGrades();
}

// ---- codes and inclusion ----

void TZvfVer::BtAlteraClick() {
    Dados().seleciona_zvtver(QString());
    atualizaGrades();
    // The group's pay items are shown unfiltered before the question, whatever the answer.
    if (!confirma(QStringLiteral("Confirma a ALTERAÇÃO das Verbas ? "))) return;
    // The start codes come from inicios(). A non-empty return is the reason the assignment
    // stopped, and it is shown only after the grids are refreshed.
    const QString parada = atribuiCodigos(Dados(), inicios());
    atualizaGrades();
    if (!parada.isEmpty()) Mostra_Aviso(parada, QStringLiteral("S"));
}

void TZvfVer::BtIncluiClick() {
    Dados().seleciona_zvtver(QString());
    atualizaGrades();
    if (!confirma(QStringLiteral("Confirma a INCLUSÃO das Verbas ? "))) return;
    // Btsaida stays off while the inclusion works; however it ends, Btsaida
    // comes back and the grids show what the views hold.
    Btsaida->setEnabled(false);
    // The guard's destructor runs on every exit from here: the return after a refusal, the normal
    // end, and an exception from incluiVerbas or gera_arquivo. So Btsaida is re-enabled and the
    // grids refreshed in all of these cases.
    struct Reabilita {
        TZvfVer* janela;
        ~Reabilita() {
            janela->Btsaida->setEnabled(true);
            janela->atualizaGrades();
        }
    } reabilita{this};
    // Both counters are set to zero before the inclusion, so an exception inside incluiVerbas
    // leaves zeros rather than the previous run's numbers.
    LbErros->setText(QStringLiteral("0"));
    LbOk->setText(QStringLiteral("0"));
    const ResultadoInclusao r = incluiVerbas(Dados());
    // LbErros takes r.existentes before the refusal check, so it is shown even when the inclusion
    // is undone.
    LbErros->setText(QString::number(r.existentes));
    atualizaGrades();
    // Only the first refusal is reported, with its table, key and message. LbOk stays at 0 and no
    // output file is written.
    if (!r.recusas.isEmpty()) {
        const ds::Failure& f = r.recusas.first();
        Mostra_Aviso(falhaRecusa(QStringLiteral("Inclusão desfeita, nenhuma verba gravada em ") +
                                     Arquivo_Dados + QLatin1Char(':'),
                                 f.table, f.key, f.message),
                     QStringLiteral("S"));
        return;
    }
    LbOk->setText(QString::number(r.incluidas));
    // With no STATUS refusal the files are written with no overrides, and any exception from
    // gera_arquivo leaves this handler unchanged.
    if (!r.situacaoRecusada) {
        gera_arquivo();
        return;
    }
    // The pay items are in, but their rows of the work table kept the STATUS
    // they had. The files are written as the inclusion marked the rows: a
    // later write would list none of the pay items included now.
    const ds::Failure& f = *r.situacaoRecusada;
    // The key shown defaults to f.key. If the failure's key values include a VERANT column, the
    // key becomes for example VERANT=0123, which names the work row by its old code.
    QString chave = f.key;
    for (const auto& [coluna, valor] : f.keyValues)
        if (coluna == QLatin1String("VERANT")) chave = coluna + QLatin1Char('=') + valor;
    const auto avisa = [&](const QString& oQue) {
        Mostra_Aviso(falhaRecusa(oQue, f.table, chave, f.message), QStringLiteral("S"));
    };
    // r.situacoes goes to the writer so the files list the rows as the inclusion marked them. If
    // the write fails, the STATUS warning is shown first and the write error is rethrown.
    // Otherwise the warning says that both the pay items and the files were written.
    try {
        gera_arquivo(r.situacoes);
    } catch (...) {
        avisa(QStringLiteral(
            "As verbas foram incluídas, mas a situação da TabVer não foi gravada em"));
        throw;
    }
    avisa(
        QStringLiteral("As verbas foram incluídas e os arquivos de saída gravados, mas a "
                       "situação da TabVer não foi gravada em"));
}

// ---- output files ----

void TZvfVer::gera_arquivo(const QHash<QString, QString>& situacoes) {
    // Both the text and the position of the conversion search are reset before writing.
    EdPesquisa2->clear();
    posicaoPesquisa2 = 0;
    try {
        zv::gera_arquivo(Dados(), EDSaida->text(), EdVerbas->text(), situacoes);
    } catch (const Error& e) {
        atualizaGrades();
        // The file as the operator typed it, then the system's reason.
        QString arquivo;
        for (const QString& saida : {EDSaida->text(), EdVerbas->text()})
            if (arquivo.isEmpty() && !saida.trimmed().isEmpty() &&
                e.message().contains(os::mapPath(saida) + QStringLiteral(": ")))
                arquivo = saida;
        throw Error(arquivo.isEmpty()
                        ? QStringLiteral("Arquivos de saída não gravados: ") + e.message()
                        : mensagemFalha(QStringLiteral("Arquivos de saída não gravados:"), arquivo,
                                        textoBiblioteca(e.message(), os::mapPath(arquivo))));
    }
    atualizaGrades();
}

void TZvfVer::BtSaida1Click() {
    // Btsaida is re-enabled only when gera_arquivo returns; an exception leaves it as it was.
    gera_arquivo();
    Btsaida->setEnabled(true);
}

void TZvfVer::SpeedButton1Click() {
    // The viewer starts only for a file that exists; otherwise the click does nothing.
    if (os::fileExists(EDSaida->text()))
        Executa_Programa(QStringLiteral("\\Drumo\\Uteis\\WordPad.exe ") + EDSaida->text());
}

void TZvfVer::SpeedButton2Click() {
    if (os::fileExists(EdVerbas->text()))
        Executa_Programa(QStringLiteral("\\Drumo\\Uteis\\WordPad.exe ") + EdVerbas->text());
}

// ---- codes by hand ----

void TZvfVer::DBTabVerDblClick() {
    const ds::ClientDataSet& ver = Dados().zvtver.data();
    if (!ver.active() || ver.isEmpty()) return;
    // A double-click on a group pay item makes its CODVER the current code for manual assignment.
    // The label passed alongside names the value.
    Codigo_Atual = valorInteiro(Dados().zvtver.text(QStringLiteral("CODVER")),
                                QStringLiteral("Código da verba"));
}

void TZvfVer::EdProvDblClick() {
    Codigo_Atual = valorInteiro(EdProv->text(), QStringLiteral("Proventos"));
}

void TZvfVer::EdProvExit() {
    EdProv->setText(codigo_ajustado(EdProv->text()));
}

void TZvfVer::CapturaCodigoVerba1Click() {
    const ds::ClientDataSet& cnv = Dados().Zvtcnv.data();
    if (!cnv.active() || cnv.isEmpty()) return;
    Codigo_Atual = valorInteiro(
        Dados().Zvtcnv.text(QStringLiteral("VERATU")),
        QStringLiteral("Código atual da verba ") + Dados().Zvtcnv.text(QStringLiteral("VERANT")));
}

void TZvfVer::DbgFpaverDblClick() {
    const ds::ClientDataSet& cnv = Dados().Zvtcnv.data();
    if (!cnv.active() || cnv.isEmpty()) return;
    // The code assigned is the current code plus one, put through codigo_ajustado. Codigo_Atual
    // then becomes that code's integer value, so the next double-click continues from it.
    const QString codigo = codigo_ajustado(Codigo_Atual + 1);
    atribuiManual(Dados(), codigo);
    Codigo_Atual = codigo.toInt();
    DbgFpaver->refresh();
}

void TZvfVer::Atrio1Click() {
    // The current code is assigned without being advanced, and with an empty name argument.
    atribuiManual(Dados(), codigo_ajustado(Codigo_Atual), QString());
    DbgFpaver->refresh();
}

void TZvfVer::Atribuicdigo1Click() {
    const ds::ClientDataSet& ver = Dados().zvtver.data();
    if (!ver.active() || ver.isEmpty()) return;
    // The selected group pay item's code is assigned together with its name, cut to 30 characters.
    atribuiManual(Dados(), Dados().zvtver.text(QStringLiteral("CODVER")),
                  Dados().zvtver.text(QStringLiteral("NOMVER")).left(30));
    DbgFpaver->refresh();
}

void TZvfVer::Atribuimesmocdigo1Click() {
    // The current work row's own VERANT becomes its assignment, so the row keeps its old code.
    atribuiManual(Dados(), Dados().Zvtcnv.text(QStringLiteral("VERANT")));
    DbgFpaver->refresh();
}

void TZvfVer::ZeraVerba1Click() {
    atribuiManual(Dados(), QStringLiteral("0000"), QString());
    DbgFpaver->refresh();
}

void TZvfVer::BrancosCdigoVerba1Click() {
    atribuiManual(Dados(), QStringLiteral(" "), QString());
    DbgFpaver->refresh();
}

// ---- orderings, searches and filters ----

void TZvfVer::ordena(const QString& comando, const QString& branco) {
    sql::Params parametros;
    // xVERATU is bound only for a non-empty branco; the only call here passes none.
    if (!branco.isEmpty()) parametros << sql::Param{QStringLiteral("xVERATU"), branco};
    Dados().ordenaZvtcnv(comando, parametros);
    DbgFpaver->refresh();
}

void TZvfVer::DbgFpaverTitleClick() {
    ds::Field& nome = Dados().Zvtcnv.field(QStringLiteral("NOMATU"));
    // Each title click flips whether NOMATU is visible, and the new state picks the order: visible
    // sorts by Status,VerAnt, hidden by NumOrd,VerAnt.
    nome.visible = !nome.visible;
    ordena(nome.visible ? QStringLiteral("Select * from ZVTCNV9 order by Status,VerAnt")
                        : QStringLiteral("Select * from ZVTCNV9 order by NumOrd,VerAnt"));
}

void TZvfVer::BtPesquisa1Click() {
    // The search starts from posicaoPesquisa1; leaving the edit sets it back to 0.
    pesquisa(Dados().zvtver.data(), QStringLiteral("NOMVER"), Edpesquisa1->text(),
             posicaoPesquisa1);
    DBTabVer->refresh();
    DBTabVer->setFocus(Qt::OtherFocusReason);
}

void TZvfVer::pesquisaConversao() {
    pesquisa(Dados().Zvtcnv.data(), QStringLiteral("NOMANT"), EdPesquisa2->text(),
             posicaoPesquisa2);
    DbgFpaver->refresh();
    DbgFpaver->setFocus(Qt::OtherFocusReason);
}

void TZvfVer::Edpesquisa1Exit() {
    posicaoPesquisa1 = 0;
    // The view moves to its first row only when it is active, but the grid is refreshed either
    // way.
    if (Dados().zvtver.data().active()) Dados().zvtver.data().first();
    DBTabVer->refresh();
}

void TZvfVer::EdPesquisa2Exit() {
    posicaoPesquisa2 = 0;
    if (Dados().Zvtcnv.data().active()) Dados().Zvtcnv.data().first();
    DbgFpaver->refresh();
}

void TZvfVer::BtFiltrar1Click() {
    // The edit's text is the filter; an empty text reselects everything, as the other handlers do
    // with QString().
    Dados().seleciona_zvtver(Edpesquisa1->text());
    DBTabVer->refresh();
}

void TZvfVer::BtFiltrar2Click() {
    // As in BtSalva, the work table goes through baixa before it is reselected.
    Dados().Zvtcnv.baixa();
    Dados().seleciona_zvtcnv(EdPesquisa2->text());
    DbgFpaver->refresh();
}

}  // namespace zv
