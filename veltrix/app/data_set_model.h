#pragma once

#include <QAbstractTableModel>
#include <cstdint>

#include "veltrix/data/job.h"

namespace veltrix {

// The grid beside a gauge chart: one row per point of a data set, its time in the locale's
// date-time form and its value. The rows are read from the data set when shown, so millions of
// points cost nothing until scrolled to.
class DataSetModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn, ValueColumn };

    // The data set is a member of the job's data sets: it stays while its points are replaced.
    DataSetModel(const DataSet& set, const rvx::FormatSettings& locale, QString valueCaption,
                 QObject* parent);

    // Shows the data set again when it changed since it was last shown.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const DataSet& set_;
    const rvx::FormatSettings& locale_;
    QString valueCaption_;
    std::size_t rows_ = 0;
    const veltrix::Column* shownTimes_ = nullptr;
    std::uint64_t shownVersion_ = 0;
};

}  // namespace veltrix
