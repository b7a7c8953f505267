// Controls of Foundation_Main:
//   Text1 project name, Text2 foundation mark (shown only)
//   Text3 ac, Text4 bc (column, mm)   Text5 founding depth d (m)
//   Text8 L, Text9 B (base, m)        Text15 typed effective depth h0 (mm)
//   Option1 typed / Option2 computed bearing capacity
//   Text6 typed f, Text7 fk (kPa)     Text16 γ, Text17 γm (kN/m³)
//   Combo1 ηb, Combo2 ηd              Label8 the capacity formula
//   Text10 N, Text13 Mx, Text11 Vx    Text14 My, Text12 Vy (kept disabled at 0)
//   Combo3 concrete grade (ft)        Combo4 reinforcement grade (fy)
//   Picture1 plan and section 1-1
//   Results: Label25 P, Label27 Pmax, Label29 Pmin, Label13 f, Label31 ex,
//            Label33 ey, Label39 computed h0, Label43 AsI, Label45 AsII
//   Command1 check, Command2 print, Command4 exit, Label37 hidden clock
#include "foundation/ui/foundation_main.h"

#include "common/number.h"
#include "common/range.h"
#include "seam/seam.h"
#include "shell/furniture.h"
#include "shell/registry.h"
#include "shell/widgets.h"
#include "ui_Foundation_Main.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPushButton>

#include <array>
#include <span>

namespace vardel::foundation {

namespace {

using Form = Ui::Foundation_Main;

// Text boxes parsed on every change.
struct Field {
    NumEdit* Form::*edit;
    void (*set)(Inputs&, double);
};
const Field kFields[] = {
    {&Form::Text3, [](Inputs& in, double v) { in.ac = v; }},
    {&Form::Text4, [](Inputs& in, double v) { in.bc = v; }},
    {&Form::Text5, [](Inputs& in, double v) { in.d = num::single(v); }},
    {&Form::Text7, [](Inputs& in, double v) { in.fk = num::single(v); }},
    {&Form::Text8, [](Inputs& in, double v) { in.L = v; }},
    {&Form::Text9, [](Inputs& in, double v) { in.B = v; }},
    {&Form::Text10, [](Inputs& in, double v) { in.N = v; }},
    {&Form::Text11, [](Inputs& in, double v) { in.Vx = v; }},
    {&Form::Text12, [](Inputs& in, double v) { in.Vy = v; }},
    {&Form::Text13, [](Inputs& in, double v) { in.Mx = v; }},
    {&Form::Text14, [](Inputs& in, double v) { in.My = num::single(v); }},
    {&Form::Text16, [](Inputs& in, double v) { in.gamma = v; }},
    {&Form::Text17, [](Inputs& in, double v) { in.gammaM = num::single(v); }},
};

// The list a member of the form holds, whether a typing list or a drop-down
// list.
template <auto member>
QComboBox* listOf(const Form& f) {
    return f.*member;
}

// Lists whose value changes only when an entry is picked.
struct List {
    QComboBox* (*combo)(const Form&);
    std::span<const Choice> entries;
    int start;  // entry shown when the window opens
    void (*set)(Inputs&, double);
};
const List kLists[] = {
    {listOf<&Form::Combo1>, kEtaB, 0, [](Inputs& in, double v) { in.etaB = v; }},
    {listOf<&Form::Combo2>, kEtaD, 0, [](Inputs& in, double v) { in.etaD = num::single(v); }},
    {listOf<&Form::Combo3>, kConcrete, 2, [](Inputs& in, double v) { in.ft = v; }},
    {listOf<&Form::Combo4>, kRebar, 0, [](Inputs& in, double v) { in.fy = num::single(v); }},
};

// Controls of the computed capacity; the typed one (Text6, Label4) is the
// other way round.
std::array<QWidget*, 11> computedOnly(const Form& f) {
    return {f.Text7,   f.Combo1,  f.Combo2,  f.Label8, f.Label9, f.Label10,
            f.Label11, f.Label23, f.Label24, f.Text16, f.Text17};
}

// Result labels, by the stage of the check that fills them.
struct ResultRow {
    Label* Form::*label;
    Stage stage;
    std::string (*text)(const Results&);
};
const ResultRow kRows[] = {
    {&Form::Label27, Stage::Pressures, [](const Results& r) { return num::signedText(r.Pmax); }},
    {&Form::Label29, Stage::Pressures, [](const Results& r) { return num::signedText(r.Pmin); }},
    {&Form::Label25, Stage::Pressures, [](const Results& r) { return num::signedText(r.P); }},
    {&Form::Label13, Stage::Pressures, [](const Results& r) { return num::signedText(r.f); }},
    // The eccentricities are worked out in metres; their captions say mm.
    {&Form::Label31, Stage::Pressures, [](const Results& r) { return num::signedText(r.ex * 1000); }},
    {&Form::Label33, Stage::Pressures, [](const Results& r) { return num::signedText(r.ey * 1000.0f); }},
    {&Form::Label39, Stage::Depth, [](const Results& r) { return num::signedText(r.h0); }},
    {&Form::Label43, Stage::Reinforcement, [](const Results& r) { return num::signedText(r.AsI); }},
    {&Form::Label45, Stage::Reinforcement, [](const Results& r) { return num::signedText(r.AsII); }},
};

vardel::Icon seamIcon(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return vardel::Icon::Information;
        case Icon::Exclamation:
            return vardel::Icon::Exclamation;
        case Icon::Question:
            return vardel::Icon::Question;
        case Icon::Stop:
            return vardel::Icon::Stop;
        case Icon::None:
            break;
    }
    return vardel::Icon::None;
}

}  // namespace

