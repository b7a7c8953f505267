// The one-way dialog as a window of the program: it is a small tool window,
// yet it must keep the program alive on its own like every other tool window.
#include "seam/scripted_seam.h"
#include "shell/registry.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

void registerInterpolationWindows(vardel::Registry& r);

namespace {

// Closing the launcher by its close box closes only the launcher: the program
// runs on while the dialog is open and ends when the dialog closes.
TEST(InsertDialog, OutlivesTheLauncher) {
    vardel::ScriptedSeam seam;
    vardel::Registry registry{seam};
    registerInterpolationWindows(registry);

    QWidget launcher;
    launcher.show();
    QWidget* dialog = registry.show(QStringLiteral("Insert_Main"));
    ASSERT_NE(dialog, nullptr);

    // The program ends when Qt finds its last window closed, which it checks
    // only while its event loop runs: the steps run inside the loop, at once,
    // and the signal tells when the check found no window left.
    QObject timers;  // the timers and the connection end with the test, even when the loop ends early
    int lastClosed = 0;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &timers, [&lastClosed] { ++lastClosed; });
    bool hung = false;
    QTimer::singleShot(0, &timers, [&] {
        launcher.close();
        EXPECT_EQ(lastClosed, 0) << "closing the launcher ended the program";
        EXPECT_TRUE(dialog->isVisible());
        dialog->close();  // the last window: the program ends
        EXPECT_EQ(lastClosed, 1);
    });
    QTimer::singleShot(5000, &timers, [&hung] {  // never hang
        hung = true;
        QApplication::quit();
    });
    QApplication::exec();
    EXPECT_FALSE(hung) << "the program ran on with no window open";
}

}  // namespace
