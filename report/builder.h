// What every typeset report and the calculation book print alike: the date
// and time written out, and a name cut to what a title block can hold.
#pragma once

#include "report/document.h"

#include <QString>

namespace vardel::report {

// The date and time as the text report prints them ("2026/12/14 0:38:17")
// written out as a calculation report dates itself ("2026年12月14日 00:38");
// any other text as it is.
QString dateTimeWords(const QString& printed);

// A project or member name as the title block prints it. A real name takes a
// line or two, but a record may hold up to a megabyte in one: printed whole
// that is hundreds of pages of title block, which help no reader and take
// seconds to set. Past kLongestName characters the name is cut, visibly,
// with its length ("……（名称共 524000 字，以下从略）"); the text report and
// the record keep it whole.
inline constexpr qsizetype kLongestName = 1000;
QString titleBlockName(const QString& name);

}  // namespace vardel::report
