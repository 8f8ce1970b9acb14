/*
 * A fixed-size dialog listing one tool's live values. Each row has a read-only label and a
 * right-aligned value, and the height is set from the number of labels. showValues fills the
 * values in row order.
 */
#include "rvxmod/app/pages/sample/sample_display.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace rvxmod::app {
namespace {

constexpr int kWidth = 253;
constexpr int kOneRowHeight = 68;
constexpr int kRowHeight = 25;
constexpr int kFurtherRowHeight = 26;  // a row and its grid line
// The value column takes the rest of the window.
constexpr int kLabelWidth = 140;

QTableWidgetItem* readOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}  // namespace

TFormSampleDisplay::TFormSampleDisplay(const QString& caption, const QStringList& labels,
                                       QWidget* parent)
    : QDialog(parent), grid_(new QTableWidget(static_cast<int>(labels.size()), 2, this)) {
    setObjectName(QStringLiteral("FormSampleDisplay"));
    setWindowTitle(caption);
    grid_->setObjectName(QStringLiteral("StringGridSampleData"));
    // With no headers, scroll bars, selection or focus, the grid is a display only.
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setColumnWidth(0, kLabelWidth);
    // The value column stretches over whatever width the label column leaves.
    grid_->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < grid_->rowCount(); ++row) {
        grid_->setRowHeight(row, kRowHeight);
        grid_->setItem(row, 0, readOnlyItem(labels[row]));
        grid_->setItem(row, 1, readOnlyItem(QString()));
        grid_->item(row, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(grid_);
    // The height is 68 for the first row plus 26 for each further row. For example, 3 labels give
    // 68 + 2 × 26 = 120. No labels are sized as one row.
    const int rows = std::max(grid_->rowCount(), 1);
    setFixedSize(kWidth, kOneRowHeight + kFurtherRowHeight * (rows - 1));
}

void TFormSampleDisplay::showValues(const std::vector<std::string>& values) {
    // Values beyond the row count are ignored; with fewer values, the remaining rows keep their
    // old text.
    const int rows = std::min(grid_->rowCount(), static_cast<int>(values.size()));
    for (int row = 0; row < rows; ++row)
        grid_->item(row, 1)->setText(QString::fromStdString(values[static_cast<std::size_t>(row)]));
}

}  // namespace rvxmod::app
