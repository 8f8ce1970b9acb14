#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <optional>

#include "common/user_port.h"
#include "rvxmod/app/widgets/retranslated.h"
#include "rvxmod/program/battery_calculator.h"

namespace rvxmod::app {

// Where the box takes sensor counts and the job length from when its check boxes say so.
struct BatterySources {
    // The connected tool string's counts; nothing while the tool string is busy.
    std::function<std::optional<program::SensorCounts>()> connectedCounts;
    std::function<program::ProgramGrid()> programGrid;
};

// The "Battery Usage" box of the Program page: sensor counts, job temperature and length,
// battery capacity, and the estimate of charge used and life remaining.
class BatteryBox : public Retranslated<QGroupBox> {
    Q_OBJECT
public:
    explicit BatteryBox(QWidget* parent);

    // Before the first Calculate: where messages go and where the check boxes read from.
    void attach(rvx::UserPort& user, BatterySources sources);
    void loadCurrentDrawFiles(const QString& folder);

    void Calculate();
    // The program grid changed by hand: its total no longer stands for the job length.
    void uncheckUseProgramGrid();
    // The program grid was read from the tool: a checked "Use Program Grid" takes the new total.
    void programGridRead();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void useConnectedToolChain(bool checked);
    void useProgramGrid(bool checked);
    void showRange();
    void labelSensorGrid();
    void showResult(const program::BatteryResult& result);
    program::BatteryInputs inputs() const;
    void retranslateUi() override;

    program::BatteryCalculator calculator_{program::CurrentDrawTables{}};
    rvx::UserPort* user_ = nullptr;  // the window's, which outlives the box
    BatterySources sources_;
    QTableWidget* sensors_;
    QLabel* temperatureLabel_;
    QLineEdit* temperature_;
    QComboBox* temperatureUnit_;
    QLabel* min_;
    QLabel* max_;
    QLabel* lengthLabel_;
    QLineEdit* jobLength_;
    QComboBox* lengthUnit_;
    QLabel* capacityLabel_;
    QLineEdit* capacity_;
    QCheckBox* useToolChain_;
    QCheckBox* useProgramGrid_;
    QPushButton* calculate_;
    QPushButton* note_;
    QLabel* chargeCaption_;
    QLabel* chargeValue_;
    QLabel* remainingCaption_;
    QProgressBar* remaining_;
    QLabel* caution_;
};

}  // namespace rvxmod::app
