// The 55 case diagrams against the engine's elastic line: the loads drawn
// are the loads the engine solves (their resultant, the shear jump under
// each force, the moment jump at each couple), and the drawn moment and shear
// curves have the engine's signs and zero crossings, sagging drawn below
// the axis, so a fixed end shows its hogging moment.
#include "singlebeam/ui/diagrams.h"

#include "drawing/painter.h"
#include "singlebeam/engine/elastic.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vardel::singlebeam;
using vardel::drawing::Drawing;
using vardel::drawing::Fill;
using vardel::drawing::Shape;

namespace {

const Shape& diagramShape(const Drawing& d, Fill fill) {
    for (const Shape& s : d.shapes)
        if (s.fill == fill) return s;
    static const Shape none;
    ADD_FAILURE() << "no diagram filled " << static_cast<int>(fill);
    return none;
}

int signOf(double v, double tolerance) {
    return v > tolerance ? 1 : v < -tolerance ? -1 : 0;
}

// Sign changes along a list of signs, zeros skipped.
int crossings(const std::vector<int>& signs) {
    int count = 0, last = 0;
    for (int s : signs) {
        if (s == 0) continue;
        if (last != 0 && s != last) ++count;
        last = s;
    }
    return count;
}

}  // namespace

TEST(SingleBeamDiagrams, LoadsAreTheEngineLoads) {
    for (const LoadCase& lc : kCases) {
        SCOPED_TRACE(lc.code);
        const Dimensions d = diagramDimensions(lc);
        const ElasticLine line(lc, d, 1.0, diagramForceCount(lc));
        const DrawnLoads loads = drawnLoads(lc);
        double resultant = static_cast<double>(loads.forces.size());
        for (const DrawnLoads::Patch& p : loads.patches) resultant += (p.x2 - p.x1) * (p.h1 + p.h2) / 2;
        EXPECT_NEAR(line.RA() + line.RB(), resultant, 1e-9);
        // Under a force inside the span the shear drops by the force.
        for (double x : loads.forces) {
            if (x > 1e-9 && x < d.L - 1e-9) {
                EXPECT_NEAR(line.shear(x, Side::Left) - line.shear(x, Side::Right), 1.0, 1e-9)
                    << "force at " << x;
            }
        }
        // At a couple the moment jumps by the couple, up for one drawn
        // clockwise and down for one drawn anticlockwise (at A the moment
        // left of it is the end moment, 0 where A is not fixed).
        for (const DrawnLoads::Couple& m : loads.couples) {
            const double before = m.x > 1e-9 ? line.moment(m.x, Side::Left) : line.MA();
            EXPECT_NEAR(line.moment(m.x, Side::Right) - before, m.clockwise ? 1.0 : -1.0, 1e-9)
                << "couple at " << m.x;
        }
        EXPECT_EQ(loads.couples.empty(), lc.kind != LoadKind::Moment);
        EXPECT_EQ(loads.forces.empty(), lc.kind != LoadKind::Force);
        EXPECT_EQ(loads.patches.empty(), lc.kind != LoadKind::Distributed);
    }
}

TEST(SingleBeamDiagrams, DrawnMomentAndShearFollowTheElasticLine) {
    for (const LoadCase& lc : kCases) {
        SCOPED_TRACE(lc.code);
        const Drawing drawing = caseDrawing(lc);
        EXPECT_EQ(drawing.name, QStringLiteral("case-") + lc.code);
        const ElasticLine line(lc, diagramDimensions(lc), 1.0, diagramForceCount(lc));
        const std::vector<DiagramSample> samples = sampleDiagram(line);
        double mMax = 0, vMax = 0;
        for (const DiagramSample& s : samples) {
            mMax = std::max(mMax, std::abs(s.M));
            vMax = std::max(vMax, std::abs(s.V));
        }
        const Shape& m = diagramShape(drawing, Fill::Moment);
        const Shape& v = diagramShape(drawing, Fill::Shear);
        // The outline: the axis point, one point per sample, the axis point.
        ASSERT_EQ(m.points.size(), samples.size() + 2);
        ASSERT_EQ(v.points.size(), samples.size() + 2);
        std::vector<int> mDrawn, mEngine, vDrawn, vEngine;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const QPointF pm = m.points[static_cast<int>(i) + 1];
            const QPointF pv = v.points[static_cast<int>(i) + 1];
            EXPECT_NEAR(pm.x(), samples[i].x * kUnitsPerMetre, 1e-9);
            // Sagging (positive) moments hang below the axis; positive shear stands above it.
            mDrawn.push_back(signOf(kMomentBase - pm.y(), 1e-6));
            mEngine.push_back(signOf(samples[i].M, 1e-9 * mMax + 1e-12));
            vDrawn.push_back(signOf(pv.y() - kShearBase, 1e-6));
            vEngine.push_back(signOf(samples[i].V, 1e-9 * vMax + 1e-12));
        }
        EXPECT_EQ(mDrawn, mEngine);
        EXPECT_EQ(vDrawn, vEngine);
        EXPECT_EQ(crossings(mDrawn), crossings(mEngine));
        EXPECT_EQ(crossings(vDrawn), crossings(vEngine));
        // A fixed end shows its hogging moment above the axis.
        if (lc.type >= 2 && lc.kind != LoadKind::Moment) {
            EXPECT_EQ(mDrawn.back(), -1);
        }
        if (lc.type == 3 && lc.kind != LoadKind::Moment) {
            EXPECT_EQ(mDrawn.front(), -1);
        }
    }
}

