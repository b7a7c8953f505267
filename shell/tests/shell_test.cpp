#include "seam/scripted_seam.h"
#include "shell/about.h"
#include "shell/furniture.h"
#include "shell/note_label.h"
#include "shell/registry.h"
#include "shell/tests/outlives_launcher.h"
#include "shell/widgets.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>

#include <memory>

#include <gtest/gtest.h>

using namespace vardel;

namespace {
void flushDeletes() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int labelLines(QWidget* w) {
    int n = 0;
    while (w->findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(n))) ++n;
    return n;
}
}  // namespace

TEST(Registry, OneInstancePerWindowAndFreshAfterClose) {
    ScriptedSeam seam;
    Registry registry(seam);
    int made = 0;
    registry.add(QStringLiteral("tool"), [&made](Context&) -> QWidget* {
        ++made;
        return new QMainWindow;
    });
    QWidget* first = registry.show(QStringLiteral("tool"));
    ASSERT_NE(first, nullptr);
    first->setWindowTitle(QStringLiteral("typed"));
    EXPECT_EQ(registry.show(QStringLiteral("tool")), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first->objectName(), QStringLiteral("tool"));

    first->close();
    flushDeletes();
    EXPECT_EQ(registry.find(QStringLiteral("tool")), nullptr);
    QWidget* second = registry.show(QStringLiteral("tool"));
    EXPECT_EQ(made, 2);
    EXPECT_NE(second->windowTitle(), QStringLiteral("typed"));
    EXPECT_EQ(registry.show(QStringLiteral("unknown")), nullptr);
}

TEST(Registry, EndProgramClosesEverything) {
    ScriptedSeam seam;
    Registry registry(seam);
    registry.add(QStringLiteral("a"), [](Context&) -> QWidget* { return new QMainWindow; });
    registry.add(QStringLiteral("b"), [](Context&) -> QWidget* { return new QMainWindow; });
    QPointer<QWidget> a = registry.show(QStringLiteral("a"));
    QPointer<QWidget> b = registry.show(QStringLiteral("b"));
    EXPECT_EQ(registry.openWindows().size(), 2);
    registry.endProgram();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(registry.ended());
    EXPECT_EQ(registry.show(QStringLiteral("a")), nullptr);
    EXPECT_TRUE(seam.log().isEmpty());  // nothing was asked
}

// The version label of the joint about box opens a history of five lines
// (the anchor bolt one's three are counted by its scenario).
TEST(AboutBoxes, VersionHistories) {
    ScriptedSeam seam;
    Registry registry(seam);
    registerAboutWindows(registry);
    QWidget* jointAbout = registry.show(QStringLiteral("Joint_frmAbout0"));
    ASSERT_NE(jointAbout, nullptr);
    EXPECT_EQ(jointAbout->windowTitle(), QStringLiteral("关于本程序..."));
    auto* version = jointAbout->findChild<ClickLabel*>(QStringLiteral("lblVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("版本  1.2       （02.03.28）"));
    QTest::mouseClick(version, Qt::LeftButton);
    QWidget* history = registry.find(QStringLiteral("Joint_Edition"));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->windowTitle(), QStringLiteral("版本信息"));
    EXPECT_EQ(labelLines(history), 5);
    EXPECT_EQ(history->findChild<QLabel*>(QStringLiteral("Label1(4)"))->text(),
              QStringLiteral("版本：1.30   03.12.03   增加保存工程、打开工程的操作"));

    EXPECT_EQ(registry.show(QStringLiteral("Anchor_frmAbout"))->windowTitle(),
              QStringLiteral("关于本程序... "));
    EXPECT_EQ(registry.show(QStringLiteral("SingleBeam_frmAbout"))
                  ->findChild<QLabel*>(QStringLiteral("lblVersion"))
                  ->text(),
              QStringLiteral("版本：2003-10-08 "));
}

// The hidden date label is empty until its first tick, one interval after
// it is made; from then on it wakes just after each new second of the
// seam's clock. The scripted clock moves on at once, so nothing sleeps.
TEST(ClockLabel, TicksAfterOneIntervalThenEachNewSecond) {
    ScriptedSeam seam;
    seam.setClock(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 6, 900)));
    ClockLabel label(seam, 50);
    QStringList ticks;
    QObject::connect(&label, &ClockLabel::ticked, [&ticks](const QString& t) { ticks << t; });
    EXPECT_TRUE(label.isHidden());
    seam.advance(49);
    EXPECT_TRUE(label.text().isEmpty());
    seam.advance(1);  // 9:05:06.950
    EXPECT_EQ(label.text(), QStringLiteral("2026/12/13 9:05:06"));
    seam.advance(50);  // 9:05:07.000: the next tick is due at .001
    EXPECT_EQ(label.text(), QStringLiteral("2026/12/13 9:05:06"));
    seam.advance(1);
    EXPECT_EQ(label.text(), QStringLiteral("2026/12/13 9:05:07"));
    // A long step runs every tick due within it, each at its own time.
    seam.advance(2500);
    EXPECT_EQ(label.text(), QStringLiteral("2026/12/13 9:05:09"));
    EXPECT_EQ(ticks,
              (QStringList{QStringLiteral("2026/12/13 9:05:06"), QStringLiteral("2026/12/13 9:05:07"),
                           QStringLiteral("2026/12/13 9:05:08"), QStringLiteral("2026/12/13 9:05:09")}));
}

