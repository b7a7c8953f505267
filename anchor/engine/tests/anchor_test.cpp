#include "anchor/engine/anchor.h"
#include "anchor/engine/tests/opening.h"
#include "common/range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace vardel::anchor;

namespace {

using fixtures::opening;

Inputs withMoment(double M) {
    Inputs in = opening();
    in.M = M;
    return in;
}

}  // namespace

struct BoltCase {
    const char* name;
    Inputs in;
    double sigmaMax, sigmaMin, e, x, a, Nt, capacity;
    bool pass;
    const char* text;
};

// Hand calculations of whole bolt checks. Each step works on the rounded
// values of the step before.
TEST(AnchorBoltCheck, WholeChecks) {
    const BoltCase cases[] = {
        // σ = 0.476 ± 2.041 → 2.51 / −1.57 (−1.5646 rounds down, not toward
        // zero); e = 2.51·700/4.08 = 430.63; x = 650 − 143.54; Nt = (50 −
        // 100·0.20645)/0.50645 = 57.962 → 57.96 against 2 × 49.4.
        {"opening", opening(), 2.51, -1.57, 430.63, 506.45, 206.45, 57.96, 98.8, true,
         "锚栓所受最大拉力 Nt =  57.96KN  <  2Ntk= 2* 49.4= 98.8 KN   Ok!"},
        // M = 200: σ = 0.476 ± 8.163 → 8.63 / −7.69; e = 8.63·700/16.32 =
        // 370.15; Nt = (200 − 22.661)/0.52661 = 336.75, far above 98.8.
        {"M200", withMoment(200), 8.63, -7.69, 370.15, 526.61, 226.61, 336.75, 98.8, false,
         "锚栓所受最大拉力 Nt =  336.75KN  >  2Ntk= 2* 49.4= 98.8 KN   False!"},
        // No moment: the whole plate presses evenly (0.476 → 0.47 at both
        // edges), e = L/2, and the bolts are pushed, not pulled: Nt =
        // −23.333/0.53333 = −43.7499 is cut toward zero to −43.74 (rounding
        // down would give −43.75).
        {"whole plate compressed", withMoment(0), 0.47, 0.47, 350, 533.33, 233.33, -43.74, 98.8, true,
         "锚栓所受最大拉力 Nt = -43.74KN  <  2Ntk= 2* 49.4= 98.8 KN   Ok!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State st;
        const BoltResult r = Anchor_BoltCheck(c.in, st);
        EXPECT_EQ(r.sigmaMax, c.sigmaMax);
        EXPECT_EQ(r.sigmaMin, c.sigmaMin);
        EXPECT_EQ(r.e, c.e);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.a, c.a);
        EXPECT_EQ(r.Nt, c.Nt);
        EXPECT_EQ(r.capacity, c.capacity);
        EXPECT_EQ(r.pass, c.pass);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(st.sigmaMax, c.sigmaMax);
        ASSERT_TRUE(st.bolt.has_value());
        EXPECT_EQ(st.bolt->text, c.text);
    }
}

