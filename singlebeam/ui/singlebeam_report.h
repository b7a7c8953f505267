// The single-span beam's typeset report: laid out from the lines of its text
// report, with the window's diagram of the load case. The same file declares
// the tool to vardel-report.
#pragma once

#include "report/document.h"

#include <QStringList>

namespace vardel::singlebeam {

report::Document reportDocument(const QStringList& lines);

}  // namespace vardel::singlebeam
