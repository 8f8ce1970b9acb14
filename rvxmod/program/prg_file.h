#pragma once

#include <filesystem>
#include <string>

#include "common/result.h"
#include "common/user_port.h"
#include "rvxmod/program/program_grid.h"

// Sampling program files (.prg): the resource word "Program" of the interface language on the
// first line, then "rate,duration" per interval exactly as typed.
namespace rvxmod::program {

// The rows whose rate and duration are both filled, in grid order.
std::string prgText(const ProgramGrid& grid);
rvx::Status savePrgFile(const std::filesystem::path& path, const ProgramGrid& grid);

// The grid a .prg file gives, samples counted. Refused with "File is not a valid program (prg)
// file." when the first line is not the word, or when it lists more intervals than the grid has.
rvx::Result<ProgramGrid> parsePrgText(std::string_view text);
rvx::Result<ProgramGrid> loadPrgFile(const std::filesystem::path& path);

// "Save To File" and "Load From File": the file dialog, then the file. Nothing happens when the
// dialog is cancelled; failures are shown. Load gives the file's grid, or nothing when the
// dialog was cancelled or the file refused, so that a typed program is never lost to a wrong pick.
void SaveToFile(const ProgramGrid& grid, rvx::UserPort& user);
std::optional<ProgramGrid> LoadFromFile(rvx::UserPort& user);

}  // namespace rvxmod::program
