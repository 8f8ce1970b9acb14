/*
 * Runs one main window under test against a scripted user port, with a folder that the test keeps
 * across several starts. The window's exit question is answered from a queue that the test fills
 * in advance. To load a depth file, a path is queued on the port and then the depth-file command
 * is triggered. Afterwards the port's recorded events show how many open-file dialogs were shown.
 */
#pragma once

#include <QString>
#include <algorithm>
#include <deque>
#include <memory>

#include "tests/support/scripted_user_port.h"
#include "veltrix/app/main_window.h"

namespace veltrix::testing {

inline const QString depthFixture = QStringLiteral(RVX_FIXTURES_DIR "/depth/qz_secs.dep");

// One start of the program in a per-user folder that outlives the window.
struct Start {
    explicit Start(const QString& folder) {
        window = std::make_unique<TVedadizizo>(
            port, MainWindowSetup{folder.toStdString(), [this](std::string_view) {
                                      // When the queue runs dry the exit question gets Cancel, so
                                      // a test that queued no answers never closes the window by
                                      // accident.
                                      if (exitAnswers.empty()) return YesNoCancel::Cancel;
                                      const YesNoCancel answer = exitAnswers.front();
                                      exitAnswers.pop_front();
                                      return answer;
                                  }});
    }

    // The path must be queued before the trigger, because the open-file dialog that the command
    // raises takes its answer from port.paths.
    void loadDepthFile(const QString& path = depthFixture) {
        port.paths.push_back(path.toStdString());
        window->commands().depthFile->trigger();
    }

    // Counts only the OpenFile events the port recorded; other kinds of event are ignored.
    int openDialogs() const {
        using Kind = rvx::testing::ScriptedUserPort::Kind;
        return static_cast<int>(std::count_if(port.events.begin(), port.events.end(),
                                              [](auto& e) { return e.kind == Kind::OpenFile; }));
    }

    rvx::testing::ScriptedUserPort port;
    std::deque<YesNoCancel> exitAnswers;
    // Declared last so it is destroyed first, while the port it was built with and the exitAnswers
    // its exit callback reads still exist.
    std::unique_ptr<TVedadizizo> window;
};

}  // namespace veltrix::testing
