#include "beam/ui/drawing.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace vardel::beam;

namespace {

QStringList texts(const Drawing& d) {
    QStringList out;
    for (const Note& n : d.notes) out << n.text;
    for (const Dimension& m : d.dimensions) out << m.text;
    return out;
}

bool inside(const QRectF& bounds, const QPolygonF& p) {
    for (const QPointF& pt : p)
        if (!bounds.contains(pt)) return false;
    return true;
}

// Every shape must lie within the bounds the painter fits to the widget, or
// it is cut off at the edge of the picture.
void expectWithinBounds(const Drawing& d) {
    for (const Stroke& s : d.strokes) EXPECT_TRUE(inside(d.bounds, s.points));
    for (const QPolygonF& h : d.hatched) EXPECT_TRUE(inside(d.bounds, h));
    for (const Circle& c : d.circles)
        EXPECT_TRUE(d.bounds.contains(
            QRectF(c.centre.x() - c.radius, c.centre.y() - c.radius, 2 * c.radius, 2 * c.radius)));
    for (const Note& n : d.notes) EXPECT_TRUE(d.bounds.contains(n.at)) << n.text.toStdString();
    for (const Dimension& m : d.dimensions)
        EXPECT_TRUE(inside(d.bounds, QPolygonF{m.line.p1(), m.line.p2()}));
}

}  // namespace

// The plan: main beams on the three column lines, the hatched strip is as
// wide as the spacing and centred on a secondary beam, and the static scheme
// below spans exactly one bay with its load arrows between the supports.
TEST(BeamLayoutDrawing, StripAndSchemeMatchTheFloor) {
    const LayoutGeometry g;
    const Drawing d = beamLayoutDrawing(g);
    const QStringList t = texts(d);
    for (const char* label : {"MB", "SB", "q"}) EXPECT_TRUE(t.contains(label)) << label;
    EXPECT_EQ(t.count("l"), 2);  // bay in the plan, span in the scheme
    EXPECT_EQ(t.count("b"), 2);  // spacing and loaded strip
    EXPECT_EQ(d.columns.size(), 2 * (g.bays + 1));

    ASSERT_EQ(d.hatched.size(), 1);
    const QRectF strip = d.hatched.front().boundingRect();
    EXPECT_DOUBLE_EQ(strip.height(), g.spacing);
    EXPECT_DOUBLE_EQ(strip.width(), g.span);
    bool centredOnBeam = false;
    for (const Stroke& s : d.strokes)
        if (s.kind == Stroke::Thin && s.points.size() == 2 && s.points[0].y() == s.points[1].y() &&
            qFuzzyCompare(s.points[0].y(), strip.center().y()))
            centredOnBeam = true;
    EXPECT_TRUE(centredOnBeam);

    ASSERT_FALSE(d.arrows.isEmpty());
    for (const Arrow& a : d.arrows) {
        EXPECT_GE(a.line.x1(), 0);
        EXPECT_LE(a.line.x1(), g.span);
        EXPECT_GT(a.line.y2(), a.line.y1());                   // pointing down onto the beam
        EXPECT_GT(a.line.y1(), g.spacing * g.spacingsPerBay);  // below the plan
    }
    expectWithinBounds(d);
}

// The connection: a row of bolts on each plate, the l dimension spans the
// plate and the cope radius is labelled.
TEST(BeamConnectionDrawing, BoltRowsAndLabels) {
    const ConnectionGeometry g;
    const Drawing d = connectionDrawing(g);
    const QStringList t = texts(d);
    for (const char* label : {"ZL", "连接板", "高强螺栓", "l", "R"}) EXPECT_TRUE(t.contains(label)) << label;
    EXPECT_EQ(t.count("CL"), 2);

    int bolts = 0;
    for (const Circle& c : d.circles) bolts += c.thin ? 0 : 1;
    EXPECT_EQ(bolts, 2 * g.bolts);

    ASSERT_EQ(d.hatched.size(), 2);  // the two plates
    const double plateLength = d.hatched.front().boundingRect().height();
    EXPECT_DOUBLE_EQ(plateLength, 2 * g.edge + (g.bolts - 1) * g.pitch);
    for (const Dimension& m : d.dimensions)
        if (m.text == "l") {
            EXPECT_DOUBLE_EQ(m.line.length(), plateLength);
        }
    expectWithinBounds(d);
}
