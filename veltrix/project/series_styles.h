#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrix {

// The chart series whose look a project keeps, in the order their keys are written.
enum class StyledSeries {
    Speed,
    Tension,
    Depth,
    Speed_b,
    Tension_b,
    Pressure,
    Temperature,
    CCL,
    BHT,
    Spinner,
    GradPress,
    GradTemp,
    Depth_m,
    Speed_m,
    Tension_m,
    Pressure_m,
    Temp_m,
    CCL_m,
    RTD_m,
    Spinner_m,
    MergeSeries1,
    MergeSeries2,
    MergeSeries3,
    MergeSeries4,
    MergeSeries5,
    MergeSeries6,
    MergeSeries7,
    MergeSeries8
};
inline constexpr int kStyledSeriesCount = 28;

// How a series is drawn: shown or not, its colour as 0x00BBGGRR, pen width and the title of the
// axis it is drawn against.
struct SeriesStyle {
    bool active = true;
    std::int32_t color = 0;
    int lineWidth = 1;
    std::string title;

    friend bool operator==(const SeriesStyle&, const SeriesStyle&) = default;
};

using SeriesStyles = std::array<SeriesStyle, kStyledSeriesCount>;

inline SeriesStyle& styleOf(SeriesStyles& styles, StyledSeries series) {
    return styles[static_cast<std::size_t>(series)];
}
inline const SeriesStyle& styleOf(const SeriesStyles& styles, StyledSeries series) {
    return styles[static_cast<std::size_t>(series)];
}

enum class StyleAttribute { Active, Color, LineWidth, Title };

struct StyleKey {
    StyledSeries series;
    StyleAttribute attribute;
    std::string key;
};

// Every style key of a project in the order written: chart by chart, and within a chart the
// Active keys of its series, then Color, LineWidth and Title.
const std::vector<StyleKey>& styleKeys();

// One style read from a project, to apply in file order.
struct StyleChange {
    StyledSeries series;
    StyleAttribute attribute;
    bool active = true;
    int number = 0;  // colour or line width
    std::string title;
};

}  // namespace veltrix
