/*
 * Builds, once, the table that maps each stored series style to its key name in the project file.
 * A chart is a list of per-series key names. appendChart turns a chart into StyleKeys, attribute
 * by attribute, and buildStyleKeys appends the charts in file order. styleKeys keeps the result in
 * a function-local static.
 */
#include "veltrix/project/series_styles.h"

#include <initializer_list>

namespace veltrix {
namespace {

// The key names of one series: "Speed" + "Active" and so on, where a chart's keys are uniform.
struct SeriesKeyNames {
    StyledSeries series;
    std::string active;
    std::string color;
    std::string lineWidth;
    std::string title;
};

// "Speed" gives SpeedActive, SpeedColor, SpeedLineWidth and SpeedTitle.
SeriesKeyNames uniform(StyledSeries series, const std::string& name) {
    return {series, name + "Active", name + "Color", name + "LineWidth", name + "Title"};
}

// The series of one chart, numbered from 1: "Chart4_Series1Active", ...
std::vector<SeriesKeyNames> numbered(StyledSeries first, const std::string& prefix) {
    std::vector<SeriesKeyNames> chart;
    // Eight consecutive enum values from first: Depth_m gives Depth_m through Spinner_m, keyed
    // "Chart4_Series1Active" to "Chart4_Series8Title", and MergeSeries1 gives the eight merge
    // series.
    for (int i = 0; i < 8; ++i) {
        chart.push_back(uniform(static_cast<StyledSeries>(static_cast<int>(first) + i),
                                prefix + std::to_string(i + 1)));
    }
    return chart;
}

void appendChart(std::vector<StyleKey>& keys, const std::vector<SeriesKeyNames>& chart) {
    // The attribute is the outer loop, so a chart writes all its Active keys first: SpeedActive,
    // TensionActive, SpeedColor, TensionColor, and so on.
    for (const auto& [attribute, name] :
         std::initializer_list<std::pair<StyleAttribute, std::string SeriesKeyNames::*>>{
             {StyleAttribute::Active, &SeriesKeyNames::active},
             {StyleAttribute::Color, &SeriesKeyNames::color},
             {StyleAttribute::LineWidth, &SeriesKeyNames::lineWidth},
             {StyleAttribute::Title, &SeriesKeyNames::title}}) {
        for (const SeriesKeyNames& series : chart) {
            keys.push_back({series.series, attribute, series.*name});
        }
    }
}

// Each StyledSeries appears in exactly one chart: 2+3+2+2+1+2+8+8 = 28 = kStyledSeriesCount.
std::vector<StyleKey> buildStyleKeys() {
    using S = StyledSeries;
    std::vector<StyleKey> keys;
    appendChart(keys, {uniform(S::Speed, "Speed"), uniform(S::Tension, "Tension")});
    // The base time chart's keys are named as they always were, however uneven.
    appendChart(keys,
                {{S::Depth, "DepthbActive", "DepthColor", "DepthLineWidth", "DepthTitle"},
                 {S::Speed_b, "SpeedbActive", "SpeedbColor", "Speed_bLineWidth", "Speed_bTitle"},
                 {S::Tension_b, "TensionbActive", "TensionbColor", "Tension_bLineWidth",
                  "Tension_bTitle"}});
    appendChart(keys, {uniform(S::Pressure, "Pressure"), uniform(S::Temperature, "Temperature")});
    appendChart(keys, {uniform(S::CCL, "CCL"), uniform(S::BHT, "BHT")});
    appendChart(keys, {uniform(S::Spinner, "Spinner")});
    appendChart(keys, {uniform(S::GradPress, "GradPress"), uniform(S::GradTemp, "GradTemp")});
    appendChart(keys, numbered(S::Depth_m, "Chart4_Series"));
    appendChart(keys, numbered(S::MergeSeries1, "MergeSeries"));
    return keys;
}

}  // namespace

const std::vector<StyleKey>& styleKeys() {
    // The table is built on the first call only, and the language initialises the static once even
    // when first calls run concurrently. The returned reference lasts for the whole program.
    static const std::vector<StyleKey> keys = buildStyleKeys();
    return keys;
}

}  // namespace veltrix
