/*
 * Report preview window. A QPrintPreviewWidget over a PDF-format printer records the pages that
 * `paintPreview` paints from `build_`, the current `ReportBuild`. `showEvent` rebuilds the pages
 * from `setup_` on the first show after a close. `print` builds again for the paper of the chosen
 * printer and paints it directly or rasterised. `saveAsPdf` writes the preview's build. The
 * toolbar's page label and buttons follow `updatePageControls`, and paint failures are collected
 * in `paintFailure_` and shown after each build.
 */
#include "veltrix/app/report_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <filesystem>

#include "common/overwrite_question.h"
#include "common/text_catalogue.h"
#include "veltrix/app/busy_cursor.h"
#include "veltrix/app/report_pdf.h"

namespace veltrix {
namespace {

QString text(const char* english) {
    return QString::fromStdString(rvx::trText("ReportWindow", english));
}

// The values match the order of the zoom combo's items. Zoom50 to Zoom200 (0 to 3) give a factor
// of 0.5 * (value + 1).
enum ZoomChoice { Zoom50, Zoom100, Zoom150, Zoom200, PageWidth, PageHeight, WholePage };

// A wheel step scrolls as far as eleven presses of an arrow key.
constexpr int kArrowPressesPerWheelStep = 11;

// The paper a printer is set to, as the report knows papers.
PaperType paperOf(const QPrinter& printer) {
    const QSizeF size = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    return paperOfSize(qRound(size.width() * 100), qRound(size.height() * 100));
}

// Processes events for the given time, at most 10 ms per call, so the window keeps repainting
// while it waits.
void letEventsRun(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

TfrmPreview::TfrmPreview(rvx::UserPort& port, ReportWindowSetup setup, QWidget* parent)
    : QWidget(parent, Qt::Window),
      port_(port),
      setup_(std::move(setup)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      preview_(nullptr) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("frmPreview"));
    resize(900, 700);
    // A full-page printer puts coordinates at the paper edge, matching the no-margin layout that
    // `paintReportPage` expects.
    printer_->setFullPage(true);
    // The preview only records pages; printing uses a printer of its own.
    printer_->setOutputFormat(QPrinter::PdfFormat);
    preview_ = new QPrintPreviewWidget(printer_.get(), this);
    preview_->setObjectName(QStringLiteral("PrintPreview"));
    // The preview's internal graphics view may not be found, so each use of `view_` is guarded.
    view_ = preview_->findChild<QGraphicsView*>();
    if (view_) {
        view_->viewport()->installEventFilter(this);
        connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &TfrmPreview::updatePageControls);
    }
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &TfrmPreview::paintPreview);
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &TfrmPreview::updatePageControls);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(createToolBar());
    layout->addWidget(preview_, 1);
    // Called before any pages exist. The combo's index is set by `setZoom` itself.
    setZoom(WholePage);
    updatePageControls();
}

TfrmPreview::~TfrmPreview() = default;

QWidget* TfrmPreview::createToolBar() {
    auto* bar = new QWidget(this);
    zoom_ = new QComboBox(bar);
    zoom_->setObjectName(QStringLiteral("ComboBox1"));
    for (const char* choice :
         {"%50", "%100", "%150", "%200", "Page Width", "Page Height", "Whole Page"}) {
        zoom_->addItem(text(choice));
    }
    zoom_->setCurrentIndex(WholePage);
    prior_ = new QPushButton(text("Prior Page"), bar);
    next_ = new QPushButton(text("Next Page"), bar);
    pageLabel_ = new QLabel(text("No Page"), bar);
    pageLabel_->setObjectName(QStringLiteral("Label3"));
    pageLabel_->setMinimumWidth(110);
    fastPrint_ = new QCheckBox(text("Fast Print"), bar);
    fastPrint_->setChecked(true);
    autoScroll_ = new QCheckBox(text("Auto Scroll"), bar);
    autoScroll_->setChecked(true);
    printButton_ = new QPushButton(text("Print"), bar);
    printButton_->setEnabled(false);
    pdfButton_ = new QPushButton(text("Save as PDF"), bar);
    pdfButton_->setEnabled(false);

    // `activated` passes the chosen index, which matches the `ZoomChoice` values.
    connect(zoom_, &QComboBox::activated, this, &TfrmPreview::setZoom);
    connect(prior_, &QPushButton::clicked, this, &TfrmPreview::priorPage);
    connect(next_, &QPushButton::clicked, this, &TfrmPreview::nextPage);
    connect(printButton_, &QPushButton::clicked, this, &TfrmPreview::print);
    connect(pdfButton_, &QPushButton::clicked, this, &TfrmPreview::saveAsPdf);
    // Turning "Auto Scroll" off hides both scroll bars of the view.
    connect(autoScroll_, &QCheckBox::toggled, this, [this](bool on) {
        if (!view_) return;
        const Qt::ScrollBarPolicy policy = on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        view_->setHorizontalScrollBarPolicy(policy);
        view_->setVerticalScrollBarPolicy(policy);
    });

    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(text("Zoom:"), bar));
    layout->addWidget(zoom_);
    layout->addWidget(prior_);
    layout->addWidget(next_);
    layout->addWidget(pageLabel_);
    layout->addWidget(fastPrint_);
    layout->addWidget(autoScroll_);
    layout->addStretch();
    layout->addWidget(printButton_);
    layout->addWidget(pdfButton_);
    return bar;
}

