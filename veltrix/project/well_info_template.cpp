/*
 * Builds a new job's well-information grid from the first template found, looking in the program
 * folder and then the user folder. When neither holds one, it falls back to the default labels and
 * writes them to the user folder.
 */
#include "veltrix/project/well_info_template.h"

#include <system_error>

#include "common/text_catalogue.h"
#include "common/text_file.h"

namespace veltrix {

WellInfoFromTemplate loadWellInfoTemplate(const WellInfoTemplateFolders& folders,
                                          rvx::UserPort& port) {
    // The program folder is tried first, so its template wins over the user's copy.
    for (const std::filesystem::path& folder : {folders.program, folders.user}) {
        if (folder.empty()) continue;
        const std::filesystem::path path = folder / wellInfoTemplateName;
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) continue;
        const rvx::Result<std::string> text = rvx::readTextFile(path);
        if (text.ok()) return {WellInfo::fromTemplate(text.value()), true};
        // A file that exists but cannot be read ends the search: the user folder is not tried, and
        // no default file is written.
        port.showError(text.error().message);
        return {WellInfo::withDefaultLabels(), false};
    }
    port.showError(rvx::trText("WellInfo", " Well Info file not found    "));
    const rvx::Status written =
        rvx::writeFileAtomically(folders.user / wellInfoTemplateName, defaultWellInfoTemplate());
    if (!written.ok()) port.showError(written.error().message);
    return {WellInfo::withDefaultLabels(), false};
}

}  // namespace veltrix
