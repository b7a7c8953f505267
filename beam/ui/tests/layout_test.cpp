// The beam window's rows as a reader lines them up: the section properties'
// headings each over its own value box (the heading row keeps its text, blanks
// and all), the deflection ratio in line with the other values, and size
// boxes wide enough for a size with decimals.
#include "seam/scripted_seam.h"
#include "shell/registry.h"
#include "shell/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

void registerBeamWindows(vardel::Registry& r);

namespace {

QRect inWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint()), w->size());
}

TEST(BeamWindowLayout, HeadingsOverTheirBoxesAndValuesInLine) {
    vardel::ScriptedSeam seam;
    vardel::Registry registry(seam);
    registerBeamWindows(registry);
    QWidget* w = registry.show(QStringLiteral("beam_Form1"));
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();

    auto* headings = w->findChild<vardel::ColumnHeadings*>(QStringLiteral("Label36"));
    ASSERT_NE(headings, nullptr);
    EXPECT_EQ(headings->text(), QStringLiteral("   I(cm4)     W(cm3)     S(cm3)  G(单位重kg/m)"));
    const QList<QRect> words = headings->wordRects();
    const char* boxes[] = {"Label30", "Label31", "Label32", "Label33"};
    ASSERT_EQ(words.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QRect box = inWindow(w->findChild<QLabel*>(QString::fromLatin1(boxes[i])));
        const QRect word = words[i].translated(inWindow(headings).topLeft());
        EXPECT_LE(std::abs(word.center().x() - box.center().x()), 1) << boxes[i];
        // The word stands within its box's width, so it names no neighbour.
        EXPECT_GE(word.left(), box.left()) << boxes[i];
        EXPECT_LE(word.right(), box.right()) << boxes[i];
    }

    // L/ value in the column of the other values.
    EXPECT_EQ(inWindow(w->findChild<QLabel*>(QStringLiteral("Label29"))).left(),
              inWindow(w->findChild<QLabel*>(QStringLiteral("Label27"))).left());

    // Each size box shows a size such as "1234.56" whole, and the boxes
    // stand apart.
    QRect previous;
    for (const char* name : {"Text5", "Text6", "Text7", "Text8"}) {
        auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(QStringLiteral("1234.56")) + 10) << name;
        const QRect r = inWindow(box);
        EXPECT_FALSE(r.intersects(previous)) << name;
        previous = r;
    }
    w->close();
}

}  // namespace
