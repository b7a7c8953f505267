// Section_Main, the section properties window.
//
// Control names:
//   TabStrip1   family pages, keys HSteel CSteel ZSteel ISteel USteel LSteel OSteel JSteel
//   Command1 compute (Enter), Command3 clear the welded H page, Command4 print,
//   Command2 exit (Esc; hands the section back in the called mode)
//   Label106    lock caption of the called mode (hidden unless called)
//   Welded H    Frame1; TabStrip2 keys Symmetry / UnSymmetry; Picture1 symmetric,
//               Picture8 unsymmetric drawing; Text1 h, Text2 b, Text3 tw, Text4 t,
//               Text7 b2, Text8 t2; Label23 size pattern; results Label3 A, Label4 g,
//               Label5 Ix, Label6 Iy, Label7 Wx(max), Label17 Wxmin, Label8 Wy, Label9 ix,
//               Label10 iy, Label20 Sx(max), Label16 Sxmin, Label35 U, with the captions
//               Label18 Label19 Label21 Label22 that follow the symmetry; Label118 and
//               Label117 open the hot-rolled and the high-frequency H tables
//   C, Z        Frame10 / Frame22; Text12-15 / Text16-19 h b c t; List2 / List6 the
//               stored sizes; Picture3 / Picture12
//   I-beam      Frame5, List1, Picture2      channel  Frame18, List5, Picture7
//   angles      Frame12; Option1 equal, Option2 unequal; List3 / List4; Picture4 / Picture5;
//               Label156 Label158 Label178 Label135 and Cap_Label138/139/141 row captions
//   round       Frame15; Option3 tube, Option4 bar; Text5 D, Text6 t; Picture6 shows
//               Picture10 (tube) or Picture11 (bar); Command5 opens the round tube table
//   rectangular Frame19; Text9 b1, Text10 b2, Text11 t; Picture9 opens the tube table
// The result rows of every page are listed in section_main_rows.cpp.
#include "section/ui/section_main.h"

#include "ui_Section_Main.h"

#include "common/number.h"
#include "common/range.h"
#include "seam/seam.h"
#include "section/engine/tables.h"
#include "section/ui/drawing.h"
#include "section/ui/section_main_rows.h"
#include "shell/controls.h"
#include "shell/furniture.h"
#include "shell/registry.h"
#include "shell/widgets.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>
#include <array>
#include <optional>

