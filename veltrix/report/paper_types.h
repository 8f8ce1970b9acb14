#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace veltrix {

// A paper of the "Paper:" list: its name, the standard Windows paper-size code of that name and
// its portrait size in hundredths of a millimetre.
struct PaperType {
    std::string_view name;
    int windowsCode;
    int width;
    int height;
};

inline constexpr std::size_t kPaperTypeCount = 48;
// The index of "Letter", the paper of a new installation.
inline constexpr int kDefaultPaperIndex = 37;

// The 48 papers in the order of the list.
const std::array<PaperType, kPaperTypeCount>& paperTypes();

// The index itself when the list has it, otherwise the index of "Letter" (a stored setting that
// no longer fits the list).
int validPaperIndex(int index);
// The paper at a list index; "Letter" for an index outside the list.
const PaperType& paperAt(int index);

// The list index of a paper name (exact spelling); none when there is no such paper.
std::optional<int> paperIndexOf(std::string_view name);

// The paper of the list with this size (either way round, within a millimetre), or a paper of
// that size named "Custom" when the list has none: the paper a printer was set to.
PaperType paperOfSize(int width, int height);

}  // namespace veltrix
