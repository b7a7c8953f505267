#include "joint/engine/check.h"

#include "common/range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace vardel::joint;

namespace {

const std::string CR = "\r";

// The opening joint with class 8.8, " M24" picked, M = 300 kN·m, a = 80 mm
// and Q345 members.
CheckInput heavyJoint() {
    CheckInput in;
    in.boltClass = BoltClass::C8_8;
    in.boltSize = 3;
    in.M = 300;
    in.a = 80;
    in.grade = Grade::Q345;
    return in;
}

}  // namespace

// The opening joint by hand: 4 rows at ±225 and ±115 mm, Σy² = 2·225² +
// 2·115² = 127700; Nt = 90·1000·225 / (2·127700) = 79.2874 → 79.28;
// Nvb = 0.9·0.35·(155 − 1.25·79.28) = 17.608 → 17.6; Nv = 0.5·15/4 = 1.875
// → 1.87; t2 = (6000·50·61·79.28 / ((61·220 + 2·50·111)·215))^0.5 = 16.589
// → 16.5 (a = 0 makes tu = 12, and t3 = 13.764 is thinner than t2);
// τ = 1.2E6·90 / (400·400·6) = 112.5 under fv = 125; the web row takes
// 79.28·115/225 = 40.5 < 0.4·155 = 62, σ = 62000 / (61·6) = 169.4 < 215.
TEST(JointCheck, OpeningValues) {
    const CheckResult r = Joint_Check(CheckInput{});
    ASSERT_TRUE(r.computed());
    EXPECT_EQ(r.P, 155);
    EXPECT_EQ(r.distances.efh, 225.0f);
    EXPECT_EQ(r.sumY2, 127700.0f);
    EXPECT_EQ(r.Nt, 79.28f);
    EXPECT_EQ(r.Nvb, 17.6f);
    EXPECT_EQ(r.Nv, 1.87);
    EXPECT_EQ(r.tu, 12);
    EXPECT_NEAR(r.t2, 16.589, 0.001);
    EXPECT_NEAR(r.t3, 13.764, 0.001);
    EXPECT_EQ(r.t, 16.5);
    EXPECT_EQ(r.fv, 125.0f);
    EXPECT_EQ(r.tau, 112.5f);
    EXPECT_EQ(r.Nt2, 62.0f);
    EXPECT_NEAR(r.sigma, 169.4, 0.01);
    EXPECT_EQ(r.f, 215.0f);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.panelZoneAdvice, "");
    EXPECT_EQ(r.webAdvice, "");
    EXPECT_EQ(r.verdictText,
              "受力最大螺栓承受拉力值  Nt： 79.28KN < 设计预拉力  0.8*P： 124KN OK！" + CR +
                  "单个螺栓承受的剪力 Nv：   1.87KN < 抗剪承载力设计值 Nvb： 17.6KN OK！" + CR +
                  "节点域腹板剪应力  τ： 112.5N/mm2 <  腹板钢材抗剪强度设计值 fv： 125N/mm2 OK！" + CR +
                  "端板所需厚度 t≥ 16.5  mm " + CR);

    const ShownResults s = Joint_ShownResults(r);
    EXPECT_EQ(s.Nt, "79.28");
    EXPECT_EQ(s.P, "155");
    EXPECT_EQ(s.Nv, "1.87");
    EXPECT_EQ(s.Nvb, "17.6");
    EXPECT_EQ(s.t, "16.5");
    EXPECT_EQ(s.tau, "112.5");
}

