// The result rows of Section_Main's pages, as data: each row is a caption, a
// light-grey value label and a unit, laid out in the grid of its frame. A row
// without a value label is a heading. `initial` is the caption the value
// label shows when the window loads.
#include "section/ui/section_main_rows.h"

#include "shell/widgets.h"
#include "ui_Section_Main.h"

#include <QGridLayout>

#include <map>

namespace vardel::section {

namespace {

using Form = Ui::Section_Main;
using R = ResultLabels;

// The frame a member of the form holds, whether a group box or a plain widget.
template <auto member>
QWidget* frameOf(const Form& f) {
    return f.*member;
}

// One entry of kRows, read only by buildResultRows. A heading row sets just frame, block and
// caption; every other pointer it leaves null is either read only on the value path or checked
// before use.
struct Row {
    // kRows is constexpr, so it cannot hold the widgets of a form instance; each row holds a
    // lookup function that buildResultRows calls with the form it is given.
    QWidget* (*frame)(const Form&);
    // Block n occupies grid columns 3n to 3n+2: caption, value and unit. Each (grid, block) pair
    // keeps its own row count, so the blocks of one frame fill downward independently. For
    // example, Frame23's block 2 starts again at row 0 in columns 6 to 8.
    int block;                    // side-by-side column of rows within the frame
    // When set, buildResultRows stores the created caption label into this member of ResultLabels.
    // Captions of other rows are still created and added to the grid, but no pointer to them is
    // kept.
    Label* ResultLabels::*named;  // a caption the window changes, or nullptr
    // A null name makes caption() derive one. Label5's caption becomes "Cap_Label5". Rows with an
    // explicit name either use their own label name (Label18) or spell out the derived form
    // (Cap_Label138).
    const char* captionName;      // its objectName (others are "Cap_" + the value's)
    // Raw UTF-8 text, converted with QString::fromUtf8. For a heading row it is the heading text
    // itself.
    const char* caption;
    // A null value sends the row down the heading path. There it becomes one bold label spanning
    // three columns, and valueName, unit, tip and initial are never read.
    Label* ResultLabels::*value;  // nullptr for a heading
    // Also gives the unit label its name, "Unit_" followed by this text. It and the caption's name
    // are therefore unique only as long as each valueName appears once in kRows.
    const char* valueName;        // the value label's objectName
    const char* unit;
    // Optional tool tip for the value label. A null tip leaves the label without one; only some
    // welded H rows carry a tip.
    const char* tip;
    // Shown unchanged, leading spaces included, until the window writes a computed or table value
    // over it.
    const char* initial;
};

// clang-format off
constexpr Row kRows[] = {
    // Welded H: geometric properties (captions of Label18/19/21/22 follow the symmetry).
    {frameOf<&Form::Frame2>, 0, nullptr, nullptr, "Ix：", &R::Label5, "Label5", "cm4", "绕3轴截面惯性矩", ""},
    {frameOf<&Form::Frame2>, 0, nullptr, nullptr, "Iy：", &R::Label6, "Label6", "cm4", "绕2轴截面惯性矩", ""},
    {frameOf<&Form::Frame2>, 0, &R::Label18, "Label18", "   Wx：", &R::Label7, "Label7", "cm3", "绕3轴截面抵抗矩", ""},
    {frameOf<&Form::Frame2>, 0, &R::Label19, "Label19", "----", &R::Label17, "Label17", "cm3", nullptr, "--"},
    {frameOf<&Form::Frame2>, 0, nullptr, nullptr, "Wy：", &R::Label8, "Label8", "cm3", nullptr, ""},
    {frameOf<&Form::Frame2>, 1, nullptr, nullptr, "ix：", &R::Label9, "Label9", "cm", "绕3轴回转半径", ""},
    {frameOf<&Form::Frame2>, 1, nullptr, nullptr, "iy：", &R::Label10, "Label10", "cm", "绕轴回转半径", ""},
    {frameOf<&Form::Frame2>, 1, &R::Label21, "Label21", "   Sx：", &R::Label20, "Label20", "cm3", "半截面面积矩", ""},
    {frameOf<&Form::Frame2>, 1, &R::Label22, "Label22", "----", &R::Label16, "Label16", "cm3", nullptr, ""},
    // Welded H: physical properties.
    {frameOf<&Form::Frame4>, 0, nullptr, nullptr, "截面面积：", &R::Label3, "Label3", "cm2", "截面面积", ""},
    {frameOf<&Form::Frame4>, 0, nullptr, nullptr, "单位重量：", &R::Label4, "Label4", "kg/m", "单位重量", ""},
    {frameOf<&Form::Frame4>, 0, nullptr, nullptr, "每米表面积：", &R::Label35, "Label35", "m2/m", nullptr, ""},

    // Cold-formed C (load: the stored row C160*60*20*2.5).
    {frameOf<&Form::Frame11>, 0, nullptr, nullptr, "截面尺寸：", nullptr, nullptr, nullptr, nullptr, nullptr},
    {frameOf<&Form::Frame11>, 0, nullptr, nullptr, "h：", &R::Label83, "Label83", "mm", nullptr, " 160"},
    {frameOf<&Form::Frame11>, 0, nullptr, nullptr, "b：", &R::Label85, "Label85", "mm", nullptr, " 60"},
    {frameOf<&Form::Frame11>, 0, nullptr, nullptr, "c：", &R::Label87, "Label87", "mm", nullptr, " 20"},
    {frameOf<&Form::Frame11>, 0, nullptr, nullptr, "t：", &R::Label89, "Label89", "mm", nullptr, " 2.5"},
    {frameOf<&Form::Frame11>, 0, nullptr, nullptr, "x0：", &R::Label122, "Label122", "cm", nullptr, " 1.85"},
    {frameOf<&Form::Frame11>, 0, nullptr, nullptr, "截面面积：", &R::Label92, "Label92", "cm2", nullptr, " 7.48"},
    {frameOf<&Form::Frame11>, 0, nullptr, nullptr, "单位重量：", &R::Label93, "Label93", "kg/m", nullptr, " 5.87"},
    {frameOf<&Form::Frame11>, 1, nullptr, nullptr, "X-X轴", nullptr, nullptr, nullptr, nullptr, nullptr},
    {frameOf<&Form::Frame11>, 1, nullptr, nullptr, "Ix：", &R::Label101, "Label101", "cm4", nullptr, " 288.13"},
    {frameOf<&Form::Frame11>, 1, nullptr, nullptr, "Wx：", &R::Label102, "Label102", "cm3", nullptr, " 36.02"},
    {frameOf<&Form::Frame11>, 1, nullptr, nullptr, "ix：", &R::Label103, "Label103", "cm", nullptr, " 6.21"},
    {frameOf<&Form::Frame11>, 1, nullptr, nullptr, "Y-Y轴", nullptr, nullptr, nullptr, nullptr, nullptr},
    {frameOf<&Form::Frame11>, 1, nullptr, nullptr, "Iy：", &R::Label112, "Label112", "cm4", nullptr, " 35.96"},
    {frameOf<&Form::Frame11>, 1, nullptr, nullptr, "Wymax：", &R::Label113, "Label113", "cm3", nullptr, " 19.47"},
    {frameOf<&Form::Frame11>, 1, nullptr, nullptr, "Wymin：", &R::Label114, "Label114", "cm3", nullptr, " 8.66"},
    {frameOf<&Form::Frame11>, 1, nullptr, nullptr, "iy：", &R::Label115, "Label115", "cm", nullptr, " 2.19"},

    // Cold-formed Z (load: the stored row Z160*60*20*2.5).
    {frameOf<&Form::Frame23>, 0, nullptr, nullptr, "截面尺寸：", nullptr, nullptr, nullptr, nullptr, nullptr},
    {frameOf<&Form::Frame23>, 0, nullptr, nullptr, "h：", &R::Label52, "Label52", "mm", nullptr, " 160"},
    {frameOf<&Form::Frame23>, 0, nullptr, nullptr, "b：", &R::Label51, "Label51", "mm", nullptr, " 60"},
    {frameOf<&Form::Frame23>, 0, nullptr, nullptr, "c：", &R::Label50, "Label50", "mm", nullptr, " 20"},
    {frameOf<&Form::Frame23>, 0, nullptr, nullptr, "t：", &R::Label13, "Label13", "mm", nullptr, " 2.5"},
    {frameOf<&Form::Frame23>, 0, nullptr, nullptr, "θ：", &R::Label88, "Label88", "（°）", nullptr, " 22.128"},
    {frameOf<&Form::Frame23>, 0, nullptr, nullptr, "截面面积：", &R::Label2, "Label2", "cm2", nullptr, " 7.676"},
    {frameOf<&Form::Frame23>, 0, nullptr, nullptr, "单位重量：", &R::Label11, "Label11", "kg/m", nullptr, " 6.025"},
    {frameOf<&Form::Frame23>, 1, nullptr, nullptr, "X1-X1、Y1-Y1轴", nullptr, nullptr, nullptr, nullptr, nullptr},
    {frameOf<&Form::Frame23>, 1, nullptr, nullptr, "Ix1：", &R::Label53, "Label53", "cm4", nullptr, " 303.09"},
    {frameOf<&Form::Frame23>, 1, nullptr, nullptr, "Wx1：", &R::Label54, "Label54", "cm3", nullptr, " 37.886"},
    {frameOf<&Form::Frame23>, 1, nullptr, nullptr, "ix1：", &R::Label64, "Label64", "cm", nullptr, " 6.284"},
    {frameOf<&Form::Frame23>, 1, nullptr, nullptr, "Iy1：", &R::Label90, "Label90", "cm4", nullptr, " 73.935"},
    {frameOf<&Form::Frame23>, 1, nullptr, nullptr, "Wy1：", &R::Label91, "Label91", "cm3", nullptr, " 10.143"},
    {frameOf<&Form::Frame23>, 1, nullptr, nullptr, "iy1：", &R::Label96, "Label96", "cm", nullptr, " 3.104"},
    {frameOf<&Form::Frame23>, 2, nullptr, nullptr, "X-X、Y-Y轴（主轴）", nullptr, nullptr, nullptr, nullptr, nullptr},
    {frameOf<&Form::Frame23>, 2, nullptr, nullptr, "Ix：", &R::Label70, "Label70", "cm4", nullptr, " 348.487"},
    {frameOf<&Form::Frame23>, 2, nullptr, nullptr, "Wx1：", &R::Label82, "Label82", "cm3", nullptr, " 50.132"},
    {frameOf<&Form::Frame23>, 2, nullptr, nullptr, "Wx2：", &R::Label84, "Label84", "cm3", nullptr, " 36.445"},
    {frameOf<&Form::Frame23>, 2, nullptr, nullptr, "ix：", &R::Label86, "Label86", "cm", nullptr, " 6.738"},
    {frameOf<&Form::Frame23>, 2, nullptr, nullptr, "Iy：", &R::Label97, "Label97", "cm4", nullptr, " 28.537"},
    {frameOf<&Form::Frame23>, 2, nullptr, nullptr, "Wy1：", &R::Label98, "Label98", "cm3", nullptr, " 9.834"},
    {frameOf<&Form::Frame23>, 2, nullptr, nullptr, "Wy2：", &R::Label100, "Label100", "cm3", nullptr, " 11.775"},
    {frameOf<&Form::Frame23>, 2, nullptr, nullptr, "iy：", &R::Label105, "Label105", "cm", nullptr, " 1.928"},

    // Hot-rolled I-beam (load: row I20a).
    {frameOf<&Form::Frame5Geometry>, 0, nullptr, nullptr, "h：", &R::Label37, "Label37", "mm", nullptr, " 200"},
    {frameOf<&Form::Frame5Geometry>, 0, nullptr, nullptr, "b：", &R::Label80, "Label80", "mm", nullptr, " 100"},
    {frameOf<&Form::Frame5Geometry>, 0, nullptr, nullptr, "d：", &R::Label81, "Label81", "mm", nullptr, " 7"},
    {frameOf<&Form::Frame5Geometry>, 1, nullptr, nullptr, "t：", &R::Label43, "Label43", "mm", nullptr, " 11.4"},
    {frameOf<&Form::Frame5Geometry>, 1, nullptr, nullptr, "R：", &R::Label45, "Label45", "mm", nullptr, " 9"},
    {frameOf<&Form::Frame5X>, 0, nullptr, nullptr, "Ix：", &R::Label61, "Label61", "cm4", nullptr, " 2370"},
    {frameOf<&Form::Frame5X>, 0, nullptr, nullptr, "Wx：", &R::Label62, "Label62", "cm3", nullptr, " 237"},
    {frameOf<&Form::Frame5X>, 0, nullptr, nullptr, "ix：", &R::Label65, "Label65", "cm", nullptr, " 8.15"},
    {frameOf<&Form::Frame5X>, 1, nullptr, nullptr, "Ix/Sx：", &R::Label66, "Label66", "cm", nullptr, " 17.2"},
    {frameOf<&Form::Frame5X>, 1, nullptr, nullptr, "Sx：", &R::Label107, "Label107", "cm3", nullptr, " 136.1"},
    {frameOf<&Form::Frame5Y>, 0, nullptr, nullptr, "Iy：", &R::Label74, "Label74", "cm4", nullptr, " 158"},
    {frameOf<&Form::Frame5Y>, 0, nullptr, nullptr, "Wy：", &R::Label75, "Label75", "cm3", nullptr, " 31.5"},
    {frameOf<&Form::Frame5Y>, 1, nullptr, nullptr, "iy：", &R::Label76, "Label76", "cm", nullptr, " 2.12"},
    {frameOf<&Form::Frame5Other>, 0, nullptr, nullptr, "截面面积：", &R::Label47, "Label47", "cm2", nullptr, " 35.5"},
    {frameOf<&Form::Frame5Other>, 1, nullptr, nullptr, "单位重量：", &R::Label49, "Label49", "kg/m", nullptr, " 27.9"},

    // Hot-rolled channel (load: row [ 20a, with the web thickness as printed).
    {frameOf<&Form::Frame18Geometry>, 0, nullptr, nullptr, "h：", &R::Label182, "Label182", "mm", nullptr, "200"},
    {frameOf<&Form::Frame18Geometry>, 0, nullptr, nullptr, "t：", &R::Label183, "Label183", "mm", nullptr, "11"},
    {frameOf<&Form::Frame18Geometry>, 0, nullptr, nullptr, "b：", &R::Label184, "Label184", "mm", nullptr, "73"},
    {frameOf<&Form::Frame18Geometry>, 1, nullptr, nullptr, "R：", &R::Label185, "Label185", "mm", nullptr, "11"},
    {frameOf<&Form::Frame18Geometry>, 1, nullptr, nullptr, "d：", &R::Label186, "Label186", "mm", nullptr, "7.0"},
    {frameOf<&Form::Frame18X>, 0, nullptr, nullptr, "Ix：", &R::Label187, "Label187", "cm4", nullptr, "1780"},
    {frameOf<&Form::Frame18X>, 0, nullptr, nullptr, "Wx：", &R::Label188, "Label188", "cm3", nullptr, "178"},
    {frameOf<&Form::Frame18X>, 1, nullptr, nullptr, "ix：", &R::Label189, "Label189", "cm", nullptr, "7.86"},
    {frameOf<&Form::Frame18X>, 1, nullptr, nullptr, "Sx：", &R::Label108, "Label108", "cm3", nullptr, "104.7"},
    {frameOf<&Form::Frame18Y>, 0, nullptr, nullptr, "Iy：", &R::Label191, "Label191", "cm4", nullptr, "128"},
    {frameOf<&Form::Frame18Y>, 0, nullptr, nullptr, "Wy：", &R::Label192, "Label192", "cm3", nullptr, "24.2"},
    {frameOf<&Form::Frame18Y>, 1, nullptr, nullptr, "iy：", &R::Label193, "Label193", "cm", nullptr, "2.11"},
    {frameOf<&Form::Frame18Other>, 0, nullptr, nullptr, "Iy1：", &R::Label198, "Label198", "cm4", nullptr, "244"},
    {frameOf<&Form::Frame18Other>, 0, nullptr, nullptr, "z0：", &R::Label200, "Label200", "cm", nullptr, "2.01"},
    {frameOf<&Form::Frame18Other>, 1, nullptr, nullptr, "截面面积：", &R::Label194, "Label194", "cm2", nullptr, "28.8"},
    {frameOf<&Form::Frame18Other>, 1, nullptr, nullptr, "单位重量：", &R::Label195, "Label195", "kg/M", nullptr, "22.6"},

    // Angles (captions of the rows that change with the kind are set by it).
    {frameOf<&Form::Frame13>, 0, nullptr, nullptr, "圆角    R：", &R::Label137, "Label137", "mm", nullptr, "--"},
    {frameOf<&Form::Frame13>, 0, &R::Cap_Label138, "Cap_Label138", "重心距 z0：", &R::Label138, "Label138", "mm", nullptr, "--"},
    {frameOf<&Form::Frame13>, 0, &R::Cap_Label139, "Cap_Label139", "      -----", &R::Label139, "Label139", "mm", nullptr, "--"},
    {frameOf<&Form::Frame13>, 0, nullptr, nullptr, "惯性矩 Ix：", &R::Label140, "Label140", "cm4", nullptr, "--"},
    {frameOf<&Form::Frame13>, 0, &R::Cap_Label141, "Cap_Label141", "      -----", &R::Label141, "Label141", "cm4", nullptr, "--"},
    {frameOf<&Form::Frame13>, 0, nullptr, nullptr, "截面抵抗矩", nullptr, nullptr, nullptr, nullptr, nullptr},
    {frameOf<&Form::Frame13>, 0, &R::Label156, "Label156", "     Wxmax：", &R::Label157, "Label157", "cm3", nullptr, "--"},
    {frameOf<&Form::Frame13>, 0, &R::Label158, "Label158", "     Wxmin：", &R::Label159, "Label159", "cm3", nullptr, "--"},
    {frameOf<&Form::Frame13>, 0, nullptr, nullptr, "回转半径 ix：", &R::Label142, "Label142", "cm", nullptr, "--"},
    {frameOf<&Form::Frame13>, 0, &R::Label178, "Label178", "       ix0：", &R::Label179, "Label179", "cm", nullptr, "--"},
    {frameOf<&Form::Frame13>, 0, &R::Label135, "Label135", "      -----", &R::Label143, "Label143", "cm", nullptr, "--"},
    {frameOf<&Form::Frame13>, 0, nullptr, nullptr, "       iy0：", &R::Label144, "Label144", "cm", nullptr, "--"},
    {frameOf<&Form::Frame13>, 0, nullptr, nullptr, "截面积 A：", &R::Label130, "Label130", "cm2", nullptr, "--"},
    {frameOf<&Form::Frame13>, 0, nullptr, nullptr, "单位重量 g：", &R::Label131, "Label131", "kg/m", nullptr, "--"},

    // Round tube or bar (load: the tube 89 x 2.5 as the window first shows it).
    {frameOf<&Form::Frame17>, 0, nullptr, nullptr, "轴惯性矩Ix：", &R::Label174, "Label174", "cm4", nullptr, "63.593"},
    {frameOf<&Form::Frame17>, 0, nullptr, nullptr, "        ix：", &R::Label175, "Label175", "cm", nullptr, "3.059"},
    {frameOf<&Form::Frame17>, 0, nullptr, nullptr, "极惯性矩Ip：", &R::Label94, "Label94", "cm4", nullptr, "127.186"},
    {frameOf<&Form::Frame17>, 0, nullptr, nullptr, "抗扭系数Wt：", &R::Label95, "Label95", "cm3", nullptr, "28.581"},
    {frameOf<&Form::Frame17>, 0, nullptr, nullptr, "截面面积 A：", &R::Label168, "Label168", "cm2", nullptr, "6.793"},
    {frameOf<&Form::Frame17>, 0, nullptr, nullptr, "单位重量 g：", &R::Label169, "Label169", "kg/m", nullptr, "5.332"},
    {frameOf<&Form::Frame17>, 0, nullptr, nullptr, "每米外表面积：", &R::Label111, "Label111", "m2/m", nullptr, ".28"},

    // Rectangular tube (load: 120 x 80 x 6).
    {frameOf<&Form::Frame21>, 0, nullptr, nullptr, "X-X 轴：", nullptr, nullptr, nullptr, nullptr, nullptr},
    {frameOf<&Form::Frame21>, 0, nullptr, nullptr, "Ix：", &R::Label26, "Label26", "cm4", nullptr, "438.16"},
    {frameOf<&Form::Frame21>, 0, nullptr, nullptr, "Wx：", &R::Label27, "Label27", "cm3", nullptr, "73.03"},
    {frameOf<&Form::Frame21>, 0, nullptr, nullptr, "ix：", &R::Label28, "Label28", "cm", nullptr, "4.41"},
    {frameOf<&Form::Frame21>, 0, nullptr, nullptr, "Sx：", &R::Label109, "Label109", "cm3", nullptr, "44.86"},
    {frameOf<&Form::Frame21>, 0, nullptr, nullptr, "截面面积：", &R::Label33, "Label33", "cm2", nullptr, "22.56"},
    {frameOf<&Form::Frame21>, 0, nullptr, nullptr, "单位重量：", &R::Label34, "Label34", "kg/m", nullptr, "17.71"},
    {frameOf<&Form::Frame21>, 1, nullptr, nullptr, "Y-Y 轴：", nullptr, nullptr, nullptr, nullptr, nullptr},
    {frameOf<&Form::Frame21>, 1, nullptr, nullptr, "Iy：", &R::Label30, "Label30", "cm4", nullptr, "229.01"},
    {frameOf<&Form::Frame21>, 1, nullptr, nullptr, "Wy：", &R::Label31, "Label31", "cm3", nullptr, "57.25"},
    {frameOf<&Form::Frame21>, 1, nullptr, nullptr, "iy：", &R::Label32, "Label32", "cm", nullptr, "3.18"},
    {frameOf<&Form::Frame21>, 1, nullptr, nullptr, "Sy：", &R::Label110, "Label110", "cm3", nullptr, "33.58"},
    {frameOf<&Form::Frame21>, 1, nullptr, nullptr, "每米外表面积：", &R::Label116, "Label116", "m2/m", nullptr, "0.4"},
};
// clang-format on

Label* caption(QWidget* parent, const Row& row) {
    // The parent frame takes ownership through Qt's object tree, so the label is not deleted here.
    auto* l = new Label(QString::fromUtf8(row.caption), parent);
    // Falls back to "Cap_" plus the value's name when the row gives no caption name. The window
    // can then find any caption by name even if ResultLabels holds no pointer to it.
    l->setObjectName(row.captionName ? QString::fromUtf8(row.captionName)
                                     : QStringLiteral("Cap_%1").arg(QString::fromUtf8(row.valueName)));
    // Right alignment puts the caption text against the value label in the next column.
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Builds the middle cell of a row: a sunken panel on a light-grey background, starting with the
// row's initial text. The helpers setBackground and shapeValueBox come from shell/widgets.
Label* valueLabel(QWidget* parent, const Row& row) {
    auto* l = new Label(QString::fromUtf8(row.initial), parent);
    l->setObjectName(QString::fromUtf8(row.valueName));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBackground(l, kLightGrey);
    shapeValueBox(l);
    // Guarded because heading-free rows may still carry a null tip, and fromUtf8 would otherwise
    // be handed a null pointer.
    if (row.tip) l->setToolTip(QString::fromUtf8(row.tip));
    return l;
}

}  // namespace

// Walks kRows once, in order, and appends each row to the grid of its frame. The order of entries
// sharing a (frame, block) pair is therefore the top-to-bottom order on screen. The returned
// struct holds the value labels of all rows placed, plus the captions of rows that name one.
// Members whose row was skipped are left as ResultLabels initialises them.
ResultLabels buildResultRows(const Ui::Section_Main& form) {
    ResultLabels labels;
    // Keyed by grid and block. operator[] value-initialises a new count to 0, so the first row of
    // every block lands on grid row 0. In Frame2, block 0 fills rows 0 to 4 (Label5, 6, 7, 17, 8)
    // and block 1 fills rows 0 to 3.
    std::map<std::pair<QGridLayout*, int>, int> next;  // next free grid row per frame block
    for (const Row& row : kRows) {
        QWidget* frame = row.frame(form);
        // qobject_cast yields null if the frame has no layout or a layout of another kind. The row
        // is then dropped without a message, and its ResultLabels members stay unset.
        auto* grid = qobject_cast<QGridLayout*>(frame->layout());
        if (!grid) continue;
        // Held by reference so that the r++ below advances the stored count for the next row in
        // the same block.
        int& r = next[{grid, row.block}];
        // Block 0 maps to column 0, block 1 to column 3, block 2 to column 6.
        const int col = row.block * 3;
        // Headings consume one grid row of the block, like a value row does. The rows after a
        // heading therefore sit below it in the same columns.
        if (!row.value) {
            auto* heading = new Label(QString::fromUtf8(row.caption), frame);
            // A heading has no name of its own, so it is named after its frame's objectName, block
            // and grid row. Frame11's Y-Y heading is the fifth entry of block 1 (after the X-X
            // heading, Ix, Wx and ix), so it gets row 4 and the suffix _1_4.
            heading->setObjectName(
                QStringLiteral("Head_%1_%2_%3").arg(frame->objectName()).arg(row.block).arg(r));
            QFont f = heading->font();
            f.setBold(true);
            heading->setFont(f);
            // Spans one row and all three columns of the block, then advances the row count.
            grid->addWidget(heading, r++, col, 1, 3);
            continue;
        }
        Label* c = caption(frame, row);
        // The caption is kept only for rows whose caption text the window changes later, such as
        // the symmetry-dependent welded H captions or the angle captions set by the angle kind.
        if (row.named) labels.*row.named = c;
        grid->addWidget(c, r, col);
        Label* v = valueLabel(frame, row);
        // Every value row stores its label unconditionally. Two rows naming the same member would
        // leave only the later label reachable.
        labels.*row.value = v;
        grid->addWidget(v, r, col + 1);
        // The unit text is placed in the block's third column and named "Unit_" plus the value's
        // name, for example "Unit_Label5".
        auto* unit = new Label(QString::fromUtf8(row.unit), frame);
        unit->setObjectName(QStringLiteral("Unit_%1").arg(QString::fromUtf8(row.valueName)));
        // The row count advances only here, after all three cells share row r. The caption and
        // value calls above place widgets without moving to the next row.
        grid->addWidget(unit, r++, col + 2);
    }
    // Returned by value. The labels themselves are owned by their frames, so the struct holds
    // non-owning pointers.
    return labels;
}

}  // namespace vardel::section