// Transcript texts are escaped and scenario texts unescaped by one table:
// every escaped text reads back as it was, \s is a blank, and a backslash
// before any other letter (or at the end) stays as written.
TEST(ScriptedSeam, EscapesReadBackAsWritten) {
    const QString texts[] = {QString(), QStringLiteral("a\\b"), QStringLiteral("行1\r\n行2\tend"),
                             QStringLiteral("\\n is not a line feed")};
    for (const QString& t : texts)
        EXPECT_EQ(ScriptedSeam::unescape(ScriptedSeam::escape(t)), t) << qPrintable(t);
    EXPECT_EQ(ScriptedSeam::escape(QStringLiteral("a\\b\r\n\t")), QStringLiteral("a\\\\b\\r\\n\\t"));
    EXPECT_EQ(ScriptedSeam::unescape(QStringLiteral("x\\s")), QStringLiteral("x "));
    EXPECT_EQ(ScriptedSeam::unescape(QStringLiteral("\\q\\")), QStringLiteral("\\q\\"));
}

// The scripted seam's timers: in the order they are due (the first set first
// among equals), one set by another runs within the same step when due, a
// timer whose owner is gone never runs, and a live clock is moved on by the
// steps as well.
TEST(ScriptedSeam, TimersRunInOrderOfTheirTime) {
    ScriptedSeam seam;
    QStringList ran;
    QObject owner;
    auto gone = std::make_unique<QObject>();
    seam.after(&owner, 30, [&] { ran << QStringLiteral("b30"); });
    seam.after(&owner, 10, [&] {
        ran << QStringLiteral("a10");
        seam.after(&owner, 15, [&] { ran << QStringLiteral("c25"); });
    });
    seam.after(&owner, 30, [&] { ran << QStringLiteral("d30"); });
    seam.after(gone.get(), 5, [&] { ran << QStringLiteral("gone"); });
    gone.reset();
    seam.advance(29);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("a10"), QStringLiteral("c25")}));
    seam.waited(1);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("a10"), QStringLiteral("c25"), QStringLiteral("b30"),
                                QStringLiteral("d30")}));

    const QDateTime before = QDateTime::currentDateTime();
    seam.advance(3600 * 1000);
    const qint64 ahead = before.msecsTo(seam.now());
    EXPECT_GE(ahead, 3600 * 1000 + 29);
    EXPECT_LT(ahead, 3600 * 1000 + 29 + 60 * 1000);
}

namespace {
// The image-format plugins mapped into this process.
int imagePluginsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return 0;
    return static_cast<int>(maps.readAll().count("/imageformats/"));
}

// The smallest rectangle holding every pixel that is not the background's.
QRect drawnArea(const QImage& image, QRgb background) {
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) area |= QRect(x, y, 1, 1);
    return area;
}
}  // namespace

