// Every window of the program paints each of its parts once when it opens
// (but for the focus taken): a part laid out again after the first paint (a
// list placing its items on its own timer, a size set late) costs a second
// paint of it and of what lies behind it, at the moment a window should be
// quickest.
#include "app/tests/all_windows.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QWidget>

#include <gtest/gtest.h>

namespace vardel {
namespace {

class PaintCounter : public QObject {
public:
    QHash<QWidget*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && watched->isWidgetType()) ++paints[static_cast<QWidget*>(watched)];
        return false;
    }
};

// A widget's name for the report: its own, or its class and its named
// ancestor's (a list's inner viewport has none of its own).
std::string nameOf(QWidget* w) {
    std::string out = w->metaObject()->className();
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (!p->objectName().isEmpty()) return out + " in " + p->objectName().toStdString();
    }
    return out;
}

TEST(FirstPaint, EveryWindowPaintsEachPartOnceWhenItOpens) {
    AllWindows program;
    ASSERT_TRUE(program.dir.isValid());
    Registry& registry = program.registry;
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    int windows = 0;
    for (const QString& name : registry.names()) {
        counter.paints.clear();
        QWidget* w = registry.show(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        // The window taking the focus repaints the box that gets it, and what
        // shows through around it: those are looked past.
        QWidget* focus = QApplication::focusWidget();
        int painted = 0;
        for (auto it = counter.paints.cbegin(); it != counter.paints.cend(); ++it) {
            if (it.key()->window() != w) continue;
            ++painted;
            if (focus && (it.key() == focus || it.key()->isAncestorOf(focus))) continue;
            EXPECT_EQ(it.value(), 1) << name.toStdString() << ": " << nameOf(it.key()) << " painted "
                                     << it.value() << " times";
        }
        EXPECT_GT(painted, 0) << name.toStdString();
        ++windows;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qApp->removeEventFilter(&counter);
    EXPECT_GT(windows, 5);
}

}  // namespace
}  // namespace vardel