// Every couple is drawn turning the way the engine's moment jumps across its
// point: the drawn arc's head, seen from the couple's centre, moves
// clockwise (y up) exactly where the sagging moment rises from left to right.
TEST(SingleBeamDiagrams, CouplesTurnAsTheMomentJumps) {
    int couples = 0;
    for (const LoadCase& lc : kCases) {
        if (lc.kind != LoadKind::Moment) continue;
        SCOPED_TRACE(lc.code);
        const ElasticLine line(lc, diagramDimensions(lc), 1.0);
        const Drawing d = caseDrawing(lc);
        for (const DrawnLoads::Couple& m : drawnLoads(lc).couples) {
            ++couples;
            const QPointF centre(m.x * kUnitsPerMetre, 0);
            const double before = m.x > 1e-9 ? line.moment(m.x, Side::Left) : line.MA();
            const double jump = line.moment(m.x, Side::Right) - before;
            int heads = 0;
            for (const vardel::drawing::Arrow& arrow : d.arrows) {
                const QPointF t = arrow.tail - centre, p = arrow.tip - centre;
                if (std::hypot(p.x(), p.y()) > 40) continue;  // not this couple's head
                ++heads;
                const double turn = t.x() * p.y() - t.y() * p.x();  // > 0: anticlockwise
                EXPECT_EQ(turn<0, jump> 0) << "couple at " << m.x << ", jump " << jump;
            }
            EXPECT_EQ(heads, 1) << "couple at " << m.x;
        }
    }
    // The seven moment cases, 1-14, 1-15, 2-13, 2-14, 3-14, 4-11 and 4-12,
    // each with its one couple, were all looked at.
    EXPECT_EQ(couples, 7);
}

// The diagram names the dimensions its case takes, and only those.
TEST(SingleBeamDiagrams, DimensionTextsFollowTheCase) {
    for (const LoadCase& lc : kCases) {
        SCOPED_TRACE(lc.code);
        const Drawing d = caseDrawing(lc);
        EXPECT_NE(d.dimension(QStringLiteral("l")), nullptr);
        EXPECT_EQ(d.dimension(QStringLiteral("a")) != nullptr, lc.a);
        EXPECT_EQ(d.dimension(QStringLiteral("c")) != nullptr, lc.c);
        EXPECT_NE(d.label(QString::fromUtf8(lc.code)), nullptr);
        EXPECT_TRUE(caseIconDrawing(lc).texts().empty());
    }
}

// Every diagram reads cleanly at the size the window shows it: no text
// overlaps another.
TEST(SingleBeamDiagrams, TextsDoNotCollideAtTheShownSize) {
    for (const LoadCase& lc : kCases) {
        SCOPED_TRACE(lc.code);
        for (const QString& c : vardel::drawing::collisions(caseDrawing(lc), QRectF(0, 0, 200, 200), false))
            ADD_FAILURE() << c.toStdString();
    }
    for (int kind = 1; kind <= 7; ++kind) {
        SCOPED_TRACE(kind);
        for (const QString& c :
             vardel::drawing::collisions(sectionPicture(kind), QRectF(0, 0, 150, 130), false))
            ADD_FAILURE() << c.toStdString();
    }
}
