// The splice joint pictures as shapes: each layout picture must read against
// the spacing boxes (a chain of ef dimensions closing from the plate's top
// edge to its bottom edge, a bolt row at every chain point that is a row),
// and the support picture must carry the regions and dimensions the
// thickness formulas speak of.
#include "joint/ui/joint_drawing.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>

namespace vardel::joint {
namespace {

int efNumber(const QString& text) {
    return text.startsWith(QStringLiteral("ef")) ? text.mid(2).toInt() : 0;
}

TEST(BoltLayoutDrawing, ChainAndRowsMatchTheSpacingsInUse) {
    for (int rows = kMinRows; rows <= kMaxRows; ++rows) {
        SCOPED_TRACE(rows);
        const JointDrawing d = boltLayoutDrawing(rows);
        ASSERT_EQ(d.plates.size(), 1);
        const QRectF plate = d.plates.front();

        // The chain: ef1, ef3, the odd spacings rising, the even ones
        // falling, ef4, ef2; each dimension starts where the last ended and
        // the whole chain spans the plate.
        std::vector<int> expected{1, 3};
        for (int k = 5; k <= rows + 3; k += 2) expected.push_back(k);
        for (int k = rows + 3 - ((rows + 3) % 2); k >= 6; k -= 2) expected.push_back(k);
        expected.insert(expected.end(), {4, 2});
        std::vector<int> labels;
        double y = plate.top();
        for (const Dimension& dim : d.dimensions) {
            labels.push_back(efNumber(dim.text));
            EXPECT_DOUBLE_EQ(dim.line.y1(), y);
            EXPECT_GT(dim.line.y2(), dim.line.y1());
            EXPECT_GT(dim.line.x1(), plate.right());  // down the right side
            y = dim.line.y2();
        }
        EXPECT_EQ(labels, expected);
        EXPECT_DOUBLE_EQ(y, plate.bottom());

        // Two bolts a row, one each side of the web at the same gauge; the
        // rows sit at the chain points that are not plate edges or flanges.
        ASSERT_EQ(d.bolts.size(), 2 * rows);
        QList<double> points;
        for (const Dimension& dim : d.dimensions) points << dim.line.y2();
        points.removeLast();                 // bottom edge
        points.removeAt(1);                  // top flange
        points.removeAt(points.size() - 2);  // bottom flange
        QList<double> boltRows;
        for (const Bolt& b : d.bolts) {
            EXPECT_DOUBLE_EQ(std::abs(b.centre.x()), kBoltGauge);
            if (!boltRows.contains(b.centre.y())) boltRows << b.centre.y();
            EXPECT_TRUE(plate.contains(b.centre));
        }
        std::sort(boltRows.begin(), boltRows.end());
        EXPECT_EQ(boltRows, points);

        // Flanges at the chain points after ef3 and before ef4, inside the plate.
        const double topFlange = d.dimensions[1].line.y2();
        const double bottomFlange = d.dimensions[d.dimensions.size() - 2].line.y1();
        int flanges = 0;
        for (const QRectF& s : d.steel)
            if (s.width() > plate.width() / 2 && (s.top() == topFlange || s.bottom() == bottomFlange))
                ++flanges;
        EXPECT_EQ(flanges, 2);
        EXPECT_TRUE(d.bounds.contains(plate));
    }
}

TEST(BoltLayoutDrawing, NamesAreDistinctPerRowCount) {
    QSet<QString> names;
    for (int rows = kMinRows; rows <= kMaxRows; ++rows) names.insert(boltLayoutName(rows));
    EXPECT_EQ(names.size(), kMaxRows - kMinRows + 1);
    EXPECT_FALSE(names.contains(supportName()));
}

TEST(SupportDrawing, ShowsTheRegionsAndDimensionsOfTheThicknessFormulas) {
    const JointDrawing d = supportDrawing();
    ASSERT_EQ(d.plates.size(), 2);
    const QRectF left = d.plates[0], right = d.plates[1];
    EXPECT_LT(left.right(), right.left());

    // Which plate a shape belongs to, by the side of the gap it lies on.
    const double gap = (left.right() + right.left()) / 2;
    QSet<QString> leftNotes, rightNotes, leftDims, rightDims;
    for (const Note& n : d.notes) (n.at.x() < gap ? leftNotes : rightNotes).insert(n.text);
    for (const Dimension& dim : d.dimensions)
        (dim.line.center().x() < gap ? leftDims : rightDims).insert(dim.text);
    EXPECT_EQ(leftNotes, QSet<QString>({"伸臂", "两边", "无肋"}));
    EXPECT_EQ(rightNotes, QSet<QString>({"两边", "三边"}));
    EXPECT_EQ(leftDims, QSet<QString>({"b", "ew", "ef", "a"}));
    EXPECT_EQ(rightDims, QSet<QString>({"bs", "ef"}));

    // b spans the plate it measures.
    for (const Dimension& dim : d.dimensions) {
        if (dim.text == QStringLiteral("b")) EXPECT_DOUBLE_EQ(std::abs(dim.line.dx()), left.width());
    }
    for (const Bolt& b : d.bolts) EXPECT_TRUE(left.contains(b.centre) || right.contains(b.centre));
    for (const QRectF& p : d.plates) EXPECT_TRUE(d.bounds.contains(p));
}

}  // namespace
}  // namespace vardel::joint
