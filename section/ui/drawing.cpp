#include "section/ui/drawing.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vardel::section {

namespace {

constexpr double pi = std::numbers::pi;

QPointF unit(QPointF v) {
    const double n = std::hypot(v.x(), v.y());
    return n > 0 ? v / n : QPointF(0, 0);
}

QPointF leftNormal(QPointF dir) {
    return {-dir.y(), dir.x()};
}

// A polygon corner, rounded with radius r (0 for a sharp corner).
struct Corner {
    QPointF p;
    double r = 0;
};

// Replaces each rounded corner by a circular arc tangent to both sides.
QPolygonF rounded(const std::vector<Corner>& cs, int steps = 8) {
    QPolygonF out;
    const int n = static_cast<int>(cs.size());
    for (int i = 0; i < n; ++i) {
        const Corner& c = cs[i];
        if (c.r <= 0) {
            out << c.p;
            continue;
        }
        const QPointF u = unit(cs[(i + n - 1) % n].p - c.p);
        const QPointF v = unit(cs[(i + 1) % n].p - c.p);
        const double cosA = std::clamp(u.x() * v.x() + u.y() * v.y(), -1.0, 1.0);
        const double half = std::acos(cosA) / 2;
        if (half <= 1e-9 || half >= pi / 2 - 1e-9) {
            out << c.p;
            continue;
        }
        const double reach = c.r / std::tan(half);
        const QPointF t1 = c.p + u * reach;
        const QPointF t2 = c.p + v * reach;
        const QPointF centre = c.p + unit(u + v) * (c.r / std::sin(half));
        double a1 = std::atan2(t1.y() - centre.y(), t1.x() - centre.x());
        double a2 = std::atan2(t2.y() - centre.y(), t2.x() - centre.x());
        double sweep = a2 - a1;
        while (sweep > pi) sweep -= 2 * pi;
        while (sweep < -pi) sweep += 2 * pi;
        for (int k = 0; k <= steps; ++k) {
            const double a = a1 + sweep * k / steps;
            out << centre + QPointF(std::cos(a), std::sin(a)) * c.r;
        }
    }
    return out;
}

QPolygonF sharp(std::initializer_list<QPointF> pts) {
    return QPolygonF(QList<QPointF>(pts));
}

// Outline of a thin wall of thickness t around an open centre line, with
// mitred joints and square ends: the shape of a cold-formed section with
// sharp corners.
QPolygonF thickLine(const std::vector<QPointF>& centre, double t) {
    const int n = static_cast<int>(centre.size());
    std::vector<QPointF> left, right;
    for (int i = 0; i < n; ++i) {
        QPointF offset;
        if (i == 0 || i == n - 1) {
            const QPointF dir = i == 0 ? unit(centre[1] - centre[0]) : unit(centre[n - 1] - centre[n - 2]);
            offset = leftNormal(dir) * (t / 2);
        } else {
            const QPointF n1 = leftNormal(unit(centre[i] - centre[i - 1]));
            const QPointF n2 = leftNormal(unit(centre[i + 1] - centre[i]));
            const QPointF m = unit(n1 + n2);
            const double cosHalf = m.x() * n1.x() + m.y() * n1.y();
            offset = m * (t / 2 / cosHalf);
        }
        left.push_back(centre[i] + offset);
        right.push_back(centre[i] - offset);
    }
    QPolygonF out;
    for (const QPointF& p : right) out << p;
    for (auto it = left.rbegin(); it != left.rend(); ++it) out << *it;
    return out;
}

}  // namespace

// Centroid of a polygon (by the shoelace formula).
QPointF centroid(const QPolygonF& p) {
    double a = 0, cx = 0, cy = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF& p0 = p[i];
        const QPointF& p1 = p[(i + 1) % p.size()];
        const double cross = p0.x() * p1.y() - p1.x() * p0.y();
        a += cross;
        cx += (p0.x() + p1.x()) * cross;
        cy += (p0.y() + p1.y()) * cross;
    }
    if (a == 0) return p.isEmpty() ? QPointF() : p[0];
    return {cx / (3 * a), cy / (3 * a)};
}

