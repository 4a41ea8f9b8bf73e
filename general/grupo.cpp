/*
 * Reads the chosen work group's file to find its data database, lists the group files of the group
 * folder, and starts other programs. Ler_ArqGru works on Arquivo_Grupo, which the caller must set
 * first, and fills Arquivo_Dados; listaGrupos and arquivoDoGrupo give the paths that end up in
 * Arquivo_Grupo. Executa_Programa runs the pending before-show action before starting anything.
 */
#include "general/grupo.h"

#include "general/messages.h"

#include <algorithm>

#include "general/falhas.h"
#include "general/sigla.h"
#include "general/xxuger.h"
#include "platform/os/paths.h"
#include "platform/os/program.h"
#include "platform/os/textfile.h"

namespace zv {

QString Arquivo_Grupo;
QString Arquivo_Dados;

void Ler_ArqGru() {
    Arquivo_Dados.clear();
    QStringList lines;
    try {
        lines = os::readLines(Arquivo_Grupo);
    } catch (const Error& e) {
        // The library's error is wrapped so the message names the group file, with the library's
        // text as its detail.
        throw Error(falhaArquivoGrupo(Arquivo_Grupo, e.message()));
    }
    for (const QString& whole : lines) {
        // Only the first 128 characters of a line count; the key is what
        // stands before the first "=", upper-cased and cut to 10 characters.
        const QString line = whole.left(128);
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) continue;
        const QString key = emMaiusculas(line.left(equals)).left(10);
        // Each matching line overwrites the last, so the last one wins; the value is everything
        // after the first "=", untrimmed, within the 128-character cut. Example: "arqdad=C:\x.fdb"
        // gives key "ARQDAD" and value "C:\x.fdb".
        if (key == Sigla("DIRDAD") || key == Sigla("ARQDAD")) Arquivo_Dados = line.mid(equals + 1);
    }
}

namespace {
const QString kPastaGrupos = QStringLiteral("\\Drumo\\Zolvan\\");
}

QString arquivoDoGrupo(const QString& nome, const QString& arquivo) {
    return kPastaGrupos + (arquivo.isEmpty() ? nome + QStringLiteral(".Gru") : arquivo);
}

QList<Grupo> listaGrupos() {
    QList<Grupo> grupos;
    for (const QString& arquivo : os::listFiles(kPastaGrupos, QStringLiteral("*.GRU")))
        grupos << Grupo{Corta_Separador(arquivo), arquivo};
    std::sort(grupos.begin(), grupos.end(), [](const Grupo& a, const Grupo& b) {
        // Names compare without regard to ASCII letter case; equal names fall back to the exact
        // file names, so "abc.GRU" and "Abc.Old.GRU" always come out in the same order.
        const int ordem = emMaiusculas(a.nome).compare(emMaiusculas(b.nome));
        return ordem != 0 ? ordem < 0 : a.arquivo < b.arquivo;
    });
    return grupos;
}

bool Executa_Programa(const QString& linhaComando) {
    const QString line = linhaComando.trimmed();
    if (line.isEmpty()) return true;  // nothing to start
    const qsizetype blank = line.indexOf(u' ');
    const QString program = blank < 0 ? line : line.left(blank);
    QStringList arguments;
    if (blank >= 0) {
        const QString rest = line.mid(blank + 1).trimmed();
        // Only the first blank splits: "ZvVer C:\Drumo\a b.txt" starts "ZvVer" with the single
        // argument "C:\Drumo\a b.txt", mapped to its real path.
        arguments << (os::isDrivePath(rest) ? os::mapPath(rest) : rest);
    }
    // A conversion commits its rows here, before the other program can wait on them.
    executaAntesDeMostrar();
    return os::startProgram(program, arguments);
}

}  // namespace zv
