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
    // A number beyond the range read as an infinity is too large; a text
    // that was no number is named as such, whatever else is extreme.
    EXPECT_STREQ(outOfRangeText({700, -kInf}), kTooLargeText);
    EXPECT_STREQ(outOfRangeText({1e-320, kNaN, 1e300}), kNotANumberText);
}

// An input table refuses the first quantity outside its range, names it with
// its range, and lets the ends through exactly as each bound says. A value
// that is no number or infinite lies outside every range.
TEST(Range, InputTableRefusesTheFirstQuantityOutside) {
    struct Case {
        const char* what;
        Bound bound;
        const char* refusal;  // empty: the input is accepted
    } cases[] = {
        {"a positive size", positive("螺栓直径", "db", 20), ""},
        {"zero is not positive", positive("螺栓直径", "db", 0), "螺栓直径 db 应满足 db > 0，无法验算！"},
        {"a negative size", positive("螺栓直径", "db", -5), "螺栓直径 db 应满足 db > 0，无法验算！"},
        {"zero may be allowed", notNegative("剪力", "V", 0), ""},
        {"below zero", notNegative("剪力", "V", -1e-9), "剪力 V 应满足 V ≥ 0，无法验算！"},
        {"the low end held", between("抗滑移系数", "μ", 0.1, 0.1, 0.7), ""},
        {"the high end held", between("抗滑移系数", "μ", 0.7, 0.1, 0.7), ""},
        {"beyond the high end", between("抗滑移系数", "μ", 1e19, 0.1, 0.7),
         "抗滑移系数 μ 应满足 0.1 ≤ μ ≤ 0.7，无法验算！"},
        {"an open high end", Bound{"挠度限值", "[v]", 400, 0, Bound::Side::Open, 400, Bound::Side::Open},
         "挠度限值 [v] 应满足 0 < [v] < 400，无法验算！"},
        {"only a high end", Bound{"系数", "k", 3, -kInf, Bound::Side::Closed, 2},
         "系数 k 应满足 k ≤ 2，无法验算！"},
        {"NaN", positive("跨度", "l", kNaN), "跨度 l 应满足 l > 0，无法验算！"},
        {"infinity", positive("跨度", "l", kInf), "跨度 l 应满足 l > 0，无法验算！"},
        {"minus infinity", between("系数", "k", -kInf, 0, 1), "系数 k 应满足 0 ≤ k ≤ 1，无法验算！"},
        {"any number", finite("插入值", "x", -1e308), ""},
        {"no number", finite("插入值", "x", kNaN), "插入值 x 应为有效的数值，无法验算！"},
    };
    for (const Case& c : cases) EXPECT_EQ(outsideRange({c.bound}), c.refusal) << c.what;
    // The first failing entry of the table is the one named.
    EXPECT_EQ(outsideRange(
                  {positive("跨度", "l", 6), positive("截面高度", "h", -1), positive("螺栓直径", "db", -1)}),
              "截面高度 h 应满足 h > 0，无法验算！");
    EXPECT_EQ(outsideRange({}), "");
}
