// Controls of Joint_Main:
//   Text1 project name          Text2 joint number
//   Option7 / Option8 beam-to-column / beam-to-beam or column-to-column
//   Option1 / Option2 symmetric / unsymmetric rows (Option2 only by a record)
//   Combo1 row count            Label34 caption over the layout picture Image2
//   Text3 .. Text15 spacings ef1 .. ef13 (mm), captions Label6 .. Label18
//   Text16 b  Text18 bs  Text17 ew  Text19 ef  Text27 db  Text28 dc
//   Text29 tc  Text23 tw  Text20 a (mm)
//   Combo2 bolt size            Option3 / Option4 class 10.9 / 8.8
//   Combo3 slip coefficient μ   Option5 / Option6 Q235 / Q345
//   Text21 M (kN·m)             Text22 V (kN)
//   Image1 support-condition picture
//   Results: Label29 Nt  Label45 P  Label27 Nv  Label46 Nvb  Label60 τ
//            Label55 t;  Label66 Label67 Label68 the marks of Nt, Nv, τ
//   Label69 the joint's verdict beside the check button
//   Label4 hidden date and time (report)  Label37 report path, Label35 caption
//   Label65 about link  Label32 code clauses link
//   Command2 check  Command3 print  Command4 report  Command5 save record
//   Command6 open record  Command1 exit
#include "joint/ui/joint_main.h"
#include "joint/ui/joint_report.h"
#include "report/typeset.h"

#include "common/number.h"
#include "files/flows.h"
#include "files/record.h"
#include "joint/engine/documents.h"
#include "joint/ui/joint_drawing.h"
#include "seam/seam.h"
#include "shell/controls.h"
#include "shell/drawing_view.h"
#include "shell/furniture.h"
#include "shell/registry.h"
#include "shell/widgets.h"
#include "ui_Joint_Main.h"

#include <QButtonGroup>
#include <QEvent>
#include <QSignalBlocker>

