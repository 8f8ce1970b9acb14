/*
 * Builds the LAS 2.0 text of the job's merge run as one string. writtenCurves turns the RunCurves
 * flags and the job's units into a list of curves. Each curve carries its ~CURVE mnemonic, its
 * description, its ~A column title and a pointer to its MergeRecord field. The same list drives
 * the header numbering in writeCurves and the value columns in writeData, so headers and data
 * always match. LasText gathers the text with CR LF line ends, and the sections follow in order:
 * version, well, curve, parameter, other and data.
 */
#include "veltrix/merge/las_document.h"

#include <string_view>

#include "common/date_format.h"
#include "common/fixed_text.h"
#include "common/number_format.h"
#include "veltrix/data/job.h"
#include "veltrix/merge/las_header_line.h"
#include "veltrix/merge/las_number.h"

namespace veltrix {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// mnemonic holds the leading blank, the mnemonic and the unit, as in " CCL.V". title is the padded
// heading over the column in the ~A line. value selects which field of each record fills the
// column.
struct LasCurve {
    std::string mnemonic;
    const char* description;
    const char* title;
    double MergeRecord::*value;
};

// Units are trimmed so blanks around them never reach a mnemonic field, where a blank ends the
// unit.
std::string unitOf(const std::string& unit) {
    return std::string(rvx::trim(unit));
}

// The order of the list is the column order: the first curve added becomes column 2, because depth
// is column 1.
std::vector<LasCurve> writtenCurves(const Job& job, const RunCurves& shown) {
    const JobUnits& units = job.units;
    const std::string temperature = unitOf(units.temperature);
    const std::string perDepth = "/" + unitOf(units.depth);
    const bool densities = job.includePseudoDensity;
    std::vector<LasCurve> curves;
    auto add = [&curves](bool written, LasCurve curve) {
        if (written) curves.push_back(std::move(curve));
    };
    // Unit-dependent mnemonics take the trimmed job unit after the dot. Speed, tension, pressure
    // and temperature follow the job's units, while CCL and spinner keep fixed units.
    add(shown.speed, {" LSPD." + unitOf(units.speed), "LSPD", "        LSPD", &MergeRecord::speed});
    add(shown.tension,
        {" LTEN." + unitOf(units.tension), "LTEN", "         LTEN", &MergeRecord::tension});
    add(shown.ccl, {" CCL.V", "CCL", "         CCL", &MergeRecord::ccl});
    add(shown.spinner, {" CFSRATE.rps", "SPINNER", "     SPINNER", &MergeRecord::spinner});
    add(shown.pressure,
        {" CTP." + unitOf(units.pressure), "CTP", "          CTP", &MergeRecord::pressure});
    // The borehole (RTD) temperature, where there is one, is the better log of the two. A single
    // RTD point is no log: the merge reads nothing from it, so the gauge temperature is written.
    const bool rtdLogged = job.data.BHT.size() > 1;
    // The column keeps the TEMP mnemonic and title whichever field it reads.
    add(shown.temperature, {" Temp." + temperature, "TEMP", "        TEMP",
                            rtdLogged ? &MergeRecord::rtd : &MergeRecord::temperature});
    // The density curves need both their shown flag and job.includePseudoDensity. Their unit is
    // the pressure or temperature unit over the depth unit.
    add(shown.pseudoDensity && densities,
        {" PDEN." + unitOf(units.pressure) + perDepth, "PSEUDO-DENSITY", "   PSEUDO-DENSITY",
         &MergeRecord::pseudoDensity});
    add(shown.differentialTemperature && densities,
        {" DIFFT." + temperature + perDepth, "DIFFERENTIAL-TEMP", "   DIFFERENTIAL-TEMP",
         &MergeRecord::differentialTemperature});
    return curves;
}

// Accumulates the document in one string. line adds CR LF, while raw and value add bare text for
// building data rows.
class LasText {
public:
    void line(std::string_view text) {
        text_ += text;
        text_ += kLineEnd;
    }
    void header(std::string_view mnemonic, std::string_view data, std::string_view description) {
        line(lasHeaderLine(mnemonic, data, description));
    }
    void value(double number) { appendLasValue(text_, number); }
    void raw(std::string_view text) { text_ += text; }
    // Rvalue-qualified, so it is called as std::move(las).take() once the text is complete, and it
    // moves the buffer out instead of copying it.
    std::string take() && { return std::move(text_); }
    void reserve(std::size_t size) { text_.reserve(size); }

private:
    std::string text_;
};

// Reads the first and last record for STRT and STOP, so the run must hold records, which
// writeLasFile checks before building the text. Rows past the end of wellValues give empty data
// fields.
void writeWell(LasText& las, const Job& job, const std::vector<std::string>& wellValues) {
    const MergeRun& run = job.mergeRun;
    const std::string depthUnit = unitOf(job.units.depth);
    auto row = [&wellValues](std::size_t index) {
        return index < wellValues.size() ? wellValues[index] : std::string();
    };
    // Dates use invariant settings except for the job's own date separator.
    rvx::FormatSettings dates = rvx::FormatSettings::invariant();
    dates.dateSeparator = job.locale.dateSeparator;
    // STRT and STOP keep three decimals. STEP and NULL are written in general format.
    las.header(" STRT." + depthUnit, rvx::formatFixed(run.records.front().depth, 3),
               ": START DEPTH");
    las.header(" STOP." + depthUnit, rvx::formatFixed(run.records.back().depth, 3), ": STOP DEPTH");
    las.header(" STEP." + depthUnit, rvx::formatGeneral(run.step), ": STEP VALUE");
    las.header(" NULL.", rvx::formatGeneral(kNullValue), ": NULL VALUE");
    las.header(" COMP.", row(0), ": COMPANY NAME");
    las.header(" WELL.", row(1), ": WELL NAME");
    las.header(" FLD.", row(2), ": FIELD NAME");
    // The well rows are taken by fixed position in wellValues: 0–2, then 15–21, and the rows
    // between are not written.
    las.header(" LOC.", row(15), ": LOCATION");
    las.header(" API.", row(16), ": API REFERENCE NUMBER");
    las.header(" CTRY.", row(17), ": COUNTRY");
    las.header(" CNTY.", row(18), ": COUNTY");
    las.header(" STAT.", row(19), ": STATE");
    las.header(" SRVC.", row(20), ": SERVICE COMPANY");
    // The log date is the start time of the depth file.
    las.header(" DATE.", rvx::formatDateTime("mm/dd/yyyy", job.starts.depthFile, dates),
               ": LOGDATE {MM-DD-YYYY}");
    las.header(" UWI.", row(21), ": UNIQUE WELL IDENTIFIER");
}

void writeCurves(LasText& las, const Job& job, const std::vector<LasCurve>& curves) {
    // Depth is always column 1 and has a single blank as its data field.
    las.header(" DEPT." + unitOf(job.units.depth), " ", ":  1  DEPTH");
    int column = 2;
    for (const LasCurve& curve : curves) {
        las.header(curve.mnemonic, " ",
                   ":  " + std::to_string(column++) + "  " + curve.description);
    }
}

// Each data row is the depth followed by one blank and one eleven-character value per curve. The
// reserve counts twelve characters per value plus slack. For example, 3 curves and 10000 records
// give 4·12·10000 + 4096 = 484096 bytes.
void writeData(LasText& las, const MergeRun& run, const std::vector<LasCurve>& curves) {
    std::string titles = "~A    DEPTH";
    for (const LasCurve& curve : curves) titles += curve.title;
    las.line(titles);
    las.reserve((curves.size() + 1) * 12 * run.records.size() + 4096);
    for (const MergeRecord& record : run.records) {
        las.value(record.depth);
        for (const LasCurve& curve : curves) {
            las.raw(" ");
            las.value(record.*curve.value);
        }
        las.raw(kLineEnd);
    }
}

}  // namespace

std::string lasDocument(const Job& job, const LasSource& source) {
    const std::vector<LasCurve> curves = writtenCurves(job, source.curves);
    LasText las;
    las.line("~VERSION INFORMATION");
    las.line(" VERS.                 2.0:   CWLS LOG ASCII STANDARD - VERSION 2.0");
    las.line(" WRAP.                  NO:   ONE LINE PER DEPTH STEP");
    las.line("~WELL INFORMATION BLOCK");
    las.line("#MNEM.UNIT        DATA              DESCRIPTION OF MNEMONIC");
    las.line("#---------    -------------         ------------------------");
    writeWell(las, job, source.wellValues);
    las.line("~CURVE INFORMATION");
    las.line("#MNEM.UNIT      API CODE      CURVE DESCRIPTION");
    las.line("#---------    -------------   ------------------------------");
    writeCurves(las, job, curves);
    // Both sections are written with headings only.
    las.line("~PARAMETER INFORMATION");
    las.line("~OTHER INFORMATION SECTION");
    writeData(las, job.mergeRun, curves);
    return std::move(las).take();
}

}  // namespace veltrix