namespace vardel::section {

namespace {

using Form = Ui::Section_Main;
using R = ResultLabels;
using Family = SectionMain::Family;

// The page frame a member of the form holds.
template <auto member>
QWidget* frameOf(const Form& f) {
    return f.*member;
}

// The pages of TabStrip1 in tab order, and what choosing each does.
struct Page {
    const char* key;
    QWidget* (*frame)(const Form&);
    bool computes;                 // Command1 enabled
    bool clears;                   // Command3 enabled
    std::optional<Family> family;  // the family Command1 computes; none: unchanged
    bool hidesTubeTable;
};
constexpr Page kPages[] = {
    {"HSteel", frameOf<&Form::Frame1>, true, true, Family::WeldedH, true},
    {"CSteel", frameOf<&Form::Frame10>, true, false, Family::ColdC, true},
    {"ZSteel", frameOf<&Form::Frame22>, true, false, Family::ColdZ, true},
    {"ISteel", frameOf<&Form::Frame5>, false, false, std::nullopt, true},
    {"USteel", frameOf<&Form::Frame18>, false, false, std::nullopt, true},
    {"LSteel", frameOf<&Form::Frame12>, false, false, std::nullopt, true},
    {"OSteel", frameOf<&Form::Frame15>, false, false, std::nullopt, true},
    {"JSteel", frameOf<&Form::Frame19>, true, false, Family::RectTube, false},
};

// The four locks of the called mode.
struct Lock {
    LockedFamily family;
    const char* caption;
    const char* key;  // the page shown
};
constexpr Lock kLocks[] = {
    {LockedFamily::WeldedH, "正被单跨梁程序调用“H型钢” 仅能调整选定的类型", "HSteel"},
    {LockedFamily::IBeam, "正被单跨梁程序调用“工字钢” 仅能调整选定的类型", "ISteel"},
    {LockedFamily::Channel, "正被单跨梁程序调用“槽钢” 仅能调整选定的类型", "USteel"},
    {LockedFamily::RectTube, "正被单跨梁程序调用“矩形管” 仅能调整选定的类型", "JSteel"},
};

// Each family's texts bound to the labels that show them.
template <class Texts>
struct Bound {
    Label* ResultLabels::*label;
    std::string Texts::*text;
};
// clang-format off
constexpr Bound<WeldedHTexts> kWeldedH[] = {
    {&R::Label3, &WeldedHTexts::A},      {&R::Label4, &WeldedHTexts::g},     {&R::Label5, &WeldedHTexts::Ix},
    {&R::Label6, &WeldedHTexts::Iy},     {&R::Label7, &WeldedHTexts::Wxmax}, {&R::Label17, &WeldedHTexts::Wxmin},
    {&R::Label8, &WeldedHTexts::Wy},     {&R::Label9, &WeldedHTexts::ix},    {&R::Label10, &WeldedHTexts::iy},
    {&R::Label20, &WeldedHTexts::Smax},  {&R::Label16, &WeldedHTexts::Smin}, {&R::Label35, &WeldedHTexts::U},
};
constexpr Bound<ColdCTexts> kColdC[] = {
    {&R::Label83, &ColdCTexts::h},       {&R::Label85, &ColdCTexts::b},       {&R::Label87, &ColdCTexts::c},
    {&R::Label89, &ColdCTexts::t},       {&R::Label101, &ColdCTexts::Ix},     {&R::Label102, &ColdCTexts::Wx},
    {&R::Label103, &ColdCTexts::ix},     {&R::Label112, &ColdCTexts::Iy},     {&R::Label113, &ColdCTexts::Wymax},
    {&R::Label114, &ColdCTexts::Wymin},  {&R::Label115, &ColdCTexts::iy},     {&R::Label122, &ColdCTexts::x0},
    {&R::Label92, &ColdCTexts::A},       {&R::Label93, &ColdCTexts::g},
};
constexpr Bound<ColdZTexts> kColdZ[] = {
    {&R::Label52, &ColdZTexts::h},       {&R::Label51, &ColdZTexts::b},       {&R::Label50, &ColdZTexts::c},
    {&R::Label13, &ColdZTexts::t},       {&R::Label2, &ColdZTexts::A},        {&R::Label11, &ColdZTexts::g},
    {&R::Label88, &ColdZTexts::theta},   {&R::Label53, &ColdZTexts::Ix1},     {&R::Label64, &ColdZTexts::ix1},
    {&R::Label54, &ColdZTexts::Wx1},     {&R::Label90, &ColdZTexts::Iy1},     {&R::Label96, &ColdZTexts::iy1},
    {&R::Label91, &ColdZTexts::Wy1},     {&R::Label70, &ColdZTexts::Ix},      {&R::Label86, &ColdZTexts::ix},
    {&R::Label82, &ColdZTexts::Wx1p},    {&R::Label84, &ColdZTexts::Wx2p},    {&R::Label97, &ColdZTexts::Iy},
    {&R::Label105, &ColdZTexts::iy},     {&R::Label98, &ColdZTexts::Wy1p},    {&R::Label100, &ColdZTexts::Wy2p},
};
constexpr Bound<RoundTexts> kRound[] = {
    {&R::Label174, &RoundTexts::Ix},     {&R::Label175, &RoundTexts::ix},     {&R::Label94, &RoundTexts::Ip},
    {&R::Label95, &RoundTexts::Wt},      {&R::Label168, &RoundTexts::A},      {&R::Label169, &RoundTexts::g},
    {&R::Label111, &RoundTexts::U},
};
constexpr Bound<RectTubeTexts> kRectTube[] = {
    {&R::Label26, &RectTubeTexts::Ix},   {&R::Label27, &RectTubeTexts::Wx},   {&R::Label28, &RectTubeTexts::ix},
    {&R::Label30, &RectTubeTexts::Iy},   {&R::Label31, &RectTubeTexts::Wy},   {&R::Label32, &RectTubeTexts::iy},
    {&R::Label33, &RectTubeTexts::A},    {&R::Label34, &RectTubeTexts::g},    {&R::Label109, &RectTubeTexts::Sx},
    {&R::Label110, &RectTubeTexts::Sy},  {&R::Label116, &RectTubeTexts::U},
};
constexpr Bound<IBeamTexts> kIBeam[] = {
    {&R::Label37, &IBeamTexts::h},       {&R::Label80, &IBeamTexts::b},       {&R::Label81, &IBeamTexts::d},
    {&R::Label43, &IBeamTexts::t},       {&R::Label45, &IBeamTexts::R},       {&R::Label61, &IBeamTexts::Ix},
    {&R::Label62, &IBeamTexts::Wx},      {&R::Label65, &IBeamTexts::ix},      {&R::Label66, &IBeamTexts::IxSx},
    {&R::Label107, &IBeamTexts::Sx},     {&R::Label74, &IBeamTexts::Iy},      {&R::Label75, &IBeamTexts::Wy},
    {&R::Label76, &IBeamTexts::iy},      {&R::Label47, &IBeamTexts::A},       {&R::Label49, &IBeamTexts::g},
};
constexpr Bound<ChannelTexts> kChannel[] = {
    {&R::Label182, &ChannelTexts::h},    {&R::Label184, &ChannelTexts::b},    {&R::Label186, &ChannelTexts::d},
    {&R::Label183, &ChannelTexts::t},    {&R::Label185, &ChannelTexts::R},    {&R::Label187, &ChannelTexts::Ix},
    {&R::Label188, &ChannelTexts::Wx},   {&R::Label189, &ChannelTexts::ix},   {&R::Label108, &ChannelTexts::Sx},
    {&R::Label191, &ChannelTexts::Iy},   {&R::Label192, &ChannelTexts::Wy},   {&R::Label193, &ChannelTexts::iy},
    {&R::Label194, &ChannelTexts::A},    {&R::Label195, &ChannelTexts::g},    {&R::Label198, &ChannelTexts::Iy1},
    {&R::Label200, &ChannelTexts::z0},
};
constexpr Bound<EqualAngleTexts> kEqualAngle[] = {
    {&R::Label137, &EqualAngleTexts::R},     {&R::Label138, &EqualAngleTexts::z0},
    {&R::Label140, &EqualAngleTexts::Ix},    {&R::Label157, &EqualAngleTexts::Wxmax},
    {&R::Label159, &EqualAngleTexts::Wxmin}, {&R::Label142, &EqualAngleTexts::ix},
    {&R::Label179, &EqualAngleTexts::ix0},   {&R::Label144, &EqualAngleTexts::iy0},
    {&R::Label130, &EqualAngleTexts::A},     {&R::Label131, &EqualAngleTexts::g},
};
// The Wxmax, Wxmin and ix0 rows belong to equal legs and keep their text.
constexpr Bound<UnequalAngleTexts> kUnequalAngle[] = {
    {&R::Label137, &UnequalAngleTexts::R},   {&R::Label138, &UnequalAngleTexts::zx},
    {&R::Label139, &UnequalAngleTexts::zy},  {&R::Label140, &UnequalAngleTexts::Ix},
    {&R::Label141, &UnequalAngleTexts::Iy},  {&R::Label142, &UnequalAngleTexts::ix},
    {&R::Label143, &UnequalAngleTexts::iy},  {&R::Label144, &UnequalAngleTexts::iy0},
    {&R::Label130, &UnequalAngleTexts::A},   {&R::Label131, &UnequalAngleTexts::g},
};
// clang-format on

// What the rolled families hand back in the called mode: the list and its
// load-time row, described by the list's table.
struct Rolled {
    LockedFamily family;
    QListWidget* Form::*list;
    std::vector<std::string> (*names)();
    const char* loadRow;
    const char* prefix;
    ChosenPicture picture;
    const char* kind;
};
constexpr Rolled kRolled[] = {
    {LockedFamily::IBeam, &Form::List1, iBeamNames, "I20a", "工字钢：", ChosenPicture::IBeam, "工字钢"},
    {LockedFamily::Channel, &Form::List5, channelNames, " [ 20a ", "槽钢：", ChosenPicture::Channel, "槽钢"},
};

const Rolled& rolledOf(LockedFamily f) {
    return *std::find_if(std::begin(kRolled), std::end(kRolled),
                         [f](const Rolled& r) { return r.family == f; });
}

// Copies a family's texts into the labels they are bound to.
template <class Texts, std::size_t N>
void showTexts(const ResultLabels& rows, const Bound<Texts> (&bound)[N], const Texts& texts) {
    for (const Bound<Texts>& b : bound) (rows.*b.label)->setText(q(texts.*b.text));
}

const Page* pageOf(const QString& key) {
    for (const Page& p : kPages)
        if (key == QLatin1String(p.key)) return &p;
    return nullptr;
}

constexpr const char* kTubeTable = "Section_Tabel";

double parsed(const QLineEdit* e) {
    return num::leading(e->text().toStdString());
}

// The row of a stored table whose list text is `name`, or -1.
int rowNamed(const std::vector<std::string>& names, const char* name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void fill(QListWidget* list, const std::vector<std::string>& names) {
    for (const std::string& n : names) list->addItem(q(n));
}

}  // namespace

QString lockCaption(LockedFamily family) {
    for (const Lock& l : kLocks)
        if (l.family == family) return QString::fromUtf8(l.caption);
    return {};
}

SectionMain* callSectionWindow(Registry& registry, LockedFamily family, SectionReceiver* receiver) {
    auto* w = qobject_cast<SectionMain*>(registry.show(QStringLiteral("Section_Main")));
    if (!w) return nullptr;
    w->enterCalledMode(family, receiver);
    return w;
}

void releaseSectionWindow(Registry& registry) {
    auto* w = registry.find<SectionMain>(QStringLiteral("Section_Main"));
    if (!w) return;
    if (w->calledMode()) w->close();
}

SectionMain::SectionMain(Context& ctx, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), ui_(std::make_unique<Ui::Section_Main>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    buildRows();
    fillLists();
    requireResultLabels();
    // Enter chooses the command button that has the focus; from any other
    // control it chooses the compute button (keyPressEvent).
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);

