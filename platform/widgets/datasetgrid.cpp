#include "platform/widgets/datasetgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QValidator>

#include "platform/dataset/clientdataset.h"

namespace zv::widgets {

namespace {

class UpperCase : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override {
        text = text.toUpper();
        return Acceptable;
    }
};

}  // namespace

QValidator* upperCaseValidator(QObject* parent) {
    return new UpperCase(parent);
}

namespace {

// A cell editor as wide as its field, in upper case for the fields told so.
class FieldDelegate : public QStyledItemDelegate {
  public:
    FieldDelegate(DataSetModel& model, QStringList upper, QObject* parent)
        : QStyledItemDelegate(parent), model_(model), upper_(std::move(upper)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const QString field = model_.fieldAt(index.column());
            if (ds::ClientDataSet* data = model_.dataSet())
                if (const ds::Field* f = data->findField(field)) line->setMaxLength(f->size());
            if (upper_.contains(field, Qt::CaseInsensitive))
                line->setValidator(new UpperCase(line));
        }
        return editor;
    }

  protected:
    // Enter takes the text and closes the editor at once, then goes on to
    // the grid as a key of its own (the grid's page may act on it).
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                QWidget* grid =
                    editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr;
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                if (grid) {
                    QKeyEvent copy(QEvent::KeyPress, key,
                                   static_cast<QKeyEvent*>(event)->modifiers());
                    QCoreApplication::sendEvent(grid, &copy);
                }
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

  private:
    DataSetModel& model_;
    QStringList upper_;
};

}  // namespace

void DataSetModel::bind(ds::ClientDataSet* data, QList<Column> columns) {
    data_ = data;
    columns_ = std::move(columns);
    refresh();
}

void DataSetModel::refresh() {
    beginResetModel();
    shown_.clear();
    fieldIndex_.clear();
    if (data_)
        for (const Column& c : columns_) {
            ds::Field* f = data_->findField(c.field);
            if (!f || !f->visible) continue;
            shown_ << c;
            fieldIndex_ << f->index();
        }
    endResetModel();
}

int DataSetModel::pendingRow() const {
    if (!data_ || data_->state() != ds::State::Insert) return -1;
    return data_->recordCount();
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !data_) return 0;
    return data_->recordCount() + (pendingRow() >= 0 ? 1 : 0);
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    if (!data_ || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const int field = fieldIndex_.value(index.column());
    // The pending new row, and the pending edit of the current row, show
    // the values they have been given.
    if (index.row() == pendingRow() ||
        (data_->state() == ds::State::Edit && index.row() == data_->recNo()))
        return data_->value(field);
    return data_->valueAt(index.row(), field);
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return shown_.value(section).title;
    // The row indicator: the current row, in edit state, or the new row.
    if (!data_) return {};
    if (section == pendingRow()) return QStringLiteral("*");
    if (section == data_->recNo())
        return data_->state() == ds::State::Edit ? QStringLiteral("I") : QStringLiteral("\u25B6");
    return {};
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && (allEditable_ || editable_.contains(shown_.value(index.column()).field,
                                                               Qt::CaseInsensitive)))
        f |= Qt::ItemIsEditable;
    return f;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!data_ || !index.isValid() || role != Qt::EditRole) return false;
    const int row = index.row();
    const int field = fieldIndex_.value(index.column());
    const QString text = value.toString();
    const int rows = rowCount();
    bool ok = false;
    if (row == pendingRow()) {
        // A new row. In the edit mode it is filled cell by cell and waits for
        // the operator to apply it or leave it; otherwise it is posted once
        // every required field has its value.
        ok = run([&] {
            // A cell opened and left as it was is no change: a new row the
            // operator only went through is still dropped when left.
            if (data_->value(field) != text) data_->field(field).setAsString(text);
            if (allEditable_) return;
            for (int i = 0; i < data_->fieldCount(); ++i)
                if (data_->field(i).required() && data_->value(i).isEmpty()) return;
            data_->post();
        });
    } else {
        ok = run([&] {
            const bool editing = data_->state() == ds::State::Edit;
            if (!editing || row != data_->recNo()) data_->moveTo(row);
            if (data_->value(field) == text && !data_->modified()) return;
            data_->edit();
            data_->field(field).setAsString(text);
            // In the edit mode the row stays in edit state until the grid
            // leaves it, so F9 and Esc still discard what it was given.
            if (!allEditable_) data_->post();
        });
    }
    // A row that kept its place shows its new values; otherwise (a new row
    // posted, a refused change undone) the rows are shown again once the
    // cell editor that made the change has closed.
    const bool stillNew = row == pendingRow();
    const bool inPlace = rowCount() == rows && (stillNew || data_->recNo() == row);
    if (inPlace)
        emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
    else
        QMetaObject::invokeMethod(this, &DataSetModel::rowsChanged, Qt::QueuedConnection);
    return ok;
}

