// The pad schematic as shapes: what an engineer reads off it must hold.
#include "foundation/ui/foundation_drawing.h"

#include "drawing/painter.h"

#include <gtest/gtest.h>

namespace vardel::foundation {
namespace {

using namespace vardel::drawing;

TEST(FoundationDrawing, NamesEverySymbolOfTheWindow) {
    const Drawing d = foundationDrawing();
    const std::vector<QString> texts = d.texts();
    for (const char* symbol :
         {"L", "B", "ac", "bc", "x", "y", "I", "II", "1", "1-1", "N", "M", "V", "d", "h0", "Pmax", "Pmin"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8(symbol)), texts.end()) << symbol;
    // Sizes are dimensions with their lines and arrows, not loose texts.
    for (const char* size : {"L", "B", "ac", "d", "h0"})
        EXPECT_NE(d.dimension(QString::fromUtf8(size)), nullptr) << size;
}

TEST(FoundationDrawing, ColumnSitsAtTheCentreOfThePlanAndSectionIsBelow) {
    const Drawing d = foundationDrawing();
    ASSERT_GE(d.shapes.size(), 3u);
    const QRectF pad = d.shapes[0].points.boundingRect();
    const QRectF column = d.shapes[1].points.boundingRect();
    EXPECT_NE(d.shapes[1].fill, Fill::None);  // the column is cut by the plan
    EXPECT_TRUE(pad.contains(column));
    EXPECT_NEAR(pad.center().x(), column.center().x(), 1e-9);
    EXPECT_NEAR(pad.center().y(), column.center().y(), 1e-9);
    // L (along x) is drawn as the longer side, and ac runs along it.
    EXPECT_GT(pad.width(), pad.height());
    EXPECT_GT(column.width(), column.height());
    // Section 1-1: the pad of the section lies wholly below the plan.
    const QRectF sectionPad = d.shapes[2].points.boundingRect();
    EXPECT_LT(sectionPad.bottom(), pad.top());
    EXPECT_NEAR(sectionPad.width(), pad.width(), 1e-9);
}

// Positive M and V must add at the underside (MxB = Mx + Vx d): V along +x
// above the base turns the same way as a clockwise M, and both press the
// +x edge, where Pmax is marked.
TEST(FoundationDrawing, PositiveMomentAndShearActTogether) {
    const Drawing d = foundationDrawing();
    const QPolygonF* arc = nullptr;
    for (const Shape& s : d.shapes)
        if (s.pen == Pen::Load && !s.closed && s.points.size() > 2) arc = &s.points;
    ASSERT_NE(arc, nullptr);
    double turn = 0;  // > 0 anticlockwise, y up
    for (int i = 1; i + 1 < arc->size(); ++i) {
        const QPointF a = (*arc)[i] - (*arc)[i - 1], b = (*arc)[i + 1] - (*arc)[i];
        turn += a.x() * b.y() - a.y() * b.x();
    }
    EXPECT_LT(turn, 0) << "the moment arc runs clockwise";

    const Arrow* shear = nullptr;
    for (const Arrow& a : d.arrows)
        if (qFuzzyCompare(a.tail.y(), a.tip.y())) shear = &a;
    ASSERT_NE(shear, nullptr);
    EXPECT_GT(shear->tip.x(), shear->tail.x()) << "V points along +x";

    const Label* pmax = d.label(QStringLiteral("Pmax"));
    const Label* pmin = d.label(QStringLiteral("Pmin"));
    ASSERT_TRUE(pmax && pmin);
    EXPECT_GT(pmax->at.x(), 0);
    EXPECT_LT(pmin->at.x(), 0);
}

// At the picture's size in the window, no text sits on a line (the I mark
// once sat on the II bar) or on another text, and nothing is cut off.
TEST(FoundationDrawing, TextsClearOfLinesAndEachOther) {
    const Drawing d = foundationDrawing();
    for (const QString& c : collisions(d, QRectF(0, 0, 300, 470))) ADD_FAILURE() << c.toStdString();
}

}  // namespace
}  // namespace vardel::foundation
