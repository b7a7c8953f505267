// The widget every tool shows its drawings in: it paints a drawing (see
// drawing/drawing.h) with the one painter, fitted to its contents. Its
// dynamic property "picture" holds the drawing's stable name, and a click on
// it is reported.
#pragma once

#include "drawing/drawing.h"

#include <QFrame>

namespace vardel {

class DrawingView : public QFrame {
    Q_OBJECT
public:
    explicit DrawingView(QWidget* parent = nullptr);

    void setDrawing(const drawing::Drawing& d);
    const drawing::Drawing& drawing() const { return drawing_; }

    // The size a form gives the view when nothing else decides.
    void setPreferredSize(QSize s);
    QSize sizeHint() const override { return preferred_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    drawing::Drawing drawing_;
    QSize preferred_{300, 260};
};

}  // namespace vardel