    for (int i = 0; i < ui_->TabStrip1->count(); ++i)
        ui_->TabStrip1->tabBar()->setTabData(i, QString::fromUtf8(kPages[i].key));
    ui_->TabStrip2->tabBar()->setTabData(0, QStringLiteral("Symmetry"));
    ui_->TabStrip2->tabBar()->setTabData(1, QStringLiteral("UnSymmetry"));

    ui_->Picture1->setDrawing(symmetricH());
    ui_->Picture8->setDrawing(unsymmetricH());
    ui_->Picture3->setDrawing(lippedChannel());
    ui_->Picture12->setDrawing(lippedZ());
    ui_->Picture2->setDrawing(rolledIBeam());
    ui_->Picture7->setDrawing(rolledChannel());
    ui_->Picture4->setDrawing(equalAngle());
    ui_->Picture5->setDrawing(unequalAngle());
    ui_->Picture10->setDrawing(roundTube());
    ui_->Picture11->setDrawing(roundBar());
    ui_->Picture10->hide();
    ui_->Picture11->hide();
    ui_->Picture9->setDrawing(rectangularTube());
    ui_->Label24->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Load-time texts of the boxes.
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {ui_->Text1, "300"}, {ui_->Text2, "200"},  {ui_->Text3, "6"},    {ui_->Text4, "8"},
        {ui_->Text7, "200"}, {ui_->Text8, "8"},    {ui_->Text12, "160"}, {ui_->Text13, "60"},
        {ui_->Text14, "20"}, {ui_->Text15, "2.5"}, {ui_->Text16, "160"}, {ui_->Text17, "60"},
        {ui_->Text18, "20"}, {ui_->Text19, "2.5"}, {ui_->Text5, "89"},   {ui_->Text6, "2.5"},
        {ui_->Text9, "120"}, {ui_->Text10, "80"},  {ui_->Text11, "6"},
    };
    for (const auto& [box, text] : boxes) box->setText(QString::fromUtf8(text));
    rect_ = {parsed(ui_->Text9), parsed(ui_->Text10), num::single(parsed(ui_->Text11))};
    // The tube page opens showing the values of its load-time sizes.
    lastRectTube_ = rectTube(rect_).texts;

