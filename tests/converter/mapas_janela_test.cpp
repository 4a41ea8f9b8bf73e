// The map pages of the main window as the operator uses them: the record
// list and its field map, the record layouts and their panel, the
// translation table and its manual panel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "converter/window/paginadepara.h"
#include "converter/window/paginainformacoes.h"
#include "converter/window/paginaparametros.h"
#include "platform/widgets/datasetgrid.h"
#include "tests/converter/janela.h"

namespace zv {
namespace {

using widgets::DataSetGrid;

// Qt's warnings while it lives, such as a cell editor the grid lost track of.
class AvisosQt {
  public:
    AvisosQt() {
        lista().clear();
        anterior_ = qInstallMessageHandler(&guarda);
    }
    ~AvisosQt() { qInstallMessageHandler(anterior_); }
    static QStringList& lista() {
        static QStringList avisos;
        return avisos;
    }

  private:
    static void guarda(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
        if (tipo != QtDebugMsg && tipo != QtInfoMsg) lista() << texto;
    }
    QtMessageHandler anterior_;
};

// The window on a parameter database with a handful of map rows.
class Mapas : public test::Janela {
  protected:
    void SetUp() override {
        Janela::SetUp();
        for (const char* linha :
             {"'T041','Empresas','N'", "'T121','Sindicatos','N'", "'C08','Verbas fixas','N'",
              "'C41','Mensal','N'", "'C52','Salarios','S'", "'D40','Digitado','N'"})
            parametros(QStringLiteral("insert into ZVTCNV2 (CODREG, DESCRI, CODOPC) values (%1)")
                           .arg(linha));
        for (const char* linha : {"'T041-CODEMP','N','4','1','4','ZVTEMP','CODEMP'",
                                  "'T041-NOMINT','A','30','5','34','ZVTEMP','NOMINT'",
                                  "'T12-CODSIN','N','4','1','4','ZVTSIN','CODSIN'",
                                  "'T121-NOMSIN','A','30','5','34','ZVTSIN','NOMSIN'",
                                  "'C08-CODVER','N','4','22','25','ZVCFIX','CODVER'"})
            parametros(QStringLiteral("insert into ZVTCNV1 (NOMCAM, TIPCAM, TAMCAM, INICAM, "
                                      "FINCAM, LOCCAM, NEWCAM) values (%1)")
                           .arg(linha));
        for (const char* linha : {"'T041','Empresas','ZVTEMP'", "'T121','Sindicatos','ZVTSIN'"})
            parametros(QStringLiteral("insert into ZVTCNV4 (IDEREG, DESTAB, NOMTAB1) values (%1)")
                           .arg(linha));
        for (const char* linha : {"'CODVER','0101','1001','verba'", "'SEXO','M','1',NULL"})
            parametros(
                QStringLiteral("insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA, OBSERV) values (%1)")
                    .arg(linha));
        inicia();
        tecla(Qt::Key_Return);  // the data database of "alfa" connects
    }

    PaginaInformacoes& informacoes() { return *janela().paginaInformacoes; }
    PaginaParametros& leiautes() { return *janela().paginaParametros; }
    PaginaDePara& dePara() { return *janela().paginaDePara; }

    // The grid's row whose first column holds the text (-1: none).
    static int linha(DataSetGrid* grade, const QString& texto) {
        for (int r = 0; r < grade->model().rowCount(); ++r)
            if (grade->model().index(r, 0).data().toString() == texto) return r;
        return -1;
    }
    static QString celula(DataSetGrid* grade, int r, int c) {
        return grade->model().index(r, c).data().toString();
    }
    // The operator clicks a row of the grid (the grid takes the focus).
    void clica(DataSetGrid* grade, int r, int c = 0) {
        const QRect onde = grade->visualRect(grade->model().index(r, c));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, onde.center());
    }
    void duploClique(DataSetGrid* grade, int r, int c = 0) {
        clica(grade, r, c);
        const QRect onde = grade->visualRect(grade->model().index(r, c));
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, onde.center());
    }
    QStringList& avisos() { return recordingPresenter().avisos; }
    // Keys as the operator types them, one by one to the control that has
    // the focus, with the window's pending work done after each.
    static void digita(const QString& texto) {
        for (const QChar c : texto) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QApplication::processEvents();
        }
    }
    static void aperta(int key) {
        tecla(key);
        QApplication::processEvents();
    }
};

