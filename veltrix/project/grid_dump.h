#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace veltrix {

// A whole grid in one project value: each cell followed by its marker, "<<" + column + ">>".
// A cell that holds "<<" or a line break could break the dump or the file, so such a cell alone
// is written with "<", CR and LF spelled "<<lt>>", "<<cr>>" and "<<lf>>"; every other cell is
// written as it stands, as files have always been.

// "<<0>>", "<<1>>", ...
std::string cellMarker(int column);
// The marker after a stop index in the gradient dump.
inline constexpr std::string_view kStopIndexMarker = "<<X>>";

void appendCell(std::string& dump, std::string_view text, std::string_view marker);

// Cuts a dump back into cells, in the order they were written.
class GridDumpReader {
public:
    explicit GridDumpReader(std::string dump) : dump_(std::move(dump)) {}

    // The text before the first occurrence of the marker; the next cell starts after it. Where
    // the marker is missing (a dump this program never writes) the cell takes the rest of the
    // dump and later cells are empty.
    std::string next(std::string_view marker);
    bool atEnd() const { return next_ >= dump_.size(); }

private:
    std::string dump_;
    std::size_t next_ = 0;
};

}  // namespace veltrix
