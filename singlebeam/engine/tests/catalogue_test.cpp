#include "singlebeam/engine/catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace vardel::singlebeam;

// Codes run 1-1..1-15, 2-1..2-14, 3-1..3-14, 4-1..4-12 in list order, each
// once, with the load kinds of the four types: force, distributed and moment
// cases 6/7/2, 5/7/2, 5/8/1, 3/7/2.
TEST(SingleBeamCatalogue, CodesKindsAndCountsPerType) {
    const int last[] = {15, 14, 14, 12};
    std::set<std::string> codes;
    std::map<int, std::array<int, 3>> kinds;
    size_t i = 0;
    for (int t = 1; t <= 4; ++t)
        for (int k = 1; k <= last[t - 1]; ++k, ++i) {
            const LoadCase& lc = kCases[i];
            EXPECT_EQ(std::string(lc.code), std::to_string(t) + "-" + std::to_string(k));
            EXPECT_EQ(lc.type, t);
            EXPECT_EQ(lc.number, k);
            EXPECT_EQ(findCase(lc.code), &lc);
            codes.insert(lc.code);
            ++kinds[t][static_cast<int>(lc.kind)];
        }
    EXPECT_EQ(i, kCases.size());
    EXPECT_EQ(codes.size(), 55u);
    EXPECT_EQ(kinds[1], (std::array<int, 3>{6, 7, 2}));
    EXPECT_EQ(kinds[2], (std::array<int, 3>{5, 7, 2}));
    EXPECT_EQ(kinds[3], (std::array<int, 3>{5, 8, 1}));
    EXPECT_EQ(kinds[4], (std::array<int, 3>{3, 7, 2}));
}

TEST(SingleBeamCatalogue, ListTextsAndCodeLookup) {
    EXPECT_EQ(listText(*findCase("1-7")), "简支1-7");
    EXPECT_EQ(listText(*findCase("2-3")), "简/固2-3");
    EXPECT_EQ(listText(*findCase("3-10")), "两端固定3-10");
    EXPECT_EQ(listText(*findCase("4-12")), "悬挑4-12");
    // Only an exact code selects a case.
    for (const char* text : {"1-", "1-16", "4-13", " 1-1", "1-1 ", "", "5-1"})
        EXPECT_EQ(findCase(text), nullptr) << text;
    // What a case enables: 1-9 all three, 1-11 a and c, 4-2 a and b.
    const LoadCase& c19 = *findCase("1-9");
    EXPECT_TRUE(c19.a && c19.b && c19.c);
    const LoadCase& c111 = *findCase("1-11");
    EXPECT_TRUE(c111.a && !c111.b && c111.c);
    const LoadCase& c42 = *findCase("4-2");
    EXPECT_TRUE(c42.a && c42.b && !c42.c);
    EXPECT_EQ(c42.kind, LoadKind::Force);
}

TEST(SingleBeamCatalogue, GeometryWarnings) {
    const struct {
        const char* code;
        Dimensions d;
        int warnings;
    } cases[] = {
        // a + b must equal l.
        {"1-2", {6, 2, 3, 0.0001}, 1},
        {"1-2", {6, 2, 4, 0.0001}, 0},
        {"4-6", {6, 4, 4, 0.0001}, 1},
        // The patch c centred at a reaches past A (3 > 2·1); centred 1.5 from A it fits.
        {"1-9", {6, 1, 5, 3}, 1},
        {"1-9", {6, 1.5, 4.5, 3}, 0},
        // Both rules of a patch case: the message twice.
        {"2-9", {6, 1, 4, 3}, 2},
        // Rule half: a up to l/2.
        {"1-3", {6, 3, 0.0001, 0.0001}, 0},
        {"1-3", {6, 3.01, 0.0001, 0.0001}, 1},
        // Rule ABC.
        {"1-4", {6, 1, 3, 2}, 0},
        {"1-4", {6, 1, 3, 1}, 1},
        // Rule N: l/c = 3.75 and 3.797 warn; 4 and 3.947 (fraction above 0.9) pass.
        {"1-5", {6, 0.0001, 0.0001, 1.6}, 1},
        {"1-5", {6, 0.0001, 0.0001, 1.58}, 1},
        {"1-5", {6, 0.0001, 0.0001, 1.5}, 0},
        {"1-5", {6, 0.0001, 0.0001, 1.52}, 0},
        {"4-3", {6, 0.0001, 0.0001, 5.9}, 0},  // 1.017: fraction below 0.1
        // Rule of 1-11: a + c up to l/2.
        {"1-11", {6, 1, 0.0001, 2}, 0},
        {"1-11", {6, 1, 0.0001, 2.5}, 1},
        // No rule: nothing to check.
        {"1-1", {6, 5, 5, 5}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check_Geometry(*findCase(c.code), c.d, false), c.warnings)
            << c.code << " l=" << c.d.L << " a=" << c.d.a << " b=" << c.d.b << " c=" << c.d.c;
    // An empty box the case uses stops the check.
    EXPECT_EQ(Check_Geometry(*findCase("1-2"), {6, 2, 3, 0.0001}, true), 0);
}

TEST(SingleBeamCatalogue, ZeroDimensionIsStoredAsGuard) {
    EXPECT_EQ(storedDimension(0), 0.0001);
    EXPECT_EQ(storedDimension(-0.0), 0.0001);
    EXPECT_EQ(storedDimension(2.5), 2.5);
}
