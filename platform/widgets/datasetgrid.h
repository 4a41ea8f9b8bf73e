#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <functional>

namespace zv::ds {
class ClientDataSet;
}

class QValidator;

namespace zv::widgets {

// A validator that shows every typed letter in upper case (an edit's
// character case).
QValidator* upperCaseValidator(QObject* parent);

// The rows of a client dataset as a table: one column per listed field that
// is visible, under its title. It holds neither rows nor changes: it reads
// the dataset's rows by position, and an edit of a cell is an edit and post
// of that row (the dataset's after-post handler applies it).
//
// A pending new row of the dataset (insert state) is shown as one more row
// at the end, and a pending edit of the current row shows its new values. A
// cell of the new row takes its value at once. In the grid's edit mode the
// new row stays pending until the operator applies it or leaves it; in the
// other modes it is posted when every required field has a value (it then
// moves to its key's position).
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    struct Column {
        QString field;
        QString title;
    };
    explicit DataSetModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void bind(ds::ClientDataSet* data, QList<Column> columns);
    ds::ClientDataSet* dataSet() const { return data_; }
    void setEditable(const QStringList& fields) { editable_ = fields; }
    // Runs a change of the dataset; a failure must be shown by it, never
    // thrown through the event loop.
    void setGuard(std::function<bool(const std::function<void()>&)> guard) {
        guard_ = std::move(guard);
    }
    const std::function<bool(const std::function<void()>&)>& guard() const { return guard_; }
    // Every visible column editable (the grid's edit mode).
    void setAllEditable(bool all) { allEditable_ = all; }
    // The rows, or the visible columns, changed.
    void refresh();
    QString fieldAt(int column) const { return shown_.value(column).field; }
    // The row of the model that stands for the dataset's pending new row
    // (-1 when there is none).
    int pendingRow() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  signals:
    // An edit moved rows (a new row posted, a refused change undone): the
    // grid shows the dataset again.
    void rowsChanged();

  private:
    bool run(const std::function<void()>& change);

    ds::ClientDataSet* data_ = nullptr;
    QList<Column> columns_;
    QList<Column> shown_;
    QList<int> fieldIndex_;
    QStringList editable_;
    bool allEditable_ = false;
    std::function<bool(const std::function<void()>&)> guard_;
};

// A grid of whole rows over a dataset: the row the operator selects becomes
// the dataset's current row, and refresh() shows the dataset again, on its
// current row, after a command changed it. Columns are as wide as their
// fields.
//
// Two modes besides the grid's own editing rules: browse (whole rows
// selected, no cell editing; moving to another row cancels a pending change,
// as any move of the dataset does) and edit (cells edited in place; moving
// to another row posts the row left when it was changed; Insert, or Down on
// the last row, starts a new row; a new row left empty is dropped when the
// operator moves away or leaves the grid; a new row that was given values
// is posted then, or when the page applies). Esc cancels a pending change;
// without one it passes on to the window.
class DataSetGrid : public QTableView {
    Q_OBJECT
  public:
    enum class Mode { Free, Browse, Edit };

    explicit DataSetGrid(QWidget* parent = nullptr);
    ~DataSetGrid() override;

    DataSetModel& model() { return model_; }
    void bind(ds::ClientDataSet* dataSet, QList<DataSetModel::Column> columns);
    void refresh();

    // Free keeps the grid's own editing rules (the editable fields of the
    // model); Browse and Edit are the two modes above.
    void setMode(Mode mode);
    Mode mode() const { return mode_; }
    // Every key pressed in the grid, or in a cell editor and left by it,
    // goes to the handler first; it answers whether it took the key. An
    // open cell editor has its text taken (Esc and F9: dropped) before.
    void setKeyHandler(std::function<bool(QKeyEvent*)> handler) { keys_ = std::move(handler); }
    // Cell editors take at most the field's width; those of the fields
    // named show what is typed in upper case (codes and names of the maps).
    void setUpperCase(const QStringList& fields);
    // An open cell editor gives its text to its cell and closes, before a
    // command that does not come through the grid's keys applies the rows.
    void commitEditor();
    // Shows the row indicator again (the dataset's state changed outside
    // the grid, as when a panel edits the current row).
    void updateIndicator();

  signals:
    // A column title was clicked.
    void titleClicked(int column);
    // The dataset's current row changed through the grid, or refresh()
    // found it on another row.
    void rowChanged();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QWidget* openEditor() const;  // the cell editor being typed in, if any
    void focusLeft(QWidget* before, QWidget* now);
    bool leavePending();
    void startRow();
    bool guarded(const std::function<void()>& change);

    DataSetModel model_;
    Mode mode_ = Mode::Free;
    std::function<bool(QKeyEvent*)> keys_;
    int shownRow_ = -1;
    bool refreshing_ = false;
};

}  // namespace zv::widgets