// Nt = 300·1000·225 / 255400 = 264.29 over 0.8·175 = 140; the slip
// resistance 0.9·0.35·(175 − 330.36) = −48.939 comes out negative: the
// pretension is used up, there is no capacity to judge Nv by, and the check
// refuses, naming the tension and the limit it passed.
TEST(JointCheck, TensionPastThePretensionLeavesNoSlipResistance) {
    const CheckResult r = Joint_Check(heavyJoint());
    EXPECT_EQ(r.outcome, Outcome::NoCapacity);
    EXPECT_EQ(r.message,
              "受力最大螺栓承受拉力值 Nt：264.29KN 超过设计预拉力 0.8*P：140KN，螺栓抗剪承载力设计值 Nvb "
              "为负，无法验算！");
    // Nt = 0.8·P exactly leaves Nvb = 0: a capacity of 0 fails the shear,
    // it is not refused. With P = 155, M = 140.76 gives Nt = 124.004 → 124.
    CheckInput edge;
    edge.M = 140.76;
    const CheckResult e = Joint_Check(edge);
    ASSERT_TRUE(e.computed()) << e.message;
    EXPECT_EQ(e.Nt, 124.0f);
    EXPECT_EQ(e.Nvb, 0.0f);
    EXPECT_FALSE(e.verdicts[VerdictNv].ok);
    EXPECT_TRUE(e.failed);
}

// M = 150 in the heavy joint: Nt = 150·1000·225 / 255400 = 132.14 under
// 0.8·175 = 140; Nvb = 0.315·(175 − 165.175) = 3.09 over Nv = 1.87;
// τ = 1.2E6·150 / (400·400·6) = 187.5 over fv = 185 fails the panel zone.
TEST(JointCheck, HeavyPanelZoneFails) {
    CheckInput in = heavyJoint();
    in.M = 150;
    const CheckResult r = Joint_Check(in);
    ASSERT_TRUE(r.computed()) << r.message;
    EXPECT_EQ(r.P, 175);
    EXPECT_EQ(r.Nt, 132.14f);
    EXPECT_EQ(r.Nvb, 3.09f);
    EXPECT_EQ(r.tau, 187.5f);
    EXPECT_TRUE(r.verdicts[VerdictNt].ok);
    EXPECT_TRUE(r.verdicts[VerdictNv].ok);
    EXPECT_FALSE(r.verdicts[VerdictTau].ok);
    EXPECT_TRUE(r.failed);
}

// Cuts drop the fraction toward zero, in the precision of the value:
// M = 140.05 gives a raw Nt held as the single 123.379997, whose product by
// 100 rounds to the single 12338 before the fraction goes (a cut in double
// would give 123.37).
TEST(JointCheck, Cuts) {
    struct Case {
        double M;
        float Nt;
    };
    for (const Case& c : {Case{90, 79.28f}, Case{140.05, 123.38f}, Case{114.51, 100.88f}, Case{0.01, 0.0f}}) {
        CheckInput in;
        in.M = c.M;
        EXPECT_EQ(Joint_Check(in).Nt, c.Nt) << c.M;
    }
    // A small slip resistance cuts toward zero too: M = 130 gives Nt =
    // 114.526 → 114.52 and Nvb = 0.315·(155 − 143.15) = 3.7327 → 3.73.
    CheckInput in;
    in.M = 130;
    EXPECT_EQ(Joint_Check(in).Nvb, 3.73f);
}

TEST(JointCheck, PretensionTable) {
    EXPECT_EQ(Joint_Pretension(BoltClass::C10_9, kNoBoltSize), 155);
    EXPECT_EQ(Joint_Pretension(BoltClass::C8_8, kNoBoltSize), 125);
    EXPECT_EQ(Joint_Pretension(BoltClass::C10_9, 0), 100);
    EXPECT_EQ(Joint_Pretension(BoltClass::C10_9, 5), 355);
    EXPECT_EQ(Joint_Pretension(BoltClass::C8_8, 4), 230);
    EXPECT_EQ(Joint_BoltSizePosition(" M24"), 3);
    EXPECT_FALSE(Joint_BoltSizePosition("M24"));
}