// The program's style frames group boxes (titled, untitled, checkable) and
// draws menu bars and toolbars without bringing the image-format plugins
// into the process. Its frame has its own look but lies where the fusion
// style's does, below the title line and round the rest of the box, and the
// title line above it is the fusion style's, pixel for pixel.
TEST(ProgramStyle, FramesGroupBoxesWithoutImagePlugins) {
    const int pluginsBefore = imagePluginsLoaded();
    QApplication::setStyle(newProgramStyle());
    struct Case {
        const char* title;
        bool checkable;
        int height;
    };
    const Case cases[] = {{"截面", false, 90}, {"", false, 90}, {"", true, 90}, {"截面", true, 300}};
    auto drawn = [](const Case& c, QStyle* style) {
        QGroupBox box(QString::fromUtf8(c.title));
        box.setCheckable(c.checkable);
        box.resize(160, c.height);
        if (style) box.setStyle(style);
        return box.grab().toImage();
    };
    QList<QImage> ours;
    for (const Case& c : cases) ours << drawn(c, nullptr);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("文件(&F)"));
    window.addToolBar(QStringLiteral("工具"))->addAction(QStringLiteral("梁"));
    window.grab();
    EXPECT_FALSE(QApplication::style()
                     ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                     .pixmap(16, 16)
                     .isNull());
    EXPECT_EQ(imagePluginsLoaded(), pluginsBefore);

    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    const QRgb background = QApplication::palette().color(QPalette::Window).rgb();
    for (qsizetype i = 0; i < ours.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string("title '") + c.title + "' checkable " + std::to_string(c.checkable));
        const QImage theirs = drawn(c, fusion.get());
        ASSERT_EQ(ours[i].size(), theirs.size());
        // The frame: from the first row the fusion style's frame darkens to
        // the box's last row and column.
        const int top = [&] {
            for (int y = theirs.height() - 1; y > 0; --y)
                if (theirs.pixel(theirs.width() / 2, y - 1) == background) return y;
            return 0;
        }();
        ASSERT_GT(top, 0);
        const QRect frameArea(0, top, theirs.width(), theirs.height() - top);
        EXPECT_EQ(drawnArea(ours[i].copy(frameArea), background),
                  drawnArea(theirs.copy(frameArea), background));
        EXPECT_NE(ours[i].pixel(ours[i].width() / 2, top), background);  // the frame's top edge
        EXPECT_EQ(ours[i].copy(0, 0, ours[i].width(), top), theirs.copy(0, 0, theirs.width(), top));
    }
}

TEST(Printing, OnlyAfterYes) {
    ScriptedSeam seam;
    QMainWindow window;
    window.setObjectName(QStringLiteral("beam_Form1"));
    EXPECT_FALSE(confirmAndPrint(seam, &window));  // No is the default
    seam.queueAnswer(Answer::No);
    EXPECT_FALSE(confirmAndPrint(seam, &window));
    seam.queueAnswer(Answer::Yes);
    EXPECT_TRUE(confirmAndPrint(seam, &window, QStringLiteral("确定要打印此界面吗？")));
    EXPECT_EQ(seam.log(),
              (QStringList{
                  QStringLiteral("message\t提示\tquestion\tyesno\t你确定要打印此界面吗？\tdefault-no"),
                  QStringLiteral("message\t提示\tquestion\tyesno\t你确定要打印此界面吗？\tno"),
                  QStringLiteral("message\t提示\tquestion\tyesno\t确定要打印此界面吗？\tyes"),
                  QStringLiteral("print\tbeam_Form1"),
              }));
}

TEST(NumEdit, ParsesEveryChange) {
    NumEdit edit;
    QList<double> seen;
    QObject::connect(&edit, &NumEdit::valueChanged, [&seen](double v) { seen << v; });
    edit.setText(QStringLiteral(" 1 2.5kN"));
    edit.setText(QStringLiteral("abc"));
    EXPECT_EQ(seen, (QList<double>{12.5, 0.0}));
    EXPECT_EQ(edit.value(), 0.0);
}

// Value boxes remember the advance of their text per font: boxes of
// different fonts and texts, asked in turns and again, each get the width
// their own font gives their own text.
TEST(ValueBox, WidthFollowsItsOwnFontAndText) {
    QLabel small, large, bold;
    QFont f = small.font();
    f.setPointSize(9);
    small.setFont(f);
    f.setPointSize(18);
    large.setFont(f);
    f.setPointSize(9);
    f.setBold(true);
    bold.setFont(f);
    const QString wide = QStringLiteral("-8888.888"), narrow = QStringLiteral("1/");
    for (int round = 0; round < 2; ++round) {
        for (QLabel* box : {&small, &large, &bold}) {
            for (const QString& text : {wide, narrow}) {
                const int own = QFontMetrics(box->font()).horizontalAdvance(text);
                EXPECT_EQ(widthToShow(box, text) - widthToShow(box, QString()), own)
                    << box->font().toString().toStdString() << " " << text.toStdString();
            }
        }
    }
    EXPECT_GT(widthToShow(&large, wide), widthToShow(&small, wide));
}

