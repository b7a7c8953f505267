#include "anchor/ui/column_base_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace vardel::anchor;

namespace {

QLineF dimension(const ColumnBaseDrawing& d, const char* text) {
    for (const Dimension& dim : d.dimensions)
        if (dim.text == QLatin1String(text)) return dim.line;
    ADD_FAILURE() << "no dimension " << text;
    return {};
}

}  // namespace

// Each version shows its count of bolts on both sides of the column, each
// bolt inside the plate and in a bay between two stiffeners.
TEST(ColumnBaseDrawing, BoltsPerSideBetweenStiffeners) {
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        const ColumnBaseDrawing d = columnBaseDrawing(n);
        std::map<double, int> perSide;
        for (const Bolt& b : d.bolts) {
            ++perSide[b.centre.x()];
            EXPECT_TRUE(d.plate.contains(
                QRectF(b.centre.x() - b.radius, b.centre.y() - b.radius, 2 * b.radius, 2 * b.radius)));
            // Stiffeners in plan are horizontal strokes on the bolt's side;
            // one must lie above and one below the bolt's hole.
            bool above = false, below = false;
            for (const Stroke& s : d.strokes) {
                const QLineF& l = s.line;
                if (s.kind != Stroke::Thin || l.dy() != 0 || !d.plate.contains(l.center())) continue;
                if (std::min(l.x1(), l.x2()) > b.centre.x() || std::max(l.x1(), l.x2()) < b.centre.x())
                    continue;
                above |= l.y1() < b.centre.y() - b.radius;
                below |= l.y1() > b.centre.y() + b.radius;
            }
            EXPECT_TRUE(above && below) << b.centre.x() << "," << b.centre.y();
        }
        ASSERT_EQ(perSide.size(), 2u);
        for (const auto& [x, count] : perSide) EXPECT_EQ(count, n) << x;
    }
    EXPECT_EQ(columnBaseDrawing(7).bolts.size(), 4);  // unknown counts draw two a side
    EXPECT_EQ(columnBasePictureName(3), "column-base-3-bolts");
    EXPECT_EQ(columnBasePictureName(0), "column-base-2-bolts");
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
    std::map<QString, QLineF> arrows;
    for (const Arrow& ar : d.arrows) arrows[ar.label] = ar.line;
    ASSERT_TRUE(arrows.count(QStringLiteral("Nt")) && arrows.count(QStringLiteral("N")));
    EXPECT_DOUBLE_EQ(arrows[QStringLiteral("Nt")].x1(), d.boltLine);
    const double nearest = std::min_element(d.bolts.begin(), d.bolts.end(), [](const Bolt& p, const Bolt& q) {
                               return p.centre.x() < q.centre.x();
                           })->centre.x();
    EXPECT_DOUBLE_EQ(nearest, d.boltLine);
    EXPECT_DOUBLE_EQ(arrows[QStringLiteral("N")].x1(), d.plateSide.center().x());

    // The compressed part of the diagram spans e and reaches down at the
    // compressed edge.
    ASSERT_EQ(d.compressed.size(), 1);
    const QRectF zone = d.compressed.first().boundingRect();
    EXPECT_DOUBLE_EQ(zone.left(), d.stressZero);
    EXPECT_DOUBLE_EQ(zone.right(), d.compressedEdge);
}

// Everything lies inside the bounds the painter fits to the widget.
TEST(ColumnBaseDrawing, EverythingInsideTheBounds) {
    for (int n : {2, 3, 4}) {
        const ColumnBaseDrawing d = columnBaseDrawing(n);
        const QRectF r = d.bounds;
        for (const Stroke& s : d.strokes) EXPECT_TRUE(r.contains(s.line.p1()) && r.contains(s.line.p2()));
        for (const Dimension& dim : d.dimensions)
            EXPECT_TRUE(r.contains(dim.line.p1()) && r.contains(dim.line.p2())) << dim.text.toStdString();
        for (const Arrow& a : d.arrows) EXPECT_TRUE(r.contains(a.line.p1()) && r.contains(a.labelAt));
        for (const Note& note : d.notes) EXPECT_TRUE(r.contains(note.at)) << note.text.toStdString();
        for (const MomentArc& m : d.moments) EXPECT_TRUE(r.contains(m.centre - QPointF(0, m.radius)));
    }
}
