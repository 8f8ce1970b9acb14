/*
 * Packs grid cells into one string, each followed by its marker, and reads them back in order.
 * Only a cell holding "<<" or a line break is escaped, so its text cannot be taken for a marker or
 * split a file line. The reader unescapes only cells that contain "<<". A marker the reader cannot
 * find makes the current cell take the rest of the dump.
 */
#include "veltrix/project/grid_dump.h"

#include <algorithm>
#include <array>
#include <utility>

namespace veltrix {
namespace {

constexpr std::array<std::pair<char, std::string_view>, 3> kEscapes{
    {{'<', "<<lt>>"}, {'\r', "<<cr>>"}, {'\n', "<<lf>>"}}};

// A single "<" is not escaped: without a second one it cannot begin a marker.
bool needsEscape(std::string_view text) {
    return text.find("<<") != std::string_view::npos ||
           text.find_first_of("\r\n") != std::string_view::npos;
}

// In an escaped cell every "<" becomes "<<lt>>", so every "<<" in the result opens an escape:
// "a<<1>>" becomes "a<<lt>><<lt>>1>>", which holds no "<<1>>".
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const auto* escape = std::find_if(kEscapes.begin(), kEscapes.end(),
                                          [c](const auto& e) { return e.first == c; });
        if (escape != kEscapes.end()) {
            result += escape->second;
        } else {
            result += c;
        }
    }
    return result;
}

// Only an escaped cell holds "<<": a cell written as it stands never does.
std::string unescaped(std::string_view text) {
    // A cell with no "<<" was written as it stands and is returned unchanged.
    if (text.find("<<") == std::string_view::npos) return std::string(text);
    std::string result;
    while (!text.empty()) {
        // Each position is tried against the three escapes; text that opens none is copied one
        // character at a time.
        const auto* escape = std::find_if(kEscapes.begin(), kEscapes.end(), [text](const auto& e) {
            return text.starts_with(e.second);
        });
        if (escape != kEscapes.end()) {
            result += escape->first;
            text.remove_prefix(escape->second.size());
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace

std::string cellMarker(int column) {
    return "<<" + std::to_string(column) + ">>";
}

void appendCell(std::string& dump, std::string_view text, std::string_view marker) {
    dump += needsEscape(text) ? escaped(text) : std::string(text);
    dump += marker;
}

std::string GridDumpReader::next(std::string_view marker) {
    if (atEnd()) return {};
    const std::string_view rest = std::string_view(dump_).substr(next_);
    const std::size_t found = rest.find(marker);
    // A missing marker moves the position to the end, so atEnd becomes true and every later call
    // returns an empty cell.
    next_ = found == std::string_view::npos ? dump_.size() : next_ + found + marker.size();
    return unescaped(rest.substr(0, found));
}

}  // namespace veltrix