FoundationMain::FoundationMain(Context& ctx, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), ui_(std::make_unique<Form>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    setTitleLook(ui_->Label2, 20);
    for (const ResultRow& row : kRows) {
        setBackground(ui_.get()->*row.label, kLightGrey);
        shapeValueBox(ui_.get()->*row.label);
    }

    for (const List& list : kLists) {
        QComboBox* combo = list.combo(*ui_);
        for (const Choice& c : list.entries) combo->addItem(QString::fromUtf8(c.text));
        combo->setCurrentIndex(list.start);
        list.set(in_, list.entries[list.start].value);
    }
    for (const Field& field : kFields) field.set(in_, (ui_.get()->*field.edit)->value());

    addStatusBar(this, QStringLiteral("02-08-07 Edition    "), QStringLiteral("基础设计"));
    auto* clock = new ClockLabel(ctx_.seam, 1, ui_->centralwidget);
    clock->setObjectName(QStringLiteral("Label37"));

    wire();
    setMode(Mode::Computed);

    adjustSize();
    settleOnScreen(this, sizeHint());
}

FoundationMain::~FoundationMain() = default;

void FoundationMain::wire() {
    for (const Field& field : kFields) {
        const auto set = field.set;
        connect(ui_.get()->*field.edit, &NumEdit::valueChanged, this, [this, set](double v) { set(in_, v); });
    }
    for (const List& list : kLists) {
        const List* l = &list;
        connect(list.combo(*ui_), &QComboBox::activated, this, [this, l](int i) {
            if (i >= 0 && i < static_cast<int>(l->entries.size())) l->set(in_, l->entries[i].value);
        });
    }
    auto* modes = new QButtonGroup(this);
    modes->addButton(ui_->Option1, static_cast<int>(Mode::Typed));
    modes->addButton(ui_->Option2, static_cast<int>(Mode::Computed));
    connect(modes, &QButtonGroup::idClicked, this, [this](int id) { setMode(static_cast<Mode>(id)); });

    connect(ui_->Command1, &QPushButton::clicked, this, &FoundationMain::check);
    setDialogKeys(this, ui_->Command1);
    connect(ui_->Command2, &QPushButton::clicked, this, [this] { confirmAndPrint(ctx_.seam, this); });
    connect(ui_->Command4, &QPushButton::clicked, this, &QWidget::close);
}

void FoundationMain::setMode(Mode mode) {
    in_.mode = mode;
    const bool typed = mode == Mode::Typed;
    ui_->Text6->setEnabled(typed);
    ui_->Label4->setEnabled(typed);
    for (QWidget* w : computedOnly(*ui_)) w->setEnabled(!typed);
}

void FoundationMain::check() {
    in_.fTyped = ui_->Text6->value();
    in_.h0Typed = num::single(ui_->Text15->value());
    const Results r = Foundation_Check(in_);
    // Inputs that overflow the arithmetic leave the last results standing.
    if (!r.refusal.empty()) return tellOutOfRange(ctx_.seam, this, r.refusal);
    showResults(r);
}

// The labels of each stage are filled before the messages that follow that
// stage, so a box shows over the results the check had reached.
void FoundationMain::showResults(const Results& r) {
    for (const Message& m : r.messages) {
        showStage(r, m.shownBefore);
        ctx_.seam.inform(this, QString::fromStdString(m.text), QString::fromStdString(m.title),
                         seamIcon(m.icon));
    }
    showStage(r, r.stage);
}

void FoundationMain::showStage(const Results& r, Stage stage) {
    for (const ResultRow& row : kRows)
        if (row.stage <= stage) (ui_.get()->*row.label)->setText(QString::fromStdString(row.text(r)));
}

}  // namespace vardel::foundation
