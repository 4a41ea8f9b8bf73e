#include "general/falhas.h"

#include <QStringList>
#include <algorithm>

#include "general/messages.h"
#include "platform/dataset/failures.h"

namespace zv {

QString cabeMensagem(const QString& nosso, const QString& biblioteca, int limite) {
    QString texto = nosso.left(limite);
    const QLatin1String corte("...");
    // Firebird continues its text on lines that begin with "-".
    for (const QString& linha : biblioteca.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString limpa = linha.trimmed();
        if (limpa.startsWith(QLatin1Char('-'))) limpa = limpa.mid(1).trimmed();
        if (limpa.isEmpty()) continue;
        const qsizetype livre = limite - texto.size() - 1;  // the line break
        if (limpa.size() <= livre) {
            texto += QLatin1Char('\n') + limpa;
            continue;
        }
        // The words that fit, and the mark that says more was said.
        const qsizetype espaco = limpa.lastIndexOf(QLatin1Char(' '), livre - corte.size());
        if (livre > corte.size() && espaco > 0)
            texto += QLatin1Char('\n') + limpa.left(espaco).trimmed() + corte;
        break;
    }
    return texto;
}

QString mensagemFalha(const QString& oQue, const QString& alvo, const QString& detalhe) {
    return cabeMensagem(oQue + QLatin1Char(' ') + alvo, detalhe);
}

QString textoBiblioteca(const QString& texto, const QString& caminhoLocal) {
    if (caminhoLocal.isEmpty()) return texto;
    const QStringList todas = texto.split(QLatin1Char('\n'));
    QStringList linhas;
    for (const QString& l : todas) {
        const qsizetype p = l.indexOf(caminhoLocal);
        if (p < 0) {
            linhas << l;
            continue;
        }
        // "Não foi possível gravar o arquivo /x/y: No space left on device": the
        // reason stays.
        const QStringView depois = QStringView(l).mid(p + caminhoLocal.size());
        if (depois.startsWith(u": ") && !depois.mid(2).trimmed().isEmpty())
            linhas << depois.mid(2).trimmed().toString();
    }
    // Nothing but the file's name: keep it all.
    return linhas.isEmpty() || linhas == todas ? texto : linhas.join(QLatin1Char('\n'));
}

QString falhaArquivoConexao(const QString& arquivo, const QString& detalhe) {
    return mensagemFalha(QStringLiteral("Não foi possível ler o arquivo de conexão"), arquivo,
                         detalhe);
}

QString falhaBancoParametros(const QString& banco, const QString& conexao, const QString& detalhe) {
    return mensagemFalha(QStringLiteral("Não foi possível abrir o banco de parâmetros"),
                         banco + QStringLiteral("\nConexão: ") + conexao, detalhe);
}

QString falhaBancoDados(const QString& banco, const QString& arquivoGrupo, const QString& detalhe) {
    return mensagemFalha(QStringLiteral("Não foi possível abrir o banco de dados"),
                         banco + QStringLiteral(" do grupo ") + arquivoGrupo, detalhe);
}

QString falhaArquivoGrupo(const QString& arquivoGrupo, const QString& detalhe) {
    return mensagemFalha(QStringLiteral("Não foi possível ler o arquivo de grupo"), arquivoGrupo,
                         detalhe);
}

QString falhaGrupoSemBanco(const QString& arquivoGrupo) {
    return mensagemFalha(QStringLiteral("Falta a linha DIRDAD ou ARQDAD no arquivo de grupo"),
                         arquivoGrupo);
}

QString falhaArquivoDadosAusente(const QString& banco, const QString& arquivoGrupo) {
    return cabeMensagem(QStringLiteral("Arq Dados não encontrado\n") + banco +
                            QStringLiteral(" do grupo ") + arquivoGrupo,
                        {});
}

QString falhaArquivoErros(const QString& arquivo, const QString& detalhe) {
    return mensagemFalha(QStringLiteral("Não foi possível criar o Arquivo de Erros"), arquivo,
                         detalhe);
}

QString falhaGravacaoArquivoErros(const QString& arquivo, const QString& linha,
                                  const QString& detalhe) {
    QString nosso =
        QStringLiteral("Conversão interrompida: não foi possível gravar o Arquivo de Erros ") +
        arquivo;
    if (!linha.isEmpty()) nosso += QStringLiteral(", ") + linha;
    return cabeMensagem(nosso, detalhe);
}

QString falhaArquivoErrosEmUso(const QString& arquivo) {
    return QStringLiteral("Arquivo de Erros em uso por outra conversão: ") + arquivo;
}

namespace {

// The end of a path that fits in `espaco` characters, "..." in front of it
// when its start is cut off, from a folder's start where the end holds one:
// the end names the file ("...\Dados\ESCRITORIO.FDB").
QString fimDoCaminho(const QString& caminho, qsizetype espaco) {
    if (caminho.size() <= espaco) return caminho;
    const QLatin1String corte("...");
    QStringView fim = QStringView(caminho).right(std::max<qsizetype>(0, espaco - corte.size()));
    for (qsizetype i = 1; i < fim.size(); ++i)
        if (fim.at(i) == u'/' || fim.at(i) == u'\\') {
            fim = fim.sliced(i);
            break;
        }
    return corte + fim.toString();
}

}  // namespace

QString falhaBancoConversao(const QString& motivo, const QString& banco,
                            const QString& arquivoGrupo, const QString& linha,
                            const QString& perdidas, const QString& detalhe) {
    // What the operator acts on stays whole: why the run stopped and what
    // became of the lines it had not committed. Within the dialog's
    // characters, what gives way is Firebird's text first (cabeMensagem),
    // then the database's path, and the group file's path only where even
    // "..." leaves no room for it.
    const QString causa = QStringLiteral("Conversão interrompida: ") + motivo;
    const QString fim = perdidas.isEmpty() ? QString() : QLatin1Char('\n') + perdidas;
    const auto monta = [&](const QString& caminho, const QString& grupo, bool comLinha) {
        QString texto =
            causa + QStringLiteral("\nBanco ") + caminho + QStringLiteral(" do grupo ") + grupo;
        if (comLinha && !linha.isEmpty()) texto += QStringLiteral(", ") + linha;
        return texto + fim;
    };
    // The lines lost end at the line being converted: where the whole does
    // not fit, they name it alone.
    const bool comLinha =
        perdidas.isEmpty() || monta(banco, arquivoGrupo, true).size() <= kTamanhoMensagem;
    const qsizetype corte = QLatin1String("...").size();
    QString grupo = arquivoGrupo;
    if (const qsizetype sobra = kTamanhoMensagem - monta({}, {}, comLinha).size() - corte;
        grupo.size() > sobra)
        grupo = fimDoCaminho(grupo, sobra);
    const QString caminho =
        fimDoCaminho(banco, kTamanhoMensagem - monta({}, grupo, comLinha).size());
    return cabeMensagem(monta(caminho, grupo, comLinha), detalhe);
}

QString falhaPastaOrigem(const QString& pasta, const QString& detalhe) {
    if (detalhe.trimmed().isEmpty())
        return mensagemFalha(QStringLiteral("Pasta dos arquivos de origem não encontrada:"), pasta);
    return mensagemFalha(QStringLiteral("Não foi possível ler a pasta dos arquivos de origem"),
                         pasta, detalhe);
}

QString falhaArquivoOrigem(const QString& arquivo, const QString& detalhe) {
    return mensagemFalha(QStringLiteral("Não foi possível ler o arquivo de origem"), arquivo,
                         detalhe);
}

QString falhaArquivoTraducao(const QString& arquivo, const QString& detalhe) {
    return mensagemFalha(QStringLiteral("Não foi possível usar o arquivo de tradução"), arquivo,
                         detalhe);
}

QString falhaRecusa(const QString& oQue, const QString& tabela, const QString& chave,
                    const QString& motivo) {
    return cabeMensagem(oQue + QLatin1Char(' ') + tabela + QLatin1Char(' ') + chave, motivo);
}

void mostraRecusa(const ds::Failure& f) {
    Mostra_Aviso(falhaRecusa(QStringLiteral("Gravação recusada em"), f.table, f.key, f.message),
                 QStringLiteral("S"));
}

QString falhaSemGrupo(const QString& oQue) {
    return oQue + QStringLiteral(": nenhum grupo de trabalho conectado");
}

QString falhaPrograma(const QString& programa, const QString& detalhe) {
    return mensagemFalha(QStringLiteral("Não foi possível iniciar o programa"), programa, detalhe);
}

}  // namespace zv
