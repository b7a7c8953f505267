// Controls of SingleBeam_main:
//   Text24 project name  Text25 beam number  Command6 open record
//   Combo11 support type  Text1 case code  Image1 case diagram
//   ListView1..4 the cases of each type (one shown)
//   Text2..5 l, a, b, c (m) with Label4..7 and Label22(0..3) "(M)"
//   Frame3 force P:       Text6 Pg  Combo1 γG  Text7 Pq  Combo2 γQ  Text16 Pk  Text8 Pd
//   Frame4 distributed q: Text9 qg  Combo3 γG  Text10 qq Combo4 γQ  Text17 qk  Text11 qd
//   Frame5 moment M:      Text12 Mg Combo5 γG  Text13 Mq Combo6 γQ  Text18 Mk  Text14 Md
//   Frame7 section: Combo7 family  Picture1 (hidden Label27, Label34 kind)
//     Label25 description  Text19 Ix  Text20 Wx  Text21 Sx  Text22 G  Text23 tf  Text15 tw
//   Frame8: Combo10 grade  Combo8 γx  Combo9 deflection limit
//   Results: Label17 RA  Label18 RB  Label19 Mmax  Label15 σmax  Label20 τA
//     Label21 τB  Label28 fmax  Label29 relative deflection  Label30..33 marks
//   Command1 calculate  Command2 exit  Command3 print  Command4 report
//   Command5 save record  Label35/Label36 report path  Label37 hidden clock
//   Label65 about link
#include "singlebeam/ui/singlebeam_main.h"

#include "ui_SingleBeam_main.h"

#include "common/number.h"
#include "common/range.h"
#include "drawing/faces.h"
#include "files/flows.h"
#include "files/record.h"
#include "report/typeset.h"
#include "seam/seam.h"
#include "shell/controls.h"
#include "shell/furniture.h"
#include "shell/registry.h"
#include "shell/widgets.h"
#include "singlebeam/engine/ranges.h"
#include "singlebeam/engine/record.h"
#include "singlebeam/ui/diagrams.h"
#include "singlebeam/ui/singlebeam_report.h"

#include <QEvent>
#include <QListWidget>

#include <cmath>