    setSymmetric(true);
    rows_.Label16->setText(QString());
    setEqualAngles(true);
    setTube(true, false);
    showFrame(ui_->Frame1);
    ui_->Label106->hide();
    setForeground(ui_->LabelRoundNote, QColor(200, 0, 0));
    ui_->LabelRoundNote->hide();

    addStatusBar(this, QStringLiteral("04-04-02 Edition    "));
    wire();

    // Every page takes the room of the largest one, so switching pages never
    // changes the window's size.
    QSize room;
    for (const Page& p : kPages) room = room.expandedTo(p.frame(*ui_)->sizeHint());
    ui_->FrameHost->setMinimumSize(room);
    adjustSize();
    settleOnScreen(this, sizeHint());
}

SectionMain::~SectionMain() = default;

void SectionMain::buildRows() {
    rows_ = buildResultRows(*ui_);
    // The two links under the physical properties of the welded H page.
    auto* grid = qobject_cast<QGridLayout*>(ui_->Frame4->layout());
    const std::pair<const char*, const char*> links[] = {{"Label118", "查看热轧H型钢、剖分T型钢规格>>"},
                                                         {"Label117", "查看高频H型钢规格>>"}};
    for (const auto& [name, text] : links) {
        auto* link = new ClickLabel(ui_->Frame4);
        link->setObjectName(QString::fromUtf8(name));
        link->setText(QString::fromUtf8(text));
        link->setCursor(Qt::PointingHandCursor);
        setForeground(link, QColor(0, 0, 160));
        link->installEventFilter(this);
        grid->addWidget(link, grid->rowCount(), 0, 1, 3);
        (qstrcmp(name, "Label117") == 0 ? link117_ : link118_) = link;
    }
    ui_->Frame4->setMouseTracking(true);
    ui_->Frame4->installEventFilter(this);
    QFont larger = ui_->List5->font();
    larger.setPointSize(larger.pointSize() + 2);
    ui_->List5->setFont(larger);
    // The C and Z boxes sit in the gaps of their row captions.
    for (QWidget* row : {ui_->CRow, ui_->ZRow}) {
        auto* label = row->findChild<QLabel*>();
        QFont spaced = label->font();
        const QFontMetrics plain(spaced);
        // Widen every character so that the shortest gap (six blanks) takes a box.
        spaced.setLetterSpacing(QFont::AbsoluteSpacing,
                                std::max(0.0, 9.0 - plain.horizontalAdvance(QLatin1Char(' '))));
        label->setFont(spaced);
        label->adjustSize();
        const QFontMetrics fm(spaced);
        const QString text = label->text();
        QList<QLineEdit*> edits = row->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        std::sort(edits.begin(), edits.end(), [](QLineEdit* a, QLineEdit* b) {
            return a->objectName().mid(4).toInt() < b->objectName().mid(4).toInt();
        });
        int from = text.indexOf(QLatin1Char(' '));
        int x = 0;
        for (QLineEdit* edit : edits) {
            int to = from >= 0 ? text.indexOf(QLatin1Char('*'), from) : -1;
            const int left = from >= 0 ? fm.horizontalAdvance(text.left(from)) : x;
            const int right = to >= 0 ? fm.horizontalAdvance(text.left(to)) : left + 50;
            edit->setGeometry(left + 2, 0, right - left - 4, 24);
            x = right + fm.horizontalAdvance(QLatin1Char('*')) + 4;
            from = to >= 0 ? to + 1 : -1;
        }
        label->move(0, (24 - label->height()) / 2);
        row->setMinimumSize(x + 56, 26);
    }
}

