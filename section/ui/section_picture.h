// A picture box that paints a section drawing (see drawing.h) scaled to fit,
// with the symbols written at a fixed, readable size. Its dynamic property
// "picture" holds the drawing's stable name, and a click on it is reported.
#pragma once

#include "section/ui/drawing.h"

#include <QFrame>

namespace vardel::section {

class SectionPicture : public QFrame {
    Q_OBJECT
public:
    explicit SectionPicture(QWidget* parent = nullptr);

    void setDrawing(const Drawing& drawing);
    const Drawing& drawing() const { return drawing_; }

    QSize sizeHint() const override { return {220, 220}; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Drawing drawing_;
};

}  // namespace vardel::section
