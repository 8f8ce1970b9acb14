/*
 * Drives the main window's report features end to end with a depth record loaded: the
 * configuration page's options and "Include every" boxes, the print preview, PDF saving, printing
 * and the depth reducer. ReportStart opens the window on a temporary folder, loads the demo depth
 * file and gives short ways to the configuration page and the preview. The scripted user port
 * answers in place of the user: queued paths answer file prompts, queued answers answer questions,
 * and the texts it records let the tests check errors. pdfPageCount and chartPicturePaths read the
 * results back from the saved PDF and the built report document.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "tests/veltrix/app/window_start.h"
#include "veltrix/app/qcustomplot_header.h"
#include "veltrix/app/reducer_window.h"
#include "veltrix/app/report_configuration_page.h"
#include "veltrix/app/report_info_pages.h"
#include "veltrix/app/report_window.h"

namespace veltrix {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;
using testing::Start;

const QString demoDepth = QStringLiteral(RVX_FIXTURES_DIR "/report/demo_depth.rec");

// The PDF's page objects ("/Type /Page", not the "/Type /Pages" tree).
int pdfPageCount(const QString& path) {
    QFile file(path);
    // Returns -1 when the file cannot be opened or lacks the PDF header, so a failed save never
    // matches a real page count.
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF")) return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    // Latin-1 maps each byte to one character, so the binary streams inside the PDF can be
    // searched as text.
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// Collects the file of every chart picture in page order; other pictures and text items are
// skipped.
std::vector<std::string> chartPicturePaths(const ReportDocument& document) {
    std::vector<std::string> paths;
    for (const Page& page : document.pages) {
        for (const PageItem& item : page.items) {
            const auto* picture = std::get_if<PictureItem>(&item);
            if (picture && picture->kind == PictureKind::Chart) paths.push_back(picture->path);
        }
    }
    return paths;
}

// Each test begins with the window sized, shown and holding the demo depth data.
struct ReportStart : Start {
    explicit ReportStart(const QString& folder) : Start(folder) {
        window->resize(1000, 700);
        window->show();
        loadDepthFile(demoDepth);
    }
    ReportConfigurationPage& config() { return window->reportInfo().reportConfiguration(); }
    // Only ticks the box; whether it stays ticked is up to the page.
    void check(ReportOption option) { config().box(option).setChecked(true); }
    TfrmPreview& preview() { return window->reportWindow(); }
};

}  // namespace

class ReportWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void optionsWithoutDataUncheckThemselvesAndListsShowTheirStep() {
        const QTemporaryDir folder;
        ReportStart start(folder.path());
        ReportConfigurationPage& config = start.config();
        // The paper list holds 48 sizes and starts on Letter.
        QCOMPARE(config.paper().count(), 48);
        QCOMPARE(config.paper().currentText(), QStringLiteral("Letter"));
        start.check(ReportOption::PressureChart);
        // PressureChart will not stay ticked with only the depth file loaded, while SpeedVsDepth
        // does.
        QVERIFY(!config.box(ReportOption::PressureChart).isChecked());
        start.check(ReportOption::SpeedVsDepth);
        QVERIFY(config.box(ReportOption::SpeedVsDepth).isChecked());
        // The depth list's step box is hidden until DepthData is ticked, shows its default of 1000
        // while it is, and hides again when it is unticked.
        QLineEdit& every = config.includeEvery(DataReport::Depth);
        QVERIFY(!every.isVisibleTo(&config));
        start.check(ReportOption::DepthData);
        QVERIFY(every.isVisibleTo(&config));
        QCOMPARE(every.text(), QStringLiteral("1000"));
        config.box(ReportOption::DepthData).setChecked(false);
        QVERIFY(!every.isVisibleTo(&config));

        config.checkAll();
        for (const ReportOption option :
             {ReportOption::CoverPage, ReportOption::WellInformation, ReportOption::Comment,
              ReportOption::CompanyLogo, ReportOption::SpeedDepthVsTime, ReportOption::DepthData}) {
            QVERIFY(config.box(option).isChecked());
        }
        for (const ReportOption option : {ReportOption::SpinnerData, ReportOption::GradientTable,
                                          ReportOption::MergeVsTime, ReportOption::CclChart}) {
            QVERIFY(!config.box(option).isChecked());
        }
        // cancel drops every change made on the page, the earlier SpeedVsDepth tick included,
        // leaving CompanyLogo as the only ticked box.
        config.cancel();
        for (std::size_t i = 0; i < kReportOptionCount; ++i) {
            const auto option = static_cast<ReportOption>(i);
            QCOMPARE(config.box(option).isChecked(), option == ReportOption::CompanyLogo);
        }
    }

    void anIncludeEveryBelowOneIsRefusedBeforeAnythingIsShown() {
        const QTemporaryDir folder;
        ReportStart start(folder.path());
        start.check(ReportOption::DepthData);
        start.config().includeEvery(DataReport::Depth).setText(QStringLiteral("0"));
        // With a step of 0 the preview command reports the error and stops before the preview
        // window is shown.
        start.window->printPreviewCommand();
        QCOMPARE(start.port.textsOf(Kind::Error).back(),
                 std::string("\"Include every\" (Depth): 0 is not allowed; give a whole number, "
                             "1 or more."));
        QVERIFY(!start.preview().isVisible());
    }

    void printPreviewShowsThePagesTurnsThemAndSavesThemAsPdf() {
        const QTemporaryDir folder;
        ReportStart start(folder.path());
        start.check(ReportOption::CoverPage);
        start.check(ReportOption::WellInformation);
        start.check(ReportOption::SpeedVsDepth);
        start.check(ReportOption::DepthData);
        start.config().includeEvery(DataReport::Depth).setText(QStringLiteral("10"));
        start.window->printPreviewCommand();
        TfrmPreview& preview = start.preview();
        QVERIFY(preview.isVisible());
        const ReportDocument& document = preview.document();
        const int pages = static_cast<int>(document.pages.size());
        QVERIFY(pages > 4);  // cover, well information, picture, data list over several pages
        QCOMPARE(preview.windowTitle(), QStringLiteral("Report Preview Veltrix 1.89"));
        QCOMPARE(preview.pageLabel().text(), QStringLiteral("Page 1 of %1").arg(pages));
        preview.nextPage();
        QCOMPARE(preview.pageLabel().text(), QStringLiteral("Page 2 of %1").arg(pages));
        const std::vector<std::string> pictures = chartPicturePaths(document);
        QCOMPARE(pictures.size(), std::size_t{1});
        // The speed-vs-depth chart is written as plot01.svg, and a size above 1000 bytes shows it
        // holds a drawing.
        QVERIFY(pictures[0].ends_with("plot01.svg"));
        QVERIFY(std::filesystem::file_size(pictures[0]) > 1000);

        const QString pdf = folder.filePath(QStringLiteral("Report.pdf"));
        // saveAsPdf takes its file name from the scripted port, so the path is queued before the
        // call.
        start.port.paths.push_back(pdf.toStdString());
        preview.saveAsPdf();
        QCOMPARE(pdfPageCount(pdf), pages);
        QCOMPARE(preview.windowTitle(), QStringLiteral("Report Preview Veltrix 1.89"));

        // Options changed while it is open wait for the next showing; closing lets them in.
        start.config().paper().setCurrentText(QStringLiteral("A4"));
        preview.close();
        start.window->printPreviewCommand();
        // The reshown preview is rebuilt from the current options, so its paper is now A4.
        QCOMPARE(std::string(preview.document().paper.name), std::string("A4"));

        // A new job takes the pictures of the old one away, and so does closing the program.
        start.port.answers.push_back(true);
        start.window->clearCommand();
        QVERIFY(!std::filesystem::exists(pictures[0]));
        start.loadDepthFile(demoDepth);
        start.check(ReportOption::SpeedVsDepth);
        start.window->printPreviewCommand();
        const std::vector<std::string> renewed = chartPicturePaths(preview.document());
        QCOMPARE(renewed.size(), std::size_t{1});
        QVERIFY(std::filesystem::exists(renewed[0]));
        // Answering No to the exit question lets close() succeed, and closing deletes the renewed
        // picture too.
        start.exitAnswers = {YesNoCancel::No};
        QVERIFY(start.window->close());
        QVERIFY(!std::filesystem::exists(renewed[0]));
    }

    void titlesAndColumnsFollowTheSeriesThePressureChartShows() {
        const QTemporaryDir folder;
        ReportStart start(folder.path());
        // The queued path answers the pressure command's file prompt, loading the demo pressure
        // record.
        start.port.paths.push_back(RVX_FIXTURES_DIR "/report/demo_pressure.rec");
        start.window->commands().pressure->trigger();
        start.check(ReportOption::PressureChart);
        start.check(ReportOption::PressureData);
        QVERIFY(start.config().box(ReportOption::PressureData).isChecked());
        auto* chart3 = start.window->findChild<QCustomPlot*>(QStringLiteral("Chart3"));
        QVERIFY(chart3);
        for (int i = 0; i < chart3->graphCount(); ++i) {
            if (chart3->graph(i)->name() == QStringLiteral("Temperature")) {
                chart3->graph(i)->setVisible(false);
            }
        }
        start.window->printPreviewCommand();
        const ReportDocument& document = start.preview().document();
        std::vector<std::string> titles;
        bool temperatureColumn = false;
        for (const Page& page : document.pages) {
            for (const PageItem& item : page.items) {
                const auto* text = std::get_if<TextItem>(&item);
                // Report titles are the red text items, so the first belongs to the chart and the
                // last to the data list; the two spaces in "Pressure  Plot" belong to the expected
                // text.
                if (text && text->colour == kRed) titles.push_back(text->text);
                if (text && text->text == "Temperature") temperatureColumn = true;
            }
        }
        QVERIFY(!titles.empty());
        QCOMPARE(titles.front(), std::string("Pressure  Plot"));
        QCOMPARE(titles.back(), std::string("Pressure Data Report"));
        // Hiding Temperature on Chart3 keeps it out of the data list's columns.
        QVERIFY(!temperatureColumn);
    }

    void printingAsksForThePrinterAndPaintsEveryPageEitherWay() {
        const QTemporaryDir folder;
        rvx::testing::ScriptedUserPort port;
        const Job job;
        const WellInfo info = WellInfo::withDefaultLabels();
        const JobLog log;
        const std::vector<std::string> comments{"Printed from the test."};
        const GradientTable gradients;
        ReportOptions options;
        options.set(ReportOption::WellInformation, true);
        options.set(ReportOption::Comment, true);
        QString output;
        bool accept = true;
        // The callbacks take the main window's place: buildPages builds a report from the local
        // job with WellInformation and Comment, ignoring its second argument, and choosePrinter
        // takes the printer dialog's place by pointing the printer at output and returning accept.
        ReportWindowSetup setup;
        setup.buildPages = [&](const std::optional<PaperType>& paper, std::optional<double>) {
            return buildReport({job,
                                info,
                                log,
                                comments,
                                gradients,
                                options,
                                {},
                                false,
                                {},
                                std::nullopt,
                                "Veltrix 1.89",
                                paper});
        };
        setup.logoPath = [] { return QString(); };
        setup.mainCaption = [] { return QStringLiteral("Veltrix 1.89"); };
        setup.dataFolder = [] { return std::string(); };
        setup.choosePrinter = [&](QPrinter& printer) {
            printer.setOutputFileName(output);
            return accept;
        };
        TfrmPreview preview(port, std::move(setup), nullptr);
        preview.show();
        // The report is one page long, so each print below should write a one-page PDF.
        QCOMPARE(preview.pageLabel().text(), QStringLiteral("Page 1 of 1"));

        output = folder.filePath(QStringLiteral("fast.pdf"));
        preview.print();
        QCOMPARE(pdfPageCount(output), 1);
        output = folder.filePath(QStringLiteral("picture.pdf"));
        preview.findChild<QCheckBox*>()->setChecked(false);  // "Fast Print" off
        preview.print();
        QCOMPARE(pdfPageCount(output), 1);
        accept = false;
        output = folder.filePath(QStringLiteral("cancelled.pdf"));
        // When choosePrinter returns false, print writes no file and reports no error.
        preview.print();
        QVERIFY(!QFile::exists(output));
        QCOMPARE(preview.windowTitle(), QStringLiteral("Report Preview Veltrix 1.89"));
        QVERIFY(port.textsOf(Kind::Error).empty());
    }

    void aReducerThinsItsCopyRefusesABadStepAndSavesTheCopy() {
        const QTemporaryDir folder;
        ReportStart start(folder.path());
        ReducerWindow& reducer = start.window->reducer(ReducerKind::Depth);
        // undo resets the reducer's copy to the job's full depth data, so both point labels start
        // equal.
        reducer.undo();
        const std::size_t points = start.window->job().data.Depth.size();
        QCOMPARE(reducer.originalPoints().text(),
                 QStringLiteral("Original points: %1").arg(points));
        QCOMPARE(reducer.finalPoints().text(), QStringLiteral("Final points: %1").arg(points));
        reducer.reduceEvery().setText(QStringLiteral("2"));
        reducer.reduce();
        const std::size_t thinned = reducer.copy().pointCount();
        // Two points kept of every three after the first.
        QCOMPARE(thinned, points - (points + 1) / 3);
        // Reducing changes only the copy; the job's depth data keep every point.
        QCOMPARE(start.window->job().data.Depth.size(), points);
        reducer.reduceEvery().setText(QStringLiteral("0"));
        reducer.reduce();
        // A step of 0 is refused with an error and leaves the thinned copy as it was.
        QCOMPARE(reducer.copy().pointCount(), thinned);
        QCOMPARE(start.port.textsOf(Kind::Error).size(), std::size_t{2});  // the template, then 0

        const QString saved = folder.filePath(QStringLiteral("thin.dep"));
        start.port.paths.push_back(saved.toStdString());
        // save writes the copy to the path queued on the port.
        QVERIFY(reducer.save());
        QVERIFY(QFile::exists(saved));
        reducer.undo();
        // undo brings back the full point count even after saving.
        QCOMPARE(reducer.copy().pointCount(), points);
    }
};

}  // namespace veltrix

QTEST_MAIN(veltrix::ReportWindowTest)
#include "report_window_test.moc"