namespace vardel::joint {
namespace {

using Form = Ui::Joint_Main;

const QColor kWhite(255, 255, 255);
const QColor kDisabledText(64, 64, 64);

// Boxes parsed into the check's inputs on every change, with their opening
// texts. The focus-loss guard of a box, where it has one, is named too.
struct NumberBox {
    NumEdit* Form::*edit;
    double CheckInput::*value;
    const char* opening;
    std::optional<GuardedBox> guard;
};
const NumberBox kNumberBoxes[] = {
    {&Form::Text16, &CheckInput::b, "220", GuardedBox::b},
    {&Form::Text17, &CheckInput::ew, "61", GuardedBox::ew},
    {&Form::Text18, &CheckInput::bs, "100", std::nullopt},
    {&Form::Text19, &CheckInput::ef, "50", GuardedBox::ef},
    {&Form::Text20, &CheckInput::a, "0", std::nullopt},
    {&Form::Text21, &CheckInput::M, "90", std::nullopt},
    {&Form::Text22, &CheckInput::V, "15", std::nullopt},
    {&Form::Text23, &CheckInput::tw, "6", std::nullopt},
    {&Form::Text27, &CheckInput::db, "400", GuardedBox::db},
    {&Form::Text28, &CheckInput::dc, "400", GuardedBox::dc},
    {&Form::Text29, &CheckInput::tc, "6", GuardedBox::tc},
};

// Spacing box k (ef1 .. ef13) and its caption label.
constexpr NumEdit* Form::*kSpacingBoxes[kSpacings] = {
    &Form::Text3,  &Form::Text4,  &Form::Text5,  &Form::Text6,  &Form::Text7,  &Form::Text8, &Form::Text9,
    &Form::Text10, &Form::Text11, &Form::Text12, &Form::Text13, &Form::Text14, &Form::Text15};
constexpr Label* Form::*kSpacingLabels[kSpacings] = {
    &Form::Label6,  &Form::Label7,  &Form::Label8,  &Form::Label9,  &Form::Label10,
    &Form::Label11, &Form::Label12, &Form::Label13, &Form::Label14, &Form::Label15,
    &Form::Label16, &Form::Label17, &Form::Label18};

// Result labels; Nt and τ are shown before the verdict box, the rest after it.
struct ResultLabel {
    Label* Form::*label;
    std::string (*text)(const CheckResult&);
};
const ResultLabel kAfterVerdict[] = {
    {&Form::Label27, [](const CheckResult& r) { return num::plain(r.Nv); }},
    {&Form::Label46, [](const CheckResult& r) { return num::plain(r.Nvb); }},
    {&Form::Label55, [](const CheckResult& r) { return num::plain(r.t); }},
    {&Form::Label45, [](const CheckResult& r) { return num::plain(r.P); }},
};

// Each checked value and its mark, coloured together: Nt against 0.8·P, Nv
// against Nvb, τ against fv (only where the panel zone is checked).
struct VerdictLabels {
    VerdictIndex verdict;
    Label* Form::*value;
    Label* Form::*mark;
};
constexpr VerdictLabels kVerdictLabels[] = {
    {VerdictNt, &Form::Label29, &Form::Label66},
    {VerdictNv, &Form::Label27, &Form::Label67},
    {VerdictTau, &Form::Label60, &Form::Label68},
};

template <std::size_t N>
void fillList(QComboBox* combo, const std::array<const char*, N>& items, const char* text) {
    // Filled without the change handling: the opening text selects no entry.
    const QSignalBlocker quiet(combo);
    for (const char* item : items) combo->addItem(QString::fromUtf8(item));
    // What is typed stays as typed: no new entries.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString::fromUtf8(text));
}

}  // namespace

JointMain::JointMain(Context& ctx, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), ui_(std::make_unique<Form>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    addStatusBar(this, QStringLiteral("03-12-03 Edition    "), QStringLiteral("拼接节点设计"));
    auto* clock = new ClockLabel(ctx_.seam, 1, ui_->centralwidget);
    clock->setObjectName(QStringLiteral("Label4"));
    clock->hide();
    connect(clock, &ClockLabel::ticked, this, [this](const QString& t) { dateTime_ = t; });

    setTitleLook(ui_->Label3, 22);
    QFont bold = ui_->Label32->font();
    bold.setItalic(false);
    bold.setBold(true);
    ui_->Label32->setFont(bold);
    for (QLabel* l : {ui_->Label29, ui_->Label45, ui_->Label27, ui_->Label46, ui_->Label60, ui_->Label55}) {
        setBackground(l, kLightGrey);
        shapeValueBox(l);
    }
    // A mark takes the room of the longer one from the start, so that no
    // result moves when the marks appear.
    for (const VerdictLabels& v : kVerdictLabels) {
        Label* mark = ui_.get()->*v.mark;
        mark->setMinimumWidth(widthToShow(mark, QStringLiteral("False！")));
    }
    ui_->Image1->setDrawing(supportDrawing());
    // A mirrored spacing is disabled but must stay readable on its grey.
    QList<QLineEdit*> greyable{ui_->Text27, ui_->Text28, ui_->Text29};
    for (int k = 1; k <= kSpacings; ++k) greyable << spacingBox(k);
    for (QLineEdit* box : greyable) {
        QPalette p = box->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
        box->setPalette(p);
    }

    wire();
    loadDefaults();

    // Laid out at its least size: the pictures take what the columns leave
    // them, so the window fits a small screen.
    adjustSize();
    settleOnScreen(this, minimumSizeHint());
}

JointMain::~JointMain() = default;

QLineEdit* JointMain::spacingBox(int k) const {
    return ui_.get()->*kSpacingBoxes[k - 1];
}

void JointMain::wire() {
    for (const NumberBox& b : kNumberBoxes) {
        NumEdit* edit = ui_.get()->*b.edit;
        const auto field = b.value;
        connect(edit, &NumEdit::valueChanged, this, [this, field](double v) { in_.*field = v; });
        if (b.guard) edit->installEventFilter(this);
    }
    for (int k = 1; k <= kSpacings; ++k)
        connect(spacingBox(k), &QLineEdit::textChanged, this,
                [this, k](const QString& t) { spacingTyped(k, t); });

    connect(ui_->Combo1, &QComboBox::activated, this, &JointMain::selectRows);
    connect(ui_->Combo1, &QComboBox::editTextChanged, this, [this](const QString& t) {
        // A text that is exactly an entry selects it, as a click on it would.
        if (const auto position = Joint_RowPosition(u(t))) {
            if (ui_->Combo1->currentIndex() != *position) ui_->Combo1->setCurrentIndex(*position);
            if (*position != layout_.rows - kMinRows) selectRows(*position);
        }
    });
    connect(ui_->Combo2, &QComboBox::activated, this, [this](int i) { in_.boltSize = i; });
    connect(ui_->Combo2, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (const auto position = Joint_BoltSizePosition(u(t))) {
            if (ui_->Combo2->currentIndex() != *position) ui_->Combo2->setCurrentIndex(*position);
            in_.boltSize = *position;
        }
    });
    connect(ui_->Combo3, &QComboBox::editTextChanged, this,
            [this](const QString& t) { in_.mu = num::leading(u(t)); });
    connect(ui_->Combo3, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < static_cast<int>(kFrictionValues.size())) in_.mu = kFrictionValues[i];
    });

    connect(ui_->Option1, &QRadioButton::clicked, this, [this] { chooseArrangement(true); });
    connect(ui_->Option2, &QRadioButton::clicked, this, [this] { chooseArrangement(false); });
    connect(ui_->Option3, &QRadioButton::clicked, this, [this] { in_.boltClass = BoltClass::C10_9; });
    connect(ui_->Option4, &QRadioButton::clicked, this, [this] { in_.boltClass = BoltClass::C8_8; });
    connect(ui_->Option5, &QRadioButton::clicked, this, [this] { in_.grade = Grade::Q235; });
    connect(ui_->Option6, &QRadioButton::clicked, this, [this] { in_.grade = Grade::Q345; });
    connect(ui_->Option7, &QRadioButton::clicked, this,
            [this] { chooseConnection(Connection::BeamToColumn); });
    connect(ui_->Option8, &QRadioButton::clicked, this, [this] { chooseConnection(Connection::BeamToBeam); });

    connect(ui_->Command2, &QPushButton::clicked, this, &JointMain::check);
    setDialogKeys(this, ui_->Command2);
    connect(ui_->Command3, &QPushButton::clicked, this, [this] { confirmAndPrint(ctx_.seam, this); });
    connect(ui_->Command4, &QPushButton::clicked, this, &JointMain::saveReport);
    connect(ui_->Command5, &QPushButton::clicked, this, &JointMain::saveRecord);
    connect(ui_->Command6, &QPushButton::clicked, this, &JointMain::openRecord);
    connect(ui_->Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->Label65, &LinkLabel::clicked, this,
            [this] { ctx_.registry.show(QStringLiteral("Joint_frmAbout0")); });
    connect(ui_->Label32, &LinkLabel::clicked, this,
            [this] { ctx_.registry.show(QStringLiteral("Joint_Standard0")); });
}

