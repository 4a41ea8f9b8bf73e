#pragma once

// The work group TAVRINDADOS renumbers companies and employees while it
// converts: employee codes that carry their company in their digits,
// companies the Windows edition splits, service takers that became
// companies. These are the rules as pure functions; the movement writers
// apply them to the line being converted.
#include <QString>
#include <QStringList>

namespace zv::renumeracao {

struct Codigos {
    QString empresa;   // 4 digits
    QString cadastro;  // the employee as read, at most 10 characters
    bool operator==(const Codigos&) const = default;
};

// The company and employee of a line after the renumbering of the employee
// code (the company already translated, the employee zero-filled to 7).
Codigos renumeraCadastro(const QString& empresa, const QString& cadastro);

// The company a social-security row of the company and service taker goes
// to; the service taker is then none ("0000").
QString empresaGps(const QString& empresa, const QString& tomador);

// The companies that get a copy of a payroll master of the company, in
// order; none for a company that is not split.
QStringList copiasFolha(const QString& empresa);

}  // namespace zv::renumeracao
