// Paints the column-base drawing scaled to fit the widget.
#pragma once

#include "anchor/ui/column_base_drawing.h"

#include <QWidget>

namespace vardel::anchor {

class ColumnBasePicture : public QWidget {
    Q_OBJECT
public:
    explicit ColumnBasePicture(QWidget* parent = nullptr);

    // Shows the drawing for that many bolts a side (2, 3 or 4).
    void setBoltsPerSide(int n);
    int boltsPerSide() const { return bolts_; }

    QSize sizeHint() const override { return {300, 390}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int bolts_ = 2;
    ColumnBaseDrawing drawing_;
};

}  // namespace vardel::anchor
