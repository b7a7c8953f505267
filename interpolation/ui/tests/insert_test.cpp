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

    bool openAfterLauncherClosed = false;
    QObject timers;  // the timers die with the test even when the loop ends early
    QTimer::singleShot(0, &timers, [&] { launcher.close(); });
    QTimer::singleShot(200, &timers, [&] {
        openAfterLauncherClosed = dialog->isVisible();
        dialog->close();  // the last window: the program ends
    });
    QTimer::singleShot(5000, &timers, [] { QApplication::quit(); });  // never hang
    QApplication::exec();

    EXPECT_TRUE(openAfterLauncherClosed);
}

}  // namespace