double majorAxisAngle(const QPolygonF& p) {
    const QPointF c = centroid(p);
    double ixx = 0, iyy = 0, ixy = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF p0 = p[i] - c;
        const QPointF p1 = p[(i + 1) % p.size()] - c;
        const double cross = p0.x() * p1.y() - p1.x() * p0.y();
        ixx += (p0.y() * p0.y() + p0.y() * p1.y() + p1.y() * p1.y()) * cross;
        iyy += (p0.x() * p0.x() + p0.x() * p1.x() + p1.x() * p1.x()) * cross;
        ixy += (p0.x() * p1.y() + 2 * p0.x() * p0.y() + 2 * p1.x() * p1.y() + p1.x() * p0.y()) * cross;
    }
    // The factors 1/12 and 1/24 cancel in the ratio below.
    ixx /= 12;
    iyy /= 12;
    ixy /= 24;
    return 0.5 * std::atan2(-2 * ixy, ixx - iyy);
}

namespace {

using drawing::axis;
using drawing::dimension;
using drawing::leader;

// The steel of a section: outline (and holes) filled and hatched.
void steel(Drawing& d, const QPolygonF& outline, std::vector<QPolygonF> holes = {}) {
    Shape& s = drawing::hatch(d, outline, drawing::Pen::Outline, drawing::Fill::Steel);
    s.holes = std::move(holes);
}

// An axis through `c` at angle `a` (radians), reaching `half` each way.
drawing::Axis& axisThrough(Drawing& d, QPointF c, double a, double half, const QString& name) {
    const QPointF v(std::cos(a) * half, std::sin(a) * half);
    return axis(d, c - v, c + v, name);
}

}  // namespace

double signedArea(const QPolygonF& p) {
    double a = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF& p0 = p[i];
        const QPointF& p1 = p[(i + 1) % p.size()];
        a += p0.x() * p1.y() - p1.x() * p0.y();
    }
    return a / 2;
}

double steelArea(const Shape& s) {
    double a = std::abs(signedArea(s.points));
    for (const QPolygonF& h : s.holes) a -= std::abs(signedArea(h));
    return a;
}

namespace {

// Layout of the symbols round a section, as fractions of its reference size:
// dimension lines stand at one or two levels off the outline, and centre
// lines run on past the dimension lines so that their names stay clear of
// the dimension texts.
constexpr double kDim1 = 0.12;
constexpr double kDim2 = 0.26;
constexpr double kAxisPastDims = 0.42;
constexpr double kAxisFree = 0.12;
// The angles' first dimension under the long leg stands lower, leaving room
// for the root radius's name between it and the leg.
constexpr double kAngleDimUnder = 0.2;

// Welded H from its plates, web centred on x = 0, bottom face on y = 0.
Drawing weldedH(const HSizes& s, bool symmetric) {
    Drawing d;
    d.name = symmetric ? QStringLiteral("section-h-symmetric") : QStringLiteral("section-h-unsymmetric");
    const double h = s.h, w = s.tw / 2;
    const double top = s.b1 / 2, bot = s.b2 / 2;
    const QPolygonF outline = sharp({{-bot, 0},
                                     {bot, 0},
                                     {bot, s.t2},
                                     {w, s.t2},
                                     {w, h - s.t1},
                                     {top, h - s.t1},
                                     {top, h},
                                     {-top, h},
                                     {-top, h - s.t1},
                                     {-w, h - s.t1},
                                     {-w, s.t2},
                                     {-bot, s.t2}});
    steel(d, outline);
    const QPointF c = centroid(outline);
    const double wide = std::max(top, bot);
    const double ref = std::max(h, wide);
    // The unsymmetric H carries y0 on the left: its x axis runs on past it.
    axis(d, {-wide - (symmetric ? kAxisFree : kAxisPastDims) * ref, c.y()},
         {wide + kAxisPastDims * ref, c.y()}, "x");
    axis(d, {0, -kAxisPastDims * ref}, {0, h + kAxisPastDims * ref}, "y");
    // h stands on the right, its text below the x axis.
    dimension(d, {wide, 0}, {wide, h}, -kDim1 * ref, "h", 0.25);
    dimension(d, {-top, h}, {top, h}, kDim1 * ref, symmetric ? "b" : "b1", 0.3);
    dimension(d, {bot, 0}, {-bot, 0}, kDim1 * ref, symmetric ? "b" : "b2", 0.3);
    // tw names the web in the upper quarter, clear of the x axis.
    leader(d, {w, c.y() + 0.55 * (h - s.t1 - c.y())}, {w + 0.3 * wide, c.y() + 0.7 * (h - s.t1 - c.y())},
           "tw");
    // The flange thicknesses are named inside the section, between flange
    // and x axis.
    leader(d, {top * 0.6, h - s.t1 / 2}, {top * 0.6 + 0.06 * ref, h - s.t1 - 0.12 * ref},
           symmetric ? "t" : "t1");
    leader(d, {bot * 0.6, s.t2 / 2}, {bot * 0.6 + 0.06 * ref, s.t2 + 0.12 * ref}, symmetric ? "t" : "t2");
    if (!symmetric)  // the centroid lies off mid-depth: show its distance from the top
        dimension(d, {-wide, h}, {-wide, c.y()}, -kDim1 * ref, "y0");
    return d;
}

}  // namespace

