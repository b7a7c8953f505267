#include "joint/engine/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vardel::joint;

namespace {

// The boxes' texts ef1 .. ef13 as one list, for whole-layout comparisons.
std::vector<std::string> texts(const Joint_Layout& l) {
    std::vector<std::string> out;
    for (const SpacingBox& b : l.boxes) out.push_back(b.text);
    return out;
}

std::vector<int> enabledBoxes(const Joint_Layout& l) {
    std::vector<int> out;
    for (int k = 1; k <= kSpacings; ++k)
        if (l.box(k).enabled) out.push_back(k);
    return out;
}

// A symmetric layout of n rows whose odd spacings are typed as
// ef3 = 50, ef5 = 60, ef7 = 70, ef9 = 80, ef11 = 90, ef13 = 100: every gap is
// then told apart by its value.
Joint_Layout symmetricRows(int n) {
    Joint_Layout l = Joint_OpeningLayout();
    Joint_SelectRows(l, kMaxRows - kMinRows);
    for (int k = 3; k <= 13; k += 2) Joint_SetSpacingText(l, k, std::to_string(50 + 5 * (k - 3)));
    Joint_SelectRows(l, n - kMinRows);
    return l;
}

}  // namespace

TEST(JointLayout, OpeningLayout) {
    const Joint_Layout l = Joint_OpeningLayout();
    EXPECT_EQ(l.rows, 4);
    EXPECT_TRUE(l.symmetric);
    EXPECT_EQ(l.layoutCode(), 0.0f);
    EXPECT_EQ(texts(l),
              (std::vector<std::string>{"", "", "50", "50", "60", "60", "230", "", "", "", "", "", ""}));
    EXPECT_EQ(enabledBoxes(l), (std::vector<int>{3, 5, 7}));
    for (int k = 1; k <= kSpacings; ++k) EXPECT_EQ(l.box(k).white, l.box(k).enabled) << "ef" << k;
}

// Each row count's editable boxes, and the texts after choosing it from a
// 10-row symmetric layout: mirrored boxes repeat the box before them, the
// box after the middle gap of an even count and every box beyond ef(n+3)
// are blank.
TEST(JointLayout, RowSelectionSymmetric) {
    struct Case {
        int n;
        std::vector<int> editable;
        std::vector<std::string> texts;  // ef1 .. ef13
    };
    const Case cases[] = {
        {2, {3, 5}, {"", "", "50", "50", "60", "", "", "", "", "", "", "", ""}},
        {3, {3, 5}, {"", "", "50", "50", "60", "60", "", "", "", "", "", "", ""}},
        {4, {3, 5, 7}, {"", "", "50", "50", "60", "60", "70", "", "", "", "", "", ""}},
        {5, {3, 5, 7}, {"", "", "50", "50", "60", "60", "70", "70", "", "", "", "", ""}},
        {6, {3, 5, 7, 9}, {"", "", "50", "50", "60", "60", "70", "70", "80", "", "", "", ""}},
        {7, {3, 5, 7, 9}, {"", "", "50", "50", "60", "60", "70", "70", "80", "80", "", "", ""}},
        {8, {3, 5, 7, 9, 11}, {"", "", "50", "50", "60", "60", "70", "70", "80", "80", "90", "", ""}},
        {9, {3, 5, 7, 9, 11}, {"", "", "50", "50", "60", "60", "70", "70", "80", "80", "90", "90", ""}},
        {10,
         {3, 5, 7, 9, 11, 13},
         {"", "", "50", "50", "60", "60", "70", "70", "80", "80", "90", "90", "100"}},
    };
    for (const Case& c : cases) {
        const Joint_Layout l = symmetricRows(c.n);
        // A record may have left ef2 apart from ef1; a selection mirrors it
        // again, leaving both closed.
        Joint_Layout restored = l;
        restored.box(1).text = "35";
        restored.box(2).text = "45";
        Joint_SelectRows(restored, c.n - kMinRows);
        EXPECT_EQ(restored.box(2).text, "35");
        EXPECT_FALSE(restored.box(1).enabled || restored.box(2).enabled);
        EXPECT_EQ(l.rows, c.n);
        EXPECT_EQ(enabledBoxes(l), c.editable) << c.n << " rows";
        EXPECT_EQ(texts(l), c.texts) << c.n << " rows";
    }
}

