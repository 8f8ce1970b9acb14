/*
 * Holds the kind options shared by commands that take one data file. fileKindOptions builds their
 * help from kKindOptions and a parallel description array, and kindAndFileOf finds the one that
 * was given.
 */
#include <array>
#include <iostream>
#include <utility>

#include "veltrix/cli/cli_commands.h"

namespace veltrix::cli {
namespace {

constexpr std::array<std::pair<std::string_view, DataKind>, 5> kKindOptions{{
    {"--depth", DataKind::Depth},
    {"--rvx", DataKind::Rvx},
    {"--pressure", DataKind::Pressure},
    {"--ccl", DataKind::Ccl},
    {"--spinner", DataKind::Spinner},
}};

}  // namespace

int failure(const std::string& message) {
    std::cerr << "veltrix-cli: " << message << "\n";
    return kExitFailure;
}

std::vector<rvx::cli::Option> fileKindOptions() {
    const std::array<std::string_view, 5> kinds{"a depth file (.dep .rec .dxt .txt)",
                                                "an RVX data file", "a pressure/temperature file",
                                                "a CCL/RTD or temperature file", "a spinner file"};
    std::vector<rvx::cli::Option> options;
    for (std::size_t i = 0; i < kKindOptions.size(); ++i) {
        // Descriptions are matched by position, so kinds must list them in kKindOptions order.
        options.push_back({kKindOptions[i].first, "FILE", kinds[i]});
    }
    return options;
}

std::optional<KindAndFile> kindAndFileOf(const rvx::cli::Arguments& args) {
    std::optional<KindAndFile> chosen;
    for (const auto& [option, kind] : kKindOptions) {
        const std::optional<std::string> path = args.value(option);
        if (!path) continue;
        // A second kind option makes the whole choice invalid, as does any plain word; with no
        // kind option at all the result is empty too.
        if (chosen) return std::nullopt;
        chosen = KindAndFile{kind, *path};
    }
    if (!args.words().empty()) return std::nullopt;
    return chosen;
}

}  // namespace veltrix::cli
