#include "joint/engine/documents.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace vardel::joint;

namespace {

std::string sp(int n) {
    return std::string(static_cast<size_t>(n), ' ');
}

const char* const kDate = "2026-12-13 9:30:00";

// The report of a check of `in`, with the list texts as the window opens.
std::vector<std::string> report(const CheckResult& r, const std::string& rows = " 四 排") {
    return reportLines({r, rows, " M20", " 0.35", "工程一", "节点1", kDate});
}

// The lines after "2.螺栓位置（mm）：" up to the first plate line.
std::vector<std::string> spacingLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    size_t i = 7;
    while (i < lines.size() && lines[i].find("b:  ") == std::string::npos) out.push_back(lines[i++]);
    return out;
}

}  // namespace

// The whole report of the opening joint, checked once. Each formula stands
// with its values and result: 90000·225 / 255400 = 79.287 → 79.28; 0.315 ·
// (155 − 99.1) = 17.6085 → 17.6; 7.5 / 4 = 1.875 → 1.87; 1.08E8 / 960000 =
// 112.5; (1 450 824 000 / (24520·215))^0.5 = 16.589 → 16.5. The thickness is
// printed once, in the verdict's line.
TEST(JointReport, OpeningValues) {
    const CheckInput in;
    const std::vector<std::string> expected{
        sp(30) + "拼接节点设计",
        std::string(75, '-'),
        sp(5) + "工程名称：工程一" + sp(8) + "节点号：节点1" + sp(8) + kDate,
        sp(3) + "一、节点连接类型：" + sp(5) + "梁柱连接",
        sp(3) + "二、高强螺栓布置参数：",
        sp(10) + "1.螺栓排数：    四 排",
        sp(10) + "2.螺栓位置（mm）：",
        sp(12) + "ef3:  50" + sp(5) + "ef4:  50",
        sp(12) + "ef5:  60" + sp(5) + "ef6:  60",
        sp(12) + "ef7:  230",
        sp(12) + "b:   220" + sp(5) + "bs:   100",
        sp(12) + "ew:   61" + sp(5) + "ef:   50",
        sp(12) + "db:   400" + sp(5) + "dc:   400",
        sp(12) + "tc:   6" + sp(5) + sp(2) + "    不存在无加劲肋类端板",
        sp(12) + "b、bs-分别为端板和加劲肋板的宽度",
        sp(12) + "ew、ef-分别为螺栓中心至腹板和翼缘板表面的距离",
        sp(12) + "a-螺栓的间距",
        sp(12) + "dc、tc -- 节点域柱腹板宽度和厚度",
        sp(12) + "db -- 斜梁端部高度或节点域高度",
        sp(10) + "3.选用螺栓型号： M20",
        sp(10) + "4.螺栓强度等级：10.9级",
        sp(3) + "三、连接构件参数：",
        sp(10) + "摩擦面抗滑移系数： 0.35" + sp(6) + "连接构件材质：Q235",
        sp(3) + "四、节点内力：",
        sp(10) + "弯矩  M： 90  KN.M" + sp(10) + "剪力  V： 15  KN",
        sp(3) + "五、验算结果：",
        sp(10) + "t--端板所需厚度" + sp(3) + "Nt-一个高强螺栓的拉力设计值",
        sp(10) + "τ--节点域剪应力 " + sp(3) + "Nv-单个螺栓承受的剪力",
        sp(10) + "efh-最外排螺栓至螺栓群形心距离",
        sp(10) + "∑ef2-每排螺栓至螺栓群形心距离的平方和",
        sp(10) + "Nt = 1000 * M * efh / (2 * ∑ef2) = 1000 * 90 * 225 / (2 * 127700) = 79.28  KN",
        sp(10) + "Nvb = 0.9 * μ * (P - 1.25 * Nt) = 0.9 * 0.35 * (155 - 1.25 * 79.28) = 17.6  KN",
        sp(10) + "Nv = 0.5 * V / n = 0.5 * 15 / 4 = 1.87  KN  （n-螺栓排数）",
        sp(10) + "τ = 1.2E6* M / (db * dc * tc) = 1.2E6 * 90 / (400 * 400 * 6) = 112.5  N/mm2",
        sp(10) +
            "t = (6000 * ef * ew * Nt /((ew*b + 2*ef*(ef+ew))*f))^0.5 = (6000 * 50 * 61 * 79.28 /((61*220 + "
            "2*50*(50+61))*215))^0.5 = 16.5  mm",
        sp(5) + "受力最大螺栓承受拉力值  Nt： 79.28KN < 设计预拉力  0.8*P： 124KN OK！",
        "单个螺栓承受的剪力 Nv：   1.87KN < 抗剪承载力设计值 Nvb： 17.6KN OK！",
        "节点域腹板剪应力  τ： 112.5N/mm2 <  腹板钢材抗剪强度设计值 fv： 125N/mm2 OK！",
        "端板所需厚度 t≥ 16.5  mm ",
        sp(5) + "验算通过！",
        std::string(23, '-') + "vardel之拼接节点设计" + std::string(23, '-'),
    };
    EXPECT_EQ(report(Joint_Check(in)), expected);
}