QString TfrmPreview::reportCaption() const {
    return text("Report Preview ") + setup_.mainCaption();
}

// The pictures are reloaded on each show, so a changed logo path is picked up even when no rebuild
// is needed. `repaint` draws the window before the slow page build starts.
void TfrmPreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    pictures_ = ReportPictures(setup_.logoPath());
    if (!rebuildNeeded_) return;
    rebuildNeeded_ = false;
    repaint();
    buildPages();
}

void TfrmPreview::closeEvent(QCloseEvent* event) {
    rebuildNeeded_ = true;
    QWidget::closeEvent(event);
}

// No printer paper is passed. The logo aspect is passed only when it is positive. The page layout
// is set before `updatePreview`, which makes the preview request its pages through `paintPreview`.
// A build stop is shown first, then any paint failure recorded during the preview. The failure is
// then cleared, so it is shown once.
void TfrmPreview::buildPages() {
    setWindowTitle(text("Creating pages..."));
    const double aspect = pictures_.logoAspect();
    build_ =
        setup_.buildPages(std::nullopt, aspect > 0 ? std::optional<double>(aspect) : std::nullopt);
    printer_->setPageLayout(reportPageLayout(build_.document));
    preview_->updatePreview();
    if (build_.stop) port_.showError(build_.stop->message);
    if (paintFailure_) port_.showError(paintFailure_->message);
    paintFailure_.reset();
    const bool hasPages = !build_.document.pages.empty();
    printButton_->setEnabled(hasPages);
    pdfButton_->setEnabled(hasPages);
    preview_->setFocus();
    setWindowTitle(reportCaption());
    updatePageControls();
}

void TfrmPreview::paintPreview(QPrinter* printer) {
    // Only the first failure is kept until `buildPages` reports it.
    if (build_.document.pages.empty()) return;
    QPainter painter(printer);
    const rvx::Status painted =
        paintReport(painter, *printer, build_.document, pictures_, PaintMode::Direct);
    if (!painted && !paintFailure_) paintFailure_ = painted.error();
}

// The count is 0 when there are no pages, whatever the preview reports. For example, 3 pages with
// page 1 current shows "Page 1 of 3", with Prior disabled and Next enabled.
void TfrmPreview::updatePageControls() {
    const int count = build_.document.pages.empty() ? 0 : preview_->pageCount();
    const int current = count == 0 ? 0 : preview_->currentPage();
    pageLabel_->setText(count == 0 ? text("No Pages")
                                   : QString::asprintf("Page %d of %d", current, count));
    prior_->setEnabled(current > 1);
    next_->setEnabled(current < count);
}

void TfrmPreview::priorPage() {
    preview_->setCurrentPage(preview_->currentPage() - 1);
    updatePageControls();
}

void TfrmPreview::nextPage() {
    preview_->setCurrentPage(preview_->currentPage() + 1);
    updatePageControls();
}