// The band edges of the thickness correction: a value on an edge belongs to
// the thinner band.
TEST(JointCheck, ThicknessCorrectionBands) {
    struct Case {
        Grade grade;
        double t;
        double factor;
    };
    const Case cases[] = {
        {Grade::Q235, 20, 1},
        {Grade::Q235, 20.01, std::sqrt(215.0 / 200)},
        {Grade::Q235, 40, std::sqrt(215.0 / 200)},
        {Grade::Q235, 40.01, std::sqrt(215.0 / 190)},
        {Grade::Q345, 16, 1},
        {Grade::Q345, 16.01, std::sqrt(315.0 / 300)},
        {Grade::Q345, 25, std::sqrt(315.0 / 300)},
        {Grade::Q345, 25.01, std::sqrt(315.0 / 290)},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Joint_ThicknessCorrection(c.t, c.grade), c.t * c.factor) << c.t;
}

// Which plate governs. With bs = 0 and ef < ew the three-side panel is the
// thinnest support and t3 exceeds t2 by (24520/23420)^0.5 = 1.023.
// M = 46.3: Nt = 40.78, t2 = 11.898, t3 = 12.174.
TEST(JointCheck, GoverningPlate) {
    struct Case {
        const char* name;
        double M, a, bs;
        double t;
    };
    const Case cases[] = {
        // a = 0 sets tu = 12, above t2, so the thicker t3 is never looked at.
        {"no stiffener-free plate hides t3", 46.3, 0, 0, 12},
        // a = 1000 makes tu = 7.87, under t2: t3 is compared and governs.
        {"three-side plate governs", 46.3, 1000, 0, 12.1},
        // a = 360: tu = 16.733 just above t2 = 16.589, t3 = 16.974 ignored.
        {"stiffener-free plate governs", 90, 360, 0, 16.7},
        // No moment, no tension: the 12 mm floor.
        {"no moment", 0, 80, 100, 12},
        {"light moment", 10, 80, 100, 12},
    };
    for (const Case& c : cases) {
        CheckInput in;
        in.M = c.M;
        in.a = c.a;
        in.bs = c.bs;
        const CheckResult r = Joint_Check(in);
        ASSERT_TRUE(r.computed()) << c.name;
        EXPECT_EQ(r.t, c.t) << c.name << " tu " << r.tu << " t2 " << r.t2 << " t3 " << r.t3;
    }
}

TEST(JointCheck, PanelShearStrengthBands) {
    struct Case {
        Grade grade;
        double tc;
        float fv;
    };
    const Case cases[] = {
        {Grade::Q235, 20, 125}, {Grade::Q235, 20.5, 115}, {Grade::Q235, 40, 115}, {Grade::Q235, 40.5, 110},
        {Grade::Q345, 16, 185}, {Grade::Q345, 16.5, 175}, {Grade::Q345, 25, 175}, {Grade::Q345, 25.5, 170},
    };
    for (const Case& c : cases) {
        CheckInput in;
        in.grade = c.grade;
        in.tc = c.tc;
        EXPECT_EQ(Joint_Check(in).fv, c.fv) << c.tc;
    }
}

// A panel zone over its shear strength fails the joint even when every bolt
// passes; exactly at its strength it passes with " = ".
// M = 100: Nt = 88.09 < 124, Nvb = 14.1 > 1.87; τ = 1.2E8 / (db·400·6).
TEST(JointCheck, PanelZoneDecidesTheVerdict) {
    struct Case {
        const char* name;
        double db;
        float tau;
        const char* relation;
        bool failed;
    };
    const Case cases[] = {
        {"at the strength", 400, 125.0f, " = ", false},
        {"over the strength", 390, 128.2f, " > ", true},
        {"under the strength", 410, 121.9f, " < ", false},
    };
    for (const Case& c : cases) {
        CheckInput in;
        in.M = 100;
        in.db = c.db;
        const CheckResult r = Joint_Check(in);
        ASSERT_TRUE(r.computed());
        EXPECT_EQ(r.tau, c.tau) << c.name;
        EXPECT_TRUE(r.verdicts[VerdictNt].ok && r.verdicts[VerdictNv].ok) << c.name;
        EXPECT_EQ(r.verdicts[VerdictTau].relation, c.relation) << c.name;
        EXPECT_EQ(r.verdicts[VerdictTau].ok, !c.failed) << c.name;
        EXPECT_EQ(r.failed, c.failed) << c.name;
        EXPECT_EQ(r.panelZoneAdvice.empty(), !c.failed) << c.name;
    }
}

