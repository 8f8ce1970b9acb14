/*
 * A table model whose cells read and write the ToolString's bars directly. valueOf maps the three
 * numeric columns to pointers into the bar's fields. Numbers are shown with formatGeneral and
 * parsed with enteredNumber, both using the given decimal separator, and each accepted edit emits
 * dataChanged for its one cell. reload resets the model so views pick up changes made to the
 * ToolString elsewhere.
 */
#include "veltrix/app/tool_string_model.h"

#include <array>

#include "common/number_format.h"
#include "common/text_catalogue.h"
#include "veltrix/data/value_prompt.h"

namespace veltrix {

ToolStringModel::ToolStringModel(ToolString& tools, char decimalSeparator, rvx::UserPort& port,
                                 QObject* parent)
    : QAbstractTableModel(parent),
      tools_(tools),
      decimalSeparator_(decimalSeparator),
      port_(port) {}

void ToolStringModel::reload() {
    beginResetModel();
    endResetModel();
}

int ToolStringModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(tools_.bars().size());
}

int ToolStringModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Returns null for LabelColumn and for any column past OrderColumn; at() checks the row.
double* ToolStringModel::valueOf(const QModelIndex& index) const {
    ToolBar& bar = tools_.bars().at(static_cast<std::size_t>(index.row()));
    switch (index.column()) {
        case TopColumn:
            return &bar.top;
        case BottomColumn:
            return &bar.bottom;
        case OrderColumn:
            return &bar.order;
        default:
            return nullptr;
    }
}

QVariant ToolStringModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    if (index.column() == LabelColumn) {
        return QString::fromStdString(
            tools_.bars().at(static_cast<std::size_t>(index.row())).label);
    }
    // The label column returned above and views ask only for columns below ColumnCount, so valueOf
    // gives a pointer here.
    return QString::fromStdString(rvx::formatGeneral(*valueOf(index), decimalSeparator_));
}

bool ToolStringModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    double* const cell = valueOf(index);
    if (!cell) return false;
    const std::optional<double> number =
        enteredNumber(value.toString().toStdString(), decimalSeparator_, port_);
    if (!number) return false;
    *cell = *number;
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ToolStringModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The label column keeps the base flags, matching setData's refusal of label edits.
    return index.column() == LabelColumn ? flags : flags | Qt::ItemIsEditable;
}

QVariant ToolStringModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Rows are headed by their 0-based row number.
    if (orientation == Qt::Vertical) return section;
    static const std::array<const char*, ColumnCount> titles{"Label", "Tool Top", "Tool Bottom",
                                                             "Tool Order"};
    return QString::fromStdString(
        rvx::trText("ToolString", titles.at(static_cast<std::size_t>(section))));
}

}  // namespace veltrix
