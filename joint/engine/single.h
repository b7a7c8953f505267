// Going to single precision inside the joint engine.
#pragma once

#include <limits>

namespace vardel::joint {

// A double taken to single precision; beyond the single range it becomes an
// infinity of the same sign (never an undefined conversion), which the check
// then refuses.
inline float toSingle(double v) {
    constexpr double top = std::numeric_limits<float>::max();
    if (v > top) return std::numeric_limits<float>::infinity();
    if (v < -top) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

}  // namespace vardel::joint
