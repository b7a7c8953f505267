// A typeset calculation report: the same calculation as a tool's text
// report, arranged as the document a design office files and hands to the
// checker (title block, standards, drawing, inputs, calculation,
// conclusions). It is made from the engine's calculation
// (report/calculation.h), never from the text report's lines.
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

// A group row heading the rows after it: "一、简支梁几何条件：" gives the
// group row "简支梁几何条件" (numbering and colon dropped).
Row groupRow(const QString& caption);

// The verdict words of the conclusions, readable in black and white.
QString verdictWord(bool pass);

}  // namespace vardel::report
