/*
 * Checks three things: reading the group file for its database line; building failure messages
 * that join the program's own sentence with the database library's text within the dialog's size;
 * and starting an outside program with a path on the temporary drive. GroupFile writes the file's
 * bytes to the temporary drive, points Arquivo_Grupo at it, and returns what Ler_ArqGru left in
 * Arquivo_Dados. It presets that value so any value left uncleared would show. Viewer places, at a
 * drive path, a program that records the arguments it was started with.
 */
#include <gtest/gtest.h>

#include "general/falhas.h"
#include "general/grupo.h"
#include "platform/os/error.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

class GroupFile : public ::testing::Test {
  protected:
    // Writes the group file (Windows-1252 bytes, CR LF) and reads it.
    QString read(const QByteArray& content, const QString& before = "anterior.fdb") {
        drive.writeFile("Drumo/Zolvan/DEMO.Gru", content);
        // This is the program's form of the path, with backslashes and no drive letter, which the
        // temporary drive maps onto its folder.
        Arquivo_Grupo = "\\Drumo\\Zolvan\\DEMO.Gru";
        // Preset so the rows without a database line can show that the previous value is cleared.
        Arquivo_Dados = before;
        Ler_ArqGru();
        return Arquivo_Dados;
    }
    test::TempDrive drive;
};

// Keys match without regard to case, the last matching line wins, and the value after the first
// "=" is kept exactly, blanks included.
TEST_F(GroupFile, TakesTheDatabaseFromTheLastDirdadOrArqdadLine) {
    struct {
        QByteArray content;
        QString expected;
    } cases[] = {
        {"dirdad=C:\\DADOS\\A.FDB\r\nARQDAD=SRV:/dados/b.fdb\r\n", "SRV:/dados/b.fdb"},
        {"DIRDAD=C:\\X=Y.FDB\r\n", "C:\\X=Y.FDB"},  // only the first "=" separates
        {"Nome=Demo\r\nDirDad=  srv:c:\\a b.fdb \r\nOUTRA=1\r\n", "  srv:c:\\a b.fdb "},
        {"DIRDAD=C:\\\xc1REA.FDB\n", QString::fromUtf8("C:\\ÁREA.FDB")},  // Windows-1252
        {"DIRDADXXXXX=C:\\X.FDB\r\n", ""},  // the key is cut to 10 characters first
        // A group file without the line never keeps the previous group's database.
        {"DIRDAD = C:\\X.FDB\r\n", ""},  // the key is "DIRDAD" followed by a blank
        {"sem igual\r\n", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.content), c.expected) << c.content.toStdString();
}

TEST_F(GroupFile, ReadsOnlyTheFirst128CharactersOfALine) {
    // A 203-character path: "C:\" is 3 characters, plus 200 of 'a'.
    const QByteArray path = "C:\\" + QByteArray(200, 'a');
    // Of the first 128 characters, 7 go to "DIRDAD=", leaving 121 characters of the path.
    EXPECT_EQ(read("DIRDAD=" + path + "\r\n"), QString::fromLatin1(path.left(128 - 7)));
    // The overlong first line does not swallow the next one: ARQDAD is still found.
    EXPECT_EQ(read(QByteArray(130, 'x') + "\r\nARQDAD=b.fdb\r\n"), "b.fdb");
}

TEST_F(GroupFile, AMissingFileRaisesNamingItAndClearsTheDatabase) {
    Arquivo_Grupo = "\\Drumo\\Zolvan\\NENHUM.Gru";
    Arquivo_Dados = "anterior.fdb";
    try {
        Ler_ArqGru();
        ADD_FAILURE() << "no exception";
    } catch (const Error& e) {
        // The first line names the file as the program wrote it; the second carries the system's
        // reason.
        const QStringList linhas = e.message().split('\n');
        EXPECT_EQ(linhas.value(0),
                  "Não foi possível ler o arquivo de grupo \\Drumo\\Zolvan\\NENHUM.Gru");
        EXPECT_TRUE(linhas.value(1).contains("No such file")) << e.message().toStdString();
    }
    // Even when the read fails, Arquivo_Dados is cleared.
    EXPECT_EQ(Arquivo_Dados, "");
}

