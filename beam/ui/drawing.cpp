#include "beam/ui/drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace vardel::beam {

namespace {

QPolygonF line(QPointF a, QPointF b) {
    return QPolygonF{a, b};
}

// A circular arc as a polyline, angles in degrees measured with y downwards
// (0 = +x, 90 = +y), from `from` to `to`.
QPolygonF arc(QPointF c, double r, double from, double to, int steps = 16) {
    QPolygonF p;
    for (int i = 0; i <= steps; ++i) {
        const double a = qDegreesToRadians(from + (to - from) * i / steps);
        p << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return p;
}

QPolygonF rectangle(const QRectF& r) {
    return QPolygonF{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft()};
}

}  // namespace

Drawing beamLayoutDrawing(const LayoutGeometry& g) {
    Drawing d;
    const double l = g.span;
    const double b = g.spacing;
    const double width = l * g.bays;
    const double depth = b * g.spacingsPerBay;
    const double col = 0.18 * b;  // column size in the plan

    // Column lines: axes, main beams MB along them, columns at the corners.
    for (int i = 0; i <= g.bays; ++i) {
        const double x = i * l;
        d.strokes.append({line({x, -0.6 * b}, {x, depth + 0.6 * b}), Stroke::Axis});
        d.strokes.append({line({x, 0}, {x, depth}), Stroke::Outline});
        for (double y : {0.0, depth}) d.columns.append(QRectF(x - col / 2, y - col / 2, col, col));
    }
    // Edge beams and the secondary beams SB between the main beams.
    for (double y : {0.0, depth}) d.strokes.append({line({0, y}, {width, y}), Stroke::Outline});
    for (int j = 1; j < g.spacingsPerBay; ++j)
        for (int i = 0; i < g.bays; ++i)
            d.strokes.append({line({i * l, j * b}, {(i + 1) * l, j * b}), Stroke::Thin});

    // The strip that loads the middle secondary beam of the first bay.
    const double loaded = (g.spacingsPerBay / 2) * b;
    d.hatched.append(rectangle(QRectF(0, loaded - b / 2, l, b)));

    const double t = 0.32 * b;  // text height
    d.textHeight = t;
    d.notes.append({{l + 0.45 * b, 0.5 * b}, QStringLiteral("MB")});
    d.notes.append({{1.5 * l, loaded - 0.35 * b}, QStringLiteral("SB")});
    d.dimensions.append({QLineF(0, -0.45 * b, l, -0.45 * b), QStringLiteral("l")});
    d.dimensions.append({QLineF(width + 0.75 * b, b, width + 0.75 * b, 2 * b), QStringLiteral("b")});
    d.dimensions.append({QLineF(-0.45 * b, loaded - b / 2, -0.45 * b, loaded + b / 2), QStringLiteral("b")});

    // Static scheme of the loaded secondary beam below the plan.
    const double beamY = depth + 2.4 * b;
    const double loadY = beamY - 0.75 * b;
    const double s = 0.22 * b;  // support size
    d.strokes.append({line({0, beamY}, {l, beamY}), Stroke::Outline});
    d.strokes.append(
        {QPolygonF{{0, beamY}, {-s, beamY + 1.5 * s}, {s, beamY + 1.5 * s}, {0, beamY}}, Stroke::Thin});
    d.strokes.append({line({-1.6 * s, beamY + 1.5 * s}, {1.6 * s, beamY + 1.5 * s}), Stroke::Thin});
    d.strokes.append({QPolygonF{{l, beamY}, {l - s, beamY + 1.2 * s}, {l + s, beamY + 1.2 * s}, {l, beamY}},
                      Stroke::Thin});
    d.circles.append({{l - s / 2, beamY + 1.45 * s}, s / 4, true});
    d.circles.append({{l + s / 2, beamY + 1.45 * s}, s / 4, true});
    d.strokes.append({line({l - 1.6 * s, beamY + 1.7 * s}, {l + 1.6 * s, beamY + 1.7 * s}), Stroke::Thin});
    d.strokes.append({line({0, loadY}, {l, loadY}), Stroke::Thin});
    const int arrows = 12;
    for (int i = 0; i <= arrows; ++i) {
        const double x = l * i / arrows;
        d.arrows.append({QLineF(x, loadY, x, beamY - 0.04 * b)});
    }
    d.notes.append({{l + 0.45 * b, loadY}, QStringLiteral("q")});
    d.dimensions.append({QLineF(0, beamY + 0.85 * b, l, beamY + 0.85 * b), QStringLiteral("l")});

    d.bounds = QRectF(-1.1 * b, -1.1 * b, width + 2.2 * b, beamY + 2.0 * b);
    return d;
}

Drawing connectionDrawing(const ConnectionGeometry& g) {
    Drawing d;
    // Main beam ZL in section: an H 300 deep with 150 wide flanges.
    const double H = 300, bf = 150, tf = 10, tw = 8;
    d.strokes.append({rectangle(QRectF(-bf / 2, 0, bf, tf)), Stroke::Outline});
    d.strokes.append({rectangle(QRectF(-bf / 2, H - tf, bf, tf)), Stroke::Outline});
    d.strokes.append({line({-tw / 2, tf}, {-tw / 2, H - tf}), Stroke::Outline});
    d.strokes.append({line({tw / 2, tf}, {tw / 2, H - tf}), Stroke::Outline});
    d.strokes.append({line({0, -30}, {0, H + 30}), Stroke::Axis});

    // Secondary beams CL, 250 deep, tops flush with the main beam: the top
    // flange is cut back clear of the main beam's flange, leaving a cope in
    // the web whose re-entrant corner is rounded with radius R.
    const double h = 250, t = 8, gap = 12, cope = 28, length = 400, R = g.copeRadius;
    const double flangeEnd = bf / 2 + gap;  // where the CL flanges stop
    const double webEnd = tw / 2 + gap;     // where the CL web stops
    for (int side : {-1, 1}) {
        const double far = side * (flangeEnd + length);
        QPolygonF outline;
        outline << QPointF(far, 0) << QPointF(side * flangeEnd, 0);
        outline << QPointF(side * flangeEnd, cope - R);
        // The fillet's centre lies R inside the re-entrant corner.
        const QPolygonF corner = side < 0 ? arc({-(flangeEnd - R), cope - R}, R, 180, 90)
                                          : arc({flangeEnd - R, cope - R}, R, 0, 90);
        outline << corner;
        outline << QPointF(side * webEnd, cope) << QPointF(side * webEnd, h);
        outline << QPointF(far, h);
        d.strokes.append({outline, Stroke::Outline});
        d.strokes.append({line({far, t}, {side * flangeEnd, t}), Stroke::Thin});
        d.strokes.append({line({far, h - t}, {side * webEnd, h - t}), Stroke::Thin});
    }

    // Connection plates welded to the main beam web, one row of bolts each.
    const double plateLength = 2 * g.edge + (g.bolts - 1) * g.pitch;
    const double top = cope + 0.5 * (h - cope - plateLength);
    const double boltX = bf / 2 + gap + 35;
    const double plateWidth = boltX + 35 - tw / 2;
    for (int side : {-1, 1}) {
        const QRectF plate = side < 0 ? QRectF(-tw / 2 - plateWidth, top, plateWidth, plateLength)
                                      : QRectF(tw / 2, top, plateWidth, plateLength);
        d.hatched.append(rectangle(plate));
        d.strokes.append({rectangle(plate), Stroke::Outline});
        for (int i = 0; i < g.bolts; ++i)
            d.circles.append({{side * boltX, top + g.edge + i * g.pitch}, 11, false});
    }
    d.dimensions.append({QLineF(boltX + 80, top, boltX + 80, top + plateLength), QStringLiteral("l")});

    // Enlarged view of the cope corner of the left beam.
    const QPointF corner(-flangeEnd, cope);
    d.circles.append({corner, 26, true});
    const QPointF detail(-flangeEnd - 220, -150);
    const double k = 3.5;  // enlargement
    d.circles.append({detail, 90, true});
    d.strokes.append({line(corner + QPointF(-18, -18), detail + QPointF(64, 64)), Stroke::Thin});
    const QPointF c = detail + QPointF(10, -10);  // centre of the enlarged radius
    QPolygonF enlarged;
    enlarged << QPointF(c.x() - k * R, detail.y() - 80);
    enlarged << arc(c, k * R, 180, 90);
    enlarged << QPointF(c.x() + 70, c.y() + k * R);
    d.strokes.append({enlarged, Stroke::Outline});
    const double a = qDegreesToRadians(135.0);
    d.arrows.append({QLineF(c, c + QPointF(k * R * std::cos(a), k * R * std::sin(a)))});
    d.notes.append({c + QPointF(22, -4), QStringLiteral("R")});

    // Names and leaders.
    d.textHeight = 24;
    d.notes.append({{0, H + 60}, QStringLiteral("ZL")});
    d.notes.append({{-(flangeEnd + 0.7 * length), h / 2}, QStringLiteral("CL")});
    d.notes.append({{flangeEnd + 0.7 * length, h / 2}, QStringLiteral("CL")});
    d.notes.append({{-(flangeEnd + 0.55 * length), H + 60}, QStringLiteral("连接板")});
    d.arrows.append({QLineF(-(flangeEnd + 0.55 * length) + 50, H + 40, -tw / 2 - plateWidth / 2,
                            top + plateLength - 10)});
    d.notes.append({{flangeEnd + 0.55 * length, H + 60}, QStringLiteral("高强螺栓")});
    d.arrows.append({QLineF(flangeEnd + 0.55 * length - 60, H + 40, boltX + 8,
                            top + g.edge + (g.bolts - 1) * g.pitch + 8)});

    d.bounds = QRectF(-(flangeEnd + length) - 20, -260, 2 * (flangeEnd + length) + 40, H + 360);
    return d;
}

DrawingView::DrawingView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingView::setDrawing(const Drawing& d, const QString& name) {
    drawing_ = d;
    setProperty("picture", name);
    update();
}

void DrawingView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const Drawing& d = drawing_;
    if (d.bounds.isEmpty()) return;
    p.setRenderHint(QPainter::Antialiasing);