// A beam-to-beam (or column-to-column) joint has no panel zone: τ is 0
// whatever db, dc, tc hold (blank boxes included), the τ line is left out,
// and the web advice follows the thickness line after an empty line.
TEST(JointCheck, BeamToBeamHasNoPanelZone) {
    CheckInput in;
    in.connection = Connection::BeamToBeam;
    in.db = in.dc = in.tc = 0;
    in.tw = 2;  // σ = 62000 / (61·2) = 508 over 215
    const CheckResult r = Joint_Check(in);
    ASSERT_TRUE(r.computed());
    EXPECT_EQ(r.tau, 0.0f);
    EXPECT_EQ(r.inputs.db, 0);  // no panel zone, no guard value
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.webAdvice, kWebAdvice);
    EXPECT_EQ(r.verdictText, "受力最大螺栓承受拉力值  Nt： 79.28KN < 设计预拉力  0.8*P： 124KN OK！" + CR +
                                 "单个螺栓承受的剪力 Nv：   1.87KN < 抗剪承载力设计值 Nvb： 17.6KN OK！" +
                                 CR + "端板所需厚度 t≥ 16.5  mm " + CR + CR +
                                 "翼缘内第二排螺栓处应设置加劲板或局部加厚腹板！");
    EXPECT_EQ(Joint_ShownResults(r).tau, "");

    // A beam-to-beam joint still fails on its bolts: V = 200 gives Nv = 25
    // over Nvb = 17.6.
    CheckInput sheared;
    sheared.connection = Connection::BeamToBeam;
    sheared.V = 200;
    EXPECT_TRUE(Joint_Check(sheared).failed);
}

// Relations of the bolt checks. With an 8.8 M30 bolt 0.8·P = 224:
// M = 254.27 gives a raw Nt of 224.0045, cut to exactly 224 (" = ");
// M = 254.28 gives 224.0133, cut to 224.01 (" > ").
TEST(JointCheck, BoltRelations) {
    CheckInput in;
    in.boltClass = BoltClass::C8_8;
    in.boltSize = 5;
    in.M = 254.27;
    CheckResult r = Joint_Check(in);
    EXPECT_EQ(r.Nt, 224.0f);
    EXPECT_EQ(r.verdicts[VerdictNt].relation, " = ");
    EXPECT_TRUE(r.verdicts[VerdictNt].ok);
    in.M = 254.28;
    r = Joint_Check(in);
    EXPECT_EQ(r.Nt, 224.01f);
    EXPECT_EQ(r.verdicts[VerdictNt].relation, " > ");
    EXPECT_TRUE(r.failed);

    // Nv is a double and Nvb a single: V = 140.8 gives Nv = 17.6, which lies
    // just under the single-precision 17.6 (17.6000004) of Nvb, so it passes;
    // V = 140.88 gives 17.61 and fails.
    CheckInput shear;
    shear.V = 140.8;
    r = Joint_Check(shear);
    EXPECT_EQ(r.Nv, 17.6);
    EXPECT_EQ(r.verdicts[VerdictNv].relation, " < ");
    EXPECT_FALSE(r.failed);
    shear.V = 140.88;
    r = Joint_Check(shear);
    EXPECT_EQ(r.verdicts[VerdictNv].relation, " > ");
    EXPECT_TRUE(r.failed);
}