void JointMain::loadDefaults() {
    ui_->Text1->setText(QStringLiteral("工程一"));
    ui_->Text2->setText(QStringLiteral("节点1"));
    layout_ = Joint_OpeningLayout();
    showLayout();
    for (const NumberBox& b : kNumberBoxes) (ui_.get()->*b.edit)->setText(QString::fromUtf8(b.opening));
    fillList(ui_->Combo1, kRowItems, kRowItems[kOpeningRows - kMinRows]);
    fillList(ui_->Combo2, kBoltSizeItems, " M20");
    fillList(ui_->Combo3, kFrictionItems, " 0.35");
    ui_->Combo3->setToolTip(QStringLiteral("系数可直接输入"));
    // The opening texts are entries, but none is selected: the check then
    // takes the pretension of the unselected column and μ = 0.35.
    in_.boltSize = kNoBoltSize;
    in_.mu = 0.35;
    ui_->Label34->setText(QString::fromUtf8(kRowCaptions[kOpeningRows - kMinRows]));
    ui_->Image2->setDrawing(boltLayoutDrawing(kOpeningRows));
    for (QLabel* l : {ui_->Label29, ui_->Label27, ui_->Label60, ui_->Label45, ui_->Label46, ui_->Label55,
                      ui_->Label66, ui_->Label67, ui_->Label68, ui_->Label69, ui_->Label37})
        l->clear();
    ui_->Label35->hide();
    chooseConnection(Connection::BeamToColumn);
}

void JointMain::selectRows(int position) {
    if (position < 0 || position >= static_cast<int>(kRowItems.size())) return;
    Joint_SelectRows(layout_, position);
    showLayout();
    const int rows = position + kMinRows;
    ui_->Label34->setText(QString::fromUtf8(kRowCaptions[position]));
    ui_->Image2->setDrawing(boltLayoutDrawing(rows));
}

void JointMain::chooseArrangement(bool symmetric) {
    // The unsymmetric option is offered only once a record has chosen it;
    // from then on it acts, and is drawn so, a choice the user can return to.
    if (!symmetric) ui_->Option2->setEnabled(true);
    (symmetric ? ui_->Option1 : ui_->Option2)->setChecked(true);
    Joint_SetSymmetric(layout_, symmetric);
    showLayout();
}