void SectionMain::fillLists() {
    fill(ui_->List1, iBeamNames());
    fill(ui_->List2, coldCNames());
    fill(ui_->List3, equalAngleNames());
    fill(ui_->List4, unequalAngleNames());
    fill(ui_->List5, channelNames());
    fill(ui_->List6, coldZNames());
}

void SectionMain::wire() {
    auto tabKey = [](QTabWidget* tabs, int i) { return tabs->tabBar()->tabData(i).toString(); };
    // A click on a tab runs the switch even when the tab is already chosen;
    // keyboard changes of the tab arrive through currentChanged.
    connect(ui_->TabStrip1, &QTabWidget::tabBarClicked, this,
            [this, tabKey](int i) { switchPage(tabKey(ui_->TabStrip1, i)); });
    connect(ui_->TabStrip1, &QTabWidget::currentChanged, this,
            [this, tabKey](int i) { switchPage(tabKey(ui_->TabStrip1, i)); });
    auto symmetry = [this, tabKey](int i) {
        const QString key = tabKey(ui_->TabStrip2, i);
        if (key == QLatin1String("Symmetry")) setSymmetric(true);
        if (key == QLatin1String("UnSymmetry")) setSymmetric(false);
    };
    connect(ui_->TabStrip2, &QTabWidget::tabBarClicked, this, symmetry);
    connect(ui_->TabStrip2, &QTabWidget::currentChanged, this, symmetry);

    // While the bottom flange boxes are hidden they follow the top flange.
    connect(ui_->Text2, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (ui_->Text7->isHidden()) ui_->Text7->setText(t);
    });
    connect(ui_->Text4, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (ui_->Text8->isHidden()) ui_->Text8->setText(t);
    });
    connect(ui_->Text5, &QLineEdit::textChanged, this, &SectionMain::computeRound);
    connect(ui_->Text6, &QLineEdit::textChanged, this, &SectionMain::computeRound);
    connect(ui_->Text9, &NumEdit::valueChanged, this, [this](double v) { rect_.b1_mm = v; });
    connect(ui_->Text10, &NumEdit::valueChanged, this, [this](double v) { rect_.b2_mm = v; });
    connect(ui_->Text11, &NumEdit::valueChanged, this, [this](double v) { rect_.t_mm = num::single(v); });
    for (QLineEdit* box : {ui_->Text12, ui_->Text13, ui_->Text14, ui_->Text15, ui_->Text16, ui_->Text17,
                           ui_->Text18, ui_->Text19})
        box->installEventFilter(this);

    // Lists: choosing a row (a click, or a keyboard move that selects)
    // shows it. A list that merely takes the focus marks a current row
    // without selecting it, and that shows nothing.
    auto onRow = [this](QListWidget* list, auto show) {
        auto handler = [list, show] {
            const QList<QListWidgetItem*> chosen = list->selectedItems();
            if (!chosen.isEmpty()) show(list->row(chosen.first()));
        };
        connect(list, &QListWidget::itemClicked, this, handler);
        connect(list, &QListWidget::itemSelectionChanged, this, handler);
    };
    // A stored row is shown as it is; an index without a row changes nothing.
    onRow(ui_->List1, [this](int i) {
        if (const std::optional<IBeamTexts> row = iBeamTexts(i))
            showTexts(rows_, kIBeam, *(lastIBeam_ = row));
    });
    onRow(ui_->List5, [this](int i) {
        if (const std::optional<ChannelTexts> row = channelTexts(i))
            showTexts(rows_, kChannel, *(lastChannel_ = row));
    });
    onRow(ui_->List3, [this](int i) {
        if (const std::optional<EqualAngleTexts> row = equalAngleTexts(i))
            showTexts(rows_, kEqualAngle, *row);
    });
    onRow(ui_->List4, [this](int i) {
        if (const std::optional<UnequalAngleTexts> row = unequalAngleTexts(i))
            showTexts(rows_, kUnequalAngle, *row);
    });
    onRow(ui_->List2, [this](int i) {
        ui_->Command1->setEnabled(false);
        if (const ColdCResult row = coldCRow(i); row.ok) showTexts(rows_, kColdC, row.texts);
    });
    onRow(ui_->List6, [this](int i) {
        ui_->Command1->setEnabled(false);
        if (const ColdZResult row = coldZRow(i); row.ok) showTexts(rows_, kColdZ, row.texts);
    });

    connect(ui_->Option1, &QRadioButton::clicked, this, [this] { setEqualAngles(true); });
    connect(ui_->Option2, &QRadioButton::clicked, this, [this] { setEqualAngles(false); });
    connect(ui_->Option3, &QRadioButton::clicked, this, [this] { setTube(true, true); });
    connect(ui_->Option4, &QRadioButton::clicked, this, [this] { setTube(false, true); });

    connect(ui_->Command1, &QPushButton::clicked, this, &SectionMain::compute);
    setDialogKeys(this, ui_->Command1, ui_->Command2);
    connect(ui_->Command3, &QPushButton::clicked, this, &SectionMain::clearWeldedH);
    connect(ui_->Command4, &QPushButton::clicked, this, [this] { confirmAndPrint(ctx_.seam, this); });
    connect(ui_->Command2, &QPushButton::clicked, this, &SectionMain::exitWindow);
    connect(ui_->Command5, &QPushButton::clicked, this,
            [this] { ctx_.registry.show(QStringLiteral("Section_Tabel2")); });
    connect(ui_->Picture9, &SectionPicture::clicked, this,
            [this] { ctx_.registry.show(QString::fromUtf8(kTubeTable)); });
    connect(link117_, &ClickLabel::clicked, this,
            [this] { ctx_.registry.show(QStringLiteral("Section_Tabel3")); });
    connect(link118_, &ClickLabel::clicked, this,
            [this] { ctx_.registry.show(QStringLiteral("Section_热轧H型钢")); });
}