// Inputs without a meaning are refused, each with the range it must lie in:
// nothing is computed and the window keeps its last results. Forces are
// refused only when they are no finite number (1e400 reads as infinity).
TEST(JointCheck, RefusedInputs) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        void (*edit)(CheckInput&);
        Outcome outcome;
        std::string message;
    };
    const Case cases[] = {
        {"negative panel-zone depth", [](CheckInput& in) { in.db = -5; }, Outcome::OutsideRange,
         "节点域高度 db 应满足 db > 0，无法验算！"},
        {"negative panel-zone width", [](CheckInput& in) { in.dc = -5; }, Outcome::OutsideRange,
         "节点域宽度 dc 应满足 dc > 0，无法验算！"},
        {"negative panel-zone thickness", [](CheckInput& in) { in.tc = -5; }, Outcome::OutsideRange,
         "节点域厚度 tc 应满足 tc > 0，无法验算！"},
        {"tc far below the single range", [](CheckInput& in) { in.tc = -4e38; }, Outcome::OutsideRange,
         "节点域厚度 tc 应满足 tc > 0，无法验算！"},
        {"zero panel-zone depth", [](CheckInput& in) { in.db = 0; }, Outcome::OutsideRange,
         "节点域高度 db 应满足 db > 0，无法验算！"},
        {"negative bolt spacing", [](CheckInput& in) { Joint_SetSpacingText(in.layout, 5, "-60"); },
         Outcome::OutsideRange, "螺栓间距 ef5 应满足 ef5 > 0，无法验算！"},
        {"negative spacing a", [](CheckInput& in) { in.a = -122; }, Outcome::OutsideRange,
         "无加劲肋端板的螺栓间距 a 应满足 a ≥ 0，无法验算！"},
        {"zero plate width", [](CheckInput& in) { in.b = 0; }, Outcome::OutsideRange,
         "端板宽度 b 应满足 b > 0，无法验算！"},
        {"negative plate width", [](CheckInput& in) { in.b = -1000; }, Outcome::OutsideRange,
         "端板宽度 b 应满足 b > 0，无法验算！"},
        {"zero ew", [](CheckInput& in) { in.ew = 0; }, Outcome::OutsideRange,
         "螺栓中心至腹板表面距离 ew 应满足 ew > 0，无法验算！"},
        {"zero ef", [](CheckInput& in) { in.ef = 0; }, Outcome::OutsideRange,
         "螺栓中心至翼缘表面距离 ef 应满足 ef > 0，无法验算！"},
        {"zero web", [](CheckInput& in) { in.tw = 0; }, Outcome::OutsideRange,
         "梁腹板厚度 tw 应满足 tw > 0，无法验算！"},
        {"slip coefficient of no surface", [](CheckInput& in) { in.mu = 1e19; }, Outcome::OutsideRange,
         "抗滑移系数 μ 应满足 0.2 ≤ μ ≤ 0.6，无法验算！"},
        {"slip coefficient NaN", [](CheckInput& in) { in.mu = std::nan(""); }, Outcome::OutsideRange,
         "抗滑移系数 μ 应满足 0.2 ≤ μ ≤ 0.6，无法验算！"},
        {"plate width infinite", [](CheckInput& in) { in.b = inf; }, Outcome::OutsideRange,
         "端板宽度 b 应满足 b > 0，无法验算！"},
        // A force acts either way, so only a value that is no number is
        // refused, and the refusal names the force.
        {"moment beyond the double range", [](CheckInput& in) { in.M = inf; }, Outcome::OutsideRange,
         "弯矩 M 应为有效的数值，无法验算！"},
        {"shear NaN", [](CheckInput& in) { in.V = std::nan(""); }, Outcome::OutsideRange,
         "剪力 V 应为有效的数值，无法验算！"},
        {"shear of minus infinity", [](CheckInput& in) { in.V = -inf; }, Outcome::OutsideRange,
         "剪力 V 应为有效的数值，无法验算！"},
        {"moment beyond single range", [](CheckInput& in) { in.M = 1e39; }, Outcome::OutOfRange,
         vardel::num::kTooLargeText},
        {"ef13 beyond single range",
         [](CheckInput& in) {
             Joint_SelectRows(in.layout, 8);
             for (const int k : {7, 9, 11}) Joint_SetSpacingText(in.layout, k, "60");
             Joint_SetSpacingText(in.layout, 13, "5E+40");
         },
         Outcome::OutOfRange, vardel::num::kTooLargeText},
        {"panel stress overflows",
         [](CheckInput& in) {
             in.M = 3e38;
             in.db = 1e-3;
         },
         Outcome::OutOfRange, vardel::num::kTooLargeText},
        {"spacings overflow", [](CheckInput& in) { Joint_SetSpacingText(in.layout, 7, "1E300"); },
         Outcome::OutOfRange, vardel::num::kTooLargeText},
    };
    for (const Case& c : cases) {
        CheckInput in;
        c.edit(in);
        const CheckResult r = Joint_Check(in);
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
        EXPECT_EQ(r.message, c.message) << c.name;
        EXPECT_EQ(r.verdictText, "") << c.name;
        EXPECT_EQ(r.Nt, 0.0f) << c.name;
    }
    // A moment of 0 is no refusal: no tension, the 12 mm plate. Nor are
    // the panel-zone sizes of a joint that has no panel zone.
    CheckInput zero;
    zero.M = 0;
    EXPECT_TRUE(Joint_Check(zero).computed());
    CheckInput beamToBeam;
    beamToBeam.connection = Connection::BeamToBeam;
    beamToBeam.db = beamToBeam.dc = beamToBeam.tc = 0;
    EXPECT_TRUE(Joint_Check(beamToBeam).computed());
    // The slip coefficients of the list's ends and the range's ends pass.
    for (const double mu : {0.2, 0.3, 0.5, 0.6}) {
        CheckInput in;
        in.mu = mu;
        EXPECT_TRUE(Joint_Check(in).computed()) << mu;
    }
}

