// beam_Form1, the simply supported beam window. Control names:
//   Text9  beam name            Text1  span L (m)          Text2  spacing B (m)
//   Text3  dead load g (kN/m²)  Text4  live load q         Combo1 γG   Combo2 γQ
//   Combo3 deflection limit     Text5  depth h (mm)        Text6  flange width b
//   Text7  web thickness tw     Text8  flange thickness t  Option1/2  Q235 / Q345
//   Label62 b1/t  Label64 flange verdict  Label63 h0/tw  Label65 stiffener advice
//   Label30 I  Label31 W  Label32 S  Label33 self weight (kg/m)
//   Label13 qk  Label15 qd  Label58 qkl  Label17 qdl  Label19 Mmax  Label21 Vmax
//   Label23 σ  Label25 τ  Label27 fmax  Label29 L/f  Label50-52 their marks
//   Label54 report path  Label55 its caption  Label48 hidden date and time
//   Command1 check  Command2 print  Command3 exit  Command4 save report
//   Command5 connection dialog  Command6 save record  Command7 open record
#include "beam/ui/beam_form1.h"
#include "beam/ui/beam_report.h"
#include "beam/ui/drawing.h"

#include "ui_beam_Form1.h"

#include "files/flows.h"
#include "files/record.h"
#include "report/typeset.h"
#include "seam/seam.h"
#include "shell/controls.h"
#include "shell/furniture.h"
#include "shell/registry.h"
#include "shell/widgets.h"

#include <QStyle>
#include <QTextLayout>

namespace vardel::beam {

namespace {

using Form = Ui::beam_Form1;

// The check's result labels, each with the value it shows.
struct ResultLabel {
    Label* Form::*label;
    Shown what;
};
constexpr ResultLabel kResultLabels[] = {
    {&Form::Label13, Shown::qk},    {&Form::Label15, Shown::qd},     {&Form::Label58, Shown::qkl},
    {&Form::Label17, Shown::qdl},   {&Form::Label19, Shown::Mmax},   {&Form::Label21, Shown::Vmax},
    {&Form::Label23, Shown::sigma}, {&Form::Label25, Shown::tau},    {&Form::Label27, Shown::fmax},
    {&Form::Label29, Shown::Lf},    {&Form::Label30, Shown::I},      {&Form::Label31, Shown::W},
    {&Form::Label32, Shown::S},     {&Form::Label33, Shown::weight},
};

// Each verdict's mark and the value it judges, coloured together.
struct VerdictLabels {
    VerdictIndex verdict;
    Label* Form::*mark;
    Label* Form::*value;
};
constexpr VerdictLabels kVerdictLabels[] = {
    {Bending, &Form::Label50, &Form::Label23},
    {Shear, &Form::Label51, &Form::Label25},
    {Deflection, &Form::Label52, &Form::Label27},
};

void setTextOf(QWidget* w, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEditText(text);
}

}  // namespace

BeamForm1::BeamForm1(Context& ctx, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::beam_Form1>()), ctx_(ctx) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    addStatusBar(this, QStringLiteral("03-12-03 Edition    "), QStringLiteral("简支梁设计"));
    auto* clock = new ClockLabel(ctx_.seam, 1, ui_->centralwidget);
    clock->setObjectName(QStringLiteral("Label48"));
    connect(clock, &ClockLabel::ticked, this, [this](const QString& t) { dateTime_ = t; });

    setTitleLook(ui_->Label28, 18);
    for (QLabel* l : {ui_->Label13, ui_->Label15, ui_->Label58, ui_->Label17, ui_->Label19, ui_->Label21,
                      ui_->Label23, ui_->Label25, ui_->Label27, ui_->Label29})
        setBackground(l, kLightGrey);
    for (QLabel* l : {ui_->Label30, ui_->Label31, ui_->Label32, ui_->Label33}) setBackground(l, kMidGrey);
    for (const ResultLabel& r : kResultLabels) shapeValueBox(ui_.get()->*r.label);
    ui_->Label36->setColumns({ui_->Label30, ui_->Label31, ui_->Label32, ui_->Label33});
    ui_->Picture1->setPreferredSize({360, 260});
    ui_->Picture1->setDrawing(beamLayoutDrawing());
    placeSizeBoxes();

