// The value boxes of every window: a row never moves when its values are
// computed or when a box shows the longest text it may have to, and that
// text shows whole. Windows are covered as soon as they are registered and
// shape their boxes with shapeValueBox().
#include "app/tests/all_windows.h"
#include "shell/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vardel {
namespace {

// The buttons that compute each window's results with its opening values.
const QMap<QString, QStringList> kCompute = {
    {"beam_Form1", {"Command1"}},      {"Anchor_Main", {"Command1", "Command2"}},
    {"Foundation_Main", {"Command1"}}, {"SingleBeam_main", {"Command1"}},
    {"Joint_Main", {"Command2"}},      {"Evaluation_Main", {"Command1"}},
    {"Insert_Main", {"Command1"}},     {"Section_Main", {"Command1"}},
};

// Where every visible widget of the window stands, in window coordinates.
QMap<QString, QRect> placesOf(QWidget* window) {
    QApplication::processEvents();
    QMap<QString, QRect> out;
    out.insert(QStringLiteral("<window>"), QRect(QPoint(), window->size()));
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(window)) continue;
        out.insert(w->objectName(), QRect(w->mapTo(window, QPoint()), w->size()));
    }
    return out;
}

void expectSamePlaces(const QMap<QString, QRect>& before, const QMap<QString, QRect>& after,
                      const std::string& when) {
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key())) continue;
        const QRect a = after.value(it.key());
        EXPECT_EQ(it.value(), a) << when << ": " << it.key().toStdString() << " moved from " << it.value().x()
                                 << "," << it.value().y() << " " << it.value().width() << "x"
                                 << it.value().height() << " to " << a.x() << "," << a.y() << " " << a.width()
                                 << "x" << a.height();
    }
}

TEST(ValueBoxes, RowsStayPutAndTheLongestTextShowsWhole) {
    AllWindows program;
    ASSERT_TRUE(program.dir.isValid());
    Registry& registry = program.registry;
    int boxes = 0;
    for (auto it = kCompute.begin(); it != kCompute.end(); ++it) {
        if (!registry.names().contains(it.key())) continue;
        const std::string name = it.key().toStdString();
        QWidget* w = registry.show(it.key());
        ASSERT_NE(w, nullptr) << name;
        const QMap<QString, QRect> opening = placesOf(w);

        for (const QString& button : it.value()) {
            auto* b = w->findChild<QPushButton*>(button);
            ASSERT_NE(b, nullptr) << name << "." << button.toStdString();
            b->click();
        }
        expectSamePlaces(opening, placesOf(w), name + " computed");

        for (QLabel* box : w->findChildren<QLabel*>()) {
            const QString longest = box->property(kValueBoxProperty).toString();
            if (longest.isEmpty() || !box->isVisibleTo(w)) continue;
            ++boxes;
            const QString shown = box->text();
            box->clear();
            expectSamePlaces(opening, placesOf(w), name + " " + box->objectName().toStdString() + " empty");
            box->setText(longest);
            expectSamePlaces(opening, placesOf(w), name + " " + box->objectName().toStdString() + " longest");
            EXPECT_LE(widthToShow(box, longest), box->width())
                << name << "." << box->objectName().toStdString();
            EXPECT_LE(box->fontMetrics().horizontalAdvance(longest), box->contentsRect().width())
                << name << "." << box->objectName().toStdString();
            box->setText(shown);
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GT(boxes, 0);
}

// A window keeps its geometry whatever is chosen in it: the single-span
// window's custom section brings a caption of its own beside the section's
// picture, and nothing may move for it.
TEST(ValueBoxes, ChoosingTheCustomSectionMovesNothing) {
    AllWindows program;
    if (!program.registry.names().contains(QStringLiteral("SingleBeam_main"))) GTEST_SKIP();
    QWidget* w = program.registry.show(QStringLiteral("SingleBeam_main"));
    ASSERT_NE(w, nullptr);
    const QMap<QString, QRect> opening = placesOf(w);
    auto* family = w->findChild<QComboBox*>(QStringLiteral("Combo7"));
    ASSERT_NE(family, nullptr);
    const int custom = family->findText(QStringLiteral("自定义"));
    ASSERT_GE(custom, 0);
    family->setCurrentIndex(custom);
    emit family->activated(custom);
    expectSamePlaces(opening, placesOf(w), "custom section");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace vardel