namespace vardel::singlebeam {

namespace {

using Form = Ui::SingleBeam_main;

const QColor kWindowBackground(Qt::white);
// The system colour of inactive borders, the background of a locked box.
const QColor kInactiveBorder(0xD4, 0xD0, 0xC8);

// A value a check reads: no number in the box is no value (NaN), which the
// check refuses, never a silent 0.
double parsed(const QString& t) {
    return readNumber(u(t));
}

// A load component box and the field it sets.
struct Component {
    NumEdit* Form::*edit;
    void (*set)(LoadComponents&, double);
};
const Component kComponents[] = {
    {&Form::Text6, [](LoadComponents& l, double v) { l.Pg = v; }},
    {&Form::Text7, [](LoadComponents& l, double v) { l.Pq = num::single(v); }},
    {&Form::Text9, [](LoadComponents& l, double v) { l.qg = v; }},
    {&Form::Text10, [](LoadComponents& l, double v) { l.qq = num::single(v); }},
    {&Form::Text12, [](LoadComponents& l, double v) { l.Mg = v; }},
    {&Form::Text13, [](LoadComponents& l, double v) { l.Mq = num::single(v); }},
};

// A factor list: its entries and the factor it sets.
struct Factor {
    TypedCombo* Form::*combo;
    bool dead;
    void (*set)(LoadComponents&, double);
};
const char* const kDeadFactors[] = {"0.9", "1.0", "1.2", "1.35"};
const char* const kLiveFactors[] = {"1.3", "1.4"};
const Factor kFactors[] = {
    {&Form::Combo1, true, [](LoadComponents& l, double v) { l.gammaGP = v; }},
    {&Form::Combo2, false, [](LoadComponents& l, double v) { l.gammaQP = v; }},
    {&Form::Combo3, true, [](LoadComponents& l, double v) { l.gammaGq = v; }},
    {&Form::Combo4, false, [](LoadComponents& l, double v) { l.gammaQq = v; }},
    {&Form::Combo5, true, [](LoadComponents& l, double v) { l.gammaGM = v; }},
    {&Form::Combo6, false, [](LoadComponents& l, double v) { l.gammaQM = num::single(v); }},
};

// The six total boxes, in the order Total_Load fills them.
struct Total {
    NumEdit* Form::*edit;
    double LoadTotals::*value;
};
const Total kTotals[] = {
    {&Form::Text16, &LoadTotals::Pk}, {&Form::Text8, &LoadTotals::Pd},  {&Form::Text17, &LoadTotals::qk},
    {&Form::Text11, &LoadTotals::qd}, {&Form::Text18, &LoadTotals::Mk}, {&Form::Text14, &LoadTotals::Md},
};

// The frame of each load kind.
QGroupBox* Form::*frameOf(LoadKind kind) {
    switch (kind) {
        case LoadKind::Force:
            return &Form::Frame3;
        case LoadKind::Distributed:
            return &Form::Frame4;
        case LoadKind::Moment:
            break;
    }
    return &Form::Frame5;
}

// Result labels and the text each shows of a calculation.
struct ResultRow {
    Label* Form::*label;
    std::string (*text)(const Results&);
};
const ResultRow kResults[] = {
    {&Form::Label17, [](const Results& r) { return r.RAShown().plain; }},
    {&Form::Label18, [](const Results& r) { return r.RBShown().plain; }},
    {&Form::Label19, [](const Results& r) { return r.MmaxShown().plain; }},
    {&Form::Label15, [](const Results& r) { return r.sigmaShown().plain; }},
    {&Form::Label20, [](const Results& r) { return r.tauAShown().plain; }},
    {&Form::Label21, [](const Results& r) { return r.tauBShown().plain; }},
    {&Form::Label28, [](const Results& r) { return r.fmaxShown().plain; }},
    {&Form::Label29, [](const Results& r) { return r.ratioText; }},
};

// Marks after the summary box, and the labels each colours.
struct MarkRow {
    Label* Form::*mark;
    VerdictIndex verdict;
    std::initializer_list<Label * Form::*> coloured;
};
const MarkRow kMarks[] = {
    {&Form::Label30, Bending, {&Form::Label30, &Form::Label15}},
    {&Form::Label31, Shear, {&Form::Label31, &Form::Label20}},
    {&Form::Label32, Shear, {&Form::Label32, &Form::Label21}},
    {&Form::Label33, Stiffness, {&Form::Label33, &Form::Label28}},
};

// The section boxes a family choice locks.
constexpr NumEdit* Form::*kSectionBoxes[] = {&Form::Text15, &Form::Text19, &Form::Text20,
                                             &Form::Text21, &Form::Text22, &Form::Text23};

// The families of the family list that call the section window.
struct Family {
    const char* text;
    section::LockedFamily locked;
};
constexpr Family kFamilies[] = {
    {"H型钢", section::LockedFamily::WeldedH},
    {"工字钢", section::LockedFamily::IBeam},
    {"槽钢", section::LockedFamily::Channel},
    {"矩形管", section::LockedFamily::RectTube},
};
constexpr const char* kDirectInput = "自定义";

const char* const kGammaX[] = {"1.0", "1.05", "1.15", "1.2"};
const char* const kLimits[] = {"L/100", "L/150", "L/180", "L/200", "L/240", "L/250", "L/300",
                               "L/350", "L/400", "L/500", "L/600", "L/750", "L/1000"};

void fillCombo(QComboBox* combo, std::initializer_list<const char*> entries) {
    for (const char* e : entries) combo->addItem(QString::fromUtf8(e));
}
template <size_t N>
void fillCombo(QComboBox* combo, const char* const (&entries)[N]) {
    for (const char* e : entries) combo->addItem(QString::fromUtf8(e));
}

vardel::Icon noIcon() {
    return vardel::Icon::None;
}

}  // namespace

SingleBeamMain::SingleBeamMain(Context& ctx, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), ui_(std::make_unique<Form>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    nameControlArrays();

    setTitleLook(ui_->Label1, 16);
    // The link is set in a Song face: the CJK serif face, named alone so
    // that no search for a face of that name runs through the system's fonts.
    QFont link;
    link.setFamilies({faces::kCjkSerif});
    link.setPointSizeF(10.5);
    link.setItalic(true);
    ui_->Label65->setFont(link);
    for (const ResultRow& row : kResults) {
        setBackground(ui_.get()->*row.label, kLightGrey);
        shapeValueBox(ui_.get()->*row.label);
    }
    // The section's description wraps in the room beside its picture and asks
    // for none of its own: no description, nor the custom section's caption,
    // moves the window's columns.
    ui_->Label25->setSizePolicy(QSizePolicy::Ignored, ui_->Label25->sizePolicy().verticalPolicy());
    ui_->Label25->setWordWrap(true);
    // The deflection ratio shows as "1/" and a number.
    shapeValueBox(ui_->Label29, QStringLiteral("1/") + kLongestNumberText);
    ui_->Label27->hide();
    ui_->Label34->hide();
    ui_->Label35->hide();
    ui_->Label36->hide();

    addStatusBar(this, QStringLiteral("03-12-22 Edition    "), QStringLiteral("单跨梁设计"));
    auto* clock = new ClockLabel(ctx_.seam, 1, ui_->centralwidget);
    clock->setObjectName(QStringLiteral("Label37"));
    clock->hide();
    connect(clock, &ClockLabel::ticked, this, [this](const QString& t) { dateTime_ = t; });

    fillCombo(ui_->Combo11, {"简支梁", "一端简支一端固定梁", "两端固定梁", "悬臂梁"});
    for (const Factor& f : kFactors) {
        if (f.dead)
            fillCombo(ui_.get()->*f.combo, kDeadFactors);
        else
            fillCombo(ui_.get()->*f.combo, kLiveFactors);
    }
    fillCombo(ui_->Combo7, {"H型钢", "工字钢", "槽钢", "矩形管", "自定义"});
    fillCombo(ui_->Combo8, kGammaX);
    fillCombo(ui_->Combo9, kLimits);
    fillCombo(ui_->Combo10, kGradeTexts);

    // The boxes of a, b and c start empty: no value until one is typed.
    dims_.a = dims_.b = dims_.c = std::nan("");
    fillLists();
    wire();
    loadDefaults();

    adjustSize();
    settleOnScreen(this, size());
}

SingleBeamMain::~SingleBeamMain() = default;

// Designer names the items of a control array Label16_5; the runner and the
// other tools know them as Label16(5).
void SingleBeamMain::nameControlArrays() {
    for (QLabel* l : findChildren<QLabel*>()) {
        const QString n = l->objectName();
        for (const char* array : {"Label16_", "Label22_"}) {
            const QString prefix = QString::fromUtf8(array);
            if (n.startsWith(prefix)) l->setObjectName(prefix.chopped(1) + "(" + n.mid(prefix.size()) + ")");
        }
    }
}

std::array<QListWidget*, 4> SingleBeamMain::caseLists() const {
    return {ui_->ListView1, ui_->ListView2, ui_->ListView3, ui_->ListView4};
}

void SingleBeamMain::fillLists() {
    const std::array<QListWidget*, 4> lists = caseLists();
    for (QListWidget* list : lists) {
        list->setViewMode(QListView::IconMode);
        list->setIconSize(QSize(64, 40));
        list->setGridSize(QSize(92, 64));
        list->setMovement(QListView::Static);
        list->setResizeMode(QListView::Adjust);
        list->setWordWrap(true);
        list->setFixedSize(220, 190);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    for (const LoadCase& lc : kCases) {
        auto* item = new QListWidgetItem(caseIcon(lc), q(listText(lc)));
        item->setData(Qt::UserRole, QString::fromUtf8(lc.code));
        // Item texts are not edited in place.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        lists[lc.type - 1]->addItem(item);
    }
}

void SingleBeamMain::wire() {
    connect(ui_->Combo11, &QComboBox::activated, this, [this](int i) { chooseType(i + 1); });
    for (QListWidget* list : caseLists()) {
        connect(list, &QListWidget::itemClicked, this, [this, list] {
            const QList<QListWidgetItem*> chosen = list->selectedItems();
            const LoadCase* lc =
                chosen.isEmpty() ? nullptr : findCase(u(chosen.first()->data(Qt::UserRole).toString()));
            // Only a code of this list becomes current; otherwise the current
            // case is applied again.
            if (lc) case_ = lc;
            selectLoadCase();
        });
    }
    connect(ui_->Text1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (const LoadCase* lc = findCase(u(t)); lc && lc != case_) chooseCase(lc);
    });

    NumEdit* dims[] = {ui_->Text2, ui_->Text3, ui_->Text4, ui_->Text5};
    double Dimensions::*fields[] = {&Dimensions::L, &Dimensions::a, &Dimensions::b, &Dimensions::c};
    for (int i = 0; i < 4; ++i) {
        connect(dims[i], &QLineEdit::textChanged, this,
                [this, f = fields[i]](const QString& t) { dims_.*f = storedDimension(parsed(t)); });
        dims[i]->installEventFilter(this);
    }

    for (const Component& c : kComponents)
        connect(ui_.get()->*c.edit, &QLineEdit::textChanged, this, [this, set = c.set](const QString& t) {
            set(loads_, parsed(t));
            totalLoad();
        });
    for (const Factor& f : kFactors)
        connect(ui_.get()->*f.combo, &QComboBox::editTextChanged, this,
                [this, set = f.set](const QString& t) {
                    set(loads_, parsed(t));
                    totalLoad();
                });
    for (const Total& t : kTotals)
        connect(ui_.get()->*t.edit, &QLineEdit::textChanged, this,
                [this, v = t.value](const QString& x) { totals_.*v = storedTotal(parsed(x)); });

    connect(ui_->Text19, &QLineEdit::textChanged, this, [this](const QString& t) { Ix_ = parsed(t); });
    connect(ui_->Text20, &QLineEdit::textChanged, this, [this](const QString& t) { Wx_ = parsed(t); });
    connect(ui_->Text21, &QLineEdit::textChanged, this, [this](const QString& t) { Sx_ = parsed(t); });
    connect(ui_->Text22, &NumEdit::valueChanged, this, [this](double v) { G_ = num::single(v); });
    connect(ui_->Text23, &NumEdit::valueChanged, this, [this](double v) {
        tf_ = num::single(v);
        lookUpBending();
    });
    connect(ui_->Text15, &QLineEdit::textChanged, this, [this](const QString& t) {
        tw_ = storedWebThickness(parsed(t), u(sectionKind_));
        lookUpShear();
    });
    connect(ui_->Combo7, &QComboBox::activated, this,
            [this](int i) { chooseFamily(ui_->Combo7->itemText(i)); });
    connect(ui_->Combo8, &QComboBox::editTextChanged, this,
            [this](const QString& t) { gammaX_ = num::single(parsed(t)); });
    connect(ui_->Combo10, &QComboBox::activated, this, [this](int i) {
        grade_ = gradeOf(u(ui_->Combo10->itemText(i)));
        lookUpBending();
        lookUpShear();
    });

    connect(ui_->Command1, &QPushButton::clicked, this, &SingleBeamMain::calculate);
    setDialogKeys(this, ui_->Command1);
    connect(ui_->Command2, &QPushButton::clicked, this, &SingleBeamMain::exitWindow);
    connect(ui_->Command3, &QPushButton::clicked, this,
            [this] { confirmAndPrint(ctx_.seam, this, QStringLiteral("确定要打印此界面吗？")); });
    connect(ui_->Command4, &QPushButton::clicked, this, &SingleBeamMain::saveReport);
    connect(ui_->Command5, &QPushButton::clicked, this, &SingleBeamMain::saveRecord);
    connect(ui_->Command6, &QPushButton::clicked, this, &SingleBeamMain::openRecord);
    connect(ui_->Label65, &ClickLabel::clicked, this,
            [this] { ctx_.registry.show(QStringLiteral("SingleBeam_frmAbout")); });
}

void SingleBeamMain::loadDefaults() {
    // 1. Lists are filled; the diagram of 1-1.
    ui_->Image1->setDrawing(caseDrawing(kCases[0]));
    // 2. Factor texts, support type and case.
    for (const Factor& f : kFactors)
        setListText(ui_.get()->*f.combo, QString::fromUtf8(f.dead ? "1.2" : "1.4"), ListText::AsClicked);
    setListText(ui_->Combo8, QStringLiteral("1.05"), ListText::AsClicked);
    setListText(ui_->Combo9, QStringLiteral("L/250"), ListText::AsClicked);
    ui_->Combo10->setCurrentIndex(0);
    ui_->Combo11->setCurrentIndex(0);
    chooseType(1);
    ui_->Text1->setText(QStringLiteral("1-1"));
    if (!case_) chooseCase(&kCases[0]);
    // 3. Dimensions, names and section values.
    const std::pair<QLineEdit*, const char*> texts[] = {
        {ui_->Text2, "6"},       {ui_->Text15, "6"},        {ui_->Text24, "工程一"},
        {ui_->Text25, "LL1"},    {ui_->Text19, "11221.81"}, {ui_->Text20, "641.24"},
        {ui_->Text21, "357.26"}, {ui_->Text22, "40.85"},    {ui_->Text23, "8"},
    };
    for (const auto& [box, text] : texts) box->setText(QString::fromUtf8(text));
    // 4. Results empty; the load-time section, its boxes locked.
    for (const ResultRow& row : kResults) (ui_.get()->*row.label)->clear();
    for (const MarkRow& m : kMarks) (ui_.get()->*m.mark)->clear();
    ui_->Combo7->setCurrentIndex(0);
    setSectionKindText(QStringLiteral("H型钢"));
    setSectionCaption(QStringLiteral("H型钢：350*200*6*8"));
    setSectionLocked(true);
    ui_->Picture1->setDrawing(sectionPicture(1));
    // 5. Loads.
    const std::pair<QLineEdit*, const char*> loads[] = {
        {ui_->Text6, "36"},   {ui_->Text7, "36"},   {ui_->Text16, "72"},  {ui_->Text8, "93.6"},
        {ui_->Text9, "6"},    {ui_->Text10, "6"},   {ui_->Text17, "12"},  {ui_->Text11, "15.6"},
        {ui_->Text12, "108"}, {ui_->Text13, "108"}, {ui_->Text18, "216"}, {ui_->Text14, "280.8"},
    };
    for (const auto& [box, text] : loads) box->setText(QString::fromUtf8(text));
    // 6. Factors and strengths as stored.
    loads_.gammaGP = loads_.gammaGq = loads_.gammaGM = 1.2;
    loads_.gammaQP = loads_.gammaQq = 1.4;
    loads_.gammaQM = 1.4f;
    f_ = 215;
    fv_ = 125;
}

// ---------------------------------------------------------------- catalogue

void SingleBeamMain::chooseType(int type) {
    type_ = type;
    showListView();
}

void SingleBeamMain::showListView() {
    const std::array<QListWidget*, 4> lists = caseLists();
    for (QListWidget* l : lists) l->hide();
    lists[type_ - 1]->show();
}

void SingleBeamMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The shown list lays its items out now, at its final size: left to
    // its own timer, it would lay them out during the window's first paint
    // and have itself, its scroll bar and the window behind painted again.
    caseLists()[type_ - 1]->doItemsLayout();
}