TEST(FailureMessage, SaysWhatFailedAndWhereThenTheLibrarysLines) {
    const QString firebird =
        "I/O error during \"open\" operation for file \"/drive/Dados/A.FDB\"\n"
        "-Error while trying to open file\n-No such file or directory";
    // textoBiblioteca drops the first line, which names the file by the library's path, and strips
    // the leading '-' of each remaining line. The program's own sentence names the file by the
    // program's path instead.
    EXPECT_EQ(falhaBancoDados("C:\\Dados\\A.FDB", "\\Drumo\\Zolvan\\A.Gru",
                              textoBiblioteca(firebird, "/drive/Dados/A.FDB")),
              "Não foi possível abrir o banco de dados C:\\Dados\\A.FDB do grupo "
              "\\Drumo\\Zolvan\\A.Gru\nError while trying to open file\nNo such file or directory");
    // A text that only names the file is kept whole; no text adds no line.
    EXPECT_EQ(textoBiblioteca("cannot open /drive/x", "/drive/x"), "cannot open /drive/x");
    // A line that names the file before its reason keeps the reason.
    EXPECT_EQ(
        textoBiblioteca("Não foi possível gravar o arquivo /drive/E.ERR: No space left on device",
                        "/drive/E.ERR"),
        "No space left on device");
    EXPECT_EQ(falhaPastaOrigem("\\Exporta"),
              "Pasta dos arquivos de origem não encontrada: \\Exporta");
}

TEST(FailureMessage, FitsTheDialogCuttingTheLibrarysTextAtALineOrWordEnd) {
    const QString senha =
        "Your user name and password are not defined. Ask your database administrator to set up "
        "a Firebird login.";
    const QString nosso =
        "Não foi possível abrir o banco de dados servidor:/dados/ESCRITORIO.FDB "
        "do grupo \\Drumo\\Zolvan\\ESCRITORIO.Gru";
    struct Caso {
        const char* nome;
        QString biblioteca;
        QString esperado;
    } casos[] = {
        {"fits whole", "connection refused", nosso + "\nconnection refused"},
        {"cut at a word end", senha,
         nosso + "\nYour user name and password are not defined. Ask your database "
                 "administrator to set up a..."},
        {"whole lines kept, the next cut", "Statement failed, SQLSTATE = 08001\n-" + senha,
         nosso + "\nStatement failed, SQLSTATE = 08001\nYour user name and password are not "
                 "defined. Ask your..."},
        {"no room for a word", QString(300, 'x'), nosso},
    };
    for (const Caso& c : casos) {
        // The program's sentence is always kept whole. The library's text takes whatever room is
        // left, ending in "..." after the last word that fits, and is dropped when not even one
        // word fits.
        const QString texto = cabeMensagem(nosso, c.biblioteca);
        EXPECT_EQ(texto, c.esperado) << c.nome;
        // Every result must stay within kTamanhoMensagem.
        EXPECT_LE(texto.size(), kTamanhoMensagem) << c.nome;
    }
    // Our text alone longer than the dialog is cut there, and nothing follows.
    EXPECT_EQ(cabeMensagem(QString(250, 'a'), "reason"), QString(200, 'a'));
}

