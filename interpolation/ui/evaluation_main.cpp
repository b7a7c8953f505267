// Evaluation_Main, the two-way interpolation window.
//
//   Text1 / Text2   A1, A2: the A entries        Text9   Ai, inserted A value
//   Text3 / Text6   B1, B2: the B entries        Text10  Bj, inserted B value
//   Text4  V11 at (A1, B1)    Text5  V21 at (A2, B1)
//   Text7  V12 at (A1, B2)    Text8  V22 at (A2, B2), held in single precision
//   Label1 Vi1 at (Ai, B1)    Label2 V1j at (A1, Bj)    Label3 Vi2 at (Ai, B2)
//   Label4 V2j at (A2, Bj)    Label5 Vij at (Ai, Bj)
//   Label6 title, Label7 note, Picture1 the ruled table the controls stand on
//   Command1 compute, Command2 set everything to 0, Command3 save and leave
#include "interpolation/ui/evaluation_main.h"

#include "common/number.h"
#include "common/range.h"
#include "files/record.h"
#include "interpolation/engine/state.h"
#include "seam/seam.h"
#include "shell/controls.h"
#include "shell/furniture.h"
#include "shell/registry.h"
#include "shell/widgets.h"
#include "ui_Evaluation_Main.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QtMath>

#include <type_traits>

namespace vardel::interpolation {

namespace {

using Form = Ui::Evaluation_Main;

// An input from its parsed box; a single-precision input (V22) is held as
// a single.
template <auto Member>
void take(TwoWayInputs& in, double parsed) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(in.*Member)>, float>)
        in.*Member = num::single(parsed);
    else
        in.*Member = parsed;
}

// A result as its label shows it: plain number text, 7 digits for the
// single-precision Vi2.
template <auto Member>
std::string shown(const TwoWayValues& v) {
    return num::plain(v.*Member);
}

// Which box holds which input, with its field of the state record.
struct Box {
    vardel::NumEdit* Form::*edit;
    void (*set)(TwoWayInputs&, double);
    Field field;
    bool inserted;  // Ai and Bj stand out in grey
};
constexpr Box kBoxes[] = {
    {&Form::Text1, take<&TwoWayInputs::A1>, Field::A1, false},
    {&Form::Text2, take<&TwoWayInputs::A2>, Field::A2, false},
    {&Form::Text9, take<&TwoWayInputs::Ai>, Field::Ai, true},
    {&Form::Text3, take<&TwoWayInputs::B1>, Field::B1, false},
    {&Form::Text6, take<&TwoWayInputs::B2>, Field::B2, false},
    {&Form::Text10, take<&TwoWayInputs::Bj>, Field::Bj, true},
    {&Form::Text4, take<&TwoWayInputs::V11>, Field::V11, false},
    {&Form::Text5, take<&TwoWayInputs::V21>, Field::V21, false},
    {&Form::Text7, take<&TwoWayInputs::V12>, Field::V12, false},
    {&Form::Text8, take<&TwoWayInputs::V22>, Field::V22, false},
};

// Which label shows which result, with its field of the state record.
struct Result {
    Label* Form::*label;
    std::string (*text)(const TwoWayValues&);
    Field field;
};
constexpr Result kResults[] = {
    {&Form::Label1, shown<&TwoWayValues::Vi1>, Field::Vi1},
    {&Form::Label2, shown<&TwoWayValues::V1j>, Field::V1j},
    {&Form::Label5, shown<&TwoWayValues::Vij>, Field::Vij},
    {&Form::Label4, shown<&TwoWayValues::V2j>, Field::V2j},
    {&Form::Label3, shown<&TwoWayValues::Vi2>, Field::Vi2},
};

const QString kEdition = QStringLiteral("03-09-16 Edition    ");
const QString kStateFileName = QStringLiteral("evaluation.txt");
const QString kMessageTitle = QStringLiteral("注意");

const QColor kResultText(0, 0, 255);
constexpr int kValuePointSize = 12;
constexpr int kTitlePointSize = 20;
constexpr int kColumnWidth = 120;

// The start of the state file; nothing when it is missing, cannot be read or
// cannot be a state file (a pipe, a device, a huge file), which reads as a
// record of zeros.
std::string readStateFile(const QString& path) {
    const files::ReadOutcome read = files::readRecordFile(path);
    if (read.kind != files::ReadOutcome::Read) return {};
    return read.bytes.left(static_cast<qsizetype>(kStateReadBytes)).toStdString();
}

// Writes the record whole, never leaving a half-written file behind. Failure
// is silent: the window closes without saving and the old file, if any, stays.
void writeStateFile(const QString& path, const std::string& record) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return;
    files::writeFileSafely(path, QByteArray::fromStdString(record));
}

}  // namespace

QString EvaluationMain::stateFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(kStateFileName);
}

