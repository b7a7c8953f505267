#include "anchor/engine/report.h"
#include "anchor/engine/tests/opening.h"
#include "common/tests/arithmetic.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace vardel::anchor;

namespace {

using fixtures::opening;

const std::string kDate = "2026/12/13 9:05:07";

}  // namespace

// The whole report of the opening values after both checks, every blank
// counted: section heads indented 3, items 10, full-width rules.
TEST(AnchorReport, OpeningValuesAfterBothChecks) {
    const std::vector<std::string> want = {
        "                              柱脚锚栓设计",
        "－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－",
        "        工程名称：工程一     锚栓编号：M1     2026/12/13 9:05:07",
        "",
        "   一、基础设计参数：",
        "          弯矩          M： 50   KN.M",
        "          轴力          N： 100   KN",
        "          底板长        L： 700   mm",
        "          底板宽        B： 300   mm",
        "          锚栓至边距离  d： 650   mm",
        "          混凝土等级     ： C25",
        "",
        "   二、选用锚栓：",
        "          锚栓大小       ： M24",
        "          单侧锚栓颗数   ： 2 颗",
        "          锚栓材质       ： Q235",
        "",
        "   三、计算结果：",
        "          最大压应力    σmax=N/(B*L)+6*M/(B*L^2)= 2.51   N/mm2",
        "          最小压应力    σmin=N/(B*L)-6*M/(B*L^2)=-1.57   N/mm2",
        "          压应力分布长度e=σmax/(σmax+|σmin|)*L= 430.63   mm",
        "          压应力合力至锚栓距离            x=d-e/3= 506.45   mm",
        "          压应力合力至轴心压力距离      a=L/2-e/3= 206.45   mm",
        "          锚栓所受最大拉力           Nt=(M-N*a)/x= 57.96   KN",
        "   四、验算结果：",
        "          锚栓所受最大拉力 Nt =  57.96KN  <  2Ntk= 2* 49.4= 98.8 KN   Ok!",
        "          底板边缘混凝土最大压应力 σmax = 2.51 <  fcc= 12.5  Ok!",
        "",
        "          满足要求！",
        "－－－－－－－－－－－－vardel之柱脚锚栓设计－－－－－－－－－－－－",
    };
    const Inputs in = opening();
    State st;
    Anchor_BoltCheck(in, st);
    Anchor_ConcreteCheck(in, st);
    EXPECT_EQ(reportLines(in, kDate, st), want);
}

// No report without a bolt check; a concrete check alone is not enough.
TEST(AnchorReport, NeedsABoltCheck) {
    State st;
    EXPECT_FALSE(reportReady(st));
    Anchor_ConcreteCheck(opening(), st);
    EXPECT_FALSE(reportReady(st));
    EXPECT_TRUE(reportLines(opening(), kDate, st).empty());
    Anchor_BoltCheck(opening(), st);
    EXPECT_TRUE(reportReady(st));
}

// Before any concrete check has matched a grade, the report assumes 19.5
// N/mm² and keeps it for later checks whose grade matches nothing, until a
// grade matches.
TEST(AnchorReport, AssumedConcreteStrength) {
    Inputs in = opening();
    State st;
    Anchor_BoltCheck(in, st);
    std::vector<std::string> lines = reportLines(in, kDate, st);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(st.fcc, 19.5);
    EXPECT_EQ(lines[26], std::string(10, ' '));
    EXPECT_EQ(lines[28], "          满足要求！");

    in.grade = "c25";
    EXPECT_EQ(Anchor_ConcreteCheck(in, st).text, "底板边缘混凝土最大压应力 σmax = 2.51 <  fcc= 19.5  Ok!");
    in.grade = "C20";
    EXPECT_EQ(Anchor_ConcreteCheck(in, st).fcc, 10);
    reportLines(in, kDate, st);
    EXPECT_EQ(st.fcc, 10);
}

