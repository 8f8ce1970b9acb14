/*
 * Turns comma lists of words into chart options or data reports through two word tables that share
 * one parser, maps an option back to its word, and reads from a job which report items have
 * anything to print. The parser collects flags by table position. Its results therefore follow
 * table order and hold each value once, and the whole list fails on the first unknown word.
 */
#include "veltrix/report/report_option_words.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "common/fixed_text.h"
#include "common/text_catalogue.h"

namespace veltrix {
namespace {

template <class Value, std::size_t Count>
using WordTable = std::array<std::pair<std::string_view, Value>, Count>;

// Table order is result order: "ccl,speed-depth" yields SpeedVsDepth before CclChart.
constexpr WordTable<ReportOption, 8> kChartWords{{
    {"speed-depth", ReportOption::SpeedVsDepth},
    {"depth-time", ReportOption::SpeedDepthVsTime},
    {"pressure", ReportOption::PressureChart},
    {"gradient", ReportOption::GradientPlot},
    {"merge", ReportOption::MergeVsTime},
    {"run", ReportOption::SelectedRunPlot},
    {"ccl", ReportOption::CclChart},
    {"spinner", ReportOption::SpinnerChart},
}};

constexpr WordTable<DataReport, 5> kDataWords{{
    {"depth", DataReport::Depth},
    {"ccl", DataReport::Ccl},
    {"spinner", DataReport::Spinner},
    {"pressure", DataReport::Pressure},
    {"merge", DataReport::Merge},
}};

// The values of the words of a comma list, each once, in the table's order.
template <class Value, std::size_t Count>
rvx::Result<std::vector<Value>> valuesOf(std::string_view list,
                                         const WordTable<Value, Count>& table) {
    std::array<bool, Count> named{};
    // Only a whole trimmed list that is exactly "all" selects everything; in "all,ccl" the word
    // "all" is unknown and refused.
    if (rvx::trim(list) == "all") {
        named.fill(true);
    } else {
        std::size_t start = 0;
        // The <= reads an empty tail as a word, so an empty list, a trailing comma or ",," fails
        // as an empty word instead of being ignored.
        while (start <= list.size()) {
            // find gives npos after the last comma, and clamping it to the size makes that word
            // run to the end; start then passes the size and the loop ends.
            const std::size_t comma = std::min(list.find(',', start), list.size());
            const std::string_view word = rvx::trim(list.substr(start, comma - start));
            std::size_t found = 0;
            while (found < Count && table[found].first != word) ++found;
            if (found == Count) {
                return rvx::fail(rvx::trText("Report", "no such report item: \"") +
                                 std::string(word) + "\"");
            }
            // A repeated word only sets its flag again, so duplicates are not an error.
            named[found] = true;
            start = comma + 1;
        }
    }
    std::vector<Value> values;
    for (std::size_t i = 0; i < Count; ++i) {
        if (named[i]) values.push_back(table[i].second);
    }
    return values;
}

}  // namespace

rvx::Result<std::vector<ReportOption>> chartOptionsOf(std::string_view list) {
    return valuesOf(list, kChartWords);
}

rvx::Result<std::vector<DataReport>> dataReportsOf(std::string_view list) {
    return valuesOf(list, kDataWords);
}

std::string_view reportItemWord(ReportOption option) {
    // Chart words are tried first, then data words through optionOf, so PressureChart and
    // PressureData both give "pressure".
    for (const auto& [word, chart] : kChartWords) {
        if (chart == option) return word;
    }
    for (const auto& [word, report] : kDataWords) {
        if (optionOf(report) == option) return word;
    }
    return {};
}

ReportAvailability reportAvailabilityOf(const Job& job, const StopGradients& gradients) {
    const JobDataSets& sets = job.data;
    ReportAvailability availability;
    availability.speedPoints = !sets.Speed.empty();
    availability.depthTimePoints = !sets.Depth.empty();
    availability.pressurePoints = !sets.Pressure.empty();
    availability.pressureGradientPoints = !gradients.plot.pressure.empty();
    availability.mergeTabShown = job.flags.merged;
    availability.selectedRunShown = !job.mergeRun.empty();
    // A non-empty CCL set or a non-empty BHT set is enough.
    availability.cclOrRtdPoints = !sets.CCL.empty() || !sets.BHT.empty();
    availability.spinnerPoints = !sets.Spinner.empty();
    return availability;
}

}  // namespace veltrix
