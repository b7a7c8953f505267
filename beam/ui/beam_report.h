// The beam's typeset report: laid out from the lines of its text report,
// with the window's plan-and-scheme drawing. The same file declares the tool
// to vardel-report.
#pragma once

#include "report/document.h"

#include <QStringList>

namespace vardel::beam {

report::Document reportDocument(const QStringList& lines);

}  // namespace vardel::beam
