#include "veltrix/merge/las_header_line.h"

namespace veltrix {
namespace {

constexpr std::size_t kDataColumn = 15;
constexpr std::size_t kDescriptionColumn = 37;

// Pads the line so the next field starts at the column, or adds one blank when the line already
// reaches it (or, with `blankAtColumn`, when it ends just before it).
void moveTo(std::string& line, std::size_t column, bool blankAtColumn) {
    const std::size_t width = column - 1;
    if (line.size() < width) {
        line.resize(width, ' ');
    } else if (line.size() > width || blankAtColumn) {
        line += ' ';
    }
}

}  // namespace

std::string lasHeaderLine(std::string_view mnemonic, std::string_view data,
                          std::string_view description) {
    std::string line(mnemonic);
    moveTo(line, kDataColumn, true);
    line += data;
    moveTo(line, kDescriptionColumn, false);
    line += description;
    return line;
}

}  // namespace veltrix
