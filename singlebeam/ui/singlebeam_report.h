// The single-span beam's typeset report: the document of its calculation
// (common/calculation.h) with the window's diagram of the case computed. The
// same file declares the tool to vardel-report.
#pragma once

#include "common/calculation.h"
#include "report/document.h"
#include "singlebeam/engine/catalogue.h"

namespace vardel::singlebeam {

report::Document reportDocument(const calc::Calculation& c, const LoadCase& computed);

}  // namespace vardel::singlebeam
