/*
 * Checks for the file before asking, so the person is questioned only about a file that is there;
 * a No still lets the write go ahead once the old file has been moved to its backup.
 */
#include "common/overwrite_question.h"

#include "common/text_file.h"

namespace rvx {

bool makeRoomFor(const std::filesystem::path& path, std::string_view question, UserPort& port) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return true;
    if (port.askYesNo(question)) return true;
    const Status backup = backupExisting(path);
    if (!backup) port.showError(backup.error().message);
    return backup.ok();
}

}  // namespace rvx
