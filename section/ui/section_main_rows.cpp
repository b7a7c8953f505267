// The result rows of Section_Main's pages, as data: each row is a caption, a
// light-grey value label and a unit, laid out in the grid of its frame. A row
// without a value label is a heading. `initial` is the caption the value
// label shows when the window loads.
#include "section/ui/section_main_rows.h"

#include <QGridLayout>
#include <QLabel>

#include <map>
#include <string_view>

#include "shell/widgets.h"

namespace vardel::section {

namespace {

struct Row {
    const char* frame;
    int block;                // side-by-side column of rows within the frame
    const char* captionName;  // objectName of the caption label, when it has one
    const char* caption;
    const char* value;  // objectName of the value label; nullptr for a heading
    const char* unit;
    const char* tip;
    const char* initial;
};

// clang-format off
constexpr Row kRows[] = {
    // Welded H: geometric properties (captions of Label18/19/21/22 follow the symmetry).
    {"Frame2", 0, nullptr,   "Ix：",    "Label5",  "cm4",  "绕3轴截面惯性矩", ""},
    {"Frame2", 0, nullptr,   "Iy：",    "Label6",  "cm4",  "绕2轴截面惯性矩", ""},
    {"Frame2", 0, "Label18", "   Wx：", "Label7",  "cm3",  "绕3轴截面抵抗矩", ""},
    {"Frame2", 0, "Label19", "----",    "Label17", "cm3",  nullptr,           "--"},
    {"Frame2", 0, nullptr,   "Wy：",    "Label8",  "cm3",  nullptr,           ""},
    {"Frame2", 1, nullptr,   "ix：",    "Label9",  "cm",   "绕3轴回转半径",   ""},
    {"Frame2", 1, nullptr,   "iy：",    "Label10", "cm",   "绕轴回转半径",    ""},
    {"Frame2", 1, "Label21", "   Sx：", "Label20", "cm3",  "半截面面积矩",    ""},
    {"Frame2", 1, "Label22", "----",    "Label16", "cm3",  nullptr,           ""},
    // Welded H: physical properties.
    {"Frame4", 0, nullptr, "截面面积：",   "Label3",  "cm2",  "截面面积", ""},
    {"Frame4", 0, nullptr, "单位重量：",   "Label4",  "kg/m", "单位重量", ""},
    {"Frame4", 0, nullptr, "每米表面积：", "Label35", "m2/m", nullptr,    ""},

    // Cold-formed C (load: the stored row C160*60*20*2.5).
    {"Frame11", 0, nullptr, "截面尺寸：", nullptr,    nullptr, nullptr, nullptr},
    {"Frame11", 0, nullptr, "h：",        "Label83",  "mm",   nullptr, " 160"},
    {"Frame11", 0, nullptr, "b：",        "Label85",  "mm",   nullptr, " 60"},
    {"Frame11", 0, nullptr, "c：",        "Label87",  "mm",   nullptr, " 20"},
    {"Frame11", 0, nullptr, "t：",        "Label89",  "mm",   nullptr, " 2.5"},
    {"Frame11", 0, nullptr, "x0：",       "Label122", "cm",   nullptr, " 1.85"},
    {"Frame11", 0, nullptr, "截面面积：", "Label92",  "cm2",  nullptr, " 7.48"},
    {"Frame11", 0, nullptr, "单位重量：", "Label93",  "kg/m", nullptr, " 5.87"},
    {"Frame11", 1, nullptr, "X-X轴",      nullptr,    nullptr, nullptr, nullptr},
    {"Frame11", 1, nullptr, "Ix：",       "Label101", "cm4",  nullptr, " 288.13"},
    {"Frame11", 1, nullptr, "Wx：",       "Label102", "cm3",  nullptr, " 36.02"},
    {"Frame11", 1, nullptr, "ix：",       "Label103", "cm",   nullptr, " 6.21"},
    {"Frame11", 1, nullptr, "Y-Y轴",      nullptr,    nullptr, nullptr, nullptr},
    {"Frame11", 1, nullptr, "Iy：",       "Label112", "cm4",  nullptr, " 35.96"},
    {"Frame11", 1, nullptr, "Wymax：",    "Label113", "cm3",  nullptr, " 19.47"},
    {"Frame11", 1, nullptr, "Wymin：",    "Label114", "cm3",  nullptr, " 8.66"},
    {"Frame11", 1, nullptr, "iy：",       "Label115", "cm",   nullptr, " 2.19"},

    // Cold-formed Z (load: the stored row Z160*60*20*2.5).
    {"Frame23", 0, nullptr, "截面尺寸：", nullptr,   nullptr,  nullptr, nullptr},
    {"Frame23", 0, nullptr, "h：",        "Label52", "mm",     nullptr, " 160"},
    {"Frame23", 0, nullptr, "b：",        "Label51", "mm",     nullptr, " 60"},
    {"Frame23", 0, nullptr, "c：",        "Label50", "mm",     nullptr, " 20"},
    {"Frame23", 0, nullptr, "t：",        "Label13", "mm",     nullptr, " 2.5"},
    {"Frame23", 0, nullptr, "θ：",        "Label88", "（°）",  nullptr, " 22.128"},
    {"Frame23", 0, nullptr, "截面面积：", "Label2",  "cm2",    nullptr, " 7.676"},
    {"Frame23", 0, nullptr, "单位重量：", "Label11", "kg/m",   nullptr, " 6.025"},
    {"Frame23", 1, nullptr, "X1-X1、Y1-Y1轴", nullptr, nullptr, nullptr, nullptr},
    {"Frame23", 1, nullptr, "Ix1：",      "Label53", "cm4",    nullptr, " 303.09"},
    {"Frame23", 1, nullptr, "Wx1：",      "Label54", "cm3",    nullptr, " 37.886"},
    {"Frame23", 1, nullptr, "ix1：",      "Label64", "cm",     nullptr, " 6.284"},
    {"Frame23", 1, nullptr, "Iy1：",      "Label90", "cm4",    nullptr, " 73.935"},
    {"Frame23", 1, nullptr, "Wy1：",      "Label91", "cm3",    nullptr, " 10.143"},
    {"Frame23", 1, nullptr, "iy1：",      "Label96", "cm",     nullptr, " 3.104"},
    {"Frame23", 2, nullptr, "X-X、Y-Y轴（主轴）", nullptr, nullptr, nullptr, nullptr},
    {"Frame23", 2, nullptr, "Ix：",       "Label70", "cm4",    nullptr, " 348.487"},
    {"Frame23", 2, nullptr, "Wx1：",      "Label82", "cm3",    nullptr, " 50.132"},
    {"Frame23", 2, nullptr, "Wx2：",      "Label84", "cm3",    nullptr, " 36.445"},
    {"Frame23", 2, nullptr, "ix：",       "Label86", "cm",     nullptr, " 6.738"},
    {"Frame23", 2, nullptr, "Iy：",       "Label97", "cm4",    nullptr, " 28.537"},
    {"Frame23", 2, nullptr, "Wy1：",      "Label98", "cm3",    nullptr, " 9.834"},
    {"Frame23", 2, nullptr, "Wy2：",      "Label100", "cm3",   nullptr, " 11.775"},
    {"Frame23", 2, nullptr, "iy：",       "Label105", "cm",    nullptr, " 1.928"},

    // Hot-rolled I-beam (load: row I20a).
    {"Frame5Geometry", 0, nullptr, "h：", "Label37", "mm", nullptr, " 200"},
    {"Frame5Geometry", 0, nullptr, "b：", "Label80", "mm", nullptr, " 100"},
    {"Frame5Geometry", 0, nullptr, "d：", "Label81", "mm", nullptr, " 7"},
    {"Frame5Geometry", 1, nullptr, "t：", "Label43", "mm", nullptr, " 11.4"},
    {"Frame5Geometry", 1, nullptr, "R：", "Label45", "mm", nullptr, " 9"},
    {"Frame5X", 0, nullptr, "Ix：",    "Label61",  "cm4", nullptr, " 2370"},
    {"Frame5X", 0, nullptr, "Wx：",    "Label62",  "cm3", nullptr, " 237"},
    {"Frame5X", 0, nullptr, "ix：",    "Label65",  "cm",  nullptr, " 8.15"},
    {"Frame5X", 1, nullptr, "Ix/Sx：", "Label66",  "cm",  nullptr, " 17.2"},
    {"Frame5X", 1, nullptr, "Sx：",    "Label107", "cm3", nullptr, " 136.1"},
    {"Frame5Y", 0, nullptr, "Iy：", "Label74", "cm4", nullptr, " 158"},
    {"Frame5Y", 0, nullptr, "Wy：", "Label75", "cm3", nullptr, " 31.5"},
    {"Frame5Y", 1, nullptr, "iy：", "Label76", "cm",  nullptr, " 2.12"},
    {"Frame5Other", 0, nullptr, "截面面积：", "Label47", "cm2",  nullptr, " 35.5"},
    {"Frame5Other", 1, nullptr, "单位重量：", "Label49", "kg/m", nullptr, " 27.9"},

    // Hot-rolled channel (load: row [ 20a, with the web thickness as printed).
    {"Frame18Geometry", 0, nullptr, "h：", "Label182", "mm", nullptr, "200"},
    {"Frame18Geometry", 0, nullptr, "t：", "Label183", "mm", nullptr, "11"},
    {"Frame18Geometry", 0, nullptr, "b：", "Label184", "mm", nullptr, "73"},
    {"Frame18Geometry", 1, nullptr, "R：", "Label185", "mm", nullptr, "11"},
    {"Frame18Geometry", 1, nullptr, "d：", "Label186", "mm", nullptr, "7.0"},
    {"Frame18X", 0, nullptr, "Ix：", "Label187", "cm4", nullptr, "1780"},
    {"Frame18X", 0, nullptr, "Wx：", "Label188", "cm3", nullptr, "178"},
    {"Frame18X", 1, nullptr, "ix：", "Label189", "cm",  nullptr, "7.86"},
    {"Frame18X", 1, nullptr, "Sx：", "Label108", "cm3", nullptr, "104.7"},
    {"Frame18Y", 0, nullptr, "Iy：", "Label191", "cm4", nullptr, "128"},
    {"Frame18Y", 0, nullptr, "Wy：", "Label192", "cm3", nullptr, "24.2"},
    {"Frame18Y", 1, nullptr, "iy：", "Label193", "cm",  nullptr, "2.11"},
    {"Frame18Other", 0, nullptr, "Iy1：",       "Label198", "cm4",  nullptr, "244"},
    {"Frame18Other", 0, nullptr, "z0：",        "Label200", "cm",   nullptr, "2.01"},
    {"Frame18Other", 1, nullptr, "截面面积：",  "Label194", "cm2",  nullptr, "28.8"},
    {"Frame18Other", 1, nullptr, "单位重量：",  "Label195", "kg/M", nullptr, "22.6"},

    // Angles (captions of the rows that change with the kind are set by it).
    {"Frame13", 0, nullptr,        "圆角    R：",   "Label137", "mm",   nullptr, "--"},
    {"Frame13", 0, "Cap_Label138", "重心距 z0：",   "Label138", "mm",   nullptr, "--"},
    {"Frame13", 0, "Cap_Label139", "      -----",   "Label139", "mm",   nullptr, "--"},
    {"Frame13", 0, nullptr,        "惯性矩 Ix：",   "Label140", "cm4",  nullptr, "--"},
    {"Frame13", 0, "Cap_Label141", "      -----",   "Label141", "cm4",  nullptr, "--"},
    {"Frame13", 0, nullptr,        "截面抵抗矩",    nullptr,    nullptr, nullptr, nullptr},
    {"Frame13", 0, "Label156",     "     Wxmax：",  "Label157", "cm3",  nullptr, "--"},
    {"Frame13", 0, "Label158",     "     Wxmin：",  "Label159", "cm3",  nullptr, "--"},
    {"Frame13", 0, nullptr,        "回转半径 ix：", "Label142", "cm",   nullptr, "--"},
    {"Frame13", 0, "Label178",     "       ix0：",  "Label179", "cm",   nullptr, "--"},
    {"Frame13", 0, "Label135",     "      -----",   "Label143", "cm",   nullptr, "--"},
    {"Frame13", 0, nullptr,        "       iy0：",  "Label144", "cm",   nullptr, "--"},
    {"Frame13", 0, nullptr,        "截面积 A：",    "Label130", "cm2",  nullptr, "--"},
    {"Frame13", 0, nullptr,        "单位重量 g：",  "Label131", "kg/m", nullptr, "--"},

    // Round tube or bar (load: the tube 89 x 2.5 as the window first shows it).
    {"Frame17", 0, nullptr, "轴惯性矩Ix：",   "Label174", "cm4",  nullptr, "63.593"},
    {"Frame17", 0, nullptr, "        ix：",   "Label175", "cm",   nullptr, "3.059"},
    {"Frame17", 0, nullptr, "极惯性矩Ip：",   "Label94",  "cm4",  nullptr, "127.186"},
    {"Frame17", 0, nullptr, "抗扭系数Wt：",   "Label95",  "cm3",  nullptr, "28.581"},
    {"Frame17", 0, nullptr, "截面面积 A：",   "Label168", "cm2",  nullptr, "6.793"},
    {"Frame17", 0, nullptr, "单位重量 g：",   "Label169", "kg/m", nullptr, "5.332"},
    {"Frame17", 0, nullptr, "每米外表面积：", "Label111", "m2/m", nullptr, ".28"},

    // Rectangular tube (load: 120 x 80 x 6).
    {"Frame21", 0, nullptr, "X-X 轴：",       nullptr,    nullptr, nullptr, nullptr},
    {"Frame21", 0, nullptr, "Ix：",           "Label26",  "cm4",  nullptr, "438.16"},
    {"Frame21", 0, nullptr, "Wx：",           "Label27",  "cm3",  nullptr, "73.03"},
    {"Frame21", 0, nullptr, "ix：",           "Label28",  "cm",   nullptr, "4.41"},
    {"Frame21", 0, nullptr, "Sx：",           "Label109", "cm3",  nullptr, "44.86"},
    {"Frame21", 0, nullptr, "截面面积：",     "Label33",  "cm2",  nullptr, "22.56"},
    {"Frame21", 0, nullptr, "单位重量：",     "Label34",  "kg/m", nullptr, "17.71"},
    {"Frame21", 1, nullptr, "Y-Y 轴：",       nullptr,    nullptr, nullptr, nullptr},
    {"Frame21", 1, nullptr, "Iy：",           "Label30",  "cm4",  nullptr, "229.01"},
    {"Frame21", 1, nullptr, "Wy：",           "Label31",  "cm3",  nullptr, "57.25"},
    {"Frame21", 1, nullptr, "iy：",           "Label32",  "cm",   nullptr, "3.18"},
    {"Frame21", 1, nullptr, "Sy：",           "Label110", "cm3",  nullptr, "33.58"},
    {"Frame21", 1, nullptr, "每米外表面积：", "Label116", "m2/m", nullptr, "0.4"},
};
// clang-format on

QLabel* caption(QWidget* parent, const Row& row) {
    auto* l = new Label(QString::fromUtf8(row.caption), parent);
    l->setObjectName(row.captionName ? QString::fromUtf8(row.captionName)
                                     : QStringLiteral("Cap_%1").arg(QString::fromUtf8(row.value)));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* valueLabel(QWidget* parent, const Row& row) {
    auto* l = new Label(QString::fromUtf8(row.initial), parent);
    l->setObjectName(QString::fromUtf8(row.value));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBackground(l, kLightGrey);
    shapeValueBox(l);
    if (row.tip) l->setToolTip(QString::fromUtf8(row.tip));
    return l;
}

}  // namespace

void buildResultRows(QWidget* window) {
    std::map<std::pair<QGridLayout*, int>, int> next;  // next free grid row per frame block
    // Rows come frame by frame: each frame is looked up in the window once.
    std::map<std::string_view, QWidget*> frames;
    for (const Row& row : kRows) {
        auto found = frames.find(row.frame);
        if (found == frames.end())
            found =
                frames.emplace(row.frame, window->findChild<QWidget*>(QString::fromUtf8(row.frame))).first;
        QWidget* frame = found->second;
        auto* grid = frame ? qobject_cast<QGridLayout*>(frame->layout()) : nullptr;
        if (!grid) continue;
        int& r = next[{grid, row.block}];
        const int col = row.block * 3;
        if (!row.value) {
            auto* heading = new Label(QString::fromUtf8(row.caption), frame);
            heading->setObjectName(
                QStringLiteral("Head_%1_%2_%3").arg(QString::fromUtf8(row.frame)).arg(row.block).arg(r));
            QFont f = heading->font();
            f.setBold(true);
            heading->setFont(f);
            grid->addWidget(heading, r++, col, 1, 3);
            continue;
        }
        grid->addWidget(caption(frame, row), r, col);
        grid->addWidget(valueLabel(frame, row), r, col + 1);
        auto* unit = new Label(QString::fromUtf8(row.unit), frame);
        unit->setObjectName(QStringLiteral("Unit_%1").arg(QString::fromUtf8(row.value)));
        grid->addWidget(unit, r++, col + 2);
    }
}

}  // namespace vardel::section
