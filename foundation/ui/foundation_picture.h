// The pad foundation schematic (foundation_drawing.h) in a drawing view.
#pragma once

#include "shell/drawing_view.h"

namespace vardel::foundation {

class FoundationPicture : public DrawingView {
    Q_OBJECT
public:
    explicit FoundationPicture(QWidget* parent = nullptr);
};

}  // namespace vardel::foundation
