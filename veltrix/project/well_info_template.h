#pragma once

#include <filesystem>

#include "common/user_port.h"
#include "veltrix/project/well_info.h"

namespace veltrix {

inline constexpr const char* wellInfoTemplateName = "Well_info.txt";

// Where the template is looked for: beside the program, which ships one, then in the person's
// own folder, where a missing template is written. An empty folder is not looked in.
struct WellInfoTemplateFolders {
    std::filesystem::path program;
    std::filesystem::path user;
};

struct WellInfoFromTemplate {
    WellInfo info;
    // True when the rows came from the template file (the grid then widens its value column).
    bool readFromFile = false;
};

// The well information grid of a new job, from the first "Well_info.txt" found. Without one the
// person is told, the default labels are used and written to the user's folder for next time.
WellInfoFromTemplate loadWellInfoTemplate(const WellInfoTemplateFolders& folders,
                                          rvx::UserPort& port);

}  // namespace veltrix