// The spacings in use, two to a line; a lone last spacing of an even count
// stands alone, and the lone ef13 of ten rows keeps five trailing blanks.
TEST(JointReport, SpacingLinesForRowCounts) {
    struct Case {
        int n;
        std::vector<std::string> lines;
    };
    const std::string e = sp(12);
    const Case cases[] = {
        {2, {e + "ef3:  50" + sp(5) + "ef4:  50", e + "ef5:  60"}},
        {3, {e + "ef3:  50" + sp(5) + "ef4:  50", e + "ef5:  60" + sp(5) + "ef6:  60"}},
        {9,
         {e + "ef3:  50" + sp(5) + "ef4:  50", e + "ef5:  60" + sp(5) + "ef6:  60",
          e + "ef7:  230" + sp(5) + "ef8:  230", e + "ef9:  80" + sp(5) + "ef10: 80",
          e + "ef11: 90" + sp(5) + "ef12: 90"}},
        {10,
         {e + "ef3:  50" + sp(5) + "ef4:  50", e + "ef5:  60" + sp(5) + "ef6:  60",
          e + "ef7:  230" + sp(5) + "ef8:  230", e + "ef9:  80" + sp(5) + "ef10: 80",
          e + "ef11: 90" + sp(5) + "ef12: 90", e + "ef13: 12.5" + sp(5)}},
    };
    for (const Case& c : cases) {
        CheckInput in;
        Joint_SelectRows(in.layout, 8);
        Joint_SetSpacingText(in.layout, 9, "80");
        Joint_SetSpacingText(in.layout, 11, "90");
        Joint_SetSpacingText(in.layout, 13, "12.5");
        Joint_SelectRows(in.layout, c.n - kMinRows);
        EXPECT_EQ(spacingLines(report(Joint_Check(in))), c.lines) << c.n << " rows";
    }
}

