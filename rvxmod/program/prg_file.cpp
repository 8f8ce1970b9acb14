/*
 * Reads and writes .prg program files: a header line holding the translated word "Program", then
 * one "rate,duration" line per filled grid row, with CRLF line ends. prgText and savePrgFile write
 * the file, and parsePrgText and loadPrgFile read it back into a ProgramGrid. SaveToFile and
 * LoadFromFile wrap these with the user's file dialogs and show any error through the user port.
 */
#include "rvxmod/program/prg_file.h"

#include "common/fixed_text.h"
#include "common/text_catalogue.h"
#include "common/text_file.h"

namespace rvxmod::program {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kExtension = ".prg";

std::string resourceWord() {
    return rvx::trText("Program", "Program");
}

rvx::Error notAProgram() {
    return rvx::fail(rvx::trText("Program", "File is not a valid program (prg) file."));
}

rvx::FileChoice prgChoice() {
    return {
        resourceWord(), resourceWord() + std::string(kExtension), {resourceWord() + " (*.prg)"}};
}

}  // namespace

std::string prgText(const ProgramGrid& grid) {
    // The header is the translated word, and parsePrgText compares against the same translation. A
    // file therefore reads back only when its header matches the current interface language.
    std::string text = resourceWord() + std::string(kLineEnd);
    for (const ProgramRow& row : grid.rows) {
        // Rows missing a rate or a duration are left out, so the rows after them move up when the
        // file is read back.
        if (row.rate.empty() || row.duration.empty()) continue;
        text += row.rate + "," + row.duration + std::string(kLineEnd);
    }
    return text;
}

rvx::Status savePrgFile(const std::filesystem::path& path, const ProgramGrid& grid) {
    // The text is written with writeFileAtomically rather than a plain write.
    return rvx::writeFileAtomically(path, prgText(grid));
}

rvx::Result<ProgramGrid> parsePrgText(std::string_view text) {
    const std::vector<std::string_view> lines = rvx::splitLines(text);
    if (lines.empty() || lines.front() != resourceWord()) return notAProgram();
    // More interval lines than the grid has rows is rejected. lines is non-empty here, so the
    // subtraction cannot wrap.
    if (lines.size() - 1 > kIntervalRows) return notAProgram();
    ProgramGrid grid;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t comma = line.find(',');
        ProgramRow& row = grid.rows[i - 1];
        // A line without a comma becomes a rate only, and its duration stays empty.
        row.rate = std::string(line.substr(0, comma));
        if (comma != std::string_view::npos) row.duration = std::string(line.substr(comma + 1));
    }
    CalcNumSamples(grid);
    return grid;
}

rvx::Result<ProgramGrid> loadPrgFile(const std::filesystem::path& path) {
    const auto text = rvx::readTextFile(path);
    if (!text) return text.error();
    return parsePrgText(*text);
}

void SaveToFile(const ProgramGrid& grid, rvx::UserPort& user) {
    const auto chosen = user.chooseSaveFile(prgChoice());
    if (!chosen) return;
    std::filesystem::path path(*chosen);
    // .prg is added only when the chosen name has no extension, so a name ending in another
    // extension keeps it.
    if (!path.has_extension()) path += kExtension;
    // Commands stay disabled while busy exists, that is, for the rest of this function, including
    // the error message.
    const rvx::CommandsDisabled busy(user);
    if (const rvx::Status saved = savePrgFile(path, grid); !saved) {
        user.showError(saved.error().message);
    }
}

std::optional<ProgramGrid> LoadFromFile(rvx::UserPort& user) {
    const auto chosen = user.chooseOpenFile(prgChoice());
    if (!chosen) return std::nullopt;
    auto grid = loadPrgFile(*chosen);
    if (!grid) {
        user.showError(grid.error().message);
        return std::nullopt;
    }
    return std::move(grid).value();
}

}  // namespace rvxmod::program
