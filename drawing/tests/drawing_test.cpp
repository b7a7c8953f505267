// The drawing kit: the primitives' geometry, the painter's fit and the
// collision check every tool's drawing test uses.
#include "drawing/drawing.h"
#include "drawing/painter.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vardel::drawing;

namespace {

const QRectF kArea(0, 0, 300, 200);

std::string joined(const std::vector<QString>& lines) {
    std::string s;
    for (const QString& l : lines) s += l.toStdString() + "\n";
    return s;
}

}  // namespace

// One transform: proportions kept, model y up, everything (texts included)
// inside the area even when the texts are large against a tiny model.
TEST(DrawingPainter, FitsModelAndTextsIntoTheArea) {
    Drawing d;
    d.name = "fit";
    polygon(d, rectangle(QRectF(0, 0, 1000, 500)));
    dimension(d, {0, 0}, {1000, 0}, -80, "L");
    axis(d, {-100, 250}, {1100, 250}, "x");
    label(d, {500, 500}, QStringLiteral("标注"), Place::Above);

    for (const QRectF area : {kArea, QRectF(10, 20, 120, 300), QRectF(0, 0, 110, 90)}) {
        const Layout l = layOut(d, area);
        ASSERT_GT(l.scale, 0);
        EXPECT_TRUE(area.contains(l.toDevice.mapRect(d.bounds())));
        for (const PlacedText& t : l.texts) EXPECT_TRUE(area.contains(t.box)) << t.text.toStdString();
        // Square in the model, square on the device; y up.
        EXPECT_DOUBLE_EQ(l.toDevice.m11(), -l.toDevice.m22());
        EXPECT_LT(l.toDevice.map(QPointF(0, 500)).y(), l.toDevice.map(QPointF(0, 0)).y());
    }
    EXPECT_TRUE(collisions(d, kArea).empty()) << joined(collisions(d, kArea));
}

// The collision check finds overlapping texts and lines through texts, and
// lets a leader end at its own text.
TEST(DrawingPainter, CollisionsFindOverlapsAndLinesThroughTexts) {
    struct Case {
        const char* what;
        Drawing d;
        std::size_t expected;
    };
    auto base = [] {
        Drawing d;
        d.name = "case";
        polygon(d, rectangle(QRectF(0, 0, 100, 100)));
        return d;
    };
    Case cases[] = {{"apart", base(), 0},
                    {"overlapping texts", base(), 1},
                    {"text on an edge", base(), 1},
                    {"leader to its own text", base(), 0}};
    label(cases[0].d, {20, 50}, "a");
    label(cases[0].d, {80, 50}, "b");
    label(cases[1].d, {50, 50}, "a");
    label(cases[1].d, {51, 51}, "b");
    label(cases[2].d, {100, 50}, "edge");
    leader(cases[3].d, {100, 50}, {130, 80}, "t");
    for (const Case& c : cases) EXPECT_EQ(collisions(c.d, kArea).size(), c.expected) << c.what;
    // Without the lines, only the texts count.
    EXPECT_TRUE(collisions(cases[2].d, kArea, false).empty());
}

// A dimension's text stands beside its line on the side away from what it
// measures; a dimension with no room between its heads keeps its text.
TEST(DrawingPainter, DimensionTextsStandOutsideTheirLines) {
    Drawing d;
    d.name = "dims";
    polygon(d, rectangle(QRectF(0, 0, 400, 200)));
    dimension(d, {0, 200}, {400, 200}, 40, "b");  // above the top: text above the line
    dimension(d, {0, 0}, {0, 200}, 40, "h");      // left of the left side: text left of it
    dimension(d, {400, 0}, {400, 4}, -40, "t");   // tiny, right of the right side
    const Layout l = layOut(d, kArea);
    ASSERT_EQ(l.texts.size(), 3u);
    const QTransform& t = l.toDevice;
    EXPECT_LT(l.texts[0].box.bottom(), t.map(QPointF(0, 240)).y());
    EXPECT_LT(l.texts[1].box.right(), t.map(QPointF(-40, 0)).x());
    EXPECT_GT(l.texts[2].box.left(), t.map(QPointF(440, 0)).x());
    EXPECT_TRUE(collisions(d, kArea).empty()) << joined(collisions(d, kArea));
}

// Loads, supports and diagrams: where the shapes stand against the beam.
TEST(DrawingPrimitives, LoadsSupportsAndDiagramsSitOnTheirSides) {
    Drawing d;
    // A ramp from 0 to 30 over 0..600 above the beam y = 0: arrows point
    // down onto the beam, their length grows with x, none where q = 0.
    distributedLoad(d, 0, 600, 0, 0, 30, 100, "q");
    ASSERT_EQ(d.arrows.size(), 6u);
    for (std::size_t i = 0; i < d.arrows.size(); ++i) {
        const Arrow& a = d.arrows[i];
        EXPECT_DOUBLE_EQ(a.tip.y(), 0);
        EXPECT_NEAR(a.tail.y(), 30 * a.tip.x() / 600, 1e-9);
        EXPECT_GT(a.tip.x(), 0);
    }
    ASSERT_NE(d.label("q"), nullptr);
    EXPECT_EQ(d.label("q")->place, Place::Above);

    const Arrow& p = pointLoad(d, {300, 0}, 50, "P");
    EXPECT_EQ(p.tail, QPointF(300, 50));

    // A pin's triangle stands below its point; a fixed end is a wall through it.
    Drawing pin;
    support(pin, Support::Pin, {0, 0}, 10);
    EXPECT_LE(pin.bounds().top() + pin.bounds().height(), 0 + 1e-9);
    Drawing fixed;
    support(fixed, Support::Fixed, {0, 0}, 10, 1);
    const QPolygonF& wall = fixed.shapes.front().points;
    EXPECT_DOUBLE_EQ(wall[0].y() + wall[1].y(), 0);
    EXPECT_LE(fixed.bounds().right(), 1e-9);  // hatched away from the beam (+x)
    Drawing free;
    support(free, Support::Free, {0, 0}, 10);
    EXPECT_TRUE(free.shapes.empty());

    // Moments on the tension side (positive below the axis), shears positive above.
    Drawing m;
    const Shape moment = diagram(m, DiagramKind::Moment, -100, {{0, 0}, {300, 45}, {600, 0}}, 2);
    EXPECT_DOUBLE_EQ(moment.points.boundingRect().top(), -190);
    EXPECT_TRUE(moment.closed);
    const Shape shear = diagram(m, DiagramKind::Shear, -300, {{0, 10}, {600, -10}}, 2);
    EXPECT_DOUBLE_EQ(shear.points[1].y(), -280);
    EXPECT_DOUBLE_EQ(shear.points[2].y(), -320);
}
