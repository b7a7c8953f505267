#include "foundation/ui/foundation_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace vardel::foundation {

FoundationPicture::FoundationPicture(QWidget* parent) : QWidget(parent), drawing_(foundationDrawing()) {
    setProperty("picture", QStringLiteral("foundation-plan-section"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void FoundationPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Drawing& d = drawing_;

    // One transform: model (mm, y up) to widget, keeping the proportions.
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    const double scale = qMin(area.width() / d.bounds.width(), area.height() / d.bounds.height());
    QTransform t;
    t.translate(area.center().x(), area.center().y());
    t.scale(scale, -scale);
    t.translate(-d.bounds.center().x(), -d.bounds.center().y());

    const QColor ink(0, 0, 0);
    const QColor loads(200, 0, 0);
    painter.save();
    painter.setTransform(t);
    auto pen = [&](const QColor& c, double px, Qt::PenStyle style = Qt::SolidLine) {
        QPen p(c, px / scale, style);
        p.setCosmetic(false);
        return p;
    };

    painter.setPen(pen(ink, 0.8));
    painter.drawLines(d.lines);
    for (const QPolygonF& poly : d.polylines) painter.drawPolyline(poly);
    painter.setPen(pen(QColor(0, 0, 160), 0.8, Qt::DashDotLine));
    painter.drawLines(d.dashed);
    painter.setPen(pen(ink, 2.4));
    painter.drawLines(d.marks);
    painter.setPen(pen(ink, 1.8));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF& poly : d.outlines) painter.drawPolygon(poly);
    painter.setBrush(QColor(190, 190, 190));
    for (const QPolygonF& poly : d.filled) painter.drawPolygon(poly);
    painter.setBrush(ink);
    painter.setPen(Qt::NoPen);
    for (QPointF p : d.dots) painter.drawEllipse(p, 2.2 / scale, 2.2 / scale);

    // Loads with their heads (a head of fixed size on screen).
    painter.setPen(pen(loads, 1.4));
    painter.setBrush(loads);
    for (const QLineF& a : d.arrows) {
        painter.drawLine(a);
        const QLineF back = QLineF(a.p2(), a.p1()).unitVector();
        const QPointF dir = back.p2() - back.p1();
        const QPointF normal(-dir.y(), dir.x());
        const double len = 9 / scale, half = 3.5 / scale;
        QPolygonF head({a.p2(), a.p2() + dir * len + normal * half, a.p2() + dir * len - normal * half});
        painter.drawPolygon(head);
    }
    painter.restore();

    // Texts upright, placed through the same transform.
    painter.setPen(ink);
    QFont f = font();
    f.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Serif CJK SC")});
    f.setPointSizeF(qBound(7.0, 9.0 * scale / 0.075, 11.0));
    painter.setFont(f);
    for (const DrawingText& text : d.texts) {
        const QPointF at = t.map(text.at);
        const double w = 200, h = 40;
        QRectF box(at.x() - w / 2, at.y() - h / 2, w, h);
        if (text.align & Qt::AlignLeft) box.moveLeft(at.x());
        if (text.align & Qt::AlignRight) box.moveRight(at.x());
        // Model y is up: a text "above" its point sits at smaller widget y.
        if (text.align & Qt::AlignBottom) box.moveBottom(at.y());
        if (text.align & Qt::AlignTop) box.moveTop(at.y());
        painter.drawText(box, int(text.align), text.text);
    }
}

}  // namespace vardel::foundation
