/*
 * Carries out the range rule: single-precision conversion, overflow detection, verdict comparisons
 * in which a non-finite side fails, the choice of refusal text, and input bounds. Bound::holds
 * judges one input; outsideRange walks a table in order and words the first failure with plain(),
 * and notFinite reuses it for a value that is not finite.
 */
#include "common/range.h"

#include "common/number.h"

#include <cmath>
#include <limits>

namespace vardel::num {

float single(double v) {
    constexpr double top = std::numeric_limits<float>::max();
    // The test is made in double before the cast, because converting a value beyond the float
    // range is undefined; NaN fails both tests and is cast as it is.
    if (v > top) return std::numeric_limits<float>::infinity();
    if (v < -top) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);  // NaN and the values in range
}

bool overflowed(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return true;
    return false;
}

bool atMost(double value, double limit) {
    return std::isfinite(value) && std::isfinite(limit) && value <= limit;
}

bool atLeast(double value, double limit) {
    return std::isfinite(value) && std::isfinite(limit) && value >= limit;
}

const char* outOfRangeText(std::initializer_list<double> inputs) {
    double farthest = 0;  // |log10 |v|| of the input farthest from 1
    bool small = false;
    // A NaN anywhere decides the text before any magnitude is weighed.
    for (double v : inputs)
        if (std::isnan(v)) return kNotANumberText;
    for (double v : inputs) {
        // For inputs 1E-320 and 5000 the magnitudes are about −320 and 3.7, so the first is
        // farthest and the text is too small.
        if (v == 0) continue;
        const double magnitude = std::log10(std::fabs(v));
        if (std::fabs(magnitude) > farthest) {
            farthest = std::fabs(magnitude);
            small = magnitude < 0;
        }
    }
    // With every input zero, or no inputs at all, farthest stays 0 and small stays false, which
    // gives the too-large text.
    return small ? kTooSmallText : kTooLargeText;
}

bool Bound::holds() const {
    if (!std::isfinite(value)) return false;
    // An Open side excludes the end itself, so positive() refuses exactly 0.
    const bool aboveLow = lowSide == Side::Open ? value > low : value >= low;
    const bool belowHigh = highSide == Side::Open ? value < high : value <= high;
    return aboveLow && belowHigh;
}

Bound positive(const char* name, const char* symbol, double value) {
    return Bound{name, symbol, value};
}

Bound notNegative(const char* name, const char* symbol, double value) {
    return Bound{name, symbol, value, 0, Bound::Side::Closed};
}

Bound between(const char* name, const char* symbol, double value, double low, double high) {
    return Bound{name, symbol, value, low, Bound::Side::Closed, high, Bound::Side::Closed};
}

Bound finite(const char* name, const char* symbol, double value) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    return Bound{name, symbol, value, -inf, Bound::Side::Closed, inf, Bound::Side::Closed};
}

std::string outsideRange(std::span<const Bound> bounds) {
    for (const Bound& b : bounds) {
        if (b.holds()) continue;
        const std::string sym = b.symbol;
        // An infinite end is left out of the rule text: notNegative prints "μ ≥ 0" alone, and
        // finite() has neither end and gets the valid-number text.
        const bool hasLow = std::isfinite(b.low), hasHigh = std::isfinite(b.high);
        const char* lowSign = b.lowSide == Bound::Side::Open ? " < " : " ≤ ";
        const char* highSign = b.highSide == Bound::Side::Open ? " < " : " ≤ ";
        if (!hasLow && !hasHigh) return std::string(b.name) + " " + sym + " 应为有效的数值，无法验算！";
        std::string rule;
        if (hasLow && hasHigh)
            rule = plain(b.low) + lowSign + sym + highSign + plain(b.high);
        else if (hasLow)
            rule = sym + (b.lowSide == Bound::Side::Open ? " > " : " ≥ ") + plain(b.low);
        else
            rule = sym + highSign + plain(b.high);
        return std::string(b.name) + " " + sym + " 应满足 " + rule + "，无法验算！";
    }
    return {};
}

std::string outsideRange(std::initializer_list<Bound> bounds) {
    return outsideRange(std::span<const Bound>(bounds.begin(), bounds.size()));
}

std::string notFinite(std::span<const Bound> bounds) {
    for (const Bound& b : bounds)
        if (!std::isfinite(b.value)) return outsideRange({b});
    return {};
}

}  // namespace vardel::num