void SingleBeamMain::chooseCase(const LoadCase* lc) {
    case_ = lc;
    selectLoadCase();
}

void SingleBeamMain::selectLoadCase() {
    const LoadKind kinds[] = {LoadKind::Force, LoadKind::Distributed, LoadKind::Moment};
    for (LoadKind k : kinds) (ui_.get()->*frameOf(k))->setVisible(k == case_->kind);
    ui_->Image1->setDrawing(caseDrawing(*case_));
    ui_->Text1->setText(QString::fromUtf8(case_->code));
    enableDimensions();
}

void SingleBeamMain::enableDimensions() {
    struct Row {
        bool used;
        QLabel* caption;
        QLineEdit* box;
        const char* unit;
    };
    const Row rows[] = {
        {case_->a, ui_->Label5, ui_->Text3, "Label22(1)"},
        {case_->b, ui_->Label6, ui_->Text4, "Label22(2)"},
        {case_->c, ui_->Label7, ui_->Text5, "Label22(3)"},
    };
    for (const Row& r : rows) {
        r.caption->setEnabled(r.used);
        r.box->setEnabled(r.used);
        setBackground(r.box, r.used ? kWindowBackground : kInactiveBorder);
        findChild<QLabel*>(QString::fromUtf8(r.unit))->setEnabled(r.used);
    }
}