// Typing into an odd box copies its text into the box after it, except for
// the middle gap of an even count; an unsymmetric layout copies nothing.
TEST(JointLayout, LiveMirroring) {
    Joint_Layout four = Joint_OpeningLayout();
    Joint_SetSpacingText(four, 7, "250");
    EXPECT_EQ(four.box(8).text, "");

    Joint_Layout five = Joint_OpeningLayout();
    Joint_SelectRows(five, 3);
    Joint_SetSpacingText(five, 7, "250");
    EXPECT_EQ(five.box(8).text, "250");
    Joint_SetSpacingText(five, 3, "45");
    EXPECT_EQ(five.box(4).text, "45");

    Joint_Layout two = Joint_OpeningLayout();
    Joint_SelectRows(two, 0);
    Joint_SetSpacingText(two, 5, "300");
    EXPECT_EQ(two.box(6).text, "");

    Joint_Layout ten = symmetricRows(10);
    Joint_SetSpacingText(ten, 11, "95");
    EXPECT_EQ(ten.box(12).text, "95");
    Joint_SetSpacingText(ten, 13, "120");  // ef13 has no partner
    EXPECT_EQ(ten.box(12).text, "95");

    Joint_Layout free = Joint_OpeningLayout();
    Joint_SetSymmetric(free, false);
    Joint_SetSpacingText(free, 3, "70");
    EXPECT_EQ(free.box(4).text, "50");
}

// Fewer rows blank every spacing beyond ef(n+3), in either arrangement.
TEST(JointLayout, FewerRowsBlankTheRest) {
    for (const bool symmetric : {true, false}) {
        Joint_Layout l = symmetricRows(10);
        Joint_SetSymmetric(l, symmetric);
        Joint_SelectRows(l, 1);
        for (int k = 7; k <= 13; ++k) EXPECT_EQ(l.box(k).text, "") << "ef" << k;
        EXPECT_EQ(l.box(6).text, "60");
        EXPECT_EQ(l.box(6).enabled, !symmetric);
    }
}

