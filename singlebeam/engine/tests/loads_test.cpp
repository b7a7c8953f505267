#include "singlebeam/engine/loads.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vardel::singlebeam;

// The opening loads: 36 + 36 = 72 and 1.2·36 + 1.4·36 = 93.6; 6 and 6 give
// 12 and 15.6; 108 and 108 give 216 and 280.8.
TEST(SingleBeamLoads, OpeningTotals) {
    LoadTotals t{0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(Total_Load(LoadComponents{}, t));
    EXPECT_DOUBLE_EQ(t.Pk, 72);
    EXPECT_DOUBLE_EQ(t.Pd, 93.6);
    EXPECT_DOUBLE_EQ(t.qk, 12);
    EXPECT_DOUBLE_EQ(t.qd, 15.6);
    EXPECT_DOUBLE_EQ(t.Mk, 216);
    EXPECT_DOUBLE_EQ(t.Md, 280.8);
}

// γQ·Mq of the moment group is formed in single precision: 1.4·0.125 is
// 0.174999997 there, so Md rounds to 0.17 where a double product (0.175)
// would give 0.18. The force group is double throughout and gives 0.18.
TEST(SingleBeamLoads, LiveMomentProductInSinglePrecision) {
    LoadComponents in;
    in.Mg = 0;
    in.Mq = 0.125f;
    in.Pg = 0;
    in.Pq = 0.125f;
    LoadTotals t;
    ASSERT_TRUE(Total_Load(in, t));
    EXPECT_DOUBLE_EQ(t.Md, 0.17);
    EXPECT_DOUBLE_EQ(t.Pd, 0.18);
    // The live component itself is a single: 0.1 is held as 0.100000001.
    in.qg = 0;
    in.qq = 0.1f;
    ASSERT_TRUE(Total_Load(in, t));
    EXPECT_DOUBLE_EQ(t.qk, 0.1);
}

// Rounding adds half a unit to the magnitude, so a negative total rounds as
// its magnitude does (an exact −10 stays −10 instead of becoming −9.99).
TEST(SingleBeamLoads, RoundingOfTotalsAndResults) {
    const struct {
        double in, out;
    } cases[] = {
        {1.234, 1.23},   {1.235, 1.24}, {-1.236, -1.24}, {-10, -10},
        {-1.234, -1.23}, {0, 0},        {0.004, 0},      {0.005, 0.01},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(storedTotal(c.in), c.out) << c.in;
    EXPECT_FLOAT_EQ(round1F(428.09f), 428.1f);
    EXPECT_FLOAT_EQ(round1F(-428.09f), -428.1f);
    EXPECT_FLOAT_EQ(round1F(-250.0f), -250.0f);
}

TEST(SingleBeamLoads, OverflowingTotalLeavesTotalsAsTheyWere) {
    LoadComponents in;
    in.Pg = std::numeric_limits<double>::max();
    in.gammaGP = 2;
    LoadTotals t;
    t.Pk = 1;
    EXPECT_FALSE(Total_Load(in, t));
    EXPECT_EQ(t.Pk, 1);
    EXPECT_EQ(t.Pd, LoadTotals{}.Pd);
}

TEST(SingleBeamSection, TubeWebs) {
    // A tube has two webs: the wall thickness counts twice, by the kind
    // text a record keeps, whatever the family list shows.
    EXPECT_EQ(storedWebThickness(5, "等边矩形管"), 10);
    EXPECT_EQ(storedWebThickness(5, "不等边矩形管"), 10);
    for (const char* kind : {"对称H型钢", "H型钢", "工字钢", "槽钢", "自定义截面", "矩形管"})
        EXPECT_EQ(storedWebThickness(5, kind), 5) << kind;
}

// Band edges: a bound belongs to the band below it.
TEST(SingleBeamStrength, BandsByGradeAndThickness) {
    const struct {
        Grade grade;
        float t;
        int f, fv;
    } cases[] = {
        {Grade::Q235, 8, 215, 125},      {Grade::Q235, 16, 215, 125},    {Grade::Q235, 16.5f, 205, 120},
        {Grade::Q235, 40, 205, 120},     {Grade::Q235, 40.5f, 200, 115}, {Grade::Q235, 60, 200, 115},
        {Grade::Q235, 100, 190, 110},    {Grade::Q235, 0, 215, 125},     {Grade::Q235, -3, 215, 125},
        {Grade::Q345, 16, 310, 180},     {Grade::Q345, 16.5f, 295, 170}, {Grade::Q345, 35, 295, 170},
        {Grade::Q345, 35.01f, 265, 155}, {Grade::Q345, 50, 265, 155},    {Grade::Q345, 50.5f, 250, 145},
        {Grade::Q390, 10, 350, 205},     {Grade::Q390, 20, 335, 190},    {Grade::Q390, 40, 315, 180},
        {Grade::Q390, 80, 295, 170},     {Grade::Q420, 10, 380, 220},    {Grade::Q420, 20, 360, 210},
        {Grade::Q420, 40, 340, 195},     {Grade::Q420, 100, 325, 185},
    };
    for (const auto& c : cases) {
        const Strength f = Material_PullStress(c.grade, c.t, 1);
        const Strength fv = Material_ShearStress(c.grade, c.t, 1);
        EXPECT_EQ(f.value, c.f) << static_cast<int>(c.grade) << " t=" << c.t;
        EXPECT_EQ(fv.value, c.fv) << static_cast<int>(c.grade) << " t=" << c.t;
        EXPECT_FALSE(f.outOfRange || fv.outOfRange);
    }
}

// Above 100 mm the lookup keeps the previous strength and says so.
TEST(SingleBeamStrength, ThicknessAbove100KeepsPreviousValue) {
    const Strength f = Material_PullStress(Grade::Q235, 101, 205);
    EXPECT_TRUE(f.outOfRange);
    EXPECT_EQ(f.value, 205);
    const Strength fv = Material_ShearStress(Grade::Q420, 100.01, 220);
    EXPECT_TRUE(fv.outOfRange);
    EXPECT_EQ(fv.value, 220);
    EXPECT_EQ(gradeOf("Q390"), Grade::Q390);
    EXPECT_EQ(gradeOf("q390"), Grade::Q235);
}
