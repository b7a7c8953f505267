#include "beam/ui/drawing.h"

#include <QtMath>

namespace vardel::beam {

namespace {

using namespace vardel::drawing;

// The pictures are laid out from the top of the sheet down: a point at x
// and at a depth below the top (y is up).
QPointF at(double x, double depth) {
    return {x, -depth};
}

QPointF at(QPointF depthPoint) {
    return at(depthPoint.x(), depthPoint.y());
}

QPolygonF down(const QPolygonF& depthPoints) {
    QPolygonF p;
    for (const QPointF& q : depthPoints) p << at(q);
    return p;
}

// A circular arc in depth coordinates, angles in degrees measured with the
// depth axis (0 = +x, 90 = deeper), from `from` to `to`.
QPolygonF arcDown(QPointF c, double r, double from, double to, int steps = 16) {
    QPolygonF p;
    for (int i = 0; i <= steps; ++i) {
        const double a = qDegreesToRadians(from + (to - from) * i / steps);
        p << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return p;
}

QPolygonF box(const QRectF& depthRect) {
    return down(rectangle(depthRect));
}

}  // namespace

Drawing beamLayoutDrawing(const LayoutGeometry& g) {
    Drawing d;
    d.name = QStringLiteral("beam-plan");
    const double l = g.span;
    const double b = g.spacing;
    const double width = l * g.bays;
    const double depth = b * g.spacingsPerBay;
    const double col = 0.18 * b;  // column size in the plan

    // Column lines: axes, main beams MB along them, columns at the corners.
    for (int i = 0; i <= g.bays; ++i) {
        const double x = i * l;
        axis(d, at(x, -0.6 * b), at(x, depth + 0.6 * b), QString(), false).namedAtTo = false;
        line(d, at(x, 0), at(x, depth), Pen::Outline);
        for (double y : {0.0, depth})
            polygon(d, box(QRectF(x - col / 2, y - col / 2, col, col)), Pen::None, Fill::Solid);
    }
    // Edge beams and the secondary beams SB between the main beams.
    for (double y : {0.0, depth}) line(d, at(0, y), at(width, y), Pen::Outline);
    for (int j = 1; j < g.spacingsPerBay; ++j)
        for (int i = 0; i < g.bays; ++i) line(d, at(i * l, j * b), at((i + 1) * l, j * b), Pen::Thin);

    // The strip that loads the middle secondary beam of the first bay.
    const double loaded = (g.spacingsPerBay / 2) * b;
    hatch(d, box(QRectF(0, loaded - b / 2, l, b)), Pen::None);

    label(d, at(l + 0.45 * b, 0.5 * b), QStringLiteral("MB"));
    label(d, at(1.5 * l, loaded - 0.35 * b), QStringLiteral("SB"));
    dimension(d, at(0, 0), at(l, 0), 0.45 * b, QStringLiteral("l"));
    dimension(d, at(width, 2 * b), at(width, b), -0.75 * b, QStringLiteral("b"));
    dimension(d, at(0, loaded + b / 2), at(0, loaded - b / 2), 0.45 * b, QStringLiteral("b"));

    // Static scheme of the loaded secondary beam below the plan: a pin and
    // a roller under the uniform load q.
    const double beamY = depth + 2.4 * b;
    const double s = 0.3 * b;  // support size
    line(d, at(0, beamY), at(l, beamY), Pen::Outline);
    support(d, Support::Pin, at(0, beamY), s);
    support(d, Support::Roller, at(l, beamY), s);
    distributedLoad(d, 0, l, -beamY, 0.7 * b, 0.7 * b, l / 12, QStringLiteral("q"));
    dimension(d, at(0, beamY), at(l, beamY), -1.1 * b, QStringLiteral("l"));
    return d;
}

Drawing connectionDrawing(const ConnectionGeometry& g) {
    Drawing d;
    d.name = QStringLiteral("connection-plan");
    // Main beam ZL in section: an H 300 deep with 150 wide flanges.
    const double H = 300, bf = 150, tf = 10, tw = 8;
    polygon(d, box(QRectF(-bf / 2, 0, bf, tf)));
    polygon(d, box(QRectF(-bf / 2, H - tf, bf, tf)));
    line(d, at(-tw / 2, tf), at(-tw / 2, H - tf), Pen::Outline);
    line(d, at(tw / 2, tf), at(tw / 2, H - tf), Pen::Outline);
    axis(d, at(0, -30), at(0, H + 30), QString(), false).namedAtTo = false;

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
        const QPolygonF corner = side < 0 ? arcDown({-(flangeEnd - R), cope - R}, R, 180, 90)
                                          : arcDown({flangeEnd - R, cope - R}, R, 0, 90);
        outline << corner;
        outline << QPointF(side * webEnd, cope) << QPointF(side * webEnd, h);
        outline << QPointF(far, h);
        polyline(d, down(outline), Pen::Outline);
        line(d, at(far, t), at(side * flangeEnd, t), Pen::Thin);
        line(d, at(far, h - t), at(side * webEnd, h - t), Pen::Thin);
    }

