#include "beam/engine/check.h"
#include "common/range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace vardel::beam;

namespace {

// The window's opening values: H 300×150×6×8, span 6 m, spacing 3 m,
// g = 3, q = 2 kN/m², factors 1.2 and 1.4, limit 1/250.
CheckTexts defaults() {
    return {"6", "3", "3", "2", "1.2", "1.4", "1/250", "300", "150", "6", "8"};
}

Section sectionOf(const char* h, const char* b, const char* tw, const char* t) {
    Section s;
    setSectionText(s, SectionSize::Depth, h);
    setSectionText(s, SectionSize::Width, b);
    setSectionText(s, SectionSize::Web, tw);
    setSectionText(s, SectionSize::Flange, t);
    return s;
}

}  // namespace

// The opening beam by hand: I = [6·284³/12 + 2·150·8³/12 + 2·150·8·146²]/10⁴
// = 6262.4352 → 6262.43 cm⁴; S = [0.5·150·8·292 + 0.5·6·142²]/10³ = 235.692;
// qd = 1.2·3 + 1.4·2 = 6.4, qdl = 19.2, (19.2 + 1.2·0.32)·6²/8 = 88.128;
// σ = 88120/(1.05·417.49); τ = 100·58.75·235.69/(6262.43·6); fmax = 5/384 ·
// 15.32 · 6⁴ · 10⁵ / (206 · 6262.43). Every shown text to its last digit.
TEST(BeamMemberCheck, OpeningValuesToTheLastDigit) {
    const CheckResult r = memberCheck(defaults(), Grade::Q235, 9.0f, 0);
    const struct {
        Shown what;
        const char* text;
    } shown[] = {
        {Shown::I, "6262.43"},  {Shown::W, "417.49"},   {Shown::S, "235.69"},     {Shown::weight, "32"},
        {Shown::qk, "5"},       {Shown::qd, "6.4"},     {Shown::qkl, "15"},       {Shown::qdl, "19.2"},
        {Shown::Mmax, "88.12"}, {Shown::Vmax, "58.75"}, {Shown::sigma, "201.01"}, {Shown::tau, "36.85"},
        {Shown::fmax, "20.03"}, {Shown::Lf, "299.5"},
    };
    for (const auto& s : shown) EXPECT_EQ(shownText(r, s.what), s.text) << static_cast<int>(s.what);
    EXPECT_DOUBLE_EQ(r.A, 41.04);
    EXPECT_DOUBLE_EQ(r.G, 0.32);
    EXPECT_FLOAT_EQ(r.gammaX, 1.05f);
    EXPECT_EQ(r.limit, 250);
    EXPECT_TRUE(r.passed);
    EXPECT_EQ(r.summary(),
              "弯曲正应力    σ=  201.01N/mm2 <  抗弯设计值 σk : 215N/mm2 ok! \r"
              "支座最大剪应力 v=  36.85N/mm2 <  抗剪设计值 vk :  125N/mm2 ok! \r"
              "跨中挠度相对值 1/［］= 1/ 299.5 <  挠度控制值 1/［］:1/ 250 ok! ");
}

struct VerdictCase {
    const char* name;
    CheckTexts texts;
    Grade grade;
    float lastB1t;
    int previousLimit;
    const char* sigma;
    const char* tau;
    const char* Lf;
    const char* comparisons;  // bending, shear, deflection: one of <, >, = each
};

