// The range rule every engine follows: how a double goes to single
// precision, how a computation says that its arithmetic overflowed, how a
// verdict compares so that a value that is not finite never passes, and the
// refusal a window shows instead of such a result. Standard C++ only.
//
// An engine computes as its formulas say, then asks `overflowed` over every
// value it would show, report or compare; when the answer is yes it returns
// no verdict, only `outOfRangeText(inputs)`, and the window shows that text
// (stop icon) and keeps its last results. Verdicts are written as
// `passes = atMost(value, limit)`, never as `fails = value > limit`, which is
// false for NaN.
#pragma once

#include <initializer_list>
#include <limits>
#include <span>
#include <string>

namespace vardel::num {

// A double taken to single precision. Beyond the single range it becomes an
// infinity of its sign (a plain conversion would be undefined behaviour), so
// `overflowed` catches it; NaN stays NaN.
float single(double v);

// True when any of the values is an infinity or NaN: the arithmetic left the
// range of a double (or of a single, for a value that went through `single`).
bool overflowed(std::initializer_list<double> values);

// The comparisons of a verdict: true only when both sides are finite and the
// relation holds. NaN and the infinities fail every check.
bool atMost(double value, double limit);   // value <= limit
bool atLeast(double value, double limit);  // value >= limit

// The refusals. A typed value of absurd size is the only way a check
// overflows: a huge load or size ("too large") or a size so small that a
// division by it overflows, such as a denormal 1E-320 ("too small").
inline constexpr const char* kTooLargeText = "输入数值过大，无法验算！";
inline constexpr const char* kTooSmallText = "输入数值过小，无法验算！";
// An input that is no number at all ("nan" typed or read from a file).
inline constexpr const char* kNotANumberText = "输入数值无效，无法验算！";

// Which refusal fits a computation that overflowed over these inputs: an
// input that is no number is to blame first; else the input farthest from 1
// in orders of magnitude, and it is too small when that is below 1 (zeros do
// not count).
const char* outOfRangeText(std::initializer_list<double> inputs);

// The valid range of one input of a check. An input outside it (or not
// finite at all) makes the check meaningless, so the check refuses with a
// text naming the quantity and its range instead of computing. Each engine
// keeps one table of these over its inputs.
struct Bound {
    enum class Side { Open, Closed };  // whether the end itself is allowed
    const char* name;                  // the quantity as the user knows it: "抗滑移系数"
    const char* symbol;                // its symbol in the texts: "μ"
    double value;
    double low = 0;
    Side lowSide = Side::Open;  // by default a quantity must be above 0
    double high = std::numeric_limits<double>::infinity();
    Side highSide = Side::Closed;

    bool holds() const;
};

// The common bounds, so a table reads as a list of quantities.
Bound positive(const char* name, const char* symbol, double value);                          // > 0
Bound notNegative(const char* name, const char* symbol, double value);                       // >= 0
Bound between(const char* name, const char* symbol, double value, double low, double high);  // [low, high]
Bound finite(const char* name, const char* symbol, double value);                            // any number

// The refusal for the first input outside its range, as
// "抗滑移系数 μ 应满足 0.1 ≤ μ ≤ 0.7，无法验算！", or empty when every input
// lies in its range. The value itself is never printed: it may be no number.
std::string outsideRange(std::initializer_list<Bound> bounds);
std::string outsideRange(std::span<const Bound> bounds);

// The refusal for the first input that is no finite number at all, or empty.
// A record keeps any finite value, to be mended later, but never one of these.
std::string notFinite(std::span<const Bound> bounds);

}  // namespace vardel::num
