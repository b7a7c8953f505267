// Insert_Main, the one-way interpolation dialog.
//
//   Text1  x1, tabulated value 1        Text2  y1, value at x1
//   Text3  x2, tabulated value 2        Text4  y2, value at x2
//   Text5  x, the inserted value        Label3 y, the result
//   Label1 / Label2 row captions, Label4 column caption, Label5 title
//   Command1 compute, Command3 empty the boxes, Command2 leave
#include "interpolation/ui/insert_main.h"

#include "common/number.h"
#include "interpolation/engine/interpolation.h"
#include "seam/seam.h"
#include "shell/furniture.h"
#include "shell/registry.h"
#include "shell/widgets.h"
#include "ui_Insert_Main.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

namespace vardel::interpolation {

namespace {

using Form = Ui::Insert_Main;

// Which box holds which input.
struct Box {
    vardel::NumEdit* Form::*edit;
    double OneWayInputs::*value;
};
constexpr Box kBoxes[] = {
    {&Form::Text1, &OneWayInputs::x1}, {&Form::Text2, &OneWayInputs::y1}, {&Form::Text3, &OneWayInputs::x2},
    {&Form::Text4, &OneWayInputs::y2}, {&Form::Text5, &OneWayInputs::x},
};

// The label that shows the result, and the value it shows.
struct ResultLabel {
    Label* Form::*label;
    double OneWayResult::*value;
};
constexpr ResultLabel kResult = {&Form::Label3, &OneWayResult::y};

constexpr int kColumnWidth = 96;
constexpr int kRowHeight = 30;

}  // namespace

InsertMain::InsertMain(vardel::Context& ctx, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Form>()), ctx_(ctx) {
    ui_->setupUi(this);
    // A small fixed dialog that stays off the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A tool window does not keep the program running by default; this one is
    // a tool of its own, so the program lasts while it is open, as it does for
    // the other tool windows after the launcher has been closed.
    setAttribute(Qt::WA_QuitOnClose, true);

    auto* grid = static_cast<QGridLayout*>(ui_->Picture1->layout());
    for (int c = 0; c < grid->columnCount(); ++c) grid->setColumnMinimumWidth(c, kColumnWidth);
    for (int r = 1; r < grid->rowCount(); ++r) grid->setRowMinimumHeight(r, kRowHeight);
    shapeValueBox(ui_->Label3);
    TableStyle style;
    style.ruledFromRow = 1;  // below the title
    ui_->Picture1->setTableStyle(style);

    // One panel holding the program's name.
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    auto* panel = new QLabel(QStringLiteral("Vardel"), bar);
    panel->setObjectName(QStringLiteral("StatusBar1_Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    bar->addWidget(panel, 1);
    layout()->addWidget(bar);

    for (const Box& b : kBoxes) {
        const auto value = b.value;
        connect(ui_.get()->*b.edit, &NumEdit::valueChanged, this,
                [this, value](double v) { in_.*value = v; });
    }
    connect(ui_->Command1, &QPushButton::clicked, this, &InsertMain::compute);
    connect(ui_->Command3, &QPushButton::clicked, this, &InsertMain::clear);
    connect(ui_->Command2, &QPushButton::clicked, this, &QDialog::close);

    clear();

    // Centred on the window it was opened from.
    adjustSize();
    const QWidget* owner = QApplication::activeWindow();
    const QRect around = owner ? owner->frameGeometry() : screen()->availableGeometry();
    move(around.center() - rect().center());
}

InsertMain::~InsertMain() = default;

void InsertMain::clear() {
    for (const Box& b : kBoxes) (ui_.get()->*b.edit)->clear();
    (ui_.get()->*kResult.label)->clear();
}

void InsertMain::compute() {
    const OneWayResult r = interpolateOneWay(in_);
    QLabel* result = ui_.get()->*kResult.label;
    switch (r.outcome) {
        case OneWayResult::Outcome::Value:
            result->setText(QString::fromStdString(num::plain(r.*kResult.value)));
            return;
        case OneWayResult::Outcome::Outside:
            result->clear();
            break;
        case OneWayResult::Outcome::NoRange:
            break;  // the result keeps its text
        case OneWayResult::Outcome::OutOfRange:
            return tellOutOfRange(ctx_.seam, this, r.message);  // the result keeps its text
    }
    ctx_.seam.inform(this, QString::fromStdString(r.message), QStringLiteral("确定"), Icon::Exclamation);
}

}  // namespace vardel::interpolation
