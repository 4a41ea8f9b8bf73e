/*
 * Builds the Operation closures that ViewDef::operations maps to access codes. It also builds the
 * SelectBuilder closures that turn the call's key values into a command text and its bound
 * parameters. Each Operation gets an Access holding the View, the key values and the answer, and
 * acts on the view's ClientDataSet. It then either sets an explicit answer, calls plain() for the
 * view's default answer, or leaves the answer as the caller passed it. addStandard installs the
 * common codes with a Style's variants, and inForce and reselectInForce share positionInForce for
 * the year-month search.
 */
#include "database/operations.h"

#include "database/view.h"
#include "general/messages.h"
#include "platform/dataset/provider.h"

namespace zv::op {

const QList<int> kStandard = {acesso::Localiza, acesso::Posta,   acesso::IncluiComChave,
                              acesso::Exclui,   acesso::Desfaz,  acesso::Edita,
                              acesso::Cancela,  acesso::Proximo, acesso::Anterior,
                              acesso::Primeiro, acesso::Ultimo,  acesso::TestaModificado};

namespace {

// This is true while a row is being edited or inserted; post relies on it so that it never posts
// from browse state.
bool editing(const ds::ClientDataSet& d) {
    return d.state() == ds::State::Edit || d.state() == ds::State::Insert;
}

}  // namespace

bool currentHas(View& v, const QStringList& columns, const QStringList& values) {
    if (!v.data().active() || v.data().isEmpty()) return false;
    // A value missing from values reads as an empty QString, so it matches only a column whose
    // text is empty; values beyond the columns are ignored.
    for (int i = 0; i < columns.size(); ++i)
        if (v.text(columns[i]) != values.value(i)) return false;
    return true;
}

void addStandard(ViewDef& def, const Style& s, const QList<int>& codes) {
    for (int code : codes) {
        Operation op;
        switch (code) {
            case acesso::Localiza:
                op = locate(s.cancelInLocate);
                break;
            case acesso::Posta:
                op = post();
                break;
            case acesso::IncluiComChave:
                op = insertWithKey();
                break;
            case acesso::Exclui:
                op = remove();
                break;
            case acesso::Desfaz:
                op = undo(s.undo);
                break;
            case acesso::Edita:
                op = edit();
                break;
            case acesso::Cancela:
                op = cancel();
                break;
            case acesso::Proximo:
                op = next(s.step, s.cancelInMoves);
                break;
            case acesso::Anterior:
                op = prior(s.step, s.cancelInMoves);
                break;
            case acesso::Primeiro:
                op = first(s.ends, s.cancelInMoves);
                break;
            case acesso::Ultimo:
                op = last(s.ends, s.cancelInMoves);
                break;
            case acesso::TestaModificado:
                op = modifiedTest();
                break;
            default:
                continue;
        }
        // A code without a case reaches default and is skipped by continue, leaving any entry
        // already in def.operations untouched. A handled code replaces whatever the view had under
        // that code.
        def.operations[code] = op;
    }
}

Operation locate(bool cancelPending, int count) {
    // The key columns named as locate takes them, worked out again only when
    // the view's keys are others than last time.
    return [cancelPending, count, chaves = QStringList(), nomes = QString(),
            colunas = qsizetype(0)](Access& a) mutable {
        ds::ClientDataSet& d = a.view.data();
        if (cancelPending) d.cancel();
        const QStringList& keys = a.view.def().keys;
        // A null nomes marks the first call of this Operation; the captures are mutable and
        // persist from call to call.
        if (nomes.isNull() || keys != chaves) {
            const QStringList columns = count < 0 ? keys : keys.mid(0, count);
            chaves = keys;
            nomes = columns.join(QLatin1Char(';'));
            colunas = columns.size();
        }
        // Values beyond the located columns are dropped, so with count 2 and three values only the
        // first two are passed. The answer is locate's found flag. With keys CODEMP and NOMINT and
        // count -1, nomes is "CODEMP;NOMINT".
        a.answer(d.locate(nomes, a.keys.size() <= colunas ? a.keys : a.keys.mid(0, colunas)));
    };
}

Operation post() {
    return [](Access& a) {
        ds::ClientDataSet& d = a.view.data();
        // A browse row or an unchanged row is left alone, and plain() still sets the answer either
        // way.
        if (editing(d) && d.modified()) d.post();
        a.plain();
    };
}

Operation insertWithColumns(const QStringList& columns) {
    return [columns](Access& a) {
        ds::ClientDataSet& d = a.view.data();
        // Any pending row is dropped before the insert. The call's values then fill the columns by
        // position, so column i takes a.key(i).
        d.cancel();
        d.insert();
        for (int i = 0; i < columns.size(); ++i)
            a.view.setText(columns[i], a.key(i));
        a.plain();
    };
}

Operation insertWithKey(int count) {
    return [count](Access& a) {
        const QStringList& keys = a.view.def().keys;
        // The columns are chosen on each call from the view's current keys; the insertWithColumns
        // closure is then built and run at once.
        insertWithColumns(count < 0 ? keys : keys.mid(0, count))(a);
    };
}

Operation remove() {
    return [](Access& a) {
        a.view.data().remove();
        a.plain();
    };
}

Operation undo(Undo variant) {
    return [variant](Access& a) {
        ds::ClientDataSet& d = a.view.data();
        // CancelInsertElseDelete drops a new row but deletes a stored one. The other variant
        // deletes only in Edit state and otherwise cancels, which drops an insert and leaves a
        // browse row in place.
        if (variant == Undo::CancelInsertElseDelete) {
            if (d.state() == ds::State::Insert)
                d.cancel();
            else
                d.remove();
        } else {
            if (d.state() == ds::State::Edit)
                d.remove();
            else
                d.cancel();
        }
        a.plain();
    };
}

Operation edit() {
    return [](Access& a) {
        a.view.data().edit();
        a.plain();
    };
}

Operation cancel() {
    return [](Access& a) {
        a.view.data().cancel();
        a.plain();
    };
}

Operation next(Step variant, bool cancelPending) {
    return [=](Access& a) {
        ds::ClientDataSet& d = a.view.data();
        if (cancelPending) d.cancel();
        // StepThenTest always moves and answers whether it is still inside the rows. TestThenStep
        // moves only when not at eof, then answers true. At eof it sets no answer at all.
        if (variant == Step::StepThenTest) {
            d.next();
            a.answer(!d.eof());
        } else if (!d.eof()) {
            d.next();
            a.answer(true);
        }
    };
}

Operation prior(Step variant, bool cancelPending) {
    return [=](Access& a) {
        ds::ClientDataSet& d = a.view.data();
        if (cancelPending) d.cancel();
        // This mirrors next, using bof and prior in place of eof and next.
        if (variant == Step::StepThenTest) {
            d.prior();
            a.answer(!d.bof());
        } else if (!d.bof()) {
            d.prior();
            a.answer(true);
        }
    };
}

namespace {
Operation end(bool toFirst, Ends variant, bool cancelPending) {
    return [=](Access& a) {
        ds::ClientDataSet& d = a.view.data();
        if (cancelPending) d.cancel();
        // Guarded answers false on an empty dataset without moving, and answers true after the
        // move. Plain always moves and gives plain()'s answer.
        if (variant == Ends::Guarded && d.isEmpty()) {
            a.answer(false);
            return;
        }
        if (toFirst)
            d.first();
        else
            d.last();
        if (variant == Ends::Guarded)
            a.answer(true);
        else
            a.plain();
    };
}
}  // namespace

Operation first(Ends variant, bool cancelPending) {
    return end(true, variant, cancelPending);
}
Operation last(Ends variant, bool cancelPending) {
    return end(false, variant, cancelPending);
}

Operation modifiedTest() {
    return [](Access& a) { a.answer(a.view.data().modified()); };
}

Operation requery(SelectBuilder select, Answer answer, Position position) {
    return [=](Access& a) {
        sql::Params params;
        const QString text = select(a.keys, params);
        a.view.requery(text, params);
        ds::ClientDataSet& d = a.view.data();
        if (position == Position::Last)
            d.last();
        else
            d.first();
        // params starts empty on each call and is filled by the builder. Leave sets no answer, and
        // NotFoundIfEmpty answers false when the new selection has no rows.
        if (answer == Answer::Ok)
            a.answer(true);
        else if (answer == Answer::NotFoundIfEmpty)
            a.answer(!d.isEmpty());
    };
}

Operation defaultSelection(Answer answer) {
    return [answer](Access& a) {
        // The default command text replaces any restriction through View::requery with no
        // parameters. Only Answer::Ok sets an answer here.
        a.view.requery(a.view.def().command);
        a.view.data().first();
        if (answer == Answer::Ok) a.answer(true);
    };
}

Operation wholeSelection(SelectBuilder restrict) {
    return [restrict](Access& a) {
        if (restrict) {
            sql::Params params;
            const QString text = restrict(a.keys, params);
            a.view.requery(text, params);
        }
        ds::ClientDataSet& d = a.view.data();
        d.first();
        // Deleting at the current row until isEmpty holds removes every row of the selection. With
        // no builder, the rows already in memory are the ones deleted.
        while (!d.isEmpty())
            d.remove();
        a.plain();
    };
}

Operation message(const QString& text) {
    return [text](Access& a) {
        Mostra_Aviso(text, QStringLiteral("S"));
        a.answer(true);
    };
}

namespace {

// Steps 2 to 5 of the row in force: the year-month column is ANOMES (the last
// key column when the key has none); the columns before it lead the nearest
// key search, the columns after it take no part.
void positionInForce(Access& a, const QStringList& compared) {
    ds::ClientDataSet& d = a.view.data();
    const QStringList& keys = a.view.def().keys;
    int at = keys.indexOf(QStringLiteral("ANOMES"));
    // Without an ANOMES key column the last key column serves. In either case at also bounds the
    // leading values used in the nearest search.
    if (at < 0) at = keys.size() - 1;
    const QString anomesColumn = keys[at];
    const QString anomes = a.key(at);
    QStringList wanted;  // the compared columns' values
    // wanted[i] is the call's value at compared[i]'s position in the view's keys.
    for (const QString& c : compared)
        wanted << a.key(keys.indexOf(c));

    // A current row that already has the wanted values and the same year-month answers OK without
    // searching.
    if (currentHas(a.view, compared, wanted) && a.view.text(anomesColumn) == anomes) {
        a.answer(true);
        return;
    }
    // Searches on the key values up to and including the year-month. With keys CODEMP, ANOMES and
    // SEQ, at is 1 and only the first two values are searched.
    d.findNearest(a.keys.mid(0, at + 1));
    if (d.isEmpty()) {
        a.answer(false);
        return;
    }
    // Compared columns in order: the first that differs decides.
    int diff = 0;
    for (int i = 0; i < compared.size() && diff == 0; ++i)
        diff = QString::compare(a.view.text(compared[i]), wanted[i]);
    // Greater compared values mean the search passed the wanted key, so the prior row is tried.
    // Equal values with a later year-month step back to the row before. If that row does not
    // belong to the wanted key, the cursor returns. Smaller compared values stay put, and the
    // final currentHas decides the answer.
    if (diff > 0) {
        d.prior();
    } else if (diff == 0 && QString::compare(a.view.text(anomesColumn), anomes) > 0) {
        d.prior();
        if (!currentHas(a.view, compared, wanted)) d.next();
    }
    a.answer(currentHas(a.view, compared, wanted));
}

}  // namespace

Operation inForce(const QStringList& compared, bool cancelPending) {
    return [=](Access& a) {
        if (cancelPending) a.view.data().cancel();
        positionInForce(a, compared);
    };
}

Operation reselectInForce(const QString& column, SelectBuilder select,
                          const QStringList& compared) {
    return [=](Access& a) {
        ds::ClientDataSet& d = a.view.data();
        d.cancel();
        const QString wanted = a.key(a.view.def().keys.indexOf(column));
        // Re-query only when the loaded rows cannot hold the wanted value: the view is closed,
        // empty, or its current row's column differs. Otherwise positioning works on the rows
        // already in memory.
        if (!d.active() || d.isEmpty() || a.view.text(column) != wanted) {
            sql::Params params;
            const QString text = select(a.keys, params);
            a.view.requery(text, params);
            d.first();
        }
        positionInForce(a, compared);
    };
}

Operation nearestKey(int columns, bool cancelPending) {
    return [=](Access& a) {
        ds::ClientDataSet& d = a.view.data();
        if (cancelPending) d.cancel();
        const QStringList values = a.keys.mid(0, columns);
        d.findNearest(values);
        // The check uses the first columns key names with the same values, so a nearest row that
        // differs in any of them answers not found.
        a.answer(currentHas(a.view, a.view.def().keys.mid(0, columns), values));
    };
}

Operation exactKey(int columns) {
    return [=](Access& a) {
        ds::ClientDataSet& d = a.view.data();
        d.cancel();
        const QStringList names = a.view.def().keys.mid(0, columns);
        const QStringList values = a.keys.mid(0, columns);
        // Unlike nearestKey, this always cancels first. It also skips the search when the current
        // row already matches, so the cursor stays where it is.
        if (currentHas(a.view, names, values)) {
            a.answer(true);
            return;
        }
        d.findNearest(values);
        a.answer(currentHas(a.view, names, values));
    };
}

Operation restrictInForce(SelectBuilder select, int fallbackArg, bool cancelPending) {
    return [=](Access& a) {
        if (cancelPending) a.view.data().cancel();
        sql::Params params;
        a.view.requery(select(a.keys, params), params);
        ds::ClientDataSet& d = a.view.data();
        if (!d.isEmpty()) {
            // The last row of the restricted selection is taken as the one in force.
            d.last();
            a.answer(true);
            return;
        }
        if (fallbackArg < 0) {
            a.answer(false);
            return;
        }
        // The retry pads the keys with empty values up to fallbackArg and puts "999999" there. For
        // example, fallbackArg 2 with two keys appends one empty value, then sets index 2. params
        // is cleared so that the first query's bindings are not passed again.
        QStringList every = a.keys;
        while (every.size() <= fallbackArg)
            every << QString();
        every[fallbackArg] = QStringLiteral("999999");
        params.clear();
        a.view.requery(select(every, params), params);
        d.first();
        a.answer(!d.isEmpty());
    };
}

SelectBuilder select(const QString& table, const QList<Cond>& conds, const QString& order) {
    return [=](const QStringList& keys, sql::Params& params) {
        QStringList where;
        for (const Cond& c : conds) {
            QString value = keys.value(c.arg);
            if (value.isNull()) value = QLatin1String("");  // an empty value compares as empty text
            // An optional condition with an empty value, and a condition whose value equals its
            // zero code, are both left out of the Where.
            if (c.optional && value.isEmpty()) continue;
            if (!c.zero.isEmpty() && value == c.zero) continue;
            // Parameters are named after the key argument, so two conditions on one argument, such
            // as a >= and a <= range, share one k1 parameter. The loop below binds it only once.
            const QString name = QStringLiteral("k%1").arg(c.arg);
            where << ds::quoteIdentifier(c.column) + c.comparison + QLatin1Char(':') + name;
            bool bound = false;
            for (const sql::Param& p : params)
                bound = bound || p.name == name;
            if (!bound) params << sql::Param{name, value};
        }
        // With no conditions left, the text has no Where. Conds {CODEMP, 0} with key "01" give a
        // Where of the quoted column, "=" and ":k0", with k0 bound to "01".
        QString text = QStringLiteral("Select * from ") + table;
        if (!where.isEmpty())
            text += QStringLiteral(" Where ") + where.join(QStringLiteral(" And "));
        if (!order.isEmpty()) text += QStringLiteral(" Order By ") + order;
        return text;
    };
}

SelectBuilder command(const QString& text, const QList<std::pair<QString, int>>& params) {
    // Each named parameter takes the key at its argument index, and an index past the keys binds
    // an empty QString. The text is returned unchanged.
    return [=](const QStringList& keys, sql::Params& out) {
        for (const auto& [name, arg] : params)
            out << sql::Param{name, keys.value(arg)};
        return text;
    };
}

}  // namespace zv::op