    wire();
    loadDefaults();

    adjustSize();
    settleOnScreen(this, size());
}

BeamForm1::~BeamForm1() = default;

float BeamForm1::lastShear() const {
    return last_ ? last_->Vmax : 0.0f;
}
QString BeamForm1::depthText() const {
    return ui_->Text5->text();
}

// The four size boxes sit in the gaps of the caption "H * * * * （mm）":
// the caption's blanks are widened until every gap holds a box wide enough
// for the longest size a table row or a typed value gives (a few digits
// with decimals), and each box is placed between the marks that bound its
// gap.
void BeamForm1::placeSizeBoxes() {
    QLabel* row = ui_->Label10;
    QLineEdit* boxes[] = {ui_->Text5, ui_->Text6, ui_->Text7, ui_->Text8};
    const QString text = row->text();
    QList<int> marks;  // after "H", each "*", and before "（"
    marks << 1;
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('*')) marks << i;
    marks << text.indexOf(QStringLiteral("（"));

    // A box shows its text inside its frame and text margins.
    const QMargins m = ui_->Text5->textMargins() + ui_->Text5->contentsMargins();
    const int need = ui_->Text5->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + m.left() +
                     m.right() + 2 * ui_->Text5->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    QFont f = row->font();
    const double blank = QFontMetricsF(f).horizontalAdvance(QLatin1Char(' '));
    QList<double> from, to;
    for (double spacing = std::max(0.0, 11.0 - blank);; spacing += 1) {
        f.setWordSpacing(spacing);
        QTextLayout layout(text, f);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        from.clear();
        to.clear();
        bool roomy = true;
        for (int i = 0; i < 4; ++i) {
            from << line.cursorToX(i == 0 ? marks[0] : marks[i] + 1) + 2;
            // The last box covers the fourth mark, up to the unit.
            to << line.cursorToX(i == 3 ? marks[5] : marks[i + 1]) - 2;
            roomy = roomy && to[i] - from[i] >= need;
        }
        if (roomy || spacing > 60) break;
    }
    row->setFont(f);
    row->adjustSize();
    const int height = ui_->Text5->sizeHint().height();
    row->move(0, (height - row->height()) / 2);
    for (int i = 0; i < 4; ++i) {
        boxes[i]->setMinimumWidth(0);
        boxes[i]->setMaximumWidth(QWIDGETSIZE_MAX);
        boxes[i]->setGeometry(qRound(from[i]), 0, qRound(to[i] - from[i]), height);
    }
    ui_->sizeRow->setMinimumSize(row->width(), height);
}

void BeamForm1::wire() {
    const struct {
        NumEdit* edit;
        SectionSize size;
    } sizes[] = {{ui_->Text5, SectionSize::Depth},
                 {ui_->Text6, SectionSize::Width},
                 {ui_->Text7, SectionSize::Web},
                 {ui_->Text8, SectionSize::Flange}};
    for (const auto& s : sizes)
        connect(s.edit, &QLineEdit::textChanged, this,
                [this, size = s.size](const QString& t) { sectionTyped(size, t); });
    connect(ui_->Option1, &QRadioButton::clicked, this, [this] { chooseGrade(Grade::Q235); });
    connect(ui_->Option2, &QRadioButton::clicked, this, [this] { chooseGrade(Grade::Q345); });
    connect(ui_->Command1, &QPushButton::clicked, this, &BeamForm1::check);
    connect(ui_->Command2, &QPushButton::clicked, this, [this] { confirmAndPrint(ctx_.seam, this); });
    connect(ui_->Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->Command4, &QPushButton::clicked, this, &BeamForm1::saveReport);
    connect(ui_->Command5, &QPushButton::clicked, this, &BeamForm1::openConnection);
    connect(ui_->Command6, &QPushButton::clicked, this, &BeamForm1::saveRecord);
    connect(ui_->Command7, &QPushButton::clicked, this, &BeamForm1::openRecord);
    // Command1 is the window's default button: Enter runs the check from any
    // control but another command button, which Enter presses instead.
    setDialogKeys(this, ui_->Command1);
}

