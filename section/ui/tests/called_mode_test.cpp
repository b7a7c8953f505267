// The called mode: a caller (here a stand-in for the single-span beam window)
// locks Section_Main to one family, and the exit button hands the section the
// window last showed for that family back to that caller.
#include "section/ui/called_mode.h"
#include "seam/scripted_seam.h"
#include "section/ui/section_main.h"
#include "shell/registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

void registerSectionWindows(vardel::Registry& r);

// Readable failures.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace vardel::section;

namespace {

class FakeSingleBeam : public QWidget, public SectionReceiver {
public:
    std::vector<ChosenSection> received;
    static inline int deliveries = 0;  // counted past the receiver's life
    void receiveSection(const ChosenSection& s) override {
        ++deliveries;
        received.push_back(s);
    }
};

class CalledMode : public ::testing::Test {
public:
    void SetUp() override {
        registerSectionWindows(registry);
        registry.add(QStringLiteral("SingleBeam_main"), [this](vardel::Context&) -> QWidget* {
            caller = new FakeSingleBeam;
            return caller;
        });
        registry.show(QStringLiteral("SingleBeam_main"));
    }

    SectionMain* section() { return registry.find<SectionMain>(QStringLiteral("Section_Main")); }
    template <class T = QWidget>
    T* child(const char* name) {
        T* w = section()->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* name) { return child<QLabel>(name)->text(); }
    void click(const char* name) { child<QAbstractButton>(name)->click(); }
    void type(const char* name, const char* t) { child<QLineEdit>(name)->setText(QString::fromUtf8(t)); }
    void settle() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The frames of the eight pages that are shown.
    QStringList shownFrames() {
        QStringList shown;
        for (const char* f :
             {"Frame1", "Frame10", "Frame22", "Frame5", "Frame18", "Frame12", "Frame15", "Frame19"})
            if (child(f)->isVisibleTo(section())) shown << QString::fromUtf8(f);
        return shown;
    }

    vardel::ScriptedSeam seam;
    vardel::Registry registry{seam};
    FakeSingleBeam* caller = nullptr;
};

struct HandBackCase {
    const char* what;
    LockedFamily family;
    const char* frame;
    std::function<void(CalledMode&)> edit;  // what the user does before leaving
    ChosenSection expected;
};

}  // namespace

TEST_F(CalledMode, ExitHandsTheChosenSectionBack) {
    using P = ChosenPicture;
    const HandBackCase cases[] = {
        // The load-time welded H computed: the texts of the result labels go back.
        {"symmetric H",
         LockedFamily::WeldedH,
         "Frame1",
         [](CalledMode& t) { t.click("Command1"); },
         {"H型钢：300*200*6*8", P::SymmetricH, "对称H型钢", "6", "8", "7968.14", "531.2", "294.09", "38.49"}},
        // Switching to the unsymmetric section sets b2 150 and t2 10.
        {"unsymmetric H",
         LockedFamily::WeldedH,
         "Frame1",
         [](CalledMode& t) {
             auto& c = t;
             c.child<QTabWidget>("TabStrip2")->setCurrentIndex(1);
             c.click("Command1");
         },
         {"H型钢：300*200(150)*6*8(10)", P::UnsymmetricH, "不对称H型钢", "6", "8", "7681.26", "525.08",
          "285.02", "37.61"}},
        // Computed, then cleared by 刷新: nothing computed is left to hand back.
        {"H cleared",
         LockedFamily::WeldedH,
         "Frame1",
         [](CalledMode& t) {
             t.click("Command1");
             t.click("Command3");
             t.type("Text1", "300");
             t.type("Text2", "200");
             t.type("Text3", "6");
             t.type("Text4", "8");
         },
         {"H型钢：300*200*6*8", P::SymmetricH, "对称H型钢", "6", "8", "", "", "", ""}},
        // Never computed: the result labels are empty, and so are the values handed back.
        {"H not computed",
         LockedFamily::WeldedH,
         "Frame1",
         [](CalledMode&) {},
         {"H型钢：300*200*6*8", P::SymmetricH, "对称H型钢", "6", "8", "", "", "", ""}},
        // No row chosen: I20a is chosen first.
        {"I-beam, no row",
         LockedFamily::IBeam,
         "Frame5",
         [](CalledMode&) {},
         {"工字钢：I20a", P::IBeam, "工字钢", " 7", " 11.4", " 2370", " 237", " 136.1", " 27.9"}},
        {"I-beam I63c",
         LockedFamily::IBeam,
         "Frame5",
         [](CalledMode& t) { t.child<QListWidget>("List1")->setCurrentRow(33); },
         {"工字钢：I63c", P::IBeam, "工字钢", " 17", " 22", " 102250", " 3298", " 1945.9", " 141"}},
        // No row chosen: [ 20a is chosen first, which shows its web as "7", not the load-time "7.0".
        {"channel, no row",
         LockedFamily::Channel,
         "Frame18",
         [](CalledMode&) {},
         {"槽钢： [ 20a ", P::Channel, "槽钢", "7", "11", "1780", "178", "104.7", "22.6"}},
        // The tube's name is built from the boxes as they stand; the values are
        // those last shown (here the load-time captions, nothing was computed).
        {"square tube",
         LockedFamily::RectTube,
         "Frame19",
         [](CalledMode& t) {
             t.type("Text9", "80");
             t.type("Text10", "80");
         },
         {"矩形管：□80*80*6", P::SquareTube, "等边矩形管", "6", "6", "438.16", "73.03", "44.86", "17.71"}},
        // A comparison of texts: 80 and 80.0 differ.
        {"80 and 80.0",
         LockedFamily::RectTube,
         "Frame19",
         [](CalledMode& t) {
             auto& c = t;
             c.type("Text9", "80");
             c.type("Text10", "80.0");
             c.type("Text11", "4");
             c.click("Command1");
         },
         {"矩形管：□80*80.0*4", P::RectangularTube, "不等边矩形管", "4", "4", "117.38", "29.35", "17.34",
          "9.55"}},
    };
    for (const HandBackCase& c : cases) {
        SCOPED_TRACE(c.what);
        caller->received.clear();
        SectionMain* w = callSectionWindow(registry, c.family, caller);
        ASSERT_NE(w, nullptr);
        // The window takes the focus as a shown window does; a list that gets
        // it must not pick a row by itself.
        QApplication::setActiveWindow(w);
        settle();
        EXPECT_EQ(w->calledMode(), c.family);
        EXPECT_EQ(text("Label106"), lockCaption(c.family));
        EXPECT_TRUE(child("Label106")->isVisibleTo(w));
        EXPECT_FALSE(child("TabStrip1")->isEnabled());
        EXPECT_EQ(shownFrames(), QStringList{QString::fromUtf8(c.frame)});
        c.edit(*this);
        click("Command2");
        settle();
        EXPECT_EQ(section(), nullptr);  // the exit button closes the window
        ASSERT_EQ(caller->received.size(), 1u);
        const ChosenSection& got = caller->received[0];
        EXPECT_EQ(got.description, c.expected.description);
        EXPECT_EQ(got.picture, c.expected.picture);
        EXPECT_EQ(got.kind, c.expected.kind);
        EXPECT_EQ(got.web, c.expected.web);
        EXPECT_EQ(got.flange, c.expected.flange);
        EXPECT_EQ(got.ix, c.expected.ix);
        EXPECT_EQ(got.wx, c.expected.wx);
        EXPECT_EQ(got.sx, c.expected.sx);
        EXPECT_EQ(got.weight, c.expected.weight);
    }
}

