// The pad schematic as shapes: what an engineer reads off it must hold.
#include "foundation/ui/foundation_drawing.h"

#include <gtest/gtest.h>

namespace vardel::foundation {
namespace {

const DrawingText* findText(const Drawing& d, const QString& text) {
    for (const DrawingText& t : d.texts)
        if (t.text == text) return &t;
    return nullptr;
}

QRectF box(const QPolygonF& p) {
    return p.boundingRect();
}

TEST(FoundationDrawing, NamesEverySymbolOfTheWindow) {
    const Drawing d = foundationDrawing();
    for (const char* symbol :
         {"L", "B", "ac", "bc", "x", "y", "I", "II", "1", "1-1", "N", "M", "V", "d", "h0", "Pmax", "Pmin"})
        EXPECT_NE(findText(d, QString::fromUtf8(symbol)), nullptr) << symbol;
}

TEST(FoundationDrawing, ColumnSitsAtTheCentreOfThePlanAndSectionIsBelow) {
    const Drawing d = foundationDrawing();
    ASSERT_EQ(d.filled.size(), 1);
    ASSERT_GE(d.outlines.size(), 3);
    const QRectF pad = box(d.outlines[0]);
    const QRectF column = box(d.filled[0]);
    EXPECT_TRUE(pad.contains(column));
    EXPECT_NEAR(pad.center().x(), column.center().x(), 1e-9);
    EXPECT_NEAR(pad.center().y(), column.center().y(), 1e-9);
    // L (along x) is drawn as the longer side, and ac runs along it.
    EXPECT_GT(pad.width(), pad.height());
    EXPECT_GT(column.width(), column.height());
    // Section 1-1: the pad of the section lies wholly below the plan.
    const QRectF sectionPad = box(d.outlines[1]);
    EXPECT_LT(sectionPad.bottom(), pad.top());
    EXPECT_NEAR(sectionPad.width(), pad.width(), 1e-9);
}

// Positive M and V must add at the underside (MxB = Mx + Vx d): V along +x
// above the base turns the same way as a clockwise M, and both press the
// +x edge, where Pmax is marked.
TEST(FoundationDrawing, PositiveMomentAndShearActTogether) {
    const Drawing d = foundationDrawing();
    ASSERT_EQ(d.polylines.size(), 1);
    const QPolygonF& arc = d.polylines[0];
    double turn = 0;  // > 0 anticlockwise, y up
    for (int i = 1; i + 1 < arc.size(); ++i) {
        const QPointF a = arc[i] - arc[i - 1], b = arc[i + 1] - arc[i];
        turn += a.x() * b.y() - a.y() * b.x();
    }
    EXPECT_LT(turn, 0) << "the moment arc runs clockwise";

    const DrawingText* v = findText(d, QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    const QLineF* shear = nullptr;
    for (const QLineF& a : d.arrows)
        if (qFuzzyCompare(a.p1().y(), a.p2().y())) shear = &a;
    ASSERT_NE(shear, nullptr);
    EXPECT_GT(shear->p2().x(), shear->p1().x()) << "V points along +x";

    const DrawingText* pmax = findText(d, QStringLiteral("Pmax"));
    const DrawingText* pmin = findText(d, QStringLiteral("Pmin"));
    ASSERT_TRUE(pmax && pmin);
    EXPECT_GT(pmax->at.x(), 0);
    EXPECT_LT(pmin->at.x(), 0);
}

TEST(FoundationDrawing, BoundsHoldEveryShape) {
    const Drawing d = foundationDrawing();
    for (const QPolygonF& p : d.outlines + d.filled + d.polylines)
        EXPECT_TRUE(d.bounds.contains(p.boundingRect()));
    for (const QLineF& l : d.lines + d.marks + d.dashed + d.arrows) {
        EXPECT_TRUE(d.bounds.contains(l.p1()));
        EXPECT_TRUE(d.bounds.contains(l.p2()));
    }
    for (const DrawingText& t : d.texts) EXPECT_TRUE(d.bounds.contains(t.at)) << t.text.toStdString();
}

}  // namespace
}  // namespace vardel::foundation
