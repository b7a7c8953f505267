#include "anchor/ui/column_base_picture.h"

#include "anchor/ui/column_base_drawing.h"

namespace vardel::anchor {

ColumnBasePicture::ColumnBasePicture(QWidget* parent) : DrawingView(parent) {
    setPreferredSize({300, 390});
    setBoltsPerSide(2);
}

void ColumnBasePicture::setBoltsPerSide(int n) {
    bolts_ = n;
    setDrawing(columnBaseDrawing(n).drawing);
}

}  // namespace vardel::anchor