    // Connection plates welded to the main beam web, one row of bolts each.
    const double plateLength = 2 * g.edge + (g.bolts - 1) * g.pitch;
    const double top = cope + 0.5 * (h - cope - plateLength);
    const double boltX = bf / 2 + gap + 35;
    const double plateWidth = boltX + 35 - tw / 2;
    for (int side : {-1, 1}) {
        const QRectF plate = side < 0 ? QRectF(-tw / 2 - plateWidth, top, plateWidth, plateLength)
                                      : QRectF(tw / 2, top, plateWidth, plateLength);
        hatch(d, box(plate));
        for (int i = 0; i < g.bolts; ++i)
            circle(d, at(side * boltX, top + g.edge + i * g.pitch), 11, Pen::Outline, Fill::White);
    }
    const double plateRight = tw / 2 + plateWidth;
    dimension(d, at(plateRight, top), at(plateRight, top + plateLength), boltX + 80 - plateRight,
              QStringLiteral("l"));

    // Enlarged view of the cope corner of the left beam.
    const QPointF corner(-flangeEnd, cope);
    circle(d, at(corner), 26, Pen::Thin);
    const QPointF detail(-flangeEnd - 220, -150);
    const double k = 3.5;  // enlargement
    circle(d, at(detail), 90, Pen::Thin);
    line(d, at(corner + QPointF(-18, -18)), at(detail + QPointF(64, 64)), Pen::Thin);
    const QPointF c = detail + QPointF(10, -10);  // centre of the enlarged radius
    QPolygonF enlarged;
    enlarged << QPointF(c.x() - k * R, detail.y() - 80);
    enlarged << arcDown(c, k * R, 180, 90);
    enlarged << QPointF(c.x() + 70, c.y() + k * R);
    polyline(d, down(enlarged), Pen::Outline);
    const double a = qDegreesToRadians(135.0);
    d.arrows.push_back({at(c), at(c + QPointF(k * R * std::cos(a), k * R * std::sin(a))), Pen::Thin});
    label(d, at(c + QPointF(22, -4)), QStringLiteral("R"));

    // Names and leaders.
    label(d, at(0, H + 60), QStringLiteral("ZL"));
    label(d, at(-(flangeEnd + 0.7 * length), h / 2), QStringLiteral("CL"));
    label(d, at(flangeEnd + 0.7 * length, h / 2), QStringLiteral("CL"));
    leader(d, at(-tw / 2 - plateWidth / 2, top + plateLength - 10), at(-(flangeEnd + 0.55 * length), H + 60),
           QStringLiteral("连接板"));
    leader(d, at(boltX + 8, top + g.edge + (g.bolts - 1) * g.pitch + 8),
           at(flangeEnd + 0.55 * length, H + 60), QStringLiteral("高强螺栓"));
    return d;
}

}  // namespace vardel::beam