bool SectionMain::eventFilter(QObject* watched, QEvent* e) {
    const QColor face = QApplication::palette().color(QPalette::Button);
    if (watched == link117_ || watched == link118_) {
        auto* link = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::Enter) setBackground(link, kMidGrey);
        if (e->type() == QEvent::Leave) setBackground(link, face);
    } else if (watched == ui_->Frame4) {
        if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) {
            setBackground(link117_, face);
            setBackground(link118_, face);
        }
    } else if (e->type() == QEvent::FocusIn) {
        // Typing a C or Z size makes the compute button available again.
        ui_->Command1->setEnabled(true);
    }
    return QMainWindow::eventFilter(watched, e);
}

void SectionMain::showFrame(const QWidget* frame) {
    for (const Page& p : kPages) p.frame(*ui_)->setVisible(p.frame(*ui_) == frame);
}

void SectionMain::switchPage(const QString& key) {
    const Page* page = pageOf(key);
    if (!page) return;
    showFrame(page->frame(*ui_));
    ui_->Command1->setEnabled(page->computes);
    ui_->Command3->setEnabled(page->clears);
    if (page->family) family_ = *page->family;
    if (page->hidesTubeTable)
        if (QWidget* table = ctx_.registry.find(QString::fromUtf8(kTubeTable))) table->hide();
    if (key == QLatin1String("LSteel")) {
        // The drawing and the enabled list follow the angle kind the option
        // buttons show, so a row can never be read under the other kind's
        // captions.
        const bool equal = ui_->Option1->isChecked();
        ui_->Picture4->setVisible(equal);
        ui_->Picture5->setVisible(!equal);
        ui_->List3->setEnabled(equal);
        ui_->List4->setEnabled(!equal);
    }
}

void SectionMain::setSymmetric(bool symmetric) {
    symmetric_ = symmetric;
    ui_->Picture1->setVisible(symmetric);
    ui_->Picture8->setVisible(!symmetric);
    for (QWidget* w : {static_cast<QWidget*>(ui_->Label1), static_cast<QWidget*>(ui_->Label14),
                       static_cast<QWidget*>(ui_->Text7), static_cast<QWidget*>(ui_->Text8)})
        w->setVisible(!symmetric);
    Label* label17 = rows_.Label17;
    Label* label16 = rows_.Label16;
    // The captions of Wx, Wxmin, Sx and Sxmin, symmetric and unsymmetric.
    struct Caption {
        Label* ResultLabels::*label;
        const char* symmetric;
        const char* unsymmetric;
    };
    static constexpr Caption kCaptions[] = {
        {&R::Label18, "   Wx：", "Wxmax："},
        {&R::Label19, "----", "Wxmin："},
        {&R::Label21, "   Sx：", "Sxmax："},
        {&R::Label22, "----", "Sxmin："},
    };
    for (const Caption& c : kCaptions)
        (rows_.*c.label)->setText(QString::fromUtf8(symmetric ? c.symmetric : c.unsymmetric));
    if (symmetric) {
        ui_->Label23->setText(QStringLiteral("H   h*b*tw*t(mm)"));
        ui_->Text7->setText(ui_->Text2->text());
        ui_->Text8->setText(ui_->Text4->text());
        label17->setText(QStringLiteral("--"));
        label16->setText(QStringLiteral("--"));
    } else {
        ui_->Label23->setText(QStringLiteral("H   h*b1*(b2)*tw*t1*(t2)(mm)"));
        ui_->Text7->setText(QStringLiteral("150"));
        ui_->Text8->setText(QStringLiteral("10"));
        label17->setText(lastWxmin_);
        label16->setText(QStringLiteral("0"));
    }
    label17->setEnabled(!symmetric);
    label16->setEnabled(!symmetric);
}

