#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace zv::sql {

// The parameter list of a connection: "name=value" lines as a connection file
// holds them. Names are matched without regard to case; the first line of a
// name wins.
class ParameterList {
  public:
    ParameterList() = default;
    explicit ParameterList(const QStringList& lines) : lines_(lines) {}

    const QStringList& lines() const { return lines_; }
    QString value(const QString& name) const;  // empty when absent
    bool contains(const QString& name) const;
    int indexOf(const QString& name) const;  // -1 when absent

  private:
    QStringList lines_;
};

// Splits a "name=value" line at its first "=" (no "=": the whole line is the name).
void splitParameterLine(const QString& line, QString& name, QString& value);

// One named parameter of a statement; a null value binds NULL.
struct Param {
    QString name;
    QString value;
};
using Params = QList<Param>;

// Values bound by position: one for each parameter of a statement, in the
// order the parameters stand in its text, whatever their names; a null value
// binds NULL. One list, or two laid end to end (an UPDATE binds a row's new
// values, then the values that find the row), neither of them copied: the
// lists must outlive the call they are given to.
class Values {
  public:
    Values() = default;
    Values(const QStringList& values) : first_(&values) {}  // NOLINT: a list is its values
    Values(const QStringList& first, const QStringList& second)
        : first_(&first), second_(&second) {}

    qsizetype size() const {
        return (first_ ? first_->size() : 0) + (second_ ? second_->size() : 0);
    }
    const QString& operator[](qsizetype i) const {
        const qsizetype n = first_ ? first_->size() : 0;
        return i < n ? (*first_)[i] : (*second_)[i - n];
    }

  private:
    const QStringList* first_ = nullptr;
    const QStringList* second_ = nullptr;
};

// A command text whose named parameters (":name") became "?" marks, with the
// names in the order of the marks and where each stood in the command.
struct ParsedCommand {
    QString text;
    QStringList names;
    QList<qsizetype> at;
};
ParsedCommand parseNamedParameters(const QString& command);

// The command with some of its named parameters as "CAST(:name AS VARCHAR(n))":
// widths maps a mark's index to its n. Such a parameter takes a value longer
// than the column it is compared with, and the comparison sees it whole.
QString widenParameters(const QString& command, const ParsedCommand& parsed,
                        const QList<std::pair<int, int>>& widths);

}  // namespace zv::sql