bool DataSetModel::run(const std::function<void()>& change) {
    if (guard_) return guard_(change);
    try {
        change();
        return true;
    } catch (...) {
        return false;
    }
}

DataSetGrid::DataSetGrid(QWidget* parent) : QTableView(parent) {
    setModel(&model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMode(Mode::Free);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    connect(&model_, &DataSetModel::rowsChanged, this, &DataSetGrid::refresh);
    // A cell editor that loses the focus has given its text to its cell by
    // the time the application tells of the move.
    connect(qApp, &QApplication::focusChanged, this, &DataSetGrid::focusLeft);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DataSetGrid::titleClicked);
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        ds::ClientDataSet* dataSet = model_.dataSet();
        if (!dataSet) return;
        const int chars = fontMetrics().averageCharWidth();
        const QFontMetrics titles(horizontalHeader()->font());
        for (int c = 0; c < model_.columnCount(); ++c) {
            const ds::Field* f = dataSet->findField(model_.fieldAt(c));
            const QString title = model_.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            setColumnWidth(c, std::max(((f ? f->size() : 4) + 1) * chars + 8,
                                       titles.horizontalAdvance(title) + 16));
        }
    });
}

void DataSetGrid::updateIndicator() {
    if (mode_ != Mode::Free && model_.rowCount() > 0)
        emit model_.headerDataChanged(Qt::Vertical, 0, model_.rowCount() - 1);
}

void DataSetGrid::setUpperCase(const QStringList& fields) {
    QAbstractItemDelegate* old = itemDelegate();
    setItemDelegate(new FieldDelegate(model_, fields, this));
    if (old && old->parent() == this) old->deleteLater();
}

QWidget* DataSetGrid::openEditor() const {
    if (state() != EditingState) return nullptr;
    QWidget* editor = QApplication::focusWidget();
    return editor && editor != this && isAncestorOf(editor) ? editor : nullptr;
}