// A beam-to-beam joint has no db, dc, tc line, and its a piece stands at the
// margin; the web advice ends the verdict with the overall verdict after it.
// (a = 80: the plate without stiffener governs, (3000·61·79.28 / (101·215))^0.5
// = 25.85 over 20, times (215/200)^0.5 = 26.80, cut to 26.7.)
TEST(JointReport, BeamToBeamWithAdvice) {
    CheckInput in;
    in.connection = Connection::BeamToBeam;
    in.a = 80;
    in.tw = 2;
    const std::vector<std::string> lines = report(Joint_Check(in));
    EXPECT_EQ(lines[3], sp(3) + "一、节点连接类型：" + sp(5) + "梁梁、柱柱连接");
    EXPECT_EQ(lines[10], sp(12) + "b:   220" + sp(5) + "bs:   100");
    EXPECT_EQ(lines[11], sp(12) + "ew:   61" + sp(5) + "ef:   50");
    EXPECT_EQ(lines[12], "a:    80");
    EXPECT_EQ(lines[13], sp(12) + "b、bs-分别为端板和加劲肋板的宽度");
    const std::vector<std::string> tail(lines.end() - 6, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        sp(5) + "受力最大螺栓承受拉力值  Nt： 79.28KN < 设计预拉力  0.8*P： 124KN OK！",
                        "单个螺栓承受的剪力 Nv：   1.87KN < 抗剪承载力设计值 Nvb： 17.6KN OK！",
                        "端板所需厚度 t≥ 26.7  mm ",
                        "",
                        "翼缘内第二排螺栓处应设置加劲板或局部加厚腹板！" + sp(5) + "验算通过！",
                        std::string(23, '-') + "vardel之拼接节点设计" + std::string(23, '-'),
                    }));
}

// The overall verdict: a bolt failure and a panel zone over its strength
// both give "验算未通过！"; the advice lines stay where the check put them.
TEST(JointReport, OverallVerdict) {
    CheckInput panel;  // M = 100, db = 390: τ = 128.2 over 125, bolts pass
    panel.M = 100;
    panel.db = 390;
    std::vector<std::string> lines = report(Joint_Check(panel));
    EXPECT_EQ(lines[lines.size() - 3], "");
    EXPECT_EQ(lines[lines.size() - 2], std::string(kPanelZoneAdvice) + sp(5) + "验算未通过！");

    CheckInput bolts;  // Nv = 0.5·200/4 = 25 over Nvb = 17.6
    bolts.V = 200;
    lines = report(Joint_Check(bolts));
    EXPECT_EQ(lines[lines.size() - 2], sp(5) + "验算未通过！");

    // 10.9 M30 (P = 355) carries Nt = 264.29 under 0.8·P = 284; τ = 375 over
    // 185 and σ = 369.1 over 315 give both advice lines.
    const CheckInput heavy = [] {
        CheckInput in;
        in.boltSize = 5;
        in.M = 300;
        in.a = 80;
        in.grade = Grade::Q345;
        return in;
    }();
    lines = report(Joint_Check(heavy));
    EXPECT_EQ(lines[lines.size() - 4], "");
    EXPECT_EQ(lines[lines.size() - 3], kPanelZoneAdvice);
    EXPECT_EQ(lines[lines.size() - 2], std::string(kWebAdvice) + sp(5) + "验算未通过！");
    EXPECT_EQ(lines[24], sp(10) + "弯矩  M： 300  KN.M" + sp(10) + "剪力  V： 15  KN");
    EXPECT_EQ(lines[13], sp(12) + "tc:   6" + sp(5) + "a:    80");
    EXPECT_EQ(lines[20], sp(10) + "4.螺栓强度等级：10.9级");
}

// The report prints the inputs its check was run with, never a value typed
// since: a reversed moment prints with its sign beside the Nt it gave.
TEST(JointReport, InputsOfTheCheck) {
    CheckInput reversed;
    reversed.M = -120.5;
    const std::vector<std::string> lines = report(Joint_Check(reversed));
    EXPECT_EQ(lines[24], sp(10) + "弯矩  M：-120.5  KN.M" + sp(10) + "剪力  V： 15  KN");
    EXPECT_EQ(
        lines[30],
        sp(10) + "Nt = 1000 * M * efh / (2 * ∑ef2) = 1000 * (-120.5) * 225 / (2 * 127700) =-106.15  KN");
}

