// The pages a field engineer works with show every text whole, in English and in Spanish, after
// connecting to a tool string. With RVX_SCREENSHOT_DIR set, each page is also saved there as a
// picture to look at.
#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>

#include "rvxmod/app/pages/config_page.h"
#include "rvxmod/app/widgets/fold_panel.h"
#include "tests/rvxmod/app/simulated_window.h"

namespace rvxmod::app {
namespace {

QString describe(const QWidget* widget, const QString& text) {
    return QStringLiteral("%1 \"%2\" (%3 x %4, needs %5 x %6)")
        .arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                            : widget->objectName(),
             text)
        .arg(widget->width())
        .arg(widget->height())
        .arg(widget->sizeHint().width())
        .arg(widget->sizeHint().height());
}

// Width a text of one or more lines needs in the font.
int textWidth(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The header and cell texts of a grid that are wider than their column.
QStringList clippedCells(const QTableWidget& table) {
    QStringList clipped;
    const int headerMargins = 2 * table.style()->pixelMetric(QStyle::PM_HeaderMargin);
    const int cellMargins = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int column = 0; column < table.columnCount(); ++column) {
        const int width = table.columnWidth(column);
        const QTableWidgetItem* header = table.horizontalHeaderItem(column);
        if (header && !table.horizontalHeader()->isHidden() &&
            textWidth(table.horizontalHeader()->fontMetrics(), header->text()) + headerMargins >
                width)
            clipped << QStringLiteral("%1 header \"%2\" (%3 wide)")
                           .arg(table.objectName(), header->text())
                           .arg(width);
        for (int row = 0; row < table.rowCount(); ++row) {
            const QTableWidgetItem* item = table.item(row, column);
            if (item && textWidth(QFontMetrics(item->font()), item->text()) + cellMargins > width)
                clipped << QStringLiteral("%1 cell \"%2\" (%3 wide)")
                               .arg(table.objectName(), item->text())
                               .arg(width);
        }
    }
    return clipped;
}

// The texts of the visible labels, buttons and boxes of the page that do not fit their widget.
QStringList clippedTexts(const QWidget* page) {
    QStringList clipped;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->pixmap().cacheKey() != 0)
            continue;
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->sizeHint().width() <= label->width();
        if (!fits) clipped << describe(label, label->text());
    }
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        if (button->sizeHint().width() > button->width())
            clipped << describe(button, button->text());
    }
    for (const QGroupBox* box : page->findChildren<QGroupBox*>()) {
        if (!box->isVisible() || box->title().isEmpty()) continue;
        if (box->minimumSizeHint().width() > box->width()) clipped << describe(box, box->title());
    }
    for (const QTableWidget* table : page->findChildren<QTableWidget*>()) {
        if (table->isVisible()) clipped << clippedCells(*table);
    }
    return clipped;
}

}  // namespace

class PageTextsTest : public QObject {
    Q_OBJECT

private:
    // Keeps the page's picture when pictures are asked for, then checks the page as it is shown.
    static void check(SimulatedWindow& sim, TForm1::Page page, const QString& name) {
        sim.window->navigate(page);
        QTest::qWait(20);
        // The picture first, so that it shows what failed.
        const QString folder = qEnvironmentVariable("RVX_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(sim.window->grab().save(QDir(folder).filePath(name + ".png")));
        const QStringList clipped = clippedTexts(sim.window.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(name + ": " + clipped.join(QStringLiteral("; "))));
        // A page wider or taller than the window would have pushed the window out.
        QVERIFY2(sim.window->size() == QSize(655, 528),
                 qPrintable(name + QStringLiteral(": window %1 x %2")
                                       .arg(sim.window->width())
                                       .arg(sim.window->height())));
    }

private Q_SLOTS:
    void pagesShowEveryTextWhole_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("English") << Language::English;
        QTest::newRow("Spanish") << Language::Spanish;
    }

    void pagesShowEveryTextWhole() {
        QFETCH(Language, language);
        SimulatedWindow sim;
        sim.window->show();
        sim.window->changeLanguage(language);
        sim.connectTo(QStringLiteral("sim"));
        QVERIFY2(sim.messages.isEmpty(), qPrintable(sim.messages.join('\n')));
        const QString tag = QString::fromLatin1(QTest::currentDataTag());

        check(sim, TForm1::ToolInfo, tag + "_tool_info");
        if (QTest::currentTestFailed()) return;
        check(sim, TForm1::Program, tag + "_program");
        if (QTest::currentTestFailed()) return;
        check(sim, TForm1::Config, tag + "_config");
        // Each option panel unfolded in turn.
        const auto panels = sim.window->configPage().findChildren<FoldPanel*>();
        for (int i = 0; i < panels.size() && !QTest::currentTestFailed(); ++i) {
            panels[i]->caption()->click();
            QVERIFY(panels[i]->isOpen());
            check(sim, TForm1::Config, tag + "_config_panel" + QString::number(i + 1));
        }
        sim.window->changeLanguage(Language::English);
    }
};

}  // namespace rvxmod::app

QTEST_MAIN(rvxmod::app::PageTextsTest)
#include "page_texts_test.moc"
