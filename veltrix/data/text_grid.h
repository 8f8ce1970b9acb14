#pragma once

#include <array>
#include <string>
#include <vector>

namespace veltrix {

// A grid of cell texts the person types or the program fills (well information, job log,
// gradient and TVD tables). Numbers are parsed from the texts when they are needed. Rows are
// counted from 0 without a header row; the windows show the captions as headers.
template <int Columns>
class TextGrid {
public:
    static constexpr int columnCount = Columns;
    using Row = std::array<std::string, Columns>;

    TextGrid() = default;
    explicit TextGrid(int rows) : rows_(static_cast<std::size_t>(rows)) {}

    int rowCount() const { return static_cast<int>(rows_.size()); }
    bool contains(int row, int column) const {
        return row >= 0 && row < rowCount() && column >= 0 && column < columnCount;
    }
    const std::string& cell(int row, int column) const {
        return rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    }
    // A cell outside the grid is ignored.
    void setCell(int row, int column, std::string text) {
        if (contains(row, column)) {
            rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                std::move(text);
        }
    }
    void addRow() { rows_.emplace_back(); }
    // Rows beyond the count are dropped; new rows are empty.
    void setRowCount(int rows) { rows_.resize(static_cast<std::size_t>(rows < 0 ? 0 : rows)); }

    friend bool operator==(const TextGrid&, const TextGrid&) = default;

protected:
    std::vector<Row> rows_;
};

}  // namespace veltrix
