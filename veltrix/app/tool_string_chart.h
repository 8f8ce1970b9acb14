#pragma once

#include <string>

#include "veltrix/app/qcustomplot_header.h"
#include "veltrix/data/tool_string.h"

namespace veltrix {

// `ChartToolString`: the tool string as a Gantt chart, one row per bar from the reference at the
// top down, each bar spanning its tool's top to its bottom in depth units.
class ToolStringChart final : public QCustomPlot {
    Q_OBJECT
public:
    explicit ToolStringChart(QWidget* parent);

    void showTools(const ToolString& tools, const std::string& depthUnit);
};

}  // namespace veltrix