bool SingleBeamMain::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusOut) checkGeometry();
    return QMainWindow::eventFilter(watched, e);
}

void SingleBeamMain::checkGeometry() {
    bool empty = ui_->Text2->text().isEmpty();
    for (QLineEdit* box : {ui_->Text3, ui_->Text4, ui_->Text5})
        empty = empty || (box->isEnabled() && box->text().isEmpty());
    const int warnings = Check_Geometry(*case_, dims_, empty);
    for (int i = 0; i < warnings; ++i)
        ctx_.seam.inform(this, QString::fromUtf8(kGeometryWarningText),
                         QString::fromUtf8(kGeometryWarningTitle), Icon::Exclamation);
}

// ------------------------------------------------------- loads and section

void SingleBeamMain::totalLoad() {
    LoadTotals totals = totals_;
    if (!Total_Load(loads_, totals)) {
        // The totals stay as they were, and the check refuses until the
        // components can be totalled again. A box being retyped (empty for a
        // moment) is no slip to be told of.
        if (!holdsNoValue(loads_)) tellOutOfRange(ctx_.seam, this, num::kTooLargeText);
        return;
    }
    // Each box takes its total as plain number text, and its change handling
    // stores it again.
    for (const Total& t : kTotals) (ui_.get()->*t.edit)->setText(q(num::plain(totals.*t.value)));
}

