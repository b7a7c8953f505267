/*
 * Paints the stored drawing over a white fill of the contents rect, after the frame, and reports a
 * mouse release inside the widget as clicked. setDrawing keeps a copy, sets the picture property
 * and schedules a repaint.
 */
#include "shell/drawing_view.h"

#include "drawing/painter.h"

#include <QMouseEvent>
#include <QPainter>

namespace vardel {

DrawingView::DrawingView(QWidget* parent) : QFrame(parent) {}

void DrawingView::setDrawing(const drawing::Drawing& d) {
    drawing_ = d;
    setProperty("picture", d.name);
    update();
}

void DrawingView::setPreferredSize(QSize s) {
    preferred_ = s;
    updateGeometry();
}

void DrawingView::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    const QRectF area = contentsRect();
    p.fillRect(area, Qt::white);
    drawing::paint(p, drawing_, area);
}

void DrawingView::mouseReleaseEvent(QMouseEvent* e) {
    QFrame::mouseReleaseEvent(e);
    if (rect().contains(e->position().toPoint())) emit clicked();
}

}  // namespace vardel
