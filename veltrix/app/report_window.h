#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/user_port.h"
#include "veltrix/app/report_pictures.h"
#include "veltrix/report/report_builder.h"

class QCheckBox;
class QComboBox;
class QGraphicsView;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace veltrix {

// What the report window takes from the main window.
struct ReportWindowSetup {
    // Builds the pages as the options now stand, on the given paper (the printer's) or, without
    // one, on the configured paper; with the logo's width over height when a logo is printed.
    std::function<ReportBuild(const std::optional<PaperType>& paper,
                              std::optional<double> logoAspect)>
        buildPages;
    // The logo file when "Company Logo" is checked; empty otherwise.
    std::function<QString()> logoPath;
    // The main window's caption: program name and version.
    std::function<QString()> mainCaption;
    // Where "Save as PDF" proposes its file.
    std::function<std::string()> dataFolder;
    // The printer set-up dialog; answers false when cancelled.
    std::function<bool(QPrinter&)> choosePrinter;
};

// The report window (`TfrmPreview`): the pages on Qt's print preview with zoom, page turning,
// printing and "Save as PDF". The pages are built when the window is shown after having been
// closed (and once more for the printer before printing).
class TfrmPreview final : public QWidget {
    Q_OBJECT
public:
    TfrmPreview(rvx::UserPort& port, ReportWindowSetup setup, QWidget* parent);
    ~TfrmPreview() override;

    const ReportDocument& document() const { return build_.document; }
    QPrintPreviewWidget& preview() const { return *preview_; }
    QLabel& pageLabel() const { return *pageLabel_; }

    void priorPage();
    void nextPage();
    void setZoom(int choice);
    void print();
    void saveAsPdf();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createToolBar();
    void buildPages();
    void paintPreview(QPrinter* printer);
    void updatePageControls();
    void showPrintProgress(int page, int count);
    QString reportCaption() const;

    rvx::UserPort& port_;
    ReportWindowSetup setup_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* preview_;
    QGraphicsView* view_ = nullptr;
    QComboBox* zoom_ = nullptr;
    QPushButton* prior_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QCheckBox* fastPrint_ = nullptr;
    QCheckBox* autoScroll_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    ReportBuild build_;
    ReportPictures pictures_;
    // A picture that could not be drawn while the preview painted, told once painting is over.
    std::optional<rvx::Error> paintFailure_;
    bool rebuildNeeded_ = true;
    bool printing_ = false;
};

}  // namespace veltrix
