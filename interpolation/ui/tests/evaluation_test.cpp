// The two-way window against its state file and its focus moves, which the
// scripted sessions cannot see: the bytes the window leaves in the data folder
// and the control that holds the focus after a refusal.
#include "interpolation/ui/evaluation_main.h"
#include "seam/scripted_seam.h"
#include "shell/registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

void registerInterpolationWindows(vardel::Registry& r);

using vardel::interpolation::EvaluationMain;

namespace {

class EvaluationWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        qputenv("XDG_DATA_HOME", home_.path().toUtf8());
        registerInterpolationWindows(registry_);
    }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

    QWidget* open() { return registry_.show(QStringLiteral("Evaluation_Main")); }
    template <class T>
    T* child(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void type(QWidget* w, const char* name, const char* text) {
        child<QLineEdit>(w, name)->setText(QString::fromUtf8(text));
    }
    void click(QWidget* w, const char* name) { child<QPushButton>(w, name)->click(); }
    // Lets the closed window be deleted, as the event loop would.
    bool closedAfterEvents() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return registry_.find(QStringLiteral("Evaluation_Main")) == nullptr;
    }
    QByteArray stateBytes() {
        QFile f(EvaluationMain::stateFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir home_;
    vardel::ScriptedSeam seam_;
    vardel::Registry registry_{seam_};
};

TEST_F(EvaluationWindow, StateFileLivesInTheProgramDataFolder) {
    EXPECT_EQ(EvaluationMain::stateFilePath(), home_.path() + "/vardel/evaluation.txt");
}

// Leaving by the exit button rewrites the file whole: the record of the
// worked example and nothing of a longer older content.
TEST_F(EvaluationWindow, ExitRewritesTheRecordWhole) {
    ASSERT_TRUE(QDir().mkpath(home_.path() + "/vardel"));
    {
        QFile old(EvaluationMain::stateFilePath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(3000, '7'));
    }
    QWidget* w = open();
    // A thousand sevens (only the first 1000 bytes are read) make a number
    // too large to hold, which reads 0.
    EXPECT_EQ(child<QLineEdit>(w, "Text1")->text(), "0");
    const char* boxes[][2] = {{"Text1", "10"},  {"Text2", "20"},  {"Text3", "1"},   {"Text6", "2"},
                              {"Text4", "100"}, {"Text5", "200"}, {"Text7", "300"}, {"Text8", "400"},
                              {"Text9", "15"},  {"Text10", "1.5"}};
    for (const auto& b : boxes) type(w, b[0], b[1]);
    click(w, "Command1");
    EXPECT_EQ(child<QLabel>(w, "Label5")->text(), "250");
    click(w, "Command3");
    EXPECT_TRUE(closedAfterEvents());
    EXPECT_EQ(stateBytes(), QByteArray(" 10\x01 20\x01 15\x01 1\x01 2\x01 1.5\x01 100\x01 200\x01"
                                       " 300\x01 400\x01 150\x01 200\x01 250\x01 300\x01 350\x01\x01"));
}

// A refusal sends the focus to the inserted value to correct; Ai is checked
// before Bj.
TEST_F(EvaluationWindow, RefusalMovesTheFocus) {
    QWidget* w = open();
    QApplication::setActiveWindow(w);
    const char* boxes[][2] = {{"Text1", "10"}, {"Text2", "20"}, {"Text3", "1"},
                              {"Text6", "2"},  {"Text9", "25"}, {"Text10", "3"}};
    for (const auto& b : boxes) type(w, b[0], b[1]);
    child<QLineEdit>(w, "Text1")->setFocus();

    click(w, "Command1");
    EXPECT_EQ(w->focusWidget(), child<QWidget>(w, "Text9"));
    type(w, "Text9", "15");
    click(w, "Command1");
    EXPECT_EQ(w->focusWidget(), child<QWidget>(w, "Text10"));
    ASSERT_EQ(seam_.log().size(), 2);
    EXPECT_TRUE(seam_.log()[0].endsWith("插入的数值 Ai 未介于A1、A2两原值之间\tok"));
    EXPECT_TRUE(seam_.log()[1].endsWith("插入的数值 Bj 未介于B1、B2两原值之间\tok"));
    w->close();
}

}  // namespace
