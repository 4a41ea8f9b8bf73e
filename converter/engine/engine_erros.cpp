// The run's error file: held from the start of a run to its end, a header
// for each line that has errors and a line for each error, the database's
// refusals among them; and the button that opens it in the text viewer.
#include "converter/engine/arquivoerros.h"
#include "converter/engine/engine.h"
#include "general/falhas.h"
#include "general/grupo.h"
#include "general/messages.h"
#include "general/xxuger.h"
#include "platform/os/paths.h"

namespace zv {

namespace {

// The error file stays a text file: a NUL byte of a damaged line is written
// as a blank (a file with NULs is no text, and the next run would refuse it).
QString semNulos(const QString& texto) {
    return texto.contains(QChar()) ? QString(texto).replace(QChar(), QLatin1Char(' ')) : texto;
}

// "linha N de FILE", as a failure of the error file names the line it was
// writing for; nothing for the file as a whole.
QString nomeDaLinha(const ds::SourceLine& linha) {
    if (linha.number <= 0) return {};
    return zv::nomeDaLinha(linha.number, linha.file);
}

// The system's text of a file that failed, for a message that names the
// file already (as the program names it).
QString textoDoSistema(const Error& falha, const QString& arquivo) {
    return textoBiblioteca(falha.message(), os::mapPath(arquivo));
}

}  // namespace

QString nomeDaLinha(int numero, const QString& arquivo) {
    return QStringLiteral("linha %1 de %2").arg(numero).arg(arquivo);
}

QString numaLinha(const QString& mensagem) {
    QStringList partes;
    for (QString parte : mensagem.split(QLatin1Char('\n'))) {
        parte = parte.trimmed();
        if (parte.startsWith(QLatin1Char('-'))) parte = parte.mid(1).trimmed();
        if (!parte.isEmpty()) partes << parte;
    }
    return partes.join(QLatin1Char(' '));
}

void Conversor::abreArquivoErros(const RunSettings& c) {
    e_.Ultima_Linha_Erro = 0;
    e_.arquivoUltimoErro.clear();
    if (!e_.ArqErr_Aberto) {
        // Held while the run lasts: another run cannot truncate this one's report.
        try {
            arqErr_.open(c.EdDirErr, os::TextWriter::Mode::Truncate,
                         os::TextWriter::Lock::Exclusive);
        } catch (const os::FileLocked&) {
            throw Error(falhaArquivoErrosEmUso(c.EdDirErr));
        }
        e_.ArqErr_Aberto = true;
    }
    destinoDasRecusas_.emplace([this](const ds::Failure& f) {
        const QString mensagem = ds::describe(f, numaLinha(f.message));
        // A row written after its line (a batch) names the line it came from.
        if (f.origin)
            Grava_ArqErr(mensagem, *f.origin);
        else
            Grava_ArqErr(mensagem);
    });
}

void Conversor::fechaArquivoErros() {
    if (!e_.ArqErr_Aberto) return;
    e_.ArqErr_Aberto = false;
    const QString& arquivo = e_.controles.EdDirErr;
    try {
        arqErr_.close();
    } catch (const Error& falha) {
        throw Error(falhaGravacaoArquivoErros(arquivo, {}, textoDoSistema(falha, arquivo)));
    }
}

void Conversor::Grava_ArqErr(const QString& mensagem) {
    Grava_ArqErr(mensagem, {e_.Nome_Arquivo, e_.Numero_Linha, e_.Linha_Atual});
}

void Conversor::Grava_ArqErr(const QString& mensagem, const ds::SourceLine& linha) {
    // A report that can hold no more ends the run: what follows would be
    // converted without a word of its errors.
    try {
        if (linha.number != e_.Ultima_Linha_Erro || linha.file != e_.arquivoUltimoErro) {
            arqErr_.writeLine(emMaiusculas(linha.file) + QLatin1Char('(') +
                              QStringLiteral("%1").arg(linha.number, 7, 10, QLatin1Char('0')) +
                              QStringLiteral(")=") + semNulos(linha.text));
            e_.Ultima_Linha_Erro = linha.number;
            e_.arquivoUltimoErro = linha.file;
        }
        arqErr_.writeLine(QStringLiteral("   *** ") + semNulos(mensagem));
        // On the disk at once: a disk that fills up stops the run at the line
        // whose error it cannot hold, and a run that is killed leaves the
        // errors it met.
        arqErr_.flush();
    } catch (const Error& falha) {
        const QString& arquivo = e_.controles.EdDirErr;
        throw Error(
            falhaGravacaoArquivoErros(arquivo, nomeDaLinha(linha), textoDoSistema(falha, arquivo)));
    }
    Mostra_RegErr(++e_.Total_Erros);
}

QString Conversor::linhaEmConversao() const {
    return nomeDaLinha({e_.Nome_Arquivo, e_.Numero_Linha, {}});
}

void Conversor::SpEdArqErrClick(const QString& arquivoErros) {
    if (!os::fileExists(arquivoErros)) return;
    const QString visualizador = QStringLiteral("\\Drumo\\Uteis\\WordPad.exe");
    if (!Executa_Programa(visualizador + QLatin1Char(' ') + arquivoErros))
        Mostra_Aviso(falhaPrograma(visualizador, QStringLiteral("para abrir ") + arquivoErros),
                     QStringLiteral("S"));
}

}  // namespace zv