void BeamForm1::loadDefaults() {
    const struct {
        QLineEdit* edit;
        const char* text;
    } texts[] = {{ui_->Text1, "6"},   {ui_->Text2, "3"},   {ui_->Text3, "3"}, {ui_->Text4, "2"},
                 {ui_->Text5, "300"}, {ui_->Text6, "150"}, {ui_->Text7, "6"}, {ui_->Text8, "8"}};
    for (const auto& t : texts) t.edit->setText(QString::fromUtf8(t.text));
    ui_->Text9->setText(QStringLiteral("工程一之LL1"));

    for (QLabel* l : {ui_->Label13, ui_->Label15, ui_->Label17, ui_->Label19, ui_->Label21, ui_->Label23,
                      ui_->Label25, ui_->Label27, ui_->Label29, ui_->Label30, ui_->Label31, ui_->Label32,
                      ui_->Label33, ui_->Label50, ui_->Label51, ui_->Label52, ui_->Label54, ui_->Label58})
        l->clear();
    ui_->Label55->setVisible(false);
    // The load step writes the opening ratings without the leading blank.
    ui_->Label62->setText(QStringLiteral("9"));
    ui_->Label63->setText(QStringLiteral("47.3"));
    ui_->Label64->setText(QStringLiteral("满足！"));
    ui_->Label65->setText(QStringLiteral("可不配加劲肋！"));

    const struct {
        QComboBox* combo;
        QStringList items;
        const char* text;
    } lists[] = {
        {ui_->Combo1, {"0.9", "1.0", "1.2", "1.35"}, "1.2"},
        {ui_->Combo2, {"1.3", "1.4"}, "1.4"},
        {ui_->Combo3,
         {"1/150", "1/200", "1/250", "1/300", "1/350", "1/400", "1/500", "1/600", "1/750", "1/1000"},
         "1/250"},
    };
    for (const auto& l : lists) {
        l.combo->addItems(l.items);
        l.combo->setCurrentText(QString::fromUtf8(l.text));
    }
}

void BeamForm1::sectionTyped(SectionSize size, const QString& text) {
    setSectionText(section_, size, text.toStdString());
    showRatings();
}

void BeamForm1::chooseGrade(Grade grade) {
    grade_ = grade;
    showRatings();
}

void BeamForm1::showRatings() {
    ratings_ = Stat(section_, grade_);
    // Sizes too large for finite ratios show no ratio and a failing flange.
    ui_->Label62->setText(q(ratings_.b1tText));
    ui_->Label63->setText(q(ratings_.h0twText));
    ui_->Label64->setText(q(ratings_.flangeText));
    setForeground(ui_->Label64, ratings_.flangeOk ? palette().color(QPalette::WindowText) : kFailColour);
    ui_->Label65->setText(q(ratings_.stiffenerText));
}

void BeamForm1::check() {
    // The check reads the texts of the boxes as they stand, as a record
    // keeps them.
    CheckResult r = memberCheck(checkTexts(boxTexts()), grade_, ratings_.b1t, limit_);
    // Inputs outside their ranges, or that overflow the arithmetic, leave the
    // last results standing.
    if (!r.refusal.empty()) return tellOutOfRange(ctx_.seam, this, r.refusal);
    last_ = std::move(r);
    limit_ = last_->limit;
    section_ = last_->section;  // the check reads the sizes back from their texts
    showResults(*last_);
}

