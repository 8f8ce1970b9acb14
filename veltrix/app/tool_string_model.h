#pragma once

#include <QAbstractTableModel>

#include "common/user_port.h"
#include "veltrix/data/tool_string.h"

namespace veltrix {

// The grid `ChartGridToolString`: one row per bar. Top, bottom and order are typed in place; the
// label stays as the readers or the project named it, since the merge finds sensors by label.
class ToolStringModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LabelColumn, TopColumn, BottomColumn, OrderColumn, ColumnCount };

    ToolStringModel(ToolString& tools, char decimalSeparator, rvx::UserPort& port, QObject* parent);

    // Shows the bars again after they were changed directly (bars added, reordered, replaced).
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // A label edit is refused, so the label shown is the bar's own; a value that is not a number
    // is reported and leaves the cell as it was.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    double* valueOf(const QModelIndex& index) const;

    ToolString& tools_;
    char decimalSeparator_;
    rvx::UserPort& port_;
};

}  // namespace veltrix
