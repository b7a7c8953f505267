// A picture box of the section window: a drawing view (shell/drawing_view.h)
// in a sunken frame, showing one section sketch (see drawing.h).
#pragma once

#include "section/ui/drawing.h"
#include "shell/drawing_view.h"

namespace vardel::section {

class SectionPicture : public DrawingView {
    Q_OBJECT
public:
    explicit SectionPicture(QWidget* parent = nullptr);
};

}  // namespace vardel::section
