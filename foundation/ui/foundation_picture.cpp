#include "foundation/ui/foundation_picture.h"

#include "foundation/ui/foundation_drawing.h"

namespace vardel::foundation {

FoundationPicture::FoundationPicture(QWidget* parent) : DrawingView(parent) {
    setPreferredSize({300, 500});
    setDrawing(foundationDrawing());
}

}  // namespace vardel::foundation