TEST_F(Mapas, SpaceAndDoubleClickToggleARecordAndTickItsKind) {
    janela().Pagina->setCurrentWidget(&informacoes());
    DataSetGrid* lista = informacoes().DbZvtCnv2;
    ASSERT_EQ(linha(lista, "$GRU"), -1);  // the settings are no record ids
    const int c08 = linha(lista, "C08");
    ASSERT_GE(c08, 0);
    clica(lista, c08);
    QTest::keyClick(lista, Qt::Key_Space);
    EXPECT_EQ(celula(lista, c08, 2), "S");
    EXPECT_TRUE(conversao().CkCadastro->isChecked());
    EXPECT_TRUE(janela().BtConverter->isEnabled());

    const int c52 = linha(lista, "C52");
    duploClique(lista, c52);  // "S" becomes "N", and no box changes
    EXPECT_EQ(celula(lista, c52, 2), "N");
    EXPECT_FALSE(conversao().CkCadMensal->isChecked());
    duploClique(lista, c52);
    EXPECT_TRUE(conversao().CkCadMensal->isChecked());

    EXPECT_EQ(parametros("select CODREG, CODOPC from ZVTCNV2 where CODREG in ('C08', 'C52') "
                         "order by 1")
                  .rows,
              QList<QStringList>({{"C08", "S"}, {"C52", "S"}}));
    EXPECT_TRUE(avisos().isEmpty()) << avisos().join("|").toStdString();
}

TEST_F(Mapas, TheFilterBoxesMarkTheirFileAndKeepTheKindBoxesInStep) {
    janela().Pagina->setCurrentWidget(&informacoes());
    informacoes().EdSelecao->setText("T1");
    EXPECT_EQ(informacoes().DbZvtCnv2->model().rowCount(), 1);  // T121
    informacoes().CkCDS->click();
    EXPECT_TRUE(conversao().CkCadMensal->isChecked());
    EXPECT_FALSE(conversao().CkCadastro->isChecked());
    informacoes().CkCAD->click();
    EXPECT_TRUE(conversao().CkCadastro->isChecked());
    informacoes().CkCAD->click();  // cleared: the register's rows "N" again
    EXPECT_FALSE(conversao().CkCadastro->isChecked());
    EXPECT_EQ(
        parametros("select CODREG, CODOPC from ZVTCNV2 where CODREG like 'C%' order by 1").rows,
        QList<QStringList>({{"C08", "N"}, {"C41", "S"}, {"C52", "S"}}));
    // The list holds every record id again, and the prefix no longer shows.
    EXPECT_EQ(informacoes().EdSelecao->text(), "");
    EXPECT_EQ(informacoes().DbZvtCnv2->model().rowCount(), 6);
}

TEST_F(Mapas, TheFieldMapFollowsTheListAndAnEditIsWhatTheNextRunReads) {
    janela().Pagina->setCurrentWidget(&informacoes());
    DataSetGrid* lista = informacoes().DbZvtCnv2;
    DataSetGrid* mapa = informacoes().DbZvtCnv1Y;
    clica(lista, linha(lista, "T121"));
    EXPECT_EQ(mapa->model().rowCount(), 2);  // the map names beginning with "T12"
    EXPECT_EQ(celula(mapa, 0, 0), "T12-CODSIN");
    clica(lista, linha(lista, "T041"));
    ASSERT_EQ(mapa->model().rowCount(), 2);

    // The operator edits the first column of T041-NOMINT and deletes
    // T041-CODEMP, then leaves the grid.
    const int nomint = linha(mapa, "T041-NOMINT");
    duploClique(mapa, nomint, 3);  // editing mode, on the cell's editor
    EXPECT_TRUE(informacoes().BtAtualizarZvtCnv1Y->isEnabled());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "7");
    QTest::keyClick(editor, Qt::Key_Return);
    clica(mapa, linha(mapa, "T041-CODEMP"));
    recordingPresenter().respostas = {"S"};
    QTest::keyClick(mapa, Qt::Key_F3);
    EXPECT_EQ(recordingPresenter().perguntas, QStringList({"Deletar Registro? "}));
    clica(lista, 0);  // leaves the field map
    EXPECT_FALSE(informacoes().BtAtualizarZvtCnv1Y->isEnabled());

    // Both views the run reads hold the map as the database does.
    for (View* v : {&app->Zvmdad.ZvtCnv1, &app->Zvmdad.zvtcnv1X}) {
        ds::ClientDataSet& d = v->data();
        EXPECT_FALSE(d.locate("NOMCAM", {"T041-CODEMP"})) << v->name().toStdString();
        ASSERT_TRUE(d.locate("NOMCAM", {"T041-NOMINT"})) << v->name().toStdString();
        EXPECT_EQ(v->text("INICAM"), "7") << v->name().toStdString();
    }
    EXPECT_EQ(parametros("select INICAM from ZVTCNV1 where NOMCAM = 'T041-NOMINT'").rows,
              QList<QStringList>({{"7"}}));
    EXPECT_TRUE(avisos().isEmpty()) << avisos().join("|").toStdString();
}

