/*
 * Opens a project file: the path picks the reader, the reader fills the state, the job takes its
 * settings, then the data files are reloaded and the merge is replayed. A scoped guard keeps the
 * job's projectLoading flag raised for the whole of openProject. The job must take the state
 * before the reload, because the reload reads the file names from the job; the merge comes last,
 * because it works on the loaded data. Files found beside the project are written back into the
 * well information, and files found nowhere are listed in a warning.
 */
#include "veltrix/project/project_open.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

#include "common/ini_file.h"
#include "common/text_catalogue.h"
#include "common/text_file.h"
#include "veltrix/project/legacy_project_reader.h"
#include "veltrix/project/project_reader.h"

namespace veltrix {
namespace {

constexpr const char* kContext = "Project";
// Paths longer than this many characters show only their file name; an 81-character path shows
// just its last component.
constexpr std::size_t kLongestProjectName = 80;

// The project-loading flag, raised for the whole opening and lowered on every path.
class ProjectLoading {
public:
    // The destructor lowers the flag again, so an early return after a failed read still leaves it
    // cleared.
    explicit ProjectLoading(Job& job) : job_(job) { job_.flags.projectLoading = true; }
    ~ProjectLoading() { job_.flags.projectLoading = false; }
    ProjectLoading(const ProjectLoading&) = delete;
    ProjectLoading& operator=(const ProjectLoading&) = delete;

private:
    Job& job_;
};

// This is a substring test on the whole path, not an extension check: a folder such as
// "old.reports/well.spr" also counts as a ".rep" project.
bool isIniProject(const std::filesystem::path& path) {
    std::string lower = path.string();
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(".rep") != std::string::npos;
}

// Reads the file into the state; the styles of a ".rep" project come back for later.
rvx::Result<std::vector<StyleChange>> readProjectFileAt(const std::filesystem::path& path,
                                                        const Job& job, ProjectState& state,
                                                        rvx::UserPort& port) {
    const rvx::Result<std::string> text = rvx::readTextFile(path);
    if (!text) return text.error();
    if (!isIniProject(path)) {
        // On failure only the error goes back, but the state keeps whatever the legacy reader had
        // filled before it stopped.
        const rvx::Status read = readLegacyProject(*text, state, job.locale, job.units, port);
        if (!read) return read.error();
        // Legacy projects carry no series styles.
        return std::vector<StyleChange>();
    }
    const rvx::IniFile file = rvx::IniFile::parse(*text);
    // This reader cannot fail; values it cannot read fall back to their defaults.
    readProjectFile(file, state, job.locale.decimalSeparator, job.units, port);
    return readSeriesStyles(file);
}

// These are the well-information labels for data files; every kind that reloadProjectData locates
// has a row here, so the label lookup below always finds one.
constexpr std::array<std::pair<DataKind, const char*>, 5> kFileRows{{
    {DataKind::Depth, "Depth File"},
    {DataKind::Rvx, "RVX File"},
    {DataKind::Pressure, "Pressure File"},
    {DataKind::Ccl, "CCL File"},
    {DataKind::Spinner, "Spinner File"},
}};

// The well information names a moved file where it was found: its row takes the new path, or a
// row is added when none named the old one.
void nameFoundFiles(const ProjectReload& reload, WellInfo& info) {
    for (const ProjectReload::MovedFile& moved : reload.foundBesideProject) {
        bool named = false;
        // Every row naming the old path is updated, not only the first.
        for (int row = 0; row < info.rowCount(); ++row) {
            if (info.cell(row, WellInfo::ValueColumn) != moved.stored) continue;
            info.setCell(row, WellInfo::ValueColumn, moved.found);
            named = true;
        }
        if (named) continue;
        const auto label = std::ranges::find_if(
            kFileRows, [&](const auto& row) { return row.first == moved.kind; });
        info.appendRow(label->second, moved.found);
    }
}

void warnOfMissingFiles(const ProjectReload& reload, rvx::UserPort& port) {
    if (reload.missing.empty()) return;
    std::string text = rvx::trText(kContext,
                                   "These data files were not found; the project opens "
                                   "without their data:");
    for (const std::string& path : reload.missing) text += "\n" + path;
    port.showWarning(text);
}

}  // namespace

std::string projectNameOf(const std::filesystem::path& path) {
    const std::string name = path.string();
    // The length counted is that of the full path string, in the path's native form.
    return name.size() > kLongestProjectName ? path.filename().string() : name;
}

std::optional<std::filesystem::path> chooseProjectFile(rvx::UserPort& port) {
    const std::optional<std::string> chosen =
        port.chooseOpenFile({.title = rvx::trText(kContext, "Open a Report File"),
                             .initialPath = {},
                             .filters = {rvx::trText(kContext, "Report files (*.spr;*.rep)"),
                                         rvx::trText(kContext, "any files (*.*)")}});
    if (!chosen) return std::nullopt;
    std::error_code error;
    // The error_code overload makes a failed test count as not found instead of throwing.
    if (!std::filesystem::is_regular_file(*chosen, error)) {
        // The padded text is the catalogue key, looked up in the "Job" context.
        port.showError(rvx::trText("Job", "    File not found    "));
        return std::nullopt;
    }
    return std::filesystem::path(*chosen);
}

std::optional<OpenedProject> openProject(const std::filesystem::path& path, Job& job,
                                         ProjectState& state, rvx::UserPort& port) {
    const ProjectLoading loading(job);
    rvx::Result<std::vector<StyleChange>> styles = readProjectFileAt(path, job, state, port);
    if (!styles) {
        port.showError(styles.error().message);
        return std::nullopt;
    }
    // The reload part stays empty until the data files have been reloaded below.
    OpenedProject opened{projectNameOf(path), std::move(styles).value(), {}};
    takeProjectIntoJob(state, job);
    opened.reload = reloadProjectData(job, path, port);
    // Moves are known only after the reload, so the well information is fixed up here and not by
    // the reader.
    nameFoundFiles(opened.reload, state.wellInfo);
    warnOfMissingFiles(opened.reload, port);
    // This does nothing unless the job's merged flag, copied from the state, is set.
    replayMerge(job, state.syncPoints, port);
    return opened;
}

}  // namespace veltrix
