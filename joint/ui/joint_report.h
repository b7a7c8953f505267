// The splice joint's typeset report: the document of the joint's calculation
// (joint/engine/documents.h) with the window's bolt-layout drawing.
#pragma once

#include "common/calculation.h"
#include "report/document.h"

namespace vardel::joint {

// `rows` is the bolt row count the check laid out, whose layout is drawn.
report::Document reportDocument(const calc::Calculation& calculation, int rows);

}  // namespace vardel::joint