    // One transform: the drawing's bounds, centred and scaled to fit.
    const double margin = 6;
    const double scale =
        std::min((width() - 2 * margin) / d.bounds.width(), (height() - 2 * margin) / d.bounds.height());
    QTransform fit;
    fit.translate(width() / 2.0, height() / 2.0);
    fit.scale(scale, scale);
    fit.translate(-d.bounds.center().x(), -d.bounds.center().y());

    const QColor ink(0, 0, 0);
    const QColor axis(200, 0, 0);
    auto pen = [&](Stroke::Kind k) {
        QPen pen(k == Stroke::Axis ? axis : ink, k == Stroke::Outline ? 2.0 : 1.0);
        if (k == Stroke::Axis) pen.setStyle(Qt::DashDotLine);
        pen.setCosmetic(true);
        return pen;
    };

    p.save();
    p.setTransform(fit);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(QColor(90, 90, 90), Qt::BDiagPattern));
    for (const QPolygonF& h : d.hatched) p.drawPolygon(h);
    p.setBrush(ink);
    for (const QRectF& c : d.columns) p.drawRect(c);
    p.setBrush(Qt::NoBrush);
    for (const Stroke& s : d.strokes) {
        p.setPen(pen(s.kind));
        p.drawPolyline(s.points);
    }
    for (const Circle& c : d.circles) {
        p.setPen(pen(c.thin ? Stroke::Thin : Stroke::Outline));
        p.drawEllipse(c.centre, c.radius, c.radius);
    }
    p.restore();

    // Arrowheads, dimension ticks and texts keep their size in pixels.
    auto head = [&](QPointF from, QPointF to) {
        const QLineF l(to, from);
        if (l.length() < 1) return;
        QLineF a = l;
        a.setLength(7);
        QLineF b = a;
        a.setAngle(l.angle() + 20);
        b.setAngle(l.angle() - 20);
        p.drawPolygon(QPolygonF{to, a.p2(), b.p2()});
    };
    p.setPen(QPen(ink, 1));
    p.setBrush(ink);
    for (const Arrow& a : d.arrows) {
        const QLineF l = fit.map(a.line);
        p.drawLine(l);
        head(l.p1(), l.p2());
    }
    QFont font = p.font();
    font.setPixelSize(std::max(11, qRound(d.textHeight * scale)));
    p.setFont(font);
    const QFontMetricsF fm(font);
    auto text = [&](QPointF centre, const QString& s) {
        const QRectF box(centre.x() - fm.horizontalAdvance(s) / 2 - 2, centre.y() - fm.height() / 2,
                         fm.horizontalAdvance(s) + 4, fm.height());
        p.drawText(box, Qt::AlignCenter, s);
    };
    for (const Dimension& dim : d.dimensions) {
        const QLineF l = fit.map(dim.line);
        p.drawLine(l);
        head(l.p2(), l.p1());
        head(l.p1(), l.p2());
        // The text sits beside the middle: above a horizontal line, left of a vertical one.
        const QPointF mid = l.center();
        const bool vertical = std::abs(l.dx()) < std::abs(l.dy());
        text(vertical ? mid + QPointF(-fm.height() * 0.6, 0) : mid + QPointF(0, -fm.height() * 0.55),
             dim.text);
    }
    for (const Note& n : d.notes) text(fit.map(n.at), n.text);
}

}  // namespace vardel::beam
