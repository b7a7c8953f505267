// Control names of the form and what they hold:
//   Text2 M (kN·m)   Text1 N (kN)   Text3 L (mm)   Text4 B (mm)
//   Text6 d, bolts to the compressed edge (mm)
//   Text5 project name   Text7 bolt number
//   Combo1 concrete grade   Combo2 bolt size   Combo3 bolts per side
//   Option1 / Option2 bolt steel Q235 / Q345
//   Label24 σmax  Label25 σmin  Label26 e  Label27 x  Label28 a  Label23 Nt
//   Label31 pass mark of the bolt check
//   Label33 hidden date and time (report header)   Label15 about link
//   Label34 path of the last report, Label35 its caption
//   Picture1 drawing shown; Picture2..4 the 2-, 3- and 4-bolt versions
//   Command1 bolt check  Command2 concrete check  Command5 report
//   Command6 save record  Command7 open record  Command4 print  Command3 exit
#include "anchor/ui/anchor_main.h"

#include "anchor/engine/report.h"
#include "anchor/ui/anchor_report.h"
#include "common/number.h"
#include "files/flows.h"
#include "files/record.h"
#include "report/typeset.h"
#include "seam/seam.h"
#include "shell/controls.h"
#include "shell/furniture.h"
#include "shell/registry.h"
#include "shell/widgets.h"
#include "ui_Anchor_Main.h"

#include <QKeyEvent>

#include <vector>

namespace vardel::anchor {
namespace {

using Form = Ui::Anchor_Main;

struct NumberBox {
    NumEdit* Form::*edit;
    double Inputs::*value;
    const char* opening;
};
constexpr NumberBox kNumberBoxes[] = {
    {&Form::Text1, &Inputs::N, "100"}, {&Form::Text2, &Inputs::M, "50"},  {&Form::Text3, &Inputs::L, "700"},
    {&Form::Text4, &Inputs::B, "300"}, {&Form::Text6, &Inputs::d, "650"},
};

// The bolt check's result labels, each with the value it shows.
struct ResultLabel {
    Label* Form::*label;
    double BoltResult::*value;
};
constexpr ResultLabel kResultLabels[] = {
    {&Form::Label23, &BoltResult::Nt},       {&Form::Label24, &BoltResult::sigmaMax},
    {&Form::Label25, &BoltResult::sigmaMin}, {&Form::Label26, &BoltResult::e},
    {&Form::Label27, &BoltResult::x},        {&Form::Label28, &BoltResult::a},
};

struct ListBox {
    TypedCombo* Form::*combo;
    std::string Inputs::*text;
    std::vector<const char*> entries;
    const char* opening;  // stands in the edit part, no entry selected
};
const ListBox kLists[] = {
    {&Form::Combo1, &Inputs::grade, {"C15", "C20", "C25", "C30", "C35", "C40"}, "C25"},
    {&Form::Combo2, &Inputs::size, {"M20", "M24", "M30", "M36", "M42", "M48"}, "M24"},
    // The opening count has no trailing blank, so it matches no entry and
    // counts as two bolts a side.
    {&Form::Combo3, &Inputs::count, {" 2 颗 ", " 3 颗 ", " 4 颗 "}, " 2 颗"},
};

}  // namespace

AnchorMain::AnchorMain(vardel::Context& ctx, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), ui_(std::make_unique<Ui::Anchor_Main>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    addStatusBar(this, QStringLiteral("03-12-03 Edition    "));
    auto* clock = new ClockLabel(ctx_.seam, 1000, ui_->centralwidget);
    clock->setObjectName(QStringLiteral("Label33"));
    connect(clock, &ClockLabel::ticked, this, [this](const QString& t) { dateTime_ = t; });

    setTitleLook(ui_->Label32, 22);
    for (const ResultLabel& r : kResultLabels) {
        setBackground(ui_.get()->*r.label, kLightGrey);
        shapeValueBox(ui_.get()->*r.label);
    }
    ui_->Picture2->setBoltsPerSide(2);
    ui_->Picture3->setBoltsPerSide(3);
    ui_->Picture4->setBoltsPerSide(4);
    for (QWidget* w : {ui_->Picture2, ui_->Picture3, ui_->Picture4}) w->hide();
    ui_->Label34->hide();
    ui_->Label35->hide();

    wire();
    loadDefaults();

    adjustSize();
    settleOnScreen(this, sizeHint());
}

AnchorMain::~AnchorMain() = default;

void AnchorMain::wire() {
    for (const NumberBox& b : kNumberBoxes) {
        NumEdit* edit = ui_.get()->*b.edit;
        const auto field = b.value;
        connect(edit, &NumEdit::valueChanged, this, [this, field](double v) { in_.*field = v; });
    }
    connect(ui_->Text5, &QLineEdit::textChanged, this, [this](const QString& t) { in_.projectName = u(t); });
    connect(ui_->Text7, &QLineEdit::textChanged, this, [this](const QString& t) { in_.boltNumber = u(t); });
    for (const ListBox& l : kLists) {
        QComboBox* combo = ui_.get()->*l.combo;
        const auto field = l.text;
        connect(combo, &QComboBox::editTextChanged, this,
                [this, field](const QString& t) { in_.*field = u(t); });
    }
    connect(ui_->Combo3, &QComboBox::currentIndexChanged, this, &AnchorMain::showDrawingOfEntry);
    connect(ui_->Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) in_.steel = Steel::Q235;
    });
    connect(ui_->Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) in_.steel = Steel::Q345;
    });

    connect(ui_->Command1, &QPushButton::clicked, this, &AnchorMain::checkBolts);
    // Enter runs the bolt check from any control but another button.
    setDialogKeys(this, ui_->Command1);
    connect(ui_->Command2, &QPushButton::clicked, this, &AnchorMain::checkConcrete);
    connect(ui_->Command5, &QPushButton::clicked, this, &AnchorMain::saveReport);
    connect(ui_->Command6, &QPushButton::clicked, this, &AnchorMain::saveRecord);
    connect(ui_->Command7, &QPushButton::clicked, this, &AnchorMain::openRecord);
    connect(ui_->Command4, &QPushButton::clicked, this, [this] { confirmAndPrint(ctx_.seam, this); });
    connect(ui_->Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->Label15, &LinkLabel::clicked, this,
            [this] { ctx_.registry.show(QStringLiteral("Anchor_frmAbout")); });
}

