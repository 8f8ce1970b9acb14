/*
 * Downloads memory-module jobs into RVX files. buttonDownloadClick checks for a full connect, a
 * memory module and at least one job, disables commands and arranges cleanup, then downloads every
 * job or just the selected one. Both paths use a Downloader: prepare sets each job's start time,
 * mode and calibrations, begin signals the start, download walks one job into its file through
 * JobWalkContext, and finish reports a cancel. The returned summary lists each job written with
 * its files.
 */
#include "rvxmod/download/download_engine.h"

#include <optional>

#include "common/text_catalogue.h"
#include "rvxmod/calibration/temp_cal_files.h"
#include "rvxmod/download/calibrated_converter.h"
#include "rvxmod/download/datafiles_folder.h"
#include "rvxmod/download/job_block_walk.h"
#include "rvxmod/download/rvx_file_names.h"
#include "rvxmod/memory/job_list.h"
#include "rvxmod/shell/status_texts.h"

namespace rvxmod {
namespace {

// Sound identifiers handed to playSound for the click, the start and the normal end of a download.
constexpr int kSoundClick = 0;
constexpr int kSoundDownloadBegins = 2;
constexpr int kSoundDownloadEnded = 8;

std::string tr(const char* english) {
    return rvx::trText("Download", english);
}

// A Quick Connect string has no job list, so quickConnectTicked tells the user; a string without a
// memory module gets a warning instead.
bool downloadAllowed(const ConnectedToolString& toolString, rvx::UserPort& user) {
    if (toolString.QuickConnect) {
        memory::quickConnectTicked(user);
        return false;
    }
    if (!toolString.MemoryPresent) {
        user.showWarning(tr("There is no memory module present, cannot download jobs."));
        return false;
    }
    return true;
}

// Puts the window back after a download, however it ends.
class DownloadCleanup {
public:
    // The destructor runs on every return after the object is made, including stopped or cancelled
    // downloads. It deletes the temporary cal files and clears progress and status.
    DownloadCleanup(rvx::UserPort& user, std::filesystem::path startupDirectory)
        : user_(user), startupDirectory_(std::move(startupDirectory)) {}
    ~DownloadCleanup() {
        deleteTempCalfiles(startupDirectory_);
        user_.setProgress(0, 0);
        user_.setStatus("");
    }
    DownloadCleanup(const DownloadCleanup&) = delete;
    DownloadCleanup& operator=(const DownloadCleanup&) = delete;

private:
    rvx::UserPort& user_;
    std::filesystem::path startupDirectory_;
};

std::vector<std::filesystem::path> filesOf(const jobObj& job, const std::filesystem::path& file) {
    // Both mode writes a raw-counts file beside the chosen one, so both files are reported.
    if (job.DownloadMode != DownloadMode::Both) return {file};
    return {file, rawCountsFileName(file.string())};
}

// Walks the chosen jobs into their files, reporting each to the summary.
class Downloader {
public:
    // Members are built in declaration order, and this constructor relies on it: files_ takes
    // converter_, and walk_ takes files_.
    Downloader(const DownloadSession& session, const DownloadSettings& settings)
        : session_(session),
          settings_(settings),
          converter_(settings.calibration.method),
          files_{session.toolString.Memory, settings.output, converter_, session.user},
          walk_{session.link,         session.toolString.Memory, session.badBlocks,
                settings.calibration, session.calFiles,          files_,
                session.cancel} {}

    jobObj& job(std::size_t index) { return session_.toolString.Memory.Jobs[index]; }

    // The start date and time, the download mode and, for real values, the calibrations.
    void prepare(std::size_t index) {
        rvx::UserPort& user = session_.user;
        const std::string caption =
            tr("Enter the Start Date and Start Time for job ") + std::to_string(index + 1);
        // A cancelled dialog keeps the previous value, so each job starts from the last time
        // entered.
        if (const auto entered = user.askDateTime(caption, session_.startDialogValue))
            session_.startDialogValue = *entered;
        jobObj& chosen = job(index);
        chosen.JobStart = session_.startDialogValue;
        chosen.DownloadMode = settings_.fileFormat;
        // When its calibrations cannot be loaded, the job falls back to raw counts instead of
        // being dropped.
        if (chosen.DownloadMode != DownloadMode::RawCounts &&
            !loadCalsToToolChain(chosen.Tools, settings_.calibration, session_.calFiles, user)) {
            chosen.DownloadMode = DownloadMode::RawCounts;
        }
    }

    // A job whose file could not be written is not listed: the download stops.
    JobOutcome download(std::size_t index, const std::filesystem::path& file) {
        jobObj& chosen = job(index);
        chosen.JobSampleCount = 0;
        const JobOutcome outcome = downloadJob(walk_, index, file);
        // The header flags are reset after the walk, so a later download of the same job writes
        // its headers again.
        chosen.RawHeaderWritten = false;
        chosen.RealHeaderWritten = false;
        if (outcome == JobOutcome::WriteFailed) {
            summary_.stopped = true;
            return outcome;
        }
        summary_.jobs.push_back({index, exactSampleCell(chosen), filesOf(chosen, file),
                                 outcome == JobOutcome::Complete});
        // A cancelled job is listed as incomplete, its file keeping what was read, and is
        // remembered for finish.
        if (outcome == JobOutcome::Cancelled) cutShort_ = index;
        return outcome;
    }

    bool cancelRequested() const {
        return session_.cancel != nullptr && session_.cancel->requested();
    }