// Which verdicts fail or tie, and that the others keep " < " and " ok! ".
TEST(BeamMemberCheck, VerdictTable) {
    auto with = [](auto change) {
        CheckTexts t = defaults();
        change(t);
        return t;
    };
    const VerdictCase cases[] = {
        // A 7 m span: 119.95 kN·m overstresses the flange (273.63 > 215) and
        // L/f = 7000/37.12 = 188.5 < 250; the shear 42.99 < 125 still passes.
        {"span 7 m", with([](CheckTexts& t) { t.L = "7"; }), Grade::Q235, 9.0f, 0, "273.63", "42.99", "188.5",
         "><>"},
        // Q345 lifts f to 315 and fv to 185; the same beam passes everything.
        {"span 7 m in Q345", with([](CheckTexts& t) { t.L = "7"; }), Grade::Q345, 9.0f, 0, "273.63", "42.99",
         "188.5", "<<>"},
        // A limit text of none of the ten forms keeps the earlier limit (before
        // any match there is none, and the check refuses: see below).
        {"typed limit keeps 1/300", with([](CheckTexts& t) { t.limit = "1/220"; }), Grade::Q235, 9.0f, 300,
         "201.01", "36.85", "299.5", "<<>"},
        // A flange ratio above 13 (15.2) loses the plasticity factor: σ = 88120/417.49.
        {"slender flange", defaults(), Grade::Q235, 15.2f, 0, "211.07", "36.85", "299.5", "<<<"},
        // Under Q345 the compact limit is 13·√(235/345) = 10.73: 10.7 keeps 1.05, 10.8 loses it.
        {"Q345 ratio 10.7", defaults(), Grade::Q345, 10.7f, 0, "201.01", "36.85", "299.5", "<<<"},
        {"Q345 ratio 10.8", defaults(), Grade::Q345, 10.8f, 0, "211.07", "36.85", "299.5", "<<<"},
        // A side equal to its limit passes; while all pass it reads " = ".
        {"deflection ties", with([](CheckTexts& t) {
             t.L = "5.997";
             t.limit = "1/300";
         }),
         Grade::Q235, 9.0f, 0, "200.81", "36.83", "300", "<<="},
        {"bending ties", with([](CheckTexts& t) { t.L = "6.205"; }), Grade::Q235, 9.0f, 0, "215", "38.1",
         "270.7", "=<<"},
        // Once another check fails, a tie keeps " < ".
        {"tie beside a failure", with([](CheckTexts& t) {
             t.L = "6.863";
             t.limit = "1/200";
         }),
         Grade::Q235, 9.0f, 0, "263.02", "42.15", "200", "><<"},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckResult r = memberCheck(c.texts, c.grade, c.lastB1t, c.previousLimit);
        EXPECT_EQ(shownText(r, Shown::sigma), c.sigma);
        EXPECT_EQ(shownText(r, Shown::tau), c.tau);
        EXPECT_EQ(shownText(r, Shown::Lf), c.Lf);
        bool allOk = true;
        for (int i = 0; i < 3; ++i) {
            const char want = c.comparisons[i];
            const Verdict& v = r.verdicts[i];
            EXPECT_EQ(v.comparison, std::string(" ") + want + " ") << "verdict " << i;
            EXPECT_EQ(v.mark(), want == '>' ? " false! " : " ok! ") << "verdict " << i;
            EXPECT_NE(r.summaryLines[i].find(v.comparison), std::string::npos);
            EXPECT_TRUE(r.summaryLines[i].ends_with(v.mark()));
            allOk = allOk && want != '>';
        }
        EXPECT_EQ(r.passed, allOk);
    }
}

// A limit text none of the ten before any check leaves no limit at all: the
// check refuses rather than print "1/ 0" and pass any deflection.
TEST(BeamMemberCheck, UnmatchedLimitBeforeAnyCheckIsRefused) {
    for (const char* limit : {"1/220", "-5", "nan"}) {
        CheckTexts t = defaults();
        t.limit = limit;
        const CheckResult r = memberCheck(t, Grade::Q235, 9.0f, 0);
        EXPECT_EQ(r.refusal, "挠度控制值 ［v］ 应满足 150 ≤ ［v］ ≤ 1000，无法验算！") << limit;
        EXPECT_FALSE(r.passed);
    }
    // After a check the last limit stays, as the list's rule says.
    CheckTexts t = defaults();
    t.limit = "-5";
    EXPECT_EQ(memberCheck(t, Grade::Q235, 9.0f, 400).limit, 400);
}