void SectionMain::setEqualAngles(bool equal) {
    ui_->Picture4->setVisible(equal);
    ui_->Picture5->setVisible(!equal);
    ui_->List3->setEnabled(equal);
    ui_->List4->setEnabled(!equal);
    // Captions and the value labels of rows the kind does not have.
    struct Caption {
        Label* ResultLabels::*label;
        const char* equal;
        const char* unequal;
    };
    static constexpr Caption kCaptions[] = {
        {&R::Cap_Label138, "重心距 z0：", "重心距 zx："}, {&R::Cap_Label139, "      -----", "重心距 zy："},
        {&R::Cap_Label141, "      -----", "       Iy："}, {&R::Label135, "      -----", "       iy："},
        {&R::Label156, "     Wxmax：", "     -----"},     {&R::Label158, "     Wxmin：", "     -----"},
        {&R::Label178, "       ix0：", "     -----"},
    };
    for (const Caption& c : kCaptions)
        (rows_.*c.label)->setText(QString::fromUtf8(equal ? c.equal : c.unequal));
    using Dashed = std::array<Label * ResultLabels::*, 3>;
    static constexpr Dashed kUnequalOnly = {&R::Label139, &R::Label141, &R::Label143};
    static constexpr Dashed kEqualOnly = {&R::Label157, &R::Label159, &R::Label179};
    for (Label* ResultLabels::*label : equal ? kUnequalOnly : kEqualOnly)
        (rows_.*label)->setText(QStringLiteral("--"));
}

void SectionMain::setTube(bool tube, bool recompute) {
    const bool kindChanged = tube != tube_;
    tube_ = tube;
    ui_->Picture6->setDrawing(tube ? ui_->Picture10->drawing() : ui_->Picture11->drawing());
    ui_->Label163->setText(tube ? QStringLiteral("壁厚 t：") : QStringLiteral("   ---："));
    ui_->Text6->setEnabled(tube);
    setBackground(ui_->Text6, tube ? QColor(Qt::white) : kMidGrey);
    const QString wall = ui_->Text6->text();
    {
        // The wall box is rewritten without its change handling; the page is
        // recomputed once below when the kind or the wall changed, also when
        // the text stayed (a tube with a wall of "0" switched to a bar still
        // shows the bar). Choosing the kind already chosen computes nothing,
        // so the load-time values stay until a box changes.
        const QSignalBlocker quiet(ui_->Text6);
        if (!tube)
            ui_->Text6->setText(QStringLiteral("0"));
        else if (ui_->Text6->text() == QLatin1String("0"))
            ui_->Text6->setText(QStringLiteral("2.5"));
    }
    if (recompute && (kindChanged || ui_->Text6->text() != wall)) computeRound();
}

void SectionMain::compute() {
    // Every computation answers with its texts, and with a message when the
    // sizes lie outside it (its texts are then empty).
    auto showComputed = [this](const auto& bound, const auto& r) {
        showTexts(rows_, bound, r.texts);
        if (!r.ok) refuse(r.message, r.outOfRange);
    };
    switch (family_) {
        case Family::WeldedH: {
            const WeldedHResult r =
                weldedH({parsed(ui_->Text1), parsed(ui_->Text2), parsed(ui_->Text7), parsed(ui_->Text3),
                         parsed(ui_->Text4), parsed(ui_->Text8), symmetric_});
            lastWxmin_ = r.ok ? q(r.WxminText) : QStringLiteral("0");
            lastWeldedH_ = r.texts;
            showComputed(kWeldedH, r);
            break;
        }
        case Family::RectTube: {
            const RectTubeResult r = rectTube(rect_);
            lastRectTube_ = r.texts;
            showComputed(kRectTube, r);
            break;
        }
        case Family::ColdC:
            showComputed(kColdC, coldC({parsed(ui_->Text12), parsed(ui_->Text13), parsed(ui_->Text14),
                                        parsed(ui_->Text15)}));
            break;
        case Family::ColdZ:
            showComputed(kColdZ, coldZ({parsed(ui_->Text16), parsed(ui_->Text17), parsed(ui_->Text18),
                                        parsed(ui_->Text19)}));
            break;
    }
}

void SectionMain::computeRound() {
    const RoundResult r = roundSection({parsed(ui_->Text5), parsed(ui_->Text6), tube_});
    showTexts(rows_, kRound, r.texts);
    // The page computes while the user types, so a size it cannot take is
    // named on the page instead of in a message box.
    ui_->LabelRoundNote->setText(q(r.message));
    ui_->LabelRoundNote->setVisible(!r.ok);
}

void SectionMain::refuse(const std::string& message, bool outOfRange) {
    // Sizes that overflow the arithmetic are refused as every tool refuses
    // them, with the stop icon; the page's own objections keep theirs.
    ctx_.seam.inform(this, q(message), QStringLiteral("截面特性"),
                     outOfRange ? Icon::Stop : Icon::Exclamation);
}

// Every label a family's texts are bound to must have been made by the
// result rows: a missing one is a fault of the program, stopped when the
// window loads, never a value silently lost when it is shown.
void SectionMain::requireResultLabels() {
    auto require = [this](const auto& bound) {
        for (const auto& b : bound)
            if (!(rows_.*b.label)) qFatal("Section_Main: a bound result label has no row");
    };
    require(kWeldedH);
    require(kColdC);
    require(kColdZ);
    require(kRound);
    require(kRectTube);
    require(kIBeam);
    require(kChannel);
    require(kEqualAngle);
    require(kUnequalAngle);
}

void SectionMain::clearWeldedH() {
    lastWeldedH_ = {};
    for (QLineEdit* box : {ui_->Text1, ui_->Text2, ui_->Text3, ui_->Text4}) box->clear();
    for (Label* label : {rows_.Label3, rows_.Label4, rows_.Label5, rows_.Label6, rows_.Label7, rows_.Label8,
                         rows_.Label9, rows_.Label10, rows_.Label20})
        label->clear();
}