    // The end of a download that was not stopped by a file: after a cancel, which job was cut
    // short and which were never started.
    void finish(const std::vector<std::size_t>& notStarted) {
        // Only an uninterrupted download plays the end sound. For example, cancelling during job 2
        // of 4 gives "Download cancelled. Job 2 was cut short: its file holds the data read until
        // then. Jobs not downloaded: 3, 4."
        if (!cutShort_ && notStarted.empty()) {
            session_.user.playSound(kSoundDownloadEnded);
            return;
        }
        summary_.cancelled = true;
        std::string message = tr("Download cancelled.");
        if (cutShort_) {
            message += tr(" Job ") + std::to_string(*cutShort_ + 1) +
                       tr(" was cut short: its file holds the data read until then.");
        }
        if (!notStarted.empty()) {
            message += tr(" Jobs not downloaded:");
            for (std::size_t i = 0; i < notStarted.size(); ++i)
                message += (i == 0 ? " " : ", ") + std::to_string(notStarted[i] + 1);
            message += ".";
        }
        session_.user.showWarning(message);
    }

    void begin() {
        session_.user.playSound(kSoundDownloadBegins);
        session_.user.setStatus(statusText(StatusText::DownloadingJob));
    }
    DownloadSummary summary() const { return summary_; }

private:
    const DownloadSession& session_;
    const DownloadSettings& settings_;
    CalibratedConverter converter_;
    RvxFileContext files_;
    JobWalkContext walk_;
    DownloadSummary summary_;
    std::optional<std::size_t> cutShort_;
};

// All dialogs come first, one prepare per non-corrupt job, so the reading itself runs without
// questions. Corrupt jobs get no file and are never counted as not started.
DownloadSummary downloadAllJobs(const DownloadSession& session, const DownloadSettings& settings,
                                const DownloadRequest& request) {
    MemoryObj& memory = session.toolString.Memory;
    const auto folder = chooseDatafilesFolder(request.dialogFolder, memory, session.user);
    if (!folder) return {};
    Downloader downloader(session, settings);
    for (std::size_t i = 0; i < memory.Jobs.size(); ++i) {
        if (!memory.Jobs[i].Corrupt) downloader.prepare(i);
    }
    downloader.begin();
    std::vector<std::size_t> notStarted;
    for (std::size_t i = 0; i < memory.Jobs.size(); ++i) {
        const jobObj& job = memory.Jobs[i];
        if (job.Corrupt) continue;
        // Cancel is checked between jobs; once it is set, every remaining job is collected for
        // finish instead of being read.
        if (downloader.cancelRequested()) {
            notStarted.push_back(i);
            continue;
        }
        // The name follows the job's own mode, which prepare may have turned to raw counts.
        const std::string name = proposedRvxFileName(memory, static_cast<int>(i) + 1,
                                                     job.DownloadMode == DownloadMode::RawCounts);
        // A write failure returns at once, with no end sound and no cancel message.
        if (downloader.download(i, *folder / name) == JobOutcome::WriteFailed)
            return downloader.summary();
    }
    downloader.finish(notStarted);
    return downloader.summary();
}

DownloadSummary downloadSelectedJob(const DownloadSession& session,
                                    const DownloadSettings& settings,
                                    const DownloadRequest& request) {
    MemoryObj& memory = session.toolString.Memory;
    const std::size_t index = request.selectedJob;
    if (index >= memory.Jobs.size()) return {};
    if (memory.Jobs[index].Corrupt) {
        session.user.showError(tr("The data for this job is corrupt. Cannot download."));
        return {};
    }
    // The proposed name follows settings.fileFormat, since prepare only runs after the file is
    // chosen.
    const std::string name = proposedRvxFileName(memory, static_cast<int>(index) + 1,
                                                 settings.fileFormat == DownloadMode::RawCounts);
    const rvx::FileChoice choice{tr("Select file to save data to"),
                                 (request.dialogFolder / name).string(),
                                 {tr("rvx data file(*.rvx)"), tr("any files (*.*)")}};
    const auto file = session.user.chooseSaveFile(choice);
    if (!file) return {};
    Downloader downloader(session, settings);
    downloader.prepare(index);
    downloader.begin();
    if (downloader.download(index, *file) != JobOutcome::WriteFailed) downloader.finish({});
    return downloader.summary();
}

}  // namespace

// Shows one less than the counted samples: 101 gives "100 (exact)", and 0 or 1 give "0".
std::string exactSampleCell(const jobObj& job) {
    if (job.JobSampleCount < 2) return "0";
    return std::to_string(job.JobSampleCount - 1) + tr(" (exact)");
}

// Checks run in order: the connection kind and memory module, then the click sound and disabled
// commands, then the empty job list. The cleanup object is made only after these, so an early
// return does not run it.
DownloadSummary buttonDownloadClick(const DownloadSession& session,
                                    const DownloadSettings& settings,
                                    const DownloadRequest& request) {
    rvx::UserPort& user = session.user;
    if (!downloadAllowed(session.toolString, user)) return {};
    user.playSound(kSoundClick);
    const rvx::CommandsDisabled busy(user);
    if (session.toolString.Memory.Jobs.empty()) {
        user.showNotice(tr("There are no jobs in memory to download."));
        return {};
    }
    const DownloadCleanup cleanup(user, settings.calibration.startupDirectory);
    // cleanup is destroyed before busy, so progress and status are cleared while commands are
    // still disabled.
    return request.allJobs ? downloadAllJobs(session, settings, request)
                           : downloadSelectedJob(session, settings, request);
}

}  // namespace rvxmod