// The overall verdict needs both the bolts and the concrete, each judged on
// the values of its last check.
TEST(AnchorReport, OverallVerdict) {
    const struct {
        const char* name;
        double boltM, concreteM;
        const char* grade;
        const char* verdict;
    } cases[] = {
        {"both pass", 50, 50, "C25", "          满足要求！"},
        {"bolts fail", 200, 200, "C25", "          不满足要求！"},
        // σmax 8.63 from the later concrete check exceeds C15's 7.5.
        {"concrete fails", 50, 200, "C15", "          不满足要求！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Inputs in = opening();
        in.M = c.boltM;
        State st;
        Anchor_BoltCheck(in, st);
        in.M = c.concreteM;
        in.grade = c.grade;
        Anchor_ConcreteCheck(in, st);
        const std::vector<std::string> lines = reportLines(in, kDate, st);
        ASSERT_EQ(lines.size(), 30u);
        EXPECT_EQ(lines[28], c.verdict);
    }
}

// The report prints the inputs of its bolt check: a moment typed since, and
// refused as no finite number, never stands beside the check's results.
TEST(AnchorReport, InputsOfTheBoltCheck) {
    Inputs in = opening();
    State st;
    Anchor_BoltCheck(in, st);
    in.M = std::numeric_limits<double>::infinity();
    in.size = "M30";
    EXPECT_FALSE(Anchor_BoltCheck(in, st).computed);
    in.projectName = "工程二";
    const std::vector<std::string> lines = reportLines(in, kDate, st);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_NE(lines[2].find("工程二"), std::string::npos);
    EXPECT_EQ(lines[5], "          弯矩          M： 50   KN.M");
    EXPECT_EQ(lines[13], "          锚栓大小       ： M24");
}

// The σmax line is the bolt check's, whose e, x, a and Nt follow from it: a
// concrete check run since on a larger moment (σmax 8.63) decides the
// verdict but is not printed as the bolt check's pressure.
TEST(AnchorReport, PressureLineOfTheBoltCheck) {
    Inputs in = opening();
    State st;
    Anchor_BoltCheck(in, st);
    in.M = 200;
    in.grade = "C15";
    Anchor_ConcreteCheck(in, st);
    const std::vector<std::string> lines = reportLines(in, kDate, st);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[18], "          最大压应力    σmax=N/(B*L)+6*M/(B*L^2)= 2.51   N/mm2");
    EXPECT_EQ(lines[26], "          底板边缘混凝土最大压应力 σmax = 8.63 >  fcc= 7.5  False!");
    EXPECT_EQ(lines[28], "          不满足要求！");
}

// A moment turning the other way presses the other edge as hard: the
// formula lines take it by its size, so that -50 beside "6*M" never gives the
// printed 2.51, and keep their columns.
TEST(AnchorReport, ReversedMomentByItsSize) {
    Inputs in = opening();
    in.M = -50;
    State st;
    Anchor_BoltCheck(in, st);
    const std::vector<std::string> lines = reportLines(in, kDate, st);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[5], "          弯矩          M：-50   KN.M");
    EXPECT_EQ(lines[18], "          最大压应力  σmax=N/(B*L)+6*|M|/(B*L^2)= 2.51   N/mm2");
    EXPECT_EQ(lines[19], "          最小压应力  σmin=N/(B*L)-6*|M|/(B*L^2)=-1.57   N/mm2");
    EXPECT_EQ(lines[23], "          锚栓所受最大拉力         Nt=(|M|-N*a)/x= 57.96   KN");
}

