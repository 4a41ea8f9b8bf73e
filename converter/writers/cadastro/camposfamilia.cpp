// Column rules of the dependants (ZVCDEP), vacation periods (ZVCFER), leaves
// (ZVCAFA), the address (ZVCEND), birth data (ZVCNAT) and experience
// periods (ZVCEXP).
#include <QDate>

#include "converter/engine/conversoes.h"
#include "converter/writers/cadastro/camposcadastro.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv::cadastro {

namespace {

void data(Campo& c) {
    c.data();
}

void valor2(Campo& c) {
    c.valor(2, 2);
}

// ---- dependants ----

// The family-allowance and income-tax types of a dependant, from the
// kinship code as the DOS edition wrote it (the translated code may be
// anything); the first row that names the code decides.
struct TiposDependente {
    const char* codigos;
    const char* salarioFamilia;
    const char* impostoRenda;
};
const TiposDependente kParentescos[] = {
    {"2F", "1", "1"},       {"8A", "2", "2"}, {"6S", "2", "0"},
    {"3D7I4M5P", "0", "2"}, {"X", "1", "0"},  {"Y", "0", "1"},
};

void parentesco(Campo& c) {
    c.trata();
    c.escreve(QStringLiteral("CODVIN"), c.valor());
    const QString bruto = c.e.Campo_Bruto.trimmed();
    QString sf = QStringLiteral("1"), ir = QStringLiteral("1");  // any other code
    for (const TiposDependente& t : kParentescos) {
        if (bruto.size() == 1 && QLatin1String(t.codigos).contains(bruto.at(0))) {
            sf = QLatin1String(t.salarioFamilia);
            ir = QLatin1String(t.impostoRenda);
            break;
        }
    }
    c.escreve(QStringLiteral("TIPOSF"), sf);
    c.escreve(QStringLiteral("TIPOIR"), ir);
}

// The end of the family allowance also ends the income-tax dependency seven
// years later (29 February gives 28 February).
void fimSalarioFamilia(Campo& c) {
    c.data();
    if (Data_Zerada(c.valor())) return;
    const QDate fim = dataDe(c.valor());
    if (fim.isValid()) c.sempre(QStringLiteral("DTBXIR"), textoDe(fim.addYears(7)));
}

// ---- vacation periods ----

// The accrual period yyyymm as yyyy-mm; none is "0000-00".
void periodoCalculo(Campo& c) {
    QString periodo = c.valor();
    if (periodo.isEmpty() || periodo == Sigla("00") || periodo < QStringLiteral("000000") ||
        periodo.size() < 6)
        periodo = QStringLiteral("000000");
    c.e.Campo_Convertido = periodo.left(4) + u'-' + periodo.mid(4, 2);
    c.escreve(QStringLiteral("PERCAL"), c.e.Campo_Convertido);
    c.trata();
}

// A rest that has started is taken.
void inicioGozo(Campo& c) {
    c.data();
    const QString data = c.valor();
    const bool semData = data.mid(6, 4) + u'-' + data.mid(3, 2) == Sigla("0000-00");
    c.escreve(QStringLiteral("SITUAC"),
              semData ? QStringLiteral("A Gozar") : QStringLiteral("Já Gozadas"));
}

// The employee is back the day after the rest ends.
void fimGozo(Campo& c) {
    c.data();
    if (!Data_Zerada(c.valor())) c.sempre(QStringLiteral("DATRET"), Soma_Dias(c.valor(), 1));
}

// ---- leaves ----

// The RAIS reason refines the situation: 22 with reason 20 is 23, 24 with
// reason 40 is 25.
void motivoRais(Campo& c) {
    const QString situacao = c.texto(QStringLiteral("CODSIT"));
    if (situacao == Sigla("22") && c.valor() == Sigla("20"))
        c.sempre(QStringLiteral("CODSIT"), QStringLiteral("23"));
    else if (situacao == Sigla("24") && c.valor() == Sigla("40"))
        c.sempre(QStringLiteral("CODSIT"), QStringLiteral("25"));
}

// ---- addresses ----

void telefone(Campo& c) {
    Trata_TELEFO(c.e);
    c.escreve(QStringLiteral("NUMDDD"), c.e.Parte1);
    c.escreve(QStringLiteral("TELEFO"), c.e.Parte2);
    c.trata();
}

void cep(Campo& c) {
    Trata_NUMCEP(c.e);
    c.escreve(QStringLiteral("NUMCEP"), c.e.Numero_CEP);
    c.escreve(QStringLiteral("CMPCEP"), c.e.Complemento_CEP);
    c.trata();
}

// A parent's name makes the parent Brazilian ("10") unless told otherwise.
void nomePai(Campo& c) {
    if (!c.valor().isEmpty()) c.sempre(QStringLiteral("NACPAI"), QStringLiteral("10"));
    c.sempre(QStringLiteral("NOMPAI"), c.valor());
    c.trata();
}

void nomeMae(Campo& c) {
    if (!c.valor().isEmpty()) c.sempre(QStringLiteral("NACMAE"), QStringLiteral("10"));
    c.sempre(QStringLiteral("NOMMAE"), c.valor());
    c.trata();
}

}  // namespace

QList<RegraColuna> regrasFamilia() {
    QList<RegraColuna> regras = {
        {"ZVCDEP", "CODVIN", parentesco},
        {"ZVCDEP", "DATNAS", data},
        {"ZVCDEP", "DATENT", data},
        {"ZVCDEP", "DTBXIR", data},
        {"ZVCDEP", "DTBXSF", fimSalarioFamilia},

        {"ZVCFER", "PERCAL", periodoCalculo},
        {"ZVCFER", "INIGOZ", inicioGozo},
        {"ZVCFER", "FINGOZ", fimGozo},

        {"ZVCAFA", "DATINI", data},
        {"ZVCAFA", "DATFIN", data},
        {"ZVCAFA", "RAIAFA", motivoRais},

        {"ZVCEND", "TELEFO", telefone},
        {"ZVCEND", "NUMCEP", cep},
        {"ZVCNAT", "NUMCEP", cep},
        {"ZVCNAT", "NOMPAI", nomePai},
        {"ZVCNAT", "NOMMAE", nomeMae},

        {"ZVCEXP", "DATINI", data},
        {"ZVCEXP", "DATFIN", data},
    };
    for (const char* coluna : {"INIAQU", "FINAQU", "INIABO", "FINABO", "INILIC", "FINLIC", "DATAVI",
                               "SOLABO", "DATPAG", "PREINI", "PREFIN", "VCTFER"})
        regras << RegraColuna{"ZVCFER", coluna, data};
    for (const char* coluna :
         {"DIAFER", "DIAABO", "DIAGOZ", "DIALIC", "NUMFAL", "MEDHRS", "MEDVAL"})
        regras << RegraColuna{"ZVCFER", coluna, valor2};
    return regras;
}

}  // namespace zv::cadastro
