/*
 * Builds the about boxes and version-history dialogs from two constant tables and registers a
 * factory for each under its window key. registerAboutWindows walks kAboutBoxes, then kHistories.
 * Later the registry calls a factory with a Context, and AboutBox lays out one AboutText. A
 * version label whose entry names a history calls ctx.registry.show with that key, which finds the
 * HistoryWindow registered in the same pass. applyBorder, separator and okButton serve both dialog
 * kinds.
 */
#include "shell/about.h"

#include "shell/note_label.h"

#include "shell/icons.h"
#include "shell/registry.h"
#include "shell/widgets.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardel {

namespace {

// How a dialog is framed. Sizable gives a plain resizable window; the other two keep a dialog
// title bar at a fixed size. In AboutBox only FixedDialog is also kept out of the task bar.
enum class Border { FixedDialog, FixedSingle, Sizable };

// One about box, registered under window. A null versionTip, history or noteCaption leaves out the
// tool tip, the version link or the whole note; note is read only when noteCaption is set.
struct AboutText {
    const char* window;
    const char* titleBar;
    const char* title;
    const char* version;
    const char* versionTip;
    const char* history;  // window opened by a click on the version, or nullptr
    const char* description;
    const char* noteCaption;  // nullptr: no note
    const char* note;
    bool sysInfoButton;
    Border border;
};

// The blanks inside the descriptions are where the lines were meant to
// break in the narrow label; they stay in the texts.
const AboutText kAboutBoxes[] = {
    {"collect_frmAbout", "关于 Vardel", "Vardel", "版本  2004-04-02", "以最近一次增改为准", nullptr,
     "程序说明：                                  "
     "本程序由数个子程序组合而成，并且彼此独立。在应用时互不影响。"
     "因此，允许多个子程序同时运行。   现阶段只添加了部分相对完整的内容。未完成部分待日后不断完善，"
     "同时也将不断增强她的功能。",
     "编者按：",
     "感谢您使用本程序。若您在使用中发现问题或有改进的建议，欢迎提出，以便在以后的版本中改进。"
     "新的版本发布后可向提供本程序的单位索取。本程序的计算结果仅供设计参考，使用者应自行复核，"
     "编者不对因使用本程序而造成的任何后果承担责任。",
     true, Border::FixedDialog},
    {"Joint_frmAbout0", "关于本程序...", "关于梁柱拼接节点设计", "版本  1.2       （02.03.28）", nullptr,
     "Joint_Edition",
     "本程序适用于各类刚性拼接节点。             主要验算内容： 螺栓抗拉强度、螺栓抗滑移                    "
     "端板厚度、节点域剪应力、                    构件腹板抗拉强度            目前只适用于螺栓排数为 2-10 "
     "排的节点。",
     nullptr, nullptr, false, Border::FixedSingle},
    {"Anchor_frmAbout", "关于本程序... ", "柱脚锚栓验算程序", "版本  1.2", nullptr, "Anchor_Edition",
     "本程序适用于整体式刚性柱脚，锚栓直径小于60mm。计算时不考虑锚栓和混凝土基础的弹性性质。", nullptr,
     nullptr, false, Border::Sizable},
    {"SingleBeam_frmAbout", "单跨梁设计与计算", "关于本子程序", "版本：2003-10-08 ", nullptr, nullptr,
     "本子程序用于几种常用形式下不同受荷情况的单跨梁设计计算。包括：两端简支、一端简支一端固定、两端固定、"
     "悬挑等类型。梁的截面形式可根据需要选定，并可直接输入。",
     "参考书目：",
     "1.《钢结构设计规范》，中国计划出版社，2003年\n"
     "2.《钢结构设计手册》（第二版），中国建筑工业出版社，1988年\n"
     "3.《建筑结构静力计算手册》（第二版），中国建筑工业出版社，1998年\n"
     "4.《冷弯薄壁型钢结构技术规范》，中国计划出版社，2002年",
     false, Border::FixedDialog},
};

// One version-history window. Its window key must equal an about box's history for the version
// click to open it, and each entry of lines becomes one label, in order.
struct HistoryText {
    const char* window;
    std::initializer_list<const char*> lines;
    Border border;
};

const HistoryText kHistories[] = {
    {"Joint_Edition",
     {"版本：1.0    02.01.16   原程序", "版本：1.1    02.02.03   增加计算文件",
      "版本：1.2    02.03.28   增加界面保存", "版本：1.25   03.08.23   调整界面及修改新规范规定",
      "版本：1.30   03.12.03   增加保存工程、打开工程的操作"},
     Border::FixedSingle},
    {"Anchor_Edition",
     {"版本：1.0    01.12.19  原稿", "版本：1.1    02.02.02  增加计算稿",
      "版本：1.2    03.09.21  增加“保存工程”及              “打开已有工程”"},
     Border::Sizable},
};

// Replaces the flags as a whole. A non-sizable window gets a title bar with only a close button,
// because CustomizeWindowHint drops the other buttons. Sizable swaps all of that for plain
// Qt::Window. Qt::Tool keeps a window out of the task bar.
void applyBorder(QDialog* d, Border border, bool inTaskBar) {
    Qt::WindowFlags f =
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    if (border == Border::Sizable) f = Qt::Window;
    if (!inTaskBar) f |= Qt::Tool;
    d->setWindowFlags(f);
    if (border != Border::Sizable) d->setSizeGripEnabled(false);
}

QFrame* separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Default and auto-default let Enter press it, and a click closes the dialog.
QPushButton* okButton(QDialog* d) {
    auto* ok = new QPushButton(QStringLiteral("确定"), d);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::close);
    return ok;
}

