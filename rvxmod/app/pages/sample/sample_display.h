#pragma once

#include <QDialog>
#include <QStringList>
#include <QTableWidget>
#include <string>
#include <vector>

namespace rvxmod::app {

// One tool's live values: a label and a value per row. Closing it (its close box or Escape)
// ends with QDialog::finished, which stops sampling for every tool.
class TFormSampleDisplay : public QDialog {
    Q_OBJECT
public:
    TFormSampleDisplay(const QString& caption, const QStringList& labels, QWidget* parent);

    void showValues(const std::vector<std::string>& values);

private:
    QTableWidget* grid_;
};

}  // namespace rvxmod::app
