#include "database/view.h"

#include <QScopeGuard>

#include "general/messages.h"
#include "general/xxuger.h"
#include "platform/os/error.h"

namespace zv {

void Access::plain() {
    if (view.def().plainAnswersOk) ret = QStringLiteral("OK");
}

View::View(ViewDef def, sql::Connection* connection)
    : def_(std::move(def)),
      query_(connection),
      provider_(&query_, def_.table),
      data_(def_.name, def_.fields, def_.index) {
    query_.setCommandText(def_.command);
    data_.setProvider(&provider_);
    // Posted rows stay for the view's life where each post is applied.
    data_.setCompactStored(def_.applyAtOnce);
    if (def_.applyAtOnce) {
        data_.afterPost = [this](ds::ClientDataSet&) { baixa(); };
        data_.afterDelete = [this](ds::ClientDataSet&) { baixa(); };
    }
}

QString View::text(const QString& column) const {
    return const_cast<ds::ClientDataSet&>(data_).fieldByName(column).asString();
}

void View::abre() {
    if (data_.active()) return;
    query_.open();
    data_.open();
}

bool View::editaOuInsere(const QString& columns, const QStringList& values) {
    if (data_.locate(columns, values)) {
        data_.edit();
        return true;
    }
    data_.insert();
    const QStringList nomes = columns.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < nomes.size(); ++i)
        setText(nomes[i], values.value(i));
    return false;
}

void View::fecha() {
    if (def_.applyOnClose && data_.active() && data_.changeCount() > 0) applyBeforeClose();
    data_.close();
    query_.close();
}

// A view that applies its changes in batches must not lose the last batch
// when it is closed or re-queried: it is applied now; what the database
// refuses, or a statement it cannot run, is reported before the rows are
// dropped. A failure of the database itself is raised, the rows kept.
void View::applyBeforeClose() {
    data_.cancel();
    try {
        data_.applyUpdates();
    } catch (const sql::DatabaseFailure&) {
        throw;  // ends what runs; the rows are not the reason
    } catch (const Error& e) {
        data_.reportPending(e.message());
    }
}

int View::baixa() {
    if (data_.changeCount() > 0) return data_.applyUpdates();
    return data_.changeCount();
}

void View::duplica() {
    QList<QVariant> values;
    for (int i = 0; i < data_.fieldCount(); ++i)
        values << data_.field(i).value();
    data_.cancel();
    data_.insert();
    for (int i = 0; i < data_.fieldCount(); ++i)
        data_.field(i).setValue(values[i]);
}

QString View::posicaoAtual(bool comFolha) const {
    QString posicao = Mostra_AnoMes(text(QStringLiteral("ANOMES")));
    if (comFolha) posicao += QStringLiteral(" / ") + text(QStringLiteral("CODFOL"));
    return posicao;
}

void View::requery(const QString& command, const sql::Params& params) {
    const bool addsRows = adding_ && data_.active();
    if (addsRows) {
        data_.cancel();
        query_.close();
    } else {
        fecha();
    }
    query_.setCommandText(command);
    for (const sql::Param& p : params)
        query_.setParam(p.name, p.value);
    if (addsRows)
        data_.addRows();
    else
        abre();
}

void View::selecaoPadrao() {
    if (query_.commandText() == def_.command && query_.params().isEmpty()) return;
    fecha();
    query_.setCommandText(def_.command);
}

void View::cancelPending() {
    data_.cancel();
}

void View::acessa(int code, const QStringList& keys, QString& ret) {
    if (!def_.noPrologue.contains(code)) abre();
    QStringList values = keys;
    if (def_.prepareKeys) def_.prepareKeys(values);
    const auto op = def_.operations.find(code);
    if (op == def_.operations.end()) {
        if (!def_.silentUnknown)
            Mostra_Aviso(QString::number(code) + def_.suffix, QStringLiteral("S"));
        return;
    }
    Access access{*this, code, values, ret};
    op->second(access);
}

void View::acrescenta(int code, const QStringList& keys, QString& ret) {
    adding_ = true;
    const auto fim = qScopeGuard([this] { adding_ = false; });
    acessa(code, keys, ret);
}

}  // namespace zv