Drawing symmetricH(const HSizes& s) {
    HSizes eq = s;
    eq.b2 = s.b1;
    eq.t2 = s.t1;
    return weldedH(eq, true);
}

Drawing unsymmetricH(const HSizes& s) {
    return weldedH(s, false);
}

// Lipped channel, outer face of the web on x = 0, mid-depth on y = 0.
Drawing lippedChannel(const LippedSizes& s) {
    Drawing d;
    d.name = "section-c";
    const double h = s.h, b = s.b, c = s.c, t = s.t;
    const double x = b - t / 2, y = h / 2 - t / 2;
    const QPolygonF outline =
        thickLine({{x, h / 2 - c}, {x, y}, {t / 2, y}, {t / 2, -y}, {x, -y}, {x, -h / 2 + c}}, t);
    steel(d, outline);
    const double x0 = centroid(outline).x();
    axis(d, {-kAxisPastDims * h, 0}, {b + kAxisPastDims * h, 0}, "x");
    axis(d, {x0, -h / 2 - kAxisPastDims * h}, {x0, h / 2 + kAxisPastDims * h}, "y");
    dimension(d, {0, -h / 2}, {0, h / 2}, kDim1 * h, "h", 0.3);
    dimension(d, {0, h / 2}, {b, h / 2}, kDim1 * h, "b", 0.75);
    dimension(d, {b, h / 2}, {b, h / 2 - c}, kDim1 * h, "c");
    // x0 from the back of the web to the centroid, under the section; the
    // text stands beyond the web's side of the short line, clear of y-y.
    dimension(d, {x0, -h / 2}, {0, -h / 2}, kDim1 * h, "x0", 2.2);
    leader(d, {b * 0.6, -y}, {b * 0.75, -h / 2 + 0.2 * h}, "t");
    return d;
}

