/*
 * Paints the application's pictograms as vector drawings, so they stay sharp at any size. toolIcon
 * and extensionIcon wrap a PaintedIcon engine. It picks a paint routine by key, maps the 32 by 32
 * model square onto the asked rectangle and draws the Vardel mark for any unknown key. lazyIcon
 * wraps a LazyIcon, which reports its size without painting, calls its paint function only when a
 * picture is first needed, and keeps the result as a plain QIcon.
 */
#include "shell/icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vardel {

namespace {

const QColor kSteel(0x2f, 0x5d, 0x8a);
const QColor kConcrete(0xa8, 0xa8, 0xa0);
const QColor kRed(0xc0, 0x30, 0x30);

// Each pictogram is drawn in a 32 x 32 model square.
void paintBeam(QPainter& p) {
    p.setBrush(kSteel);
    p.drawRect(QRectF(3, 12, 26, 5));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({{6, 17}, {3, 24}, {9, 24}}));
    p.drawEllipse(QPointF(26, 20.5), 3.5, 3.5);
    p.setPen(QPen(kRed, 1.5));
    for (int x = 6; x <= 26; x += 5) p.drawLine(QPointF(x, 4), QPointF(x, 10));
}

void paintSection(QPainter& p) {
    p.setBrush(kSteel);
    QPainterPath h;
    h.addRect(6, 4, 20, 5);
    h.addRect(13.5, 9, 5, 14);
    h.addRect(6, 23, 20, 5);
    // simplified() merges the flanges and the web into one outline, so the pen draws no lines
    // where they meet.
    p.drawPath(h.simplified());
}

void paintJoint(QPainter& p) {
    p.setBrush(kSteel);
    p.drawRect(QRectF(2, 11, 12, 10));
    p.drawRect(QRectF(18, 11, 12, 10));
    p.setBrush(QColor(0xd0, 0xd0, 0xd0));
    p.drawRect(QRectF(14, 5, 4, 22));
    p.setBrush(kRed);
    for (int y : {8, 14, 18, 24}) p.drawEllipse(QPointF(16, y), 1.6, 1.6);
}

void paintAnchor(QPainter& p) {
    p.setBrush(kConcrete);
    p.drawRect(QRectF(3, 18, 26, 11));
    p.setBrush(kSteel);
    p.drawRect(QRectF(13, 3, 6, 13));
    p.drawRect(QRectF(6, 15, 20, 3));
    p.setPen(QPen(kRed, 2));
    p.drawLine(QPointF(9, 10), QPointF(9, 27));
    p.drawLine(QPointF(23, 10), QPointF(23, 27));
}

void paintFoundation(QPainter& p) {
    p.setBrush(kConcrete);
    p.drawPolygon(QPolygonF({{4, 28}, {4, 22}, {12, 16}, {20, 16}, {28, 22}, {28, 28}}));
    p.drawRect(QRectF(12, 4, 8, 12));
    p.setPen(QPen(kRed, 1.5));
    p.drawLine(QPointF(16, 1), QPointF(16, 9));
}

void paintSingleBeam(QPainter& p) {
    p.setBrush(QColor(0x60, 0x60, 0x60));
    p.drawRect(QRectF(2, 6, 4, 22));
    p.setBrush(kSteel);
    p.drawRect(QRectF(6, 13, 24, 5));
    p.setPen(QPen(kRed, 1.5));
    p.drawLine(QPointF(27, 3), QPointF(27, 11));
    p.drawLine(QPointF(27, 11), QPointF(25, 8));
    p.drawLine(QPointF(27, 11), QPointF(29, 8));
}

void paintEvaluation(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 3, 26, 26));
    // With k = 1 and 2 the lines fall at 3 + 26/3, about 11.67, and about 20.33, splitting the
    // square into thirds.
    for (int k = 1; k < 3; ++k) {
        p.drawLine(QPointF(3 + k * 26.0 / 3, 3), QPointF(3 + k * 26.0 / 3, 29));
        p.drawLine(QPointF(3, 3 + k * 26.0 / 3), QPointF(29, 3 + k * 26.0 / 3));
    }
    p.setBrush(kRed);
    p.drawEllipse(QPointF(15, 17), 2.5, 2.5);
}

