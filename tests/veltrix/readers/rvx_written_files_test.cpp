// The RVX reader against files written by our own download, in every form it writes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/text_catalogue.h"
#include "common/text_file.h"
#include "rvxmod/download/output_units.h"
#include "rvxmod/download/rvx_writer.h"
#include "rvxmod/model/tool_types.h"
#include "tests/common/temp_folder.h"
#include "tests/rvxmod/download/linear_converter.h"
#include "tests/support/scripted_user_port.h"
#include "veltrix/readers/gauge_file_reader.h"

namespace veltrix {
namespace {

// A tenth of a second as a fraction of a day (86400 s times 10); sample times below are in tenths,
// so 1805 is 180.5 s after the job start.
constexpr double kTenth = 1.0 / 864000.0;
constexpr rvx::DateTime kJobStart = 46095.375;  // 2026/03/14 09:00:00

// Entities are replaced in this order, with &amp; last, so "&amp;lt;" becomes "&lt;" and not "<";
// each search resumes one past the replacement, so the inserted character is not scanned again.
std::string decodeXml(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1)) {
            text.replace(at, std::string(entity).size(), character);
        }
    }
    return text;
}

// The content of the next element of the name from `from` on (its tag may carry attributes).
std::string element(const std::string& text, const std::string& name, std::size_t& from) {
    const std::size_t tag = text.find("<" + name, from);
    // A missing tag or '>' sets from to npos and gives an empty text, which callers take as end of
    // input.
    const std::size_t start = tag == std::string::npos ? tag : text.find('>', tag);
    if (start == std::string::npos) {
        from = std::string::npos;
        return {};
    }
    const std::size_t end = text.find("</" + name + ">", start);
    // from is left at the closing tag, so the next search starts after this element's content.
    from = end;
    return decodeXml(text.substr(start + 1, end - start - 1));
}

// The Spanish catalogue of RVXModular, as context and source text to translation.
std::map<std::pair<std::string, std::string>, std::string> spanishCatalogue() {
    const rvx::Result<std::string> ts = rvx::readTextFile(
        std::string(RVX_FIXTURES_DIR) + "/../../rvxmod/app/translations/rvxmod_es.ts");
    EXPECT_TRUE(ts.ok());
    std::map<std::pair<std::string, std::string>, std::string> catalogue;
    if (!ts) return catalogue;
    const std::string& text = ts.value();
    // Each context gives its name and then source and translation pairs; a source found past this
    // context's end belongs to the next context and ends the inner loop.
    for (std::size_t context = text.find("<context>"); context != std::string::npos;
         context = text.find("<context>", context + 1)) {
        const std::size_t contextEnd = text.find("</context>", context);
        std::size_t at = context;
        const std::string name = element(text, "name", at);
        while (true) {
            const std::string source = element(text, "source", at);
            // Checked after the call because element reports end of input through at; the source
            // dropped here is found again when the outer loop reaches its context.
            if (at == std::string::npos || at > contextEnd) break;
            const std::string translation = element(text, "translation", at);
            catalogue[{name, source}] = translation;
        }
    }
    return catalogue;
}

// Installs the Spanish texts for the lifetime of the object.
class SpanishTexts {
public:
    SpanishTexts() {
        rvx::installTextLookup(
            [catalogue = spanishCatalogue()](const char* context, const char* source) {
                const auto found = catalogue.find({context, source});
                return found == catalogue.end() ? std::string(source) : found->second;
            });
    }
    // Installing nullptr on destruction ends the Spanish texts; copying is deleted so only one
    // object undoes the install.
    ~SpanishTexts() { rvx::installTextLookup(nullptr); }
    SpanishTexts(const SpanishTexts&) = delete;
    SpanishTexts& operator=(const SpanishTexts&) = delete;
};

struct WrittenCase {
    const char* name;
    bool spanish;
    rvxmod::TimeColumn time;
    bool realValues;
    const char* timeUnitToken;
};

