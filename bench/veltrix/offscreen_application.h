#pragma once

#include <QApplication>

namespace veltrix::bench {

// The one Qt application of a benchmark program that draws charts or pages, on the offscreen
// platform so it runs without a display.
inline QApplication& offscreenApplication() {
    static int argc = 1;
    static char name[] = "veltrix_bench";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    static_cast<void>(offscreen);
    return app;
}

}  // namespace veltrix::bench
