// Shows the column-base drawing (column_base_drawing.h) for a bolt count.
#pragma once

#include "shell/drawing_view.h"

namespace vardel::anchor {

class ColumnBasePicture : public DrawingView {
    Q_OBJECT
public:
    explicit ColumnBasePicture(QWidget* parent = nullptr);

    // Shows the drawing for that many bolts a side (2, 3 or 4).
    void setBoltsPerSide(int n);
    int boltsPerSide() const { return bolts_; }

private:
    int bolts_ = 2;
};

}  // namespace vardel::anchor