TEST_F(Mapas, F9DiscardsWhatTheRowWasGivenUntilTheGridLeavesTheRow) {
    janela().Pagina->setCurrentWidget(&informacoes());
    DataSetGrid* lista = informacoes().DbZvtCnv2;
    DataSetGrid* mapa = informacoes().DbZvtCnv1Y;
    clica(lista, linha(lista, "T041"));
    const auto tabela = [this] {
        return parametros("select LOCCAM, NEWCAM from ZVTCNV1 where NOMCAM = 'T041-NOMINT'").rows;
    };
    const QList<QStringList> antes{{"ZVTEMP", "NOMINT"}};
    // Two cells of one row typed over, Tab from cell to cell: F9 leaves the
    // row, the grid and the table as they were.
    int r = linha(mapa, "T041-NOMINT");
    duploClique(mapa, r, 5);
    QTest::keyClicks(QApplication::focusWidget(), "zvtxyz");
    tecla(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "nomout");
    tecla(Qt::Key_Tab);
    EXPECT_EQ(celula(mapa, r, 5), "ZVTXYZ");
    EXPECT_EQ(tabela(), antes);
    QTest::keyClick(mapa, Qt::Key_F9);
    r = linha(mapa, "T041-NOMINT");
    EXPECT_EQ(celula(mapa, r, 5), "ZVTEMP");
    EXPECT_EQ(celula(mapa, r, 6), "NOMINT");
    EXPECT_EQ(mapa->mode(), DataSetGrid::Mode::Browse);
    EXPECT_EQ(tabela(), antes);

    // The same edit kept by moving to another row, and by F8.
    duploClique(mapa, r, 5);
    QTest::keyClicks(QApplication::focusWidget(), "zvtxyz");
    tecla(Qt::Key_Tab);
    clica(mapa, linha(mapa, "T041-CODEMP"), 5);
    EXPECT_EQ(tabela(), QList<QStringList>({{"ZVTXYZ", "NOMINT"}}));
    r = linha(mapa, "T041-NOMINT");
    duploClique(mapa, r, 6);
    QTest::keyClicks(QApplication::focusWidget(), "nomout");
    tecla(Qt::Key_Tab);
    QTest::keyClick(mapa, Qt::Key_F8);
    EXPECT_EQ(tabela(), QList<QStringList>({{"ZVTXYZ", "NOMOUT"}}));
    EXPECT_TRUE(avisos().isEmpty()) << avisos().join("|").toStdString();
}

TEST_F(Mapas, CapitalsTypedWithShiftStayInTheCellEditor) {
    janela().Pagina->setCurrentWidget(&informacoes());
    DataSetGrid* lista = informacoes().DbZvtCnv2;
    DataSetGrid* mapa = informacoes().DbZvtCnv1Y;
    clica(lista, linha(lista, "T041"));
    const int r = linha(mapa, "T041-NOMINT");
    duploClique(mapa, r, 6);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr);
    qobject_cast<QLineEdit*>(editor)->clear();
    // Shift, Caps Lock and Ctrl pressed in the editor, as a keyboard sends them.
    for (const Qt::Key k : {Qt::Key_N, Qt::Key_O, Qt::Key_M})
        QTest::keyClick(editor, k, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_CapsLock);
    QTest::keyClicks(editor, "x");
    QTest::keyClick(editor, Qt::Key_Control);
    QTest::keyClick(editor, Qt::Key_Y, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), "NOMXY");
    QTest::keyClick(editor, Qt::Key_F8);
    EXPECT_EQ(parametros("select NEWCAM from ZVTCNV1 where NOMCAM = 'T041-NOMINT'").rows,
              QList<QStringList>({{"NOMXY"}}));
}