// A value box sized for the widest real number shows a longer text elided in
// the middle (sign, leading digits and exponent kept), whole in its tooltip,
// and gives the tooltip back once a text fits again. A tooltip of the box's
// own (the value's name) stays, the whole text after it.
TEST(ValueBox, LongerTextShowsElidedWithTheWholeInItsTooltip) {
    Label box;
    box.setFrameShape(QFrame::Panel);
    box.setFrameShadow(QFrame::Sunken);
    shapeValueBox(&box);
    box.resize(box.minimumWidth(), box.height());

    const QString fits = kLongestNumberText;
    const QString longer = QStringLiteral("-1.79769313486231E+308");
    const QImage empty = box.grab().toImage();
    box.setText(longer);
    const QImage elided = box.grab().toImage();
    EXPECT_EQ(box.toolTip(), longer);
    EXPECT_NE(elided, empty);

    // A plain label of the same size paints the same text cut at its edge.
    const QImage whole = [&] {
        Label wide;
        wide.setFrameShape(QFrame::Panel);
        wide.setFrameShadow(QFrame::Sunken);
        wide.setText(longer);
        wide.resize(box.size());
        return wide.grab().toImage();
    }();
    EXPECT_NE(elided, whole) << "the longer text is painted cut, not elided";

    box.setText(fits);
    box.grab();
    EXPECT_TRUE(box.toolTip().isEmpty());

    box.setToolTip(QStringLiteral("弯矩设计值"));
    box.setText(longer);
    box.grab();
    EXPECT_EQ(box.toolTip(), QStringLiteral("弯矩设计值\n") + longer);
    box.setText(fits);
    box.grab();
    EXPECT_EQ(box.toolTip(), QStringLiteral("弯矩设计值"));
}

// The program's about box is kept off the task bar, yet it is a window of the
// program: closing the launcher while it is open must not end the program.
TEST(AboutBoxes, KeepTheProgramRunningAfterTheLauncherCloses) {
    ScriptedSeam seam;
    Registry registry(seam);
    registerAboutWindows(registry);
    QWidget launcher;
    launcher.show();
    QWidget* about = registry.show(QStringLiteral("collect_frmAbout"));
    ASSERT_NE(about, nullptr);

    vardel::testing::expectOutlivesLauncher(launcher, about);
}

// A version entry spaces its number, date and change with a few blanks and
// breaks its line with a long run: only the long run may start a new line.
TEST(NoteLabel, OnlyRunsAsLongAsAskedBreakLines) {
    const QString entry =
        QStringLiteral("版本：1.2    03.09.21  增加“保存工程”及              “打开已有工程”");
    EXPECT_EQ(vardel::NoteLabel::linesOf(entry, 6),
              (QStringList{QStringLiteral("版本：1.2    03.09.21  增加“保存工程”及"),
                           QStringLiteral("“打开已有工程”")}));
    EXPECT_EQ(vardel::NoteLabel::linesOf(entry, 2).size(), 4);

    // The window opened from it is wide enough for the first line whole.
    vardel::NoteLabel label(entry);
    label.setBreakingRun(6);
    EXPECT_GE(label.sizeHint().width(), label.fontMetrics().horizontalAdvance(
                                            QStringLiteral("版本：1.2    03.09.21  增加“保存工程”及")));
    EXPECT_EQ(label.text(), entry);  // the text itself is kept as written
}

// A typing list takes typed text whole: "1/2" is not completed to the entry
// "1/200" inline, and no list of matches pops up, in any list.
TEST(TypedCombo, TakesTypedTextWithoutCompletion) {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* first = new TypedCombo;
    auto* second = new TypedCombo;
    for (TypedCombo* c : {first, second}) {
        layout->addWidget(c);
        c->addItems({QStringLiteral("1/150"), QStringLiteral("1/200"), QStringLiteral("1/250")});
        c->setCurrentIndex(2);
    }
    window.show();
    for (TypedCombo* c : {first, second}) {
        EXPECT_TRUE(c->isEditable());
        EXPECT_EQ(c->completer(), nullptr);
        c->setFocus();
        c->lineEdit()->selectAll();
        QTest::keyClicks(c->lineEdit(), QStringLiteral("1/2"));
        EXPECT_EQ(c->currentText(), QStringLiteral("1/2"));
        EXPECT_FALSE(c->lineEdit()->hasSelectedText());
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(w == &window || !w->isVisible()) << w->metaObject()->className() << " popped up";
}
