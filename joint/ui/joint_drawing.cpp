#include "joint/ui/joint_drawing.h"

#include <algorithm>
#include <vector>

namespace vardel::joint {
namespace {

// Representative end plate of the layout pictures (mm).
constexpr double kEdge = 45;      // ef1, ef2
constexpr double kOuter = 50;     // ef3, ef4
constexpr double kBetween = 420;  // flange to flange, shared by the inner gaps
constexpr double kFlangeWidth = 200;
constexpr double kFlange = 10;  // flange thickness
constexpr double kWeb = 8;
constexpr double kBoltRadius = 10;
constexpr double kChainX = kPlateWidth / 2 + 35;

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

QString efName(int k) {
    return QStringLiteral("ef%1").arg(k);
}

void addBoltRow(JointDrawing& d, double y, double gauge) {
    for (double side : {-1.0, 1.0}) d.bolts.append({QPointF(side * gauge, y), kBoltRadius});
    d.strokes.append({QLineF(-gauge - 2 * kBoltRadius, y, gauge + 2 * kBoltRadius, y), Stroke::Axis});
}

}  // namespace

JointDrawing boltLayoutDrawing(int rows) {
    rows = std::clamp(rows, kMinRows, kMaxRows);
    JointDrawing d;
    d.textHeight = 16;
    const std::vector<Gap> gaps = chainOf(rows);

    // Positions down the chain: plate top, row 0, top flange, inner rows,
    // bottom flange, row 1, plate bottom.
    std::vector<double> at{0};
    for (const Gap& g : gaps) at.push_back(at.back() + g.length);
    const double height = at.back();
    const double half = kPlateWidth / 2;
    d.plates.append(QRectF(-half, 0, kPlateWidth, height));

    const double topFlange = at[2];
    const double bottomFlange = at[at.size() - 3];
    const double fh = kFlangeWidth / 2;
    d.steel.append(QRectF(-fh, topFlange, kFlangeWidth, kFlange));
    d.steel.append(QRectF(-fh, bottomFlange - kFlange, kFlangeWidth, kFlange));
    d.steel.append(QRectF(-kWeb / 2, topFlange + kFlange, kWeb, bottomFlange - topFlange - 2 * kFlange));
    // Stiffeners on the plate's extensions, in line with the web.
    d.steel.append(QRectF(-kWeb / 2, 0, kWeb, topFlange));
    d.steel.append(QRectF(-kWeb / 2, bottomFlange, kWeb, height - bottomFlange));

    // Bolt rows: the outer rows beyond the flanges, the rest between them.
    for (std::size_t i = 1; i + 1 < at.size(); ++i)
        if (i != 2 && i != at.size() - 3) addBoltRow(d, at[i], kBoltGauge);
    d.strokes.append({QLineF(0, -15, 0, height + 15), Stroke::Axis});

    // The chain, with an extension line at every point it measures from.
    for (double y : at) d.strokes.append({QLineF(half + 5, y, kChainX + 10, y), Stroke::Thin});
    for (std::size_t i = 0; i < gaps.size(); ++i)
        d.dimensions.append(
            {QLineF(kChainX, at[i], kChainX, at[i + 1]), efName(gaps[i].spacing), QPointF(28, 0)});

    d.bounds = QRectF(-half - 20, -25, kPlateWidth + 20 + (kChainX - half) + 75, height + 50);
    return d;
}

JointDrawing supportDrawing() {
    JointDrawing d;
    d.textHeight = 20;
    constexpr double w = 200, h = 260, flange = 80, t = 8;
    constexpr double gauge = 40;  // bolt centre to web axis
    constexpr double gap = 90;    // between the two plates
    constexpr double ef = 35;     // bolt centre to flange
    constexpr double noteX = 27;  // region names stand in the plate's margin
    const double below = flange + t + ef;

    const auto boltRow = [&d](double cx, double y) {
        for (double side : {-1.0, 1.0}) d.bolts.append({QPointF(cx + side * gauge, y), 9});
    };
    const auto extension = [&d](double fromX, double toX, double y) {
        d.strokes.append({QLineF(fromX, y, toX, y), Stroke::Thin});
    };

    // Left: an extended plate without stiffener; its lower rows, spaced a,
    // sit on a plate without stiffener.
    {
        const double cx = w / 2;
        d.plates.append(QRectF(0, 0, w, h));
        d.steel.append(QRectF(8, flange, w - 16, t));
        d.steel.append(QRectF(cx - t / 2, flange + t, t, h - flange - t));
        for (double y : {flange - ef, below, 195.0, 240.0}) boltRow(cx, y);
        d.notes.append({QPointF(noteX, flange - ef), QStringLiteral("伸臂")});
        d.notes.append({QPointF(noteX, below), QStringLiteral("两边")});
        d.notes.append({QPointF(noteX, 217.5), QStringLiteral("无肋")});
        d.dimensions.append({QLineF(0, -18, w, -18), QStringLiteral("b"), QPointF(0, -16)});
        d.dimensions.append(
            {QLineF(cx + t / 2, below + 22, cx + gauge, below + 22), QStringLiteral("ew"), QPointF(0, 16)});
        d.dimensions.append(
            {QLineF(w + 18, flange + t, w + 18, below), QStringLiteral("ef"), QPointF(20, 0)});
        d.dimensions.append({QLineF(w + 18, 195, w + 18, 240), QStringLiteral("a"), QPointF(16, 0)});
        for (double y : {flange + t, below, 195.0, 240.0}) extension(cx + gauge + 12, w + 26, y);
        d.strokes.append({QLineF(cx, flange, cx, h + 10), Stroke::Axis});
    }
    // Right: a plate whose extension is stiffened in line with the web, so
    // the outer bolts sit in a part supported on three sides.
    {
        const double x0 = w + gap;
        const double cx = x0 + w / 2;
        d.plates.append(QRectF(x0, 0, w, h));
        d.steel.append(QRectF(x0 + 8, flange, w - 16, t));
        d.steel.append(QRectF(cx - t / 2, flange + t, t, h - flange - t));
        d.steel.append(QRectF(cx - t / 2, 0, t, flange));
        for (double y : {flange - ef, below}) boltRow(cx, y);
        d.notes.append({QPointF(x0 + noteX, flange - ef), QStringLiteral("三边")});
        d.notes.append({QPointF(x0 + noteX, below), QStringLiteral("两边")});
        d.dimensions.append(
            {QLineF(x0 + w + 18, flange - ef, x0 + w + 18, flange), QStringLiteral("ef"), QPointF(20, 0)});
        d.dimensions.append({QLineF(cx + 16, 0, cx + 16, flange), QStringLiteral("bs"), QPointF(6, -28)});
        for (double y : {flange - ef, flange}) extension(cx + gauge + 12, x0 + w + 26, y);
        d.strokes.append({QLineF(cx, -10, cx, h + 10), Stroke::Axis});
    }
    d.bounds = QRectF(-10, -45, 2 * w + gap + 60, h + 60);
    return d;
}

QString boltLayoutName(int rows) {
    return QStringLiteral("joint-bolts-%1").arg(std::clamp(rows, kMinRows, kMaxRows));
}

QString supportName() {
    return QStringLiteral("joint-support");
}

}  // namespace vardel::joint
