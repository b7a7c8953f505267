// The beam's typeset report: the document of the check's calculation, with
// the window's plan-and-scheme drawing. The same file declares the tool to
// vardel-report.
#pragma once

#include "common/calculation.h"
#include "report/document.h"

namespace vardel::beam {

report::Document reportDocument(const calc::Calculation& calculation);

}  // namespace vardel::beam
