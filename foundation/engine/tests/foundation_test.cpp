// The pad foundation check, case by case. Each row states the pad it checks
// and the figures an engineer gets by hand for it; the shown values are
// compared as the window shows them (signed number text), so a single-
// precision value is checked to its seventh digit and every cut to its last.
#include "foundation/engine/foundation.h"

#include "common/number.h"
#include "common/range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace vardel::foundation {

// Printable messages, so a failing comparison says which box differs.
bool operator==(const Message& a, const Message& b) {
    return a.text == b.text && a.title == b.title && a.icon == b.icon && a.shownBefore == b.shownBefore;
}
void PrintTo(const Message& m, std::ostream* os) {
    *os << "{" << m.text << " | " << m.title << " | icon " << static_cast<int>(m.icon) << " | shown "
        << static_cast<int>(m.shownBefore) << "}";
}

namespace {

using num::signedText;

const Message kPassed{"底面积验算均通过！", "验算结果", Icon::Exclamation, Stage::Reinforcement};
const Message kPmaxOver{"Pmax > 1.2 * f  底面积验算未通过！", "验算结果", Icon::Stop, Stage::Reinforcement};
const Message kPOver{"P > f  验算未通过！", "验算结果", Icon::Stop, Stage::Reinforcement};
const Message kBothOver{"Pmax > 1.2 * f，P > f  底面积验算均未通过！", "验算结果", Icon::Stop,
                        Stage::Reinforcement};
const Message kLiftOff{"基底部分脱开地基，且偏心矩ex > L / 4，重新验算", "注意", Icon::Stop, Stage::None};
const Message kTypedShort{"输入的基础有效高度不满足要求！", "注意！", Icon::None, Stage::Depth};
Message noDepth(Stage shown) {
    return {"肯定是哪出问题了！！", "注意！", Icon::Stop, shown};
}

struct Case {
    const char* name;
    std::function<void(Inputs&)> edit;  // changes from the window's opening values
    Stage stage;
    // Shown texts, in the order f, P, Pmax, Pmin, ex, ey, h0, AsI, AsII; only
    // the ones the stage reaches are compared.
    std::vector<std::string> shown;
    std::vector<Message> messages;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::string> shownTexts(const Results& r) {
    std::vector<std::string> t;
    if (r.stage >= Stage::Pressures) {
        for (const std::string& s : {signedText(r.f), signedText(r.P), signedText(r.Pmax), signedText(r.Pmin),
                                     signedText(r.ex), signedText(r.ey)})
            t.push_back(s);
    }
    if (r.stage >= Stage::Depth) t.push_back(signedText(r.h0));
    if (r.stage >= Stage::Reinforcement) {
        t.push_back(signedText(r.AsI));
        t.push_back(signedText(r.AsII));
    }
    return t;
}

const Case kCases[] = {
    // Opening values: f = 70 + 20 x 1.0 x (1.2 - 0.5) = 84 (b = 3, no width
    // term); P = 100/4 + 20 x 1.2 = 49; MxB = 50 + 10 x 1.2 = 62, Wx = 4/3,
    // Pmax = 49 + 46.5 = 95.5. The single-precision depth 1.2 is a hair above
    // 1.2, so MxB/Wx is a hair above 46.5 and Pmin falls just under 2.5: 2.49.
    // Punching: h1 = 144.61 < (2000 - 500)/2, so h1 governs.
    {"Defaults",
     [](Inputs&) {},
     Stage::Reinforcement,
     {" 84", " 49", " 95.5", " 2.49", " .31", " 0", " 144.61", " 931.98", " 789.87"},
     {kPassed}},
    // ex = 92/196 = 0.469 between L/6 and L/4: the base lifts off, a = 1 - ex,
    // Pmax = 2 x 196 / (3 x 2 x a) = 123.12 > 1.2 x 84, Pmin = 0 (pI = 2/3 Pmax).
    {"Mx80PartialContact",
     [](Inputs& in) { in.Mx = 80; },
     Stage::Reinforcement,
     {" 84", " 49", " 123.12", " 0", " .46", " 0", " 172.43", " 997.6", " 832.32"},
     {kPmaxOver}},
    // ex = 132/196 = 0.67 > L/4: stop before anything is shown.
    {"Mx120LiftsOff", [](Inputs& in) { in.Mx = 120; }, Stage::None, {}, {kLiftOff}},
    // P = 75 + 24 = 99 > 84 and Pmax = 99 + 46.5 = 145.5 > 100.8.
    {"N300BothExceeded",
     [](Inputs& in) { in.N = 300; },
     Stage::Reinforcement,
     {" 84", " 99", " 145.5", " 52.5", " .15", " 0", " 192.39", " 1136.26", " 1199.66"},
     {kBothOver}},
    // Base only 100 mm wider than the column: h1 = 170 is not below
    // (600 - 500)/2 = 50, so h2 = 194.57 governs (partial contact too).
    {"B06PunchingFromH2",
     [](Inputs& in) { in.B = 0.6; },
     Stage::Reinforcement,
     {" 84", " 107.33", " 275.93", " 0", " .48", " 0", " 194.57", " 748.52", " 7.34"},
     {kBothOver}},
    // A typed depth below the required 144.61: warned, then used all the
    // same (AsI = 931.98 x 144.61/100); the shown computed h0 stays.
    {"TypedDepthTooSmall",
     [](Inputs& in) { in.h0Typed = 100; },
     Stage::Reinforcement,
     {" 84", " 49", " 95.5", " 2.49", " .31", " 0", " 144.61", " 1347.73", " 1142.24"},
     {kTypedShort, kPassed}},
    // A typed depth above the required one is used without a word.
    {"TypedDepthEnough",
     [](Inputs& in) { in.h0Typed = 300; },
     Stage::Reinforcement,
     {" 84", " 49", " 95.5", " 2.49", " .31", " 0", " 144.61", " 449.24", " 380.74"},
     {kPassed}},
    // Typed capacity: fk and the corrections no longer count.
    {"TypedCapacity",
     [](Inputs& in) {
         in.mode = Mode::Typed;
         in.fTyped = 120;
         in.fk = 500;
         in.etaB = 3;
         in.etaD = 4.4f;
     },
     Stage::Reinforcement,
     {" 120", " 49", " 95.5", " 2.49", " .31", " 0", " 144.61", " 931.98", " 789.87"},
     {kPassed}},
    // Shallow base: the depth correction uses 0.5, not 0.3 (f = fk = 70), but
    // the pressures use the real depth: P = 25 + 20 x 0.3 = 31.
    {"ShallowDepthLimit",
     [](Inputs& in) { in.d = 0.3f; },
     Stage::Reinforcement,
     {" 70", " 31", " 72.18", " 0", " .42", " 0", " 117.7", " 856.81", " 714.85"},
     {kPassed}},
    // Only the average pressure fails: typed f 45 < P = 49, while
    // Pmax = 49 + 5 x 3/4 = 52.75 stays within 1.2 x 45 = 54.
    {"OnlyAverageExceeded",
     [](Inputs& in) {
         in.mode = Mode::Typed;
         in.fTyped = 45;
         in.Mx = 5;
         in.Vx = 0;
     },
     Stage::Reinforcement,
     {" 45", " 49", " 52.75", " 45.25", " .02", " 0", " 92.17", " 937.36", " 1239.4"},
     {kPOver}},
    // No vertical load but a moment: the column pulls off exactly the weight
    // of pad and soil (Gk = 4 x 20 x 1.2 = 96), and the resultant has no
    // place under the base, which is the lift-off case (no division by zero).
    {"MomentWithoutVerticalLoad", [](Inputs& in) { in.N = -96; }, Stage::None, {}, {kLiftOff}},
    // ...whichever way the moment turns (no infinite eccentricity shown).
    {"NegativeMomentWithoutVerticalLoad",
     [](Inputs& in) {
         in.N = -96;
         in.Mx = -50;
     },
     Stage::None,
     {},
     {kLiftOff}},
    // Net uplift, even without a moment: nothing presses the base on the
    // soil, so no pressure can be rated (it used to pass on P < 0).
    {"NetUplift",
     [](Inputs& in) {
         in.N = -200;
         in.Mx = in.Vx = 0;
     },
     Stage::None,
     {},
     {kLiftOff}},
    // A base far wider than long: the punching rule gives h1 = -94.74 (no
    // depth needed); without a typed depth there is no lever arm.
    {"PunchingNeedsNoDepth",
     [](Inputs& in) { in.B = 4; },
     Stage::Depth,
     {" 84", " 36.5", " 59.75", " 13.25", " .21", " 0", "-94.74"},
     {noDepth(Stage::Depth)}},
    // ...and with a typed depth the reinforcement follows from it.
    {"PunchingNeedsNoDepthTyped",
     [](Inputs& in) {
         in.B = 4;
         in.h0Typed = 300;
     },
     Stage::Reinforcement,
     {" 84", " 36.5", " 59.75", " 13.25", " .21", " 0", "-94.74", " 550.97", " 1544.3"},
     {kPassed}},
};

class FoundationCheck : public ::testing::TestWithParam<Case> {};

TEST_P(FoundationCheck, ShowsStageValuesAndMessages) {
    const Case& c = GetParam();
    Inputs in;
    c.edit(in);
    const Results r = Foundation_Check(in);
    EXPECT_EQ(r.stage, c.stage);
    EXPECT_EQ(shownTexts(r), c.shown);
    EXPECT_EQ(r.messages, c.messages);
}

INSTANTIATE_TEST_SUITE_P(Cases, FoundationCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Which contact case, which punching branch and which rating each pad takes.
TEST(FoundationCheck, ContactPunchingBranchAndRating) {
    struct Row {
        double Mx, N, B;
        Contact contact;
        bool fromH2;
        Rating rating;
    };
    const Row rows[] = {
        {50, 100, 2, Contact::Full, false, Rating::Passed},
        {80, 100, 2, Contact::Partial, false, Rating::PmaxExceeded},
        {50, 300, 2, Contact::Full, false, Rating::BothExceeded},
        {50, 100, 0.6, Contact::Partial, true, Rating::BothExceeded},
    };
    for (const Row& row : rows) {
        Inputs in;
        in.Mx = row.Mx;
        in.N = row.N;
        in.B = row.B;
        const Results r = Foundation_Check(in);
        ASSERT_EQ(r.stage, Stage::Reinforcement) << row.Mx << " " << row.N << " " << row.B;
        EXPECT_EQ(r.contact, row.contact) << row.Mx << " " << row.N << " " << row.B;
        EXPECT_EQ(r.fromH2, row.fromH2) << row.Mx << " " << row.N << " " << row.B;
        EXPECT_EQ(r.rating, row.rating) << row.Mx << " " << row.N << " " << row.B;
    }
}

// The width and depth corrections with their limits (b between 3 and 6 m,
// depth not below 0.5 m). The pads are square so the check runs through.
struct CapacityCase {
    double side;
    float d;
    double etaB;
    float etaD;
    const char* f;
};

TEST(FoundationCapacity, WidthAndDepthLimits) {
    const CapacityCase cases[] = {
        {2, 1.2f, 3.0, 1.0f, " 84"},       // b = 3 below 3 m: no width term whatever ηb
        {4.5, 1.2f, 0.5, 1.6f, " 107.4"},  // 70 + .5 x 20 x 1.5 + 20 x 1.6 x .7
        {7, 1.2f, 0.3, 1.0f, " 102"},      // b = 6 above 6 m: 70 + .3 x 20 x 3 + 14
        {2, 0.3f, 0, 4.4f, " 70"},         // depth 0.3 counts as 0.5: no depth term
        {2, 2.0f, 0, 2.0f, " 130"},        // 70 + 20 x 2 x 1.5
    };
    for (const CapacityCase& c : cases) {
        Inputs in;
        in.L = in.B = c.side;
        in.d = c.d;
        in.etaB = c.etaB;
        in.etaD = c.etaD;
        const Results r = Foundation_Check(in);
        ASSERT_GE(r.stage, Stage::Pressures) << c.side << " " << c.d;
        EXPECT_EQ(signedText(r.f), c.f) << "side " << c.side << ", d " << c.d;
    }
}

// The list tables feed the check by position; their texts are the entries
// the window shows, leading blanks included.
TEST(FoundationLists, EntriesAndValues) {
    EXPECT_STREQ(kEtaB[0].text, "0");
    EXPECT_EQ(kEtaB[5].value, 3.0);
    EXPECT_STREQ(kEtaD[7].text, "4.4");
    EXPECT_EQ(static_cast<float>(kEtaD[7].value), 4.4f);
    EXPECT_STREQ(kConcrete[2].text, "C20");
    EXPECT_EQ(kConcrete[2].value, 1.1);
    EXPECT_STREQ(kRebar[0].text, " I 级");
    EXPECT_STREQ(kRebar[1].text, " II级");
    EXPECT_EQ(kRebar[1].value, 310);
}

// Whatever is typed, nothing shown is NaN or infinite.
TEST(FoundationCheck, ShownValuesStayFinite) {
    const double values[] = {0, -1, 1e-9, 0.5, 3, 1e6};
    for (double v : values) {
        for (int field = 0; field < 8; ++field) {
            Inputs in;
            double* targets[] = {&in.ac, &in.bc, &in.L, &in.B, &in.N, &in.Mx, &in.Vx, nullptr};
            if (targets[field])
                *targets[field] = v;
            else
                in.d = static_cast<float>(v);
            const Results r = Foundation_Check(in);
            for (double x :
                 {r.f, r.P, r.Pmax, double(r.Pmin), r.ex, double(r.ey), r.h0, r.AsI, double(r.AsII)})
                EXPECT_TRUE(std::isfinite(x)) << "field " << field << " = " << v;
        }
    }
}

// A moment and a shear turning the other way press the other edge as hard:
// the same pressures, depth and reinforcement, the eccentricity of the other
// sign. A large reversed moment fails the rating as the forward one does (it
// used to give a smaller Pmax than P, and a pass). Mx = 80: ex = 80/196 =
// 0.41 m lies between L/6 and L/4, Pmax = 2 x 196/(3 x 2 x 0.59) = 110.4
// over 1.2 x 80 = 96.
TEST(FoundationCheck, ReversedMomentJudgedBySize) {
    Inputs reversed;
    reversed.Mx = -50;
    reversed.Vx = -10;
    const Results r = Foundation_Check(reversed);
    const Results forward = Foundation_Check(Inputs{});
    EXPECT_EQ(r.stage, forward.stage);
    EXPECT_EQ(r.Pmax, forward.Pmax);
    EXPECT_EQ(r.Pmin, forward.Pmin);
    EXPECT_EQ(r.AsI, forward.AsI);
    EXPECT_EQ(r.ex, -forward.ex);
    EXPECT_EQ(r.messages, forward.messages);
    for (const double Mx : {80.0, -80.0}) {
        Inputs heavy;
        heavy.mode = Mode::Typed;
        heavy.fTyped = 80;
        heavy.Mx = Mx;
        heavy.Vx = 0;
        const Results h = Foundation_Check(heavy);
        EXPECT_EQ(h.rating, Rating::PmaxExceeded) << Mx;
        EXPECT_EQ(h.contact, Contact::Partial) << Mx;
    }
    // The largest reversed moment lifts the base off, as the forward one
    // does (it used to be taken as full contact with a tiny Pmax).
    for (const double Mx : {1e308, -1e308}) {
        Inputs extreme;
        extreme.Mx = Mx;
        const Results e = Foundation_Check(extreme);
        EXPECT_EQ(e.refusal, "") << Mx;
        EXPECT_EQ(e.messages, std::vector<Message>{kLiftOff}) << Mx;
    }
}

// Inputs outside their ranges, and inputs that overflow the arithmetic, are
// refused with no stage and no other message, so the window keeps its last
// results: infinite pressures used to pass the rating (P > f is false when
// both are infinite), a load of 1E+200 gave AsI = NaN, and ηb = 1E+308 made
// any base pass.
TEST(FoundationCheck, RefusedNeverRated) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        void (*set)(Inputs&);
        std::string refusal;
    } cases[] = {
        {"width correction beyond the table", [](Inputs& in) { in.etaB = 1e308; },
         "宽度修正系数 ηb 应满足 0 ≤ ηb ≤ 3，无法验算！"},
        {"negative width correction", [](Inputs& in) { in.etaB = -0.3; },
         "宽度修正系数 ηb 应满足 0 ≤ ηb ≤ 3，无法验算！"},
        {"depth correction below the table", [](Inputs& in) { in.etaD = 0.5f; },
         "埋深修正系数 ηd 应满足 1 ≤ ηd ≤ 4.4，无法验算！"},
        {"depth correction NaN", [](Inputs& in) { in.etaD = std::nanf(""); },
         "埋深修正系数 ηd 应满足 1 ≤ ηd ≤ 4.4，无法验算！"},
        {"negative length", [](Inputs& in) { in.L = -2; }, "基础底面长 L 应满足 L > 0，无法验算！"},
        {"zero width", [](Inputs& in) { in.B = 0; }, "基础底面宽 B 应满足 B > 0，无法验算！"},
        {"zero column", [](Inputs& in) { in.ac = 0; }, "柱截面边长 ac 应满足 ac > 0，无法验算！"},
        {"zero depth", [](Inputs& in) { in.d = 0; }, "基础埋深 d 应满足 d > 0，无法验算！"},
        {"soil heavier than any", [](Inputs& in) { in.gamma = 1e308; },
         "基底下土的重度 γ 应满足 0 < γ ≤ 30，无法验算！"},
        {"negative typed depth", [](Inputs& in) { in.h0Typed = -5; },
         "基础有效高度 h0 应满足 h0 ≥ 0，无法验算！"},
        {"negative typed capacity",
         [](Inputs& in) {
             in.mode = Mode::Typed;
             in.fTyped = -120;
         },
         "地基承载力设计值 f 应满足 f > 0，无法验算！"},
        {"mean unit weight beyond single", [](Inputs& in) { in.gammaM = num::single(1e39); },
         "基础及其上土的平均重度 γm 应满足 0 < γm ≤ 30，无法验算！"},
        {"characteristic capacity beyond single", [](Inputs& in) { in.fk = num::single(1e39); },
         "地基承载力标准值 fk 应满足 fk > 0，无法验算！"},
        {"typed depth beyond single", [](Inputs& in) { in.h0Typed = num::single(1e39); },
         "基础有效高度 h0 应满足 h0 ≥ 0，无法验算！"},
        // Forces act either way: refused, by name, only when no number.
        {"axial force NaN", [](Inputs& in) { in.N = std::nan(""); }, "轴力 N 应为有效的数值，无法验算！"},
        {"moment beyond the double range", [](Inputs& in) { in.Mx = -inf; },
         "弯矩 Mx 应为有效的数值，无法验算！"},
        {"axial force 1E+200", [](Inputs& in) { in.N = 1e200; }, num::kTooLargeText},
        {"axial force the largest double", [](Inputs& in) { in.N = 1.7976931348623157e308; },
         num::kTooLargeText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Inputs in;
        c.set(in);
        const Results r = Foundation_Check(in);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(r.stage, Stage::None);
        EXPECT_TRUE(r.messages.empty());
    }
    EXPECT_EQ(Foundation_Check(Inputs{}).refusal, "");
    // The ends of the code's table are in range, every list entry too; in
    // the typed mode the corrections and fk are not read at all.
    for (const Choice& eta : kEtaB) {
        Inputs in;
        in.etaB = eta.value;
        EXPECT_EQ(Foundation_Check(in).refusal, "") << eta.text;
    }
    for (const Choice& eta : kEtaD) {
        Inputs in;
        in.etaD = num::single(eta.value);
        EXPECT_EQ(Foundation_Check(in).refusal, "") << eta.text;
    }
    Inputs typed;
    typed.mode = Mode::Typed;
    typed.etaB = 1e308;
    typed.fk = -1;
    EXPECT_EQ(Foundation_Check(typed).refusal, "");
}

}  // namespace
}  // namespace vardel::foundation
