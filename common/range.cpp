#include "common/range.h"

#include <cmath>
#include <limits>

namespace vardel::num {

float single(double v) {
    constexpr double top = std::numeric_limits<float>::max();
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
    for (double v : inputs) {
        if (v == 0 || std::isnan(v)) continue;
        const double magnitude = std::log10(std::fabs(v));
        if (std::fabs(magnitude) > farthest) {
            farthest = std::fabs(magnitude);
            small = magnitude < 0;
        }
    }
    return small ? kTooSmallText : kTooLargeText;
}

}  // namespace vardel::num