TEST_F(Mapas, ADeleteAnsweredNoDeletesNothingInAnyGrid) {
    struct {
        QWidget* pagina;
        DataSetGrid* grade;
        const char* tabela;
    } grades[] = {{&informacoes(), informacoes().DbZvtCnv2, "ZVTCNV2"},
                  {&informacoes(), informacoes().DbZvtCnv1Y, "ZVTCNV1"},
                  {&leiautes(), leiautes().DbZvtCnv4, "ZVTCNV4"},
                  {&dePara(), dePara().DbZvtCnv3, "ZVTCNV3"}};
    for (const auto& g : grades) {
        const QString conta = QStringLiteral("select count(*) from %1").arg(g.tabela);
        const QStringList antes = parametros(conta).rows.value(0);
        janela().Pagina->setCurrentWidget(g.pagina);
        clica(g.grade, 0);
        recordingPresenter().perguntas.clear();
        recordingPresenter().respostas = {"N", "N"};
        QTest::keyClick(g.grade, Qt::Key_F3);
        QTest::keyClick(g.grade, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(recordingPresenter().perguntas.size(), 2) << g.tabela;
        EXPECT_EQ(parametros(conta).rows.value(0), antes) << g.tabela;
        EXPECT_TRUE(janela().isVisible());
    }
}

TEST_F(Mapas, TheLayoutPanelEditsTheCurrentLayoutAndOKAppliesIt) {
    janela().Pagina->setCurrentWidget(&leiautes());
    PaginaParametros& p = leiautes();
    EXPECT_FALSE(p.PnParametros->isEnabled());
    duploClique(p.DbZvtCnv4, linha(p.DbZvtCnv4, "T121"));
    ASSERT_TRUE(p.PnParametros->isEnabled());
    EXPECT_TRUE(p.BtOK1->isEnabled());
    EXPECT_EQ(p.DBEdit1->text(), "ZVTSIN");
    p.DBEdit1->setFocus();
    p.DBEdit1->selectAll();
    QTest::keyClicks(p.DBEdit1, "zvtsin2");  // shown in upper case
    EXPECT_EQ(p.DBEdit1->text(), "ZVTSIN2");
    p.BtOK1->click();
    EXPECT_EQ(parametros("select NOMTAB1 from ZVTCNV4 where IDEREG = 'T121'").rows,
              QList<QStringList>({{"ZVTSIN2"}}));
    EXPECT_FALSE(p.PnParametros->isEnabled());
    EXPECT_FALSE(p.BtOK1->isEnabled());
    EXPECT_EQ(p.DbZvtCnv4->mode(), DataSetGrid::Mode::Browse);

    p.EdGrupo2->setText("T0");
    EXPECT_EQ(p.DbZvtCnv4->model().rowCount(), 1);
    p.EdGrupo2->clear();
    EXPECT_EQ(p.DbZvtCnv4->model().rowCount(), 2);
}

// A new layout whose record id exists already: the database refuses it, the
// message says so and the grid shows what the database holds.
TEST_F(Mapas, ARefusedLayoutIsShownAndTheGridShowsTheDatabase) {
    janela().Pagina->setCurrentWidget(&leiautes());
    DataSetGrid* grade = leiautes().DbZvtCnv4;
    duploClique(grade, 0);  // editing mode, on the first cell's editor
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // closes the editor only
    ASSERT_EQ(QApplication::focusWidget(), grade);
    QTest::keyClick(grade, Qt::Key_Insert);
    ASSERT_EQ(grade->model().rowCount(), 3);  // the new row, at the end
    QTest::keyClick(grade, Qt::Key_F2);       // edits its first cell
    QTest::keyClicks(QApplication::focusWidget(), "t041");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(avisos().size(), 1);
    EXPECT_TRUE(avisos()[0].startsWith("Gravação recusada em ZVTCNV4 IDEREG=T041"))
        << avisos()[0].toStdString();
    EXPECT_EQ(grade->model().rowCount(), 2);
    EXPECT_EQ(parametros("select count(*) from ZVTCNV4").rows.value(0), QStringList({"2"}));

    // A new row left empty is dropped when the operator moves away; a row
    // without its record id is refused with the field's name.
    // Enter applied and returned to browse mode: editing again.
    EXPECT_EQ(grade->mode(), DataSetGrid::Mode::Browse);
    duploClique(grade, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(grade, Qt::Key_Insert);
    ASSERT_EQ(grade->model().rowCount(), 3);
    clica(grade, 0);
    EXPECT_EQ(grade->model().rowCount(), 2);
    avisos().clear();
    QTest::keyClick(grade, Qt::Key_Insert);
    clica(grade, 2, 1);
    QTest::keyClick(grade, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "sem chave");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the cell takes the text
    clica(grade, 0);
    EXPECT_EQ(avisos(), QStringList({"Field 'IDEREG' must have a value"}));
    EXPECT_EQ(grade->model().rowCount(), 2);
}

TEST_F(Mapas, TheManualPanelInsertsOrEditsOnLeavingDE) {
    janela().Pagina->setCurrentWidget(&dePara());
    PaginaDePara& p = dePara();
    // "Novo", group CODVER, DE 0102, Tab to PARA: a new row.
    p.BtIncDPA->click();
    ASSERT_TRUE(p.Gbmanutencao->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), p.ManGrupo);
    QTest::keyClicks(p.ManGrupo, "codver");
    tecla(Qt::Key_Tab);
    QTest::keyClicks(p.ManDE, "0102");
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), p.ManPARA);
    EXPECT_EQ(p.ManPARA->text(), "");
    EXPECT_TRUE(p.ManOK->isEnabled());
    QTest::keyClicks(p.ManPARA, "1002");
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), p.ManOK);
    tecla(Qt::Key_Return);  // presses "ok"
    EXPECT_EQ(QApplication::focusWidget(), p.ManDE);
    EXPECT_TRUE(p.Gbmanutencao->isEnabled());

    // DE 0101 exists: PARA shows its value, and "ok" changes that row.
    p.ManDE->setText("0101");
    tecla(Qt::Key_Tab);
    EXPECT_EQ(p.ManPARA->text(), "1001");
    EXPECT_EQ(p.ManOBSE->text(), "verba");
    p.ManPARA->setText("3001");
    p.ManOK->click();

    // A third row started and then left by Shift+Tab, and the panel left:
    // nothing is written, and the panel is at rest.
    p.ManDE->setText("0199");
    tecla(Qt::Key_Tab);
    p.ManPARA->setText("9999");
    p.ManDE->setFocus();
    tecla(Qt::Key_Backtab);
    EXPECT_FALSE(p.ManOK->isEnabled());
    clica(p.DbZvtCnv3, 0);
    EXPECT_FALSE(p.Gbmanutencao->isEnabled());
    EXPECT_EQ(p.ManGrupo->text(), "");
    EXPECT_EQ(p.DbZvtCnv3->model().rowCount(), 3);

    EXPECT_EQ(parametros("select CAMPID, CAMPDE, CAMPPA from ZVTCNV3 order by 1, 2").rows,
              QList<QStringList>(
                  {{"CODVER", "0101", "3001"}, {"CODVER", "0102", "1002"}, {"SEXO", "M", "1"}}));
    EXPECT_TRUE(avisos().isEmpty()) << avisos().join("|").toStdString();
}