// Only the ten list texts match, exactly; anything else keeps the previous [v].
TEST(BeamMemberCheck, LimitTextsMatchExactly) {
    const struct {
        const char* text;
        int previous;
        int expected;
    } cases[] = {
        {"1/150", 0, 150}, {"1/1000", 0, 1000},  {"1/750", 250, 750}, {"1/220", 0, 0}, {"1/220", 400, 400},
        {" 1/250", 0, 0},  {"1/250 ", 600, 600}, {"250", 0, 0},       {"", 300, 300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(limitDenominator(c.text, c.previous), c.expected) << '"' << c.text << '"';
}

// Inputs no beam has, and inputs that overflow the arithmetic, are refused,
// never passed: a flange of 1E+39 mm in a 300 mm beam leaves no web (σ was
// NaN, and NaN > f is false), loads and sizes of 1E+308 overflow the
// products, a denormal web thickness overflows the shear stress; empty
// section boxes used to be computed with guard values.
TEST(BeamMemberCheck, RefusedNeverPassed) {
    const struct {
        const char* name;
        std::string CheckTexts::*field;
        const char* text;
        const char* refusal;
    } cases[] = {
        {"empty depth", &CheckTexts::h, "", "截面高 h 应满足 h > 0，无法验算！"},
        {"zero web", &CheckTexts::tw, "0", "腹板厚 tw 应满足 tw > 0，无法验算！"},
        {"negative width", &CheckTexts::b, "-150", "截面宽 b 应满足 b > 0，无法验算！"},
        {"flanges deeper than the beam", &CheckTexts::t, "160", "腹板高度 h-2t 应满足 h-2t > 0，无法验算！"},
        {"flange beyond the single range", &CheckTexts::t, "1e39",
         "腹板高度 h-2t 应满足 h-2t > 0，无法验算！"},
        {"negative flange beyond the single range", &CheckTexts::t, "-1e39",
         "翼缘厚 t 应满足 t > 0，无法验算！"},
        {"flange no number", &CheckTexts::t, "nan", "翼缘厚 t 应满足 t > 0，无法验算！"},
        {"span", &CheckTexts::L, "-1e308", "梁长 L 应满足 L > 0，无法验算！"},
        {"spacing", &CheckTexts::B, "0", "梁间距 B 应满足 B > 0，无法验算！"},
        {"negative dead load", &CheckTexts::g, "-3", "恒载标准值 g 应满足 g ≥ 0，无法验算！"},
        {"dead load factor", &CheckTexts::gammaG, "5", "恒载分项系数 γG 应满足 0.9 ≤ γG ≤ 2，无法验算！"},
        {"live load factor", &CheckTexts::gammaQ, "-1", "活载分项系数 γQ 应满足 0 ≤ γQ ≤ 2，无法验算！"},
        // Suction is a live load too: only a value that is no number is refused.
        {"live load beyond the double range", &CheckTexts::q, "-1e400",
         "活载标准值 q 应为有效的数值，无法验算！"},
        {"flange width", &CheckTexts::b, "1e308", vardel::num::kTooLargeText},
        {"live load", &CheckTexts::q, "1.7976931348623157e308", vardel::num::kTooLargeText},
        {"denormal web", &CheckTexts::tw, "1e-320", vardel::num::kTooSmallText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CheckTexts t = defaults();
        t.*c.field = c.text;
        const CheckResult r = memberCheck(t, Grade::Q235, 9.0f, 250);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_FALSE(r.passed);
        for (const Verdict& v : r.verdicts) EXPECT_FALSE(v.ok);
    }
    // An ordinary check has no refusal, nor has any factor the lists offer,
    // nor a favourable live load left out (γQ = 0).
    EXPECT_EQ(memberCheck(defaults(), Grade::Q235, 9.0f, 250).refusal, "");
    for (const char* gammaG : {"0.9", "1.0", "1.2", "1.35"})
        for (const char* gammaQ : {"0", "1.3", "1.4", "1.5"}) {
            CheckTexts t = defaults();
            t.gammaG = gammaG;
            t.gammaQ = gammaQ;
            EXPECT_EQ(memberCheck(t, Grade::Q235, 9.0f, 250).refusal, "") << gammaG << " " << gammaQ;
        }
}

// A live load acting upward (suction) reverses moment, shear and
// deflection. q = -30: qd = 1.2·3 − 1.4·30 = −38.4, the line load with the
// self weight −114.8 kN/m, Mmax = −516.6 kN·m, σ ≈ −1178 N/mm² — by its
// size far over 215; it used to pass, being negative.
TEST(BeamMemberCheck, UpliftJudgedBySize) {
    CheckTexts t = defaults();
    t.q = "-30";
    const CheckResult r = memberCheck(t, Grade::Q235, 9.0f, 250);
    ASSERT_EQ(r.refusal, "");
    EXPECT_LT(r.sigma, -1000);
    EXPECT_LT(r.tau, -125);
    EXPECT_LT(r.Lf, 0);
    EXPECT_FALSE(r.passed);
    for (const Verdict& v : r.verdicts) EXPECT_EQ(v.mark(), " false! ");
    EXPECT_TRUE(r.summaryLines[Bending].starts_with("弯曲正应力    σ= -")) << r.summaryLines[Bending];
    // A slight net suction passes with its signs shown.
    t.q = "-2.5";
    const CheckResult light = memberCheck(t, Grade::Q235, 9.0f, 250);
    EXPECT_TRUE(light.passed);
}

// Sizes whose ratios leave the single range give no ratio and a flange that
// does not pass, rather than " Infinity" or a ratio of 0 that passes.
TEST(BeamRatings, OverflowingSizesShowNoRatio) {
    for (const auto& [width, flange] :
         {std::pair{1e308, 8.0f}, std::pair{150.0, vardel::num::single(1e39)}}) {
        const Ratings r = Stat({300, width, 6, flange}, Grade::Q235);
        EXPECT_FALSE(r.computed);
        EXPECT_FALSE(r.flangeOk);
        EXPECT_EQ(r.b1tText, "");
        EXPECT_EQ(r.h0twText, "");
    }
}

struct RatingCase {
    const char* name;
    const char *h, *b, *tw, *t;
    Grade grade;
    const char* b1t;
    bool flangeOk;
    const char* h0tw;
    const char* advice;
};

// Flange outstand b1/t = (b − tw)/2/t against 15 (Q235) or 12.4 (Q345);
// web h0/tw = (h − 2t)/tw against 80/170 (Q235) or 66.03/140.31 (Q345).
// A ratio equal to its limit passes.
TEST(BeamStat, RatingTable) {
    const RatingCase cases[] = {
        {"opening section", "300", "150", "6", "8", Grade::Q235, " 9", true, " 47.3", "可不配加劲肋！"},
        {"flange 15.0 Q235", "300", "246", "6", "8", Grade::Q235, " 15", true, " 47.3", "可不配加劲肋！"},
        {"flange 15.1 Q235", "300", "247.6", "6", "8", Grade::Q235, " 15.1", false, " 47.3",
         "可不配加劲肋！"},
        // 248·0.5/10 held in single is 12.3999996; cut in single it reads 12.4
        // and passes - formed in double it would read 12.3.
        {"flange 12.4 Q345", "300", "254", "6", "10", Grade::Q345, " 12.4", true, " 46.6", "可不配加劲肋！"},
        {"flange 12.5 Q345", "300", "256", "6", "10", Grade::Q345, " 12.5", false, " 46.6", "可不配加劲肋！"},
        {"flange 12.5 Q235", "300", "256", "6", "10", Grade::Q235, " 12.5", true, " 46.6", "可不配加劲肋！"},
        {"web 80 Q235", "820", "150", "10", "10", Grade::Q235, " 7", true, " 80", "可不配加劲肋！"},
        {"web 80.1 Q235", "821", "150", "10", "10", Grade::Q235, " 7", true, " 80.1", "应配横加劲肋！"},
        {"web 170 Q235", "1720", "150", "10", "10", Grade::Q235, " 7", true, " 170", "应配横加劲肋！"},
        {"web 170.1 Q235", "1721", "150", "10", "10", Grade::Q235, " 7", true, " 170.1", "配横纵加劲肋！"},
        {"web 66 Q345", "680", "150", "10", "10", Grade::Q345, " 7", true, " 66", "可不配加劲肋！"},
        {"web 66.1 Q345", "681", "150", "10", "10", Grade::Q345, " 7", true, " 66.1", "应配横加劲肋！"},
        {"web 140.3 Q345", "1423", "150", "10", "10", Grade::Q345, " 7", true, " 140.3", "应配横加劲肋！"},
        {"web 140.4 Q345", "1424", "150", "10", "10", Grade::Q345, " 7", true, " 140.4", "配横纵加劲肋！"},
        // Web wider than the flange: a negative outstand reads 0; a flange
        // deeper than half the depth gives a web ratio of 0.
        {"negative ratios", "10", "6", "8", "8", Grade::Q235, " 0", true, " 0", "可不配加劲肋！"},
        // Zero or negative thicknesses become 0.0001: huge ratios, no division by zero.
        {"zero flange", "300", "150", "6", "0", Grade::Q235, " 720000", false, " 49.9", "可不配加劲肋！"},
        {"negative web", "300", "150", "-6", "8", Grade::Q235, " 9.3", true, " 2840000", "配横纵加劲肋！"},
        // So do thicknesses that are no number, typed as "nan".
        {"web no number", "300", "150", "nan", "8", Grade::Q235, " 9.3", true, " 2840000", "配横纵加劲肋！"},
        {"flange no number", "300", "150", "6", "nan", Grade::Q235, " 720000", false, " 49.9",
         "可不配加劲肋！"},
    };
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Ratings r = Stat(sectionOf(c.h, c.b, c.tw, c.t), c.grade);
        EXPECT_EQ(r.b1tText, c.b1t);
        EXPECT_EQ(r.flangeOk, c.flangeOk);
        EXPECT_EQ(r.flangeText, c.flangeOk ? "满足！" : "不满足！");
        EXPECT_EQ(r.h0twText, c.h0tw);
        EXPECT_EQ(r.stiffenerText, c.advice);
    }
}

// A section read back by a check may hold a zero thickness; the ratings
// still take 0.0001 and stay finite.
TEST(BeamStat, GuardsThicknessesItself) {
    const Ratings r = Stat(Section{300, 150, 0, 0}, Grade::Q235);
    EXPECT_NEAR(r.b1t, (150 - 0.0001) * 0.5 / 0.0001, 1.0);
    EXPECT_FALSE(r.flangeOk);
    EXPECT_EQ(r.h0twText, " 2999998");
    EXPECT_EQ(r.stiffenerText, "配横纵加劲肋！");
}
