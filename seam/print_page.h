// Putting a window on paper. The window is rendered into the printer's own
// painter, so its text and the QPainter drawings stay text and vectors at
// the printer's resolution (a stretched screen image would print at screen
// resolution with soft edges). What belongs to editing, not to the page - a
// text cursor or a selection highlight - is left out.
#pragma once

class QPagedPaintDevice;
class QWidget;

namespace vardel {

// Renders `window` on one page of `device`, scaled to fit the printable area
// with its proportions kept, centred horizontally at the top. Returns false
// when the device could not be painted on.
bool printWidgetPage(QWidget* window, QPagedPaintDevice& device);

}  // namespace vardel