// Z with 45-degree lips, the sharp-cornered outline the Z page computes:
// web centred on the origin, top flange to the left, bottom flange to the
// right, both lips turned away from the web; a lip's outer face runs c from
// the flange tip's outer corner, its thickness on the web's side.
Drawing lippedZ(const LippedSizes& s, double thetaDeg) {
    Drawing d;
    d.name = "section-z";
    const double h = s.h, b = s.b, c = s.c, t = s.t;
    const double xf = b - t / 2, k = std::sqrt(0.5);
    const double lip = c * k;  // the lip's outer face, across and down
    // The top half from the web's outer corner (1), round the flange and the
    // lip, to the web's inner face; the bottom half is it turned about the
    // centroid.
    const QPointF topHalf[] = {{t / 2, h / 2},
                               {-xf, h / 2},
                               {-xf - lip, h / 2 - lip},
                               {-xf - lip + t * k, h / 2 - lip - t * k},
                               {-xf + (std::sqrt(2.0) - 1) * t, h / 2 - t},
                               {-t / 2, h / 2 - t}};
    QPolygonF outline;
    for (const QPointF& p : topHalf) outline << p;
    for (const QPointF& p : topHalf) outline << -p;
    steel(d, outline);
    const double side = b + lip;
    axis(d, {-side - kAxisPastDims * h, 0}, {side + kAxisFree * h, 0}, "x1");
    axis(d, {0, -h / 2 - kAxisFree * h}, {0, h / 2 + 0.45 * h}, "y1");
    const double r = thetaDeg * pi / 180;
    // The principal axes reach well past the flanges so their names stand
    // in free paper, not on the flange lines.
    axisThrough(d, {0, 0}, r, 0.8 * h, "x");
    axisThrough(d, {0, 0}, r + pi / 2, 0.65 * h, "y");
    // θ from x1-x1 to x-x: an arc between the two axes, named beyond it
    // where the axes stand far enough apart for the text.
    const double arcR = 0.4 * h;
    drawing::polyline(d, drawing::arcPoints({0, 0}, arcR, 0, thetaDeg, 12), drawing::Pen::Thin);
    drawing::label(d, {0.55 * h * std::cos(r / 2), 0.55 * h * std::sin(r / 2)}, QStringLiteral("θ"));
    // The corners whose distances from the principal axes give the moduli:
    // the web's outer corner (1) for Wx1 and Wy1, the flange tip (2), the
    // farthest from x-x, for Wx2, and the lip's outer end (3), the farthest
    // from y-y, for Wy2.
    leader(d, topHalf[0], {0.25 * h, h / 2 + 0.1 * h}, QStringLiteral("①"));
    leader(d, topHalf[1], {-b + 0.1 * h, h / 2 - 0.15 * h}, QStringLiteral("②"));
    leader(d, -topHalf[2], {xf + lip - 0.05 * h, -h / 2 - 0.12 * h}, QStringLiteral("③"));
    dimension(d, {-side, -h / 2}, {-side, h / 2}, kDim1 * h, "h", 0.7);
    dimension(d, {-b + t / 2, h / 2}, {t / 2, h / 2}, 0.3 * h, "b", 0.3);
    dimension(d, topHalf[2], topHalf[1], 0.12 * h, "c");
    leader(d, {0, -0.3 * h}, {-0.2 * h, -0.36 * h}, "t");
    return d;
}

// Hot-rolled I-beam: flanges sloping 1:6, the mean thickness t measured a
// quarter of (b - d) in from the flange tip; root radius R, toe radius R/2.
Drawing rolledIBeam(const RolledSizes& s) {
    Drawing d;
    d.name = "section-i";
    const double h = s.h, b = s.b, w = s.d / 2, R = s.r;
    const double slope = (b - s.d) / 4 / 6;
    const double tipT = s.t - slope, rootT = s.t + slope;
    const QPolygonF outline = rounded({{{-b / 2, -h / 2}},
                                       {{b / 2, -h / 2}},
                                       {{b / 2, -h / 2 + tipT}, R / 2},
                                       {{w, -h / 2 + rootT}, R},
                                       {{w, h / 2 - rootT}, R},
                                       {{b / 2, h / 2 - tipT}, R / 2},
                                       {{b / 2, h / 2}},
                                       {{-b / 2, h / 2}},
                                       {{-b / 2, h / 2 - tipT}, R / 2},
                                       {{-w, h / 2 - rootT}, R},
                                       {{-w, -h / 2 + rootT}, R},
                                       {{-b / 2, -h / 2 + tipT}, R / 2}});
    steel(d, outline);
    axis(d, {-b / 2 - kAxisFree * h, 0}, {b / 2 + kAxisPastDims * h, 0}, "x");
    axis(d, {0, -h / 2 - kAxisFree * h}, {0, h / 2 + kAxisPastDims * h}, "y");
    dimension(d, {b / 2, -h / 2}, {b / 2, h / 2}, -kDim1 * h, "h", 0.25);
    dimension(d, {-b / 2, h / 2}, {b / 2, h / 2}, kDim1 * h, "b", 0.3);
    leader(d, {w, -0.2 * h}, {w + 0.2 * h, -0.26 * h}, "d");
    const double tx = b / 2 - (b - s.d) / 4;
    leader(d, {-tx, -h / 2 + s.t / 2}, {-tx - 0.1 * h, -h / 2 + s.t + 0.12 * h}, "t");
    leader(d, {w + R * 0.3, h / 2 - rootT - R * 0.3}, {w + 0.2 * h, h / 2 - 0.25 * h}, "R");
    return d;
}