void AnchorMain::loadDefaults() {
    for (const NumberBox& b : kNumberBoxes) (ui_.get()->*b.edit)->setText(QString::fromUtf8(b.opening));
    ui_->Text5->setText(QStringLiteral("工程一"));
    ui_->Text7->setText(QStringLiteral("M1"));
    ui_->Option1->setChecked(true);
    in_.steel = Steel::Q235;
    for (const ListBox& l : kLists) {
        QComboBox* combo = ui_.get()->*l.combo;
        for (const char* entry : l.entries) combo->addItem(QString::fromUtf8(entry));
        combo->setCurrentIndex(-1);
        combo->setEditText(QString::fromUtf8(l.opening));
    }
    ui_->Picture1->setBoltsPerSide(ui_->Picture2->boltsPerSide());
}

void AnchorMain::checkBolts() {
    const BoltResult r = Anchor_BoltCheck(in_, state_);
    // Inputs outside their ranges, or that overflow the arithmetic, leave
    // the last results standing.
    if (!r.computed) return tellOutOfRange(ctx_.seam, this, r.text);
    showBoltResults(r);
    showVerdict(r.text, r.pass);
}

void AnchorMain::checkConcrete() {
    // The check reads the boxes afresh; they are parsed on every change, so
    // the inputs already hold what the boxes show.
    const ConcreteResult r = Anchor_ConcreteCheck(in_, state_);
    if (!r.computed) return tellOutOfRange(ctx_.seam, this, r.text);
    showVerdict(r.text, r.pass);
}

void AnchorMain::showBoltResults(const BoltResult& r) {
    for (const ResultLabel& l : kResultLabels) (ui_.get()->*l.label)->setText(q(num::plain(r.*(l.value))));
    ui_->Label31->setText(r.pass ? QStringLiteral(" OK! ") : QStringLiteral("False!"));
    const QColor colour = r.pass ? kPassColour : kFailColour;
    setForeground(ui_->Label31, colour);
    setForeground(ui_->Label23, colour);
}

void AnchorMain::showVerdict(const std::string& text, bool pass) {
    ctx_.seam.inform(this, q(text), QStringLiteral("验算结果"), pass ? Icon::Exclamation : Icon::Stop);
}

void AnchorMain::saveReport() {
    // Both views of the one calculation, made when the report is composed:
    // the typeset report is laid out from it, never from the text.
    calc::Calculation made;
    const auto compose = [this, &made] {
        made = calculation(in_, u(dateTime_), state_);
        QStringList lines;
        for (const std::string& line : reportLines(made)) lines << q(line);
        return files::joinReport(lines);
    };
    const auto typeset = [this, &made](files::ReportFormat format, const QString&) {
        return report::typeset(reportDocument(made, state_.bolt->n), format);
    };
    // The path and its caption appear once a report has been written.
    if (files::saveReport(ctx_.seam, this, reportReady(state_), QString::fromUtf8(kMissingCheckText), compose,
                          ui_->Label34, typeset)) {
        ui_->Label35->show();
        ui_->Label34->show();
    }
}

void AnchorMain::saveRecord() {
    // A record never holds a value that is no finite number.
    if (const std::string refusal = Anchor_RecordRefusal(in_); !refusal.empty())
        return tellOutOfRange(ctx_.seam, this, refusal);
    QStringList fields;
    for (const std::string& f : recordFields(in_)) fields << q(f);
    files::saveRecord(ctx_.seam, this, fields);
}

files::RecordKind AnchorMain::recordKind() {
    return {kRecordSlots, [](const QStringList& f) { return isAnchorRecord(files::utf8Fields(f)); }};
}

void AnchorMain::openRecord() {
    openRecordFile(ctx_.seam.openFileName(this, files::kRecordFilter));
}

void AnchorMain::openRecordFile(const QString& path) {
    const auto fields = files::openRecordFile(ctx_.seam, this, path, recordKind());
    if (!fields) return;
    const RestoredRecord r = restoreRecord(files::utf8Fields(*fields));
    ui_->Text5->setText(q(r.projectName));
    ui_->Text7->setText(q(r.boltNumber));
    ui_->Text2->setText(q(r.M));
    ui_->Text1->setText(q(r.N));
    ui_->Text3->setText(q(r.L));
    ui_->Text4->setText(q(r.B));
    ui_->Text6->setText(q(r.d));
    setListText(ui_->Combo1, q(r.grade), ListText::ClearChoice);
    setListText(ui_->Combo2, q(r.size), ListText::ClearChoice);
    setListText(ui_->Combo3, q(r.count), ListText::ClearChoice);
    (r.steel == Steel::Q345 ? ui_->Option2 : ui_->Option1)->setChecked(true);
}

void AnchorMain::showDrawingOfEntry(int index) {
    const ColumnBasePicture* versions[] = {ui_->Picture2, ui_->Picture3, ui_->Picture4};
    // No entry selected: the count text then means two bolts a side.
    const ColumnBasePicture* source = (index >= 0 && index < 3) ? versions[index] : versions[0];
    ui_->Picture1->setBoltsPerSide(source->boltsPerSide());
}

}  // namespace vardel::anchor
