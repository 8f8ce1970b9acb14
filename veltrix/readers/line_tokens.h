#pragma once

#include <cstddef>
#include <string_view>

namespace veltrix {

// Walks the tokens of one data line without copying. Blank-separated lines split at runs of
// blanks; lines with another separator (the "," of Recorder files) at each separator, every
// token trimmed.
class LineTokens {
public:
    LineTokens(std::string_view line, char separator) : rest_(line), separator_(separator) {}

    // The next token; an empty view once the line is used up.
    std::string_view next();
    // What is left of the line, trimmed: the last column of some files runs to the line end.
    std::string_view rest() const;
    bool atEnd() const { return rest().empty(); }

private:
    std::string_view rest_;
    char separator_;
};

}  // namespace veltrix
