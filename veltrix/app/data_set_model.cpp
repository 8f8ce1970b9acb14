/*
 * A table model that reads each row's time and value straight from a data set when a view asks,
 * keeping only a row count and a change stamp of its own. refresh compares the count, the identity
 * of the time column and the version with what was last shown. It resets the model only when one
 * of them differs, so that views reread their visible rows.
 */
#include "veltrix/app/data_set_model.h"

#include "common/text_catalogue.h"
#include "veltrix/app/chart_support.h"

namespace veltrix {

DataSetModel::DataSetModel(const DataSet& set, const rvx::FormatSettings& locale,
                           QString valueCaption, QObject* parent)
    : QAbstractTableModel(parent),
      set_(set),
      locale_(locale),
      valueCaption_(std::move(valueCaption)) {}

void DataSetModel::refresh() {
    // Comparing the column pointer catches times replaced by another column of the same size and
    // version.
    const bool same = rows_ == set_.size() && shownTimes_ == set_.xColumn().get() &&
                      shownVersion_ == set_.version();
    if (same) return;
    beginResetModel();
    rows_ = set_.size();
    shownTimes_ = set_.xColumn().get();
    shownVersion_ = set_.version();
    endResetModel();
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    // A flat table has no child rows, so any valid parent gets zero.
    return parent.isValid() ? 0 : static_cast<int>(rows_);
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    const auto row = static_cast<std::size_t>(index.row());
    // The size check covers rows a view still asks for after the set shrank but before refresh
    // reset the model.
    if (!index.isValid() || role != Qt::DisplayRole || row >= set_.size()) return {};
    if (index.column() == TimeColumn) {
        return readoutTime(set_.x(row), locale_);
    }
    return readoutNumber(set_.y(row), 3);
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Row headers are the zero-based point index.
    if (orientation == Qt::Vertical) return section;
    return section == TimeColumn ? QString::fromStdString(rvx::trText("Charts", "Time"))
                                 : valueCaption_;
}

}  // namespace veltrix
