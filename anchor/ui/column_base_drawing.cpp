#include "anchor/ui/column_base_drawing.h"

#include <algorithm>

namespace vardel::anchor {
namespace {

// Representative proportions (model mm): a 700 × 420 plate under an H column
// 300 deep with flanges 340 wide, bolts 50 from the plate ends, and a
// compressed zone of 0.6 L, close to what typical inputs give.
constexpr double kLeft = 80;  // x of the plate's tension edge
constexpr double kTop = 60;   // y of the plate in plan
constexpr double kL = 700;
constexpr double kB = 420;
constexpr double kDepth = 300;  // column depth along L
constexpr double kFlangeT = 16;
constexpr double kFlangeW = 340;  // across B
constexpr double kWebT = 10;
constexpr double kRibT = 8;
constexpr double kBoltEdge = 50;  // bolts to the plate end
constexpr double kBoltR = 14;
constexpr double kZone = 0.6 * kL;  // e

// Elevation levels.
constexpr double kColumnTop = 680;
constexpr double kPlateTop = 800;
constexpr double kPlateT = 24;
constexpr double kBase = 880;      // zero line of the pressure diagram
constexpr double kMaxDepth = 70;   // sigmaMax drawn this deep
constexpr double kFirstRow = 995;  // first dimension row
constexpr double kRowStep = 36;
constexpr double kText = 32;

double X(double fromTensionEdge) {
    return kLeft + fromTensionEdge;
}

}  // namespace

QString columnBasePictureName(int boltsPerSide) {
    const int n = (boltsPerSide == 3 || boltsPerSide == 4) ? boltsPerSide : 2;
    return QStringLiteral("column-base-%1-bolts").arg(n);
}

ColumnBaseDrawing columnBaseDrawing(int boltsPerSide) {
    const int n = (boltsPerSide == 3 || boltsPerSide == 4) ? boltsPerSide : 2;
    ColumnBaseDrawing d;
    d.textHeight = kText;
    d.compressedEdge = X(kL);
    d.boltLine = X(kBoltEdge);
    d.stressZero = X(kL - kZone);
    d.resultant = X(kL - kZone / 3);
    const double centre = X(kL / 2);
    const double flangeL = centre - kDepth / 2;  // outer face of the left flange
    const double flangeR = centre + kDepth / 2;
    const auto add = [&d](double x1, double y1, double x2, double y2, Stroke::Kind k) {
        d.strokes.append({QLineF(x1, y1, x2, y2), k});
    };
    const auto box = [&add](const QRectF& r, Stroke::Kind k) {
        add(r.left(), r.top(), r.right(), r.top(), k);
        add(r.right(), r.top(), r.right(), r.bottom(), k);
        add(r.right(), r.bottom(), r.left(), r.bottom(), k);
        add(r.left(), r.bottom(), r.left(), r.top(), k);
    };

    // ---- Plan ----
    d.plate = QRectF(X(0), kTop, kL, kB);
    box(d.plate, Stroke::Outline);
    const double midY = kTop + kB / 2;
    const double flangeTop = midY - kFlangeW / 2;
    box(QRectF(flangeL, flangeTop, kFlangeT, kFlangeW), Stroke::Outline);
    box(QRectF(flangeR - kFlangeT, flangeTop, kFlangeT, kFlangeW), Stroke::Outline);
    box(QRectF(flangeL + kFlangeT, midY - kWebT / 2, kDepth - 2 * kFlangeT, kWebT), Stroke::Outline);
    add(centre, kTop - 20, centre, kTop + kB + 20, Stroke::Axis);
    add(X(0) - 20, midY, X(kL) + 20, midY, Stroke::Axis);

    // n bolts a side, each in its bay between two stiffeners; the outer
    // stiffeners stand at the flange tips.
    const double bay = kFlangeW / n;
    for (int i = 0; i <= n; ++i) {
        const double y = std::clamp(flangeTop + i * bay - kRibT / 2, flangeTop, flangeTop + kFlangeW - kRibT);
        box(QRectF(X(0), y, flangeL - X(0), kRibT), Stroke::Thin);
        box(QRectF(flangeR, y, X(kL) - flangeR, kRibT), Stroke::Thin);
    }
    for (int i = 0; i < n; ++i) {
        const double y = flangeTop + (i + 0.5) * bay;
        d.bolts.append({QPointF(X(kBoltEdge), y), kBoltR});
        d.bolts.append({QPointF(X(kL - kBoltEdge), y), kBoltR});
    }
    d.dimensions.append({QLineF(X(0), kTop - 32, X(kL), kTop - 32), QStringLiteral("L")});
    add(X(0), kTop - 44, X(0), kTop - 4, Stroke::Thin);
    add(X(kL), kTop - 44, X(kL), kTop - 4, Stroke::Thin);
    d.dimensions.append({QLineF(X(0) - 40, kTop, X(0) - 40, kTop + kB), QStringLiteral("B")});
    add(X(0) - 52, kTop, X(0) - 4, kTop, Stroke::Thin);
    add(X(0) - 52, kTop + kB, X(0) - 4, kTop + kB, Stroke::Thin);

    // ---- Elevation ----
    d.plateSide = QRectF(X(0), kPlateTop, kL, kPlateT);
    box(d.plateSide, Stroke::Outline);
    const double plateBottom = kPlateTop + kPlateT;
    add(X(0) - 40, plateBottom, X(kL) + 40, plateBottom, Stroke::Thin);  // top of the foundation
    for (double x : {flangeL, flangeL + kFlangeT, flangeR - kFlangeT, flangeR})
        add(x, kColumnTop, x, kPlateTop, Stroke::Outline);
    add(flangeL, kColumnTop, flangeR, kColumnTop, Stroke::Thin);
    add(centre, kColumnTop - 110, centre, plateBottom + 20, Stroke::Axis);
    // Stiffeners seen edge-on: sloping from the flange down to the plate end.
    for (int side : {-1, 1}) {
        const double face = side < 0 ? flangeL : flangeR;
        const double end = side < 0 ? X(20) : X(kL - 20);
        add(face, kColumnTop + 40, end, kPlateTop - 40, Stroke::Thin);
        add(end, kPlateTop - 40, end, kPlateTop, Stroke::Thin);
    }
    // Bolts: nut on the plate, shank down into the foundation.
    for (double x : {X(kBoltEdge), X(kL - kBoltEdge)}) {
        box(QRectF(x - 18, kPlateTop - 16, 36, 16), Stroke::Outline);
        add(x, kPlateTop - 34, x, kPlateTop - 16, Stroke::Outline);
        add(x, kPlateTop, x, kBase - 10, Stroke::Hidden);
    }
    d.arrows.append({QLineF(centre, kColumnTop - 150, centre, kColumnTop - 4), QStringLiteral("N"),
                     QPointF(centre - 26, kColumnTop - 130)});
    d.moments.append({QPointF(centre, kColumnTop - 40), 70, 150, -120, QStringLiteral("M"),
                      QPointF(centre + 86, kColumnTop - 96)});

    // Pressure diagram: compression (sigmaMax side) below the zero line,
    // the uplift that the bolts must take (sigmaMin side) dashed above it.
    const double uplift = kMaxDepth * (kL - kZone) / kZone;
    d.compressed.append(
        QPolygonF({QPointF(d.stressZero, kBase), QPointF(X(kL), kBase), QPointF(X(kL), kBase + kMaxDepth)}));
    add(X(0), kBase, X(kL), kBase, Stroke::Thin);
    add(X(0), kBase, X(0), kBase - uplift, Stroke::Hidden);
    add(X(0), kBase - uplift, d.stressZero, kBase, Stroke::Hidden);
    d.notes.append({QPointF(X(kL) + 52, kBase + kMaxDepth - 8), QStringLiteral("σmax")});
    d.notes.append({QPointF(X(0) - 46, kBase - uplift / 2), QStringLiteral("σmin")});
    d.arrows.append({QLineF(d.boltLine, kBase + 8, d.boltLine, kBase + 86), QStringLiteral("Nt"),
                     QPointF(d.boltLine + 32, kBase + 60)});

    // Dimension rows, each measured from the compressed edge or the axis.
    const struct {
        double from, to;
        int row;
        const char* text;
    } rows[] = {
        {d.stressZero, d.compressedEdge, 0, "e"},  {centre, d.resultant, 1, "a"},
        {d.resultant, d.compressedEdge, 1, "e/3"}, {d.boltLine, d.resultant, 2, "x"},
        {centre, d.compressedEdge, 3, "l/2"},      {d.boltLine, d.compressedEdge, 4, "d"},
    };
    double lowest = 0;
    for (const auto& r : rows) {
        const double y = kFirstRow + r.row * kRowStep;
        d.dimensions.append({QLineF(r.from, y, r.to, y), QString::fromUtf8(r.text)});
        lowest = std::max(lowest, y);
    }
    // Extension lines from the drawing down to the rows that use them.
    const struct {
        double x, top;
        int lastRow;
    } witnesses[] = {
        {d.stressZero, kBase + 4, 0},  {d.resultant, kBase + 4, 2},
        {centre, plateBottom + 20, 3}, {d.compressedEdge, kBase + kMaxDepth + 4, 4},
        {d.boltLine, kBase + 92, 4},
    };
    for (const auto& w : witnesses) add(w.x, w.top, w.x, kFirstRow + w.lastRow * kRowStep + 10, Stroke::Thin);

    d.bounds = QRectF(X(0) - 90, 0, kL + 180, lowest + 30);
    return d;
}

}  // namespace vardel::anchor