void SingleBeamMain::setSectionLocked(bool locked) {
    for (NumEdit* Form::*box : kSectionBoxes) {
        QLineEdit* e = ui_.get()->*box;
        e->setReadOnly(locked);
        setBackground(e, locked ? kInactiveBorder : kWindowBackground);
    }
}

void SingleBeamMain::setSectionKindText(const QString& kind) {
    sectionKind_ = kind;
    ui_->Label34->setText(kind);
}

void SingleBeamMain::setSectionCaption(const QString& caption) {
    sectionCaption_ = caption;
    ui_->Label25->setText(caption);
}

void SingleBeamMain::setSectionKind(const QString& kind) {
    setSectionKindText(kind);
    if (const int picture = pictureOfKind(u(kind))) ui_->Picture1->setDrawing(sectionPicture(picture));
}

void SingleBeamMain::chooseFamily(const QString& family) {
    if (family == QString::fromUtf8(kDirectInput)) {
        ui_->Picture1->setDrawing(sectionPicture(7));
        setSectionCaption(QStringLiteral("自定义截面"));
        setSectionKindText(QStringLiteral("自定义截面"));
        ui_->Combo10->setEnabled(true);
        ui_->Combo10->setToolTip(QString());
        setSectionLocked(false);
        return;
    }
    for (const Family& f : kFamilies) {
        if (family != QString::fromUtf8(f.text)) continue;
        setSectionLocked(true);
        setListText(ui_->Combo8, QStringLiteral("1.05"), ListText::AsClicked);
        if (f.locked == section::LockedFamily::WeldedH) {
            ui_->Combo10->setEnabled(true);
            ui_->Combo10->setToolTip(QString());
        } else {
            ui_->Combo10->setEnabled(true);
            ui_->Combo10->setCurrentIndex(0);
            emit ui_->Combo10->activated(0);
            ui_->Combo10->setEnabled(false);
            ui_->Combo10->setToolTip(QStringLiteral("材质不可改动"));
        }
        section::callSectionWindow(ctx_.registry, f.locked, this);
        return;
    }
}