// Hot-rolled channel: back of the web on x = 0, flanges sloping 1:10 with the
// mean thickness t measured half-way along the free flange.
Drawing rolledChannel(const RolledSizes& s) {
    Drawing d;
    d.name = "section-channel";
    const double h = s.h, b = s.b, dw = s.d, R = s.r;
    const double slope = (b - dw) / 2 / 10;
    const double tipT = s.t - slope, rootT = s.t + slope;
    const QPolygonF outline = rounded({{{0, -h / 2}},
                                       {{b, -h / 2}},
                                       {{b, -h / 2 + tipT}, R / 2},
                                       {{dw, -h / 2 + rootT}, R},
                                       {{dw, h / 2 - rootT}, R},
                                       {{b, h / 2 - tipT}, R / 2},
                                       {{b, h / 2}},
                                       {{0, h / 2}}});
    steel(d, outline);
    const double z0 = centroid(outline).x();
    axis(d, {-kAxisFree * h, 0}, {b + kAxisPastDims * h, 0}, "x");
    axis(d, {z0, -h / 2 - 0.5 * h}, {z0, h / 2 + kAxisPastDims * h}, "y");
    // y1 along the back of the web, named below only: above, it would run
    // into the b dimension.
    axis(d, {0, -h / 2 - 0.3 * h}, {0, h / 2 + kAxisFree * h}, "y1").namedAtTo = false;
    dimension(d, {b, -h / 2}, {b, h / 2}, -kDim1 * h, "h", 0.25);
    dimension(d, {0, h / 2}, {b, h / 2}, kDim1 * h, "b", 0.7);
    dimension(d, {z0, -h / 2}, {0, -h / 2}, kDim1 * h, "z0");
    leader(d, {dw, -0.15 * h}, {dw + 0.3 * b, -0.2 * h}, "d");
    const double tx = dw + (b - dw) / 2;
    leader(d, {tx, -h / 2 + s.t / 2}, {tx + 0.1 * h, -h / 2 + s.t + 0.1 * h}, "t");
    leader(d, {dw + R * 0.3, h / 2 - rootT - R * 0.3}, {dw + 0.5 * b, h / 2 - 0.3 * h}, "R");
    return d;
}

