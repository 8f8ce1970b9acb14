/*
 * Reads whole files as raw bytes, writes them, and takes backups, reporting each failure as an Io
 * error that names the path. A write goes first to a sibling "<name>.tmp~" and is renamed over the
 * target only after the stream has closed cleanly, so a failed write does not leave a half-written
 * target. A backup moves the file to the .BAK extension and refuses to replace an older backup.
 */
#include "common/text_file.h"

#include <fstream>
#include <system_error>

#include "common/text_catalogue.h"

namespace rvx {
namespace {

// Each complaint ends in a space so the path follows it, e.g. "Unable to open file " + "a.dat".
Error fileError(const std::string& complaint, const std::filesystem::path& path) {
    return fail(ErrorKind::Io, complaint + path.string());
}

// Appends to the whole name rather than replacing the extension, so "cal.dat" gives "cal.dat.tmp~"
// and the final rename stays within one folder.
std::filesystem::path temporarySibling(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp~";
    return temp;
}

}  // namespace

Result<std::string> readTextFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    // A failed size query and a stream that will not open both give the same open message.
    if (error || !in) return fileError(trText("TextFile", "Unable to open file "), path);
    // istream::read turns a failing read into a state flag, where a stream iterator would throw.
    std::string text(size, '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Fewer bytes than the reported size, e.g. when the file shrank between the size query and the
    // read, count as a failed read.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        return fileError(trText("TextFile", "Unable to read file "), path);
    }
    return text;
}

Status writeFileAtomically(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path temp = temporarySibling(path);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing before the check makes a failed flush of buffered data show in the stream state
        // as well.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return fileError(trText("TextFile", "Unable to write file "), path);
        }
    }
    std::error_code error;
    // std::filesystem::rename replaces a file that already exists at path.
    std::filesystem::rename(temp, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return fileError(trText("TextFile", "Unable to write file "), path);
    }
    return ok();
}

Status backupExisting(const std::filesystem::path& path) {
    const Error backupFailed =
        fail(ErrorKind::Io, trText("TextFile", "Unable to create backup file."));
    std::error_code error;
    const bool present = std::filesystem::exists(path, error);
    // An error while checking counts as a failed backup, not as a missing file.
    if (error) return backupFailed;
    if (!present) return ok();
    std::filesystem::path backup = path;
    // Only the last extension is swapped, so "run.dat" becomes "run.BAK" and "run.dat" and
    // "run.txt" share one backup name.
    backup.replace_extension(".BAK");
    // rename() would silently replace an older backup; the behaviour wants that to fail.
    const bool backupTaken = std::filesystem::exists(backup, error);
    if (error || backupTaken) return backupFailed;
    std::filesystem::rename(path, backup, error);
    if (error) return backupFailed;
    return ok();
}

}  // namespace rvx
