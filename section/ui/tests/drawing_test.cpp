// The section drawings as shapes: each page's sketch carries the symbols the
// page uses, its outline is the section the page computes (areas and
// centroids against the engine's formulas), and its centre lines pass
// through the outline's centroid.
#include "section/ui/drawing.h"
#include "drawing/painter.h"
#include "section/engine/section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>

using namespace vardel::section;

namespace {

bool has(const Drawing& d, const QString& text) {
    const auto texts = d.texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

using vardel::drawing::Axis;
using vardel::drawing::Dimension;

const Dimension* dimension(const Drawing& d, const QString& text) {
    return d.dimension(text);
}

const Axis* axis(const Drawing& d, const QString& name) {
    return d.axis(name);
}

// The steel outline: the first shape of every section sketch.
const QPolygonF& outline(const Drawing& d) {
    return d.shapes.front().points;
}

double length(QPointF a, QPointF b) {
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

// Distance of a point from the line through an axis.
double offLine(const Axis& a, QPointF p) {
    const QPointF d = a.to - a.from;
    return std::abs(d.x() * (p.y() - a.from.y()) - d.y() * (p.x() - a.from.x())) / std::hypot(d.x(), d.y());
}

// The heights at which the vertical line x crosses the outline, lowest first.
std::vector<double> crossings(const QPolygonF& p, double x) {
    std::vector<double> ys;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF a = p[i], b = p[(i + 1) % p.size()];
        if ((a.x() - x) * (b.x() - x) < 0)
            ys.push_back(a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
    }
    std::sort(ys.begin(), ys.end());
    return ys;
}

struct SymbolCase {
    const char* page;
    std::function<Drawing()> draw;
    std::vector<QString> symbols;
};

}  // namespace

TEST(SectionDrawing, EachPageNamesItsSymbols) {
    const SymbolCase cases[] = {
        {"symmetric H", [] { return symmetricH(); }, {"h", "b", "tw", "t", "x", "y"}},
        {"unsymmetric H", [] { return unsymmetricH(); }, {"h", "b1", "b2", "tw", "t1", "t2", "y0", "x", "y"}},
        {"C", [] { return lippedChannel(); }, {"h", "b", "c", "t", "x0", "x", "y"}},
        {"Z", [] { return lippedZ(); }, {"h", "b", "c", "t", "x1", "y1", "x", "y", "θ", "①", "②", "③"}},
        {"I-beam", [] { return rolledIBeam(); }, {"h", "b", "d", "t", "R", "x", "y"}},
        {"channel", [] { return rolledChannel(); }, {"h", "b", "d", "t", "R", "z0", "x", "y", "y1"}},
        {"equal angle", [] { return equalAngle(); }, {"b", "d", "R", "z0", "x", "y", "x0", "y0"}},
        {"unequal angle", [] { return unequalAngle(); }, {"B", "b", "d", "R", "zx", "zy", "x", "y", "y0"}},
        {"tube", [] { return roundTube(); }, {"D", "t", "x", "y"}},
        {"bar", [] { return roundBar(); }, {"D", "x", "y"}},
        {"rectangular tube", [] { return rectangularTube(); }, {"b1", "b2", "t", "x", "y"}},
    };
    std::set<QString> names;
    for (const SymbolCase& c : cases) {
        const Drawing d = c.draw();
        for (const QString& s : c.symbols) EXPECT_TRUE(has(d, s)) << c.page << " lacks " << s.toStdString();
        ASSERT_FALSE(d.shapes.empty()) << c.page;
        EXPECT_TRUE(d.shapes.front().closed && d.shapes.front().hatched) << c.page;
        EXPECT_TRUE(names.insert(d.name).second) << c.page << " shares its picture name";
        const QRectF box = d.bounds();
        for (const QPointF& p : outline(d))
            EXPECT_TRUE(box.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(p)) << c.page;
    }
    // A solid bar has no wall to name.
    EXPECT_FALSE(has(roundBar(), "t"));
    EXPECT_TRUE(roundBar().shapes[0].holes.empty());
    EXPECT_EQ(roundTube().shapes[0].holes.size(), 1u);
}

// The outlines are the sections the pages compute: plate areas of the welded
// H, the sharp-cornered C and tube formulas, the hollow rectangle.
TEST(SectionDrawing, OutlineAreasMatchTheSectionFormulas) {
    const HSizes h{300, 200, 150, 6, 8, 10};
    EXPECT_NEAR(steelArea(unsymmetricH(h).shapes[0]), 200 * 8 + 150 * 10 + (300 - 8 - 10) * 6, 1e-9);
    EXPECT_NEAR(steelArea(symmetricH({300, 200, 999, 6, 8, 999}).shapes[0]), 2 * 200 * 8 + 284 * 6, 1e-9);

    for (const LippedSizes& c : {LippedSizes{160, 60, 20, 2.5}, LippedSizes{250, 75, 20, 2.0}}) {
        const ColdCResult r = coldC({c.h, c.b, c.c, c.t});
        ASSERT_TRUE(r.ok);
        EXPECT_NEAR(steelArea(lippedChannel(c).shapes[0]), r.A_cm2 * 100, 1e-6) << c.h;
    }

    // The Z's sharp corners take 2 sqrt2 t^2 off the plates; the page's area
    // takes 2.828 t^2.
    for (const LippedSizes& z : {LippedSizes{160, 60, 20, 2.5}, LippedSizes{200, 40, 21, 2.5}}) {
        const ColdZResult r = coldZ({z.h, z.b, z.c, z.t});
        ASSERT_TRUE(r.ok);
        EXPECT_NEAR(steelArea(lippedZ(z).shapes[0]), r.A_cm2 * 100, 0.001 * z.t * z.t) << z.h;
    }

    const BoxSizes box{120, 80, 6};
    EXPECT_NEAR(steelArea(rectangularTube(box).shapes[0]), 120 * 80 - 108 * 68, 1e-9);

    // The circle is a 96-gon: its area falls short of the circle's by (1 - sin(2pi/96)/(2pi/96)) ~ 0.07 %.
    const double tube = std::numbers::pi / 4 * (89 * 89 - 84.0 * 84.0);
    EXPECT_NEAR(steelArea(roundTube({89, 2.5}).shapes[0]) / tube, 1.0, 1e-3);
    EXPECT_NEAR(steelArea(roundBar({50, 0}).shapes[0]) / (std::numbers::pi / 4 * 2500), 1.0, 1e-3);
}

// The distances the drawings mark are those the computations find.
TEST(SectionDrawing, MarkedCentroidDistancesMatchTheEngine) {
    const WeldedHResult h = weldedH({300, 200, 150, 6, 8, 10, false});
    ASSERT_TRUE(h.ok);
    // The drawings are kept: the dimensions point into them.
    const Drawing hDrawing = unsymmetricH({300, 200, 150, 6, 8, 10});
    const Dimension* y0 = dimension(hDrawing, "y0");
    ASSERT_NE(y0, nullptr);
    EXPECT_NEAR(length(y0->from, y0->to), h.y0_mm, 1e-3);  // 146.287 mm from the top

    const ColdCResult c = coldC({160, 60, 20, 2.5});
    ASSERT_TRUE(c.ok);
    const Drawing cDrawing = lippedChannel({160, 60, 20, 2.5});
    const Dimension* x0 = dimension(cDrawing, "x0");
    ASSERT_NE(x0, nullptr);
    EXPECT_NEAR(length(x0->from, x0->to), c.x0_cm * 10, 1e-6);
}

// Centre lines through the centroid of the outline (the channel's y1 runs
// along the back of the web instead, as Iy1 is taken about it).
TEST(SectionDrawing, CentreLinesPassThroughTheCentroid) {
    const std::pair<Drawing, std::vector<QString>> cases[] = {
        {symmetricH(), {"x", "y"}},
        {unsymmetricH(), {"x"}},
        {lippedChannel(), {"x", "y"}},
        {lippedZ(), {"x1", "y1", "x", "y"}},
        {rolledIBeam(), {"x", "y"}},
        {rolledChannel(), {"x", "y"}},
        {equalAngle(), {"x", "y", "x0", "y0"}},
        {unequalAngle(), {"x", "y", "x0", "y0"}},
        {roundTube(), {"x", "y"}},
        {rectangularTube(), {"x", "y"}},
    };
    for (const auto& [d, names] : cases) {
        const QPointF c = centroid(d.shapes[0].points);
        for (const QString& n : names) {
            const Axis* a = axis(d, n);
            ASSERT_NE(a, nullptr) << d.name.toStdString() << " " << n.toStdString();
            EXPECT_LT(offLine(*a, c), 1e-6) << d.name.toStdString() << " " << n.toStdString();
        }
    }
    const Drawing channel = rolledChannel();
    EXPECT_NEAR(axis(channel, "y1")->from.x(), 0.0, 1e-12);  // the back of the web
}

// The Z is drawn with the principal axes the engine finds, and they agree
// with the drawn outline's own principal direction: the outline is the one
// the engine computes (only Ix1's bend allowance, a few parts in 100 000,
// stands between the two), and the moduli's corners are marked where the
// engine measures them.
TEST(SectionDrawing, ZPrincipalAxesFollowTheSection) {
    const ColdZResult z = coldZ({160, 60, 20, 2.5});
    ASSERT_TRUE(z.ok);
    const Drawing d = lippedZ({160, 60, 20, 2.5}, z.theta_deg);
    const Axis* x = axis(d, "x");
    const double drawn =
        std::atan2(x->to.y() - x->from.y(), x->to.x() - x->from.x()) * 180 / std::numbers::pi;
    EXPECT_NEAR(drawn, z.theta_deg, 1e-9);
    EXPECT_NEAR(majorAxisAngle(d.shapes[0].points) * 180 / std::numbers::pi, z.theta_deg, 0.01);
    // Turned back onto the engine's axes (the drawing is the engine's section
    // seen from behind: x to -x), each marked corner lies at the distance the
    // engine divides by: (1) at e1 from x-x and e3 from y-y, (2) at e2 from
    // x-x, (3) at e4 from y-y.
    const double r = z.theta_deg * std::numbers::pi / 180;
    auto fromX = [&](QPointF p) { return std::abs(-p.x() * std::sin(r) + p.y() * std::cos(r)); };
    auto fromY = [&](QPointF p) { return std::abs(-p.x() * std::cos(r) - p.y() * std::sin(r)); };
    const vardel::drawing::Label* one = d.label(QStringLiteral("①"));
    const vardel::drawing::Label* two = d.label(QStringLiteral("②"));
    const vardel::drawing::Label* three = d.label(QStringLiteral("③"));
    ASSERT_TRUE(one && two && three);
    EXPECT_NEAR(fromX(one->pointsTo), z.e1_mm, 1e-5);
    EXPECT_NEAR(fromY(one->pointsTo), z.e3_mm, 1e-5);
    EXPECT_NEAR(fromX(two->pointsTo), z.e2_mm, 1e-4);  // e2 is held in single precision
    EXPECT_NEAR(fromY(three->pointsTo), z.e4_mm, 1e-5);
}

// Angles: the equal angle's major axis is its 45-degree line of symmetry;
// the minor axis y0 stands square to it on both sketches.
TEST(SectionDrawing, AnglePrincipalAxes) {
    for (const Drawing& d : {equalAngle(), unequalAngle()}) {
        const Axis* x0 = axis(d, "x0");
        const Axis* y0 = axis(d, "y0");
        const QPointF u = x0->to - x0->from, v = y0->to - y0->from;
        EXPECT_NEAR(u.x() * v.x() + u.y() * v.y(), 0.0, 1e-6) << d.name.toStdString();
    }
    const Drawing angle = equalAngle();  // kept: the axis points into it
    const Axis* x0 = axis(angle, "x0");
    EXPECT_NEAR(
        std::abs(std::atan2(x0->to.y() - x0->from.y(), x0->to.x() - x0->from.x())) * 180 / std::numbers::pi,
        45.0, 1e-6);
}

// Rolled flanges slope (1:6 on I-beams, 1:10 on channels); the tabulated
// mean thickness t is found where it is measured: a quarter of (b - d) in
// from the flange tip of an I-beam, half-way along a channel's free flange.
TEST(SectionDrawing, RolledFlangesHaveTheirMeanThicknessWhereItIsMeasured) {
    const RolledSizes i{200, 100, 7, 11.4, 9};
    const auto iy = crossings(rolledIBeam(i).shapes[0].points, i.b / 2 - (i.b - i.d) / 4);
    ASSERT_EQ(iy.size(), 4u);  // bottom face, bottom flange inside, top flange inside, top face
    EXPECT_NEAR(iy[1] - iy[0], i.t, 1e-9);
    EXPECT_NEAR(iy[3] - iy[2], i.t, 1e-9);

    const RolledSizes u{200, 73, 7, 11, 11};
    const auto uy = crossings(rolledChannel(u).shapes[0].points, u.d + (u.b - u.d) / 2);
    ASSERT_EQ(uy.size(), 4u);
    EXPECT_NEAR(uy[3] - uy[2], u.t, 1e-9);
    // The flange is thicker at the root than at the tip.
    const auto root = crossings(rolledChannel(u).shapes[0].points, u.d + u.r + 1);
    const auto tip = crossings(rolledChannel(u).shapes[0].points, u.b - u.r);
    EXPECT_GT(root[3] - root[2], tip[3] - tip[2]);
}

// Every sketch, at the size its picture box has in the window, reads
// cleanly: no text on another, no line through a text, nothing cut off.
// The Z's θ is an arc between x1-x1 and x-x.
TEST(SectionDrawing, TextsClearOfLinesAndEachOther) {
    const std::pair<Drawing, QSize> cases[] = {
        {symmetricH(), {260, 300}}, {unsymmetricH(), {260, 300}},    {lippedChannel(), {280, 280}},
        {lippedZ(), {280, 280}},    {rolledIBeam(), {240, 260}},     {rolledChannel(), {240, 360}},
        {equalAngle(), {300, 260}}, {unequalAngle(), {300, 260}},    {roundTube(), {260, 260}},
        {roundBar(), {260, 260}},   {rectangularTube(), {280, 280}},
    };
    for (const auto& [d, size] : cases) {
        // The frame of the picture box takes two pixels each side.
        const QRectF area(2, 2, size.width() - 4, size.height() - 4);
        for (const QString& c : vardel::drawing::collisions(d, area)) ADD_FAILURE() << c.toStdString();
    }

    const Drawing z = lippedZ({160, 60, 20, 2.5}, 22);
    const Axis* x1 = axis(z, "x1");
    const Axis* x = axis(z, "x");
    bool arc = false;
    for (const vardel::drawing::Shape& s : z.shapes)
        if (s.points.size() > 2 && !s.closed)
            arc |= offLine(*x1, s.points.front()) < 1e-9 && offLine(*x, s.points.back()) < 1e-9;
    EXPECT_TRUE(arc);
}

// The angles' root radius is named off the fillet by a leader that crosses
// none of the centre lines, which all pass through the fillet's corner of
// the section. Checked in model units, over the whole line from the text's
// centre to the fillet (the leader is part of it).
TEST(SectionDrawing, AngleRootRadiusLeaderCrossesNoCentreLine) {
    for (const Drawing& d : {equalAngle(), unequalAngle()}) {
        const vardel::drawing::Label* r = d.label("R");
        ASSERT_NE(r, nullptr) << d.name.toStdString();
        ASSERT_TRUE(r->leader);
        const QLineF leader(r->at, r->pointsTo);
        for (const Axis& a : d.axes)
            EXPECT_NE(leader.intersects(QLineF(a.from, a.to), nullptr), QLineF::BoundedIntersection)
                << d.name.toStdString() << ": R leader crosses " << a.name.toStdString();
    }
}