void JointMain::spacingTyped(int k, const QString& text) {
    if (showingLayout_) return;
    Joint_SetSpacingText(layout_, k, u(text));
    showLayout();
}

// Copies the layout into the boxes: text, enabled state (the caption label
// follows its box) and background.
void JointMain::showLayout() {
    showingLayout_ = true;
    for (int k = 1; k <= kSpacings; ++k) {
        const SpacingBox& box = layout_.box(k);
        QLineEdit* edit = spacingBox(k);
        const QString text = q(box.text);
        if (edit->text() != text) edit->setText(text);
        edit->setEnabled(box.enabled);
        (ui_.get()->*kSpacingLabels[k - 1])->setEnabled(box.enabled);
        setBackground(edit, box.white ? kWhite : kMidGrey);
    }
    showingLayout_ = false;
}

void JointMain::chooseConnection(Connection c) {
    in_.connection = c;
    const bool panelZone = c == Connection::BeamToColumn;
    (panelZone ? ui_->Option7 : ui_->Option8)->setChecked(true);
    for (NumEdit* box : {ui_->Text27, ui_->Text28, ui_->Text29}) {
        if (!panelZone) box->clear();  // db, dc and tc become 0
        box->setEnabled(panelZone);
        setBackground(box, panelZone ? kWhite : kMidGrey);
    }
}

bool JointMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) warnOnLeaving(watched);
    return QMainWindow::eventFilter(watched, event);
}

void JointMain::warnOnLeaving(QObject* box) {
    for (const NumberBox& b : kNumberBoxes) {
        if (ui_.get()->*b.edit != box || !b.guard) continue;
        const FocusWarning w = Joint_FocusWarning(*b.guard, in_.*b.value);
        if (!w.warn) return;
        ctx_.seam.inform(this, q(w.text), QString::fromUtf8(kFocusWarningTitle), Icon::Exclamation);
        in_.*b.value = w.value;
        return;
    }
}

void JointMain::check() {
    const CheckResult r = Joint_Check(in_);
    // Nothing computed: the results of the last check stay, and so do the
    // inputs its report prints.
    if (!r.computed()) return tellOutOfRange(ctx_.seam, this, r.message);
    last_ = r;
    lastRows_ = u(ui_->Combo1->currentText());
    lastBoltSize_ = u(ui_->Combo2->currentText());
    lastFriction_ = u(ui_->Combo3->currentText());
    showResults(r);
}

void JointMain::showResults(const CheckResult& r) {
    ui_->Label29->setText(q(num::plain(r.Nt)));
    const bool panelZone = r.inputs.connection == Connection::BeamToColumn;
    ui_->Label60->setText(panelZone ? q(num::plain(r.tau)) : QString());
    // The verdict stays in the window (and on its printout), not only in the
    // message box: each judged value in the pass or fail colour with its
    // mark, and the joint's verdict beside the check button.
    for (const VerdictLabels& v : kVerdictLabels) {
        Label* value = ui_.get()->*v.value;
        Label* mark = ui_.get()->*v.mark;
        if (v.verdict == VerdictTau && !panelZone) {
            mark->clear();
            setForeground(value, palette().color(QPalette::WindowText));
            continue;
        }
        const Verdict& verdict = r.verdicts[v.verdict];
        mark->setText(q(verdict.mark()).trimmed());
        const QColor c = verdict.ok ? kPassColour : kFailColour;
        setForeground(value, c);
        setForeground(mark, c);
    }
    ui_->Label69->setText(r.failed ? QStringLiteral("不满足要求！") : QStringLiteral("满足要求！"));
    setForeground(ui_->Label69, r.failed ? kFailColour : kPassColour);
    ctx_.seam.inform(this, q(r.verdictText), QString::fromUtf8(kVerdictTitle),
                     r.failed ? Icon::Stop : Icon::Exclamation);
    for (const ResultLabel& l : kAfterVerdict) (ui_.get()->*l.label)->setText(q(l.text(r)));
}

// The report is of the last computed check and the inputs that gave it;
// values typed since (or refused since) wait for the next check. Its text
// and its typeset form are two views of the one calculation.
void JointMain::saveReport() {
    calc::Calculation calculation;
    const auto compose = [&] {
        calculation = joint::calculation({*last_, lastRows_, lastBoltSize_, lastFriction_,
                                          u(ui_->Text1->text()), u(ui_->Text2->text()), u(dateTime_)});
        QStringList lines;
        for (const std::string& line : reportLines(calculation)) lines << q(line);
        return files::joinReport(lines);
    };
    const auto typeset = [&](files::ReportFormat format, const QString&) {
        return report::typeset(reportDocument(calculation, last_->inputs.layout.rows), format);
    };
    // The path and its caption show once a report has been written.
    if (files::saveReport(ctx_.seam, this, last_.has_value(), QString::fromUtf8(kMissingCheckText), compose,
                          ui_->Label37, typeset)) {
        ui_->Label35->show();
        ui_->Label37->show();
    }
}