void SingleBeamMain::receiveSection(const section::ChosenSection& sec) {
    setSectionCaption(sec.description);
    ui_->Picture1->setDrawing(sectionPicture(static_cast<int>(sec.picture)));
    setSectionKindText(sec.kind);
    ui_->Text15->setText(sec.web);
    ui_->Text23->setText(sec.flange);
    ui_->Text19->setText(sec.ix);
    ui_->Text20->setText(sec.wx);
    ui_->Text21->setText(sec.sx);
    ui_->Text22->setText(sec.weight);
}

void SingleBeamMain::lookUpBending() {
    const Strength st = Material_PullStress(grade_, tf_, f_);
    f_ = st.value;
    if (st.outOfRange)
        ctx_.seam.inform(this, QString::fromUtf8(kThicknessOutOfRangeText), QStringLiteral("Vardel"),
                         noIcon());
}

void SingleBeamMain::lookUpShear() {
    const Strength st = Material_ShearStress(grade_, tw_, fv_);
    fv_ = st.value;
    if (st.outOfRange)
        ctx_.seam.inform(this, QString::fromUtf8(kThicknessOutOfRangeText), QStringLiteral("Vardel"),
                         noIcon());
}

// -------------------------------------------------------------- calculation

void SingleBeamMain::calculate() {
    Inputs in;
    // The code as the box holds it: while it holds no code of the catalogue
    // the case shown is the one chosen before, and the check refuses rather
    // than compute that one under another name.
    in.code = u(ui_->Text1->text());
    in.dims = dims_;
    in.components = loads_;
    in.loads = totals_;
    in.tf = tf_;
    in.Ix = Ix_;
    in.Wx = Wx_;
    in.Sx = Sx_;
    in.tw = tw_;
    in.gammaX = gammaX_;
    in.f = f_;
    in.fv = fv_;
    in.limit = u(ui_->Combo9->currentText());
    const Results r = singlebeam::calculate(in);
    if (r.refusal != Refusal::None) {
        // Nothing computed: the last results stay on screen. Inputs out of
        // range are told as every check tells them; the case's own refusals
        // (no case, no forces, too many, no limit) as a warning.
        if (r.refusal == Refusal::Overflow || r.refusal == Refusal::Range)
            tellOutOfRange(ctx_.seam, this, r.refusalText);
        else
            ctx_.seam.inform(this, q(r.refusalText), QString::fromUtf8(kRefusalTitle), Icon::Exclamation);
        return;
    }
    showResults(r);
}

