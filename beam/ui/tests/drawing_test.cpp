#include "beam/ui/drawing.h"

#include "drawing/painter.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace vardel::beam;
using namespace vardel::drawing;

namespace {

QStringList texts(const Drawing& d) {
    QStringList out;
    for (const QString& t : d.texts()) out << t;
    return out;
}

std::vector<QPolygonF> shapes(const Drawing& d, bool (*keep)(const Shape&)) {
    std::vector<QPolygonF> out;
    for (const Shape& s : d.shapes)
        if (keep(s)) out.push_back(s.points);
    return out;
}

// At the picture's size in its window the drawing reads cleanly.
void expectNoCollisions(const Drawing& d, QSizeF size) {
    for (const QString& c : collisions(d, QRectF(QPointF(0, 0), size))) ADD_FAILURE() << c.toStdString();
}

}  // namespace

// The plan: main beams on the three column lines, the hatched strip is as
// wide as the spacing and centred on a secondary beam, and the static scheme
// below spans exactly one bay with its load arrows between the supports.
TEST(BeamLayoutDrawing, StripAndSchemeMatchTheFloor) {
    const LayoutGeometry g;
    const Drawing d = beamLayoutDrawing(g);
    EXPECT_EQ(d.name, "beam-plan");
    const QStringList t = texts(d);
    for (const char* label : {"MB", "SB", "q"}) EXPECT_TRUE(t.contains(label)) << label;
    EXPECT_EQ(t.count("l"), 2);  // bay in the plan, span in the scheme
    EXPECT_EQ(t.count("b"), 2);  // spacing and loaded strip
    EXPECT_EQ(shapes(d, [](const Shape& s) { return s.fill == Fill::Solid; }).size(),
              static_cast<std::size_t>(2 * (g.bays + 1)));

    const auto hatched = shapes(d, [](const Shape& s) { return s.hatched; });
    ASSERT_EQ(hatched.size(), 1u);
    const QRectF strip = hatched.front().boundingRect();
    EXPECT_DOUBLE_EQ(strip.height(), g.spacing);
    EXPECT_DOUBLE_EQ(strip.width(), g.span);
    bool centredOnBeam = false;
    for (const Shape& s : d.shapes)
        if (s.pen == Pen::Thin && s.points.size() == 2 && s.points[0].y() == s.points[1].y() &&
            qFuzzyCompare(s.points[0].y(), strip.center().y()))
            centredOnBeam = true;
    EXPECT_TRUE(centredOnBeam);

    ASSERT_FALSE(d.arrows.empty());
    for (const Arrow& a : d.arrows) {
        EXPECT_GE(a.tail.x(), 0);
        EXPECT_LE(a.tail.x(), g.span);
        EXPECT_LT(a.tip.y(), a.tail.y());                      // pointing down onto the beam
        EXPECT_LT(a.tail.y(), -g.spacing * g.spacingsPerBay);  // below the plan
    }
    expectNoCollisions(d, {330, 250});
}

// The connection: a row of bolts on each plate, the l dimension spans the
// plate and the cope radius is labelled.
TEST(BeamConnectionDrawing, BoltRowsAndLabels) {
    const ConnectionGeometry g;
    const Drawing d = connectionDrawing(g);
    EXPECT_EQ(d.name, "connection-plan");
    const QStringList t = texts(d);
    for (const char* label : {"ZL", "连接板", "高强螺栓", "l", "R"}) EXPECT_TRUE(t.contains(label)) << label;
    EXPECT_EQ(t.count("CL"), 2);

    int bolts = 0;
    for (const Circle& c : d.circles) bolts += c.pen == Pen::Outline ? 1 : 0;
    EXPECT_EQ(bolts, 2 * g.bolts);

    const auto plates = shapes(d, [](const Shape& s) { return s.hatched; });
    ASSERT_EQ(plates.size(), 2u);
    const double plateLength = plates.front().boundingRect().height();
    EXPECT_DOUBLE_EQ(plateLength, 2 * g.edge + (g.bolts - 1) * g.pitch);
    const Dimension* l = d.dimension("l");
    ASSERT_NE(l, nullptr);
    EXPECT_DOUBLE_EQ(QLineF(l->from, l->to).length(), plateLength);
    expectNoCollisions(d, {380, 240});
}
