#include "interpolation/engine/interpolation.h"
#include "common/range.h"
#include "interpolation/engine/state.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vardel::interpolation;

namespace {

struct OneWayCase {
    const char* name;
    OneWayInputs in;
    OneWayResult::Outcome outcome;
    double y;
};

// Straight line through (10, 100) and (20, 200); the ends are inside, the
// order of the two rows does not matter, and equal x values leave no interval.
TEST(OneWay, TableOfCases) {
    using O = OneWayResult::Outcome;
    const OneWayCase cases[] = {
        {"middle", {10, 100, 20, 200, 12.5}, O::Value, 125},
        {"at x1 gives y1", {10, 100, 20, 200, 10}, O::Value, 100},
        {"at x2 gives y2", {10, 100, 20, 200, 20}, O::Value, 200},
        {"descending rows", {20, 200, 10, 100, 12.5}, O::Value, 125},
        {"falling values", {0, 5, 4, -3, 1}, O::Value, 3},
        {"all empty", {0, 0, 0, 0, 0}, O::NoRange, 0},
        // Equal x values are refused even when x equals them.
        {"x1 = x2 = x", {5, 1, 5, 2, 5}, O::NoRange, 0},
        {"above the range", {10, 100, 20, 200, 20.5}, O::Outside, 0},
        {"below a descending range", {20, 200, 10, 100, 9.99}, O::Outside, 0},
        // A text beyond the range or "nan" reads as no finite number: refused
        // as such, not told as a value outside the interval.
        {"x typed as 1e400", {10, 100, 20, 200, INFINITY}, O::OutOfRange, 0},
        {"y2 typed as nan", {10, 100, 20, NAN, 12.5}, O::OutOfRange, 0},
        {"x1 typed as -1e400", {-INFINITY, 100, 20, 200, 12.5}, O::OutOfRange, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OneWayResult r = interpolateOneWay(c.in);
        EXPECT_EQ(r.outcome, c.outcome);
        if (c.outcome == O::Value) {
            EXPECT_DOUBLE_EQ(r.y, c.y);
            EXPECT_TRUE(r.message.empty());
        }
    }
}

TEST(OneWay, MessagesName) {
    EXPECT_EQ(interpolateOneWay({}).message, "请输入数据");
    EXPECT_EQ(interpolateOneWay({1, 1, 2, 2, 3}).message, "插入数值未介于两原值之间");
}

// The result is neither cut nor rounded: a third stays a full double.
TEST(OneWay, ResultIsNotRounded) {
    EXPECT_DOUBLE_EQ(interpolateOneWay({0, 0, 3, 1, 1}).y, 1.0 / 3.0);
}

struct TwoWayCase {
    const char* name;
    TwoWayInputs in;
    TwoWayValues want;
};

TwoWayInputs tableOf(double a1, double a2, double b1, double b2, double v11, double v21, double v12,
                     float v22, double ai, double bj) {
    return {a1, a2, b1, b2, v11, v21, v12, v22, ai, bj};
}

TEST(TwoWay, ValuesAtTheInsertedPoint) {
    const TwoWayCase cases[] = {
        // The plane through the four corners: halfway in A and in B.
        {"worked example", tableOf(10, 20, 1, 2, 100, 200, 300, 400, 15, 1.5), {150, 200, 350, 300, 250}},
        // The same table with both entries written from the larger end.
        {"descending entries", tableOf(20, 10, 2, 1, 400, 300, 200, 100, 15, 1.5), {350, 300, 150, 200, 250}},
        // Inserted values on the ends of the ranges are inside.
        {"at A1 and B1", tableOf(10, 20, 1, 2, 100, 200, 300, 400, 10, 1), {100, 100, 300, 200, 100}},
        {"at A2 and B2", tableOf(10, 20, 1, 2, 100, 200, 300, 400, 20, 2), {200, 300, 400, 400, 400}},
        // Each result is rounded at 2 decimals: 12.346 up, 12.344 down.
        {"rounding 12.346 and 12.344",
         tableOf(0, 1, 0, 1, 12.346, 12.346, 12.344, 12.344f, 0, 0),
         {12.35, 12.35, 12.34f, 12.35, 12.35}},
        // Half a unit is added and the result cut toward zero, so a negative
        // value moves up: -12.346 + 0.005 = -12.341 cuts to -12.34.
        {"negative values cut toward zero",
         tableOf(0, 1, 0, 1, -12.346, -12.346, 0, 0, 0, 0),
         {-12.34, -12.34, 0, -12.34, -12.34}},
        // Vij comes from the unrounded Vi1 (0) and Vi2 (0.0144): 0.4 of the way
        // is 0.00576, which rounds to 0.01; from the rounded 0 and 0.01 it
        // would be 0.004 and round to 0.
        {"Vij from unrounded values",
         tableOf(0, 1, 0, 1, 0, 0, 0, 0.0144f, 1, 0.4),
         {0, 0, 0.01f, 0.01, 0.01}},
        // 16777217 does not fit a single: V22 holds 16777216, and Vi2 and V2j
        // (which use it) show that, while V12 keeps its last unit in V1j.
        {"V22 in single precision",
         tableOf(0, 1, 0, 1, 0, 0, 16777217, 16777217.0f, 1, 1),
         {0, 16777217, 16777216, 16777216, 16777216}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TwoWayResult r = interpolateTwoWay(c.in);
        ASSERT_EQ(r.outcome, TwoWayResult::Outcome::Values);
        EXPECT_EQ(r.focus, TwoWayResult::Focus::None);
        EXPECT_DOUBLE_EQ(r.values.Vi1, c.want.Vi1);
        EXPECT_DOUBLE_EQ(r.values.V1j, c.want.V1j);
        EXPECT_FLOAT_EQ(r.values.Vi2, c.want.Vi2);
        EXPECT_DOUBLE_EQ(r.values.V2j, c.want.V2j);
        EXPECT_DOUBLE_EQ(r.values.Vij, c.want.Vij);
        EXPECT_EQ(r.heldA2, c.in.A2);
        EXPECT_EQ(r.heldB2, c.in.B2);
    }
}

struct RefusalCase {
    const char* name;
    TwoWayInputs in;
    TwoWayResult::Outcome outcome;
    TwoWayResult::Focus focus;
    const char* message;
};

TEST(TwoWay, Refusals) {
    using O = TwoWayResult::Outcome;
    using F = TwoWayResult::Focus;
    const char* aiText = "插入的数值 Ai 未介于A1、A2两原值之间";
    const char* bjText = "插入的数值 Bj 未介于B1、B2两原值之间";
    const char* badText = "   输入的数据有误！  ";
    const RefusalCase cases[] = {
        {"Ai above", tableOf(10, 20, 1, 2, 1, 2, 3, 4, 20.01, 1.5), O::AiOutside, F::Ai, aiText},
        {"Ai below a descending range", tableOf(20, 10, 1, 2, 1, 2, 3, 4, 9, 1.5), O::AiOutside, F::Ai,
         aiText},
        // Ai is checked before Bj: both outside reports Ai.
        {"both outside", tableOf(10, 20, 1, 2, 1, 2, 3, 4, 30, 5), O::AiOutside, F::Ai, aiText},
        {"Bj outside", tableOf(10, 20, 1, 2, 1, 2, 3, 4, 15, 0.5), O::BjOutside, F::Bj, bjText},
        {"Bj below a descending range", tableOf(10, 20, 2, 1, 1, 2, 3, 4, 15, 0.99), O::BjOutside, F::Bj,
         bjText},
        // Equal A entries need equal values along A.
        {"A1 = A2, V11 <> V21", tableOf(10, 10, 1, 2, 1, 2, 3, 3, 10, 1.5), O::Inconsistent, F::None,
         badText},
        {"B1 = B2, V21 <> V22", tableOf(10, 20, 1, 1, 1, 2, 1, 3, 15, 1), O::Inconsistent, F::None, badText},
        // 0.1 held as a single is 0.100000001490116, not the double 0.1.
        {"V22 = 0.1 as single", tableOf(10, 10, 1, 2, 5, 5, 0.1, 0.1f, 10, 1.5), O::Inconsistent, F::None,
         badText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TwoWayResult r = interpolateTwoWay(c.in);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.focus, c.focus);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.heldA2, c.in.A2);
        EXPECT_EQ(r.heldB2, c.in.B2);
    }
}

// Equal entries (a table of one row or column) are accepted when their values
// agree; the second entry is then held 0.0001 further so the ratio is 0, not
// 0 / 0.
TEST(TwoWay, EqualEntriesAreMovedApart) {
    const TwoWayResult a = interpolateTwoWay(tableOf(10, 10, 1, 2, 100, 100, 300, 300, 10, 1.5));
    ASSERT_EQ(a.outcome, TwoWayResult::Outcome::Values);
    EXPECT_EQ(a.heldA2, 10 + 0.0001);
    EXPECT_EQ(a.heldB2, 2);
    EXPECT_DOUBLE_EQ(a.values.Vij, 200);
    EXPECT_DOUBLE_EQ(a.values.V2j, 200);

    const TwoWayResult b = interpolateTwoWay(tableOf(10, 20, 3, 3, 100, 200, 100, 200, 12, 3));
    ASSERT_EQ(b.outcome, TwoWayResult::Outcome::Values);
    EXPECT_EQ(b.heldA2, 20);
    EXPECT_EQ(b.heldB2, 3 + 0.0001);
    EXPECT_DOUBLE_EQ(b.values.Vij, 120);
    EXPECT_FLOAT_EQ(b.values.Vi2, 120);

    // With the gap held, a second computation sees A1 <> A2 and no check of
    // the values along A is needed; the result is the same.
    TwoWayInputs again = tableOf(10, a.heldA2, 1, 2, 100, 100, 300, 300, 10, 1.5);
    const TwoWayResult c = interpolateTwoWay(again);
    EXPECT_EQ(c.heldA2, a.heldA2);
    EXPECT_DOUBLE_EQ(c.values.Vij, 200);
}

TEST(ResultRounding, HalfUpThenCutInEachPrecision) {
    EXPECT_DOUBLE_EQ(roundResult(12.346), 12.35);
    EXPECT_DOUBLE_EQ(roundResult(12.344), 12.34);
    EXPECT_DOUBLE_EQ(roundResult(-0.004), 0);
    EXPECT_EQ(roundResult(12.346f), 12.35f);
    EXPECT_EQ(roundResult(12.344f), 12.34f);
}

// One way: the product of the two differences overflows although the
// answer lies between y1 and y2; the answer is found all the same. Only a
// value beyond the range of a double is refused.
TEST(OneWayRange, OverflowingProductStillGivesTheAnswer) {
    const struct {
        const char* name;
        OneWayInputs in;
        double y;
    } cases[] = {
        {"product overflows", {0, 0, 1e200, 1e200, 5e199}, 5e199},
        {"differences overflow", {-1e308, -1e308, 1e308, 1e308, 0}, 0},
        {"largest double at the end", {0, 0, 1, 1.7976931348623157e308, 1}, 1.7976931348623157e308},
        {"ordinary values keep their digits", {1, 10, 3, 30, 2.2}, 22},
    };
    for (const auto& c : cases) {
        const OneWayResult r = interpolateOneWay(c.in);
        EXPECT_EQ(r.outcome, OneWayResult::Outcome::Value) << c.name;
        EXPECT_DOUBLE_EQ(r.y, c.y) << c.name;
    }
}

// Two ways: corners at the ends of the range, or a Vi2 beyond the single
// range, are refused rather than shown as NaN or infinity; a V22 typed
// beyond the single range is held as an infinity and refused too.
TEST(TwoWayRange, OverflowIsRefused) {
    TwoWayInputs big{0, 1, 0, 1, -1e308, 1e308, 0, 0, 0.5, 0.5};
    EXPECT_EQ(interpolateTwoWay(big).outcome, TwoWayResult::Outcome::OutOfRange);
    EXPECT_EQ(interpolateTwoWay(big).message, vardel::num::kTooLargeText);

    TwoWayInputs single{0, 1, 0, 1, 0, 0, 1e39, 0, 0.5, 0.5};
    EXPECT_EQ(interpolateTwoWay(single).outcome, TwoWayResult::Outcome::OutOfRange);

    TwoWayInputs typed{0, 1, 0, 1, 0, 0, 0, 0, 0.5, 0.5};
    typed.V22 = vardel::num::single(1e39);  // as the window holds the typed V22
    EXPECT_EQ(interpolateTwoWay(typed).outcome, TwoWayResult::Outcome::OutOfRange);
    // Corners that are no finite number at all ("nan", "1e400" typed) are
    // refused before any comparison could call Ai outside its range.
    TwoWayInputs none{0, 1, 0, 1, 0, 0, 0, 0, NAN, 0.5};
    EXPECT_EQ(interpolateTwoWay(none).outcome, TwoWayResult::Outcome::OutOfRange);
    EXPECT_EQ(interpolateTwoWay(none).message, vardel::num::kNotANumberText);
    TwoWayInputs beyond{0, INFINITY, 0, 1, 0, 0, 0, 0, 0.5, 0.5};
    EXPECT_EQ(interpolateTwoWay(beyond).message, vardel::num::kTooLargeText);
    // The state record keeps numbers only.
    EXPECT_EQ(composeState({typed, {}}).find("Inf"), std::string::npos);
}

}  // namespace
