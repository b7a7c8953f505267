// The splice joint pictures as shapes: each layout picture must read against
// the spacing boxes (a chain of ef dimensions closing from the plate's top
// edge to its bottom edge, a bolt row at every chain point that is a row),
// the support picture must carry the regions and dimensions the thickness
// formulas speak of, and no text may run into another or into a line at the
// size the window shows them.
#include "joint/ui/joint_drawing.h"

#include "drawing/painter.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>

namespace vardel::joint {
namespace {

using drawing::Drawing;

// The sizes the window gives the two pictures.
const QRectF kLayoutArea(0, 0, 250, 265);
const QRectF kSupportArea(0, 0, 320, 210);

std::string joined(const std::vector<QString>& lines) {
    std::string s;
    for (const QString& l : lines) s += l.toStdString() + "\n";
    return s;
}

TEST(BoltLayoutDrawing, ChainAndRowsMatchTheSpacingsInUse) {
    for (int rows = kMinRows; rows <= kMaxRows; ++rows) {
        SCOPED_TRACE(rows);
        const Drawing d = boltLayoutDrawing(rows);
        EXPECT_EQ(d.name, QStringLiteral("joint-bolts-%1").arg(rows));
        const QRectF plate = d.shapes.front().points.boundingRect();
        EXPECT_DOUBLE_EQ(plate.width(), kPlateWidth);

        // The chain: ef1, ef3, the odd spacings rising, the even ones
        // falling, ef4, ef2; each dimension starts where the last ended and
        // the whole chain spans the plate, down its right side.
        std::vector<QString> expected{"ef1", "ef3"};
        for (int k = 5; k <= rows + 3; k += 2) expected.push_back(QStringLiteral("ef%1").arg(k));
        for (int k = rows + 3 - ((rows + 3) % 2); k >= 6; k -= 2)
            expected.push_back(QStringLiteral("ef%1").arg(k));
        expected.insert(expected.end(), {"ef4", "ef2"});
        std::vector<QString> texts;
        double y = plate.bottom();  // the kit's y points up: the top edge is the largest y
        for (const drawing::Dimension& dim : d.dims) {
            texts.push_back(dim.text);
            EXPECT_DOUBLE_EQ(dim.from.y(), y);
            EXPECT_LT(dim.to.y(), dim.from.y());
            EXPECT_GT(dim.offset, 0);  // to the right of a downward chain
            y = dim.to.y();
        }
        EXPECT_EQ(texts, expected);
        EXPECT_DOUBLE_EQ(y, plate.top());

        // Two bolts a row, one each side of the web at the same gauge; the
        // rows sit at the chain points that are not plate edges or flanges.
        ASSERT_EQ(d.circles.size(), static_cast<std::size_t>(2 * rows));
        QList<double> points;
        for (const drawing::Dimension& dim : d.dims) points << dim.to.y();
        points.removeLast();                 // bottom edge
        points.removeAt(1);                  // top flange
        points.removeAt(points.size() - 2);  // bottom flange
        QList<double> boltRows;
        for (const drawing::Circle& b : d.circles) {
            EXPECT_DOUBLE_EQ(std::abs(b.centre.x()), kBoltGauge);
            if (!boltRows.contains(b.centre.y())) boltRows << b.centre.y();
            EXPECT_TRUE(plate.contains(b.centre));
        }
        std::sort(boltRows.begin(), boltRows.end(), std::greater<>());
        EXPECT_EQ(boltRows, points);

        EXPECT_TRUE(drawing::collisions(d, kLayoutArea).empty())
            << joined(drawing::collisions(d, kLayoutArea));
    }
}

TEST(SupportDrawing, ShowsTheRegionsAndDimensionsOfTheThicknessFormulas) {
    const Drawing d = supportDrawing();
    EXPECT_EQ(d.name, QStringLiteral("joint-support"));
    const QRectF left = d.shapes[0].points.boundingRect();
    QRectF right;
    for (const drawing::Shape& s : d.shapes)
        if (s.closed && s.fill == drawing::Fill::None && s.points.boundingRect().left() > left.right())
            right = s.points.boundingRect();
    ASSERT_FALSE(right.isEmpty());

    // Which plate a text belongs to, by the side of the gap it lies on.
    const double gap = (left.right() + right.left()) / 2;
    QSet<QString> leftNotes, rightNotes, leftDims, rightDims;
    for (const drawing::Label& l : d.labels) (l.at.x() < gap ? leftNotes : rightNotes).insert(l.text);
    for (const drawing::Dimension& dim : d.dims) (dim.from.x() < gap ? leftDims : rightDims).insert(dim.text);
    EXPECT_EQ(leftNotes, QSet<QString>({"伸臂", "两边", "无肋"}));
    EXPECT_EQ(rightNotes, QSet<QString>({"两边", "三边"}));
    EXPECT_EQ(leftDims, QSet<QString>({"b", "ew", "ef", "a"}));
    EXPECT_EQ(rightDims, QSet<QString>({"bs", "ef"}));

    // b spans the plate it measures; every bolt sits on a plate.
    const drawing::Dimension* b = d.dimension(QStringLiteral("b"));
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(std::abs(b->to.x() - b->from.x()), left.width());
    for (const drawing::Circle& c : d.circles)
        EXPECT_TRUE(left.contains(c.centre) || right.contains(c.centre));

    EXPECT_TRUE(drawing::collisions(d, kSupportArea).empty()) << joined(drawing::collisions(d, kSupportArea));
}

}  // namespace
}  // namespace vardel::joint
