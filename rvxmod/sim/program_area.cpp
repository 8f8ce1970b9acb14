/*
 * Writes a sampling program into flash block 0 the way programming the tool would. The rows are
 * copied into a grid, validated and planned. Block 0's current contents are then merged with the
 * plan, and the lines from the program offset to the plan's last line are written back.
 */
#include "rvxmod/sim/program_area.h"

#include <algorithm>

#include "rvxmod/program/program_area.h"
#include "rvxmod/program/program_validation.h"

namespace rvxmod::sim {

bool writeProgramArea(FlashImage& flash, std::initializer_list<program::ProgramRow> rows) {
    program::ProgramGrid grid;
    // Grid rows not given keep the values a ProgramGrid starts with.
    std::ranges::copy(rows, grid.rows.begin());
    if (!program::validateProgram(grid)) return false;
    const auto plan = program::planProgram(grid);
    const auto block = flash.readBlock({0, 0, 0, 0});
    if (!plan || !block) return false;
    const std::vector<std::uint8_t> image = program::programBlockImage(*block, *plan);
    for (int line = program::kProgramOffset / FlashImage::kLineBytes;
         line <= program::lastProgramLine(*plan); ++line) {
        const auto first = image.begin() + line * FlashImage::kLineBytes;
        flash.writeLine({0, 0, 0, line},
                        std::vector<std::uint8_t>(first, first + FlashImage::kLineBytes));
    }
    return true;
}

}  // namespace rvxmod::sim
