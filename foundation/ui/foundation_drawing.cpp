#include "foundation/ui/foundation_drawing.h"

#include <QtMath>

namespace vardel::foundation {

namespace {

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
constexpr double kTick = 45;         // half the length of a dimension tick

QPolygonF rect(double x0, double y0, double x1, double y1) {
    return QPolygonF({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

// A dimension between a and b along a horizontal or vertical line, drawn at
// `along` (its y when horizontal, its x when vertical), with oblique ticks
// and the text beside its middle.
void dimension(Drawing& d, QPointF a, QPointF b, double along, const QString& text) {
    const bool horizontal = qFuzzyCompare(a.y(), b.y());
    QPointF p = horizontal ? QPointF(a.x(), along) : QPointF(along, a.y());
    QPointF q = horizontal ? QPointF(b.x(), along) : QPointF(along, b.y());
    d.lines << QLineF(a, p) << QLineF(b, q) << QLineF(p, q);
    for (QPointF e : {p, q}) d.lines << QLineF(e - QPointF(kTick, kTick), e + QPointF(kTick, kTick));
    const QPointF mid = (p + q) / 2;
    if (horizontal)
        d.texts << DrawingText{mid + QPointF(0, 40), text, Qt::AlignHCenter | Qt::AlignBottom};
    else
        d.texts << DrawingText{mid - QPointF(40, 0), text, Qt::AlignRight | Qt::AlignVCenter};
}

void plan(Drawing& d) {
    const double cy = kPlanY;
    d.outlines << rect(-kL / 2, cy - kB / 2, kL / 2, cy + kB / 2);
    d.filled << rect(-kAc / 2, cy - kBc / 2, kAc / 2, cy + kBc / 2);
    // The sloped top of the pad, from the column corners to the pad corners.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            d.lines << QLineF(sx * kAc / 2, cy + sy * kBc / 2, sx * kL / 2, cy + sy * kB / 2);

    // Axes: x along L, y along B.
    d.dashed << QLineF(-kL / 2 - 150, cy, kL / 2 + 450, cy)
             << QLineF(0, cy - kB / 2 - 150, 0, cy + kB / 2 + 150);
    d.texts << DrawingText{{kL / 2 + 470, cy}, QStringLiteral("x"), Qt::AlignLeft | Qt::AlignVCenter}
            << DrawingText{{60, cy + kB / 2 + 150}, QStringLiteral("y"), Qt::AlignLeft | Qt::AlignVCenter};

    // Section mark 1-1 on the x axis: the cut at each end, and the side it
    // is seen from (towards -y).
    for (int s : {-1, 1}) {
        const double x = s * (kL / 2 + 80);
        d.marks << QLineF(x, cy, x + s * 200, cy) << QLineF(x, cy, x, cy - 150);
        d.texts << DrawingText{{x + s * 60, cy - 60},
                               QStringLiteral("1"),
                               (s > 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop};
    }

    // Bottom bars: I runs along L, II along B.
    const double yI = cy - kB / 2 + 250;
    d.lines << QLineF(-kL / 2 + 80, yI, kL / 2 - 80, yI);
    d.texts << DrawingText{{-kL / 2 + 300, yI + 20}, QStringLiteral("I"), Qt::AlignHCenter | Qt::AlignBottom};
    const double xII = -kL / 2 + 300;
    d.lines << QLineF(xII, cy - kB / 2 + 80, xII, cy + kB / 2 - 80);
    d.texts << DrawingText{
        {xII + 30, cy + kB / 2 - 300}, QStringLiteral("II"), Qt::AlignLeft | Qt::AlignVCenter};

    // Sizes.
    dimension(d, {-kL / 2, cy + kB / 2}, {kL / 2, cy + kB / 2}, cy + kB / 2 + 320, QStringLiteral("L"));
    dimension(d, {-kL / 2, cy - kB / 2}, {-kL / 2, cy + kB / 2}, -kL / 2 - 450, QStringLiteral("B"));
    dimension(d, {-kAc / 2, cy + kBc / 2}, {kAc / 2, cy + kBc / 2}, cy + kBc / 2 + 150, QStringLiteral("ac"));
    d.texts << DrawingText{
        {kAc / 2 + 40, cy - kBc / 4}, QStringLiteral("bc"), Qt::AlignLeft | Qt::AlignVCenter};
}

void section(Drawing& d) {
    // Tapered pad and the column above it.
    const double top = kAc / 2 + 50;
    d.outlines << QPolygonF({{-kL / 2, 0},
                             {kL / 2, 0},
                             {kL / 2, kPadEdge},
                             {top, kPadTop},
                             {-top, kPadTop},
                             {-kL / 2, kPadEdge},
                             {-kL / 2, 0}});
    d.outlines << rect(-kAc / 2, kPadTop, kAc / 2, kColumnTop);
    d.dashed << QLineF(0, -150, 0, kColumnTop + 100);

    // Ground with its hatching, each side of the column.
    for (int s : {-1, 1}) {
        const double x0 = s * (kAc / 2 + 40);
        const double x1 = s * (kL / 2 + 150);
        d.lines << QLineF(x0, kGround, x1, kGround);
        for (double x = qMin(x0, x1) + 60; x < qMax(x0, x1); x += 150)
            d.lines << QLineF(x, kGround, x - 90, kGround - 90);
    }

    // Bottom bars: I along the section, II seen end-on.
    d.lines << QLineF(-kL / 2 + kCover, kCover, kL / 2 - kCover, kCover);
    for (double x = -kL / 2 + 150; x < kL / 2 - 100; x += 200) d.dots << QPointF(x, kCover + 30);

    // Loads at the column base: N down, V along +x and M clockwise, the
    // sense in which a positive M and V add up at the underside
    // (MxB = Mx + Vx d) and press the +x edge hardest.
    d.arrows << QLineF(0, kColumnTop + 600, 0, kColumnTop);
    d.texts << DrawingText{{40, kColumnTop + 560}, QStringLiteral("N"), Qt::AlignLeft | Qt::AlignVCenter};
    d.arrows << QLineF(-kAc / 2 - 500, kColumnTop - 100, -kAc / 2 - 20, kColumnTop - 100);
    d.texts << DrawingText{
        {-kAc / 2 - 520, kColumnTop - 100}, QStringLiteral("V"), Qt::AlignRight | Qt::AlignVCenter};
    QPolygonF arc;
    const QPointF c(0, kColumnTop);
    const double r = 450;
    for (int deg = 160; deg >= 20; deg -= 10)
        arc << c + QPointF(r * qCos(qDegreesToRadians(double(deg))),
                           r * qSin(qDegreesToRadians(double(deg))));
    d.polylines << arc;
    d.arrows << QLineF(arc[arc.size() - 2], arc.last());
    d.texts << DrawingText{c + QPointF(r + 40, r * 0.5), QStringLiteral("M"),
                           Qt::AlignLeft | Qt::AlignVCenter};

    // Base pressures, largest under the +x edge.
    const double pmin = 150, pmax = 420;
    d.lines << QLineF(-kL / 2, 0, -kL / 2, -pmin) << QLineF(kL / 2, 0, kL / 2, -pmax)
            << QLineF(-kL / 2, -pmin, kL / 2, -pmax);
    for (double x = -kL / 2 + 200; x < kL / 2; x += 200) {
        const double t = (x + kL / 2) / kL;
        d.lines << QLineF(x, 0, x, -(pmin + t * (pmax - pmin)));
    }
    d.texts << DrawingText{{-kL / 2 - 30, -pmin}, QStringLiteral("Pmin"), Qt::AlignRight | Qt::AlignVCenter}
            << DrawingText{{kL / 2 + 30, -pmax}, QStringLiteral("Pmax"), Qt::AlignLeft | Qt::AlignVCenter};

    // Sizes: d from the ground, h0 from the bars to the top at the column.
    dimension(d, {-kL / 2, 0}, {-kL / 2, kGround}, -kL / 2 - 450, QStringLiteral("d"));
    const double xh = kL / 2 + 250;
    dimension(d, {top, kPadTop}, {top, kCover}, xh, QString());
    d.texts << DrawingText{
        {xh + 40, (kPadTop + kCover) / 2}, QStringLiteral("h0"), Qt::AlignLeft | Qt::AlignVCenter};
    dimension(d, {-kL / 2, -pmax}, {kL / 2, -pmax}, -pmax - 200, QStringLiteral("L"));
    d.texts << DrawingText{{0, -pmax - 520}, QStringLiteral("1-1"), Qt::AlignHCenter | Qt::AlignBottom};
}

}  // namespace

Drawing foundationDrawing() {
    Drawing d;
    plan(d);
    section(d);
    QRectF b;
    auto take = [&b](QPointF p) {
        b = b.isNull() ? QRectF(p, QSizeF(1, 1)) : b.united(QRectF(p, QSizeF(1, 1)));
    };
    for (const QPolygonF& p : d.outlines + d.filled + d.polylines)
        for (QPointF q : p) take(q);
    for (const QLineF& l : d.lines + d.marks + d.dashed + d.arrows) {
        take(l.p1());
        take(l.p2());
    }
    for (const DrawingText& t : d.texts) take(t.at);
    // Room for the texts that sit beside their anchor points.
    d.bounds = b.adjusted(-350, -150, 350, 250);
    return d;
}

}  // namespace vardel::foundation
