#include "section/ui/section_picture.h"

namespace vardel::section {

SectionPicture::SectionPicture(QWidget* parent) : DrawingView(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setPreferredSize({220, 220});
}

}  // namespace vardel::section
