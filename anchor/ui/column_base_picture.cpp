#include "anchor/ui/column_base_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace vardel::anchor {
namespace {

const QColor kInk(0, 0, 0);
const QColor kDimension(0, 0, 160);
const QColor kPressure(255, 190, 160);

QPen penFor(Stroke::Kind kind) {
    switch (kind) {
        case Stroke::Outline:
            return QPen(kInk, 3);
        case Stroke::Hidden:
            return QPen(kInk, 1.5, Qt::DashLine);
        case Stroke::Axis:
            return QPen(kInk, 1, Qt::DashDotLine);
        case Stroke::Thin:
            break;
    }
    return QPen(kInk, 1.5);
}

// A filled arrow head at `tip`, pointing along `direction` (degrees, Qt's
// counter-clockwise convention in a y-down frame).
void arrowHead(QPainter& p, QPointF tip, double directionDeg, double size) {
    const double a = qDegreesToRadians(directionDeg);
    const QPointF back(-std::cos(a) * size, std::sin(a) * size);
    const QPointF side(std::sin(a) * size * 0.35, std::cos(a) * size * 0.35);
    p.drawPolygon(QPolygonF({tip, tip + back + side, tip + back - side}));
}

double directionOf(const QLineF& l) {
    return l.angle();
}

void centredText(QPainter& p, QPointF at, const QString& text) {
    const QRectF r(at.x() - 200, at.y() - 100, 400, 200);
    p.drawText(r, Qt::AlignCenter, text);
}

}  // namespace

ColumnBasePicture::ColumnBasePicture(QWidget* parent) : QWidget(parent), drawing_(columnBaseDrawing(2)) {
    setProperty("picture", columnBasePictureName(2));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void ColumnBasePicture::setBoltsPerSide(int n) {
    drawing_ = columnBaseDrawing(n);
    bolts_ = n;
    setProperty("picture", columnBasePictureName(n));
    update();
}

void ColumnBasePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColumnBaseDrawing& d = drawing_;

    // One fit-to-size transform for the whole drawing.
    const double scale = std::min(width() / d.bounds.width(), height() / d.bounds.height());
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(scale, scale);
    p.translate(-d.bounds.center());

    QFont font = p.font();
    font.setPixelSize(qRound(d.textHeight));
    p.setFont(font);

    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(kPressure));
    for (const QPolygonF& poly : d.compressed) p.drawPolygon(poly);
    p.setBrush(QBrush(kInk, Qt::BDiagPattern));
    for (const QPolygonF& poly : d.compressed) p.drawPolygon(poly);
    p.setBrush(Qt::NoBrush);
    for (const QPolygonF& poly : d.compressed) {
        p.setPen(QPen(kInk, 2));
        p.drawPolygon(poly);
    }

    for (const Stroke& s : d.strokes) {
        p.setPen(penFor(s.kind));
        p.drawLine(s.line);
    }

    for (const Bolt& b : d.bolts) {
        p.setPen(QPen(kInk, 2));
        p.setBrush(Qt::white);
        p.drawEllipse(b.centre, b.radius, b.radius);
        p.setPen(QPen(kInk, 1));
        p.drawLine(b.centre - QPointF(b.radius + 6, 0), b.centre + QPointF(b.radius + 6, 0));
        p.drawLine(b.centre - QPointF(0, b.radius + 6), b.centre + QPointF(0, b.radius + 6));
    }

    p.setPen(kInk);
    for (const Note& n : d.notes) centredText(p, n.at, n.text);

    // Loads: straight arrows and the moment arc, in red.
    const QColor load(200, 0, 0);
    for (const Arrow& a : d.arrows) {
        p.setPen(QPen(load, 3));
        p.setBrush(load);
        p.drawLine(a.line);
        arrowHead(p, a.line.p2(), directionOf(a.line), 22);
        p.setPen(load);
        centredText(p, a.labelAt, a.label);
    }
    for (const MomentArc& m : d.moments) {
        const QRectF box(m.centre.x() - m.radius, m.centre.y() - m.radius, 2 * m.radius, 2 * m.radius);
        QPainterPath arc;
        arc.arcMoveTo(box, m.startDeg);
        arc.arcTo(box, m.startDeg, m.spanDeg);
        p.setPen(QPen(load, 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        // The head follows the tangent at the arc's end.
        const double end = m.startDeg + m.spanDeg;
        const double tangent = end + (m.spanDeg < 0 ? -90 : 90);
        p.setBrush(load);
        arrowHead(p, arc.currentPosition(), tangent, 22);
        p.setPen(load);
        centredText(p, m.labelAt, m.label);
    }

    // Dimensions: line with arrows at both ends, text above (or left of a
    // vertical one).
    p.setBrush(kDimension);
    for (const Dimension& dim : d.dimensions) {
        p.setPen(QPen(kDimension, 1.5));
        p.drawLine(dim.line);
        arrowHead(p, dim.line.p2(), directionOf(dim.line), 14);
        arrowHead(p, dim.line.p1(), directionOf(dim.line) + 180, 14);
        p.setPen(kDimension);
        const QPointF mid = dim.line.center();
        const bool vertical = qFuzzyIsNull(dim.line.dx());
        centredText(p, vertical ? mid - QPointF(d.textHeight * 0.8, 0) : mid - QPointF(0, d.textHeight * 0.6),
                    dim.text);
    }
}

}  // namespace vardel::anchor
