/*
 * Lays a Drawing out in a device rectangle and paints it. layOut picks a scale, builds the
 * y-flipped transform with fitTransform, and has place turn every text into a device box and every
 * stroke into a device line. It repeats with a smaller scale until all of that fits the room, then
 * centres it. paint lays out again but draws shapes from the model in layers, reusing
 * placeDimension so dimension strokes match the layout; from the Layout it takes only the leaders
 * and the text boxes. collisions lays out the same way and tests those boxes and lines against
 * each other and against the area.
 */
#include "drawing/painter.h"

#include "drawing/faces.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vardel::drawing {

namespace {

// Sizes on the device (px).
constexpr double kMargin = 4;         // round the whole drawing
constexpr double kGap = 3;            // between a text and what it names
constexpr double kTextPad = 2;        // each side of a text inside its box
constexpr double kHatchStep = 6;      // between hatching lines
constexpr double kExtensionGap = 2;   // between a measured point and its extension line
constexpr double kExtensionPast = 4;  // extension line beyond the dimension line

// An arrowhead's size in device pixels: its length from the tip back to the base, and half the
// base's width on each side of the shaft.
struct Head {
    double length;
    double halfWidth;
};
// The dimension head's length also sets when a dimension's heads go outside its ends and how far
// the stroke then runs past them.
constexpr Head kDimensionHead{8, 2.6};
constexpr Head kLoadHead{10, 3.6};
constexpr Head kThinHead{7, 2.4};

const QColor kInk(0, 0, 0);
const QColor kDimensionInk(0, 0, 160);
const QColor kAxisInk(170, 0, 0);
const QColor kLoadInk(200, 0, 0);
const QColor kDiagramInk(0, 60, 140);
const QColor kHatchInk(90, 90, 90);

QColor inkColour(Ink ink) {
    switch (ink) {
        case Ink::Dimension:
            return kDimensionInk;
        case Ink::Axis:
            return kAxisInk;
        case Ink::Load:
            return kLoadInk;
        case Ink::Text:
            break;
    }
    return kInk;
}

// Outline and Load strokes are 1.6 wide, Diagram 1.2 and the rest 1.0; Pen::None returns a bare
// no-pen before any width is set.
QPen penFor(Pen pen) {
    QPen p;
    switch (pen) {
        case Pen::Outline:
            p = QPen(kInk, 1.6);
            break;
        case Pen::Thin:
            p = QPen(kInk, 1.0);
            break;
        case Pen::Hidden:
            p = QPen(kInk, 1.0, Qt::DashLine);
            break;
        case Pen::Axis:
            p = QPen(kAxisInk, 1.0, Qt::DashDotLine);
            break;
        case Pen::Dimension:
            p = QPen(kDimensionInk, 1.0);
            break;
        case Pen::Load:
            p = QPen(kLoadInk, 1.6);
            break;
        case Pen::Diagram:
            p = QPen(kDiagramInk, 1.2);
            break;
        case Pen::None:
            return QPen(Qt::NoPen);
    }
    // Widths are in the painter's units, not device pixels, so a drawing
    // rendered into a printer at its resolution keeps its line weights.
    p.setCosmetic(false);
    return p;
}

// Each QColor return becomes a solid brush; Fill::None gives no brush, so the shape is left
// unfilled.
QBrush brushFor(Fill fill) {
    switch (fill) {
        case Fill::Solid:
            return kInk;
        case Fill::Steel:
            return QColor(200, 200, 200);
        case Fill::Concrete:
            return QColor(228, 228, 228);
        case Fill::Pressure:
            return QColor(255, 200, 180);
        case Fill::Moment:
            return QColor(205, 225, 250);
        case Fill::Shear:
            return QColor(210, 240, 210);
        case Fill::White:
            return Qt::white;
        case Fill::None:
            break;
    }
    return Qt::NoBrush;
}

// Load and Dimension pens have heads of their own; every other pen, Outline included, gets the
// thin head.
Head headFor(Pen pen) {
    return pen == Pen::Load ? kLoadHead : pen == Pen::Dimension ? kDimensionHead : kThinHead;
}

// A zero vector comes back as (0, 0) rather than being divided by zero; arrowHead tests for that
// case.
QPointF unit(QPointF v) {
    const double n = std::hypot(v.x(), v.y());
    return n > 0 ? v / n : QPointF(0, 0);
}

// Half the extent of a box of size `s` along the unit direction `u`.
double reach(QSizeF s, QPointF u) {
    // This is how far the farthest corner reaches along u. Example: a 40 by 12 box gives 20 along
    // (1, 0), 6 along (0, 1) and about 14.1 + 4.2 = 18.4 along the diagonal (0.707, 0.707).
    return std::abs(u.x()) * s.width() / 2 + std::abs(u.y()) * s.height() / 2;
}

// The model direction `v` as a device direction.
QPointF deviceDirection(const QTransform& t, QPointF at, QPointF v) {
    // Both ends are mapped because the transform scales and flips y; normalising removes the
    // scale, so only the turned direction remains.
    return unit(t.map(at + v) - t.map(at));
}

// The one arrowhead: a filled triangle with its tip at `tip`, pointing away
// from `from`.
void arrowHead(QPainter& p, QPointF tip, QPointF from, Head h) {
    // The head is drawn with the painter's current brush and pen, and callers switch the pen off
    // first so the tip stays sharp. A zero-length direction draws nothing.
    const QPointF u = unit(tip - from);
    if (u.isNull()) return;
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * h.length;
    p.drawPolygon(QPolygonF({tip, base + n * h.halfWidth, base - n * h.halfWidth}));
}

QPainterPath pathOf(const Shape& s) {
    QPainterPath path;
    // Odd-even filling leaves every hole empty, whichever direction its points run in.
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(s.points);
    if (s.closed) path.closeSubpath();
    for (const QPolygonF& h : s.holes) {
        path.addPolygon(h);
        path.closeSubpath();
    }
    return path;
}

QPolygonF closedRing(const QPolygonF& points) {
    QPolygonF ring = points;
    // The first point is repeated unless it already ends the ring, so a triangle of three points
    // gives four points and three segments; an empty ring stays empty.
    if (!ring.isEmpty() && ring.first() != ring.last()) ring << ring.first();
    return ring;
}

// A dimension line in device units: where its ends and text stand.
struct DimensionPlace {
    QPointF from, to;  // measured points
    QPointF a, b;      // ends of the dimension line
    QPointF out;       // unit normal from the measured points to the line
    bool extension = false;
    bool headsOutside = false;  // too short for the heads between the ends
};

// The offset is in model units along the left normal of from→to. Example: from (0, 200) to (400,
// 200) with offset 40 gives along (1, 0) and normal (0, 40), so the line runs at y = 240, above
// the measured points.
DimensionPlace placeDimension(const QTransform& t, const Dimension& m) {
    DimensionPlace dp;
    const QPointF along = unit(m.to - m.from);
    const QPointF normal(-along.y() * m.offset, along.x() * m.offset);
    dp.from = t.map(m.from);
    dp.to = t.map(m.to);
    dp.a = t.map(m.from + normal);
    dp.b = t.map(m.to + normal);
    const QPointF shift = dp.a - dp.from;
    if (std::hypot(shift.x(), shift.y()) > 1e-6) {
        dp.out = unit(shift);
        // With 3 px (kExtensionGap + 1) or less between a point and its line, no extension lines
        // are drawn, even when they are asked for.
        dp.extension = m.extensionLines && std::hypot(shift.x(), shift.y()) > kExtensionGap + 1;
    } else {
        // With no offset, the line lies on the measured points; the model's left normal, taken to
        // the device, still gives the text a side to stand on.
        dp.out = deviceDirection(t, m.from, QPointF(-along.y(), along.x()));
    }
    const QPointF ab = dp.b - dp.a;
    // Below 2 × 8 + 4 = 20 px, the two heads would not fit between the ends.
    dp.headsOutside = std::hypot(ab.x(), ab.y()) < 2 * kDimensionHead.length + 4;
    return dp;
}

QSizeF textSize(const QFontMetricsF& fm, const QString& text) {
    // kTextPad is added on both sides of the width only; the height is the font's own.
    return {fm.horizontalAdvance(text) + 2 * kTextPad, fm.height()};
}

QRectF boxAt(QPointF centre, QSizeF size) {
    QRectF r(QPointF(0, 0), size);
    r.moveCenter(centre);
    return r;
}

QPointF placeOffset(Place place, QSizeF s) {
    // Each offset moves the box centre by half the box plus kGap, which leaves kGap between the
    // anchor and the nearest edge. Device y runs down, so Above is negative.
    const double dx = kGap + s.width() / 2, dy = kGap + s.height() / 2;
    switch (place) {
        case Place::Centre:
            return {0, 0};
        case Place::Above:
            return {0, -dy};
        case Place::Below:
            return {0, dy};
        case Place::Left:
            return {-dx, 0};
        case Place::Right:
            return {dx, 0};
        case Place::AboveLeft:
            return {-dx, -dy};
        case Place::AboveRight:
            return {dx, -dy};
        case Place::BelowLeft:
            return {-dx, dy};
        case Place::BelowRight:
            return {dx, dy};
    }
    return {0, 0};
}

// The point where the segment from the box's centre towards `p` leaves the box.
QPointF boxEdgeTowards(const QRectF& box, QPointF p) {
    const QPointF c = box.center();
    const QPointF v = p - c;
    // A direction with no x (or no y) part gets a huge factor on that side, so only the other side
    // limits it.
    const double sx = std::abs(v.x()) > 1e-9 ? box.width() / 2 / std::abs(v.x()) : 1e300;
    const double sy = std::abs(v.y()) > 1e-9 ? box.height() / 2 / std::abs(v.y()) : 1e300;
    // The nearer side gives the smaller factor, and capping it at 1 returns `p` itself when `p`
    // lies inside the box. Example: a 40 by 12 box at the origin and p = (40, 30) give sx = 0.5
    // and sy = 0.2, so the edge point is (8, 6).
    const double s = std::min({sx, sy, 1.0});
    return c + v * s;
}

// Points go through these steps in reverse: the model centre moves to the origin, is scaled with y
// negated so that model y runs up, and then lands on the room centre.
QTransform fitTransform(const QRectF& model, const QRectF& room, double scale) {
    QTransform t;
    t.translate(room.center().x(), room.center().y());
    t.scale(scale, -scale);
    t.translate(-model.center().x(), -model.center().y());
    return t;
}

// Texts and strokes for one transform.
void place(const Drawing& d, Layout& out) {
    const QTransform& t = out.toDevice;
    const QFontMetricsF fm(drawingFont());
    // Both lists are cleared so layOut can run this once per trial scale, and again after
    // centring, without piling up entries.
    out.texts.clear();
    out.lines.clear();
    auto addLine = [&](QPointF a, QPointF b, int label = -1) { out.lines.push_back({QLineF(a, b), label}); };
    auto addRing = [&](const QPolygonF& pts, bool closed) {
        // Rings are closed in model points before mapping, so a closed ring gets its last edge
        // back to the start.
        const QPolygonF dev = t.map(closed ? closedRing(pts) : pts);
        for (int i = 0; i + 1 < dev.size(); ++i) addLine(dev[i], dev[i + 1]);
    };

    for (const Shape& s : d.shapes) {
        // A shape without a pen adds no strokes, just as paint draws no edge for it.
        if (s.pen == Pen::None) continue;
        addRing(s.points, s.closed);
        for (const QPolygonF& h : s.holes) addRing(h, true);
    }
    for (const Circle& c : d.circles)
        if (c.pen != Pen::None) addRing(circlePoints(c.centre, c.radius, 24), true);
    for (const Arrow& a : d.arrows) addLine(t.map(a.tail), t.map(a.tip));

    for (const Axis& a : d.axes) {
        const QPointF f = t.map(a.from), e = t.map(a.to);
        addLine(f, e);
        const QPointF u = unit(e - f);
        const QSizeF s = textSize(fm, a.name);
        // The name's box stands beyond the axis end, along the axis direction, with kGap between
        // the end and the box.
        if (a.namedAtTo) out.texts.push_back({boxAt(e + u * (kGap + reach(s, u)), s), a.name, Ink::Axis});
        if (a.namedAtFrom) out.texts.push_back({boxAt(f - u * (kGap + reach(s, u)), s), a.name, Ink::Axis});
    }

    for (const Dimension& m : d.dims) {
        const DimensionPlace dp = placeDimension(t, m);
        const QPointF u = unit(dp.b - dp.a);
        // This stroke matches the line paint draws: two head lengths past each end when the heads
        // stand outside.
        if (dp.headsOutside)
            addLine(dp.a - u * (2 * kDimensionHead.length), dp.b + u * (2 * kDimensionHead.length));
        else
            addLine(dp.a, dp.b);
        if (dp.extension) {
            addLine(dp.from + dp.out * kExtensionGap, dp.a + dp.out * kExtensionPast);
            addLine(dp.to + dp.out * kExtensionGap, dp.b + dp.out * kExtensionPast);
        }
        if (m.text.isEmpty()) continue;
        const QSizeF s = textSize(fm, m.text);
        const QPointF at = dp.a + (dp.b - dp.a) * m.at;
        // Clear of the extension lines' ends when the text stands between them.
        const double gap = kExtensionPast + 1;
        // The box is pushed out along `out`, away from the measured points, so its nearest part
        // clears the line by kExtensionPast + 1 = 5 px.
        out.texts.push_back({boxAt(at + dp.out * (gap + reach(s, dp.out)), s), m.text, Ink::Dimension});
    }

    for (const Label& l : d.labels) {
        const QSizeF s = textSize(fm, l.text);
        const QPointF at = t.map(l.at);
        const QRectF box = boxAt(at + placeOffset(l.place, s), s);
        out.texts.push_back({box, l.text, l.ink});
        if (l.leader) {
            const QPointF to = t.map(l.pointsTo);
            // The leader is tagged with the index of the text just pushed. collisions uses the tag
            // to exempt the leader, and paint uses it to draw the leader in that text's ink. The
            // leader runs from the box edge to the pointed-at point.
            addLine(boxEdgeTowards(box, to), to, static_cast<int>(out.texts.size()) - 1);
        }
    }
}

QRectF unitedBoxes(const Layout& l, const Drawing& d) {
    // The union starts from the model's own bounds, so it is never smaller than the drawn model.
    QRectF u = l.toDevice.mapRect(d.bounds());
    for (const PlacedText& t : l.texts) u = u.united(t.box);
    // normalized gives the rectangle a positive size whichever direction the line runs.
    for (const PlacedLine& pl : l.lines) u = u.united(QRectF(pl.line.p1(), pl.line.p2()).normalized());
    return u;
}

// Does the segment cross the inside of the box? (Liang-Barsky clipping.)
bool crosses(const QLineF& l, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const double dx = l.dx(), dy = l.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    // For each side, p is the rate at which the segment moves outward and q the room left at its
    // start; the part from t0 to t1 stays inside. Example: y = 5 from x = 0 to 10 against a box
    // spanning x 2 to 4 gives t0 = 0.2 and t1 = 0.4, so it crosses.
    const double q[4] = {l.x1() - r.left(), r.right() - l.x1(), l.y1() - r.top(), r.bottom() - l.y1()};
    for (int i = 0; i < 4; ++i) {
        if (std::abs(p[i]) < 1e-12) {
            // The segment runs parallel to this side and outside it, so it never enters.
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // A single touching point, where t0 equals t1, still counts as a crossing.
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

// A pixel size keeps text boxes in device pixels. place measures with this font and paint draws
// with it, so the boxes and the drawn text agree.
QFont drawingFont() {
    QFont f;
    f.setFamilies(faces::interfaceFamilies());
    f.setPixelSize(12);
    return f;
}

Layout layOut(const Drawing& d, const QRectF& area) {
    Layout out;
    const QRectF model = d.bounds();
    const QRectF room = area.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // An empty model or a room with no area gives the default Layout, whose zero scale tells paint
    // to draw nothing.
    if (model.isNull() || room.width() <= 0 || room.height() <= 0) return out;
    // Clamping keeps a flat model, such as a single line, from dividing by zero; its huge ratio
    // then loses to the other side in the min.
    const double w = std::max(model.width(), 1e-9), h = std::max(model.height(), 1e-9);
    double scale = std::min(room.width() / w, room.height() / h);

    // The texts keep their size while the model scales: shrink the model
    // until the texts beyond its edges fit in the room too, then centre the
    // whole.
    for (int pass = 0; pass < 4; ++pass) {
        out.toDevice = fitTransform(model, room, scale);
        out.scale = scale;
        place(d, out);
        const QRectF all = unitedBoxes(out, d);
        // overW and overH are what the texts and strokes add beyond the scaled model; they keep
        // their size as the model scales, so the next scale leaves room for them. Example: a
        // 1000-wide model in a 292-wide room starts at 0.292, and 40 px of overhang gives (292 −
        // 40) / 1000 = 0.252.
        const double overW = all.width() - model.width() * scale;
        const double overH = all.height() - model.height() * scale;
        const double fitW = (room.width() - overW) / w, fitH = (room.height() - overH) / h;
        // The scale never drops below 5% of the current one, so a single pass cannot drive it to
        // zero or below.
        const double next = std::max(std::min(fitW, fitH), 0.05 * scale);
        if (next >= scale - 1e-9) {
            // Fits: centre everything drawn in the room.
            const QPointF shift = room.center() - all.center();
            // Multiplying on the right applies the shift after the model transform, in device
            // pixels; place runs again so the texts follow the shift.
            out.toDevice = out.toDevice * QTransform::fromTranslate(shift.x(), shift.y());
            place(d, out);
            return out;
        }
        scale = next;
    }
    // After four passes the last scale is kept, with the model centred but the texts not.
    out.toDevice = fitTransform(model, room, scale);
    out.scale = scale;
    place(d, out);
    return out;
}

void paint(QPainter& p, const Drawing& d, const QRectF& area) {
    const Layout l = layOut(d, area);
    if (l.scale <= 0) return;
    const QTransform& t = l.toDevice;
    // save and restore leave the caller's pen, brush and clip as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Fills, then hatching clipped to each hatched shape, then edges.
    p.setPen(Qt::NoPen);
    for (const Shape& s : d.shapes) {
        if (!s.closed || s.fill == Fill::None) continue;
        p.setBrush(brushFor(s.fill));
        p.drawPath(t.map(pathOf(s)));
    }
    for (const Shape& s : d.shapes) {
        if (!s.closed || !s.hatched) continue;
        const QPainterPath path = t.map(pathOf(s));
        const QRectF r = path.boundingRect();
        p.save();
        // IntersectClip keeps any clip the caller set, and the inner save and restore drop this
        // shape's clip before the next shape.
        p.setClipPath(path, Qt::IntersectClip);
        p.setPen(QPen(kHatchInk, 0.8));
        // Each line rises one box height over one box height, 45° on the device. They start a
        // height left of the box so that its left part is covered too.
        for (double x = r.left() - r.height(); x < r.right(); x += kHatchStep)
            p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    for (const Shape& s : d.shapes) {
        if (s.pen == Pen::None) continue;
        p.setPen(penFor(s.pen));
        p.drawPath(t.map(pathOf(s)));
    }
    for (const Circle& c : d.circles) {
        // A circle's fill and outline are drawn in one call; Pen::None or Fill::None leaves out
        // either one.
        p.setPen(penFor(c.pen));
        p.setBrush(brushFor(c.fill));
        const double r = c.radius * l.scale;
        p.drawEllipse(t.map(c.centre), r, r);
    }

    for (const Axis& a : d.axes) {
        p.setPen(penFor(Pen::Axis));
        p.drawLine(t.map(a.from), t.map(a.to));
    }

    // Dimensions: extension lines, the line, a head at each end (outside
    // the ends, pointing in, when the line is too short for them).
    p.setBrush(kDimensionInk);
    for (const Dimension& m : d.dims) {
        const DimensionPlace dp = placeDimension(t, m);
        p.setPen(penFor(Pen::Dimension));
        if (dp.extension) {
            p.drawLine(dp.from + dp.out * kExtensionGap, dp.a + dp.out * kExtensionPast);
            p.drawLine(dp.to + dp.out * kExtensionGap, dp.b + dp.out * kExtensionPast);
        }
        const QPointF u = unit(dp.b - dp.a);
        if (dp.headsOutside) {
            p.drawLine(dp.a - u * (2 * kDimensionHead.length), dp.b + u * (2 * kDimensionHead.length));
            p.setPen(Qt::NoPen);
            // The tips sit at the line's ends, each pointing inward from the part of the stroke
            // that runs past its end.
            arrowHead(p, dp.a, dp.a - u, kDimensionHead);
            arrowHead(p, dp.b, dp.b + u, kDimensionHead);
        } else {
            p.drawLine(dp.a, dp.b);
            p.setPen(Qt::NoPen);
            // Each head points outward, away from the other end.
            arrowHead(p, dp.a, dp.b, kDimensionHead);
            arrowHead(p, dp.b, dp.a, kDimensionHead);
        }
    }

    for (const Arrow& a : d.arrows) {
        // Only Load and Dimension heads take their pen's colour; every other head is black.
        const QColor ink = a.pen == Pen::Load ? kLoadInk : a.pen == Pen::Dimension ? kDimensionInk : kInk;
        p.setPen(penFor(a.pen));
        const QPointF tail = t.map(a.tail), tip = t.map(a.tip);
        // The shaft stops inside the head so a thick line keeps the sharp tip.
        const Head h = headFor(a.pen);
        const QPointF u = unit(tip - tail);
        // Example: a load head of 10 px stops the shaft 6 px short of the tip.
        p.drawLine(tail, tip - u * (h.length * 0.6));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        arrowHead(p, tip, tail, h);
    }

    // Leaders, then every text on a white ground.
    p.setBrush(kInk);
    // Only leaders come from the layout here; every other stroke was already drawn from the model
    // above.
    for (const PlacedLine& pl : l.lines) {
        if (pl.label < 0) continue;
        const QColor ink = inkColour(l.texts[static_cast<std::size_t>(pl.label)].ink);
        p.setPen(QPen(ink, 1.0));
        p.drawLine(pl.line);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(pl.line.p2(), 1.8, 1.8);
    }
    p.setFont(drawingFont());
    for (const PlacedText& text : l.texts) {
        // The white ground hides any stroke under the text, and texts go last so that nothing
        // covers them.
        p.fillRect(text.box, Qt::white);
        p.setPen(inkColour(text.ink));
        p.drawText(text.box, Qt::AlignCenter, text.text);
    }
    p.restore();
}

std::vector<QString> collisions(const Drawing& d, const QRectF& area, bool lines) {
    const Layout l = layOut(d, area);
    std::vector<QString> out;
    // Boxes that only touch do not collide.
    auto inner = [](const QRectF& r) { return r.adjusted(0.5, 0.5, -0.5, -0.5); };
    for (std::size_t i = 0; i < l.texts.size(); ++i) {
        const QRectF a = inner(l.texts[i].box);
        for (std::size_t j = i + 1; j < l.texts.size(); ++j)
            if (a.intersects(inner(l.texts[j].box)))
                out.push_back(QStringLiteral("%1: \"%2\" overlaps \"%3\"")
                                  .arg(d.name, l.texts[i].text, l.texts[j].text));
        // The full box, not the shrunk one, must lie inside the area.
        if (!area.contains(l.texts[i].box))
            out.push_back(QStringLiteral("%1: \"%2\" is cut off").arg(d.name, l.texts[i].text));
        if (!lines) continue;
        // Every crossing stroke adds its own line, so one text can be reported several times; the
        // text's own leader is skipped.
        for (const PlacedLine& pl : l.lines)
            if (pl.label != static_cast<int>(i) && crosses(pl.line, a))
                out.push_back(QStringLiteral("%1: a line runs through \"%2\"").arg(d.name, l.texts[i].text));
    }
    return out;
}

}  // namespace vardel::drawing
