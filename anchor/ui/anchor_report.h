// The anchor tool's typeset report: the document of the check's
// calculation, with the window's column-base drawing. The same file declares
// the tool to vardel-report.
#pragma once

#include "common/calculation.h"
#include "report/document.h"

namespace vardel::anchor {

// `boltsPerSide` is the count the bolt check took, which the drawing shows.
report::Document reportDocument(const calc::Calculation& calculation, int boltsPerSide);

}  // namespace vardel::anchor
