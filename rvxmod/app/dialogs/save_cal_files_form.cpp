/*
 * Lists the memory module's calibration slots in a read-only table beside one check box per slot,
 * and offers save, retrieve and delete commands on them. Each command runs on the tool through the
 * panel against a copy of the rows, so the worker never touches the form. When it finishes, the
 * panel's tool chain grid is updated and, if the form is still open, the copy becomes its rows and
 * the table is redrawn. Save Files passes the boxes' states as they were at the click.
 */
#include "rvxmod/app/dialogs/save_cal_files_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QVBoxLayout>

#include "rvxmod/app/bgr_colour.h"
#include "rvxmod/app/pages/tool_info/tool_info_panel.h"
#include "rvxmod/app/tool_session.h"

namespace rvxmod::app {
namespace {

// Starting size only; the grid stretches with the dialog.
constexpr QSize kFormSize(640, 260);

QTableWidgetItem* cell(const std::string& text) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    // With only ItemIsEnabled set, cells can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}  // namespace

TFormSaveCals::TFormSaveCals(ToolInfoPanel& panel, rvx::UserPort& user, QWidget* parent)
    : QDialog(parent),
      panel_(panel),
      user_(user),
      rows_(memory::fillSaveCalsGrid(panel.session().toolString())),
      grid_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("FormSaveCals"));
    setWindowTitle(tr("Save Cal Files"));
    setModal(true);
    grid_->setObjectName(QStringLiteral("StringGridSaveCals"));
    grid_->setColumnCount(4);
    grid_->setHorizontalHeaderLabels(
        {tr("Tool Name"), tr("Serial Number"), tr("Status"), tr("Calibration File")});
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setStretchLastSection(true);

    auto* boxes = new QVBoxLayout;
    // One box per slot; save_ has kCalSlotCount entries, the same bound the checked array uses.
    for (std::size_t slot = 0; slot < save_.size(); ++slot) {
        QCheckBox* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("CheckBoxSave%1").arg(slot));
        // Keeps the caption in step with the state, and an unchecked box reads "Dont save Cal
        // File". With the box as the connection's context, the connection ends with the box.
        const auto caption = [box](bool checked) {
            box->setText(checked ? tr("Save Cal File") : tr("Dont save Cal File"));
        };
        caption(false);
        connect(box, &QCheckBox::toggled, box, caption);
        boxes->addWidget(box);
        save_[slot] = box;
    }
    boxes->addStretch();

    auto* saveFiles = new QPushButton(tr("Save Files"), this);
    auto* retrieve = new QPushButton(tr("Retrieve Cals"), this);
    auto* deleteAll = new QPushButton(tr("Delete All Cals"), this);
    auto* done = new QPushButton(tr("Done"), this);
    saveFiles->setObjectName(QStringLiteral("ButtonSaveFiles"));
    retrieve->setObjectName(QStringLiteral("ButtonRetrieveCals"));
    deleteAll->setObjectName(QStringLiteral("ButtonDeleteAllCals"));
    done->setObjectName(QStringLiteral("ButtonDone"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {saveFiles, retrieve, deleteAll}) buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(done);
    auto* rows = new QHBoxLayout;
    rows->addWidget(grid_, 1);
    rows->addLayout(boxes);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows, 1);
    layout->addLayout(buttons);
    resize(kFormSize);

    connect(saveFiles, &QPushButton::clicked, this, [this] {
        // States are read now, on the form's thread, and copied into the command; boxes 0 and 2
        // checked give true, false, true and then false for the rest.
        std::array<bool, memory::kCalSlotCount> checked{};
        for (std::size_t slot = 0; slot < save_.size(); ++slot)
            checked[slot] = save_[slot]->isChecked();
        runStorage([checked](memory::CalStorage& storage, memory::SaveCalsGrid& grid) {
            return memory::saveCalFiles(storage, grid, checked);
        });
    });
    connect(retrieve, &QPushButton::clicked, this, [this] {
        // Retrieve is not given the grid copy, so the redraw shows the rows as they were.
        runStorage([](memory::CalStorage& storage, memory::SaveCalsGrid&) {
            return memory::retrieveCals(storage);
        });
    });
    // deleteAllCals already has the command's signature and is passed as it is.
    connect(deleteAll, &QPushButton::clicked, this, [this] { runStorage(&memory::deleteAllCals); });
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormSaveCals::showGrid() {
    grid_->clearContents();
    // At least rowCount rows are shown, and more when there are more data rows; rows beyond the
    // data stay empty after clearContents.
    grid_->setRowCount(std::max(rows_.rowCount, static_cast<int>(rows_.rows.size())));
    for (std::size_t i = 0; i < rows_.rows.size(); ++i) {
        const memory::SaveCalsRow& row = rows_.rows[i];
        const int r = static_cast<int>(i);
        grid_->setItem(r, 0, cell(row.toolName));
        grid_->setItem(r, 1, cell(row.identity));
        QTableWidgetItem* status = cell(row.statusText);
        // Only statuses that have a colour get a background; the colour is passed to bgrColour as
        // an int.
        if (const auto colour = calFileStatusColour(row.status))
            status->setBackground(bgrColour(static_cast<int>(*colour)));
        grid_->setItem(r, 2, status);
        grid_->setItem(r, 3, cell(row.calFileName));
    }
}

void TFormSaveCals::runStorage(
    std::function<rvx::Status(memory::CalStorage&, memory::SaveCalsGrid&)> command) {
    ToolSession& session = panel_.session();
    rvx::UserPort& user = user_;
    // The worker fills a copy; the form may be closed before it is done.
    auto grid = std::make_shared<memory::SaveCalsGrid>(rows_);
    QPointer<TFormSaveCals> self(this);
    panel_.runOnTool(
        [&session, &user, command, grid] {
            // The storage is built inside the worker from the session's link, tool string and
            // buffers.
            memory::CalStorage storage{session.link(), session.toolString(), user,
                                       session.buffers().backup, session.buffers().keepErased};
            // Every failure has been shown to the person.
            (void)command(storage, *grid);
        },
        [&panel = panel_, self, grid] {
            // The panel is refreshed even after the form has closed; only the form's own rows need
            // self.
            panel.UpdateToolChainGrid();
            if (!self) return;
            self->rows_ = *grid;
            self->showGrid();
        });
}

}  // namespace rvxmod::app