// Opening the panel on a row fills it with that row, although filling the
// group selects that group's rows; Esc in the panel keeps the window open;
// leaving the panel from "DE" empties it.
TEST_F(Mapas, AlterarFillsThePanelWithTheCurrentRowAndLeavingEmptiesIt) {
    janela().Pagina->setCurrentWidget(&dePara());
    PaginaDePara& p = dePara();
    clica(p.DbZvtCnv3, linha(p.DbZvtCnv3, "SEXO"));
    p.BtAltDPA->click();
    EXPECT_EQ(QApplication::focusWidget(), p.ManDE);
    EXPECT_EQ(p.ManGrupo->text(), "SEXO");
    EXPECT_EQ(p.ManDE->text(), "M");
    EXPECT_EQ(p.ManPARA->text(), "1");
    EXPECT_EQ(p.DbZvtCnv3->model().rowCount(), 1);  // the group's rows
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(janela().isVisible());

    clica(p.DbZvtCnv3, 0);
    EXPECT_FALSE(p.Gbmanutencao->isEnabled());
    EXPECT_FALSE(p.ManOK->isEnabled());
    for (QLineEdit* e : {p.ManGrupo, p.ManDE, p.ManPARA, p.ManOBSE})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    EXPECT_EQ(p.DbZvtCnv3->model().rowCount(), 2);
    EXPECT_EQ(parametros("select CAMPID, CAMPDE, CAMPPA, OBSERV from ZVTCNV3 order by 1, 2").rows,
              QList<QStringList>({{"CODVER", "0101", "1001", "verba"}, {"SEXO", "M", "1", ""}}));
}