// The lock keeps the buttons as they were and hides the tube table; the
// family selector follows the rectangular tube lock, so 计算 computes the tube.
TEST_F(CalledMode, EntryShowsTheFamilyPageAlone) {
    registry.show(QStringLiteral("Section_Main"));
    child<QTabWidget>("TabStrip1")->setCurrentIndex(7);  // JSteel
    registry.show(QStringLiteral("Section_Tabel"));
    ASSERT_TRUE(registry.find(QStringLiteral("Section_Tabel"))->isVisible());
    callSectionWindow(registry, LockedFamily::IBeam, caller);
    EXPECT_FALSE(registry.find(QStringLiteral("Section_Tabel"))->isVisible());
    EXPECT_EQ(shownFrames(), QStringList{"Frame5"});
    EXPECT_TRUE(child("Command1")->isEnabled());  // as the rectangular tube page left it
    EXPECT_EQ(section()->family(), SectionMain::Family::RectTube);

    callSectionWindow(registry, LockedFamily::WeldedH, caller);
    EXPECT_EQ(section()->family(), SectionMain::Family::WeldedH);
    callSectionWindow(registry, LockedFamily::RectTube, caller);
    EXPECT_EQ(section()->family(), SectionMain::Family::RectTube);
    EXPECT_EQ(section()->calledMode(), LockedFamily::RectTube);
    EXPECT_EQ(text("Label106"), lockCaption(LockedFamily::RectTube));
    EXPECT_EQ(shownFrames(), QStringList{"Frame19"});
}

// A caller closed before the section window hands nothing back to a window
// that is gone.
TEST_F(CalledMode, AGoneCallerTakesNothing) {
    callSectionWindow(registry, LockedFamily::IBeam, caller);
    caller->close();
    settle();
    ASSERT_EQ(registry.find(QStringLiteral("SingleBeam_main")), nullptr);
    FakeSingleBeam::deliveries = 0;
    click("Command2");
    settle();
    EXPECT_EQ(section(), nullptr);
    EXPECT_EQ(FakeSingleBeam::deliveries, 0);
}

// Nothing goes back when the window is left any other way: by its close box,
// by the caller's release, or by the exit button when it was not called.
TEST_F(CalledMode, NothingGoesBackWithoutTheExitButtonOfACalledWindow) {
    callSectionWindow(registry, LockedFamily::IBeam, caller);
    section()->close();
    settle();
    EXPECT_EQ(section(), nullptr);

    callSectionWindow(registry, LockedFamily::Channel, caller);
    releaseSectionWindow(registry);
    settle();
    EXPECT_EQ(section(), nullptr);

    // A free-standing window is not closed by a release.
    registry.show(QStringLiteral("Section_Main"));
    releaseSectionWindow(registry);
    settle();
    ASSERT_NE(section(), nullptr);
    EXPECT_FALSE(section()->calledMode().has_value());
    click("Command2");
    settle();
    EXPECT_EQ(section(), nullptr);
    EXPECT_TRUE(caller->received.empty());
}
