// The one way a tool's text report becomes the typeset document. A tool
// names only what is its own (titles, the caption of its member on the title
// line, the standards it applies, its passing verdict, its drawing); the
// title block, the conclusion and the walk through the numbered parts of the
// report are common to every tool.
#pragma once

#include "report/document.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vardel::report {

struct ReportKind {
    QString title;          // "简支梁设计计算书"
    QString tool;           // "简支梁设计", in every page header
    QString memberCaption;  // the member's caption on the title line, "梁编号"
    QStringList basis;      // the standards the check follows, full titles
    QString passText;       // the overall verdict of a passing check, "验算通过！"
};

// The text report's title line (line 2 from 0) holds the project after
// "工程名称：", the member after its caption, and the date and time at its end.
inline constexpr int kTitleLine = 2;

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

// A document begun from a text report: titles and standards of the kind,
// project, member and date and time from the title line, and the conclusion
// from the last line before the dashed footer (passed when its last word is
// the kind's passing verdict).
Document beginDocument(const ReportKind& kind, const QStringList& lines);

// The line of the conclusion: the last one before the trailing blank lines
// and the dashed footer.
int conclusionLine(const QStringList& lines);

// How the body of a report (the lines between the title line and the
// conclusion) is read.
struct BodyReading {
    // Whether a numbered heading ("五、强度及刚度验算结果") opens a part of
    // the calculation rather than of the inputs.
    std::function<bool(const QString& heading)> calculation;
    // The rows of any other line, in the inputs or in the calculation.
    std::function<QList<Row>(const QString& line, bool calculation)> rows;
};

// Walks the body: a numbered heading gives a group row of the inputs or of
// the calculation (and a row of its own value when text follows its colon),
// a line ending in a verdict mark ("ok!", "False！") a check, any other
// non-blank line the rows `reading` makes of it.
void readBody(const QStringList& lines, Document& d, const BodyReading& reading);

// The first row of `rows` captioned `label`, or nullptr.
const Row* findRow(const QList<Row>& rows, const QString& label);

}  // namespace vardel::report