// A new row of the field map typed with the keyboard: Tab goes from cell to
// cell of the new row, and F8 stores the row with every value it was given.
TEST_F(Mapas, ANewFieldMapRowIsTypedCellByCellAndF8StoresIt) {
    janela().Pagina->setCurrentWidget(&informacoes());
    DataSetGrid* lista = informacoes().DbZvtCnv2;
    DataSetGrid* mapa = informacoes().DbZvtCnv1Y;
    clica(lista, linha(lista, "T041"));
    const auto linhaNova = [this] {
        return parametros(
                   "select NOMCAM, TIPCAM, TAMCAM, INICAM, FINCAM, LOCCAM, NEWCAM, "
                   "TABCNV from ZVTCNV1 where NOMCAM = 'T06-AAA'")
            .rows;
    };
    AvisosQt avisosQt;
    duploClique(mapa, 0);
    aperta(Qt::Key_Escape);  // closes the cell editor only
    ASSERT_EQ(QApplication::focusWidget(), mapa);
    aperta(Qt::Key_Insert);
    const QStringList valores{"t06-aaa", "a", "30", "5", "34", "zvtdep", "nomdep", "codver"};
    for (qsizetype c = 0; c < valores.size(); ++c) {
        digita(valores[c]);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && mapa->isAncestorOf(editor)) << c;
        EXPECT_EQ(mapa->currentIndex().row(), mapa->model().pendingRow()) << c;
        if (c + 1 < valores.size()) aperta(Qt::Key_Tab);
    }
    EXPECT_TRUE(linhaNova().isEmpty());  // nothing stored before the operator applies
    aperta(Qt::Key_F8);
    EXPECT_EQ(linhaNova(), QList<QStringList>(
                               {{"T06-AAA", "A", "30", "5", "34", "ZVTDEP", "NOMDEP", "CODVER"}}));
    EXPECT_EQ(mapa->mode(), DataSetGrid::Mode::Browse);

    // "Atualizar" pressed while the last cell typed is still open stores it
    // in its row, which sorts before the others.
    duploClique(mapa, 0);
    aperta(Qt::Key_Escape);
    aperta(Qt::Key_Insert);
    digita("t04-bbb");
    aperta(Qt::Key_Tab);
    digita("n");
    QTest::mouseClick(informacoes().BtAtualizarZvtCnv1Y, Qt::LeftButton);
    EXPECT_EQ(parametros("select NOMCAM, TIPCAM from ZVTCNV1 where NOMCAM in ('T04-BBB', "
                         "'T06-AAA') order by 1")
                  .rows,
              QList<QStringList>({{"T04-BBB", "N"}, {"T06-AAA", "A"}}));
    EXPECT_EQ(mapa->mode(), DataSetGrid::Mode::Browse);
    // No key went to another control.
    EXPECT_EQ(informacoes().EdSelecao->text(), "");
    EXPECT_EQ(lista->model().rowCount(), 6);
    EXPECT_TRUE(AvisosQt::lista().isEmpty()) << AvisosQt::lista().join("|").toStdString();
    EXPECT_TRUE(avisos().isEmpty()) << avisos().join("|").toStdString();
}

