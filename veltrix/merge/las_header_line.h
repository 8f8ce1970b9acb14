#pragma once

#include <string>
#include <string_view>

namespace veltrix {

// A LAS header line: the mnemonic field, the data field from column 15 and the description from
// column 37. A field that cannot start at its column follows the one before after one blank, so
// nothing is dropped; the unit that ends the mnemonic field is always followed by a blank, which
// is where LAS readers end it. A data field ending exactly at column 36 is followed directly by
// the description.
std::string lasHeaderLine(std::string_view mnemonic, std::string_view data,
                          std::string_view description);

}  // namespace veltrix
