#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zv {

// The chosen work group: the path of its file ("\Drumo\Zolvan\" + name +
// ".Gru", set by the main window) and the path of its data database, taken
// from that file and read by the data connection.
extern QString Arquivo_Grupo;
extern QString Arquivo_Dados;

// Reads the work-group file named by Arquivo_Grupo and sets Arquivo_Dados
// from its last DIRDAD or ARQDAD line. Arquivo_Dados is cleared first, so a
// file without such a line (or one that cannot be read) never leaves the
// previous group's database in place. A file that cannot be read raises
// zv::Error naming it (falhaArquivoGrupo).
void Ler_ArqGru();

// The work groups: one per "*.GRU" file of "\Drumo\Zolvan\", listed by
// the name before the first "." (else before the first blank), in
// alphabetical order whatever the letter case; each keeps the name of its
// own file, so that "Abc.Def.GRU" is listed as "Abc" and is the file read.
struct Grupo {
    QString nome;
    QString arquivo;
};
QList<Grupo> listaGrupos();
// The path of a group's file: its own file, as listed; a name without one
// gets "\Drumo\Zolvan\" + the name + ".Gru".
QString arquivoDoGrupo(const QString& nome, const QString& arquivo);

// Starts another program without waiting for it: the first word of the
// command line is the program, the rest (one argument, blanks included) is
// handed to it; a drive path there is mapped to the real path. Nothing is
// started for an empty line. Answers false when the program could not be
// started (missing, not executable), so the caller can say so.
bool Executa_Programa(const QString& linhaComando);

}  // namespace zv