void DataSetGrid::commitEditor() {
    if (QWidget* editor = openEditor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void DataSetGrid::bind(ds::ClientDataSet* dataSet, QList<DataSetModel::Column> columns) {
    model_.bind(dataSet, std::move(columns));
    refresh();
}

void DataSetGrid::refresh() {
    // An open cell editor would stand on a row that may have moved: it is
    // closed without taking its text, and the focus stays in the grid (a
    // hidden editor would hand it to the next control of the window).
    if (QWidget* editor = openEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
    refreshing_ = true;
    const int column = std::max(0, currentIndex().column());
    model_.refresh();
    ds::ClientDataSet* dataSet = model_.dataSet();
    const int pending = model_.pendingRow();
    const int row = pending >= 0 ? pending : dataSet ? dataSet->recNo() : -1;
    if (row >= 0 && model_.columnCount() > 0) {
        const QModelIndex at = model_.index(row, std::min(column, model_.columnCount() - 1));
        setCurrentIndex(at);
        scrollTo(at);
    }
    refreshing_ = false;
    updateIndicator();
    emit rowChanged();
}

void DataSetGrid::setMode(Mode mode) {
    if (mode == mode_) return;
    commitEditor();
    // Leaving the edit mode keeps what a row being edited, or a new row, was
    // given.
    if (mode_ == Mode::Edit) leavePending();
    mode_ = mode;
    model_.setAllEditable(mode == Mode::Edit);
    switch (mode) {
        case Mode::Free:
            setSelectionBehavior(SelectRows);
            setEditTriggers(EditKeyPressed | AnyKeyPressed);
            break;
        case Mode::Browse:
            setSelectionBehavior(SelectRows);
            setEditTriggers(NoEditTriggers);
            setTabKeyNavigation(false);  // Tab goes on to the next control
            break;
        case Mode::Edit:
            setSelectionBehavior(SelectItems);
            setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
            setTabKeyNavigation(true);  // Tab goes from cell to cell
            break;
    }
    // The two modes show the row indicator.
    verticalHeader()->setVisible(mode != Mode::Free);
    updateIndicator();
    if (const QModelIndex at = currentIndex(); at.isValid()) {
        QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
        if (mode != Mode::Edit) how |= QItemSelectionModel::Rows;
        selectionModel()->setCurrentIndex(at, how);
    }
}

bool DataSetGrid::guarded(const std::function<void()>& change) {
    ds::ClientDataSet* dataSet = model_.dataSet();
    const auto ok = [&] {
        try {
            change();
            return true;
        } catch (...) {
            // What the dataset refused is not kept pending: the grid shows
            // what the dataset holds.
            if (dataSet) dataSet->cancel();
            throw;
        }
    };
    bool done = false;
    const std::function<void()> step = [&] { done = ok(); };
    if (const auto& guard = model_.guard()) return guard(step) && done;
    try {
        step();
    } catch (...) {
    }
    return done;
}

// Leaving a pending row in edit mode: a changed row is posted, an unchanged
// one dropped. Answers whether a row was posted (the rows may have moved).
bool DataSetGrid::leavePending() {
    ds::ClientDataSet* dataSet = model_.dataSet();
    if (!dataSet) return false;
    const auto st = dataSet->state();
    if (st != ds::State::Edit && st != ds::State::Insert) return false;
    if (!dataSet->modified()) {
        dataSet->cancel();
        return false;
    }
    guarded([dataSet] { dataSet->post(); });
    return true;
}

void DataSetGrid::startRow() {
    ds::ClientDataSet* dataSet = model_.dataSet();
    if (!dataSet || !dataSet->active()) return;
    if (!guarded([dataSet] { dataSet->insert(); })) return;
    refresh();
    if (const int pending = model_.pendingRow(); pending >= 0 && model_.columnCount() > 0) {
        refreshing_ = true;
        setCurrentIndex(model_.index(pending, 0));
        refreshing_ = false;
    }
}

void DataSetGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // A modifier alone (Shift of a capital letter) leaves the editor open.
    const bool modifier = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
                          key == Qt::Key_AltGr || key == Qt::Key_Meta || key == Qt::Key_CapsLock ||
                          key == Qt::Key_NumLock;
    // A key that a cell editor left: its text is taken first (or dropped).
    if (!modifier) {
        if (QWidget* editor = openEditor()) {
            const bool drop = key == Qt::Key_Escape || key == Qt::Key_F9;
            if (!drop) commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    if (keys_ && keys_(event)) {
        event->accept();
        return;
    }
    ds::ClientDataSet* dataSet = model_.dataSet();
    const bool pending =
        dataSet && (dataSet->state() == ds::State::Edit || dataSet->state() == ds::State::Insert);
    if (key == Qt::Key_Escape) {
        if (!pending) {
            event->ignore();  // the window's cancel button
            return;
        }
        dataSet->cancel();
        refresh();
        event->accept();
        return;
    }
    if (mode_ == Mode::Edit && event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Insert || (key == Qt::Key_Down && model_.pendingRow() < 0 &&
                                   currentIndex().row() == model_.rowCount() - 1))) {
        startRow();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// A grid that holds the focus when it is destroyed loses it in the widget's
// own destructor, after the grid's part is gone: it must not hear of it then.
DataSetGrid::~DataSetGrid() {
    disconnect(qApp, &QApplication::focusChanged, this, &DataSetGrid::focusLeft);
}

void DataSetGrid::focusLeft(QWidget* before, QWidget* now) {
    // Only the focus going from the grid, or from one of its cell editors,
    // to another control of this window leaves the grid; a dialog or another
    // window does not.
    if (mode_ != Mode::Edit || !before || !now || now->window() != window()) return;
    const auto inside = [this](QWidget* w) { return w == this || isAncestorOf(w); };
    if (!inside(before) || inside(now)) return;
    if (model_.pendingRow() >= 0 || (model_.dataSet() && model_.dataSet()->modified())) {
        leavePending();
        refresh();
    }
}

void DataSetGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    ds::ClientDataSet* dataSet = model_.dataSet();
    if (refreshing_ || !dataSet || !current.isValid() || current.row() == previous.row()) return;
    const int pending = model_.pendingRow();
    if (pending >= 0 && current.row() == pending) return;
    bool hadPending = pending >= 0 || dataSet->state() == ds::State::Edit;
    const bool editing = pending < 0 && dataSet->state() == ds::State::Edit;
    const int edited = dataSet->recNo();
    if (mode_ == Mode::Edit && hadPending && leavePending()) {
        if (!editing || dataSet->recNo() != edited) {
            // The posted row took its key's place: the grid follows it.
            QMetaObject::invokeMethod(
                this, [this] { refresh(); }, Qt::QueuedConnection);
            return;
        }
        // An edited row that kept its place: the move goes on.
        emit model_.dataChanged(model_.index(edited, 0),
                                model_.index(edited, model_.columnCount() - 1));
        hadPending = false;
    }
    if (current.row() < dataSet->recordCount() && (hadPending || current.row() != dataSet->recNo()))
        dataSet->moveTo(current.row());  // a move: any other pending change is cancelled
    if (hadPending) {
        QMetaObject::invokeMethod(
            this, [this] { refresh(); }, Qt::QueuedConnection);
        return;
    }
    updateIndicator();
    emit rowChanged();
}

}  // namespace zv::widgets
