/*
 * Builds a page geometry from a paper size and the report's fixed margin.
 */
#include "veltrix/report/page_model.h"

namespace veltrix {

PageGeometry geometryOf(const PaperType& paper) {
    return {paper.width, paper.height, kReportMargin};
}

}  // namespace veltrix
