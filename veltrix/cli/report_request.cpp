/*
 * Turns the report command's arguments into a ReportRequest and lists the options the command
 * accepts. reportRequestOf switches on a report option for each plain flag, for --logo and for
 * each chart or data item named. It records in fromAll the options that came from an `all` list,
 * then applies --every and --paper. The first value that does not parse is returned as the error,
 * and options not given stay as a default ReportRequest has them.
 */
#include "veltrix/cli/report_request.h"

#include <array>

#include "common/step_entry.h"
#include "veltrix/report/paper_types.h"
#include "veltrix/report/report_option_words.h"

namespace veltrix::cli {
namespace {

struct FlagOption {
    std::string_view flag;
    ReportOption option;
};

// Flags that each switch one report option on and take no value.
constexpr std::array<FlagOption, 5> kFlags{{
    {"--cover", ReportOption::CoverPage},
    {"--well-info", ReportOption::WellInformation},
    {"--comment", ReportOption::Comment},
    {"--job-log", ReportOption::JobLog},
    {"--gradient-table", ReportOption::GradientTable},
}};

bool isAll(const std::optional<std::string>& list) {
    // Only a list that is exactly "all" marks its options as coming from all.
    return list && *list == "all";
}

}  // namespace

std::vector<rvx::cli::Option> reportRequestOptions() {
    return {
        {"--pdf", "OUT.pdf", "the PDF file to write; an existing one is replaced"},
        {"--cover", "", "the cover page"},
        {"--well-info", "", "the well information page with the maxima and minima"},
        {"--comment", "", "the comments, on the well information page"},
        {"--logo", "FILE", "the company logo at the top left of every page"},
        {"--job-log", "", "the job log"},
        {"--charts", "LIST",
         "charts: all or a comma list of speed-depth,depth-time,pressure,gradient,merge,run,ccl,"
         "spinner"},
        {"--gradient-table", "", "the gradient table"},
        {"--data", "LIST",
         "lists of data points: all or a comma list of depth,ccl,spinner,"
         "pressure,merge"},
        {"--every", "N", "list every N-th point of each list, from the first (default 1000)"},
        {"--paper", "NAME", "the paper, as the \"Paper:\" list names it (default Letter)"},
    };
}

rvx::Result<ReportRequest> reportRequestOf(const rvx::cli::Arguments& args) {
    ReportRequest request;
    ReportOptions& options = request.options;
    for (const FlagOption& flag : kFlags) {
        if (args.has(flag.flag)) options.set(flag.option, true);
    }
    if (const std::optional<std::string> logo = args.value("--logo")) {
        options.set(ReportOption::CompanyLogo, true);
        request.logoFile = *logo;
    }
    if (const std::optional<std::string> charts = args.value("--charts")) {
        const rvx::Result<std::vector<ReportOption>> named = chartOptionsOf(*charts);
        if (!named) return named.error();
        for (const ReportOption option : *named) {
            options.set(option, true);
            // Recording the options that came from `all` lets the report command leave out one
            // without data, with a note, instead of failing.
            if (isAll(charts)) request.fromAll.push_back(option);
        }
    }
    if (const std::optional<std::string> data = args.value("--data")) {
        const rvx::Result<std::vector<DataReport>> named = dataReportsOf(*data);
        if (!named) return named.error();
        for (const DataReport report : *named) {
            options.set(optionOf(report), true);
            if (isAll(data)) request.fromAll.push_back(optionOf(report));
        }
    }
    if (const std::optional<std::string> every = args.value("--every")) {
        const rvx::Result<int> step = rvx::parseStepEntry(*every, "--every");
        if (!step) return step.error();
        // The one step is written into every element of options.every, so each data list uses the
        // same N.
        options.every.fill(*step);
    }
    if (const std::optional<std::string> paper = args.value("--paper")) {
        const std::optional<int> index = paperIndexOf(*paper);
        // An unknown paper name fails with the name quoted.
        if (!index) return rvx::fail("no such paper: \"" + *paper + "\"");
        options.paperIndex = *index;
    }
    return request;
}

}  // namespace veltrix::cli