class AboutBox : public QDialog {
public:
    AboutBox(Context& ctx, const AboutText& t) {
        setModal(false);
        // Only FixedDialog boxes get Qt::Tool and stay out of the task bar.
        applyBorder(this, t.border, t.border == Border::Sizable || t.border == Border::FixedSingle);
        setWindowTitle(QString::fromUtf8(t.titleBar));
        setWindowIcon(toolIcon(QStringLiteral("Vardel")));

        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("picIcon"));
        // AlignTop keeps the icon level with the title when the description wraps to many lines.
        icon->setPixmap(toolIcon(QStringLiteral("Vardel")).pixmap(48, 48));
        icon->setAlignment(Qt::AlignTop);

        auto* title = new QLabel(QString::fromUtf8(t.title), this);
        title->setObjectName(QStringLiteral("lblTitle"));
        title->setFont(kaiFont(16));

        auto* version = new ClickLabel(this);
        version->setObjectName(QStringLiteral("lblVersion"));
        version->setText(QString::fromUtf8(t.version));
        if (t.versionTip) version->setToolTip(QString::fromUtf8(t.versionTip));
        // The key is copied into the lambda as a QString, so the connection keeps no pointer into
        // the table.
        if (t.history) {
            version->setCursor(Qt::PointingHandCursor);
            const QString history = QString::fromUtf8(t.history);
            connect(version, &ClickLabel::clicked, this, [&ctx, history] { ctx.registry.show(history); });
        }

        // The runs of blanks in a description are its line breaks.
        auto* description = new NoteLabel(QString::fromUtf8(t.description), this);
        description->setObjectName(QStringLiteral("lblDescription"));
        // The history windows pass 6 instead, because their entries set version, date and change
        // apart with up to four blanks.
        description->setBreakingRun(3);
        description->setWordWrap(true);
        // The fixed width puts the wrap point in the same place on every platform; the note below
        // is 400 wide.
        description->setFixedWidth(330);

        auto* text = new QVBoxLayout;
        text->addWidget(title);
        text->addWidget(version);
        text->addSpacing(6);
        text->addWidget(description);
        auto* top = new QHBoxLayout;
        top->addWidget(icon, 0, Qt::AlignTop);
        top->addLayout(text, 1);

        auto* root = new QVBoxLayout(this);
        root->addLayout(top);
        root->addWidget(separator(this));
        // Without a noteCaption there is neither caption nor note, and a single rule separates the
        // text from the buttons.
        if (t.noteCaption) {
            auto* caption = new QLabel(QString::fromUtf8(t.noteCaption), this);
            caption->setObjectName(QStringLiteral("lblNoteCaption"));
            auto* note = new QLabel(QString::fromUtf8(t.note), this);
            note->setObjectName(QStringLiteral("lblNote"));
            note->setWordWrap(true);
            note->setFixedWidth(400);
            root->addWidget(caption);
            root->addWidget(note);
            // A second rule closes the note; without a note one rule is enough.
            root->addWidget(separator(this));
        }

        auto* buttons = new QVBoxLayout;
        buttons->addWidget(okButton(this));
        if (t.sysInfoButton) {
            // There is no system-information tool on this platform.
            auto* sys = new QPushButton(QStringLiteral("系统信息(&S)..."), this);
            sys->setObjectName(QStringLiteral("cmdSysInfo"));
            sys->setEnabled(false);
            buttons->addWidget(sys);
        }
        auto* bottom = new QHBoxLayout;
        bottom->addStretch(1);
        bottom->addLayout(buttons);
        root->addLayout(bottom);
        // SetFixedSize pins a fixed-border box to its layout's size hint, so it cannot be resized.
        if (t.border != Border::Sizable)
            root->setSizeConstraint(QLayout::SetFixedSize);
        else
            resize(sizeHint());  // a sizable window opens fitted to its text
    }
};

class HistoryWindow : public QDialog {
public:
    explicit HistoryWindow(const HistoryText& t) {
        setModal(false);
        // A history window is always in the task bar, whatever its border.
        applyBorder(this, t.border, true);
        setWindowTitle(QStringLiteral("版本信息"));
        auto* root = new QVBoxLayout(this);
        auto* heading = new QLabel(QStringLiteral("版本更新记录："), this);
        heading->setObjectName(QStringLiteral("lblHeading"));
        root->addWidget(heading);
        root->addWidget(separator(this));
        int k = 0;
        for (const char* line : t.lines) {
            // An entry breaks its lines where its text has a run of blanks,
            // never inside a word.
            // (a few blanks only set the version, date and change apart).
            auto* l = new NoteLabel(QString::fromUtf8(line), this);
            // The names run Label1(0), Label1(1), ... in the order of lines.
            l->setObjectName(QStringLiteral("Label1(%1)").arg(k++));
            l->setBreakingRun(6);
            root->addWidget(l);
        }
        auto* bottom = new QHBoxLayout;
        bottom->addStretch(1);
        bottom->addWidget(okButton(this));
        root->addLayout(bottom);
        if (t.border != Border::Sizable)
            root->setSizeConstraint(QLayout::SetFixedSize);
        else
            resize(sizeHint());  // a sizable window opens fitted to its text
    }
};

}  // namespace

// Each factory holds a reference to its table entry, which has static storage, so the entry is
// valid for every window made later.
void registerAboutWindows(Registry& registry) {
    for (const AboutText& t : kAboutBoxes)
        registry.add(QString::fromUtf8(t.window),
                     [&t](Context& c) -> QWidget* { return new AboutBox(c, t); });
    for (const HistoryText& t : kHistories)
        registry.add(QString::fromUtf8(t.window),
                     [&t](Context&) -> QWidget* { return new HistoryWindow(t); });
}

}  // namespace vardel
