#include "common/calculation.h"

#include <gtest/gtest.h>

#include <limits>

namespace vardel::calc {
namespace {

TEST(CalculationMath, PlainDropsMarkupOnly) {
    const struct {
        const char* markup;
        const char* plain;
    } cases[] = {
        {"M_{max}", "Mmax"},   {"q_{d} l^{2} / 8", "qd l2 / 8"},   {"γ_{G} g_{k}", "γG gk"},
        {"N/mm^{2}", "N/mm2"}, {"(a + b) × {c}", "(a + b) × {c}"},  // braces that open no script stay
        {"x_", "x_"},
    };
    for (const auto& c : cases) EXPECT_EQ(plainMath(c.markup), c.plain) << c.markup;
}

TEST(CalculationMath, RatioOfUpperAndLowerLimits) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value, limit;
        bool atMost;
        const char* ratio;
    } cases[] = {
        {201.01, 215, true, "0.935"}, {-135, 125, true, "1.080"},  // a force acting either way: its magnitude
        {299.5, 250, false, "0.835"},                              // a span ratio that must reach the limit
        {0, 215, true, "0.000"},      {10, 0, true, ""},          {nan, 215, true, ""}, {inf, 215, true, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ratioText(c.value, c.limit, c.atMost), c.ratio) << c.value;
}

}  // namespace
}  // namespace vardel::calc
