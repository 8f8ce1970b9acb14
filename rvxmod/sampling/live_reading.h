#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rvxmod/download/rvx_output_options.h"
#include "rvxmod/download/sample_converter.h"
#include "rvxmod/model/tool_string.h"

namespace rvxmod {

// The values one reading gives a tool's display window, one text per row (the null value where
// the reading holds nothing usable). Tools without a window have no rows.
struct ToolReading {
    std::vector<std::string> rows;
};

// One reading of the connected tool string, indexed like its ToolChain.
using LiveReading = std::vector<ToolReading>;

// How readings are shown: real values convert with the tools' calibrations into the units of the
// configuration; raw values are whole counts.
struct ReadingFormat {
    bool realValues = false;
    RvxOutputOptions units;
};

// Rows of a tool type's display window: CCL, RTD and Spinner one, Piezo two, RarodIdirura three;
// none for ZizorIrediz and other types.
std::size_t displayRowCount(std::uint32_t toolType);

// Decodes the answer to a data request: for each tool from the last to the first, the last
// DataLength + 1 bytes of what is left are its group. A tool of a type without a decoder ends the
// walk; it and the tools before it get null rows. Nothing when the answer is shorter than the tool
// string's live sample.
std::optional<LiveReading> decodeLiveReading(std::span<const std::uint8_t> answer,
                                             const ConnectedToolString& toolString,
                                             const ReadingFormat& format,
                                             const SampleConverter& converter);

}  // namespace rvxmod
