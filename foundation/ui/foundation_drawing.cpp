#include "foundation/ui/foundation_drawing.h"

#include <QLineF>
#include <QtMath>

namespace vardel::foundation {

namespace {

using namespace vardel::drawing;

// Proportions of the schematic pad (mm): longer along L so the two sides
// read apart.
constexpr double kL = 2400;
constexpr double kB = 1800;
constexpr double kAc = 700;
constexpr double kBc = 500;
constexpr double kPlanY = 3700;      // centre of the plan
constexpr double kPadEdge = 300;     // section: thickness at the edge of the pad
constexpr double kPadTop = 650;      // section: top of the pad at the column
constexpr double kGround = 1500;     // section: ground level, d above the base
constexpr double kColumnTop = 1750;  // section: where the column loads act
constexpr double kCover = 60;        // bottom bars above the underside

QPolygonF rect(double x0, double y0, double x1, double y1) {
    return rectangle(QRectF(QPointF(x0, y0), QPointF(x1, y1)).normalized());
}

// A dimension between a and b drawn on the line through `at`, parallel to ab.
void dimensionThrough(Drawing& d, QPointF a, QPointF b, QPointF at, const QString& text) {
    const QLineF ab(a, b);
    const QPointF n(-ab.dy() / ab.length(), ab.dx() / ab.length());  // left normal
    const QPointF v = at - a;
    dimension(d, a, b, v.x() * n.x() + v.y() * n.y(), text);
}

constexpr double kPadTopHalf = kAc / 2 + 50;  // section: half the flat top of the pad

// The concrete outlines, first: the pad in plan, the column cut in plan,
// the pad in section and the column above it.
void outlines(Drawing& d) {
    const double cy = kPlanY;
    polygon(d, rect(-kL / 2, cy - kB / 2, kL / 2, cy + kB / 2));
    polygon(d, rect(-kAc / 2, cy - kBc / 2, kAc / 2, cy + kBc / 2), Pen::Outline, Fill::Concrete);
    const double top = kPadTopHalf;
    polygon(d, QPolygonF({{-kL / 2, 0},
                          {kL / 2, 0},
                          {kL / 2, kPadEdge},
                          {top, kPadTop},
                          {-top, kPadTop},
                          {-kL / 2, kPadEdge}}));
    polygon(d, rect(-kAc / 2, kPadTop, kAc / 2, kColumnTop));
}

void plan(Drawing& d) {
    const double cy = kPlanY;
    // The sloped top of the pad, from the column corners to the pad corners.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) line(d, {sx * kAc / 2, cy + sy * kBc / 2}, {sx * kL / 2, cy + sy * kB / 2});

    // Axes: x along L, y along B.
    Axis& x = axis(d, {-kL / 2 - 150, cy}, {kL / 2 + 450, cy}, QStringLiteral("x"));
    x.namedAtFrom = false;
    Axis& y = axis(d, {0, cy - kB / 2 - 150}, {0, cy + kB / 2 + 80}, QStringLiteral("y"));
    y.namedAtFrom = false;

    // Section mark 1-1 on the x axis: the cut at each end, and the side it
    // is seen from (towards -y).
    for (int s : {-1, 1}) {
        const double x0 = s * (kL / 2 + 80);
        polyline(d, QPolygonF({{x0 + s * 200, cy}, {x0, cy}, {x0, cy - 150}}), Pen::Outline);
        label(d, {x0 + s * 60, cy - 60}, QStringLiteral("1"), s > 0 ? Place::BelowRight : Place::BelowLeft);
    }

    // Bottom bars: I runs along L, II along B; each named where the other
    // does not run.
    const double yI = cy - kB / 2 + 330;
    line(d, {-kL / 2 + 80, yI}, {kL / 2 - 80, yI});
    label(d, {-kL / 4, yI}, QStringLiteral("I"), Place::Below);
    const double xII = -kL / 2 + 300;
    line(d, {xII, cy - kB / 2 + 80}, {xII, cy + kB / 2 - 80});
    label(d, {xII, cy + 250}, QStringLiteral("II"), Place::Right);

    // Sizes.
    dimensionThrough(d, {-kL / 2, cy + kB / 2}, {kL / 2, cy + kB / 2}, {0, cy + kB / 2 + 420},
                     QStringLiteral("L"));
    dimensionThrough(d, {-kL / 2, cy + kB / 2}, {-kL / 2, cy - kB / 2}, {-kL / 2 - 450, 0},
                     QStringLiteral("B"));
    dimensionThrough(d, {-kAc / 2, cy + kBc / 2}, {kAc / 2, cy + kBc / 2}, {0, cy + kBc / 2 + 150},
                     QStringLiteral("ac"));
    d.dims.back().at = 0.25;  // clear of the y axis
    label(d, {kAc / 2, cy - kBc / 4}, QStringLiteral("bc"), Place::Right);
}

void section(Drawing& d) {
    const double top = kPadTopHalf;
    axis(d, {0, -150}, {0, kColumnTop + 100}, QString(), false).namedAtTo = false;

    // Ground with its hatching, each side of the column.
    for (int s : {-1, 1}) {
        const double x0 = s * (kAc / 2 + 40);
        const double x1 = s * (kL / 2 + 150);
        line(d, {x0, kGround}, {x1, kGround});
        for (double x = qMin(x0, x1) + 60; x < qMax(x0, x1); x += 150)
            line(d, {x, kGround}, {x - 90, kGround - 90});
    }

    // Bottom bars: I along the section, II seen end-on.
    line(d, {-kL / 2 + kCover, kCover}, {kL / 2 - kCover, kCover});
    for (double x = -kL / 2 + 150; x < kL / 2 - 100; x += 200)
        circle(d, {x, kCover + 30}, 18, Pen::None, Fill::Solid);

    // Loads at the column base: N down, V along +x and M clockwise, the
    // sense in which a positive M and V add up at the underside
    // (MxB = Mx + Vx d) and press the +x edge hardest.
    pointLoad(d, {0, kColumnTop}, 600, QStringLiteral("N"));
    pointLoad(d, {-kAc / 2 - 20, kColumnTop - 100}, 480, QStringLiteral("V"), 0);
    const double r = 450;
    couple(d, {0, kColumnTop}, r, 160, -140, QStringLiteral("M"), {r + 160, kColumnTop + r * 0.5});

    // Base pressures, largest under the +x edge.
    const double pmin = 150, pmax = 420;
    polygon(d, QPolygonF({{-kL / 2, 0}, {kL / 2, 0}, {kL / 2, -pmax}, {-kL / 2, -pmin}}), Pen::Thin,
            Fill::Pressure);
    for (double x = -kL / 2 + 200; x < kL / 2; x += 200) {
        const double t = (x + kL / 2) / kL;
        line(d, {x, 0}, {x, -(pmin + t * (pmax - pmin))});
    }
    label(d, {-kL / 2, -pmin}, QStringLiteral("Pmin"), Place::Left);
    label(d, {kL / 2, -pmax}, QStringLiteral("Pmax"), Place::Right);

    // Sizes: d from the ground, h0 from the bars to the top at the column.
    dimensionThrough(d, {-kL / 2, kGround}, {-kL / 2, 0}, {-kL / 2 - 450, 0}, QStringLiteral("d"));
    dimensionThrough(d, {top, kCover}, {top, kPadTop}, {kL / 2 + 250, 0}, QStringLiteral("h0"));
    dimensionThrough(d, {kL / 2, -pmax}, {-kL / 2, -pmax}, {0, -pmax - 200}, QStringLiteral("L"));
    label(d, {0, -pmax - 480}, QStringLiteral("1-1"), Place::Below);
}

}  // namespace

Drawing foundationDrawing() {
    Drawing d;
    d.name = QStringLiteral("foundation-plan-section");
    outlines(d);
    plan(d);
    section(d);
    return d;
}

}  // namespace vardel::foundation
