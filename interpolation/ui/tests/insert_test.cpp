// The one-way dialog as a window of the program: it is a small tool window,
// yet it must keep the program alive on its own like every other tool window.
#include "seam/scripted_seam.h"
#include "shell/registry.h"
#include "shell/tests/outlives_launcher.h"

#include <QApplication>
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

    vardel::testing::expectOutlivesLauncher(launcher, dialog);
}

}  // namespace
