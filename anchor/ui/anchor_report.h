// The anchor tool's typeset report: laid out from the lines of its text
// report, with the window's column-base drawing. The same file declares the
// tool to vardel-report.
#pragma once

#include "report/document.h"

#include <QStringList>

namespace vardel::anchor {

report::Document reportDocument(const QStringList& lines);

}  // namespace vardel::anchor
