// A check's calculation as the engine hands it to its two views: the text
// report (the fixed-column GBK file) and the typeset report (PDF,
// OpenDocument). The engine fills it once, from the values it computed
// with; each view only arranges it, and neither computes or parses anything.
//
// Math texts (symbols, formulas, units) use a small markup that the typeset
// view sets as a reader writes it: "_{...}" a subscript, "^{...}" a
// superscript, everything else as it stands (Greek letters, ×, ·, ≤, ≥, √,
// parentheses, fractions written with "/"):
//     symbol       "M_{max}"
//     formula      "q_{d} l^{2} / 8"
//     substituted  "19.20 × 6.00^{2} / 8"
//     unit         "kN·m"
// `plainMath()` drops the markup ("M_{max}" -> "Mmax", "l^{2}" -> "l2") for
// a reader of plain text. Units take one spelling each: kN, kN/m, kN·m,
// kN/m^{2}, N/mm^{2}, mm, m, mm^{2}, cm^{2}, cm^{3}, cm^{4}, kg/m.
//
// Each item also carries `line`: the text report's line of it, in that
// file's own notation and columns, so the text report is these items in
// order with its fixed frame around them. Standard C++ only; texts UTF-8.
#pragma once

#include "common/number.h"

#include <string>
#include <vector>

namespace vardel::calc {

// An input: "梁长", "L", "6", "m".
struct Input {
    std::string name;
    std::string symbol;  // markup; empty for a choice ("材性")
    std::string value;   // the number text (or the choice) as the reports show it
    std::string unit;    // markup
    std::string line;    // the text report's line, empty when it prints none
};

struct InputGroup {
    std::string caption;  // "简支梁几何条件", without numbering or colon
    std::vector<Input> inputs;
    std::string line;  // the text report's heading line of the group
};

// One step of the calculation: what is computed, its symbol, the formula
// in symbols, the same formula with the values substituted, the result and
// its unit. A step read from a table or typed by the user has no formula.
// A note explains symbols or a choice across the whole row.
struct Step {
    std::string name;         // "跨中弯矩"
    std::string symbol;       // "M_{max}"
    std::string formula;      // "(q_{dl} + γ_{G} g_{s}) L^{2} / 8", empty for none
    std::string substituted;  // "(19.2 + 1.2 × 0.287) × 6^{2} / 8", empty for none
    std::string value;        // "88.12"
    std::string unit;         // "kN·m"
    bool note = false;        // a line of explanation: only `name` is shown
    std::string line;         // the text report's line, empty when it prints none
};

struct StepGroup {
    std::string caption;
    std::vector<Step> steps;
    std::string line;  // the text report's heading line, empty when it prints none
};

// One check: the computed value against its limit, the ratio of the two
// (应力比, computed value over limit for an upper limit, limit over
// computed value for a lower one; empty when no ratio means anything) and
// the verdict.
struct Check {
    std::string name;       // "弯曲正应力"
    std::string symbol;     // "σ"
    std::string value;      // "201.01"
    std::string limitName;  // "抗弯强度设计值 f"
    std::string limit;      // "215"
    std::string unit;       // "N/mm^{2}", of both value and limit
    bool atMost = true;     // the value may not exceed the limit (else: not fall below it)
    std::string ratio;      // "0.935"
    bool pass = false;
    std::string line;  // the text report's line, empty when it prints none
};

struct Calculation {
    std::string title;          // "简支梁设计计算书"
    std::string tool;           // "简支梁设计"
    std::string project;        // 工程名称, empty when the tool or the user names none
    std::string memberCaption;  // "简支梁名称", "节点编号", "锚栓编号"
    std::string member;
    std::string dateTime;            // as the text report prints it
    std::vector<std::string> basis;  // the standards the check follows, full titles
    std::vector<InputGroup> inputs;
    std::vector<StepGroup> steps;
    std::vector<Check> checks;
    bool passed = false;
    std::string conclusion;  // the overall verdict, "验算通过！"
};

// A step of the calculation; `line` empty for a step only the typeset view
// shows.
Step step(std::string name, std::string symbol, std::string formula, std::string substituted,
          std::string value, std::string unit, std::string line = {});

// A value put into a substituted formula, with the digits the check computed
// with (7 for a single-precision value); a negative one in parentheses, so
// that it never follows an operator bare.
template <typename T>
std::string operand(T v) {
    const std::string text = num::plain(v);
    return v < 0 ? "(" + text + ")" : text;
}

// "M_{max}" -> "Mmax": the markup dropped.
std::string plainMath(const std::string& markup);

// The ratio text of a check: |value| / |limit| for an upper limit,
// |limit| / |value| for a lower one, with three decimals ("0.935"); empty
// when the divisor is zero or either is not a finite number.
std::string ratioText(double value, double limit, bool atMost = true);

}  // namespace vardel::calc
