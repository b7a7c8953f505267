// Builds the result rows (caption, value label, unit) of Section_Main's pages
// into the grids of their frames.
#pragma once

class QWidget;

namespace vardel::section {

void buildResultRows(QWidget* window);

}  // namespace vardel::section
