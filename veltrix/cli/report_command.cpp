// veltrix-cli report: a project's report written as a PDF, built as the report window builds it.
#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <iostream>

#include "veltrix/app/job_chart_pictures.h"
#include "veltrix/app/main_window.h"
#include "veltrix/app/report_pdf.h"
#include "veltrix/cli/cli_commands.h"
#include "veltrix/cli/project_opening.h"
#include "veltrix/cli/report_request.h"
#include "veltrix/project/project_run_curves.h"
#include "veltrix/report/report_option_words.h"

namespace veltrix::cli {
namespace {

// The charts and pages are drawn by Qt without a display.
QApplication& offscreenApplication() {
    // argc and argv are static because QApplication keeps referring to them for its whole life.
    // Being a function-local static, the application is also built only once, however often this
    // is called.
    static int argc = 1;
    static char name[] = "veltrix-cli";
    static char* argv[] = {name, nullptr};
    // Set before the application is built, and only when the variable is unset or empty, so a
    // platform the user chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// As the configuration page does, an option whose section would be empty is not printed: one
// asked for by `all` is left out with a note, one named on its own is a failure.
std::optional<std::string> dropEmptyOptions(ReportRequest& request,
                                            const ReportAvailability& availability) {
    // Goes through each option the request holds that the configuration page would not leave
    // checked for this project. The first such option named on its own returns its message.
    // Options from an `all` list are turned off and noted on stderr, and the loop goes on.
    for (std::size_t i = 0; i < kReportOptionCount; ++i) {
        const auto option = static_cast<ReportOption>(i);
        if (!request.options.has(option) || optionStaysChecked(option, availability)) continue;
        const bool fromAll = std::ranges::find(request.fromAll, option) != request.fromAll.end();
        const std::string word(reportItemWord(option));
        // An option whose item word is empty is named as --gradient-table in the message.
        const std::string item = word.empty() ? "--gradient-table" : word;
        if (!fromAll) return item + ": the project has nothing to print for it";
        std::cerr << "veltrix-cli: " << item
                  << " left out: the project has nothing to print for it\n";
        request.options.set(option, false);
    }
    return std::nullopt;
}

// The logo alone prints nothing: it goes on the pages of the sections.
bool printsSomething(const ReportOptions& options) {
    for (std::size_t i = 0; i < kReportOptionCount; ++i) {
        const auto option = static_cast<ReportOption>(i);
        // Any set option other than the logo is enough; --logo with nothing else gives false.
        if (option != ReportOption::CompanyLogo && options.has(option)) return true;
    }
    return false;
}

SeriesShown seriesShownOf(const Job& job) {
    SeriesShown shown;
    shown.pressure = !job.data.Pressure.empty();
    shown.temperature = !job.data.Temperature.empty();
    shown.ccl = !job.data.CCL.empty();
    // The RTD series counts as shown when the BHT data is not empty.
    shown.rtd = !job.data.BHT.empty();
    return shown;
}

int runReport(const rvx::cli::Invocation& invocation) {
    const rvx::cli::Arguments& args = invocation.args();
    // Every argument check comes before the project is opened, so a usage error costs no file
    // reading.
    if (args.words().size() != 1) return invocation.usageError("give one project file");
    const std::optional<std::string> pdf = args.value("--pdf");
    if (!pdf) return invocation.usageError("give the PDF file to write with --pdf");
    const rvx::Result<ReportRequest> parsed = reportRequestOf(args);
    if (!parsed) return invocation.usageError(parsed.error().message);
    ReportRequest request = *parsed;
    if (!printsSomething(request.options)) {
        return invocation.usageError("ask for at least one section: a page, a chart or a list");
    }

    Job job;
    ProjectState state;
    const CliProjectOpening opening = openProjectWithoutWindow(args.words().front(), job, state);
    if (!opening.opened) return kExitFailure;
    if (!opening.whole) return failure("the project did not open whole; no PDF written");
    if (const std::optional<std::string> empty =
            dropEmptyOptions(request, reportAvailabilityOf(job, state.gradients))) {
        return failure(*empty);
    }

    // The Qt application must exist before ReportPictures and the chart drawing use Qt.
    offscreenApplication();
    ReportPictures pictures(request.logoFile ? QString::fromStdString(*request.logoFile)
                                             : QString());
    std::optional<double> logoAspect;
    if (request.logoFile) {
        // A logo aspect of zero or less is taken to mean the logo picture could not be read.
        if (pictures.logoAspect() <= 0)
            return failure("cannot read the logo picture " + *request.logoFile);
        logoAspect = pictures.logoAspect();
    }
    // QTemporaryDir removes the folder when it goes out of scope at the end of this function, so
    // the saved pictures stay in place through the build and the write.
    const QTemporaryDir pictureFolder;
    if (!pictureFolder.isValid())
        return failure("cannot make a temporary folder for the chart pictures");
    const std::filesystem::path folder = pictureFolder.path().toStdString();
    if (const rvx::Status saved = saveJobChartPictures(
            job, state.gradients, projectRunCurves(job, opening.opened->styles),
            picturesToSave(request.options), folder);
        !saved) {
        return failure(saved.error().message);
    }
    const ReportInput input{job,
                            state.wellInfo,
                            state.jobLog,
                            state.comments,
                            state.gradients.table,
                            request.options,
                            seriesShownOf(job),
                            !job.mergeRun.empty(),
                            folder,
                            logoAspect,
                            "Veltrix " + TVedadizizo::versionText().toStdString(),
                            std::nullopt};
    // build.stop carries a message when the report cannot be built, and nothing is written then.
    const ReportBuild build = buildReport(input);
    if (build.stop) return failure(build.stop->message);
    if (const rvx::Status written = writeReportPdf(*pdf, build.document, pictures); !written) {
        return failure(written.error().message);
    }
    std::cout << "pages: " << build.document.pages.size() << "\n"
              << "paper: " << build.document.paper.name << "\n"
              << "written: " << *pdf << "\n";
    return kExitOk;
}

}  // namespace

rvx::cli::Command reportCommand() {
    return {"report",
            "FILE.rep --pdf OUT.pdf [--cover] [--well-info] [--comment] [--logo FILE] [--job-log]\n"
            "[--charts LIST] [--gradient-table] [--data LIST] [--every N] [--paper NAME]",
            "open a project as the window does and write its report as a PDF",
            reportRequestOptions(),
            runReport,
            "The pages are those the report window shows for the same options. An item named\n"
            "on its own that the project has nothing for is a failure; items of an `all` list\n"
            "without data are left out with a note. Any message about the project (a data file\n"
            "not found) ends in failure and no PDF is written."};
}

}  // namespace veltrix::cli