// Sets the combo too, so calls from code keep it in sync. For the page-height zoom, 29700 units is
// 11.69 in. With 680 pixels of room at 96 dpi, the factor is 680 / (11.69 * 96) = 0.606. Without
// pages the paper height is 0, and the zoom is left unchanged.
void TfrmPreview::setZoom(int choice) {
    zoom_->setCurrentIndex(choice);
    switch (choice) {
        case Zoom50:
        case Zoom100:
        case Zoom150:
        case Zoom200:
            preview_->setZoomFactor(0.5 * (choice + 1));
            break;
        case PageWidth:
            preview_->fitToWidth();
            break;
        case PageHeight: {
            // Zoom 1 shows the paper at its real size on this screen.
            const double paperInches = build_.document.paper.height / 2540.0;
            const int room = (view_ ? view_->viewport()->height() : preview_->height()) - 20;
            if (paperInches > 0) preview_->setZoomFactor(room / (paperInches * logicalDpiY()));
            break;
        }
        default:
            preview_->fitInView();
            break;
    }
    preview_->setFocus();
}

void TfrmPreview::showPrintProgress(int page, int count) {
    // For example, page 3 of 8 gives 37. The "%%" prints a literal percent sign, and
    // `processEvents` lets the new title appear.
    const int percent = count == 0 ? 100 : page * 100 / count;
    setWindowTitle(QString::asprintf("%%%d - Print Page %d of %d...", percent, page, count));
    QCoreApplication::processEvents();
}

// `printing_` blocks re-entry while progress callbacks process events. The printer starts on the
// report's paper so the dialog shows it. After the user's choice, the pages are rebuilt for the
// chosen paper, so the page count can differ from the preview. A build stop becomes the result and
// nothing is painted. "Fast Print" selects direct painting; otherwise pages are rasterised.
void TfrmPreview::print() {
    if (printing_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(reportPageLayout(build_.document));
    if (!setup_.choosePrinter(printer)) return;
    printing_ = true;
    const BusyCursor busy;
    const double aspect = pictures_.logoAspect();
    const ReportBuild forPrinter = setup_.buildPages(
        paperOf(printer), aspect > 0 ? std::optional<double>(aspect) : std::nullopt);
    printer.setPageLayout(reportPageLayout(forPrinter.document));
    letEventsRun(100);
    rvx::Status printed = rvx::ok();
    if (forPrinter.stop) printed = *forPrinter.stop;
    if (printed && !forPrinter.document.pages.empty()) {
        QPainter painter(&printer);
        printed = paintReport(painter, printer, forPrinter.document, pictures_,
                              fastPrint_->isChecked() ? PaintMode::Direct : PaintMode::Rasterised,
                              [this](int page, int count) { showPrintProgress(page, count); });
    }
    setWindowTitle(reportCaption());
    printing_ = false;
    if (!printed) port_.showError(printed.error().message);
}

// Suggests "Report.pdf" in the data folder and adds ".pdf" when the chosen name has no extension.
// An existing file is dealt with through `makeRoomFor` with the overwrite question. The preview's
// build is written. The busy cursor ends before any error is shown.
void TfrmPreview::saveAsPdf() {
    if (build_.document.pages.empty()) return;
    rvx::FileChoice choice;
    choice.title = rvx::trText("ReportWindow", "Save as PDF");
    choice.initialPath = (std::filesystem::path(setup_.dataFolder()) / "Report.pdf").string();
    choice.filters = {rvx::trText("ReportWindow", "PDF files (*.pdf)"),
                      rvx::trText("ReportWindow", "any files (*.*)")};
    const std::optional<std::string> chosen = port_.chooseSaveFile(choice);
    if (!chosen) return;
    std::filesystem::path path(*chosen);
    if (!path.has_extension()) path += ".pdf";
    const std::string question = rvx::trText("ReportWindow", "Do you really want to overwrite ") +
                                 path.filename().string() + "?";
    if (!rvx::makeRoomFor(path, question, port_)) return;
    rvx::Status written = rvx::ok();
    {
        const BusyCursor busy;
        written = writeReportPdf(path, build_.document, pictures_,
                                 [this](int page, int count) { showPrintProgress(page, count); });
    }
    setWindowTitle(reportCaption());
    if (!written) port_.showError(written.error().message);
}

bool TfrmPreview::eventFilter(QObject* watched, QEvent* event) {
    // A wheel step becomes 11 Up or Down key presses sent to the view, and the wheel event is
    // consumed. A vertical delta of 0 counts as Down.
    if (view_ && watched == view_->viewport() && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const int key = wheel->angleDelta().y() > 0 ? Qt::Key_Up : Qt::Key_Down;
        for (int press = 0; press < kArrowPressesPerWheelStep; ++press) {
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(view_, &down);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace veltrix