namespace {

// Angle with the heel on the origin, the long leg along x and the short leg
// along y (x-x is parallel to the long leg); root radius R, toe radius d/3.
Drawing angle(const AngleSizes& s, bool equal) {
    Drawing d;
    d.name = equal ? QStringLiteral("section-angle-equal") : QStringLiteral("section-angle-unequal");
    const double B = s.longLeg, b = s.shortLeg, t = s.d;
    const QPolygonF outline =
        rounded({{{0, 0}}, {{B, 0}}, {{B, t}, t / 3}, {{t, t}, s.r}, {{t, b}, t / 3}, {{0, b}}});
    steel(d, outline);
    const QPointF c = centroid(outline);
    axis(d, {-kAxisPastDims * B, c.y()}, {B + kAxisFree * B, c.y()}, "x");
    // y-y stops short of the centroid dimensions under the heel, whose
    // texts stand on its line; it is named at its top.
    axis(d, {c.x(), -0.06 * B}, {c.x(), b + kAxisFree * B}, "y").namedAtFrom = false;
    const double major = majorAxisAngle(outline);
    if (equal) {
        axisThrough(d, c, major, 0.62 * B, "x0");
    } else {
        // The steep x0 of the unequal angle would cross the centroid
        // dimensions under the heel: it stops above them, named at the top.
        const QPointF dir(std::cos(major), std::sin(major));
        const double down = (c.y() + 0.06 * B) / std::abs(dir.y());
        axis(d, c - dir * down, c + dir * (0.62 * B), "x0").namedAtFrom = false;
    }
    // y0 named at its upper end only: the lower end runs among the
    // dimensions under the leg.
    // y0 is named at one end only, where there is free paper: up at the
    // heel of the equal angle, under the long leg of the unequal one (up
    // there it would meet the b dimension).
    const QPointF minor(std::cos(major + pi / 2), std::sin(major + pi / 2));  // up and left
    drawing::Axis& y0 = equal ? axis(d, c - minor * (0.3 * B), c + minor * (0.7 * B), "y0")
                              : axis(d, c - minor * (0.5 * B), c + minor * (0.3 * B), "y0");
    (equal ? y0.namedAtFrom : y0.namedAtTo) = false;
    // R names the root fillet from under the long leg, between the heel and
    // the centre lines: every centre line passes through the centroid, and
    // a point of the fillet near the leg and the text there lie on the same
    // side of each, so the leader crosses none of them (only the leg it
    // points through). The text stays left of y-y and of x0 where x0 runs
    // under the leg, midway between the leg and the dimensions.
    const double fillet = 262 * pi / 180;
    const QPointF onFillet(t + s.r + s.r * std::cos(fillet), t + s.r + s.r * std::sin(fillet));
    const double textY = -kAngleDimUnder * B / 2;
    double right = c.x();
    if (const QPointF dir(std::cos(major), std::sin(major)); std::abs(dir.y()) > 1e-9) {
        const double x0Under = c.x() + (textY - c.y()) * dir.x() / dir.y();
        if (x0Under > 0) right = std::min(right, x0Under);
    }
    leader(d, onFillet, {right / 2, textY}, "R");
    leader(d, {B * 0.8, t / 2}, {B * 0.85, t + 0.12 * B}, "d");
    dimension(d, {B, 0}, {0, 0}, kAngleDimUnder * B, equal ? "b" : "B", 0.2);
    dimension(d, {0, 0}, {0, b}, kDim1 * B, "b", equal ? 0.42 : 0.45);
    if (equal) {
        dimension(d, {c.x(), 0}, {0, 0}, (kAngleDimUnder + kDim2 - kDim1) * B, "z0");
    } else {
        dimension(d, {0, c.y()}, {0, 0}, -kDim2 * B, "zx");
        dimension(d, {c.x(), 0}, {0, 0}, (kAngleDimUnder + kDim2 - kDim1) * B, "zy");
    }
    return d;
}

Drawing round(const TubeSizes& s, bool tube) {
    Drawing d;
    d.name = tube ? QStringLiteral("section-round-tube") : QStringLiteral("section-round-bar");
    const double r = s.outer / 2, D = s.outer;
    std::vector<QPolygonF> holes;
    if (tube) holes.push_back(drawing::circlePoints({0, 0}, r - s.t));
    steel(d, drawing::circlePoints({0, 0}, r), holes);
    axis(d, {-r - kAxisFree * D, 0}, {r + kAxisFree * D, 0}, "x");
    axis(d, {0, -r - kAxisPastDims * D}, {0, r + kAxisFree * D}, "y");
    dimension(d, {r, -r}, {-r, -r}, kDim1 * D, "D", 0.3);
    if (tube) leader(d, {r * 0.62, r * 0.62 + 0.12 * r}, {r * 1.1, r * 1.0}, "t");
    return d;
}

}  // namespace

Drawing equalAngle(const AngleSizes& s) {
    AngleSizes eq = s;
    eq.shortLeg = s.longLeg;
    return angle(eq, true);
}

Drawing unequalAngle(const AngleSizes& s) {
    return angle(s, false);
}

Drawing roundTube(const TubeSizes& s) {
    return round(s, true);
}

Drawing roundBar(const TubeSizes& s) {
    return round(s, false);
}

// Rectangular hollow section with sharp corners: b1 is the depth (the x-x
// axis lies across it), b2 the width.
Drawing rectangularTube(const BoxSizes& s) {
    Drawing d;
    d.name = "section-rect-tube";
    const double y = s.b1 / 2, x = s.b2 / 2, t = s.t;
    const double ref = std::max(s.b1, s.b2);
    steel(d, sharp({{-x, -y}, {x, -y}, {x, y}, {-x, y}}),
          {sharp({{-x + t, -y + t}, {x - t, -y + t}, {x - t, y - t}, {-x + t, y - t}})});
    axis(d, {-x - kAxisPastDims * ref, 0}, {x + kAxisFree * ref, 0}, "x");
    axis(d, {0, -y - kAxisPastDims * ref}, {0, y + kAxisFree * ref}, "y");
    dimension(d, {-x, y}, {-x, -y}, -kDim1 * ref, "b1", 0.3);
    dimension(d, {x, -y}, {-x, -y}, kDim1 * ref, "b2", 0.3);
    leader(d, {x - t / 2, y * 0.45}, {x + 0.16 * ref, y * 0.6}, "t");
    return d;
}

}  // namespace vardel::section
