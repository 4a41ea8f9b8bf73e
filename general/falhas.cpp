#include "general/falhas.h"

#include <QStringList>

namespace zv {

QString Cabe_Mensagem(const QString& nosso, const QString& biblioteca, int limite) {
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

QString Mensagem_Falha(const QString& oQue, const QString& alvo, const QString& detalhe) {
    return Cabe_Mensagem(oQue + QLatin1Char(' ') + alvo, detalhe);
}

QString Texto_Biblioteca(const QString& texto, const QString& caminhoLocal) {
    if (caminhoLocal.isEmpty()) return texto;
    const QStringList todas = texto.split(QLatin1Char('\n'));
    QStringList linhas;
    for (const QString& l : todas) {
        const qsizetype p = l.indexOf(caminhoLocal);
        if (p < 0) {
            linhas << l;
            continue;
        }
        // "Cannot write file /x/y: No space left on device": the reason stays.
        const QStringView depois = QStringView(l).mid(p + caminhoLocal.size());
        if (depois.startsWith(u": ") && !depois.mid(2).trimmed().isEmpty())
            linhas << depois.mid(2).trimmed().toString();
    }
    // Nothing but the file's name: keep it all.
    return linhas.isEmpty() || linhas == todas ? texto : linhas.join(QLatin1Char('\n'));
}

QString Falha_Arquivo_Conexao(const QString& arquivo, const QString& detalhe) {
    return Mensagem_Falha(QStringLiteral("Não foi possível ler o arquivo de conexão"), arquivo,
                          detalhe);
}

QString Falha_Banco_Parametros(const QString& banco, const QString& conexao,
                               const QString& detalhe) {
    return Mensagem_Falha(QStringLiteral("Não foi possível abrir o banco de parâmetros"),
                          banco + QStringLiteral("\nConexão: ") + conexao, detalhe);
}

QString Falha_Banco_Dados(const QString& banco, const QString& arquivoGrupo,
                          const QString& detalhe) {
    return Mensagem_Falha(QStringLiteral("Não foi possível abrir o banco de dados"),
                          banco + QStringLiteral(" do grupo ") + arquivoGrupo, detalhe);
}

QString Falha_Arquivo_Grupo(const QString& arquivoGrupo, const QString& detalhe) {
    return Mensagem_Falha(QStringLiteral("Não foi possível ler o arquivo de grupo"), arquivoGrupo,
                          detalhe);
}

QString Falha_Grupo_Sem_Banco(const QString& arquivoGrupo) {
    return Mensagem_Falha(QStringLiteral("Falta a linha DIRDAD ou ARQDAD no arquivo de grupo"),
                          arquivoGrupo);
}

QString Falha_Arquivo_Dados_Ausente(const QString& banco, const QString& arquivoGrupo) {
    return Cabe_Mensagem(QStringLiteral("Arq Dados não encontrado\n") + banco +
                             QStringLiteral(" do grupo ") + arquivoGrupo,
                         {});
}

QString Falha_Arquivo_Erros(const QString& arquivo, const QString& detalhe) {
    return Mensagem_Falha(QStringLiteral("Não foi possível criar o Arquivo de Erros"), arquivo,
                          detalhe);
}

QString Falha_Gravacao_Arquivo_Erros(const QString& arquivo, const QString& linha,
                                     const QString& detalhe) {
    QString nosso =
        QStringLiteral("Conversão interrompida: não foi possível gravar o Arquivo de Erros ") +
        arquivo;
    if (!linha.isEmpty()) nosso += QStringLiteral(", ") + linha;
    return Cabe_Mensagem(nosso, detalhe);
}

QString Falha_Arquivo_Erros_Em_Uso(const QString& arquivo) {
    return QStringLiteral("Arquivo de Erros em uso por outra conversão: ") + arquivo;
}

QString Falha_Banco_Conversao(const QString& motivo, const QString& banco,
                              const QString& arquivoGrupo, const QString& linha,
                              const QString& detalhe) {
    QString nosso = QStringLiteral("Conversão interrompida: ") + motivo +
                    QStringLiteral("\nBanco ") + banco + QStringLiteral(" do grupo ") +
                    arquivoGrupo;
    if (!linha.isEmpty()) nosso += QStringLiteral(", ") + linha;
    return Cabe_Mensagem(nosso, detalhe);
}

QString Falha_Pasta_Origem(const QString& pasta, const QString& detalhe) {
    if (detalhe.trimmed().isEmpty())
        return Mensagem_Falha(QStringLiteral("Pasta dos arquivos de origem não encontrada:"), pasta);
    return Mensagem_Falha(QStringLiteral("Não foi possível ler a pasta dos arquivos de origem"),
                          pasta, detalhe);
}

QString Falha_Arquivo_Origem(const QString& arquivo, const QString& detalhe) {
    return Mensagem_Falha(QStringLiteral("Não foi possível ler o arquivo de origem"), arquivo,
                          detalhe);
}

QString Falha_Arquivo_Traducao(const QString& arquivo, const QString& detalhe) {
    return Mensagem_Falha(QStringLiteral("Não foi possível usar o arquivo de tradução"), arquivo,
                          detalhe);
}

QString Falha_Recusa(const QString& oQue, const QString& tabela, const QString& chave,
                     const QString& motivo) {
    return Cabe_Mensagem(oQue + QLatin1Char(' ') + tabela + QLatin1Char(' ') + chave, motivo);
}

QString Falha_Sem_Grupo(const QString& oQue) {
    return oQue + QStringLiteral(": nenhum grupo de trabalho conectado");
}

QString Falha_Programa(const QString& programa, const QString& detalhe) {
    return Mensagem_Falha(QStringLiteral("Não foi possível iniciar o programa"), programa,
                          detalhe);
}

}  // namespace zv
