/*
 * Shows a program::ProgramGrid in a table: column 0 numbers the intervals, then come rate and
 * duration, which are editable, and the read-only sample count. showGrid writes the whole grid
 * with showing_ set, so its own writes aren't taken for edits. When the person changes a rate or
 * duration, edited is emitted and recount runs. recount reads the grid back, lets CalcNumSamples
 * fill in the sample counts, and shows it again. Moving the current cell also recounts, and every
 * key press emits edited before the table handles it.
 */
#include "rvxmod/app/pages/program/program_grid_view.h"

#include <QKeyEvent>

#include "rvxmod/app/bgr_colour.h"
#include "rvxmod/app/pages/tool_info/compact_grid.h"

namespace rvxmod::app {
namespace {

constexpr int kRateColumn = 1;
constexpr int kDurationColumn = 2;
constexpr int kSamplesColumn = 3;
// One width per column, in column order; there are program::kGridColumns of them.
constexpr int kColumnWidths[program::kGridColumns] = {62, 88, 88, 66};
constexpr int kVisibleRows = 13;
constexpr int kEditorColour = 5060386;

}  // namespace

ProgramGridView::ProgramGridView(QWidget* parent) : Retranslated(parent) {
    setObjectName(QStringLiteral("StringGridProgram"));
    setColumnCount(program::kGridColumns);
    setRowCount(program::kIntervalRows);
    for (int column = 0; column < program::kGridColumns; ++column)
        setColumnWidth(column, kColumnWidths[column]);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    // The in-place editor stands out in the design's colour.
    setStyleSheet(
        QStringLiteral("QLineEdit { %1 color: white; }").arg(backgroundStyle(kEditorColour)));
    // Interval numbers are written once as non-editable items. showGrid never touches column 0, so
    // they stay 1 to kIntervalRows.
    for (int interval = 0; interval < program::kIntervalRows; ++interval)
        setCell(interval, 0, std::to_string(interval + 1), false);
    // Showing an empty grid creates every rate, duration and samples item with its flags; later
    // setCell calls only change text.
    showGrid({});
    retranslateUi();
    // Sized after the headers are set, to show kVisibleRows rows.
    makeCompactGrid(*this, kVisibleRows);

    connect(this, &QTableWidget::currentCellChanged, this, &ProgramGridView::recount);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // A click on the number column selects the whole row; clicks elsewhere keep single-cell
        // selection.
        if (column != 0) return;
        selectionModel()->select(model()->index(row, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* changed) {
        // showing_ filters out showGrid's own writes. The samples column is computed, so changes
        // there aren't edits. Because recount's showGrid sets showing_, this handler doesn't loop.
        if (showing_ || changed->column() == kSamplesColumn) return;
        Q_EMIT edited();
        recount();
    });
}

program::ProgramGrid ProgramGridView::grid() const {
    program::ProgramGrid grid;
    const auto text = [this](int row, int column) {
        const QTableWidgetItem* cell = item(row, column);
        // A cell without an item reads as an empty string.
        return cell ? cell->text().toStdString() : std::string();
    };
    for (int interval = 0; interval < program::kIntervalRows; ++interval) {
        program::ProgramRow& row = grid.rows[static_cast<std::size_t>(interval)];
        row.rate = text(interval, kRateColumn);
        row.duration = text(interval, kDurationColumn);
        row.samples = text(interval, kSamplesColumn);
    }
    return grid;
}

void ProgramGridView::showGrid(const program::ProgramGrid& grid) {
    showing_ = true;
    for (int interval = 0; interval < program::kIntervalRows; ++interval) {
        const program::ProgramRow& row = grid.rows[static_cast<std::size_t>(interval)];
        setCell(interval, kRateColumn, row.rate, true);
        setCell(interval, kDurationColumn, row.duration, true);
        setCell(interval, kSamplesColumn, row.samples, false);
    }
    showing_ = false;
}

int ProgramGridView::currentInterval() const {
    // QTableWidget::currentRow gives -1 when there is no current cell.
    return currentRow();
}

void ProgramGridView::keyPressEvent(QKeyEvent* event) {
    // Emitted for any key, navigation included, before the table handles it.
    Q_EMIT edited();
    QTableWidget::keyPressEvent(event);
}

void ProgramGridView::recount() {
    program::ProgramGrid counted = grid();
    program::CalcNumSamples(counted);
    showGrid(counted);
}

void ProgramGridView::setCell(int row, int column, const std::string& text, bool editable) {
    const QString shown = QString::fromStdString(text);
    if (QTableWidgetItem* cell = item(row, column)) {
        // Text is written only when it differs, so unchanged cells fire no itemChanged.
        if (cell->text() != shown) cell->setText(shown);
        return;
    }
    auto* cell = new QTableWidgetItem(shown);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only rate and duration cells are made editable; number and sample cells stay read-only.
    if (editable) flags |= Qt::ItemIsEditable;
    cell->setFlags(flags);
    setItem(row, column, cell);
}

void ProgramGridView::retranslateUi() {
    // The two header rows stay in sight as the column titles' two lines.
    const auto headers = program::programGridHeaders();
    QStringList titles;
    for (std::size_t column = 0; column < program::kGridColumns; ++column)
        titles << QString::fromStdString(headers[0][column] + "\n" + headers[1][column]);
    setHorizontalHeaderLabels(titles);
}

}  // namespace rvxmod::app