void paintVardel(QPainter& p) {
    p.setBrush(kSteel);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{8, 9}, {16, 24}, {24, 9}}));
}

// A double chevron in the model square, pointing right.
void paintExtension(QPainter& p) {
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{8, 8}, {16, 16}, {8, 24}}));
    p.drawPolyline(QPolygonF({{17, 8}, {25, 16}, {17, 24}}));
}

class PaintedIcon : public QIconEngine {
public:
    explicit PaintedIcon(QString key) : key_(std::move(key)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // save and restore undo the transform, pen and opacity, so the caller's painter is
        // unchanged afterwards.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // A 48 by 48 rect scales by 1.5, so the model centre (16, 16) lands at (24, 24) from the
        // rect's corner. A rect that is not square stretches the picture.
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);
        painter->setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
        // A disabled icon draws the same picture at 35% opacity.
        if (mode == QIcon::Disabled) painter->setOpacity(0.35);
        if (key_ == QLatin1String("Beam"))
            paintBeam(*painter);
        else if (key_ == QLatin1String("Section"))
            paintSection(*painter);
        else if (key_ == QLatin1String("Joint"))
            paintJoint(*painter);
        else if (key_ == QLatin1String("Anchor"))
            paintAnchor(*painter);
        else if (key_ == QLatin1String("Foundation"))
            paintFoundation(*painter);
        else if (key_ == QLatin1String("SingleBeam"))
            paintSingleBeam(*painter);
        else if (key_ == QLatin1String("Evaluation"))
            paintEvaluation(*painter);
        else if (key_ == QLatin1String("ExtensionH"))
            paintExtension(*painter);
        else if (key_ == QLatin1String("ExtensionV")) {
            // A point (x, y) ends at (32 - y, x). The tip (25, 16) moves to (16, 25), so the
            // chevrons point down and stay inside the square.
            painter->translate(32, 0);
            painter->rotate(90);
            paintExtension(*painter);
        } else
            paintVardel(*painter);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pm(size);
        // The transparent fill leaves the corners outside the pictogram see-through.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    // The key is all a copy needs, because every paint redraws from it.
    QIconEngine* clone() const override { return new PaintedIcon(key_); }

private:
    QString key_;
};

// Holds the painting until the icon is first asked for a picture, then
// answers as the plain icon of that picture.
class LazyIcon : public QIconEngine {
public:
    LazyIcon(QSize size, std::function<QPixmap()> paint) : size_(size), paint_(std::move(paint)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    // As a plain icon answers, without painting: the picture's size, shrunk
    // to fit when larger than asked.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize actual = size_;
        // For example, a 64 by 32 picture asked for at 32 by 32 reports 32 by 16.
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }
    // A copy carries the size, the paint function and, once painted, the finished icon.
    QIconEngine* clone() const override { return new LazyIcon(*this); }

private:
    QIcon& icon() {
        // If paint_ returns a null pixmap, icon_ stays null and the function is called again on
        // the next request.
        if (icon_.isNull()) icon_ = QIcon(paint_());
        return icon_;
    }
    QSize size_;
    std::function<QPixmap()> paint_;
    QIcon icon_;
};

}  // namespace

// actualSize and availableSizes report size before paint has run.
QIcon lazyIcon(QSize size, std::function<QPixmap()> paint) {
    return QIcon(new LazyIcon(size, std::move(paint)));
}

QIcon toolIcon(const QString& key) {
    return QIcon(new PaintedIcon(key));
}

QIcon extensionIcon(Qt::Orientation orientation) {
    // Both orientations use one drawing; ExtensionV is the horizontal chevrons turned a quarter
    // turn.
    return QIcon(new PaintedIcon(orientation == Qt::Horizontal ? QStringLiteral("ExtensionH")
                                                               : QStringLiteral("ExtensionV")));
}

}  // namespace vardel
