// A typeset calculation report: the same content as a tool's text report,
// arranged as the document a design office files and hands to the checker
// (title block, standards, drawing, inputs, calculation, conclusions).
//
// A document is built from the lines of the text report, never from a
// second calculation: the helpers below cut a report line into its caption,
// symbol or formula, value and unit, and a verdict line into its computed
// value, its limit and its mark.
#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QRectF;

namespace vardel::report {

// One row of the inputs or of the calculation. A group row carries only its
// caption and heads the rows that follow it.
struct Row {
    QString label;    // what it is, "梁长"
    QString formula;  // symbol of an input ("L") or formula of a step ("qk=g+q")
    QString value;    // the number text as the text report prints it
    QString unit;     // as the text report prints it
    bool group = false;
    bool note = false;  // an explanation of symbols, across the whole row
    // A row made from an engine's calculation (see common/calculation.h):
    // `symbol`, `formula`, `substituted` and `unit` are math markup
    // ("M_{max}", "q_{d} l^{2} / 8"), `formula` the formula in symbols only.
    bool math = false;
    QString symbol;
    QString substituted;
};

// One check: the computed value against its limit, with the verdict.
struct Check {
    QString label;  // "弯曲正应力 σ"
    QString value;  // "201.01N/mm2"
    QString limit;  // "抗弯设计值 σk : 215N/mm2"
    bool pass = false;
    // A check made from an engine's calculation: the symbol, the limit's
    // name and the unit are math markup; `value` and `limit` bare numbers.
    bool math = false;
    QString symbol;
    QString limitName;
    QString unit;
    QString ratio;  // 应力比, "0.935"; empty when none applies
    bool atMost = true;
};

// The tool's drawing, painted by the window's own painter into `target`.
struct Picture {
    QSizeF size;  // the drawing's natural size; only its aspect counts
    std::function<void(QPainter& painter, const QRectF& target)> paint;
    QString caption;
};

struct Document {
    QString title;          // "简支梁设计计算书"
    QString tool;           // "简支梁设计", in every page header
    QString project;        // 工程名称 (may be empty: filled in by hand)
    QString memberCaption;  // "构件编号", "锚栓编号"
    QString member;
    QString dateTime;   // the text report's date and time, "2026年12月14日 09:05"
    QStringList basis;  // the standards the check follows, full titles
    QList<Picture> pictures;
    QList<Row> inputs;
    QList<Row> steps;
    QList<Check> checks;
    QString conclusion;  // the text report's overall verdict line
    bool passed = false;
};

// "弯矩          M： 50   KN.M" -> {弯矩, M, 50, KN.M}; "梁上荷载标准值： qk=g+q= 5   KN/M2"
// -> {梁上荷载标准值, qk=g+q, 5, KN/M2}; a line without a full-width or plain
// colon takes its caption from its leading Chinese text
// ("压应力分布长度e=σmax/(σmax+|σmin|)*L= 430.63   mm").
Row parseRow(const QString& line);

// "弯曲正应力    σ=  201.01N/mm2 <  抗弯设计值 σk : 215N/mm2 ok! " ->
// {弯曲正应力 σ, 201.01N/mm2, 抗弯设计值 σk : 215N/mm2, pass}; the value
// follows the last "=" before the comparison, or else its last colon. The
// mark at the end ("ok!", "Ok!", "OK！", "false!", "False！") gives the verdict; a line
// without a comparison is kept whole as the label, and fails when it has
// no passing mark.
Check parseCheck(const QString& line);

// A caption of the text report heading the rows after it, without its
// numbering and colon: "一、简支梁几何条件：" gives the group row "简支梁几何条件".
Row groupRow(const QString& caption);

// The group row of line `heading` followed by the rows of lines `from` to
// `to` (inclusive) of a text report.
QList<Row> groupedRows(const QStringList& lines, int heading, int from, int to);

// Line i of a text report, empty when the report is shorter.
QString lineAt(const QStringList& lines, int i);

// Takes the date and time the text report prints ("2026/12/13 9:05:07")
// from the end of `text`; empty when it ends otherwise.
QString takeDateTime(QString& text);

// The verdict words of the conclusions, readable in black and white.
QString verdictWord(bool pass);

}  // namespace vardel::report
