/*
 * Test helpers for building reports. ReportFixture holds each source a report is built from,
 * starting with nothing checked, default well labels and invariant formatting. input() gathers
 * those members into a ReportInput for buildReport. The free functions pull items of one variant
 * alternative out of a built Page, keeping page order, so tests can search its texts or read its
 * section title.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "veltrix/report/report_builder.h"

namespace veltrix::testing {

// A job's report sources with nothing checked, ready to fill; input() gathers them.
struct ReportFixture {
    Job job;
    WellInfo wellInfo = WellInfo::withDefaultLabels();
    JobLog jobLog;
    std::vector<std::string> comments;
    GradientTable gradients;
    ReportOptions options;
    SeriesShown shown;
    bool selectedRunHasPoints = false;
    std::filesystem::path pictureFolder;
    std::optional<double> logoAspect;

    // Sets the job's format settings to the invariant ones, so expected texts in tests do not
    // depend on the machine's locale.
    ReportFixture() { job.locale = rvx::FormatSettings::invariant(); }

    ReportInput input() const {
        // The product text and the trailing empty optional are the same for every fixture; every
        // other field comes from the members as they stand when input() is called.
        return ReportInput{job,           wellInfo,   jobLog,         comments,
                           gradients,     options,    shown,          selectedRunHasPoints,
                           pictureFolder, logoAspect, "Veltrix 1.89", std::nullopt};
    }
    ReportBuild build() const { return buildReport(input()); }
    // Only sets an option on. Tests start with nothing checked, so each option a test needs must
    // be checked here first.
    void check(ReportOption option) { options.set(option, true); }
};

inline std::vector<const TextItem*> textItemsOf(const Page& page) {
    std::vector<const TextItem*> texts;
    for (const PageItem& item : page.items) {
        // std::get_if yields null for items holding another alternative, so only text items are
        // kept, in the order the page lists them.
        if (const auto* text = std::get_if<TextItem>(&item)) texts.push_back(text);
    }
    return texts;
}

inline std::vector<std::string> textsOf(const Page& page) {
    std::vector<std::string> texts;
    for (const TextItem* item : textItemsOf(page)) texts.push_back(item->text);
    return texts;
}

inline const TextItem* findText(const Page& page, const std::string& text) {
    for (const TextItem* item : textItemsOf(page)) {
        // Exact, case-sensitive match. The first such item wins, and nullptr means no text
        // matched.
        if (item->text == text) return item;
    }
    return nullptr;
}

template <class Item>
std::vector<const Item*> itemsOf(const Page& page) {
    std::vector<const Item*> items;
    for (const PageItem& item : page.items) {
        if (const auto* found = std::get_if<Item>(&item)) items.push_back(found);
    }
    return items;
}

// The section title of a page: its red text.
inline std::string titleOf(const Page& page) {
    for (const TextItem* item : textItemsOf(page)) {
        // The first red text is taken; a page with no red text gives an empty string.
        if (item->colour == kRed) return item->text;
    }
    return {};
}

}  // namespace veltrix::testing