void SingleBeamMain::showResults(const Results& r) {
    last_ = r;
    for (const ResultRow& row : kResults) (ui_.get()->*row.label)->setText(q(row.text(r)));
    ctx_.seam.inform(this, q(r.summary()), QString::fromUtf8(kSummaryTitle),
                     r.passed ? Icon::Exclamation : Icon::Stop);
    for (const MarkRow& m : kMarks) {
        const Verdict& v = r.verdicts[m.verdict];
        (ui_.get()->*m.mark)->setText(q(v.mark()));
        for (Label* Form::*l : m.coloured) setForeground(ui_.get()->*l, v.ok ? kPassColour : kFailColour);
    }
}

// ---------------------------------------------------------------- documents

QString SingleBeamMain::composeReport() const {
    if (!last_) return {};
    QStringList lines;
    for (const std::string& l : reportLines(lastCalculation())) lines << q(l);
    return files::joinReport(lines);
}

// The last calculation with the input texts as they stand, as both reports
// show it.
calc::Calculation SingleBeamMain::lastCalculation() const {
    return calculation(reportTexts(recordTexts(), *last_, u(dateTime_)), *last_);
}

bool SingleBeamMain::refuseUnsavable() {
    const std::string why = unsavableText(recordTexts());
    if (why.empty()) return false;
    tellOutOfRange(ctx_.seam, this, why);
    return true;
}

