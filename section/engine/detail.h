// Helpers shared by the section computations (not part of the API).
#pragma once

#include "section/engine/section.h"

#include "common/range.h"

#include <cmath>
#include <functional>
#include <string>

namespace vardel::section::detail {

// Messages for inputs that lie outside a computation.
inline constexpr const char* kNegativeSize = "截面尺寸不能为负数，请检查输入。";
inline constexpr const char* kNegativeRoot = "截面尺寸不合理，惯性矩为负值，无法求回转半径，请检查输入。";

// Powers as the formulas write them (x², x³, x⁴): one correctly rounded pow,
// not a chain of products, so the digits do not depend on how a product is
// grouped.
inline double sq(double x) {
    return std::pow(x, 2);
}
inline double cu(double x) {
    return std::pow(x, 3);
}
inline double p4(double x) {
    return std::pow(x, 4);
}

// Marks a result as failed: values back to zero, every text empty, message
// set.
template <class Result>
Result failed(const char* message) {
    Result r;
    r.ok = false;
    r.message = message;
    return r;
}

// The same for sizes the arithmetic cannot take: the range rule's refusal.
template <class Result>
Result outOfRange(const char* message) {
    Result r = failed<Result>(message);
    r.outOfRange = true;
    return r;
}

// The last net under every result: whatever slips past the overflow checks
// of a computation (a finite value whose cut or rounding overflows) must not
// reach a label as "Infinity" or "NaN"; the result is refused instead, with
// the range rule's refusal (num::outOfRangeText) as the other checks do.
template <class Result>
Result checked(Result r) {
    for (const std::string* text : r.texts.all())
        if (text->find("Infinity") != std::string::npos || text->find("NaN") != std::string::npos)
            return outOfRange<Result>(num::kTooLargeText);
    return r;
}

// The texts of the C and Z pages from a result, typed or stored: the four
// dimensions in signed number text as held, every other value through
// `value` (cut for a typed section, as stored for a table row), and the one
// single-precision value of the Z through `single`.
using Format = std::function<std::string(double)>;
using FormatSingle = std::function<std::string(float)>;
ColdCTexts coldCTexts(const ColdCResult& r, const Format& value);
ColdZTexts coldZTexts(const ColdZResult& r, const Format& value, const FormatSingle& single);

}  // namespace vardel::section::detail
