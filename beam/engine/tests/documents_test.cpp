#include "beam/engine/documents.h"
#include "common/tests/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace vardel::beam;
using vardel::testing::Arithmetic;

namespace {

CheckTexts defaults() {
    return {"6", "3", "3", "2", "1.2", "1.4", "1/250", "300", "150", "6", "8"};
}

// The pieces of "caption：symbol=formula=values= result unit" between its "=".
std::vector<std::string> equalities(const std::string& line) {
    std::vector<std::string> parts(1);
    for (const char c : line) {
        if (c == '=')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The number a report line prints after its last colon, or after `after`.
double printedAfter(const std::string& line, const std::string& after = "：") {
    return std::strtod(line.c_str() + line.rfind(after) + after.size(), nullptr);
}

}  // namespace

// The report of the opening check, line by line (the beam name and the date
// are whatever the window holds). By hand: Mmax = (19.2 + 1.2·0.32)·6²/8 =
// 88.128, cut to 88.12; Vmax = 19.584·6/2 = 58.752, 58.75; σ = 88120 /
// (1.05·417.49) = 201.0107, 201.01 on the next line; f = 5/384 · 15.32 · 1296
// / (206000 · 6262.43) · 10⁸ = 20.0399, 20.03.
TEST(BeamReport, OpeningCheckLines) {
    const CheckResult check = memberCheck(defaults(), Grade::Q235, 9.0f, 0);
    const std::vector<std::string> expected = {
        "                    简支梁设计验算",
        "---------------------------------------------------------------------",
        "简支梁名称： 工程一之LL1          2026/12/13 9:05:07",
        "",
        "一、简支梁几何条件：",
        "          梁长               L： 6   M",
        "          梁间距（受荷面宽） B： 3   M",
        "",
        "二、荷载参数及挠度控制：",
        "          恒载标准值         g： 3   KN/M2",
        "          活载标准值         q： 2   KN/M2",
        "          恒载分项系数     γG： 1.2",
        "          活载分项系数     γQ： 1.4",
        "          挠度控制：             1/ 250",
        "",
        "三、截面选择（H型截面）：",
        "          H 截面高*截面宽*腹板厚*翼缘厚：H 300* 150* 6* 8   mm",
        "                                   材性：Q235",
        "                          截面特性： Ix： 6262.43   cm4",
        "                                     Wx： 417.49   cm3",
        "                                     Sx： 235.69   cm3",
        "                           (单位自重) G： 32   Kg/M",
        "",
        "四、验算结果：",
        "          梁上荷载标准值：               qk=g+q= 5   KN/M2",
        "          梁上荷载设计值：       qd=γG*g+γQ*q= 6.4   KN/M2",
        "          单元长度荷载标准值：         qkl=qk*B= 15   KN/M",
        "          单元长度荷载设计值：         qdl=qd*B= 19.2   KN/M",
        "          跨中弯矩：  Mmax=1/8*(qdl+γG*0.01*G)*L^2=1/8*(19.2+1.2*0.01*32)*6^2= 88.12   KN.M",
        "          支座剪力：    Vmax=1/2*(qdl+γG*0.01*G)*L=1/2*(19.2+1.2*0.01*32)*6= 58.75   KN",
        "          弯曲正应力:σ=1000*Mmax/(γx*Wx)=1000*88.12/(1.05*417.49)   支座最大剪应力:τ=Vmax*Sx/(I*tw)",
        "          弯曲正应力    σ=  201.01N/mm2 <  抗弯设计值 σk : 215N/mm2 ok! ",
        "          支座最大剪应力 v=  36.85N/mm2 <  抗剪设计值 vk :  125N/mm2 ok! ",
        "          跨中挠度相对值 1/［］= 1/ 299.5 <  挠度控制值 1/［］:1/ 250 ok! ",
        "          "
        "跨中挠度:f=5/384*(qkl+0.01*G)*L^4/(206E3*Ix)*1E8=5/384*(15+0.01*32)*6^4/(206E3*6262.43)*1E8= 20.03 "
        "mm",
        "",
        "     验算通过！",
        "-------------------------Vardel之简支梁设计-------------------------",
    };
    const auto lines = reportLines({check, "工程一之LL1", "2026/12/13 9:05:07"});
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// A failed check says so at the end and carries the failing comparison; the
// section and grade lines are those of the check, whatever was typed or
// chosen since (a refused flange of 1E+308 once printed "Infinity" here).
TEST(BeamReport, FailedCheckWithItsOwnInputs) {
    CheckTexts t = defaults();
    t.L = "7";
    const CheckResult check = memberCheck(t, Grade::Q345, 9.0f, 0);
    const auto lines = reportLines({check, "LL2", ""});
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(lines[5], "          梁长               L： 7   M");
    EXPECT_EQ(lines[16], "          H 截面高*截面宽*腹板厚*翼缘厚：H 300* 150* 6* 8   mm");
    EXPECT_EQ(lines[17], "                                   材性：Q345");
    EXPECT_EQ(lines[18], "                          截面特性： Ix： 6262.43   cm4");
    EXPECT_EQ(lines[36], "     验算未通过！");
}

// Each formula line of the calculation, read as a checker reads it: its
// values, evaluated, give the printed result, which the check cuts toward
// zero to 2 decimals; and its symbols, given the values the report prints
// for them on their own lines (γx from the flange's class), give the same.
// So a formula that leaves out the factored self weight, or a γx other than
// the one used, fails here. The cases: the opening beam, a failing one
// under Q345, a slender flange (b1/t 15.2 > 13, so γx = 1.0), and a live
// load acting upward, whose negative loads stand in parentheses.
TEST(BeamReport, FormulaLinesGiveTheirResults) {
    struct Case {
        const char* name;
        CheckTexts texts;
        Grade grade;
        double gammaX;  // as printed; the check holds it in single precision
    };
    CheckTexts seven = defaults(), slender = defaults(), uplift = defaults();
    seven.L = "7";
    slender.b = "250";
    uplift.q = "-8";
    const Case cases[] = {
        {"opening", defaults(), Grade::Q235, 1.05},
        {"failing under Q345", seven, Grade::Q345, 1.05},
        {"slender flange", slender, Grade::Q235, 1.0},
        {"uplift", uplift, Grade::Q235, 1.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Section section;
        const SectionSize sizes[] = {SectionSize::Depth, SectionSize::Width, SectionSize::Web,
                                     SectionSize::Flange};
        const std::string* texts[] = {&c.texts.h, &c.texts.b, &c.texts.tw, &c.texts.t};
        for (int i = 0; i < 4; ++i) setSectionText(section, sizes[i], *texts[i]);
        const CheckResult check = memberCheck(c.texts, c.grade, Stat(section, c.grade).b1t, 0);
        ASSERT_TRUE(check.refusal.empty());
        EXPECT_FLOAT_EQ(check.gammaX, static_cast<float>(c.gammaX));
        const auto lines = reportLines({check, "LL1", ""});
        ASSERT_EQ(lines.size(), 38u);

        std::map<std::string, double> symbols{
            {"L", printedAfter(lines[5])},         {"γG", printedAfter(lines[11])},
            {"Ix", printedAfter(lines[18])},       {"Wx", printedAfter(lines[19])},
            {"G", printedAfter(lines[21])},        {"qkl", printedAfter(lines[26], "=")},
            {"qdl", printedAfter(lines[27], "=")}, {"γx", c.gammaX},
        };
        symbols["Mmax"] = printedAfter(lines[28], "=");
        // The stress formula stands beside the shear's on its line; its
        // result is the first check line's.
        const std::string stress = lines[30].substr(0, lines[30].find("   支座"));
        const struct {
            std::string line;
            double printed;
        } steps[] = {
            {lines[28], symbols["Mmax"]},
            {lines[29], printedAfter(lines[29], "=")},
            {stress, printedAfter(lines[31], "σ=")},
            {lines[34], printedAfter(lines[34], "=")},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.line);
            const std::vector<std::string> parts = equalities(step.line);
            ASSERT_GE(parts.size(), 3u);
            const double byValues = Arithmetic(parts[2], symbols).value();
            const double bySymbols = Arithmetic(parts[1], symbols).value();
            const double tolerance = 1e-9 * std::fabs(byValues);
            EXPECT_NEAR(bySymbols, byValues, tolerance);
            // Cut toward zero to 2 decimals: the printed digits, and less
            // than one unit of the last of them short of the formula.
            EXPECT_GE(std::fabs(byValues) - std::fabs(step.printed), -tolerance);
            EXPECT_LT(std::fabs(byValues) - std::fabs(step.printed), 0.01 + tolerance);
            EXPECT_EQ(std::signbit(byValues), std::signbit(step.printed));
        }
        EXPECT_NE(lines[30].find("/(" + std::string(c.gammaX == 1.0 ? "1" : "1.05") + "*"),
                  std::string::npos);
    }
}

// The check's calculation as the typeset report shows it: every step that
// has a formula gives its printed result from the values it substitutes
// (the moment with the factored self weight, the stresses in N and mm, the
// deflection of the unfactored loads), for the cases above; each check
// carries the value a step computed, its limit, its ratio and the verdict
// of the check; and no placeholder blank of the text report's deflection
// line reaches it.
TEST(BeamCalculation, StepsGiveTheirResultsAndChecksTheirVerdicts) {
    struct Case {
        const char* name;
        CheckTexts texts;
        Grade grade;
        const char* gammaX;
        const char* ratios[3];  // σ / f, τ / fv, [L/f] / (L/f)
        bool pass[3];
    };
    CheckTexts seven = defaults(), slender = defaults(), uplift = defaults(), stiff = defaults();
    seven.L = "7";
    slender.b = "250";
    uplift.q = "-8";
    stiff.L = "4.5";
    stiff.B = "2.7";
    const Case cases[] = {
        // σ = 88.12E6 / (1.05 × 417.49E3) = 201.01 of 215; τ = 58.75E3 ×
        // 235.69E3 / (6262.43E4 × 6) = 36.85 of 125; L/f = 6000 / 20.03 =
        // 299.5 against 250, a lower limit: 250 / 299.5.
        {"opening", defaults(), Grade::Q235, "1.05", {"0.935", "0.295", "0.835"}, {true, true, true}},
        // L = 7 m: σ 273.63 within Q345's 315, but f = 37.12 mm, L/f = 188.5.
        {"failing under Q345", seven, Grade::Q345, "1.05", {"0.869", "0.232", "1.326"}, {true, true, false}},
        // b1/t = (250 − 6) / 2 / 8 = 15.2 > 13: γx = 1.0, σ = 88.77E6 / 644.96E3.
        {"slender flange", slender, Grade::Q235, "1", {"0.640", "0.287", "0.545"}, {true, true, true}},
        // q = −8 kN/m²: Mmax −100.82, σ −229.99 judged by its size, f −19.2.
        {"uplift", uplift, Grade::Q235, "1.05", {"1.070", "0.337", "0.800"}, {false, true, true}},
        // B = 2.7 held in single precision; qkl = 13.5, L/f = 4500 / 5.71.
        {"short span, single-precision spacing",
         stiff,
         Grade::Q235,
         "1.05",
         {"0.474", "0.199", "0.317"},
         {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Section section;
        const SectionSize sizes[] = {SectionSize::Depth, SectionSize::Width, SectionSize::Web,
                                     SectionSize::Flange};
        const std::string* texts[] = {&c.texts.h, &c.texts.b, &c.texts.tw, &c.texts.t};
        for (int i = 0; i < 4; ++i) setSectionText(section, sizes[i], *texts[i]);
        const CheckResult check = memberCheck(c.texts, c.grade, Stat(section, c.grade).b1t, 0);
        ASSERT_TRUE(check.refusal.empty());
        const vardel::calc::Calculation calc = calculation({check, "LL1", "2026/12/13 9:05:07"});

        std::map<std::string, std::string> values;  // symbol -> printed value
        int withFormula = 0;
        for (const auto& group : calc.steps)
            for (const auto& step : group.steps) {
                values[step.symbol] = step.value;
                if (step.substituted.empty()) continue;
                ++withFormula;
                SCOPED_TRACE(step.name + ": " + step.substituted);
                EXPECT_FALSE(step.formula.empty());
                EXPECT_TRUE(vardel::testing::withinPrintedDigits(
                    vardel::testing::markupValue(step.substituted), step.value));
            }
        // I, W, S, qk, qd, qkl, qdl, Mmax, Vmax, σ, τ, f and L/f.
        EXPECT_EQ(withFormula, 13);
        EXPECT_EQ(values["γ_{x}"], c.gammaX);

        ASSERT_EQ(calc.checks.size(), 3u);
        const char* symbols[] = {"σ", "τ", "L / f"};
        for (int i = 0; i < 3; ++i) {
            const auto& k = calc.checks[i];
            SCOPED_TRACE(k.name);
            EXPECT_EQ(k.value, values[symbols[i]]);
            EXPECT_EQ(k.ratio, c.ratios[i]);
            EXPECT_EQ(k.pass, c.pass[i]);
            EXPECT_EQ(k.pass, check.verdicts[i].ok);
            EXPECT_EQ(k.atMost, i != Deflection);
        }
        EXPECT_EQ(calc.checks[Bending].limit, c.grade == Grade::Q235 ? "215" : "315");
        EXPECT_EQ(calc.checks[Deflection].limit, "250");
        EXPECT_EQ(calc.passed, check.passed);

        // Every text the typeset view shows, free of "［］" (the text report's
        // own lines keep it).
        std::string shown;
        for (const auto& g : calc.inputs)
            for (const auto& in : g.inputs) shown += in.name + in.symbol + in.value + in.unit;
        for (const auto& g : calc.steps)
            for (const auto& s : g.steps) shown += s.name + s.symbol + s.formula + s.substituted + s.value;
        for (const auto& k : calc.checks) shown += k.name + k.symbol + k.value + k.limitName + k.limit;
        EXPECT_EQ(shown.find("［"), std::string::npos);
        EXPECT_EQ(shown.find("1/"), std::string::npos);
    }
}

// Fourteen fields: the twelve texts as typed, the grade code as signed number
// text, and the tag.
TEST(BeamRecord, FieldsAndIdentification) {
    const RecordTexts texts = {"工程一之LL1", "6",     "3",   "3",   "2", "1.2",
                               "1.4",         "1/220", "300", "150", "6", "8"};
    const std::vector<std::string> q235 = recordFields(texts, Grade::Q235);
    const std::vector<std::string> expected = {"工程一之LL1", "6",   "3",   "3", "2", "1.2", "1.4",
                                               "1/220",       "300", "150", "6", "8", " 0",  "SB"};
    EXPECT_EQ(q235, expected);
    EXPECT_EQ(recordFields(texts, Grade::Q345)[12], " 1");

    std::vector<std::string> slots = q235;
    slots.push_back("");  // the empty slot after the final separator
    EXPECT_TRUE(isBeamRecord(slots));
    slots[13] = "joint";
    EXPECT_FALSE(isBeamRecord(slots));
    slots[13] = "SB ";
    EXPECT_FALSE(isBeamRecord(slots));
    EXPECT_FALSE(isBeamRecord({"SB"}));
}

TEST(BeamRecord, GradeCode) {
    EXPECT_EQ(recordGrade(" 0"), Grade::Q235);
    EXPECT_EQ(recordGrade(" 1"), Grade::Q345);
    EXPECT_EQ(recordGrade("2"), Grade::Q345);
    EXPECT_EQ(recordGrade("-1"), Grade::Q345);
    EXPECT_EQ(recordGrade(""), std::nullopt);
    EXPECT_EQ(recordGrade("Q345"), std::nullopt);
}