// A run that its database ended: the dialog keeps why and what became of the
// lines the run had not committed whole; Firebird's text gives way first,
// then the database's path (from its start: its end names the file), and the
// line being converted is named only by the lines lost where all does not fit.
TEST(FailureMessage, ARunsEndKeepsItsCauseAndTheLostLinesWhole) {
    const QString servidor = "servidor-escritorio:/srv/firebird/dados/escritorio.FDB";
    const QString grupo = "\\Drumo\\Zolvan\\ESCRITORIO.Gru";
    const QString linha = "linha 49563 de FpaCad.TXT";
    const QString desfeitas = "gravações desfeitas: linhas 49500 a 49563 de FpaCad.TXT";
    const QString recusou = "o banco recusou confirmar (commit) o que a conversão gravou";
    const QString caiu = "a conexão com o banco de dados caiu";
    const QString conflito =
        "update conflicts with concurrent update\n-concurrent transaction number is 1234567";
    const QString envio = "Error writing data to the connection.\n-send_packet/send";
    // The lines are: "Conversão interrompida:" with the cause; then "Banco" with the path and
    // group, plus the line being converted when nothing was lost or all fits; then the lost lines;
    // then Firebird's text as room allows. A path too long for its line is cut from the front
    // behind "...", at a folder boundary when one fits, otherwise mid-name.
    const struct {
        const char* nome;
        QString motivo, banco, grupo, linha, perdidas, firebird;
        QString esperado;
    } casos[] = {
        {"all fits, Firebird's text as far as a word fits", caiu, "C:\\Drumo\\Dados\\A.FDB",
         "\\Drumo\\Zolvan\\A.Gru", "linha 12 de FpaCad.TXT",
         "gravações desfeitas: linhas 5 a 12 de FpaCad.TXT", envio,
         "Conversão interrompida: a conexão com o banco de dados caiu\nBanco "
         "C:\\Drumo\\Dados\\A.FDB do grupo \\Drumo\\Zolvan\\A.Gru, linha 12 de "
         "FpaCad.TXT\ngravações desfeitas: linhas 5 a 12 de FpaCad.TXT\nError..."},
        {"a long path gives way from a folder", caiu, servidor, grupo, linha, desfeitas, envio,
         "Conversão interrompida: a conexão com o banco de dados caiu\nBanco "
         ".../srv/firebird/dados/escritorio.FDB do grupo \\Drumo\\Zolvan\\ESCRITORIO.Gru\n" +
             desfeitas},
        {"the longest cause keeps the path's end", recusou, servidor, grupo, linha, desfeitas,
         conflito,
         "Conversão interrompida: " + recusou + "\nBanco ...scritorio.FDB do grupo " + grupo +
             "\n" + desfeitas},
        {"not confirmed",
         "o servidor servidor-escritorio/3050 não respondeu em 60 s",
         servidor,
         grupo,
         linha,
         "gravação das linhas 49500 a 49563 de FpaCad.TXT não confirmada",
         {},
         "Conversão interrompida: o servidor servidor-escritorio/3050 não respondeu em 60 s\n"
         "Banco ...orio.FDB do grupo " +
             grupo + "\ngravação das linhas 49500 a 49563 de FpaCad.TXT não confirmada"},
        {"nothing lost: the line stays",
         recusou,
         servidor,
         grupo,
         linha,
         {},
         conflito,
         "Conversão interrompida: " + recusou +
             "\nBanco .../srv/firebird/dados/escritorio.FDB do grupo " + grupo + ", " + linha},
    };
    for (const auto& c : casos) {
        const QString texto =
            falhaBancoConversao(c.motivo, c.banco, c.grupo, c.linha, c.perdidas, c.firebird);
        EXPECT_EQ(texto, c.esperado) << c.nome;
        // However long the inputs, the result must fit the dialog.
        EXPECT_LE(texto.size(), kTamanhoMensagem) << c.nome;
    }
}

// The text viewer, standing in: it tells the arguments it was started with.
class Viewer : public ::testing::Test {
  protected:
    std::optional<QStringList> received() const { return viewer.arguments(); }
    test::TempDrive drive;
    // The command lines below name the program with ".exe", and the tests expect them to start
    // this one.
    const test::StandInProgram viewer{drive, "Drumo/Uteis/WordPad"};
};

TEST_F(Viewer, GetsTheFileAsOneMappedArgument) {
    drive.writeFile("Drumo/ZvCnv/Erros de Hoje.ERR", "x");
    // The argument contains blanks and differs in case from the file on disk. It must still arrive
    // as a single argument, mapped to the real path.
    EXPECT_TRUE(Executa_Programa("\\Drumo\\Uteis\\WordPad.exe \\DRUMO\\zvcnv\\Erros de Hoje.ERR"));
    EXPECT_EQ(received(), QStringList({drive.path("Drumo/ZvCnv/Erros de Hoje.ERR")}));
}

TEST_F(Viewer, APathThatIsNotADrivePathIsPassedAsItIs) {
    // Not a program-form path, so it arrives as one argument exactly as typed, blanks and ';'
    // included.
    EXPECT_TRUE(Executa_Programa("C:\\Drumo\\Uteis\\WordPad.exe /tmp/a b; rm x"));
    EXPECT_EQ(received(), QStringList({"/tmp/a b; rm x"}));
}

TEST_F(Viewer, WithoutArgumentsNoneArePassed) {
    // A trailing blank after the program name yields no empty argument.
    EXPECT_TRUE(Executa_Programa("\\Drumo\\Uteis\\WordPad.exe "));
    EXPECT_EQ(received(), QStringList());
}

TEST(Program, AMissingProgramAnswersFalseAndAnEmptyLineStartsNothing) {
    test::TempDrive drive;
    // Empty or blank lines answer true, since there is nothing to start.
    EXPECT_TRUE(Executa_Programa(""));
    EXPECT_TRUE(Executa_Programa("   "));
    // A program absent from the temporary drive answers false.
    EXPECT_FALSE(Executa_Programa("\\Drumo\\ZvVer\\ZvVer.exe"));
}

}  // namespace
}  // namespace zv
