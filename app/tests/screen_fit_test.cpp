// Every window of the program opens whole on the screen it runs on: its
// frame, title bar included, inside the screen's available area. The screen
// is the run's virtual one (see app/CMakeLists.txt): the room a 1024×768
// screen leaves its windows above a task bar, and a 1366×768 one's at 125 %.
#include "app/tests/all_windows.h"
#include "shell/furniture.h"
#include "shell/widgets.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace vardel {
namespace {

#ifdef VARDEL_SCREEN_SCALE
// The screen's scaling, set before the application starts (the platform's
// screen file gives the device pixels, the scale factor the scaling).
[[maybe_unused]] const bool kScaled = qputenv("QT_SCALE_FACTOR", VARDEL_SCREEN_SCALE);
#endif

const QStringList kLaidOutToFit = {QStringLiteral("Joint_Main"), QStringLiteral("Foundation_Main"),
                                   QStringLiteral("SingleBeam_main")};

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

TEST(ScreenFit, EveryWindowOpensInsideTheAvailableArea) {
    // The program's own style and font, as the program starts with them.
    applyDefaultLook();
    AllWindows program;
    ASSERT_TRUE(program.dir.isValid());
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();

    const QStringList names = program.registry.names();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QWidget* w = program.registry.show(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        QApplication::processEvents();
        const QRect framed = framedGeometry(w);
        EXPECT_TRUE(area.contains(framed))
            << name.toStdString() << " takes " << describe(framed).toStdString() << " of the area "
            << describe(area).toStdString() << " (window " << w->width() << "×" << w->height() << ")";
        // At 96 dpi these windows are laid out to fit whole, without
        // scrolling their contents.
        if (screen->devicePixelRatio() == 1 && kLaidOutToFit.contains(name)) {
            EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("contentsScroll")), nullptr)
                << name.toStdString() << " scrolls on this screen";
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace vardel
