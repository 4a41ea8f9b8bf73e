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

namespace zv::widgets {

// The rows of a client dataset as a table: one column per listed field that
// is visible, under its title. It holds neither rows nor changes: it reads
// the dataset's rows by position, and an edit of a cell is an edit and post
// of that row (the dataset's after-post handler applies it).
class DataSetModel : public QAbstractTableModel {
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
    // The rows, or the visible columns, changed.
    void refresh();
    QString fieldAt(int column) const { return shown_.value(column).field; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  private:
    ds::ClientDataSet* data_ = nullptr;
    QList<Column> columns_;
    QList<Column> shown_;
    QList<int> fieldIndex_;
    QStringList editable_;
    std::function<bool(const std::function<void()>&)> guard_;
};

// A grid of whole rows over a dataset: the row the operator selects becomes
// the dataset's current row, and refresh() shows the dataset again, on its
// current row, after a command changed it. Columns are as wide as their
// fields.
class DataSetGrid : public QTableView {
    Q_OBJECT
  public:
    explicit DataSetGrid(QWidget* parent = nullptr);

    DataSetModel& model() { return model_; }
    void bind(ds::ClientDataSet* data, QList<DataSetModel::Column> columns);
    void refresh();

  signals:
    // A column title was clicked.
    void titleClicked(int column);

  private:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

    DataSetModel model_;
    bool refreshing_ = false;
};

}  // namespace zv::widgets