class WrittenFiles : public ::testing::TestWithParam<WrittenCase> {
protected:
    // Piezo 123, CCL 7, RTD 5, Spinner 42 and a second RTD (an extra column) record three
    // samples; the second lacks a spinner reading.
    std::filesystem::path write() {
        const WrittenCase& c = GetParam();
        rvxmod::jobObj job;
        job.Tools = {rvxmod::makeJobTool(rvxmod::kPiezo, 123), rvxmod::makeJobTool(rvxmod::kCCL, 7),
                     rvxmod::makeJobTool(rvxmod::kRTD, 5),
                     rvxmod::makeJobTool(rvxmod::kSpinner, 42),
                     rvxmod::makeJobTool(rvxmod::kRTD, 6)};
        job.JobStart = kJobStart;
        job.DownloadMode =
            c.realValues ? rvxmod::DownloadMode::RealValues : rvxmod::DownloadMode::RawCounts;
        rvxmod::SectorSamples samples;
        samples.reset(job.Tools.size());
        // add stores one sample for tools 0 to 3, with time in tenths of a second; a spinner equal
        // to kMissingValue is not stored, so the second sample has no spinner reading.
        const auto add = [&samples](std::int64_t time, std::int32_t raw1, std::int32_t count,
                                    double spinner) {
            const std::size_t index = samples.appendSample();
            samples.store(0, index, {.raw1 = raw1, .raw2 = 25000, .time = time});
            samples.store(1, index, {.ccl = count, .time = time});
            samples.store(2, index, {.rtd = 8000, .time = time});
            if (spinner != rvxmod::kMissingValue) {
                samples.store(3, index, {.spinner = spinner, .time = time});
            }
        };
        // Samples at 90 s, 180.5 s and 270 s after the job start.
        add(900, 123456, 11, 2.5);
        add(1805, 123500, 12, rvxmod::kMissingValue);
        add(2700, 123600, 13, 3.0);
        rvxmod::MemoryObj memory;
        memory.Code = "RL";
        memory.SerialNumber = 42;
        rvxmod::RvxOutputOptions options;
        options.time = c.time;
        const rvxmod::testing::LinearConverter converter;
        rvx::testing::ScriptedUserPort user;
        const std::filesystem::path path = folder_.file("job.rvx");
        const rvxmod::RvxFileContext context{memory, options, converter, user};
        // Written while the Spanish texts may be installed, so the header and unit texts come out
        // in that language.
        EXPECT_TRUE(rvxmod::SaveDownload(path, job, samples, false, c.realValues, context).ok());
        // Raw downloads give "RawP" as pressure unit; both unit texts are taken here, inside the
        // language scope, to compare with what the reader returns later.
        pressureUnit_ = c.realValues ? rvxmod::pressureUnitText(options) : "RawP";
        spinnerUnit_ = rvxmod::spinnerUnitText(options);
        return path;
    }

    // The unit texts the writer used, in its language.
    std::string pressureUnit_;
    std::string spinnerUnit_;

private:
    const rvx::testing::TempFolder folder_;
};

TEST_P(WrittenFiles, ReadBackWithEveryReadingAtItsTime) {
    const WrittenCase& c = GetParam();
    std::filesystem::path path;
    {
        std::optional<SpanishTexts> spanish;
        if (c.spanish) spanish.emplace();
        path = write();
    }
    const rvx::Result<std::string> text = rvx::readTextFile(path);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text->starts_with("Comienzo del trabajo : "), c.spanish);

    GaugeReadContext context;
    context.dateOrder = DateOrder::MonthDayYear;  // the year-first start is read all the same
    // A gain of 1 keeps the written CCL counts, so the third point is 13.
    context.cclGain = 1.0;
    const rvx::Result<GaugeFileRead> read = readGaugeFile(DataKind::Rvx, path, context);
    ASSERT_TRUE(read.ok());
    ASSERT_FALSE(read->stop.has_value()) << read->stop->message << "\n" << text.value();
    EXPECT_DOUBLE_EQ(read->start, kJobStart);
    EXPECT_EQ(read->timeUnitToken, c.timeUnitToken);
    ASSERT_EQ(read->Pressure.size(), 3u);
    EXPECT_EQ(read->Temperature.size(), 3u);
    EXPECT_EQ(read->CCL.size(), 3u);
    EXPECT_EQ(read->BHT.size(), 3u);
    // The second sample has no spinner reading, so Spinner's second point is the third sample, at
    // 2700 tenths.
    ASSERT_EQ(read->Spinner.size(), 2u);

    // Hours are written with 5 decimals (0.036 s); real time to the millisecond.
    const double timeTolerance = c.time == rvxmod::TimeColumn::Hours ? 0.5e-5 / 24 : 0.5e-3 / 86400;
    EXPECT_NEAR(read->Pressure.x(1), kJobStart + 1805 * kTenth, timeTolerance);
    EXPECT_NEAR(read->Spinner.x(1), kJobStart + 2700 * kTenth, timeTolerance);
    // Raw downloads give back the stored numbers (123456, 25000, 8000); real-value downloads give
    // the converter's values.
    EXPECT_DOUBLE_EQ(read->Pressure.y(0), c.realValues ? 1234.56 : 123456);
    EXPECT_DOUBLE_EQ(read->Temperature.y(0), c.realValues ? 25.0 : 25000);
    EXPECT_DOUBLE_EQ(read->CCL.y(2), 13);
    EXPECT_DOUBLE_EQ(read->BHT.y(0), c.realValues ? 80.0 : 8000);
    EXPECT_DOUBLE_EQ(read->Spinner.y(1), 3.0);
    EXPECT_EQ(read->units.pressure, pressureUnit_);
    EXPECT_EQ(read->units.spinner, spinnerUnit_);
}

// Test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, WrittenFiles,
    ::testing::Values(
        WrittenCase{"EnglishHoursReal", false, rvxmod::TimeColumn::Hours, true, "(Hours)"},
        WrittenCase{"EnglishRealTimeRaw", false, rvxmod::TimeColumn::RealTime, false,
                    "(Real-Time)"},
        WrittenCase{"SpanishHoursRaw", true, rvxmod::TimeColumn::Hours, false, "(Horas)"},
        WrittenCase{"SpanishRealTimeReal", true, rvxmod::TimeColumn::RealTime, true,
                    "(Real-Tiempo)"}),
    [](const ::testing::TestParamInfo<WrittenCase>& param) { return param.param.name; });

}  // namespace
}  // namespace veltrix