// The formula lines of checks that take the other paths, each computed by
// hand to the digits printed (a cut drops the fraction toward zero):
// - a plate without stiffener governing in a thicker band (8.8 M24, M = 150,
//   a = 80, Q345): Nt = 150000·225 / 255400 = 132.14; Nvb = 0.315 · (175 −
//   165.175) = 3.0949 → 3.09; t = (24 181 620 / (101·315))^0.5 = 27.569,
//   over 25 mm, · (315/290)^0.5 = 28.733 → 28.7;
// - the 12 mm least plate (M = 20): Nt = 17.61, t2 = (322 263 000 /
//   5 271 800)^0.5 = 7.82, and without a plate without stiffener (a = 0) 12
//   governs;
// - the three-side panel without stiffener outstand (bs = 0, ef < ew): (1 450
//   824 000 / ((61·220 + 4·2500)·215))^0.5 = 16.974 → 16.9 over t2 = 16.589;
// - a reversed moment: Nvb and t take the size of Nt, 0.315 · (155 −
//   1.25·106.15) = 7.028 → 7.02, (6000·50·61·106.15 / 5 271 800)^0.5 = 19.195
//   → 19.1;
// - a beam-to-beam joint has no panel zone check: τ's formula stands alone.
TEST(JointReport, FormulaLinesWithTheirValues) {
    struct Case {
        const char* name;
        CheckInput in;
        std::vector<std::string> formulas;  // Nt, Nvb, Nv, τ, t, after ten blanks
    };
    CheckInput heavy, least, threeSides, reversed, beamToBeam;
    heavy.boltClass = BoltClass::C8_8;
    heavy.boltSize = 3;
    heavy.M = 150;
    heavy.a = 80;
    heavy.grade = Grade::Q345;
    least.M = 20;
    threeSides.bs = 0;
    reversed.M = -120.5;
    beamToBeam.connection = Connection::BeamToBeam;
    const std::string nv = "Nv = 0.5 * V / n = 0.5 * 15 / 4 = 1.87  KN  （n-螺栓排数）";
    const std::string tau = "τ = 1.2E6* M / (db * dc * tc)";
    const std::string twoSides = "t = (6000 * ef * ew * Nt /((ew*b + 2*ef*(ef+ew))*f))^0.5";
    const Case cases[] = {
        {"no stiffener, corrected",
         heavy,
         {"Nt = 1000 * M * efh / (2 * ∑ef2) = 1000 * 150 * 225 / (2 * 127700) = 132.14  KN",
          "Nvb = 0.9 * μ * (P - 1.25 * Nt) = 0.9 * 0.35 * (175 - 1.25 * 132.14) = 3.09  KN", nv,
          tau + " = 1.2E6 * 150 / (400 * 400 * 6) = 187.5  N/mm2",
          "t = (3000 * ew * Nt /((ew + 0.5*a)*f))^0.5 * (315/290)^0.5 = (3000 * 61 * 132.14 /((61 + "
          "0.5*80)*315))^0.5 * (315/290)^0.5 = 28.7  mm"}},
        {"least plate",
         least,
         {"Nt = 1000 * M * efh / (2 * ∑ef2) = 1000 * 20 * 225 / (2 * 127700) = 17.61  KN",
          "Nvb = 0.9 * μ * (P - 1.25 * Nt) = 0.9 * 0.35 * (155 - 1.25 * 17.61) = 41.89  KN", nv,
          tau + " = 1.2E6 * 20 / (400 * 400 * 6) = 25  N/mm2",
          "t = max(" + twoSides.substr(4) +
              ", 12) = max((6000 * 50 * 61 * 17.61 /((61*220 + 2*50*(50+61))*215))^0.5, 12) = 12  mm"}},
        {"three sides",
         threeSides,
         {"Nt = 1000 * M * efh / (2 * ∑ef2) = 1000 * 90 * 225 / (2 * 127700) = 79.28  KN",
          "Nvb = 0.9 * μ * (P - 1.25 * Nt) = 0.9 * 0.35 * (155 - 1.25 * 79.28) = 17.6  KN", nv,
          tau + " = 1.2E6 * 90 / (400 * 400 * 6) = 112.5  N/mm2",
          "t = (6000 * ef * ew * Nt /((ew*(b + 2*bs) + 4*ef^2)*f))^0.5 = (6000 * 50 * 61 * 79.28 /((61*(220 "
          "+ 2*0) + "
          "4*50^2)*215))^0.5 = 16.9  mm"}},
        {"reversed moment",
         reversed,
         {"Nt = 1000 * M * efh / (2 * ∑ef2) = 1000 * (-120.5) * 225 / (2 * 127700) =-106.15  KN",
          "Nvb = 0.9 * μ * (P - 1.25 * |Nt|) = 0.9 * 0.35 * (155 - 1.25 * 106.15) = 7.02  KN", nv,
          tau + " = 1.2E6 * (-120.5) / (400 * 400 * 6) =-150.6  N/mm2",
          "t = (6000 * ef * ew * |Nt| /((ew*b + 2*ef*(ef+ew))*f))^0.5 = (6000 * 50 * 61 * 106.15 /((61*220 + "
          "2*50*(50+61))*215))^0.5 = 19.1  mm"}},
        {"beam to beam",
         beamToBeam,
         {"Nt = 1000 * M * efh / (2 * ∑ef2) = 1000 * 90 * 225 / (2 * 127700) = 79.28  KN",
          "Nvb = 0.9 * μ * (P - 1.25 * Nt) = 0.9 * 0.35 * (155 - 1.25 * 79.28) = 17.6  KN", nv, tau,
          twoSides + " = (6000 * 50 * 61 * 79.28 /((61*220 + 2*50*(50+61))*215))^0.5 = 16.5  mm"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = report(Joint_Check(c.in));
        size_t at = 0;
        while (at < lines.size() && lines[at].rfind(sp(10) + "Nt = ", 0) != 0) ++at;
        ASSERT_LE(at + 5, lines.size()) << c.name;
        std::vector<std::string> formulas;
        for (size_t i = at; i < at + 5; ++i) formulas.push_back(lines[i].substr(10));
        EXPECT_EQ(formulas, c.formulas) << c.name;
        // The verdict follows at once: no second block of values.
        EXPECT_EQ(lines[at + 5].rfind(sp(5) + "受力最大螺栓承受拉力值", 0), 0u) << c.name;
    }
}

namespace {

const vardel::calc::Step* findStep(const vardel::calc::Calculation& c, const std::string& symbol) {
    for (const vardel::calc::StepGroup& g : c.steps)
        for (const vardel::calc::Step& s : g.steps)
            if (s.symbol == symbol) return &s;
    return nullptr;
}

vardel::calc::Calculation calculationOf(const CheckInput& in) {
    return calculation({Joint_Check(in), " 四 排", " M20", " 0.35", "工程一", "节点1", kDate});
}

}  // namespace

// The opening joint as a checker reads it: each step's formula in symbols,
// the same with the check's values (the moment taken to kN·mm by 10^3, to
// N·mm by 10^6, the tension to N by 10^3) and the result; each check with
// its ratio: 79.28 / 124 = 0.639, 1.87 / 17.6 = 0.106, 112.5 / 125 = 0.900.
TEST(JointCalculation, OpeningStepsAndChecks) {
    const vardel::calc::Calculation c = calculationOf(CheckInput{});
    struct Expected {
        const char* symbol;
        const char* formula;
        const char* substituted;
        const char* value;
        const char* unit;
    };
    const Expected steps[] = {
        {"N_{t}", "M y_{1} / (m Σy_{i}^{2})", "90 × 10^{3} × 225 / (2 × 127700)", "79.28", "kN"},
        {"N_{v}^{b}", "0.9 μ (P − 1.25 N_{t})", "0.9 × 0.35 × (155 − 1.25 × 79.28)", "17.6", "kN"},
        {"N_{v}", "V / (m n)", "15 / (2 × 4)", "1.87", "kN"},
        {"τ", "1.2 M / (d_{b} d_{c} t_{c})", "1.2 × 90 × 10^{6} / (400 × 400 × 6)", "112.5", "N/mm^{2}"},
        {"t", "√(6 e_{f} e_{w} N_{t} / ((e_{w} b + 2 e_{f} (e_{f} + e_{w})) f))",
         "√(6 × 50 × 61 × 79.28 × 10^{3} / ((61 × 220 + 2 × 50 × (50 + 61)) × 215))", "16.5", "mm"},
        // 0.4·P governs the web of a four-row joint: 0.4 × 155 = 62 kN over
        // 61 × 6 mm², 169.4 N/mm².
        {"σ", "N_{t2} / (e_{w} t_{w})", "62 × 10^{3} / (61 × 6)", "169.3989", "N/mm^{2}"},
    };
    for (const Expected& e : steps) {
        const vardel::calc::Step* s = findStep(c, e.symbol);
        ASSERT_NE(s, nullptr) << e.symbol;
        EXPECT_EQ(s->formula, e.formula) << e.symbol;
        EXPECT_EQ(s->substituted, e.substituted) << e.symbol;
        EXPECT_EQ(s->value, e.value) << e.symbol;
        EXPECT_EQ(s->unit, e.unit) << e.symbol;
    }
    ASSERT_EQ(c.checks.size(), 3u);
    const struct {
        const char* value;
        const char* limit;
        const char* ratio;
    } checks[] = {{"79.28", "124", "0.639"}, {"1.87", "17.6", "0.106"}, {"112.5", "125", "0.900"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(c.checks[i].value, checks[i].value) << i;
        EXPECT_EQ(c.checks[i].limit, checks[i].limit) << i;
        EXPECT_EQ(c.checks[i].ratio, checks[i].ratio) << i;
        EXPECT_TRUE(c.checks[i].pass) << i;
    }
    EXPECT_TRUE(c.passed);
    EXPECT_EQ(c.conclusion, "验算通过！");
    EXPECT_EQ(c.member, "节点1");
    // The inputs the check used, in their units: the list's unselected
    // " M20" is the M20 the pretension was taken for.
    std::vector<std::string> inputs;
    for (const auto& g : c.inputs)
        for (const auto& i : g.inputs) inputs.push_back(i.symbol + "=" + i.value + " " + i.unit);
    for (const char* expected : {"n=4 ", "e_{f7}=230 mm", "b_{s}=100 mm", "t_{c}=6 mm", "t_{w}=6 mm",
                                 "μ=0.35 ", "M=90 kN·m", "V=15 kN", "=M20 "})
        EXPECT_NE(std::find(inputs.begin(), inputs.end(), expected), inputs.end()) << expected;
}

// The other paths as markup: the thicker band's correction, the least
// plate, the three-side panel, a reversed moment (the size of Nt), a failing
// panel zone with its advice, a slip resistance below 0 (no ratio), and a
// joint without a panel zone (no τ step, no τ check). Whatever the path,
// the typeset texts hold no program notation, and the required thickness is
// one step, never repeated as a check.
TEST(JointCalculation, PathsAsMarkup) {
    struct Case {
        const char* name;
        CheckInput in;
        const char* tFormula;
        const char* tSubstituted;
        const char* t;
        size_t checks;
        bool passed;
    };
    CheckInput heavy, least, threeSides, reversed, beamToBeam;
    heavy.boltClass = BoltClass::C8_8;
    heavy.boltSize = 3;
    heavy.M = 300;
    heavy.a = 80;
    heavy.grade = Grade::Q345;
    least.M = 20;
    threeSides.bs = 0;
    reversed.M = -120.5;
    beamToBeam.connection = Connection::BeamToBeam;
    const char* twoSides = "√(6 e_{f} e_{w} N_{t} / ((e_{w} b + 2 e_{f} (e_{f} + e_{w})) f))";
    const Case cases[] = {
        {"no stiffener, corrected", heavy, "√(3 e_{w} N_{t} / ((e_{w} + 0.5 a) f)) × √(315 / 290)",
         "√(3 × 61 × 264.29 × 10^{3} / ((61 + 0.5 × 80) × 315)) × √(315 / 290)", "40.6", 3, false},
        {"least plate", least, "max(√(6 e_{f} e_{w} N_{t} / ((e_{w} b + 2 e_{f} (e_{f} + e_{w})) f)), 12)",
         "max(√(6 × 50 × 61 × 17.61 × 10^{3} / ((61 × 220 + 2 × 50 × (50 + 61)) × 215)), 12)", "12", 3, true},
        {"three sides", threeSides, "√(6 e_{f} e_{w} N_{t} / ((e_{w} (b + 2 b_{s}) + 4 e_{f}^{2}) f))",
         "√(6 × 50 × 61 × 79.28 × 10^{3} / ((61 × (220 + 2 × 0) + 4 × 50^{2}) × 215))", "16.9", 3, true},
        {"reversed moment", reversed, "√(6 e_{f} e_{w} |N_{t}| / ((e_{w} b + 2 e_{f} (e_{f} + e_{w})) f))",
         "√(6 × 50 × 61 × 106.15 × 10^{3} / ((61 × 220 + 2 × 50 × (50 + 61)) × 215))", "19.1", 3, false},
        {"beam to beam", beamToBeam, twoSides,
         "√(6 × 50 × 61 × 79.28 × 10^{3} / ((61 × 220 + 2 × 50 × (50 + 61)) × 215))", "16.5", 2, true},
    };
    for (const Case& k : cases) {
        const vardel::calc::Calculation c = calculationOf(k.in);
        const vardel::calc::Step* t = findStep(c, "t");
        ASSERT_NE(t, nullptr) << k.name;
        EXPECT_EQ(t->formula, k.tFormula) << k.name;
        EXPECT_EQ(t->substituted, k.tSubstituted) << k.name;
        EXPECT_EQ(t->value, k.t) << k.name;
        EXPECT_EQ(c.checks.size(), k.checks) << k.name;
        EXPECT_EQ(findStep(c, "τ") != nullptr, k.checks == 3) << k.name;
        EXPECT_EQ(c.passed, k.passed) << k.name;

        int thickness = 0;
        std::vector<std::string> texts;
        for (const auto& g : c.steps)
            for (const auto& s : g.steps) {
                thickness += s.name == "端板所需厚度";
                for (const std::string* text : {&s.formula, &s.substituted, &s.value, &s.unit})
                    texts.push_back(*text);
            }
        for (const auto& check : c.checks) {
            thickness += check.name.find("厚度") != std::string::npos;
            for (const std::string* text : {&check.value, &check.limit, &check.unit}) texts.push_back(*text);
        }
        EXPECT_EQ(thickness, 1) << k.name;
        for (const std::string& text : texts)
            for (const char* program : {"*", "^0.5", "E6", "KN", "N/mm2", "∑"})
                EXPECT_EQ(text.find(program), std::string::npos) << k.name << ": " << text;
    }

    // A panel zone over its strength fails with its advice beside the step;
    // the heavy joint's slip resistance is below 0, so its check has no ratio.
    CheckInput panel;
    panel.M = 100;
    panel.db = 390;
    const vardel::calc::Calculation failing = calculationOf(panel);
    EXPECT_FALSE(failing.checks[2].pass);
    EXPECT_EQ(failing.checks[2].ratio, "1.026");  // 128.2 / 125
    EXPECT_EQ(failing.conclusion, "验算未通过！");
    bool advised = false;
    for (const auto& g : failing.steps)
        for (const auto& s : g.steps) advised = advised || (s.note && s.name == kPanelZoneAdvice);
    EXPECT_TRUE(advised);
    const vardel::calc::Calculation negative = calculationOf(heavy);
    EXPECT_EQ(negative.checks[1].limit, "-48.93");
    EXPECT_EQ(negative.checks[1].ratio, "");
    EXPECT_FALSE(negative.checks[1].pass);
}

TEST(JointRecord, OpeningFields) {
    RecordTexts t{"工程一", "节点1", " 四 排", "220", "100",  "61",    "50", "400",
                  "400",    "6",     "6",      "0",   " M20", " 0.35", "90", "15"};
    const std::vector<std::string> fields =
        recordFields(t, Joint_OpeningLayout(), Connection::BeamToColumn, BoltClass::C10_9, Grade::Q235);
    EXPECT_EQ(fields,
              (std::vector<std::string>{"工程一", "节点1", " 0",    " 0", " 四 排", "",    "",     "50", "50",
                                        "60",     "60",    "230",   "",   "",       "",    "",     "",   "",
                                        "220",    "100",   "61",    "50", "400",    "400", "6",    "6",  "0",
                                        " M20",   " 0",    " 0.35", " 0", "90",     "15",  "joint"}));

    Joint_Layout free = Joint_OpeningLayout();
    Joint_SetSymmetric(free, false);
    const std::vector<std::string> other =
        recordFields(t, free, Connection::BeamToBeam, BoltClass::C8_8, Grade::Q345);
    EXPECT_EQ(other[2], " 1");
    EXPECT_EQ(other[3], " 1");
    EXPECT_EQ(other[28], " 1");
    EXPECT_EQ(other[30], " 1");
}

TEST(JointRecord, Identification) {
    std::vector<std::string> slots(35);
    slots[33] = "joint";
    EXPECT_TRUE(isJointRecord(slots));
    slots[33] = "Joint";
    EXPECT_FALSE(isJointRecord(slots));
    slots[33] = "joint ";
    EXPECT_FALSE(isJointRecord(slots));
    EXPECT_FALSE(isJointRecord(std::vector<std::string>(20)));
}

// Restoring follows the field order, so the connection type and the
// arrangement are chosen before the boxes they open or blank are filled; a
// code that is not a number ends the restore after the fields before it.
TEST(JointRecord, RestoreOrder) {
    RecordTexts t{"P",   "J", " 六 排", "220", "100",  "61",    "50", "400",
                  "400", "6", "6",      "0",   " M24", " 0.40", "90", "15"};
    Joint_Layout l = Joint_OpeningLayout();
    Joint_SetSymmetric(l, false);
    const std::vector<std::string> fields =
        recordFields(t, l, Connection::BeamToBeam, BoltClass::C8_8, Grade::Q235);
    RestorePlan plan = restoreRecord(fields);
    ASSERT_TRUE(plan.complete);
    ASSERT_EQ(plan.steps.size(), 33u);
    for (size_t i = 0; i < plan.steps.size(); ++i) EXPECT_EQ(static_cast<size_t>(plan.steps[i].field), i + 1);
    EXPECT_EQ(plan.steps[2].field, RecordField::Connection);
    EXPECT_TRUE(plan.steps[2].choice);
    EXPECT_TRUE(plan.steps[3].choice);
    EXPECT_EQ(plan.steps[4].text, " 六 排");
    EXPECT_EQ(plan.steps[7].spacing(), 3);
    EXPECT_EQ(plan.steps[7].text, "50");
    EXPECT_EQ(plan.steps[17].spacing(), 13);
    EXPECT_EQ(plan.steps[18].spacing(), 0);
    EXPECT_TRUE(plan.steps[28].choice);
    EXPECT_FALSE(plan.steps[30].choice);
    EXPECT_EQ(plan.steps[29].text, " 0.40");
    EXPECT_EQ(plan.steps[32].text, "15");

    std::vector<std::string> broken = fields;
    broken[28] = "x";  // bolt class code
    plan = restoreRecord(broken);
    EXPECT_FALSE(plan.complete);
    EXPECT_EQ(plan.steps.size(), 28u);
    EXPECT_EQ(plan.steps.back().field, RecordField::BoltSize);
}
