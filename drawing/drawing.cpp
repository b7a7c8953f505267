/*
 * Builds every picture from free functions that append geometry to a Drawing's public vectors,
 * while the Drawing members read that geometry back as an extent, a text list or a lookup by text.
 * Most primitives push one element and return a reference to it, so a caller can adjust it at
 * once; the reference points into a std::vector and may be invalidated by any later push to the
 * same vector, so use it before adding more. The composite builders (supports, loads, couples,
 * diagrams) are made only from the simpler primitives, so the painter draws a fixed set of element
 * kinds.
 */
#include "drawing/drawing.h"

#include <cmath>
#include <numbers>

namespace vardel::drawing {

namespace {

double radians(double deg) {
    return deg * std::numbers::pi / 180;
}

// Unit vector turned 90 degrees counter-clockwise from the segment: (0,0) to (4,0) gives (0,1). A
// zero-length segment gives (0,0), so its dimension is not shifted at all.
QPointF leftNormal(QPointF from, QPointF to) {
    const QPointF v = to - from;
    const double n = std::hypot(v.x(), v.y());
    return n > 0 ? QPointF(-v.y() / n, v.x() / n) : QPointF(0, 0);
}

// Linear scan through a member pointer; with duplicate texts the earliest element wins, and no
// match gives null.
template <class T>
const T* findByText(const std::vector<T>& items, const QString& text, QString T::*field) {
    for (const T& item : items)
        if (item.*field == text) return &item;
    return nullptr;
}

}  // namespace

// The first point seeds the box, so the origin is not included unless something lies there; a
// drawing with nothing in it gives a null QRectF.
QRectF Drawing::bounds() const {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    auto add = [&](QPointF p) {
        if (!any) {
            x0 = x1 = p.x();
            y0 = y1 = p.y();
            any = true;
            return;
        }
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    };
    for (const Shape& s : shapes)
        for (const QPointF& p : s.points) add(p);
    for (const Circle& c : circles) {
        // A circle counts by its bounding square, not by the points of its curve.
        add(c.centre - QPointF(c.radius, c.radius));
        add(c.centre + QPointF(c.radius, c.radius));
    }
    for (const Arrow& a : arrows) {
        add(a.tail);
        add(a.tip);
    }
    for (const Axis& a : axes) {
        add(a.from);
        add(a.to);
    }
    for (const Dimension& m : dims) {
        // The shifted dimension line counts too: from (0,0) to (1000,0) with offset 300 also adds
        // (0,300) and (1000,300).
        const QPointF n = leftNormal(m.from, m.to) * m.offset;
        add(m.from);
        add(m.to);
        add(m.from + n);
        add(m.to + n);
    }
    for (const Label& l : labels) {
        add(l.at);
        // The leader target only counts when the leader is on; otherwise pointsTo is ignored.
        if (l.leader) add(l.pointsTo);
    }
    return any ? QRectF(QPointF(x0, y0), QPointF(x1, y1)) : QRectF();
}

// Order is axes, then dimensions, then labels; empty texts, such as chain dimensions with no text,
// are kept.
std::vector<QString> Drawing::texts() const {
    std::vector<QString> out;
    for (const Axis& a : axes) out.push_back(a.name);
    for (const Dimension& m : dims) out.push_back(m.text);
    for (const Label& l : labels) out.push_back(l.text);
    return out;
}

const Dimension* Drawing::dimension(const QString& text) const {
    return findByText(dims, text, &Dimension::text);
}

const Axis* Drawing::axis(const QString& name) const {
    return findByText(axes, name, &Axis::name);
}

const Label* Drawing::label(const QString& text) const {
    return findByText(labels, text, &Label::text);
}

QPolygonF rectangle(const QRectF& r) {
    return QPolygonF({QPointF(r.left(), r.top()), QPointF(r.right(), r.top()), QPointF(r.right(), r.bottom()),
                      QPointF(r.left(), r.bottom())});
}

// Gives steps + 1 points at evenly spaced angles: 0 to 90 in 2 steps gives 0, 45 and 90 degrees.
QPolygonF arcPoints(QPointF c, double r, double fromDeg, double toDeg, int steps) {
    QPolygonF p;
    for (int i = 0; i <= steps; ++i) {
        const double a = radians(fromDeg + (toDeg - fromDeg) * i / steps);
        p << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return p;
}

QPolygonF circlePoints(QPointF c, double r, int steps) {
    QPolygonF p = arcPoints(c, r, 0, 360, steps);
    // With the default 96 steps this leaves 96 distinct points.
    p.removeLast();  // the closing point repeats the first
    return p;
}

Shape& line(Drawing& d, QPointF a, QPointF b, Pen pen) {
    return polyline(d, QPolygonF({a, b}), pen);
}

Shape& polyline(Drawing& d, const QPolygonF& points, Pen pen) {
    Shape s;
    s.points = points;
    s.pen = pen;
    d.shapes.push_back(s);
    return d.shapes.back();
}

Shape& polygon(Drawing& d, const QPolygonF& points, Pen pen, Fill fill) {
    Shape s;
    s.points = points;
    s.pen = pen;
    s.closed = true;
    s.fill = fill;
    d.shapes.push_back(s);
    return d.shapes.back();
}

// The hatched flag is set through the returned reference before anything else is appended, so the
// reference is still valid.
Shape& hatch(Drawing& d, const QPolygonF& points, Pen pen, Fill fill) {
    Shape& s = polygon(d, points, pen, fill);
    s.hatched = true;
    return s;
}

Circle& circle(Drawing& d, QPointF centre, double radius, Pen pen, Fill fill) {
    d.circles.push_back({centre, radius, pen, fill});
    return d.circles.back();
}

Axis& axis(Drawing& d, QPointF from, QPointF to, const QString& name, bool namedAtBothEnds) {
    // Only the far end follows namedAtBothEnds; the name is always written at `from`.
    d.axes.push_back({from, to, name, namedAtBothEnds, true});
    return d.axes.back();
}

Dimension& dimension(Drawing& d, QPointF from, QPointF to, double offset, const QString& text, double at) {
    d.dims.push_back({from, to, offset, text, at});
    return d.dims.back();
}

// n points give n - 1 dimensions, fewer than two points give none, and missing texts become empty
// strings.
void dimensionChain(Drawing& d, const std::vector<QPointF>& points, double offset,
                    const std::vector<QString>& texts) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        dimension(d, points[i], points[i + 1], offset, i < texts.size() ? texts[i] : QString());
}

Label& label(Drawing& d, QPointF at, const QString& text, Place place, Ink ink) {
    Label l;
    l.at = at;
    l.text = text;
    l.place = place;
    l.ink = ink;
    d.labels.push_back(l);
    return d.labels.back();
}

Label& leader(Drawing& d, QPointF pointsTo, QPointF textAt, const QString& text, Ink ink) {
    // Leader labels are always centred on textAt.
    d.labels.push_back({textAt, text, Place::Centre, ink, true, pointsTo});
    return d.labels.back();
}

void support(Drawing& d, Support kind, QPointF at, double size, int facing) {
    const double s = size;
    const double x = at.x(), y = at.y();
    switch (kind) {
        case Support::Pin:
        case Support::Roller: {
            // Triangle apex at `at`, base s below, 1.2s wide. The roller adds two wheels of radius
            // 0.18s and lowers the ground by 0.36s: with s = 100 the ground is at y - 100 for a
            // pin and y - 136 for a roller.
            const double half = 0.6 * s;
            polygon(d, QPolygonF({at, QPointF(x - half, y - s), QPointF(x + half, y - s)}), Pen::Thin);
            double ground = y - s;
            if (kind == Support::Roller) {
                const double r = 0.18 * s;
                for (double dx : {-0.5 * half, 0.5 * half})
                    circle(d, QPointF(x + dx, y - s - r), r, Pen::Thin);
                ground -= 2 * r;
            }
            // The ground: a line with short hatching below it.
            const double w = 1.2 * s;
            line(d, QPointF(x - w, ground), QPointF(x + w, ground), Pen::Thin);
            for (int i = 0; i < 5; ++i) {
                // Five strokes centred in equal fifths of the 2.4s ground line, each slanting
                // down-left by 0.3s.
                const double gx = x - w + (i + 0.5) * (2 * w / 5);
                line(d, QPointF(gx, ground), QPointF(gx - 0.3 * s, ground - 0.3 * s), Pen::Thin);
            }
            break;
        }
        case Support::Fixed: {
            // A wall across the beam end, hatched on the side away from the beam.
            const double h = 1.2 * s;
            line(d, QPointF(x, y - h), QPointF(x, y + h), Pen::Outline);
            for (int i = 0; i < 6; ++i) {
                const double gy = y - h + (i + 0.5) * (2 * h / 6);
                // Strokes slant away from the beam: with facing = +1 they run towards -x.
                line(d, QPointF(x, gy), QPointF(x - facing * 0.3 * s, gy - 0.3 * s), Pen::Thin);
            }
            break;
        }
        case Support::Free:
            break;
    }
}

Arrow& pointLoad(Drawing& d, QPointF at, double length, const QString& name, double directionDeg) {
    const double a = radians(directionDeg);
    const QPointF dir(std::cos(a), std::sin(a));
    // The tail sits back along the direction: at 270 degrees dir is (0,-1), so the tail is
    // `length` above `at`.
    const QPointF tail = at - dir * length;
    d.arrows.push_back({tail, at, Pen::Load});
    if (!name.isEmpty()) {
        // Beyond the tail, on the side the arrow comes from.
        Place place = Place::Centre;
        // The label goes on the side the arrow comes from: a downward arrow has dir.y < 0, so its
        // name is placed Above the tail.
        if (std::abs(dir.y()) >= std::abs(dir.x()))
            place = dir.y() < 0 ? Place::Above : Place::Below;
        else
            place = dir.x() > 0 ? Place::Left : Place::Right;
        label(d, tail, name, place, Ink::Load);
    }
    return d.arrows.back();
}

void distributedLoad(Drawing& d, double x1, double x2, double base, double h1, double h2, double spacing,
                     const QString& name) {
    const QPointF top1(x1, base + h1), top2(x2, base + h2);
    polyline(d, QPolygonF({QPointF(x1, base), top1, top2, QPointF(x2, base)}), Pen::Load);
    // Interval count is span / spacing rounded, at least 1, and spacing is floored at 1e-9 so it
    // is never divided by zero. For example, 0 to 1000 at spacing 300 gives 3 intervals and arrows
    // at 0, 333, 667 and 1000.
    const int n = std::max(1, static_cast<int>(std::lround(std::abs(x2 - x1) / std::max(spacing, 1e-9))));
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double x = x1 + (x2 - x1) * t;
        const double h = h1 + (h2 - h1) * t;
        // No arrow where the height is zero, such as the low end of a ramp.
        if (h > 1e-9) d.arrows.push_back({QPointF(x, base + h), QPointF(x, base), Pen::Load});
    }
    if (!name.isEmpty())
        label(d, QPointF((x1 + x2) / 2, base + std::max(h1, h2)), name, Place::Above, Ink::Load);
}

