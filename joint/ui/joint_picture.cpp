/*
 * Paints a JointDrawing on a white widget in model units, scaled to fit the widget and centred.
 * setDrawing stores the drawing and asks for a repaint, and paintEvent then draws it in layers:
 * plates, filled steel, strokes, crossed bolts, notes, and dimensions with their arrows. Pen
 * widths and arrow sizes are multiplied by the size of one screen pixel in model units, so they
 * keep the same on-screen thickness at any scale.
 */
#include "joint/ui/joint_picture.h"

#include <QPainter>
#include <QtMath>

namespace vardel::joint {
namespace {

const QColor kInk(0, 0, 0);
const QColor kSteel(150, 150, 150);
const QColor kDimension(0, 0, 160);

// The widths here are in screen pixels, and paintEvent converts them to model units. Thin strokes
// and any other kind get the 1-pixel default.
QPen penFor(Stroke::Kind kind) {
    switch (kind) {
        case Stroke::Outline:
            return QPen(kInk, 2.5);
        case Stroke::Axis:
            return QPen(kInk, 0.8, Qt::DashDotLine);
        case Stroke::Thin:
            break;
    }
    return QPen(kInk, 1);
}

// A filled arrow head at `tip`, pointing along `directionDeg` (Qt's
// counter-clockwise angle of a line, in a y-down frame).
void arrowHead(QPainter& p, QPointF tip, double directionDeg, double size) {
    const double a = qDegreesToRadians(directionDeg);
    // Qt's angle of a line maps to the direction (cos a, −sin a) in a y-down frame, so back is its
    // reverse and side is perpendicular to it. For a = 0, back = (−size, 0) and side = (0,
    // 0.3·size), which gives a head pointing right.
    const QPointF back(-std::cos(a) * size, std::sin(a) * size);
    const QPointF side(std::sin(a) * size * 0.3, std::cos(a) * size * 0.3);
    p.drawPolygon(QPolygonF({tip, tip + back + side, tip + back - side}));
}

void centredText(QPainter& p, QPointF at, const QString& text) {
    p.drawText(QRectF(at.x() - 100, at.y() - 50, 200, 100), Qt::AlignCenter, text);
}

}  // namespace

JointPicture::JointPicture(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void JointPicture::setDrawing(JointDrawing drawing, const QString& name) {
    drawing_ = std::move(drawing);
    setProperty("picture", name);
    update();
}

void JointPicture::paintEvent(QPaintEvent*) {
    const JointDrawing& d = drawing_;
    // An empty bounds has zero width or height and would divide by zero in the scale below.
    if (d.bounds.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // One fit-to-size transform for the whole drawing.
    const double scale = std::min(width() / d.bounds.width(), height() / d.bounds.height());
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(scale, scale);
    p.translate(-d.bounds.center());
    const double px = 1 / scale;  // one screen pixel in model units

    QFont font = p.font();
    // The font is set after the transform, so textHeight is in model units, with a floor of 1
    // pixel.
    font.setPixelSize(std::max(1, qRound(d.textHeight)));
    p.setFont(font);

    p.setBrush(Qt::white);
    p.setPen(QPen(kInk, 2 * px));
    for (const QRectF& r : d.plates) p.drawRect(r);
    p.setBrush(kSteel);
    p.setPen(QPen(kInk, px));
    for (const QRectF& r : d.steel) p.drawRect(r);

    for (Stroke s : d.strokes) {
        QPen pen = penFor(s.kind);
        pen.setWidthF(pen.widthF() * px);
        p.setPen(pen);
        p.drawLine(s.line);
    }

    p.setPen(QPen(kInk, 1.5 * px));
    p.setBrush(Qt::white);
    for (const Bolt& b : d.bolts) {
        p.drawEllipse(b.centre, b.radius, b.radius);
        // At 0.7 of the radius along each diagonal, the cross ends at about 0.99 of the radius,
        // just inside the circle.
        p.drawLine(b.centre - QPointF(b.radius * 0.7, b.radius * 0.7),
                   b.centre + QPointF(b.radius * 0.7, b.radius * 0.7));
        p.drawLine(b.centre - QPointF(b.radius * 0.7, -b.radius * 0.7),
                   b.centre + QPointF(b.radius * 0.7, -b.radius * 0.7));
    }

    p.setPen(kInk);
    for (const Note& n : d.notes) centredText(p, n.at, n.text);

    p.setBrush(kDimension);
    const double head = 6 * px;
    for (const Dimension& dim : d.dimensions) {
        p.setPen(QPen(kDimension, px));
        p.drawLine(dim.line);
        // Dimension lines shorter than three arrow heads are drawn without heads.
        if (dim.line.length() > 3 * head) {
            arrowHead(p, dim.line.p2(), dim.line.angle(), head);
            arrowHead(p, dim.line.p1(), dim.line.angle() + 180, head);
        }
        p.setPen(kDimension);
        centredText(p, dim.line.center() + dim.textOffset, dim.text);
    }
}

}  // namespace vardel::joint
