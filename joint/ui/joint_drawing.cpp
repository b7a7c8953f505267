#include "joint/ui/joint_drawing.h"

#include <algorithm>
#include <vector>

namespace vardel::joint {
namespace {

using namespace vardel::drawing;

// Representative end plate of the layout pictures (mm).
constexpr double kEdge = 45;      // ef1, ef2
constexpr double kOuter = 50;     // ef3, ef4
constexpr double kBetween = 420;  // flange to flange, shared by the inner gaps
constexpr double kFlangeWidth = 200;
constexpr double kFlange = 10;  // flange thickness
constexpr double kWeb = 8;
constexpr double kBoltRadius = 10;

// The pictures are laid out reading down the plate; the kit's y points up.
QPointF at(double x, double down) {
    return {x, -down};
}
QRectF box(double left, double top, double width, double height) {
    return QRectF(at(left, top + height), QSizeF(width, height));
}

struct Gap {
    int spacing;  // k of efk
    double length;
};

// The gaps from the top edge of the plate to its bottom edge: ef1, ef3, the
// odd spacings in use rising, the even ones falling, then ef4 and ef2. The
// spacings in use for n rows are ef3 to ef(n+3).
std::vector<Gap> chainOf(int rows) {
    const int last = rows + 3;
    std::vector<int> inner;
    for (int k = 5; k <= last; k += 2) inner.push_back(k);
    for (int k = (last % 2 == 0 ? last : last - 1); k >= 6; k -= 2) inner.push_back(k);
    std::vector<Gap> gaps{{1, kEdge}, {3, kOuter}};
    for (int k : inner) gaps.push_back({k, kBetween / static_cast<double>(inner.size())});
    gaps.push_back({4, kOuter});
    gaps.push_back({2, kEdge});
    return gaps;
}

void bolt(Drawing& d, QPointF c, double r) {
    circle(d, c, r, Pen::Outline, Fill::White);
}

void steel(Drawing& d, const QRectF& r) {
    polygon(d, rectangle(r), Pen::Outline, Fill::Steel);
}

}  // namespace

Drawing boltLayoutDrawing(int rows) {
    rows = std::clamp(rows, kMinRows, kMaxRows);
    Drawing d;
    d.name = QStringLiteral("joint-bolts-%1").arg(rows);
    const std::vector<Gap> gaps = chainOf(rows);

    // Depths down the chain: plate top, row 0, top flange, inner rows,
    // bottom flange, row 1, plate bottom.
    std::vector<double> depth{0};
    for (const Gap& g : gaps) depth.push_back(depth.back() + g.length);
    const double height = depth.back();
    const double half = kPlateWidth / 2;
    polygon(d, rectangle(box(-half, 0, kPlateWidth, height)));

    const double topFlange = depth[2];
    const double bottomFlange = depth[depth.size() - 3];
    steel(d, box(-kFlangeWidth / 2, topFlange, kFlangeWidth, kFlange));
    steel(d, box(-kFlangeWidth / 2, bottomFlange - kFlange, kFlangeWidth, kFlange));
    steel(d, box(-kWeb / 2, topFlange + kFlange, kWeb, bottomFlange - topFlange - 2 * kFlange));
    // Stiffeners on the plate's extensions, in line with the web.
    steel(d, box(-kWeb / 2, 0, kWeb, topFlange));
    steel(d, box(-kWeb / 2, bottomFlange, kWeb, height - bottomFlange));

    // Bolt rows: the outer rows beyond the flanges, the rest between them.
    for (std::size_t i = 1; i + 1 < depth.size(); ++i) {
        if (i == 2 || i == depth.size() - 3) continue;
        for (double side : {-1.0, 1.0}) bolt(d, at(side * kBoltGauge, depth[i]), kBoltRadius);
        line(d, at(-kBoltGauge - 2 * kBoltRadius, depth[i]), at(kBoltGauge + 2 * kBoltRadius, depth[i]),
             Pen::Axis);
    }
    line(d, at(0, -15), at(0, height + 15), Pen::Axis);

    // The chain down the right side, measured from the plate's edge.
    std::vector<QPointF> points;
    std::vector<QString> texts;
    for (double y : depth) points.push_back(at(half, y));
    for (const Gap& g : gaps) texts.push_back(QStringLiteral("ef%1").arg(g.spacing));
    dimensionChain(d, points, 35, texts);
    return d;
}

Drawing supportDrawing() {
    Drawing d;
    d.name = QStringLiteral("joint-support");
    constexpr double w = 200, h = 260, flange = 80, t = 8;
    constexpr double gauge = 40;  // bolt centre to web axis
    constexpr double gap = 90;    // between the two plates
    constexpr double ef = 35;     // bolt centre to flange
    constexpr double r = 9;
    constexpr double noteX = 27;  // region names stand in the plate's margin
    constexpr double below = flange + t + ef;

    const auto boltRow = [&d](double cx, double y) {
        for (double side : {-1.0, 1.0}) bolt(d, at(cx + side * gauge, y), r);
    };

    // Left: an extended plate without stiffener; its lower rows, spaced a,
    // sit on a plate without stiffener.
    {
        constexpr double cx = w / 2;
        polygon(d, rectangle(box(0, 0, w, h)));
        steel(d, box(8, flange, w - 16, t));
        steel(d, box(cx - t / 2, flange + t, t, h - flange - t));
        for (double y : {flange - ef, below, 195.0, 240.0}) boltRow(cx, y);
        line(d, at(cx, flange), at(cx, h + 10), Pen::Axis);
        label(d, at(noteX, flange - ef), QStringLiteral("伸臂"));
        label(d, at(noteX, below), QStringLiteral("两边"));
        label(d, at(noteX, 217.5), QStringLiteral("无肋"));
        dimension(d, at(0, 0), at(w, 0), 18, QStringLiteral("b"));
        dimension(d, at(cx + t / 2, below), at(cx + gauge, below), -24, QStringLiteral("ew"));
        dimension(d, at(cx + gauge, flange + t), at(cx + gauge, below), 78, QStringLiteral("ef"));
        dimension(d, at(cx + gauge, 195), at(cx + gauge, 240), 78, QStringLiteral("a"));
    }
    // Right: a plate whose extension is stiffened in line with the web, so
    // the outer bolts sit in a part supported on three sides.
    {
        constexpr double x0 = w + gap;
        constexpr double cx = x0 + w / 2;
        polygon(d, rectangle(box(x0, 0, w, h)));
        steel(d, box(x0 + 8, flange, w - 16, t));
        steel(d, box(cx - t / 2, flange + t, t, h - flange - t));
        steel(d, box(cx - t / 2, 0, t, flange));
        for (double y : {flange - ef, below}) boltRow(cx, y);
        line(d, at(cx, -10), at(cx, h + 10), Pen::Axis);
        label(d, at(x0 + noteX, flange - ef), QStringLiteral("三边"));
        label(d, at(x0 + noteX, below), QStringLiteral("两边"));
        dimension(d, at(cx + gauge, flange - ef), at(cx + gauge, flange), 78, QStringLiteral("ef"));
        dimension(d, at(cx + t / 2, 0), at(cx + t / 2, flange), 14, QStringLiteral("bs"), 0.2);
    }
    return d;
}

}  // namespace vardel::joint