void SectionMain::enterCalledMode(LockedFamily family, SectionReceiver* receiver) {
    const Lock& l = *std::find_if(std::begin(kLocks), std::end(kLocks),
                                  [family](const Lock& k) { return k.family == family; });
    receiver_ = receiver;
    receiverAlive_ = dynamic_cast<QObject*>(receiver);
    receiverIsObject_ = receiverAlive_ != nullptr;
    calledMode_ = family;
    ui_->Label106->setText(QString::fromUtf8(l.caption));
    const Page* page = pageOf(QString::fromUtf8(l.key));
    showFrame(page->frame(*ui_));
    if (page->family) family_ = *page->family;
    if (QWidget* table = ctx_.registry.find(QString::fromUtf8(kTubeTable))) table->hide();
    {
        // The locked tab strip shows the family's tab; choosing it here runs
        // no page switch, so the buttons keep their state.
        const QSignalBlocker quiet(ui_->TabStrip1);
        ui_->TabStrip1->setCurrentIndex(static_cast<int>(page - kPages));
    }
    ui_->Label106->show();
    ui_->TabStrip1->setEnabled(false);
}

void SectionMain::exitWindow() {
    if (calledMode_) handBack();
    close();
}

void SectionMain::handBack() {
    // A receiver that was a window and is gone takes nothing.
    const bool alive = receiver_ && (receiverAlive_ || !receiverIsObject_);
    const LockedFamily family = *calledMode_;
    ChosenSection s;
    switch (family) {
        case LockedFamily::WeldedH: {
            const QString sizes = symmetric_ ? ui_->Text1->text() + "*" + ui_->Text2->text() + "*" +
                                                   ui_->Text3->text() + "*" + ui_->Text4->text()
                                             : ui_->Text1->text() + "*" + ui_->Text2->text() + "(" +
                                                   ui_->Text7->text() + ")" + "*" + ui_->Text3->text() + "*" +
                                                   ui_->Text4->text() + "(" + ui_->Text8->text() + ")";
            s = {QStringLiteral("H型钢：") + sizes,
                 symmetric_ ? ChosenPicture::SymmetricH : ChosenPicture::UnsymmetricH,
                 symmetric_ ? QStringLiteral("对称H型钢") : QStringLiteral("不对称H型钢"),
                 ui_->Text3->text(),
                 ui_->Text4->text(),
                 q(lastWeldedH_.Ix),
                 q(lastWeldedH_.Wxmax),
                 q(lastWeldedH_.Smax),
                 q(lastWeldedH_.g)};
            break;
        }
        case LockedFamily::IBeam:
        case LockedFamily::Channel: {
            // A rolled section is handed back as its list row shows it; with no
            // row chosen, the row the page showed at load is chosen first.
            const Rolled& r = rolledOf(family);
            QListWidget* list = ui_.get()->*r.list;
            if (list->selectedItems().isEmpty()) list->setCurrentRow(rowNamed(r.names(), r.loadRow));
            // The row's name from the table, not from the list's text.
            const QList<QListWidgetItem*> chosen = list->selectedItems();
            const std::vector<std::string> names = r.names();
            const int index = chosen.isEmpty() ? -1 : list->row(chosen.first());
            const QString row =
                index >= 0 && index < static_cast<int>(names.size()) ? q(names[size_t(index)]) : QString();
            // The values the family's page last showed for a row.
            auto handed = [&](const auto& shown) {
                ChosenSection c{QString::fromUtf8(r.prefix) + row,
                                r.picture,
                                QString::fromUtf8(r.kind),
                                {},
                                {},
                                {},
                                {},
                                {},
                                {}};
                if (shown) {
                    c.web = q(shown->d);
                    c.flange = q(shown->t);
                    c.ix = q(shown->Ix);
                    c.wx = q(shown->Wx);
                    c.sx = q(shown->Sx);
                    c.weight = q(shown->g);
                }
                return c;
            };
            s = family == LockedFamily::IBeam ? handed(lastIBeam_) : handed(lastChannel_);
            break;
        }
        case LockedFamily::RectTube: {
            // A text comparison: 80 and 80.0 name an unequal-sided tube.
            const bool unequal = ui_->Text10->text() != ui_->Text9->text();
            s = {QStringLiteral("矩形管：□") + ui_->Text9->text() + "*" + ui_->Text10->text() + "*" +
                     ui_->Text11->text(),
                 unequal ? ChosenPicture::RectangularTube : ChosenPicture::SquareTube,
                 unequal ? QStringLiteral("不等边矩形管") : QStringLiteral("等边矩形管"),
                 ui_->Text11->text(),
                 ui_->Text11->text(),
                 q(lastRectTube_.Ix),
                 q(lastRectTube_.Wx),
                 q(lastRectTube_.Sx),
                 q(lastRectTube_.g)};
            break;
        }
    }
    if (alive) receiver_->receiveSection(s);
}

}  // namespace vardel::section
