#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "platform/os/textfile.h"

namespace zv::test {

// The sample's export files grown into those of a larger office, for runs
// that must last long enough to be interrupted: each file holds the sample's
// own lines, then `copias` copies of its lines of one company or employee
// under new codes, in the sample's order:
// - "FpaTab.TXT": company 0001's register and description for the companies
//   0101, 0102, ..., and organisation table 0001 with its levels for the
//   tables 0101, 0102, ...;
// - "FpaCad.TXT", "FpaCds.TXT", "FpaMov.TXT": every employee's lines, the
//   employee "0000nnn" of copy k becoming k * 1000 + nnn (so copy 1 brings
//   0001101 for 0000101), in the same company;
// - "FpaDig.TXT": the keyed-in lines (record 50), each entry's employee
//   renumbered the same way.
// Lines of a whole company (payroll masters, social-security forms, the
// company-wide fixed items of "9999999") stay once: they have no copy.
class AmostraAmpliada {
  public:
    // Writes the five files into the folder.
    static void escreve(const QString& pasta, int copias) {
        for (const char* nome :
             {"FpaTab.TXT", "FpaCad.TXT", "FpaCds.TXT", "FpaDig.TXT", "FpaMov.TXT"}) {
            const QString arquivo = QString::fromLatin1(nome);
            const QStringList amostra =
                os::readLines(QStringLiteral(ZV_SAMPLES "/exportacao/") + arquivo);
            QStringList linhas = amostra;
            for (int k = 1; k <= copias; ++k)
                for (const QString& l : amostra) {
                    const QString copia = copiaDaLinha(arquivo, l, k);
                    if (!copia.isNull()) linhas << copia;
                }
            QFile f(pasta + QLatin1Char('/') + arquivo);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                f.write(os::encode1252(linhas.join(QStringLiteral("\r\n")) +
                                       QStringLiteral("\r\n"))) < 0)
                throw std::runtime_error("cannot write " + f.fileName().toStdString());
        }
    }

    // The line of copy k of the file named `arquivo`, or a null text when
    // the line has no copy.
    static QString copiaDaLinha(const QString& arquivo, QString l, int k) {
        if (arquivo == QLatin1String("FpaTab.TXT")) {
            // Company register (041, 042): company at 4-7; organisation
            // table (05) and its levels (06 to 10): table at 3-6.
            const QString registro = l.left(2);
            const int coluna = registro == QLatin1String("04")                       ? 3
                               : registro >= QLatin1String("05") && registro <= "10" ? 2
                                                                                     : -1;
            if (coluna < 0 || l.mid(coluna, 4) != QLatin1String("0001")) return {};
            return l.replace(coluna, 4, QStringLiteral("%1").arg(100 + k, 4, 10, QLatin1Char('0')));
        }
        if (arquivo == QLatin1String("FpaDig.TXT")) {
            if (l.mid(14, 2) != QLatin1String("50") || l.startsWith(QLatin1String("32")) ||
                l.startsWith(QLatin1String("34")))
                return {};
            for (int o = 25; o + 7 <= l.size(); o += 62)
                l.replace(o, 7, empregado(l.mid(o, 7), k));
            return l;
        }
        const QString codigo = l.mid(4, 7);
        if (codigo == QLatin1String("0000000") || codigo == QLatin1String("9999999")) return {};
        return l.replace(4, 7, empregado(codigo, k));
    }

  private:
    static QString empregado(const QString& codigo, int k) {
        bool numero = false;
        const int n = codigo.toInt(&numero);
        if (!numero || n == 0 || n >= 1000) return codigo;  // blank or not an employee's
        return QStringLiteral("%1").arg(k * 1000 + n, 7, 10, QLatin1Char('0'));
    }
};

}  // namespace zv::test
