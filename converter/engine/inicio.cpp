#include "converter/engine/inicio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "converter/engine/origens.h"
#include "converter/engine/runstate.h"
#include "database/zvddad.h"
#include "general/falhas.h"
#include "general/grupo.h"
#include "general/sigla.h"
#include "general/xxuger.h"
#include "platform/os/paths.h"
#include "platform/os/textfile.h"

namespace zv {

namespace {

// The file a path leads to on this machine, links resolved; empty when it
// does not exist.
QString caminhoReal(const QString& caminho) {
    return QFileInfo(os::mapPath(caminho)).canonicalFilePath();
}

// A local database path as the connection opens it; empty for a server's.
QString bancoLocal(const sql::Connection& conexao, const QString& escrito) {
    if (conexao.isConnected() && !conexao.databasePath().isEmpty())
        return sql::Connection::isServerPath(conexao.databasePath()) ? QString()
                                                                     : conexao.databasePath();
    if (escrito.trimmed().isEmpty() || sql::Connection::isServerPath(escrito)) return {};
    return sql::Connection::resolveDatabase(escrito);
}

// Text files hold no NUL byte: a database, a program or a picture does.
bool pareceTexto(const QString& arquivo) {
    QFile f(os::mapPath(arquivo));
    if (!f.open(QIODevice::ReadOnly)) return true;  // the write test below tells
    return !f.read(8192).contains('\0');
}

// Why the error file may not be the existing file it names; empty when it may.
QString arquivoProtegido(const RunSettings& c, const TZvmdad& mapas) {
    const QString erros = caminhoReal(c.EdDirErr);
    const auto mesmo = [&](const QString& caminho) {
        return !caminho.isEmpty() && QFileInfo(caminho).canonicalFilePath() == erros;
    };
    for (int i = 0; i < kPassos; ++i) {
        const Passo passo = static_cast<Passo>(i);
        if (mesmo(os::mapPath(caminhoOrigem(c.EdDirTxt, passo))))
            return QStringLiteral("Arquivo de Erros não pode ser o arquivo de origem ") +
                   origem(passo).arquivo;
    }
    const QString bancoP = mapas.SGDBZolvanP.parameters().value(QStringLiteral("DataBase"));
    const QString bancoD = Arquivo_Dados;
    if (mesmo(bancoLocal(mapas.SGDBZolvanP, bancoP)))
        return QStringLiteral("Arquivo de Erros não pode ser o banco de parâmetros ") + bancoP;
    if (mesmo(bancoLocal(mapas.SGDBZolvanD, bancoD)))
        return QStringLiteral("Arquivo de Erros não pode ser o banco de dados ") + bancoD;
    for (const QString& conexao : {TZvmdad::kArquivoP, TZvmdad::kArquivoD})
        if (mesmo(os::mapPath(conexao)))
            return QStringLiteral("Arquivo de Erros não pode ser o arquivo de conexão ") + conexao;
    QStringList grupos;
    for (const Grupo& g : listaGrupos())
        grupos << arquivoDoGrupo(g.nome, g.arquivo);
    if (!Arquivo_Grupo.isEmpty()) grupos << Arquivo_Grupo;
    for (const QString& grupo : grupos)
        if (mesmo(os::mapPath(grupo)))
            return QStringLiteral("Arquivo de Erros não pode ser o arquivo de grupo ") + grupo;
    if (!pareceTexto(c.EdDirErr))
        return QStringLiteral("Arquivo de Erros não é um arquivo texto: ") + c.EdDirErr;
    return {};
}

// Opens the error file for appending, which creates it when it is missing
// and changes nothing in it: the run truncates it only once it starts.
QString arquivoGravavel(const QString& erros) {
    if (erros.trimmed().isEmpty())
        return falhaArquivoErros(erros, QStringLiteral("Nenhum arquivo informado"));
    QFile f(os::mapPath(erros));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return falhaArquivoErros(erros, f.errorString());
    return {};
}

QString pastaLegivel(const RunSettings& c) {
    if (!os::directoryExists(c.EdDirTxt)) return falhaPastaOrigem(c.EdDirTxt);
    const QDir pasta(os::mapPath(c.EdDirTxt));
    if (!pasta.isReadable() || !QFileInfo(pasta.path()).isExecutable())
        return falhaPastaOrigem(c.EdDirTxt, QStringLiteral("Permissão negada"));
    for (int i = 0; i < kPassos; ++i) {
        const Passo passo = static_cast<Passo>(i);
        const QString arquivo = caminhoOrigem(c.EdDirTxt, passo);
        if (!c.marcado(passo) || !os::fileExists(arquivo)) continue;
        QFile f(os::mapPath(arquivo));
        if (!f.open(QIODevice::ReadOnly)) return falhaArquivoOrigem(arquivo, f.errorString());
    }
    return {};
}

QString recusaSelecao(const QString& rotulo, const QString& selecao) {
    return QStringLiteral(
               "Seleção de %1 inválida: \"%2\". Use GERAL ou códigos e faixas separados por "
               "\",\" (ex.: 1,3-5)")
        .arg(rotulo, selecao);
}

// A company or employee selection the run can read as it was typed: "GERAL"
// (an empty one counts as "GERAL") or codes and ranges, that is parts of
// digits between "," and "-", naming at least one code. The run reads a part
// by the digits of its first characters: a part of blanks ("1, ,3") would be
// code 0, digits parted by a blank ("1 2", a comma forgotten) one code of
// them all (12), a code typed past those characters another code, and any
// other character would make no code ("geral", ",") or other codes ("1-3;5"
// as 1 to 35): the run would convert nothing or the wrong ones without a
// word. Blanks around a code ("1, 3", " 2 - 4 ") and an empty part ("2,,3")
// read as typed. Answers the refusal naming the setting, or an empty text.
QString selecaoIlegivel(const QString& rotulo, const QString& selecao) {
    if (selecao.isEmpty() || selecao == Sigla("GERAL")) return {};
    // The run keeps the selection's first characters; what it cuts off is lost.
    constexpr int guardados = decltype(RunState::Selecao_Empresas)::kLargura;
    static_assert(guardados == decltype(RunState::Selecao_Funcionarios)::kLargura);
    if (semBrancosNoFim(selecao, Brancos::Espacos).size() > guardados)
        return QStringLiteral(
                   "Seleção de %1 com mais de %2 caracteres: a conversão lê só os "
                   "primeiros. Use faixas (ex.: 1,3-5)")
            .arg(rotulo)
            .arg(guardados);
    // The parts, as the run reads them: up to each "," or "-".
    const QString partes = QString(selecao).replace(u'-', u',');
    bool temCodigo = false;
    for (const QStringView parte : QStringView(partes).split(u',')) {
        if (parte.isEmpty()) continue;  // skipped, as the run skips it
        const QStringView codigo = semBrancosNasPontas(parte, Brancos::Espacos);
        if (codigo.isEmpty()) return recusaSelecao(rotulo, selecao);
        for (const QChar ch : codigo)
            if (!isDigit(ch)) return recusaSelecao(rotulo, selecao);
        const qsizetype fim = codigo.data() - parte.data() + codigo.size();
        if (fim > kLeituraParteSelecao) return recusaSelecao(rotulo, selecao);
        temCodigo = true;
    }
    return temCodigo ? QString() : recusaSelecao(rotulo, selecao);
}

}  // namespace

QString caminhoOrigem(const QString& pasta, Passo passo) {
    return pasta + QLatin1Char('\\') + origem(passo).arquivo;
}

QString checaInicioConversao(const RunSettings& c, const TZvmdad& mapas) {
    if (QString recusa = selecaoIlegivel(QStringLiteral("Empresa"), c.EdCnvEmp); !recusa.isEmpty())
        return recusa;
    if (QString recusa = selecaoIlegivel(QStringLiteral("Funcionários"), c.EdCnvFun);
        !recusa.isEmpty())
        return recusa;
    if (os::fileExists(c.EdDirErr))
        if (QString recusa = arquivoProtegido(c, mapas); !recusa.isEmpty()) return recusa;
    // Another conversion is writing its report there: truncating it would wipe that.
    if (os::lockedExclusively(c.EdDirErr)) return falhaArquivoErrosEmUso(c.EdDirErr);
    if (QString recusa = pastaLegivel(c); !recusa.isEmpty()) return recusa;
    return arquivoGravavel(c.EdDirErr);
}

}  // namespace zv
