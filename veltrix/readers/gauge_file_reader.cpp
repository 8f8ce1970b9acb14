/*
 * Reads the whole file into text, then hands it, with the job's context and the path as the file's
 * name, to the reader for the kind.
 */
#include "veltrix/readers/gauge_file_reader.h"

#include <string>

#include "common/text_file.h"
#include "veltrix/readers/ccl_file_reader.h"
#include "veltrix/readers/pressure_file_reader.h"
#include "veltrix/readers/rvx_file_reader.h"
#include "veltrix/readers/spinner_file_reader.h"

namespace veltrix {

rvx::Result<GaugeFileRead> readGaugeFile(DataKind kind, const std::filesystem::path& path,
                                         const GaugeReadContext& context) {
    const rvx::Result<std::string> text = rvx::readTextFile(path);
    // A file that cannot be read as text returns that error unchanged, before the kind is
    // examined.
    if (!text) return text.error();
    const std::string name = path.string();
    switch (kind) {
        case DataKind::Pressure:
            return readPressureText(*text, context, name);
        case DataKind::Ccl:
            return readCclText(*text, context, name);
        case DataKind::Spinner:
            return readSpinnerText(*text, context, name);
        case DataKind::Rvx:
            return readRvxText(*text, context, name);
        case DataKind::Depth:
            break;
    }
    // Depth reaches here and fails with a message that names the path.
    return rvx::fail(name + " is not a gauge or RVX file");
}

}  // namespace veltrix