// Moments and shears come from analysis programs with either sign: a
// reversed force is judged by its size, and its text keeps the sign. By
// hand, V = 500 gives Nv = 0.5·500/4 = 62.5 against Nvb = 17.6.
TEST(JointCheck, ForcesJudgedByTheirSize) {
    struct Case {
        const char* name;
        double M, V;
        bool failed;
        const char* nvLine;  // the second verdict line
    };
    const Case cases[] = {
        {"shear 500", 90, 500, true,
         "单个螺栓承受的剪力 Nv：   62.5KN > 抗剪承载力设计值 Nvb： 17.6KN False！"},
        {"shear -500", 90, -500, true,
         "单个螺栓承受的剪力 Nv：  -62.5KN > 抗剪承载力设计值 Nvb： 17.6KN False！"},
        {"shear -15", 90, -15, false,
         "单个螺栓承受的剪力 Nv：  -1.87KN < 抗剪承载力设计值 Nvb： 17.6KN OK！"},
        {"shear -1e30", 90, -1e30, true, nullptr},
        {"moment -90", -90, 15, false,
         "单个螺栓承受的剪力 Nv：   1.87KN < 抗剪承载力设计值 Nvb： 17.6KN OK！"},
    };
    for (const Case& c : cases) {
        CheckInput in;
        in.M = c.M;
        in.V = c.V;
        const CheckResult r = Joint_Check(in);
        ASSERT_TRUE(r.computed()) << c.name;
        EXPECT_EQ(r.failed, c.failed) << c.name;
        if (c.nvLine) {
            EXPECT_NE(r.verdictText.find(c.nvLine), std::string::npos) << c.name << r.verdictText;
        }
    }
    // A reversed moment past the pretension leaves no slip resistance, as a
    // forward one does: its size is what the bolts carry.
    CheckInput pulled;
    pulled.M = -300;
    EXPECT_EQ(Joint_Check(pulled).outcome, Outcome::NoCapacity);
    // A reversed moment loads the bolts of the other flange as much: the
    // same plate, Nt and τ of the other sign, judged alike.
    CheckInput reversed;
    reversed.M = -90;
    const CheckResult r = Joint_Check(reversed);
    const CheckResult forward = Joint_Check(CheckInput{});
    EXPECT_EQ(r.Nt, -forward.Nt);
    EXPECT_EQ(r.Nvb, forward.Nvb);
    EXPECT_EQ(r.t, forward.t);
    EXPECT_EQ(r.tau, -forward.tau);
    EXPECT_EQ(r.Nt2, forward.Nt2);
    EXPECT_NE(r.verdictText.find("Nt：-79.28KN < 设计预拉力  0.8*P： 124KN OK！"), std::string::npos);
    EXPECT_NE(r.verdictText.find("τ：-112.5N/mm2 <"), std::string::npos) << r.verdictText;
    // A panel zone sheared beyond fv the other way fails as well.
    CheckInput panel;
    panel.M = -150;
    panel.boltSize = 5;
    const CheckResult p = Joint_Check(panel);
    EXPECT_EQ(p.panelZoneAdvice, kPanelZoneAdvice);
    EXPECT_TRUE(p.failed);
}

