// The typed computations of the section page, checked digit for digit through
// the texts the page shows, and the inputs that lie outside them.
#include "section/engine/section.h"

#include "common/number.h"
#include "common/range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using namespace vardel::section;
using vardel::num::cut;

namespace {

using Expected = std::map<Shown, std::string>;

// Every expected label must be present with exactly that text.
void expectLabels(const Labels& labels, const Expected& expected, const std::string& what) {
    for (const auto& [name, text] : expected) {
        const std::string* got = findLabel(labels, name);
        ASSERT_NE(got, nullptr) << what << ": no " << labelName(name);
        EXPECT_EQ(*got, text) << what << ": " << labelName(name);
    }
}

// A refused input: flag, a message for the window, and every label blank.
template <class Result>
void expectRefused(const Result& r, const std::string& what) {
    EXPECT_FALSE(r.ok) << what;
    EXPECT_FALSE(r.message.empty()) << what;
    EXPECT_FALSE(r.labels.empty()) << what;
    for (const LabelText& l : r.labels) EXPECT_EQ(l.text, "") << what << ": " << labelName(l.label);
}

bool noNanOrInf(const Labels& labels) {
    for (const LabelText& l : labels)
        if (l.text.find("NaN") != std::string::npos || l.text.find("Inf") != std::string::npos) return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- welded H

struct WeldedHCase {
    const char* name;
    WeldedHInput in;
    Expected labels;
};

TEST(WeldedH, ShownValues) {
    const WeldedHCase cases[] = {
        // The load-time section: symmetric 300 x 200 x 6 x 8.
        {"symmetric 300*200*6*8",
         {300, 200, 200, 6, 8, 8, true},
         {{Shown::Label3, "49.04"},
          {Shown::Label4, "38.49"},
          {Shown::Label5, "7968.14"},
          {Shown::Label6, "1067.17"},
          {Shown::Label7, "531.2"},
          {Shown::Label17, "---"},
          {Shown::Label8, "106.71"},
          {Shown::Label9, "12.74"},
          {Shown::Label10, "4.66"},
          {Shown::Label20, "294.09"},
          {Shown::Label16, "---"},
          {Shown::Label35, "1.38"}}},
        // Unequal flanges 200 x 8 over 150 x 10: the centroid moves to 146.287 mm.
        {"unsymmetric 300*200(150)*6*8(10)",
         {300, 200, 150, 6, 8, 10, false},
         {{Shown::Label3, "47.92"},
          {Shown::Label4, "37.61"},
          {Shown::Label5, "7681.26"},
          {Shown::Label6, "815.09"},
          {Shown::Label7, "525.08"},
          {Shown::Label17, "499.71"},
          {Shown::Label8, "81.5"},
          {Shown::Label9, "12.66"},
          {Shown::Label10, "4.12"},
          {Shown::Label20, "285.02"},
          {Shown::Label16, "285.02"},
          {Shown::Label35, "1.28"}}},
        // The empty form: area, y0 and widths replaced by their guards, all zero.
        {"all zero, symmetric",
         {0, 0, 0, 0, 0, 0, true},
         {{Shown::Label3, "0"},
          {Shown::Label4, "0"},
          {Shown::Label5, "0"},
          {Shown::Label6, "0"},
          {Shown::Label7, "0"},
          {Shown::Label17, "---"},
          {Shown::Label8, "0"},
          {Shown::Label9, "0"},
          {Shown::Label10, "0"},
          {Shown::Label20, "0"},
          {Shown::Label16, "---"},
          {Shown::Label35, "0"}}},
        {"all zero, unsymmetric",
         {0, 0, 0, 0, 0, 0, false},
         {{Shown::Label17, "0"}, {Shown::Label16, "0"}, {Shown::Label3, "0"}, {Shown::Label35, "0"}}},
        // Sections whose last shown digit depends on a single-precision step:
        // the first moment Sa held as a single (double gives Wxmax 370.65) ...
        {"single Sa: 200*150(120)*6*14(10)", {200, 150, 120, 6, 14, 10, false}, {{Shown::Label7, "370.66"}}},
        // ... 10 * Sa formed as a single before dividing by A (double: 260.98) ...
        {"single 10*Sa: 200*200(120)*6*12(10)",
         {200, 200, 120, 6, 12, 10, false},
         {{Shown::Label17, "260.99"}}},
        // ... and Smin cut as a single (cut as a double it shows 174.89).
        {"single Smin cut: 200*150(150)*8*10(10)",
         {200, 150, 150, 8, 10, 10, false},
         {{Shown::Label16, "174.9"}}},
    };
    for (const auto& c : cases) {
        const WeldedHResult r = weldedH(c.in);
        EXPECT_TRUE(r.ok) << c.name << ": " << r.message;
        EXPECT_EQ(r.labels.size(), 12u) << c.name;
        expectLabels(r.labels, c.labels, c.name);
    }
}

// Values behind the texts: the centroid is a single-precision value, the
// results are cut (never rounded) and the symmetric page keeps Wxmin for a
// later switch to the unsymmetric view.
TEST(WeldedH, HeldValues) {
    const WeldedHResult u = weldedH({300, 200, 150, 6, 8, 10, false});
    EXPECT_NEAR(u.y0_mm, 146.287, 0.0005);
    EXPECT_EQ(u.Wxmax_cm3, u.W1_cm3);  // top edge nearer the centroid: W1 larger
    EXPECT_LT(u.Wxmin_cm3, u.Wxmax_cm3);

    const WeldedHResult s = weldedH({300, 200, 200, 6, 8, 8, true});
    EXPECT_EQ(s.WxminText, "531.2");  // equal moduli in the symmetric section
    // Weight 38.4964 kg/m is shown cut, not rounded.
    EXPECT_NEAR(s.g_kg_m, 38.4964, 1e-4);
    EXPECT_EQ(*findLabel(s.labels, Shown::Label4), "38.49");
    EXPECT_FLOAT_EQ(s.U_m2_m, 1.38f);
}

// Sizes outside the three-plate section are refused with a message instead
// of negative second moments, square roots of negatives or divisions by zero.
TEST(WeldedH, RefusedSizes) {
    const struct {
        const char* name;
        WeldedHInput in;
    } cases[] = {
        {"flanges as thick as the depth", {16, 200, 200, 6, 8, 8, true}},
        {"flanges thicker than the depth", {10, 200, 200, 6, 8, 8, true}},
        {"depth only, no flange thickness typed", {0, 200, 200, 6, 8, 8, true}},
        {"negative web", {300, 200, 200, -6, 8, 8, true}},
        {"negative width", {300, -200, 150, 6, 8, 10, false}},
        {"negative depth", {-300, 200, 200, 6, 8, 8, true}},
    };
    for (const auto& c : cases) expectRefused(weldedH(c.in), c.name);
}

// ------------------------------------------------------------ C and Z typed

TEST(ColdFormed, TypedC) {
    const ColdCResult r = coldC({160, 60, 20, 2.5});
    ASSERT_TRUE(r.ok) << r.message;
    expectLabels(r.labels,
                 {{Shown::Label83, " 160"},
                  {Shown::Label85, " 60"},
                  {Shown::Label87, " 20"},
                  {Shown::Label89, " 2.5"},
                  {Shown::Label92, " 7.75"},
                  {Shown::Label93, " 6.08"},
                  {Shown::Label101, " 305.22"},
                  {Shown::Label102, " 38.15"},
                  {Shown::Label103, " 6.27"},
                  {Shown::Label112, " 38.68"},
                  {Shown::Label113, " 20.5"},
                  {Shown::Label114, " 9.4"},
                  {Shown::Label115, " 2.23"},
                  {Shown::Label122, " 1.88"}},
                 "C160*60*20*2.5");
    EXPECT_EQ(r.labels.size(), 14u);
}

TEST(ColdFormed, TypedZ) {
    const ColdZResult r = coldZ({160, 60, 20, 2.5});
    ASSERT_TRUE(r.ok) << r.message;
    expectLabels(r.labels,
                 {{Shown::Label52, " 160"},     {Shown::Label51, " 60"},      {Shown::Label50, " 20"},
                  {Shown::Label13, " 2.5"},     {Shown::Label2, " 7.823"},    {Shown::Label11, " 6.141"},
                  {Shown::Label88, " 21.941"},  {Shown::Label53, " 312.508"}, {Shown::Label54, " 39.063"},
                  {Shown::Label64, " 6.32"},    {Shown::Label90, " 73.972"},  {Shown::Label96, " 3.074"},
                  {Shown::Label70, " 358.716"}, {Shown::Label82, " 48.647"},  {Shown::Label84, " 37.304"},
                  {Shown::Label86, " 6.771"},   {Shown::Label97, " 27.764"},  {Shown::Label98, " 8.941"},
                  {Shown::Label100, " 10.313"}, {Shown::Label105, " 1.883"}},
                 "Z160*60*20*2.5");
    EXPECT_EQ(r.labels.size(), 21u);
    // Intermediate values of the principal-axis step, cut to 3 decimals.
    EXPECT_EQ(cut(r.Ixy_cm4, 3), 114.705);
    EXPECT_EQ(cut(r.e1_mm, 3), 73.738);
    EXPECT_EQ(cut(r.e2_mm, 3), 96.157);
    EXPECT_EQ(cut(r.e3_mm, 3), 31.052);
    EXPECT_EQ(cut(r.e4_mm, 3), 26.92);

    // Sizes whose last shown digit depends on a single-precision step: Ixy
    // held as a single (double: Wy1' 4.038) and e2 held as a single (double:
    // Wx2' 77.455).
    const struct {
        ColdInput in;
        Shown label;
        const char* text;
    } singles[] = {{{100, 60, 15, 1.8}, Shown::Label98, " 4.037"},
                   {{240, 100, 25, 2.2}, Shown::Label84, " 77.456"}};
    for (const auto& c : singles) {
        const ColdZResult z = coldZ(c.in);
        ASSERT_TRUE(z.ok) << z.message;
        expectLabels(z.labels, {{c.label, c.text}}, "Z " + std::to_string(c.in.h_mm));
    }
}

// Wy1 of the Z divides Iy1 by the reach of the lip's outer corner from the
// web's centre line, b - t/2 + c cos45. The stored rows were computed that
// way: their Wy1 is Iy1 over exactly this distance.
TEST(ColdFormed, ZWy1UsesTheLipReach) {
    const ColdZResult r = coldZ({160, 60, 20, 2.5});
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.y1Reach_mm, 60 - 1.25 + 20 * 0.7071, 1e-9);
    EXPECT_EQ(*findLabel(r.labels, Shown::Label91), " 10.148");
    const struct {
        double b, c, t, Iy1, Wy1;
    } rows[] = {{50, 20, 2.0, 39.363, 6.234}, {60, 20, 2.5, 73.935, 10.143}, {75, 20, 2.5, 127.447, 14.5}};
    for (const auto& row : rows) {
        const double reach_cm = (row.b - row.t / 2 + row.c * 0.7071) / 10;
        EXPECT_NEAR(row.Iy1 / reach_cm, row.Wy1, 0.0006) << row.b << " " << row.t;
    }
}

TEST(ColdFormed, RefusedSizes) {
    const struct {
        const char* name;
        ColdInput in;
    } cases[] = {
        {"empty boxes", {0, 0, 0, 0}},
        {"no lip", {160, 60, 0, 2.5}},
        {"negative thickness", {160, 60, 20, -2.5}},
        {"negative depth", {-160, 60, 20, 2.5}},
        {"depth equal to two walls", {5, 60, 20, 2.5}},
        {"depth below two walls", {4, 60, 20, 2.5}},
    };
    for (const auto& c : cases) {
        expectRefused(coldC(c.in), std::string("C ") + c.name);
        expectRefused(coldZ(c.in), std::string("Z ") + c.name);
    }
    // A Z as wide as it is deep has Ix1 below Iy1: the principal-axis step
    // turns the axes the other way and puts the corner points behind them,
    // where a modulus I/e would be negative or infinite. The C of the same
    // size computes.
    expectRefused(coldZ({100, 100, 20, 2}), "Z 100*100*20*2");
    EXPECT_TRUE(coldC({100, 100, 20, 2}).ok);
    EXPECT_TRUE(coldZ({100, 50, 20, 2}).ok);
}

// Inputs the checks above let through must still never show NaN or infinity:
// a sweep over odd but positive sizes, the Z's principal axes included (a
// square-ish Z can make Ix1 equal Iy1 or put a corner on an axis).
TEST(ColdFormed, OddSizesNeverShowNanOrInfinity) {
    const double values[] = {0.5, 1, 3, 10, 40, 100, 400};
    int refusedZ = 0;
    for (double h : values)
        for (double b : values)
            for (double c : values)
                for (double t : {0.2, 1.0, 2.5}) {
                    const ColdCResult rc = coldC({h, b, c, t});
                    const ColdZResult rz = coldZ({h, b, c, t});
                    for (const auto* r : {&rc.labels, &rz.labels}) {
                        EXPECT_TRUE(noNanOrInf(*r)) << h << " " << b << " " << c << " " << t;
                    }
                    // Either every value shown, or none and a message.
                    EXPECT_EQ(rc.ok, rc.message.empty());
                    EXPECT_EQ(rz.ok, rz.message.empty());
                    for (const LabelText& l : rc.labels)
                        EXPECT_EQ(rc.ok, !l.text.empty()) << labelName(l.label);
                    for (const LabelText& l : rz.labels)
                        EXPECT_EQ(rz.ok, !l.text.empty()) << labelName(l.label);
                    if (!rz.ok) ++refusedZ;
                }
    EXPECT_GT(refusedZ, 0);  // the sweep does reach the refused principal-axis cases
}

// ------------------------------------------------------------ round

struct RoundCase {
    const char* name;
    RoundInput in;
    Expected labels;
};

TEST(Round, ShownValues) {
    const RoundCase cases[] = {
        {"tube 89 x 2.5",
         {89, 2.5, true},
         {{Shown::Label174, " 63.593"},
          {Shown::Label175, " 3.059"},
          {Shown::Label94, " 127.186"},
          {Shown::Label95, " 28.581"},
          {Shown::Label168, " 6.794"},
          {Shown::Label169, " 5.333"},
          {Shown::Label111, " .28"}}},
        // A solid bar takes t = D/2 whatever the wall box holds.
        {"bar 50",
         {50, 7, false},
         {{Shown::Label168, " 19.635"},
          {Shown::Label169, " 15.413"},
          {Shown::Label111, " .157"},
          {Shown::Label174, " 30.68"},
          {Shown::Label175, " 1.25"},
          {Shown::Label94, " 61.36"},
          {Shown::Label95, " 24.544"}}},
        // Both boxes empty: no area shows a bare "0", the rest signed zeros.
        {"empty",
         {0, 0, true},
         {{Shown::Label168, "0"},
          {Shown::Label169, " 0"},
          {Shown::Label111, " 0"},
          {Shown::Label174, " 0"},
          {Shown::Label175, " 0"},
          {Shown::Label94, " 0"},
          {Shown::Label95, " 0"}}},
        // Wt formed and cut as a single (cut as a double it shows 1.404).
        {"tube 24 x 2", {24, 2, true}, {{Shown::Label95, " 1.405"}}},
        // A wall of exactly D/2 is the solid bar.
        {"tube with t = D/2", {50, 25, true}, {{Shown::Label168, " 19.635"}, {Shown::Label95, " 24.544"}}},
    };
    for (const auto& c : cases) {
        const RoundResult r = roundSection(c.in);
        EXPECT_TRUE(r.ok) << c.name << ": " << r.message;
        EXPECT_EQ(r.labels.size(), 7u) << c.name;
        expectLabels(r.labels, c.labels, c.name);
    }
}

TEST(Round, RefusedSizes) {
    expectRefused(roundSection({-89, 2.5, true}), "negative diameter");
    expectRefused(roundSection({89, -2.5, true}), "negative wall");
    expectRefused(roundSection({-50, 0, false}), "negative bar");
    // A wall thicker than the radius would count the overlap twice.
    expectRefused(roundSection({50, 30, true}), "wall beyond the centre");
}

// ------------------------------------------------------------ rectangular tube

struct RectCase {
    const char* name;
    RectTubeInput in;
    Expected labels;
};

TEST(RectTube, ShownValues) {
    const RectCase cases[] = {
        {"120*80*6",
         {120, 80, 6.0f},
         {{Shown::Label26, "438.16"},
          {Shown::Label27, "73.03"},
          {Shown::Label28, "4.41"},
          {Shown::Label30, "229.01"},
          {Shown::Label31, "57.25"},
          {Shown::Label32, "3.19"},
          {Shown::Label33, "22.56"},
          {Shown::Label34, "17.71"},
          {Shown::Label109, "44.86"},
          {Shown::Label110, "33.58"},
          {Shown::Label116, "0.4"}}},
        {"square 100*100*4",
         {100, 100, 4.0f},
         {{Shown::Label26, "236.34"},
          {Shown::Label30, "236.34"},
          {Shown::Label27, "47.27"},
          {Shown::Label31, "47.27"},
          {Shown::Label28, "3.92"},
          {Shown::Label32, "3.92"},
          {Shown::Label33, "15.36"},
          {Shown::Label34, "12.06"},
          {Shown::Label109, "27.66"},
          {Shown::Label110, "27.66"},
          {Shown::Label116, "0.4"}}},
        // Walls meeting in the middle: a solid 40 x 20 bar, I = b h^3 / 12.
        {"solid 40*20*10",
         {40, 20, 10.0f},
         {{Shown::Label26, "10.67"},
          {Shown::Label30, "2.67"},
          {Shown::Label33, "8"},
          {Shown::Label34, "6.28"}}},
        // No wall: no area, no stiffness, the guards keep it finite.
        {"zero wall",
         {120, 80, 0.0f},
         {{Shown::Label26, "0"},
          {Shown::Label28, "0"},
          {Shown::Label33, "0"},
          {Shown::Label32, "0"},
          {Shown::Label116, "0.4"}}},
    };
    for (const auto& c : cases) {
        const RectTubeResult r = rectTube(c.in);
        EXPECT_TRUE(r.ok) << c.name << ": " << r.message;
        EXPECT_EQ(r.labels.size(), 11u) << c.name;
        expectLabels(r.labels, c.labels, c.name);
    }
}

TEST(RectTube, RefusedSizes) {
    const struct {
        const char* name;
        RectTubeInput in;
    } cases[] = {
        {"zero depth", {0, 80, 6}},       {"zero width", {120, 0, 6}},
        {"empty boxes", {0, 0, 0}},       {"negative depth", {-120, 80, 6}},
        {"negative wall", {120, 80, -6}}, {"wall beyond half the width", {120, 80, 41}},
    };
    for (const auto& c : cases) expectRefused(rectTube(c.in), c.name);
}

// ------------------------------------------------------------ any input

// Whatever the boxes hold (the leading-number rule gives any finite double),
// a page shows either every value or none with a message: never NaN or
// infinity. Sizes up to 1E+300 overflow the powers and the cuts.
TEST(AnyInput, EveryPageShowsNumbersOrAMessage) {
    const double values[] = {-1, 0, 1e-9, 0.5, 3, 200, 1e8, 1e100, 1e300};
    auto expectSound = [](const auto& r, const std::string& what) {
        EXPECT_EQ(r.ok, r.message.empty()) << what;
        EXPECT_TRUE(noNanOrInf(r.labels)) << what;
        for (const LabelText& l : r.labels)
            EXPECT_EQ(r.ok, !l.text.empty()) << what << " " << labelName(l.label);
    };
    int shown = 0, refused = 0;
    for (double h : values)
        for (double b : values)
            for (double t : values) {
                for (double tw : {3.0, 1e300}) {
                    const WeldedHResult r = weldedH({h, b, b / 2, tw, t, t / 2, false});
                    expectSound(r,
                                "H " + std::to_string(h) + " " + std::to_string(b) + " " + std::to_string(t));
                    (r.ok ? shown : refused)++;
                }
                expectSound(rectTube({h, b, vardel::num::single(t)}), "rect");
                expectSound(roundSection({h, t, true}), "round tube");
                expectSound(roundSection({h, t, false}), "round bar");
                expectSound(coldC({h, b, 20, t}), "C");
                expectSound(coldZ({h, b, 20, t}), "Z");
            }
    EXPECT_GT(shown, 0);
    EXPECT_GT(refused, 0);
    // A depth of 1E+102 mm: its cube still fits a double, t h^3 does not.
    const ColdCResult huge = coldC({1e102, 1, 1, 1.2e6});
    expectSound(huge, "C 1E+102 deep");
    EXPECT_FALSE(huge.ok);
}
