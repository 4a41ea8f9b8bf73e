#include "platform/widgets/datasetgrid.h"

#include <QHeaderView>

#include "platform/dataset/clientdataset.h"

namespace zv::widgets {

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

int DataSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !data_ ? 0 : data_->recordCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    if (!data_ || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return data_->valueAt(index.row(), fieldIndex_.value(index.column()));
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return shown_.value(section).title;
    return {};
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && editable_.contains(shown_.value(index.column()).field, Qt::CaseInsensitive))
        f |= Qt::ItemIsEditable;
    return f;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!data_ || !index.isValid() || role != Qt::EditRole) return false;
    const int row = index.row();
    const int field = fieldIndex_.value(index.column());
    const QString text = value.toString();
    const auto change = [&] {
        data_->moveTo(row);
        if (data_->valueAt(row, field) == text) return;
        data_->edit();
        data_->field(field).setAsString(text);
        data_->post();
    };
    bool ok = false;
    if (guard_) {
        ok = guard_(change);
    } else {
        try {
            change();
            ok = true;
        } catch (...) {
        }
    }
    // The row may have moved, or the database may have refused the change.
    refresh();
    return ok;
}

DataSetGrid::DataSetGrid(QWidget* parent) : QTableView(parent) {
    setModel(&model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DataSetGrid::titleClicked);
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        ds::ClientDataSet* data = model_.dataSet();
        if (!data) return;
        const int chars = fontMetrics().averageCharWidth();
        for (int c = 0; c < model_.columnCount(); ++c) {
            const ds::Field* f = data->findField(model_.fieldAt(c));
            const int width = std::max(f ? f->size() : 4,
                                       static_cast<int>(model_.headerData(c, Qt::Horizontal,
                                                                          Qt::DisplayRole)
                                                            .toString()
                                                            .size()));
            setColumnWidth(c, (width + 1) * chars + 8);
        }
    });
}

void DataSetGrid::bind(ds::ClientDataSet* data, QList<DataSetModel::Column> columns) {
    model_.bind(data, std::move(columns));
    refresh();
}

void DataSetGrid::refresh() {
    refreshing_ = true;
    model_.refresh();
    ds::ClientDataSet* data = model_.dataSet();
    const int row = data ? data->recNo() : -1;
    if (row >= 0 && model_.columnCount() > 0) {
        const QModelIndex at = model_.index(row, 0);
        setCurrentIndex(at);
        scrollTo(at);
    }
    refreshing_ = false;
}

void DataSetGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    ds::ClientDataSet* data = model_.dataSet();
    if (refreshing_ || !data || !current.isValid() || current.row() == previous.row()) return;
    if (current.row() != data->recNo() && current.row() < data->recordCount())
        data->moveTo(current.row());
}

}  // namespace zv::widgets