void JointMain::saveRecord() {
    // A record never holds a value that is no finite number.
    if (const std::string refusal = Joint_RecordRefusal(in_); !refusal.empty())
        return tellOutOfRange(ctx_.seam, this, refusal);
    const RecordTexts texts{
        u(ui_->Text1->text()),         u(ui_->Text2->text()),         u(ui_->Combo1->currentText()),
        u(ui_->Text16->text()),        u(ui_->Text18->text()),        u(ui_->Text17->text()),
        u(ui_->Text19->text()),        u(ui_->Text27->text()),        u(ui_->Text28->text()),
        u(ui_->Text29->text()),        u(ui_->Text23->text()),        u(ui_->Text20->text()),
        u(ui_->Combo2->currentText()), u(ui_->Combo3->currentText()), u(ui_->Text21->text()),
        u(ui_->Text22->text())};
    QStringList fields;
    for (const std::string& f : recordFields(texts, layout_, in_.connection, in_.boltClass, in_.grade))
        fields << q(f);
    files::saveRecord(ctx_.seam, this, fields);
}

files::RecordKind JointMain::recordKind() {
    return {kRecordSlots, [](const QStringList& f) { return isJointRecord(files::utf8Fields(f)); }};
}

void JointMain::openRecord() {
    openRecordFile(ctx_.seam.openFileName(this, files::kRecordFilter));
}

void JointMain::openRecordFile(const QString& path) {
    const auto fields = files::openRecordFile(ctx_.seam, this, path, recordKind());
    if (!fields) return;
    // A code that is not a number ends the plan early; what came before it
    // stays restored.
    for (const RestoreStep& step : restoreRecord(files::utf8Fields(*fields)).steps) restore(step);
}

void JointMain::restore(const RestoreStep& step) {
    const QString text = q(step.text);
    if (const int k = step.spacing()) {
        // Set by the window as typing would: the box's change runs the
        // mirroring, whether or not the box is enabled.
        Joint_SetSpacingText(layout_, k, step.text);
        showLayout();
        return;
    }
    switch (step.field) {
        case RecordField::ProjectName:
            ui_->Text1->setText(text);
            return;
        case RecordField::JointNumber:
            ui_->Text2->setText(text);
            return;
        case RecordField::Connection:
            chooseConnection(step.choice ? Connection::BeamToBeam : Connection::BeamToColumn);
            return;
        case RecordField::Layout:
            chooseArrangement(!step.choice);
            return;
        case RecordField::Rows:
            setListText(ui_->Combo1, text, ListText::KeepChoice);
            return;
        case RecordField::BoltSize:
            setListText(ui_->Combo2, text, ListText::KeepChoice);
            return;
        case RecordField::Mu:
            setListText(ui_->Combo3, text, ListText::KeepChoice);
            return;
        case RecordField::BoltClass:
            (step.choice ? ui_->Option4 : ui_->Option3)->setChecked(true);
            in_.boltClass = step.choice ? BoltClass::C8_8 : BoltClass::C10_9;
            return;
        case RecordField::Grade:
            (step.choice ? ui_->Option6 : ui_->Option5)->setChecked(true);
            in_.grade = step.choice ? Grade::Q345 : Grade::Q235;
            return;
        default:
            break;
    }
    const struct {
        RecordField field;
        NumEdit* edit;
    } boxes[] = {
        {RecordField::B, ui_->Text16},  {RecordField::Bs, ui_->Text18}, {RecordField::Ew, ui_->Text17},
        {RecordField::Ef, ui_->Text19}, {RecordField::Db, ui_->Text27}, {RecordField::Dc, ui_->Text28},
        {RecordField::Tc, ui_->Text29}, {RecordField::Tw, ui_->Text23}, {RecordField::A, ui_->Text20},
        {RecordField::M, ui_->Text21},  {RecordField::V, ui_->Text22}};
    for (const auto& b : boxes)
        if (b.field == step.field) b.edit->setText(text);
}

}  // namespace vardel::joint