EvaluationMain::EvaluationMain(vardel::Context& ctx, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Form>()), ctx_(ctx) {
    ui_->setupUi(this);
    addStatusBar(this, kEdition);

    // The boxes are the entries and values of the table, ordinary text
    // boxes; the inserted ones stand out in grey.
    QFont valueFont = font();
    valueFont.setPointSize(kValuePointSize);
    for (const Box& b : kBoxes) {
        NumEdit* edit = ui_.get()->*b.edit;
        edit->setFont(valueFont);
        fitEditToText(edit);
        if (b.inserted) setBackground(edit, kMidGrey);
        const auto set = b.set;
        connect(edit, &NumEdit::valueChanged, this, [this, set](double v) { set(inputs_, v); });
    }
    for (const Result& r : kResults) {
        QLabel* label = ui_.get()->*r.label;
        label->setFont(valueFont);
        setForeground(label, kResultText);
        shapeValueBox(label);
    }
    setTitleLook(ui_->Label6, kTitlePointSize);

    auto* grid = static_cast<QGridLayout*>(ui_->Picture1->layout());
    for (int c = 0; c < grid->columnCount(); ++c) grid->setColumnMinimumWidth(c, kColumnWidth);
    TableStyle style;
    style.ruledFromRow = 1;  // below the title
    style.cornerAcross = QStringLiteral("A");
    style.cornerDown = QStringLiteral("B");
    style.titleUnderlines = 2;
    style.paper = true;
    // The entries' names over their columns and beside their rows, so the
    // note's values X(row)(column) can be found: X1i is at B1 and Ai.
    style.acrossCaptions = {QStringLiteral("A1"), QStringLiteral("Ai"), QStringLiteral("A2")};
    style.downCaptions = {QStringLiteral("B1"), QStringLiteral("Bj"), QStringLiteral("B2")};
    const QFontMetrics captionMetrics(ui_->Picture1->font());
    style.captionBox =
        QSizeF(captionMetrics.horizontalAdvance(QStringLiteral("Bj")) + 2, captionMetrics.height());
    // Room for the captions: left of the table, and under the title's
    // underlines above it.
    QMargins margins = grid->contentsMargins();
    margins.setLeft(margins.left() + qCeil(style.captionBox.width() + kCaptionGap));
    grid->setContentsMargins(margins);
    ui_->Label6->setContentsMargins(0, 0, 0, qCeil(style.captionBox.height()) + 12);
    ui_->Picture1->setTableStyle(style, ui_->Label6);

    connect(ui_->Command1, &QPushButton::clicked, this, &EvaluationMain::compute);
    setDialogKeys(this, ui_->Command1, ui_->Command3);
    connect(ui_->Command2, &QPushButton::clicked, this, &EvaluationMain::clear);
    connect(ui_->Command3, &QPushButton::clicked, this, &EvaluationMain::leave);

    restore();

    adjustSize();
    placeOnScreen(this);
}

EvaluationMain::~EvaluationMain() = default;

void EvaluationMain::restore() {
    const StateNumbers numbers = parseState(readStateFile(stateFilePath()));
    for (const Box& b : kBoxes) (ui_.get()->*b.edit)->setText(q(num::plain(at(numbers, b.field))));
    // The labels show the saved results; the results themselves stay 0 until
    // the next computation.
    for (const Result& r : kResults) (ui_.get()->*r.label)->setText(q(num::plain(at(numbers, r.field))));
}

void EvaluationMain::compute() {
    const TwoWayResult r = interpolateTwoWay(inputs_);
    // Inputs that overflow the arithmetic leave the last results standing.
    if (r.outcome == TwoWayResult::Outcome::OutOfRange) return tellOutOfRange(ctx_.seam, this, r.message);
    if (r.outcome != TwoWayResult::Outcome::Values) {
        ctx_.seam.inform(this, q(r.message), kMessageTitle, Icon::Exclamation);
        if (r.focus == TwoWayResult::Focus::Ai) ui_->Text9->setFocus();
        if (r.focus == TwoWayResult::Focus::Bj) ui_->Text10->setFocus();
        return;
    }
    inputs_.A2 = r.heldA2;
    inputs_.B2 = r.heldB2;
    results_ = r.values;
    showResults();
}

void EvaluationMain::showResults() {
    for (const Result& r : kResults) (ui_.get()->*r.label)->setText(q(r.text(results_)));
}

void EvaluationMain::clear() {
    const QString zero = QStringLiteral("0");
    for (const Box& b : kBoxes) (ui_.get()->*b.edit)->setText(zero);
    for (const Result& r : kResults) (ui_.get()->*r.label)->setText(zero);
    // A box that already read "0" sends no change, yet may hold an entry
    // moved apart by a computation; and results that no longer show must not
    // be saved for the next opening.
    inputs_ = {};
    results_ = {};
}

void EvaluationMain::leave() {
    writeStateFile(stateFilePath(), composeState({inputs_, results_}));
    close();
}

}  // namespace vardel::interpolation