void couple(Drawing& d, QPointF centre, double radius, double fromDeg, double sweepDeg, const QString& name,
            QPointF nameAt) {
    // 24 steps give 25 arc points.
    const QPolygonF arc = arcPoints(centre, radius, fromDeg, fromDeg + sweepDeg, 24);
    polyline(d, arc, Pen::Load);
    // The head follows the tangent at the arc's end.
    d.arrows.push_back({arc[arc.size() - 2], arc.last(), Pen::Load});
    if (!name.isEmpty()) label(d, nameAt, name, Place::Centre, Ink::Load);
}

Shape diagram(Drawing& d, DiagramKind kind, double base, const std::vector<QPointF>& values, double scale) {
    // A negated moment puts positive values below the axis: value 50 at scale 2 on base 0 lands at
    // y = -100.
    const double sign = kind == DiagramKind::Moment ? -1 : 1;
    QPolygonF outline;
    // An empty list still appends a shape with no points.
    if (!values.empty()) {
        outline << QPointF(values.front().x(), base);
        for (const QPointF& v : values) outline << QPointF(v.x(), base + sign * v.y() * scale);
        outline << QPointF(values.back().x(), base);
    }
    // Returns a copy of the stored shape, so it stays valid after later pushes.
    return polygon(d, outline, Pen::Diagram, kind == DiagramKind::Moment ? Fill::Moment : Fill::Shear);
}

}  // namespace vardel::drawing