TEST(JointLayout, ChangingTheArrangement) {
    Joint_Layout l = symmetricRows(5);
    Joint_SetSymmetric(l, false);
    EXPECT_EQ(l.layoutCode(), 1.0f);
    // The right boxes of the pairs in use open up, ef2 included.
    EXPECT_EQ(enabledBoxes(l), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(l.box(2).white);

    Joint_SetSpacingText(l, 4, "55");
    Joint_SetSpacingText(l, 8, "75");
    Joint_SetSymmetric(l, true);
    // Each right box takes its left partner's text again and is closed; ef1
    // stays closed.
    EXPECT_EQ(enabledBoxes(l), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(l.box(4).text, "50");
    EXPECT_EQ(l.box(8).text, "70");
    EXPECT_FALSE(l.box(1).enabled);
    EXPECT_TRUE(l.box(1).white);

    // With 4 rows ef7 is the middle gap: going symmetric leaves ef8 alone.
    Joint_Layout four = Joint_OpeningLayout();
    Joint_SetSymmetric(four, false);
    EXPECT_EQ(enabledBoxes(four), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    Joint_SetSymmetric(four, true);
    EXPECT_EQ(four.box(8).text, "");
    EXPECT_FALSE(four.box(8).enabled);
}

TEST(JointLayout, RowPositionMatchesWholeEntries) {
    EXPECT_EQ(Joint_RowPosition(" 六 排"), 4);
    EXPECT_EQ(Joint_RowPosition(" 二 排"), 0);
    EXPECT_FALSE(Joint_RowPosition("六 排"));
    EXPECT_FALSE(Joint_RowPosition(" 六排"));
}

// Distances of the rows from the centre of the bolt group for every row
// count of the layout above: efh is half the sum of the spacings in use,
// each further row on a side one gap nearer the centre, and the middle row
// of an odd count at 0.
TEST(JointLayout, RowDistancesEveryCount) {
    struct Case {
        int n;
        float efh;
        std::vector<float> rows;  // y0 .. y(n-1)
    };
    const Case cases[] = {
        {2, 80, {80, 80}},
        {3, 110, {110, 110, 0}},
        {4, 145, {145, 145, 35, 35}},
        {5, 180, {180, 180, 70, 70, 0}},
        {6, 220, {220, 220, 110, 110, 40, 40}},
        {7, 260, {260, 260, 150, 150, 80, 80, 0}},
        {8, 305, {305, 305, 195, 195, 125, 125, 45, 45}},
        {9, 350, {350, 350, 240, 240, 170, 170, 90, 90, 0}},
        {10, 400, {400, 400, 290, 290, 220, 220, 140, 140, 50, 50}},
    };
    for (const Case& c : cases) {
        const RowDistances d = Joint_RowDistances(symmetricRows(c.n));
        EXPECT_EQ(d.efh, c.efh) << c.n << " rows";
        for (size_t k = 0; k < c.rows.size(); ++k) EXPECT_EQ(d.y[k], c.rows[k]) << c.n << " rows, y" << k;
    }
}

TEST(JointLayout, RowDistancesSpecialLayouts) {
    // The opening layout: efh = (50 + 50 + 60 + 60 + 230) / 2; y4 and y5
    // lie past the innermost rows (y5 has no gap after the middle one).
    const RowDistances open = Joint_RowDistances(Joint_OpeningLayout());
    EXPECT_EQ(open.efh, 225.0f);
    EXPECT_EQ(std::vector<float>(open.y.begin(), open.y.begin() + 6),
              (std::vector<float>{225, 225, 115, 115, -115, 115}));

    // Unsymmetric 5 rows: the bottom side is measured by its own gaps, and
    // the middle row is counted on the top side.
    Joint_Layout free = Joint_OpeningLayout();
    Joint_SetSymmetric(free, false);
    Joint_SelectRows(free, 3);
    const char* gaps[] = {"40", "60", "100", "90", "100", "110"};
    for (int k = 3; k <= 8; ++k) Joint_SetSpacingText(free, k, gaps[k - 3]);
    const RowDistances f = Joint_RowDistances(free);
    EXPECT_EQ(f.efh, 250.0f);
    EXPECT_EQ(std::vector<float>(f.y.begin(), f.y.begin() + 5), (std::vector<float>{250, 250, 110, 100, 10}));

    // A record may leave a text in the box after the middle gap of an even
    // count; it is no spacing of that layout.
    Joint_Layout stale = Joint_OpeningLayout();
    stale.box(8).text = "500";
    EXPECT_EQ(Joint_RowDistances(stale).efh, 225.0f);

    // No spacing at all: the half height is the guard value, never 0.
    Joint_Layout blank = Joint_OpeningLayout();
    for (int k = 3; k <= 7; k += 2) Joint_SetSpacingText(blank, k, "");
    EXPECT_EQ(Joint_RowDistances(blank).efh, 0.00001f);

    // Single precision: efh = (3 × 33.3 + 3 × 33.3 + ...) / 2 is held as the
    // nearest single, and so is each distance formed from it.
    Joint_Layout odd = Joint_OpeningLayout();
    Joint_SetSpacingText(odd, 3, "33.3");
    const RowDistances s = Joint_RowDistances(odd);
    EXPECT_EQ(s.efh, static_cast<float>((33.3 + 33.3 + 60 + 60 + 230) / 2));
    EXPECT_EQ(s.y[2], static_cast<float>(static_cast<double>(s.efh) - 33.3 - 60));
}

TEST(JointLayout, FocusWarnings) {
    struct Case {
        GuardedBox box;
        double value;
        bool warn;
        const char* text;
        double kept;
    };
    const double tcGuard = static_cast<double>(0.00001f);
    const Case cases[] = {
        {GuardedBox::b, 0, true, "截面宽不应 ≤ 0 ", 0}, {GuardedBox::b, -3, true, "截面宽不应 ≤ 0 ", -3},
        {GuardedBox::b, 220, false, "", 220},           {GuardedBox::ew, 0, true, "ew 不应 ≤ 0 ", 0},
        {GuardedBox::ef, -5, true, "不应≤0", -5},       {GuardedBox::ef, 0, true, "不应≤0", 0.00001},
        {GuardedBox::db, 0, true, "不应≤0", 0.00001},   {GuardedBox::dc, 0.5, false, "", 0.5},
        {GuardedBox::tc, 0, true, "不应≤0", tcGuard},
    };
    for (const Case& c : cases) {
        const FocusWarning w = Joint_FocusWarning(c.box, c.value);
        EXPECT_EQ(w.warn, c.warn) << c.value;
        if (c.warn) {
            EXPECT_EQ(w.text, c.text);
        }
        EXPECT_EQ(w.value, c.kept) << c.value;
    }
}
