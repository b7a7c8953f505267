#include "section/ui/section_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vardel::section {

namespace {

constexpr int kMargin = 26;  // room around the model for the symbols (px)

QPointF unitOf(QPointF v) {
    const double n = std::hypot(v.x(), v.y());
    return n > 0 ? v / n : QPointF(0, 0);
}

// A text centred on a device point, on a white ground so lines do not run
// through it.
void centredText(QPainter& p, QPointF at, const QString& text) {
    const QFontMetricsF fm(p.font());
    QRectF box(0, 0, fm.horizontalAdvance(text) + 4, fm.height());
    box.moveCenter(at);
    p.fillRect(box, Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
}

void arrowHead(QPainter& p, QPointF tip, QPointF towards) {
    const QPointF u = unitOf(towards - tip);
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip + u * 7;
    p.drawPolygon(QPolygonF({tip, base + n * 2.5, base - n * 2.5}));
}

}  // namespace

SectionPicture::SectionPicture(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAutoFillBackground(false);
}

void SectionPicture::setDrawing(const Drawing& drawing) {
    drawing_ = drawing;
    setProperty("picture", drawing.name);
    update();
}

void SectionPicture::mouseReleaseEvent(QMouseEvent* e) {
    QFrame::mouseReleaseEvent(e);
    if (rect().contains(e->position().toPoint())) emit clicked();
}

void SectionPicture::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = contentsRect();
    p.fillRect(area, Qt::white);
    const QRectF model = drawing_.bounds();
    if (model.isEmpty() && drawing_.parts.empty()) return;

    // One fit-to-size transform, model y pointing up.
    const QRectF room = area.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const double scale = std::min(room.width() / std::max(model.width(), 1e-9),
                                  room.height() / std::max(model.height(), 1e-9));
    QTransform toDevice;
    toDevice.translate(room.center().x(), room.center().y());
    toDevice.scale(scale, -scale);
    toDevice.translate(-model.center().x(), -model.center().y());

    p.save();
    p.setTransform(toDevice, true);
    QPen outline(Qt::black, 1.5);
    outline.setCosmetic(true);
    p.setPen(outline);
    for (const Outline& o : drawing_.parts) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addPolygon(o.outer);
        path.closeSubpath();
        for (const QPolygonF& h : o.holes) {
            path.addPolygon(h);
            path.closeSubpath();
        }
        p.setBrush(QColor(200, 200, 200));
        p.drawPath(path);
        p.setBrush(QBrush(QColor(120, 120, 120), Qt::BDiagPattern));
        p.drawPath(path);
    }
    p.restore();

    // Lines and symbols in device space, so they keep their size.
    QFont symbols = font();
    symbols.setItalic(true);
    symbols.setPointSizeF(font().pointSizeF() + 1);
    p.setFont(symbols);

    p.save();
    QPen axisPen(QColor(160, 0, 0), 1, Qt::DashDotLine);
    p.setPen(axisPen);
    for (const Axis& a : drawing_.axes) p.drawLine(toDevice.map(a.from), toDevice.map(a.to));
    p.setPen(QColor(160, 0, 0));
    for (const Axis& a : drawing_.axes) {
        const QPointF f = toDevice.map(a.from), t = toDevice.map(a.to);
        const QPointF u = unitOf(t - f);
        centredText(p, t + u * 9, a.name);
        if (a.namedAtBothEnds) centredText(p, f - u * 9, a.name);
    }
    p.restore();

    p.save();
    p.setPen(QPen(QColor(0, 0, 140), 1));
    p.setBrush(QColor(0, 0, 140));
    for (const Dimension& d : drawing_.dims) {
        const QPointF from = toDevice.map(d.from), to = toDevice.map(d.to);
        const QPointF u = unitOf(d.to - d.from);
        const QPointF shift(-u.y() * d.offset, u.x() * d.offset);
        const QPointF a = toDevice.map(d.from + shift), b = toDevice.map(d.to + shift);
        const QPointF out = unitOf(a - from);
        p.drawLine(from + out * 2, a + out * 4);
        p.drawLine(to + out * 2, b + out * 4);
        p.drawLine(a, b);
        arrowHead(p, a, b);
        arrowHead(p, b, a);
        centredText(p, a + (b - a) * d.at, d.text);
    }
    p.restore();

    p.save();
    p.setPen(QPen(QColor(0, 90, 0), 1));
    p.setBrush(QColor(0, 90, 0));
    for (const Note& n : drawing_.notes) {
        const QPointF at = toDevice.map(n.at), textAt = toDevice.map(n.textAt);
        if (at != textAt) {
            p.drawLine(at, textAt);
            p.drawEllipse(at, 2, 2);
        }
        centredText(p, textAt, n.text);
    }
    p.restore();
}

}  // namespace vardel::section
