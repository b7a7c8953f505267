// The splice joint's typeset report: laid out from the lines of its text
// report, with the window's bolt-layout drawing.
#pragma once

#include "report/document.h"

#include <QStringList>

namespace vardel::joint {

report::Document reportDocument(const QStringList& lines);

}  // namespace vardel::joint
