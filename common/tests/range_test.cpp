#include "common/range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vardel::num;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");
}  // namespace

// Beyond the single range a value becomes an infinity of its sign, which
// the overflow test then sees; the largest single itself stays finite.
TEST(Range, SinglePrecisionSaturatesToInfinity) {
    const double fmax = std::numeric_limits<float>::max();
    EXPECT_EQ(single(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(single(-1e39), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(single(fmax), std::numeric_limits<float>::max());
    EXPECT_EQ(single(8.2), 8.2f);
    EXPECT_TRUE(std::isnan(single(kNaN)));
    EXPECT_TRUE(overflowed({1.0, single(1e39)}));
    EXPECT_FALSE(overflowed({1.0, single(fmax), 1e308, -1e-320}));
    EXPECT_TRUE(overflowed({kNaN}));
}

// A verdict passes only on finite values: every comparison with NaN or an
// infinity fails, whichever side it stands on.
TEST(Range, VerdictsFailOnValuesThatAreNotFinite) {
    struct Case {
        double value, limit;
        bool atMost, atLeast;
    } cases[] = {
        {1, 2, true, false},     {2, 2, true, true},         {3, 2, false, true},
        {kNaN, 2, false, false}, {-kInf, 2, false, false},   {kInf, 2, false, false},
        {1, kInf, false, false}, {kInf, kInf, false, false}, {1, kNaN, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(atMost(c.value, c.limit), c.atMost) << c.value << " vs " << c.limit;
        EXPECT_EQ(atLeast(c.value, c.limit), c.atLeast) << c.value << " vs " << c.limit;
    }
}

// The refusal blames the input farthest from 1 in orders of magnitude.
TEST(Range, RefusalNamesTheExtremeInput) {
    EXPECT_STREQ(outOfRangeText({700, 1e39, 0}), kTooLargeText);
    EXPECT_STREQ(outOfRangeText({700, -1e308}), kTooLargeText);
    EXPECT_STREQ(outOfRangeText({700, 1e-320, 0}), kTooSmallText);
    EXPECT_STREQ(outOfRangeText({1e290, 1e-20}), kTooLargeText);
    EXPECT_STREQ(outOfRangeText({1e-300, 1e200}), kTooSmallText);
    EXPECT_STREQ(outOfRangeText({0, 0}), kTooLargeText);
}
