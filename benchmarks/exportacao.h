#pragma once

// The export files the writers' benchmarks convert, generated: lines of the
// parameter file (FpaTab.TXT) and of the employee register (FpaCad.TXT) as
// the DOS edition writes them, every special field filled, so that a run
// does all the work an office's file makes it do.

#include <QByteArray>
#include <QList>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "tests/support/testsupport.h"

namespace zv::bancada {

// A line of `largura` columns: the texts placed at their columns (counted
// from 1), blanks elsewhere, and the line end of the export files.
inline QByteArray linha(int largura, std::initializer_list<std::pair<int, QByteArray>> partes) {
    return test::emColunas(QByteArray(largura, ' '), partes) + "\r\n";
}

// A number as the export writes its codes: zeros in front, `largura` digits.
inline QByteArray numero(qint64 n, int largura) {
    return QByteArray::number(n).rightJustified(largura, '0');
}

// A company's register line in the parameter file (record 041): every
// field of the company and of its parameters filled.
inline QByteArray linhaEmpresa(int i) {
    const QByteArray codigo = numero(i, 4);
    return linha(350, {{1, "041"},
                       {4, codigo},
                       {8, "200603"},
                       {14, "EMPRESA " + codigo},
                       {44, "EMPRESA " + codigo + " COMERCIO E SERVICOS LTDA"},
                       {94, "RUA " + codigo},
                       {134, "100"},
                       {144, "CENTRO"},
                       {174, "SAO PAULO"},
                       {204, "SP"},
                       {206, "01310100"},
                       {214, "011 3222-1010"},
                       {229, "1"},
                       {230, "12345678000195"},
                       {258, "19980301"},
                       {266, "0001"},
                       {270, "01234"},
                       {275, "12345-6"},
                       {285, "P11152100507011503000100000100"},
                       {315, "0001"},
                       {319, codigo},
                       {323, "00150000S3550308"}});
}

// The parameter file of an office of N companies made of their register
// lines only: each line one company row and one row of its parameters.
inline QByteArray empresas(int quantas) {
    QByteArray texto;
    for (int i = 1; i <= quantas; ++i)
        texto += linhaEmpresa(i);
    return texto;
}

// The parameter file of an office of N companies: per company its register
// line, a line of descriptions and `departamentos` departments (levels 0010,
// 0020, ...) with their parameters and a description.
inline QByteArray parametros(int empresas, int departamentos) {
    QByteArray texto;
    for (int i = 1; i <= empresas; ++i) {
        const QByteArray codigo = numero(i, 4);
        texto += linhaEmpresa(i);
        texto +=
            linha(350, {{1, "042"}, {4, codigo}, {8, "MATRIZ"}, {58, "ABERTA DE SEGUNDA A SEXTA"}});
        for (int d = 1; d <= departamentos; ++d) {
            const QByteArray nivel = numero(d * 10, 4);
            texto += linha(350, {{1, "06"},
                                 {3, codigo},
                                 {7, nivel},
                                 {11, "200603"},
                                 {17, "DEPARTAMENTO " + nivel},
                                 {47, "DEPARTAMENTO " + codigo + "/" + nivel},
                                 {97, "RUA " + codigo},
                                 {137, "1"},
                                 {138, "12345678000195"},
                                 {166, "011 3222-1011"},
                                 {181, "01310100"},
                                 {189, "1551     2T2100507011503000100000001"},
                                 {225, "DEPARTAMENTO " + codigo + "/" + nivel}});
        }
    }
    return texto;
}

// The company of the f-th (from 0) of `funcionarios` employees spread over
// `empresas` companies: the export lists each company's employees together.
inline QByteArray empresaDoFuncionario(int f, int funcionarios, int empresas) {
    return numero(qint64(f) * empresas / funcionarios + 1, 4);
}

// The register of N employees spread over `empresas` companies: per employee
// the register line (the register row and its contract, function, salary and
// location histories; function AUX01, which the data database must hold) and
// one dependant.
inline QByteArray funcionarios(int quantos, int empresas) {
    QByteArray texto;
    for (int f = 0; f < quantos; ++f) {
        const QByteArray emp = empresaDoFuncionario(f, quantos, empresas), cad = numero(f + 1, 7);
        texto += linha(160, {{1, emp},
                             {5, cad},
                             {22, "02"},
                             {24, "FUNCIONARIO " + cad},
                             {64, "19800101"},
                             {72, "F"},
                             {73, "20050201"},
                             {81, "00000000"},
                             {89, "00"},
                             {110, "S1111 "},
                             {116, "11"},
                             {118, "4400"},
                             {122, "0012"},
                             {126, "AUX01"},
                             {136, "1"},
                             {137, numero(1000000000 + f, 12)},
                             {149, "00010002"}});
        texto += linha(160, {{1, emp},
                             {5, cad},
                             {12, "0001"},
                             {22, "05"},
                             {24, "FILHO " + cad},
                             {64, "2"},
                             {65, "20100101"},
                             {73, "M"},
                             {74, "20240101"}});
    }
    return texto;
}

// The monthly file of the same employees: per employee twelve lines of
// 2008, each with a new salary (a new salary history row each).
inline QByteArray mensais(int quantos, int empresas) {
    QByteArray texto;
    for (int f = 0; f < quantos; ++f) {
        const QByteArray emp = empresaDoFuncionario(f, quantos, empresas), cad = numero(f + 1, 7);
        for (int m = 1; m <= 12; ++m)
            texto += linha(160, {{1, emp},
                                 {5, cad},
                                 {16, "2008" + numero(m, 2)},
                                 {22, "51"},
                                 {24, "01"},
                                 {26, "AUX01"},
                                 {36, "1"},
                                 {37, numero(1000000000 + f + m * 1000000, 12)},
                                 {49, "00010002"}});
    }
    return texto;
}

// The lines of a file in company order, the companies taking turns every
// `bloco` lines instead, as in an export appended to another or a file
// merged by hand: each company's lines keep their order.
inline QByteArray alternadas(const QByteArray& texto, int bloco) {
    QList<QList<QByteArray>> porEmpresa;
    QList<QByteArray> empresas;
    for (const QByteArray& l : texto.split('\n')) {
        if (l.isEmpty()) continue;
        const QByteArray empresa = l.left(4);
        qsizetype i = empresas.indexOf(empresa);
        if (i < 0) {
            i = empresas.size();
            empresas << empresa;
            porEmpresa << QList<QByteArray>();
        }
        porEmpresa[i] << l + '\n';
    }
    qsizetype maior = 0;
    for (const QList<QByteArray>& linhas : porEmpresa)
        maior = std::max(maior, linhas.size());
    QByteArray saida;
    for (qsizetype inicio = 0; inicio < maior; inicio += bloco)
        for (const QList<QByteArray>& linhas : porEmpresa)
            for (qsizetype k = inicio; k < inicio + bloco && k < linhas.size(); ++k)
                saida += linhas[k];
    return saida;
}

}  // namespace zv::bancada
