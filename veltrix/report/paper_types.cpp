/*
 * Holds a fixed list of 48 named papers, each with its code and portrait size in hundredths of a
 * millimetre, and looks papers up by list index, by name or by size. Index lookups fall back to
 * the default index for anything outside the list, so a stored index never reads past the array.
 * Name lookups report absence instead. Size lookups fall back to a "Custom" paper that carries the
 * asked size.
 */
#include "veltrix/report/paper_types.h"

#include <cstdlib>

namespace veltrix {
namespace {

// Sizes in hundredths of a millimetre; inches are 2540.
constexpr int inches(double value) {
    // Adding 0.5 before the truncating cast rounds to the nearest unit for these positive lengths:
    // inches(8.5) is 21590.5, which is stored as 21590.
    return static_cast<int>(value * 2540.0 + 0.5);
}

// List order is both the index order kept in settings and the order paperOfSize tries; where
// papers share a size, as A4, A4Small and A4Transverse do, the one listed first is found.
constexpr std::array<PaperType, kPaperTypeCount> kPapers{{
    {"10x11", 45, inches(10), inches(11)},
    {"10x14", 16, inches(10), inches(14)},
    {"11x17", 17, inches(11), inches(17)},
    {"15x11", 46, inches(15), inches(11)},
    {"9x11", 44, inches(9), inches(11)},
    {"A2", 66, 42000, 59400},
    {"A3", 8, 29700, 42000},
    {"A3Extra", 63, 32200, 44500},
    {"A3ExtraTransverse", 68, 32200, 44500},
    {"A3Transverse", 67, 29700, 42000},
    {"A4", 9, 21000, 29700},
    {"A4Extra", 53, 23550, 32230},
    {"A4Plus", 60, 21000, 33000},
    {"A4Small", 10, 21000, 29700},
    {"A4Transverse", 55, 21000, 29700},
    {"A5", 11, 14800, 21000},
    {"A5Extra", 64, 17400, 23500},
    {"A5Transverse", 61, 14800, 21000},
    {"APlus", 57, 22700, 35600},
    {"B4", 12, 25700, 36400},
    {"B4ISO", 42, 25000, 35300},
    {"B5", 13, 18200, 25700},
    {"B5Extra", 65, 20100, 27600},
    {"B5Transverse", 62, 18200, 25700},
    {"BPlus", 58, 30500, 48700},
    {"CSheet", 24, inches(17), inches(22)},
    {"DSheet", 25, inches(22), inches(34)},
    {"ESheet", 26, inches(34), inches(44)},
    {"Executive", 7, inches(7.25), inches(10.5)},
    {"FanfoldGermanLegal", 41, inches(8.5), inches(13)},
    {"FanfoldGermanStd", 40, inches(8.5), inches(12)},
    {"FanfoldUSStd", 39, inches(14.875), inches(11)},
    {"Folio", 14, inches(8.5), inches(13)},
    {"JapanesePostcard", 43, 10000, 14800},
    {"Ledger", 4, inches(17), inches(11)},
    {"Legal", 5, inches(8.5), inches(14)},
    {"LegalExtra", 51, inches(9.5), inches(15)},
    {"Letter", 1, inches(8.5), inches(11)},
    {"LetterExtra", 50, inches(9.5), inches(12)},
    {"LetterExtraTransverse", 56, inches(9.5), inches(12)},
    {"LetterPlus", 59, inches(8.5), 32230},
    {"LetterSmall", 2, inches(8.5), inches(11)},
    {"LetterTransverse", 54, inches(8.5), inches(11)},
    {"Note", 18, inches(8.5), inches(11)},
    {"Quatro", 15, 21500, 27500},
    {"Statement", 6, inches(5.5), inches(8.5)},
    {"Tabloid", 3, inches(11), inches(17)},
    {"TabloidExtra", 52, inches(12), inches(18)},
}};

// Reordering the list so that Letter moves away from the default index fails to compile.
static_assert(kPapers[kDefaultPaperIndex].name == "Letter");

}  // namespace

const std::array<PaperType, kPaperTypeCount>& paperTypes() {
    return kPapers;
}

int validPaperIndex(int index) {
    // Both -1 and 48 give the default index 37.
    const bool listed = index >= 0 && static_cast<std::size_t>(index) < kPapers.size();
    return listed ? index : kDefaultPaperIndex;
}

const PaperType& paperAt(int index) {
    return kPapers[static_cast<std::size_t>(validPaperIndex(index))];
}

std::optional<int> paperIndexOf(std::string_view name) {
    for (std::size_t i = 0; i < kPapers.size(); ++i) {
        if (kPapers[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

PaperType paperOfSize(int width, int height) {
    // 100 units is one millimetre each way: a printer reporting 21600 by 27900 matches Letter
    // (21590 by 27940), and so does 27900 by 21600 through the swapped test.
    constexpr int kTolerance = 100;
    const auto near = [](int a, int b) { return std::abs(a - b) <= kTolerance; };
    for (const PaperType& paper : kPapers) {
        if ((near(paper.width, width) && near(paper.height, height)) ||
            (near(paper.width, height) && near(paper.height, width))) {
            // The listed paper comes back in its listed orientation, not the orientation that was
            // asked for.
            return paper;
        }
    }
    return {"Custom", 256, width, height};
}

}  // namespace veltrix
