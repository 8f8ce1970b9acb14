#pragma once

#include <QDialog>

#include "common/user_port.h"
#include "veltrix/app/qcustomplot_header.h"
#include "veltrix/reducers/plot_copy.h"

class QLabel;
class QLineEdit;

namespace veltrix {

// A plot reducer window ("Depth Plot Reducer", "Pressure & Temperature Plot Reducer", "CCL Plot
// Reducer"): a copy of the source chart to thin with "&Reduce", start again with "&Undo" and
// save as a file the program's readers load. The job's own data sets are never changed.
class ReducerWindow final : public QDialog {
    Q_OBJECT
public:
    // `source` is the chart whose look the copy takes (its graphs in series order); without one
    // the copy is drawn in the chart's own pens.
    ReducerWindow(ReducerKind kind, const Job& job, const QCustomPlot* source, rvx::UserPort& port,
                  QWidget* parent);

    // "&Undo": a fresh copy of the source series; nothing when the counted series is empty.
    void undo();
    // "&Reduce": thins the copy by the "Reduce every:" number; a text that is not a whole number
    // of 1 or more is refused with a message and nothing is thinned.
    void reduce();
    // "&Save": answers whether the file was written.
    bool save();
    // From the menu: "&Undo", then the window, modal.
    void open();

    const PlotCopy& copy() const { return copy_; }
    QLineEdit& reduceEvery() const { return *every_; }
    QLabel& originalPoints() const { return *original_; }
    QLabel& finalPoints() const { return *final_; }
    QCustomPlot& chart() const { return *chart_; }

private:
    QWidget* createBottomPanel();
    void showCopy();

    ReducerKind kind_;
    const Job& job_;
    const QCustomPlot* source_;
    rvx::UserPort& port_;
    QCustomPlot* chart_;
    QLineEdit* every_ = nullptr;
    QLabel* original_ = nullptr;
    QLabel* final_ = nullptr;
    PlotCopy copy_;
};

}  // namespace veltrix
