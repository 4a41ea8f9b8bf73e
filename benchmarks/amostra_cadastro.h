#pragma once

// The sample's employee files, with every kind of record the sample's
// register and monthly files hold, grown into an office's: C copies of each
// file's lines under new employee codes, each company's lines together
// (company order), the company-wide item of employee 9999999 left out. The
// data databases a run starts from hold what the sample's parameter file,
// pay items and kinds of payroll give them.

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "benchmarks/insercao_simples.h"
#include "platform/os/textfile.h"
#include "tests/converter/amostra_ampliada.h"
#include "tests/converter/verbas_amostra.h"

namespace zv::bancada {

// The sample's employee files grown to `copias` copies (see the top), with
// the data databases a run starts from: "base" holds what the parameter
// file, the pay items and the kinds of payroll give, "cadastro" that and
// the register file's rows.
class AmostraDeCadastro : public Conversao {
  public:
    explicit AmostraDeCadastro(int copias) : copias_(copias) {
        const QString exportacao = QStringLiteral(ZV_SAMPLES "/exportacao/");
        if (!QFile::copy(exportacao + "FpaTab.TXT", drive.path("Dados/FpaTab.TXT")))
            throw std::runtime_error("cannot copy the sample's parameter file");
        for (const char* nome : {"FpaCad.TXT", "FpaCds.TXT"})
            drive.writeFile(QStringLiteral("Dados/") + nome, copiasDe(exportacao, nome));
        preparaBase();
    }

    // Converts the kinds ticked into a copy of the model `de`; `tempo` gets
    // what the run took. Answers the rows it wrote, or -1 when it reported
    // errors.
    int converteSobre(const QString& de, bool cadastro, bool mensal, Tempo& tempo) {
        mapas.DesconectarZolvanD();
        estado.esqueceLeituras();
        QFile::remove(drive.path("ZolvanD.FDB"));
        if (!QFile::copy(de, drive.path("ZolvanD.FDB")))
            throw std::runtime_error("cannot copy " + de.toStdString());
        mapas.SGDBZolvanD.setParameters(conexao(drive.path("ZolvanD.FDB"), true));
        mapas.SGDBZolvanD.connect();
        assentaDisco();
        c.CkParametro = false;
        c.CkCadastro = cadastro;
        c.CkCadMensal = mensal;
        memoriaDeInicio();
        const Cronometro cronometro(tempo);
        return converte();
    }

    // The rows of the data database's tables that `de` does not hold as
    // they are: those the last run wrote or changed, each once.
    QList<LinhasDaTabela> escritasDesde(const QString& de) {
        QStringList nomes;
        for (const TableSpec& t : schema::tables(schema::Database::Dados))
            nomes << t.name;
        const QList<LinhasDaTabela> depois = leTabelas(mapas.SGDBZolvanD, nomes);
        sql::Connection antes;
        antes.setParameters(conexao(de, true));
        antes.connect();
        QList<LinhasDaTabela> novas;
        for (const LinhasDaTabela& t : depois) {
            QSet<QString> havia;
            for (const QStringList& r : leTabelas(antes, {t.tabela}).value(0).linhas)
                havia.insert(chave(r));
            LinhasDaTabela n{t.tabela, t.colunas, {}};
            for (const QStringList& r : t.linhas)
                if (!havia.contains(chave(r))) n.linhas << r;
            if (!n.linhas.isEmpty()) novas << n;
        }
        return novas;
    }

    QString base() const { return drive.path("Base.FDB"); }
    QString cadastro() const { return drive.path("Cadastro.FDB"); }
    QString erros() const {
        return os::readLines(drive.path("Dados/ZvConv.ERR")).mid(0, 4).join(QLatin1Char('|'));
    }

  private:
    // The lines of the sample's file, copy by copy, company by company.
    QByteArray copiasDe(const QString& pasta, const QString& nome) const {
        const QStringList amostra = os::readLines(pasta + nome);
        QStringList empresas;
        for (const QString& l : amostra)
            if (!empresas.contains(l.left(4))) empresas << l.left(4);
        QStringList linhas;
        for (const QString& empresa : empresas)
            for (int k = 1; k <= copias_; ++k)
                for (const QString& l : amostra) {
                    if (!l.startsWith(empresa)) continue;
                    const QString copia = test::AmostraAmpliada::copiaDaLinha(nome, l, k);
                    if (!copia.isNull()) linhas << copia;
                }
        return os::encode1252(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }

    // A row as one text, NULL told apart from an empty text.
    static QString chave(const QStringList& r) {
        QString k;
        for (const QString& v : r)
            k += (v.isNull() ? QStringLiteral("\x01") : v) + QLatin1Char('\x1f');
        return k;
    }

    // The models: the parameter file converted into a new database with the
    // pay items and kinds of payroll, then the register file over that.
    void preparaBase() {
        const QString diferenca = dadosNovos(true);
        if (!diferenca.isEmpty()) throw std::runtime_error(diferenca.toStdString());
        test::incluiVerbasAmostra(mapas.SGDBZolvanD);
        schema::carregaLinhas(mapas.SGDBZolvanD, QStringLiteral(ZV_SAMPLES "/dados"),
                              schema::Database::Dados);
        c.CkParametro = true;
        c.CkCadastro = c.CkCadMensal = false;
        if (converte() < 0) throw std::runtime_error("the parameter file reported errors");
        guarda(base());
        Tempo tempo;
        if (converteSobre(base(), true, false, tempo) < 0)
            throw std::runtime_error("the register file reported errors");
        guarda(cadastro());
    }

    // The data database of the last run as the model `modelo`.
    void guarda(const QString& modelo) {
        mapas.DesconectarZolvanD();
        if (!QFile::copy(drive.path("ZolvanD.FDB"), modelo))
            throw std::runtime_error("cannot copy " + modelo.toStdString());
    }

    int copias_;
};

}  // namespace zv::bancada