void SingleBeamMain::saveReport() {
    // The report prints the input texts as they stand.
    if (last_ && refuseUnsavable()) return;
    const bool written = files::saveReport(
        ctx_.seam, this, last_.has_value(), QString::fromUtf8(kReportMissingText),
        [this] { return composeReport(); }, ui_->Label36,
        [this](files::ReportFormat format, const QString&) {
            return report::typeset(reportDocument(lastCalculation(), *last_->loadCase), format);
        });
    // The path and its caption show once a report has been written.
    if (written) {
        ui_->Label35->show();
        ui_->Label36->show();
    }
}

// The controls of the record's first 37 slots, in slot order.
QList<QWidget*> SingleBeamMain::recordControls() const {
    const Form& f = *ui_;
    return {f.Text24, f.Text25, f.Combo11, f.Text1,   f.Text2,  f.Text3,  f.Text4,  f.Text5,
            f.Text12, f.Text13, f.Text18,  f.Text14,  f.Combo5, f.Combo6, f.Text9,  f.Text10,
            f.Text17, f.Text11, f.Combo3,  f.Combo4,  f.Text6,  f.Text7,  f.Text16, f.Text8,
            f.Combo1, f.Combo2, f.Label34, f.Label25, f.Text19, f.Text20, f.Text21, f.Text22,
            f.Text23, f.Text15, f.Combo10, f.Combo8,  f.Combo9};
}

// The record's texts in slot order: the controls' texts, and the section's
// kind and caption as the window holds them.
RecordTexts SingleBeamMain::recordTexts() const {
    RecordTexts texts;
    const QList<QWidget*> controls = recordControls();
    for (int i = 0; i < kRecordTexts; ++i) texts[size_t(i)] = u(textOf(controls[i]));
    texts[SlotKind - 1] = u(sectionKind_);
    texts[SlotSection - 1] = u(sectionCaption_);
    return texts;
}

void SingleBeamMain::saveRecord() {
    if (refuseUnsavable()) return;
    QStringList fields;
    for (const std::string& f : recordFields(recordTexts())) fields << q(f);
    files::saveRecord(ctx_.seam, this, fields);
}

files::RecordKind SingleBeamMain::recordKind() {
    return {kRecordSlots, [](const QStringList& f) { return isSingleBeamRecord(files::utf8Fields(f)); }};
}

void SingleBeamMain::openRecord() {
    openRecordFile(ctx_.seam.openFileName(this, files::kRecordFilter));
}

void SingleBeamMain::openRecordFile(const QString& path) {
    const auto fields = files::openRecordFile(ctx_.seam, this, path, recordKind());
    if (!fields) return;
    // Written back in slot order, each through its change handling: the type
    // and case are selected again, the loads totalled, the strengths looked up.
    const QList<QWidget*> controls = recordControls();
    for (int i = 0; i < kRecordTexts; ++i) {
        QWidget* w = controls[i];
        const QString& text = fields->at(i);
        if (i + 1 == SlotKind) {
            setSectionKind(text);
        } else if (i + 1 == SlotSection) {
            setSectionCaption(text);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // A locked box takes the record's text as the write-back does.
            e->setText(text);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            setListText(c, text, ListText::AsClicked);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(text);
        }
    }
}

void SingleBeamMain::exitWindow() {
    // The section window in the called mode goes with this window, and its
    // next opening from the launcher shows every page.
    section::releaseSectionWindow(ctx_.registry);
    close();
}

}  // namespace vardel::singlebeam