// A new layout typed with the keyboard waits for the operator: F9 drops it,
// Enter stores it, and so does Tab out of its last cell.
TEST_F(Mapas, ANewLayoutRowWaitsUntilAppliedOrLeftAndF9DropsIt) {
    janela().Pagina->setCurrentWidget(&leiautes());
    DataSetGrid* grade = leiautes().DbZvtCnv4;
    const auto leiaute = [this](const char* id) {
        return parametros(QStringLiteral("select IDEREG, NOMTAB4, IDEFOL from ZVTCNV4 "
                                         "where IDEREG = '%1'")
                              .arg(QLatin1String(id)))
            .rows;
    };
    AvisosQt avisosQt;
    const auto edita = [&] {
        duploClique(grade, 0);
        aperta(Qt::Key_Escape);  // closes the cell editor only
        ASSERT_EQ(QApplication::focusWidget(), grade);
        const int linhas = grade->model().rowCount();
        aperta(Qt::Key_Insert);
        ASSERT_EQ(grade->model().rowCount(), linhas + 1);
    };

    edita();
    digita("t99");
    aperta(Qt::Key_Tab);
    EXPECT_TRUE(grade->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(leiaute("T99").isEmpty());
    aperta(Qt::Key_F9);
    EXPECT_EQ(grade->model().rowCount(), 2);
    EXPECT_EQ(grade->mode(), DataSetGrid::Mode::Browse);
    EXPECT_TRUE(leiaute("T99").isEmpty());

    // A new row whose cells were opened and left empty is still empty:
    // leaving it drops it.
    edita();
    aperta(Qt::Key_F2);
    aperta(Qt::Key_Tab);
    aperta(Qt::Key_Tab);
    clica(grade, 0);
    EXPECT_EQ(grade->model().rowCount(), 2);
    EXPECT_TRUE(avisos().isEmpty()) << avisos().join("|").toStdString();
    aperta(Qt::Key_F9);

    edita();
    digita("t98");
    aperta(Qt::Key_Tab);
    aperta(Qt::Key_Tab);
    digita("zvtxxx");  // NOMTAB4
    aperta(Qt::Key_Return);
    EXPECT_EQ(leiaute("T98"), QList<QStringList>({{"T98", "ZVTXXX", ""}}));
    EXPECT_EQ(grade->mode(), DataSetGrid::Mode::Browse);

    edita();
    digita("t97");
    for (int c = 1; c < 6; ++c)
        aperta(Qt::Key_Tab);
    aperta(Qt::Key_Tab);
    digita("01");  // IDEFOL, the last cell
    EXPECT_TRUE(leiaute("T97").isEmpty());
    aperta(Qt::Key_Tab);  // out of the row
    EXPECT_EQ(leiaute("T97"), QList<QStringList>({{"T97", "", "01"}}));
    EXPECT_TRUE(grade->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == grade);
    EXPECT_EQ(grade->model().rowCount(), 4);

    // Leaving the grid from a cell being typed leaves the row too.
    edita();
    digita("t96");
    aperta(Qt::Key_Tab);
    aperta(Qt::Key_Tab);
    digita("zvtyyy");
    QTest::mouseClick(leiautes().EdGrupo2, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), leiautes().EdGrupo2);
    EXPECT_EQ(leiaute("T96"), QList<QStringList>({{"T96", "ZVTYYY", ""}}));
    EXPECT_TRUE(AvisosQt::lista().isEmpty()) << AvisosQt::lista().join("|").toStdString();
    EXPECT_TRUE(avisos().isEmpty()) << avisos().join("|").toStdString();
}

// The cell editors upper-case codes and names only: a description keeps what
// is shown and what is typed.
TEST_F(Mapas, ALayoutsDescriptionKeepsItsLettersInTheGrid) {
    janela().Pagina->setCurrentWidget(&leiautes());
    DataSetGrid* grade = leiautes().DbZvtCnv4;
    const auto tabela = [this] {
        return parametros("select IDEREG, DESTAB, NOMTAB4 from ZVTCNV4 order by 1").rows;
    };
    duploClique(grade, linha(grade, "T041"), 1);
    ASSERT_TRUE(grade->isAncestorOf(QApplication::focusWidget()));
    aperta(Qt::Key_Return);
    EXPECT_EQ(tabela(), QList<QStringList>({{"T041", "Empresas", ""}, {"T121", "Sindicatos", ""}}));

    duploClique(grade, linha(grade, "T121"), 1);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    digita("Teste layout");
    EXPECT_EQ(editor->text(), "Teste layout");
    aperta(Qt::Key_Tab);
    digita("zvtsin");
    aperta(Qt::Key_Return);
    EXPECT_EQ(tabela(),
              QList<QStringList>({{"T041", "Empresas", ""}, {"T121", "Teste layout", "ZVTSIN"}}));
    EXPECT_TRUE(avisos().isEmpty()) << avisos().join("|").toStdString();
}

}  // namespace
}  // namespace zv
