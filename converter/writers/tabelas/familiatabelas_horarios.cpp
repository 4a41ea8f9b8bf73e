// The special fields of the work schedules (ZVTHOR: hour totals, day
// descriptions, clock times) and of the salary steps' amounts (ZVTSAL2).
#include "converter/engine/conversoes.h"
#include "converter/writers/tabelas/familiatabelas.h"
#include "converter/writers/tabelas/regrastabelas.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

namespace tabelas {

namespace {

// The weekdays of a day description, in the order they are told: a day is
// named when the text holds any of its marks (upper case, as the DOS
// edition writes them).
struct DiaSemana {
    QStringList marcas;
    const char* sigla;
};
const DiaSemana kDias[] = {
    {{"SEG", "UNDA"}, "SEG"},       {{"TER"}, "TER"},
    {{"QUA", "RTA"}, "QUA"},        {{"QUI", "NTA"}, "QUI"},
    {{"SEX", "STA", "XTA"}, "SEX"}, {{"SAB", "ADO"}, "SAB"},
    {{"DOM", "NGO"}, "DOM"},
};

}  // namespace

// Two days read "SEG a SEX"; more read "SEG, QUA e SEX": the days between
// two named days are not filled in.
QString Identifica_Horario(const QString& texto) {
    QStringList dias;
    for (const DiaSemana& d : kDias)
        for (const QString& marca : d.marcas)
            if (texto.contains(marca)) {
                dias << QLatin1String(d.sigla);
                break;
            }
    if (dias.isEmpty()) return texto;
    if (dias.size() == 1) return dias.first();
    if (dias.size() == 2) return dias[0] + QStringLiteral(" a ") + dias[1];
    return dias.mid(0, dias.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") +
           dias.last();
}

// A group is a digit and the digits and colons that follow it; other
// characters part the groups. Groups after the fourth are dropped.
QStringList Identifica_Horas(const QString& texto) {
    QStringList partes(4);
    int grupo = -1;
    bool dentro = false;
    for (const QChar c : texto) {
        const bool digito = isDigit(c);
        if (digito && !dentro) {
            ++grupo;
            dentro = true;
        } else if (!digito && c != u':') {
            dentro = false;
            continue;
        } else if (!dentro) {
            continue;  // a colon outside a group
        }
        if (grupo < 4) partes[grupo] += c;
    }
    for (QString& p : partes)
        p = Formata_Horas(p);
    return partes;
}

QString valorSalario(const QString& campo, const QString& TIPSAL) {
    return Formata_Numero(Recebe_Valor(campo, 6), TIPSAL == Sigla("1") ? 2 : 5);
}

}  // namespace tabelas

void FamiliaTabelas::Trata_ZVTHOR(const QString& tabela, const QString& campo) {
    QString& lido = e_.Campo_Lido;
    if (campo == Sigla("HORDIA") || campo == Sigla("HORSEM") || campo == Sigla("HORMES") ||
        campo == Sigla("HORNOT")) {
        // Decimal hours with two implied decimals, as hours and minutes.
        lido = Multiplica_Horas(Recebe_Valor(lido, 2), QStringLiteral("1:00"));
        escreveNumeroTabela(tabela, campo, lido);
    } else if (campo == Sigla("IDENT1") || campo == Sigla("IDENT2")) {
        e_.Parte1 = tabelas::Identifica_Horario(lido);
        escreve(tabela, campo, e_.Parte1);
    } else if (campo == Sigla("ENTR11") || campo == Sigla("ENTR12")) {
        const QStringList horas = tabelas::Identifica_Horas(lido);
        e_.Parte1 = horas[0];
        e_.Parte2 = horas[1];
        e_.Parte3 = horas[2];
        e_.Parte4 = horas[3];
        const QString linha = campo.right(1);
        escreve(tabela, QStringLiteral("ENTR1") + linha, e_.Parte1);
        escreve(tabela, QStringLiteral("SAID1") + linha, e_.Parte2);
        escreve(tabela, QStringLiteral("ENTR2") + linha, e_.Parte3);
        escreve(tabela, QStringLiteral("SAID2") + linha, e_.Parte4);
    } else {
        return;
    }
    e_.Campo_Tratado = true;
}

// VALSAL reads the step type the row holds as this field is reached.
void FamiliaTabelas::Trata_ZVTSAL2(const QString& tabela, const QString& campo) {
    if (campo != Sigla("VALSAL")) return;
    e_.Campo_Lido = tabelas::valorSalario(e_.Campo_Lido, texto(tabela, QStringLiteral("TIPSAL")));
    escreveNumeroTabela(tabela, campo, e_.Campo_Lido);
    e_.Campo_Tratado = true;
}

}  // namespace zv