void BeamForm1::showResults(const CheckResult& r) {
    for (const ResultLabel& s : kResultLabels) (ui_.get()->*s.label)->setText(q(shownText(r, s.what)));

    ctx_.seam.inform(this, q(r.summary()), QStringLiteral("校核结果"),
                     r.passed ? Icon::Exclamation : Icon::Stop);

    for (const VerdictLabels& m : kVerdictLabels) {
        const Verdict& v = r.verdicts[m.verdict];
        (ui_.get()->*m.mark)->setText(q(v.mark()));
        const QColor c = v.ok ? kPassColour : kFailColour;
        setForeground(ui_.get()->*m.mark, c);
        setForeground(ui_.get()->*m.value, c);
    }
}

void BeamForm1::openConnection() {
    if (!last_) {
        ctx_.seam.inform(this, QStringLiteral("构件未进行验算！"), QStringLiteral("注意！"),
                         Icon::Information);
        return;
    }
    ctx_.registry.show(QStringLiteral("beam_Form2"));
}

calc::Calculation BeamForm1::reportCalculation() const {
    return calculation({*last_, ui_->Text9->text().toStdString(), dateTime_.toStdString()});
}

void BeamForm1::saveReport() {
    // Both views of the one calculation, made when the report is composed:
    // the typeset report is laid out from it, never from the text.
    calc::Calculation made;
    const bool written = files::saveReport(
        ctx_.seam, this, last_.has_value(), QStringLiteral(" 次梁尚未进行验算！"),
        [this, &made] {
            made = reportCalculation();
            QStringList lines;
            for (const std::string& l : reportLines(made)) lines << q(l);
            return files::joinReport(lines);
        },
        ui_->Label54,
        [&made](files::ReportFormat format, const QString&) {
            return report::typeset(reportDocument(made), format);
        });
    // The caption shows once a report has been written; a cancelled first
    // dialog leaves it hidden.
    if (written) ui_->Label55->setVisible(true);
}

// The controls a record keeps, in record order.
QList<QWidget*> BeamForm1::recordControls() const {
    return {ui_->Text9,  ui_->Text1,  ui_->Text2, ui_->Text3, ui_->Text4, ui_->Combo1,
            ui_->Combo2, ui_->Combo3, ui_->Text5, ui_->Text6, ui_->Text7, ui_->Text8};
}

RecordTexts BeamForm1::boxTexts() const {
    RecordTexts texts;
    const QList<QWidget*> controls = recordControls();
    for (int i = 0; i < kRecordTexts; ++i) texts[i] = textOf(controls[i]).toStdString();
    return texts;
}

void BeamForm1::saveRecord() {
    // A record never holds a value that is no finite number.
    const RecordTexts texts = boxTexts();
    if (const std::string refusal = recordRefusal(checkTexts(texts)); !refusal.empty())
        return tellOutOfRange(ctx_.seam, this, refusal);
    QStringList fields;
    for (const std::string& f : recordFields(texts, grade_)) fields << q(f);
    files::saveRecord(ctx_.seam, this, fields);
}

files::RecordKind BeamForm1::recordKind() {
    return {kRecordSlots, [](const QStringList& s) { return isBeamRecord(files::utf8Fields(s)); }};
}

void BeamForm1::openRecord() {
    openRecordFile(ctx_.seam.openFileName(this, files::kRecordFilter));
}

void BeamForm1::openRecordFile(const QString& path) {
    const auto fields = files::openRecordFile(ctx_.seam, this, path, recordKind());
    if (!fields) return;
    std::vector<std::string> record;
    for (const QString& f : *fields) record.push_back(f.toStdString());
    const RecordTexts texts = recordTexts(record);
    const QList<QWidget*> controls = recordControls();
    for (int i = 0; i < kRecordTexts; ++i) setTextOf(controls[i], q(texts[i]));
    // A grade code that is not a number ends the opening here, texts placed.
    const std::optional<Grade> grade = recordGrade(fields->at(kRecordTexts).toStdString());
    if (!grade) return;
    (*grade == Grade::Q345 ? ui_->Option2 : ui_->Option1)->click();
}

}  // namespace vardel::beam
