#pragma once

#include <QString>

// Messages for what failed outside the program: a file, a folder, a database
// or another program. Each says first, in the operator's language, what
// failed and which file, database or group file it concerns (as the program
// names it, "\Drumo\..." or "C:\..."), then, on a line of its own, the text of
// the library that failed, when there is one. The data modules, the run and
// the window raise or show these; nothing else builds such a message.

namespace zv {

namespace ds {
struct Failure;
}

// What the message dialog shows of a text.
constexpr int kTamanhoMensagem = 200;

// Our text, then the library's text as far as both fit in the message
// dialog: the library's lines (without the "-" that begins Firebird's
// continuation lines) are kept while they fit, and the first that does not
// is cut at the end of a word, marked "...". Our text is never cut for the
// library's; alone it is cut only where it is longer than the dialog.
QString cabeMensagem(const QString& nosso, const QString& biblioteca,
                     int limite = kTamanhoMensagem);
// What failed, what it concerns and the library's text, fitted as above.
QString mensagemFalha(const QString& oQue, const QString& alvo, const QString& detalhe = {});
// The library's text for a message that names the file already: its lines
// that only name it again, by its path on this machine, are left out, and a
// line that names it before its reason ("Não foi possível gravar o arquivo
// /x/y: reason") keeps the reason.
QString textoBiblioteca(const QString& texto, const QString& caminhoLocal);

// A connection file ("\Drumo\ZvCnv\ZolvanP.INI") that cannot be read.
QString falhaArquivoConexao(const QString& arquivo, const QString& detalhe);
// The parameter database that cannot be opened (missing, locked by another
// program, refused by its server), then the connection file that names it.
QString falhaBancoParametros(const QString& banco, const QString& conexao, const QString& detalhe);
// A work group's data database that cannot be opened, with its group file.
QString falhaBancoDados(const QString& banco, const QString& arquivoGrupo, const QString& detalhe);
// A work-group file that cannot be read, or that names no data database.
QString falhaArquivoGrupo(const QString& arquivoGrupo, const QString& detalhe);
QString falhaGrupoSemBanco(const QString& arquivoGrupo);
// A work group's data database file that is not where its group file says:
// "Arq Dados não encontrado", then the database and the group file.
QString falhaArquivoDadosAusente(const QString& banco, const QString& arquivoGrupo);
// The error file that cannot be created or written.
QString falhaArquivoErros(const QString& arquivo, const QString& detalhe);
// The error file that can no longer be written during a run, which stops at
// the line named ("linha 12 de FpaCad.TXT"; empty before the first line).
QString falhaGravacaoArquivoErros(const QString& arquivo, const QString& linha,
                                  const QString& detalhe);
// The error file that another conversion holds while it runs.
QString falhaArquivoErrosEmUso(const QString& arquivo);
// A database that failed itself during a conversion (its disk, its
// connection, its server), so that the run stopped: why, which database of
// which group file, the line being converted ("linha 12 de FpaCad.TXT";
// empty before the first line) and what became of the lines whose rows the
// run had not committed ("gravações desfeitas: linhas 5 a 12 de
// FpaCad.TXT"; empty when none). Why and those lines are kept whole: the
// paths give way to them, after Firebird's text.
QString falhaBancoConversao(const QString& motivo, const QString& banco,
                            const QString& arquivoGrupo, const QString& linha,
                            const QString& perdidas, const QString& detalhe);
// The folder of the export files, missing (no library text) or unreadable,
// and an export file that cannot be read.
QString falhaPastaOrigem(const QString& pasta, const QString& detalhe = {});
QString falhaArquivoOrigem(const QString& arquivo, const QString& detalhe);
// The pay-item translation file that cannot be read or written.
QString falhaArquivoTraducao(const QString& arquivo, const QString& detalhe);
// A change the database refused: what that means for the operator ("Gravação
// recusada em", or what was undone), the table and the row's key, then the
// database's reason as far as it fits.
QString falhaRecusa(const QString& oQue, const QString& tabela, const QString& chave,
                    const QString& motivo);
// Shows a change the database refused in the message dialog ("Gravação
// recusada em", as above): what the programs receive refusals with outside a run.
void mostraRecusa(const ds::Failure& f);
// What cannot be done while no work group's data database is connected.
QString falhaSemGrupo(const QString& oQue);
// A program that could not be started (the text viewer, ZvVer).
QString falhaPrograma(const QString& programa, const QString& detalhe = {});

}  // namespace zv
