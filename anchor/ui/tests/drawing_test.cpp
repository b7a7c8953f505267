#include "anchor/ui/column_base_drawing.h"

#include "drawing/painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace vardel::anchor;
using namespace vardel::drawing;

namespace {

QLineF dimension(const ColumnBaseDrawing& d, const char* text) {
    if (const Dimension* m = d.drawing.dimension(QLatin1String(text))) return QLineF(m->from, m->to);
    ADD_FAILURE() << "no dimension " << text;
    return {};
}

// The bolts in plan: the outlined circles.
std::vector<Circle> bolts(const ColumnBaseDrawing& d) {
    std::vector<Circle> out;
    for (const Circle& c : d.drawing.circles)
        if (c.pen == Pen::Outline) out.push_back(c);
    return out;
}

// The load arrow nearest to the label that names it.
Arrow load(const ColumnBaseDrawing& d, const QString& name) {
    const Label* l = d.drawing.label(name);
    if (!l) {
        ADD_FAILURE() << "no load " << name.toStdString();
        return {};
    }
    auto gap = [&](const Arrow& a) { return QLineF(a.tail, l->at).length() + QLineF(a.tip, l->at).length(); };
    return *std::min_element(d.drawing.arrows.begin(), d.drawing.arrows.end(),
                             [&](const Arrow& a, const Arrow& b) { return gap(a) < gap(b); });
}

}  // namespace

// Each version shows its count of bolts on both sides of the column, each
// bolt inside the plate and in a bay between two stiffeners.
TEST(ColumnBaseDrawing, BoltsPerSideBetweenStiffeners) {
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        const ColumnBaseDrawing d = columnBaseDrawing(n);
        std::map<double, int> perSide;
        for (const Circle& b : bolts(d)) {
            ++perSide[b.centre.x()];
            EXPECT_TRUE(d.plate.contains(
                QRectF(b.centre.x() - b.radius, b.centre.y() - b.radius, 2 * b.radius, 2 * b.radius)));
            // Stiffeners in plan are thin rectangles on the bolt's side; one
            // must lie above and one below the bolt's hole.
            bool above = false, below = false;
            for (const Shape& s : d.drawing.shapes) {
                const QRectF r = s.points.boundingRect();
                if (s.pen != Pen::Thin || !s.closed || !d.plate.contains(r.center())) continue;
                if (r.left() > b.centre.x() || r.right() < b.centre.x()) continue;
                above |= r.top() > b.centre.y() + b.radius;
                below |= r.bottom() < b.centre.y() - b.radius;
            }
            EXPECT_TRUE(above && below) << b.centre.x() << "," << b.centre.y();
        }
        ASSERT_EQ(perSide.size(), 2u);
        for (const auto& [x, count] : perSide) EXPECT_EQ(count, n) << x;
    }
    EXPECT_EQ(bolts(columnBaseDrawing(7)).size(), 4u);  // unknown counts draw two a side
    EXPECT_EQ(columnBasePictureName(3), "column-base-3-bolts");
    EXPECT_EQ(columnBasePictureName(0), "column-base-2-bolts");
    EXPECT_EQ(columnBaseDrawing(4).drawing.name, "column-base-4-bolts");
}

// The dimensions of the elevation tell the lever arms of the check: e/3
// and a meet at the pressure resultant and add up to l/2, x runs from the
// bolts to the resultant, d from the bolts to the compressed edge, and e
// from the zero of the pressure diagram to that edge.
TEST(ColumnBaseDrawing, DimensionsFollowTheLeverArms) {
    const ColumnBaseDrawing d = columnBaseDrawing(2);
    const QLineF e = dimension(d, "e"), e3 = dimension(d, "e/3"), a = dimension(d, "a"),
                 x = dimension(d, "x"), half = dimension(d, "l/2"), dd = dimension(d, "d");
    EXPECT_DOUBLE_EQ(e.x1(), d.stressZero);
    EXPECT_DOUBLE_EQ(e.x2(), d.compressedEdge);
    EXPECT_DOUBLE_EQ(e3.length() * 3, e.length());
    EXPECT_DOUBLE_EQ(a.x2(), e3.x1());
    EXPECT_DOUBLE_EQ(a.length() + e3.length(), half.length());
    EXPECT_DOUBLE_EQ(x.x1(), d.boltLine);
    EXPECT_DOUBLE_EQ(x.x2(), d.resultant);
    EXPECT_DOUBLE_EQ(dd.length(), x.length() + e3.length());
    EXPECT_DOUBLE_EQ(half.length() * 2, d.plateSide.width());
    EXPECT_DOUBLE_EQ(dd.x2(), d.plateSide.right());

    // Nt acts on the line of the bolts in tension, which are the plan's
    // bolts nearest the tension edge; N on the column axis.
    EXPECT_DOUBLE_EQ(load(d, QStringLiteral("Nt")).tail.x(), d.boltLine);
    const std::vector<Circle> plan = bolts(d);
    const double nearest = std::min_element(plan.begin(), plan.end(), [](const Circle& p, const Circle& q) {
                               return p.centre.x() < q.centre.x();
                           })->centre.x();
    EXPECT_DOUBLE_EQ(nearest, d.boltLine);
    EXPECT_DOUBLE_EQ(load(d, QStringLiteral("N")).tail.x(), d.plateSide.center().x());

    // The compressed part of the diagram spans e and reaches down at the
    // compressed edge.
    const Shape* zone = nullptr;
    for (const Shape& s : d.drawing.shapes)
        if (s.fill == Fill::Pressure) zone = &s;
    ASSERT_NE(zone, nullptr);
    const QRectF r = zone->points.boundingRect();
    EXPECT_DOUBLE_EQ(r.left(), d.stressZero);
    EXPECT_DOUBLE_EQ(r.right(), d.compressedEdge);
}

// At the picture's size in the window every version reads cleanly.
TEST(ColumnBaseDrawing, TextsClearOfLinesAndEachOther) {
    for (int n : {2, 3, 4})
        for (const QString& c : collisions(columnBaseDrawing(n).drawing, QRectF(0, 0, 400, 500)))
            ADD_FAILURE() << c.toStdString();
}