// Both roundings work on the value times 100: down means toward −∞.
TEST(AnchorRounding, DownToTwoDecimals) {
    const struct {
        double v, want;
    } cases[] = {{-1.5646, -1.57}, {2.517, 2.51}, {57.9622, 57.96}, {-4.567, -4.57}, {-0.001, -0.01},
                 {12.5, 12.5},     {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(roundDown2(c.v), c.want) << c.v;

    // The rule is on the binary double: 650 − 363.57/3 is the double just
    // below 528.81, whose product with 100 is 52880.99999999999, so it reads
    // 528.8 (M = 300 with the other opening values gives this x).
    EXPECT_EQ(roundDown2(650 - 363.57 / 3), 528.8);
    Inputs in = opening();
    in.M = 300;
    State st;
    EXPECT_EQ(Anchor_BoltCheck(in, st).x, 528.8);
}

// Bolts per side come from the three list entries, each with a blank before
// and after; any other text means two. Capacity is n × Ntb.
TEST(AnchorBoltCheck, BoltsPerSide) {
    const struct {
        const char* count;
        int n;
        double capacity;
    } cases[] = {{" 2 颗 ", 2, 98.8}, {" 3 颗 ", 3, 148.2}, {" 4 颗 ", 4, 197.6},
                 {" 2 颗", 2, 98.8},  {"3", 2, 98.8},       {" 3 颗", 2, 98.8}};
    for (const auto& c : cases) {
        Inputs in = opening();
        in.count = c.count;
        State st;
        const BoltResult r = Anchor_BoltCheck(in, st);
        EXPECT_EQ(r.n, c.n) << '"' << c.count << '"';
        EXPECT_DOUBLE_EQ(r.capacity, c.capacity) << '"' << c.count << '"';
    }
    Inputs in = opening();
    in.count = " 3 颗 ";
    State st;
    EXPECT_EQ(Anchor_BoltCheck(in, st).text,
              "锚栓所受最大拉力 Nt =  57.96KN  <  3Ntk= 3* 49.4= 148.2 KN   Ok!");
}

// The bolt capacities are the tensile design strength (140 N/mm² for Q235,
// 180 N/mm² for Q345 anchor bolts) times the stressed area at the thread
// root; the table holds them to 0.1 kN.
TEST(AnchorTables, BoltCapacityIsStrengthTimesThreadArea) {
    const struct {
        const char* size;
        double area;  // mm²
    } sizes[] = {{"M20", 245}, {"M24", 353}, {"M30", 561}, {"M36", 817}, {"M42", 1121}, {"M48", 1473}};
    for (const auto& s : sizes) {
        const auto q235 = boltCapacity(s.size, Steel::Q235);
        const auto q345 = boltCapacity(s.size, Steel::Q345);
        ASSERT_TRUE(q235 && q345) << s.size;
        EXPECT_NEAR(*q235, 140 * s.area / 1000, 0.1) << s.size;
        EXPECT_NEAR(*q345, 180 * s.area / 1000, 0.1) << s.size;
    }
    EXPECT_EQ(boltCapacity("M24", Steel::Q235), 49.4);
    EXPECT_EQ(boltCapacity("M48", Steel::Q345), 265.1);
    for (const char* other : {"m24", " M24", "M24 ", "M27", ""})
        EXPECT_FALSE(boltCapacity(other, Steel::Q235)) << '"' << other << '"';
}

TEST(AnchorTables, ConcreteStrengthByExactGrade) {
    const struct {
        const char* grade;
        double fcc;
    } grades[] = {{"C15", 7.5}, {"C20", 10}, {"C25", 12.5}, {"C30", 15}, {"C35", 17.5}, {"C40", 19.5}};
    for (const auto& g : grades) EXPECT_EQ(concreteStrength(g.grade), g.fcc) << g.grade;
    for (const char* other : {"c25", " C25", "C25 ", "C45", "C10", ""})
        EXPECT_FALSE(concreteStrength(other)) << '"' << other << '"';
}

// Ntb persists while the window is open: a size text that matches nothing
// checks against the last matched size, and against 0 on a fresh window.
TEST(AnchorBoltCheck, UnmatchedSizeKeepsLastCapacity) {
    Inputs in = opening();
    in.size = "M25";
    State st;
    BoltResult r = Anchor_BoltCheck(in, st);
    EXPECT_EQ(r.Ntb, 0);
    EXPECT_FALSE(r.pass);
    EXPECT_EQ(r.text, "锚栓所受最大拉力 Nt =  57.96KN  >  2Ntk= 2* 0= 0 KN   False!");

    in.size = "M30";
    in.steel = Steel::Q345;
    EXPECT_EQ(Anchor_BoltCheck(in, st).Ntb, 100.9);
    in.size = "m20";
    in.steel = Steel::Q235;  // the steel alone does not pick a new table value
    r = Anchor_BoltCheck(in, st);
    EXPECT_EQ(r.Ntb, 100.9);
    EXPECT_EQ(st.Ntb, 100.9);
}

// A plate without length or width, or bolts off the plate, has no bearing
// diagram: refused with the range, and the last results stay (a zero size
// used to be checked as 0.00001 mm, an empty window passed with Nt = 0).
// The forces act either way and are refused only when no finite number.
TEST(AnchorChecks, InputsOutsideTheirRangesAreRefused) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        void (*edit)(Inputs&);
        const char* refusal;
    } cases[] = {
        {"nothing typed", [](Inputs& in) { in = Inputs{}; }, "底板长 L 应满足 L > 0，无法验算！"},
        {"zero length", [](Inputs& in) { in.L = 0; }, "底板长 L 应满足 L > 0，无法验算！"},
        {"negative width", [](Inputs& in) { in.B = -300; }, "底板宽 B 应满足 B > 0，无法验算！"},
        {"width NaN", [](Inputs& in) { in.B = std::nan(""); }, "底板宽 B 应满足 B > 0，无法验算！"},
        {"bolts on the compressed edge", [](Inputs& in) { in.d = 0; },
         "锚栓至边距离 d 应满足 0 < d ≤ 700，无法验算！"},
        {"bolts off the plate", [](Inputs& in) { in.d = 800; },
         "锚栓至边距离 d 应满足 0 < d ≤ 700，无法验算！"},
        // Forces act either way: refused, by name, only when no number.
        {"moment beyond the double range", [](Inputs& in) { in.M = inf; },
         "弯矩 M 应为有效的数值，无法验算！"},
        {"axial force NaN", [](Inputs& in) { in.N = std::nan(""); }, "轴力 N 应为有效的数值，无法验算！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State st;
        Anchor_BoltCheck(opening(), st);
        Anchor_ConcreteCheck(opening(), st);
        Inputs in = opening();
        c.edit(in);
        const BoltResult b = Anchor_BoltCheck(in, st);
        EXPECT_FALSE(b.computed);
        EXPECT_FALSE(b.pass);
        EXPECT_EQ(b.text, c.refusal);
        const ConcreteResult r = Anchor_ConcreteCheck(in, st);
        EXPECT_FALSE(r.computed);
        EXPECT_FALSE(r.pass);
        EXPECT_EQ(r.text, c.refusal);
        EXPECT_EQ(st.bolt->Nt, 57.96);
        EXPECT_EQ(st.sigmaMax, 2.51);
    }
    // Bolts at the far edge are on the plate.
    Inputs edge = opening();
    edge.d = 700;
    State st;
    EXPECT_TRUE(Anchor_BoltCheck(edge, st).computed);
    // A record keeps any finite value but never one that is no number.
    Inputs record = opening();
    record.d = 800;
    EXPECT_EQ(Anchor_RecordRefusal(record), "");
    record.M = -inf;
    EXPECT_EQ(Anchor_RecordRefusal(record), "弯矩 M 应为有效的数值，无法验算！");
    record.L = std::nan("");
    EXPECT_EQ(Anchor_RecordRefusal(record), "底板长 L 应满足 L > 0，无法验算！");
}

// A reversed moment presses the other edge and pulls the bolts of the other
// side as hard: the plate and bolts are alike on both sides. M = -200 fails
// as M = 200 does; it used to give Nt < 0 and a pass.
TEST(AnchorChecks, ReversedMomentJudgedBySize) {
    for (const double M : {50.0, 200.0}) {
        SCOPED_TRACE(M);
        State a, b;
        const BoltResult forward = Anchor_BoltCheck(withMoment(M), a);
        const BoltResult reversed = Anchor_BoltCheck(withMoment(-M), b);
        EXPECT_EQ(reversed.Nt, forward.Nt);
        EXPECT_EQ(reversed.sigmaMax, forward.sigmaMax);
        EXPECT_EQ(reversed.pass, forward.pass);
        EXPECT_EQ(Anchor_ConcreteCheck(withMoment(-M), b).text, Anchor_ConcreteCheck(withMoment(M), a).text);
    }
    State st;
    EXPECT_FALSE(Anchor_BoltCheck(withMoment(-200), st).pass);
}

// Inputs at the limits of a double overflow the arithmetic. Such a check
// says so and leaves every stored result of the earlier checks standing, so
// no infinity or NaN reaches a label or a report.
TEST(AnchorChecks, OverflowingInputsKeepTheLastResults) {
    const struct {
        const char* name;
        double M, N, L, d;
        bool concreteComputes;
        const char* refusal;
    } cases[] = {
        {"moment overflows the pressures", 1e305, 100, 700, 650, false, vardel::num::kTooLargeText},
        {"axial force overflows the pressures", 50, -1e306, 700, 650, false, vardel::num::kTooLargeText},
        // L² underflows to 0, which no guard catches (L itself is not 0):
        // the length is too small, not too large.
        {"length too small to square", 50, 100, 1e-200, 0.5e-200, false, vardel::num::kTooSmallText},
        {"denormal length", 50, 100, 1e-320, 0.5e-320, false, vardel::num::kTooSmallText},
        // Finite pressures, but x = 0 is guarded to 0.00001 and the bolt
        // force overflows.
        {"bolt force overflows", 1e300, 100, 700, 116.67, true, vardel::num::kTooLargeText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State st;
        Anchor_BoltCheck(opening(), st);
        Anchor_ConcreteCheck(opening(), st);

        Inputs in = opening();
        in.M = c.M;
        in.N = c.N;
        in.L = c.L;
        in.d = c.d;
        const BoltResult b = Anchor_BoltCheck(in, st);
        EXPECT_FALSE(b.computed);
        EXPECT_FALSE(b.pass);
        EXPECT_EQ(b.text, c.refusal);
        ASSERT_TRUE(st.bolt.has_value());
        EXPECT_EQ(st.bolt->Nt, 57.96);
        EXPECT_EQ(st.sigmaMax, 2.51);

        const ConcreteResult r = Anchor_ConcreteCheck(in, st);
        EXPECT_EQ(r.computed, c.concreteComputes);
        if (c.concreteComputes) {
            EXPECT_GT(st.sigmaMax, 1e298);
        } else {
            EXPECT_FALSE(r.pass);
            EXPECT_EQ(r.text, c.refusal);
            EXPECT_EQ(st.sigmaMax, 2.51);
            ASSERT_TRUE(st.concrete);
            EXPECT_EQ(st.concrete->text, "底板边缘混凝土最大压应力 σmax = 2.51 <  fcc= 12.5  Ok!");
        }
    }
}

struct ConcreteCase {
    const char* name;
    Inputs in;
    const char* text;
    bool pass;
};

TEST(AnchorConcreteCheck, Verdicts) {
    Inputs lowerCase = opening();
    lowerCase.grade = "c25";
    // σmax = 125 kN over 100 × 100 mm = 12.5 N/mm², exactly the C25 strength.
    Inputs equal = opening();
    equal.M = 0;
    equal.N = 125;
    equal.L = 100;
    equal.B = 100;
    equal.d = 50;
    const ConcreteCase cases[] = {
        {"opening", opening(), "底板边缘混凝土最大压应力 σmax = 2.51 <  fcc= 12.5  Ok!", true},
        // Grades match case-sensitively; a fresh window has fcc = 0.
        {"lower-case grade", lowerCase, "底板边缘混凝土最大压应力 σmax = 2.51 >  fcc= 0  False!", false},
        {"equal passes", equal, "底板边缘混凝土最大压应力 σmax = 12.5 <  fcc= 12.5  Ok!", true},
        {"M200", withMoment(200), "底板边缘混凝土最大压应力 σmax = 8.63 <  fcc= 12.5  Ok!", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State st;
        const ConcreteResult r = Anchor_ConcreteCheck(c.in, st);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.pass, c.pass);
        ASSERT_TRUE(st.concrete);
        EXPECT_EQ(st.concrete->text, c.text);
        EXPECT_EQ(st.sigmaMax, r.sigmaMax);
    }
}

// fcc persists like Ntb; the concrete check's σmax replaces the bolt
// check's, and leaves the other bolt results alone.
TEST(AnchorConcreteCheck, StrengthPersistsAndSigmaMaxIsReplaced) {
    State st;
    Anchor_BoltCheck(opening(), st);
    Inputs in = withMoment(200);
    in.grade = "C15";
    EXPECT_EQ(Anchor_ConcreteCheck(in, st).fcc, 7.5);
    EXPECT_EQ(st.sigmaMax, 8.63);
    EXPECT_EQ(st.bolt->sigmaMax, 2.51);
    EXPECT_EQ(st.bolt->Nt, 57.96);

    in.grade = "C 30";
    const ConcreteResult r = Anchor_ConcreteCheck(in, st);
    EXPECT_EQ(r.fcc, 7.5);
    EXPECT_EQ(r.text, "底板边缘混凝土最大压应力 σmax = 8.63 >  fcc= 7.5  False!");
}