// The calculation as the typeset report shows it: every step with a formula
// gives its printed result from the values it substitutes (pressures in N
// and mm, the bolt force in kN·mm over mm; σmin and the lengths rounded
// down, Nt cut toward zero), and each check carries its step's value, its
// limit, ratio and verdict. The drawing's bolt count is the check's.
TEST(AnchorCalculation, StepsGiveTheirResultsAndChecksTheirVerdicts) {
    struct Case {
        const char* name;
        double M, N;
        const char* size;
        const char* count;
        const char* grade;
        const char* bolts;                      // n as the check took it
        const char *boltRatio, *concreteRatio;  // Nt / (n Ntb), σmax / fcc
        bool boltPass, concretePass;
    };
    const Case cases[] = {
        // σmax = 100E3 / 210E3 + 300E6 / 147E6 = 2.517, 2.51; Nt = (50E3 −
        // 100 × 206.45) / 506.45 = 57.96 against 2 × 49.4.
        {"opening", 50, 100, "M24", " 2 颗", "C25", "2", "0.587", "0.201", true, true},
        // A moment turning the other way presses the other edge as hard.
        {"reversed moment", -50, 100, "M24", " 2 颗", "C25", "2", "0.587", "0.201", true, true},
        // Tension in the column: σmax 1.56, σmin −2.52, the bolts pull
        // harder, Nt = (50E3 + 100 × 260.78) / 560.78 = 135.66 of 3 × 78.5.
        {"uplift", 50, -100, "M30", " 3 颗 ", "C20", "3", "0.576", "0.156", true, true},
        // The whole plate pressed (σmin 2.17): Nt = −203.78, the bolts not
        // pulled, and no ratio means anything for them.
        {"little moment", 5, 500, "M24", " 2 颗 ", "C25", "2", "", "0.206", true, true},
        // σmax 8.63 over C15's 7.5; Nt 336.75 over 4 × 34.3.
        {"large moment", 200, 100, "M20", " 4 颗 ", "C15", "4", "2.454", "1.151", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Inputs in = opening();
        in.M = c.M;
        in.N = c.N;
        in.size = c.size;
        in.count = c.count;
        in.grade = c.grade;
        State st;
        ASSERT_TRUE(Anchor_BoltCheck(in, st).computed);
        ASSERT_TRUE(Anchor_ConcreteCheck(in, st).computed);
        const vardel::calc::Calculation calc = calculation(in, kDate, st);

        std::map<std::string, std::string> values;  // symbol -> printed value
        for (const auto& group : calc.steps)
            for (const auto& step : group.steps) {
                values[step.symbol] = step.value;
                if (step.substituted.empty()) continue;
                SCOPED_TRACE(step.name + ": " + step.substituted);
                EXPECT_TRUE(vardel::testing::withinPrintedDigits(
                    vardel::testing::markupValue(step.substituted), step.value));
            }
        for (const char* computed : {"σ_{max}", "σ_{min}", "e", "x", "a", "N_{t}", "n N_{tb}"})
            EXPECT_TRUE(values.count(computed)) << computed;
        EXPECT_EQ(calc.inputs[1].inputs[1].value, c.bolts);

        ASSERT_EQ(calc.checks.size(), 2u);
        const auto& bolt = calc.checks[0];
        const auto& concrete = calc.checks[1];
        EXPECT_EQ(bolt.value, values["N_{t}"]);
        EXPECT_EQ(bolt.limit, values["n N_{tb}"]);
        EXPECT_EQ(concrete.value, values["σ_{max}"]);
        EXPECT_EQ(concrete.limit, values["f_{cc}"]);
        EXPECT_EQ(bolt.ratio, c.boltRatio);
        EXPECT_EQ(concrete.ratio, c.concreteRatio);
        EXPECT_EQ(bolt.pass, c.boltPass);
        EXPECT_EQ(concrete.pass, c.concretePass);
        EXPECT_EQ(calc.passed, c.boltPass && c.concretePass);
        // Both reports are views of this one calculation.
        EXPECT_EQ(reportLines(calc), reportLines(in, kDate, st));
    }
}

TEST(AnchorRecord, FieldsOfTheOpeningValues) {
    const std::vector<std::string> want = {"工程一", "M1",  " 50", " 100",  " 700", " 300",
                                           " 650",   "C25", "M24", " 2 颗", "Q235"};
    EXPECT_EQ(recordFields(opening()), want);
    Inputs in = opening();
    in.steel = Steel::Q345;
    in.M = -0.5;
    const std::vector<std::string> f = recordFields(in);
    EXPECT_EQ(f[2], "-.5");
    EXPECT_EQ(f[10], "Q345");
}

// A record has no tag of its own: it is recognised by the count and steel
// fields, which only this tool writes in these forms.
TEST(AnchorRecord, Identification) {
    const auto record = [](std::string count, std::string steel) {
        std::vector<std::string> f = recordFields(opening());
        f[9] = std::move(count);
        f[10] = std::move(steel);
        return f;
    };
    for (const char* count : {" 2 颗 ", " 3 颗 ", " 4 颗 ", " 2 颗"})
        for (const char* steel : {"Q235", "Q345"})
            EXPECT_TRUE(isAnchorRecord(record(count, steel))) << count << steel;
    const struct {
        const char* count;
        const char* steel;
    } refused[] = {{" 5 颗 ", "Q235"}, {" 3 颗", "Q235"},  {"2", "Q235"},
                   {" 2 颗 ", "q235"}, {" 2 颗 ", "Q390"}, {" 2 颗 ", ""}};
    for (const auto& r : refused)
        EXPECT_FALSE(isAnchorRecord(record(r.count, r.steel))) << r.count << r.steel;
    EXPECT_FALSE(isAnchorRecord({}));
    EXPECT_FALSE(isAnchorRecord({"a", "b", "c"}));
}

// Numbers come back as plain text of their leading number; texts unchanged.
TEST(AnchorRecord, Restore) {
    const std::vector<std::string> slots = {"厂房 A", "M-2", " 50", "-.5",    " 1E+08", " 12.5kN",
                                            "abc",    "c25", "M30", " 3 颗 ", "Q345",   ""};
    const RestoredRecord r = restoreRecord(slots);
    EXPECT_EQ(r.projectName, "厂房 A");
    EXPECT_EQ(r.boltNumber, "M-2");
    EXPECT_EQ(r.M, "50");
    EXPECT_EQ(r.N, "-0.5");
    EXPECT_EQ(r.L, "100000000");
    EXPECT_EQ(r.B, "12.5");
    EXPECT_EQ(r.d, "0");
    EXPECT_EQ(r.grade, "c25");
    EXPECT_EQ(r.size, "M30");
    EXPECT_EQ(r.count, " 3 颗 ");
    EXPECT_EQ(r.steel, Steel::Q345);
    EXPECT_EQ(restoreRecord(recordFields(opening())).steel, Steel::Q235);
}
