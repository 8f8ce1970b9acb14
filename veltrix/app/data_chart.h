#pragma once

#include "veltrix/app/qcustomplot_header.h"

#include "veltrix/data/job.h"

namespace veltrix {

// A chart of the job's data sets. It shows what the job holds when asked, and reports what lies
// under the mouse as the two read-out texts of the status bar (empty texts clear them).
class DataChart : public QCustomPlot {
    Q_OBJECT
public:
    DataChart(const Job& job, QWidget* parent);

    // Draws data sets that were replaced or changed since the last call and renews the titles.
    virtual void showJob() = 0;
    // The plottable whose axis the series editor should retitle.
    static QCPAxis* ownAxis(QCPAbstractPlottable& plottable);

Q_SIGNALS:
    void readout(const QString& first, const QString& second);
    // The first read-out alone; the second stays as it is.
    void firstReadout(const QString& text);
    // Status panel 3: what a click would do or the time under the mouse; an empty text gives the
    // panel back to the project name.
    void hint(const QString& text);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    virtual void updateReadout(const QPointF& position) = 0;

    const Job& job() const { return job_; }

private:
    const Job& job_;
};

}  // namespace veltrix