// A record keeps any finite value, to be corrected later, but never one
// that is no number.
TEST(JointCheck, RecordRefusal) {
    CheckInput in;
    EXPECT_EQ(Joint_RecordRefusal(in), "");
    in.db = -5;
    EXPECT_EQ(Joint_RecordRefusal(in), "");
    in.tc = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Joint_RecordRefusal(in), "节点域厚度 tc 应满足 tc > 0，无法验算！");
    in.tc = 6;
    in.V = std::nan("");
    EXPECT_EQ(Joint_RecordRefusal(in), "剪力 V 应为有效的数值，无法验算！");
}

// Whatever is typed, a computed check holds finite numbers and its texts
// show none of the words an infinity or NaN would print as.
TEST(JointCheck, NeverNonFinite) {
    std::mt19937 gen(14);
    const double magnitudes[] = {0,   1e-300, 1e-30, 1e-5, 0.5,  6,     90,
                                 400, 1e5,    1e20,  3e38, 1e39, 1e200, 1e308};
    std::uniform_int_distribution<size_t> pick(0, std::size(magnitudes) - 1);
    std::uniform_int_distribution<int> sign(0, 3);
    const auto value = [&] { return (sign(gen) == 0 ? -1 : 1) * magnitudes[pick(gen)]; };
    for (int i = 0; i < 20000; ++i) {
        CheckInput in;
        in.M = value();
        in.V = value();
        in.b = value();
        in.bs = value();
        in.ew = value();
        in.ef = value();
        in.a = value();
        in.db = value();
        in.dc = value();
        in.tc = value();
        in.tw = value();
        in.mu = value();
        in.connection = i % 2 ? Connection::BeamToColumn : Connection::BeamToBeam;
        Joint_SelectRows(in.layout, i % 9);
        Joint_SetSpacingText(in.layout, 3, std::to_string(value()));
        const CheckResult r = Joint_Check(in);
        if (!r.computed()) {
            EXPECT_FALSE(r.message.empty());
            continue;
        }
        for (const double v : {double(r.Nt), double(r.Nvb), r.Nv, r.t, double(r.tau), double(r.sigma), r.tu,
                               r.t2, double(r.t3), double(r.Nt2), r.inputs.b, r.inputs.ew})
            ASSERT_TRUE(std::isfinite(v)) << i;
        ASSERT_EQ(r.verdictText.find("Inf"), std::string::npos) << r.verdictText;
        ASSERT_EQ(r.verdictText.find("NaN"), std::string::npos) << r.verdictText;
        ASSERT_GE(r.t, 12);
    }
}
