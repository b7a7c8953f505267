// The input ranges of the single-span check: each quantity at and beyond the
// ends of its range, values that are slips of a few keystrokes, and boxes
// holding no number.
#include "singlebeam/engine/ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace vardel::singlebeam;

namespace {

const double kNaN = std::nan("");
const double kInf = std::numeric_limits<double>::infinity();

TEST(SingleBeamRanges, EachInputAgainstItsRange) {
    const struct {
        const char* what;
        const char* code;
        std::function<void(Inputs&)> set;
        const char* refusal;  // "" when the check runs
    } cases[] = {
        {"the opening inputs", "1-1", [](Inputs&) {}, ""},
        // Lengths: a negative span was read as its magnitude by nothing, and
        // must not be taken at all.
        {"span −5 m", "1-1", [](Inputs& in) { in.dims.L = -5; }, "跨度 l 应满足 l ≥ 0.01，无法验算！"},
        {"span box empty", "1-1", [](Inputs& in) { in.dims.L = kNaN; }, "跨度 l 应满足 l ≥ 0.01，无法验算！"},
        // A span typed 0 is held as 0.0001 m: it carried the loads with
        // almost no moment and passed.
        {"span typed 0", "1-1", [](Inputs& in) { in.dims.L = 0.0001; }, "跨度 l 应满足 l ≥ 0.01，无法验算！"},
        {"span of 10 mm", "1-1", [](Inputs& in) { in.dims.L = 0.01; }, ""},
        {"a negative where the case takes a", "1-2",
         [](Inputs& in) {
             in.dims = {6, -2, 4, 1};
         },
         "尺寸 a 应满足 a > 0，无法验算！"},
        {"an empty a the case does not take", "1-1", [](Inputs& in) { in.dims.a = kNaN; }, ""},
        {"spacing c left empty", "2-4",
         [](Inputs& in) {
             in.dims = {6, kNaN, kNaN, kNaN};
         },
         "尺寸 c 应满足 c > 0，无法验算！"},
        // γx: the codes give 1.0 to 1.2; 105 is 1.05 mistyped and divided σ
        // by 100, −5 was taken as 5.
        {"γx 105", "1-1", [](Inputs& in) { in.gammaX = 105; },
         "x轴塑性发展系数 γx 应满足 1 ≤ γx ≤ 1.2，无法验算！"},
        {"γx −5", "1-1", [](Inputs& in) { in.gammaX = -5; },
         "x轴塑性发展系数 γx 应满足 1 ≤ γx ≤ 1.2，无法验算！"},
        {"γx 1.0, the lower end", "1-1", [](Inputs& in) { in.gammaX = 1.0f; }, ""},
        {"γx 1.2 held in single precision, the upper end", "1-1", [](Inputs& in) { in.gammaX = 1.2f; }, ""},
        // Partial factors of every group, shown or not.
        {"γG 12 for 1.2", "1-1", [](Inputs& in) { in.components.gammaGP = 12; },
         "集中力恒载分项系数 γG 应满足 0.9 ≤ γG ≤ 2，无法验算！"},
        {"γG 0.9 of the list", "1-1", [](Inputs& in) { in.components.gammaGP = 0.9; }, ""},
        {"γQ 0: a live load that helps is left out", "1-1", [](Inputs& in) { in.components.gammaQP = 0; },
         ""},
        {"γQ 0.98 of an accompanying live load", "1-1", [](Inputs& in) { in.components.gammaQP = 0.98; }, ""},
        {"γQ negative", "1-1", [](Inputs& in) { in.components.gammaQP = -1.4; },
         "集中力活载分项系数 γQ 应满足 0 ≤ γQ ≤ 2，无法验算！"},
        {"γQ of the hidden moment group", "1-1", [](Inputs& in) { in.components.gammaQM = 14; },
         "集中弯矩活载分项系数 γQ 应满足 0 ≤ γQ ≤ 2，无法验算！"},
        {"γQ 1.5 of the moment group in single precision", "1-14",
         [](Inputs& in) { in.components.gammaQM = 1.5f; }, ""},
        // Loads of either sign, within ±1e6; a component typed 1e308 could
        // not be totalled and left the totals behind it.
        {"an uplift load", "1-1", [](Inputs& in) { in.loads.Pd = -93.6; }, ""},
        {"dead force 1e308", "1-1", [](Inputs& in) { in.components.Pg = 1e308; },
         "集中力恒载 Pg 应满足 -1000000 ≤ Pg ≤ 1000000，无法验算！"},
        {"live distributed load beyond single precision", "1-1",
         [](Inputs& in) { in.components.qq = static_cast<float>(kInf); },
         "均布荷载活载 qq 应满足 -1000000 ≤ qq ≤ 1000000，无法验算！"},
        {"design force box empty", "1-1", [](Inputs& in) { in.loads.Pd = kNaN; },
         "集中力设计值 Pd 应满足 -1000000 ≤ Pd ≤ 1000000，无法验算！"},
        {"characteristic moment nan", "1-14", [](Inputs& in) { in.loads.Mk = kNaN; },
         "集中弯矩标准值 Mk 应满足 -1000000 ≤ Mk ≤ 1000000，无法验算！"},
        // Section values.
        {"Ix negative", "1-1", [](Inputs& in) { in.Ix = -11221.81; },
         "截面惯性矩 Ix 应满足 Ix > 0，无法验算！"},
        // A zero typed is held as typed and refused, never computed as a tiny Ix.
        {"Ix 0", "1-1", [](Inputs& in) { in.Ix = 0; }, "截面惯性矩 Ix 应满足 Ix > 0，无法验算！"},
        {"Wx 0", "1-1", [](Inputs& in) { in.Wx = 0; }, "截面模量 Wx 应满足 Wx > 0，无法验算！"},
        {"Sx empty", "1-1", [](Inputs& in) { in.Sx = kNaN; }, "截面面积矩 Sx 应满足 Sx > 0，无法验算！"},
        {"tf 0", "1-1", [](Inputs& in) { in.tf = 0; }, "翼缘厚度 tf 应满足 tf > 0，无法验算！"},
        {"tw infinite", "1-1", [](Inputs& in) { in.tw = kInf; }, "腹板厚度 tw 应满足 tw > 0，无法验算！"},
        // Deflection limits.
        {"L/25", "1-1", [](Inputs& in) { in.limit = "L/25"; },
         "挠度控制值 n 应满足 50 ≤ n ≤ 2000，无法验算！"},
        {"L/1200 of a crane girder", "1-1", [](Inputs& in) { in.limit = "L/1200"; }, ""},
        {"L/25000", "1-1", [](Inputs& in) { in.limit = "L/25000"; },
         "挠度控制值 n 应满足 50 ≤ n ≤ 2000，无法验算！"},
    };
    for (const auto& c : cases) {
        Inputs in;
        in.code = c.code;
        if (std::string(c.code) == "2-4") in.dims.c = 1.5;
        c.set(in);
        const Results r = calculate(in);
        EXPECT_EQ(r.refusalText, c.refusal) << c.what;
        EXPECT_EQ(r.refusal, *c.refusal ? Refusal::Range : Refusal::None) << c.what;
        if (*c.refusal) {
            EXPECT_TRUE(r.RAText.empty()) << c.what << ": a refused check computes nothing";
        }
    }
}

// A box holding no number gives no value; every number, 0 included, is read
// by the leading-number rule.
TEST(SingleBeamRanges, ReadNumber) {
    const struct {
        const char* text;
        double value;  // NaN: no value
    } cases[] = {
        {"", kNaN},    {"   ", kNaN}, {"abc", kNaN},   {"-", kNaN},     {".", kNaN},         {"&H", kNaN},
        {"nan", kNaN}, {"0", 0},      {" -0 ", 0},     {".0", 0},       {"0.0001m", 0.0001}, {"&H0", 0},
        {"6m", 6},     {"1 2", 12},   {"1e400", kInf}, {"-inf", -kInf},
    };
    for (const auto& c : cases) {
        const double v = readNumber(c.text);
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(v)) << '"' << c.text << '"';
        else
            EXPECT_EQ(v, c.value) << '"' << c.text << '"';
    }
}

}  // namespace
