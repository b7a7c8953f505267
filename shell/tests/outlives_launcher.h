// A tool window keeps the program alive on its own: closing the launcher by
// its close box closes only the launcher, and the program ends when the tool
// window closes. Shared by the tests of every window that must behave so.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace vardel::testing {

// Runs the check with `launcher` and `window` both shown.
inline void expectOutlivesLauncher(QWidget& launcher, QWidget* window) {
    // The program ends when Qt finds its last window closed, which it checks
    // only while its event loop runs: the steps run inside the loop, at once,
    // and the signal tells when the check found no window left.
    QObject timers;  // the timers and the connection end with the check, even when the loop ends early
    int lastClosed = 0;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &timers, [&lastClosed] { ++lastClosed; });
    bool hung = false;
    QTimer::singleShot(0, &timers, [&] {
        launcher.close();
        EXPECT_EQ(lastClosed, 0) << "closing the launcher ended the program";
        EXPECT_TRUE(window->isVisible());
        window->close();  // the last window: the program ends
        EXPECT_EQ(lastClosed, 1);
    });
    QTimer::singleShot(5000, &timers, [&hung] {  // never hang
        hung = true;
        QApplication::quit();
    });
    QApplication::exec();
    EXPECT_FALSE(hung) << "the program ran on with no window open";
}

}  // namespace vardel::testing
