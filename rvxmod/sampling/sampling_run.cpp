/*
 * Starts one live sampling run and drives it to its end. It checks for connected tools and loads
 * calibrations when real values are wanted. It can also create the sample file, then hands
 * runLiveSampling a callback that logs each shown reading before passing it to the observer. The
 * outcome records whether the run started, whether values stayed real after any calibration
 * fallback, the cycle's tally, and whether logging failed.
 */
#include "rvxmod/sampling/sampling_run.h"

#include "common/text_catalogue.h"
#include "rvxmod/calibration/temp_cal_files.h"
#include "rvxmod/download/calibrated_converter.h"
#include "rvxmod/sampling/sample_log.h"
#include "rvxmod/shell/status_texts.h"

namespace rvxmod {
namespace {

std::string tr(const char* english) {
    return rvx::trText("Sample", english);
}

// Clears the status line and removes the calibration files taken from the tool, however the
// run ends.
class SamplingCleanup {
public:
    SamplingCleanup(rvx::UserPort& user, std::filesystem::path startupDirectory)
        : user_(user), startupDirectory_(std::move(startupDirectory)) {}
    // Runs when runSampling returns, on any return after the no-tools check, including a cancelled
    // file choice or a failed file creation.
    ~SamplingCleanup() {
        deleteTempCalfiles(startupDirectory_);
        user_.setStatus("");
    }
    // Copying is deleted so that only one object removes the files and clears the status.
    SamplingCleanup(const SamplingCleanup&) = delete;
    SamplingCleanup& operator=(const SamplingCleanup&) = delete;

private:
    rvx::UserPort& user_;
    std::filesystem::path startupDirectory_;
};

// The sample file the person chooses, ".rvx" added to a name without an extension.
std::optional<std::filesystem::path> chooseSampleFile(const SamplingSettings& settings,
                                                      rvx::UserPort& user) {
    const rvx::FileChoice choice{tr("Select file to save samples to"),
                                 (settings.dialogFolder / "SampleFile.rvx").string(),
                                 {tr("Sample File (*.rvx)"), tr("any files (*.*)")}};
    const auto chosen = user.chooseSaveFile(choice);
    if (!chosen) return std::nullopt;
    std::filesystem::path path(*chosen);
    // A name that already has an extension, such as data.txt, keeps it; only a name like samples
    // becomes samples.rvx.
    if (!path.has_extension()) path += ".rvx";
    return path;
}

}  // namespace

SamplingOutcome runSampling(const SamplingSession& session, const SamplingSettings& settings,
                            std::stop_token stop, std::optional<link::Millis> duration,
                            SamplingObserver& observer) {
    rvx::UserPort& user = session.user;
    ConnectedToolString& toolString = session.toolString;
    if (toolString.ToolChain.empty()) {
        user.showError(tr("There are no tools connected. Cannot sample."));
        return {};
    }
    // Made after the no-tools check, so that early return leaves the status line and calibration
    // files alone.
    const SamplingCleanup cleanup(user, settings.calibration.startupDirectory);
    ReadingFormat format{settings.realValues, settings.output};
    // When loading fails the run goes on with raw values. The file header, the observer and the
    // outcome all get realValues false.
    if (format.realValues &&
        !loadCalsToToolChain(toolString.ToolChain, settings.calibration, session.calFiles, user))
        format.realValues = false;

    std::optional<SampleLog> log;
    if (settings.logToFile) {
        const auto path = chooseSampleFile(settings, user);
        // A cancelled choice returns a default outcome, in which started is false.
        if (!path) return {};
        // The moment of file creation becomes the sampling start written into the header.
        auto created = SampleLog::create(*path, toolString, format.realValues, rvx::nowDateTime(),
                                         settings.output);
        if (!created) {
            user.showError(created.error().message);
            return {};
        }
        log.emplace(std::move(created).value());
    }

    SamplingOutcome outcome;
    outcome.started = true;
    outcome.realValues = format.realValues;
    user.setStatus(statusText(StatusText::Sampling));
    observer.started(format);
    const CalibratedConverter converter(settings.calibration.method);
    const SamplingLine line{session.link, toolString, format, converter};
    // A false return from the callback ends the cycle. A reading that could not be written is not
    // passed to the observer.
    outcome.tally = runLiveSampling(line, stop, duration, [&](const ShownReading& reading) {
        if (log) {
            if (const rvx::Status written = log->append(hoursSinceStart(reading), reading.values);
                !written) {
                user.showError(written.error().message + tr(". Sampling stopped."));
                outcome.logFailed = true;
                return false;
            }
        }
        observer.show(reading);
        return true;
    });
    return outcome;
}

}  // namespace rvxmod
