#include "anchor/ui/column_base_drawing.h"

#include <algorithm>

namespace vardel::anchor {
namespace {

using namespace vardel::drawing;

// Representative proportions (model mm): a 700 × 420 plate under an H column
// 300 deep with flanges 340 wide, bolts 50 from the plate ends, and a
// compressed zone of 0.6 L, close to what typical inputs give.
constexpr double kLeft = 80;  // x of the plate's tension edge
constexpr double kTop = 60;   // depth of the plate's far edge in plan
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

// Elevation levels, as depths below the top of the sheet.
// The rows of dimensions stand far enough apart for a text between two.
constexpr double kColumnTop = 740;
constexpr double kPlateTop = 860;
constexpr double kPlateT = 24;
constexpr double kBase = 940;       // zero line of the pressure diagram
constexpr double kMaxDepth = 70;    // sigmaMax drawn this deep
constexpr double kFirstRow = 1055;  // first dimension row
constexpr double kRowStep = 70;

double X(double fromTensionEdge) {
    return kLeft + fromTensionEdge;
}

// A point at x and at a depth below the top of the sheet (y is up).
QPointF at(double x, double depth) {
    return {x, -depth};
}

// A rectangle given by its left, its top depth, width and height.
QRectF box(double x, double depth, double w, double h) {
    return QRectF(x, -depth - h, w, h);
}

}  // namespace

QString columnBasePictureName(int boltsPerSide) {
    const int n = (boltsPerSide == 3 || boltsPerSide == 4) ? boltsPerSide : 2;
    return QStringLiteral("column-base-%1-bolts").arg(n);
}

ColumnBaseDrawing columnBaseDrawing(int boltsPerSide) {
    const int n = (boltsPerSide == 3 || boltsPerSide == 4) ? boltsPerSide : 2;
    ColumnBaseDrawing cb;
    Drawing& d = cb.drawing;
    d.name = columnBasePictureName(n);
    cb.compressedEdge = X(kL);
    cb.boltLine = X(kBoltEdge);
    cb.stressZero = X(kL - kZone);
    cb.resultant = X(kL - kZone / 3);
    const double centre = X(kL / 2);
    const double flangeL = centre - kDepth / 2;  // outer face of the left flange
    const double flangeR = centre + kDepth / 2;

    // ---- Plan ----
    cb.plate = box(X(0), kTop, kL, kB);
    polygon(d, rectangle(cb.plate));
    const double mid = kTop + kB / 2;
    const double flangeTop = mid - kFlangeW / 2;
    polygon(d, rectangle(box(flangeL, flangeTop, kFlangeT, kFlangeW)));
    polygon(d, rectangle(box(flangeR - kFlangeT, flangeTop, kFlangeT, kFlangeW)));
    polygon(d, rectangle(box(flangeL + kFlangeT, mid - kWebT / 2, kDepth - 2 * kFlangeT, kWebT)));
    axis(d, at(centre, kTop - 20), at(centre, kTop + kB + 20), QString(), false).namedAtTo = false;
    axis(d, at(X(0) - 20, mid), at(X(kL) + 20, mid), QString(), false).namedAtTo = false;

    // n bolts a side, each in its bay between two stiffeners; the outer
    // stiffeners stand at the flange tips.
    const double bay = kFlangeW / n;
    for (int i = 0; i <= n; ++i) {
        const double y = std::clamp(flangeTop + i * bay - kRibT / 2, flangeTop, flangeTop + kFlangeW - kRibT);
        polygon(d, rectangle(box(X(0), y, flangeL - X(0), kRibT)), Pen::Thin);
        polygon(d, rectangle(box(flangeR, y, X(kL) - flangeR, kRibT)), Pen::Thin);
    }
    for (int i = 0; i < n; ++i) {
        const double y = flangeTop + (i + 0.5) * bay;
        for (double x : {X(kBoltEdge), X(kL - kBoltEdge)}) {
            circle(d, at(x, y), kBoltR, Pen::Outline, Fill::White);
            line(d, at(x - kBoltR - 6, y), at(x + kBoltR + 6, y), Pen::Axis);
            line(d, at(x, y - kBoltR - 6), at(x, y + kBoltR + 6), Pen::Axis);
        }
    }
    dimension(d, at(X(0), kTop), at(X(kL), kTop), 32, QStringLiteral("L"));
    dimension(d, at(X(0), kTop + kB), at(X(0), kTop), 40, QStringLiteral("B"));

    // ---- Elevation ----
    cb.plateSide = box(X(0), kPlateTop, kL, kPlateT);
    polygon(d, rectangle(cb.plateSide));
    const double plateBottom = kPlateTop + kPlateT;
    line(d, at(X(0) - 40, plateBottom), at(X(kL) + 40, plateBottom));  // top of the foundation
    for (double x : {flangeL, flangeL + kFlangeT, flangeR - kFlangeT, flangeR})
        line(d, at(x, kColumnTop), at(x, kPlateTop), Pen::Outline);
    line(d, at(flangeL, kColumnTop), at(flangeR, kColumnTop));
    axis(d, at(centre, kColumnTop - 110), at(centre, plateBottom + 20), QString(), false).namedAtTo = false;
    // Stiffeners seen edge-on: sloping from the flange down to the plate end.
    for (int side : {-1, 1}) {
        const double face = side < 0 ? flangeL : flangeR;
        const double end = side < 0 ? X(20) : X(kL - 20);
        polyline(d, QPolygonF({at(face, kColumnTop + 40), at(end, kPlateTop - 40), at(end, kPlateTop)}),
                 Pen::Thin);
    }
    // Bolts: nut on the plate, shank down into the foundation.
    for (double x : {X(kBoltEdge), X(kL - kBoltEdge)}) {
        polygon(d, rectangle(box(x - 18, kPlateTop - 16, 36, 16)));
        line(d, at(x, kPlateTop - 34), at(x, kPlateTop - 16), Pen::Outline);
        line(d, at(x, kPlateTop), at(x, kBase - 10), Pen::Hidden);
    }
    pointLoad(d, at(centre, kColumnTop - 4), 146, QStringLiteral("N"));
    couple(d, at(centre, kColumnTop - 40), 70, 150, -120, QStringLiteral("M"),
           at(centre + 96, kColumnTop - 100));

    // Pressure diagram: compression (sigmaMax side) below the zero line,
    // the uplift that the bolts must take (sigmaMin side) dashed above it.
    const double uplift = kMaxDepth * (kL - kZone) / kZone;
    hatch(d, QPolygonF({at(cb.stressZero, kBase), at(X(kL), kBase), at(X(kL), kBase + kMaxDepth)}), Pen::Thin,
          Fill::Pressure);
    line(d, at(X(0), kBase), at(X(kL), kBase));
    polyline(d, QPolygonF({at(X(0), kBase), at(X(0), kBase - uplift), at(cb.stressZero, kBase)}),
             Pen::Hidden);
    label(d, at(X(kL), kBase + kMaxDepth), QStringLiteral("σmax"), Place::Right);
    label(d, at(X(0), kBase - uplift / 2), QStringLiteral("σmin"), Place::Left);
    d.arrows.push_back({at(cb.boltLine, kBase + 8), at(cb.boltLine, kBase + 86), Pen::Load});
    label(d, at(cb.boltLine, kBase + 60), QStringLiteral("Nt"), Place::Right, Ink::Load);

    // Dimension rows, each measured from the compressed edge or the axis.
    const struct {
        double from, to;
        int row;
        const char* text;
        double at;  // where the text stands along the line, clear of the extension lines
    } rows[] = {
        {cb.stressZero, cb.compressedEdge, 0, "e", 0.5},  {centre, cb.resultant, 1, "a", 0.5},
        {cb.resultant, cb.compressedEdge, 1, "e/3", 0.5}, {cb.boltLine, cb.resultant, 2, "x", 0.5},
        {centre, cb.compressedEdge, 3, "l/2", 0.5},       {cb.boltLine, cb.compressedEdge, 4, "d", 0.7},
    };
    for (const auto& r : rows) {
        const double y = kFirstRow + r.row * kRowStep;
        dimension(d, at(r.from, y), at(r.to, y), 0, QString::fromUtf8(r.text), r.at);
    }
    // Extension lines from the drawing down to the rows that use them.
    const struct {
        double x, top;
        int lastRow;
    } witnesses[] = {
        {cb.stressZero, kBase + 4, 0}, {cb.resultant, kBase + 4, 2},
        {centre, plateBottom + 20, 3}, {cb.compressedEdge, kBase + kMaxDepth + 4, 4},
        {cb.boltLine, kBase + 92, 4},
    };
    for (const auto& w : witnesses)
        line(d, at(w.x, w.top), at(w.x, kFirstRow + w.lastRow * kRowStep + 4), Pen::Dimension);
    return cb;
}

}  // namespace vardel::anchor
