#include "beam/engine/connection.h"
#include "common/range.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vardel::beam;

namespace {

// The dialog's opening state over the opening beam: V = 58.75 kN, three M20
// bolts (P = 155, d0 = 22), μ = 0.35, a 10 mm Q235 plate 300 − 60 = 240 wide.
ConnectionInput opening() {
    ConnectionInput in;
    in.V = 58.75f;
    in.L = plateWidth(defaultPlateWidthText("300"));
    return in;
}

}  // namespace

// Nbv = 0.9·0.35·155 = 48.825 → 48.8 kN; 3·48.8 = 146.4 ≥ 58.75;
// τ = 58750 / ((240 − 66)·10) = 33.76 ≤ 125.
TEST(BeamConnection, OpeningValuesPass) {
    EXPECT_EQ(defaultPlateWidthText("300"), " 240");
    const ConnectionResult r = checkConnection(opening());
    EXPECT_DOUBLE_EQ(r.Nbv, 48.8);
    EXPECT_DOUBLE_EQ(r.capacity, 146.4);
    EXPECT_FLOAT_EQ(r.netWidth, 174.0f);
    EXPECT_NEAR(r.tau, 33.764, 0.001);
    EXPECT_TRUE(r.passed());
    EXPECT_EQ(r.message, "螺栓、连接板抗剪均满足要求！");
}

struct ConnectionCase {
    const char* name;
    int n;
    int size;  // index into kBoltSizes
    double t;
    float L;
    bool boltsOk;
    bool plateOk;
    const char* message;
};

TEST(BeamConnection, OutcomeTable) {
    const ConnectionCase cases[] = {
        // One bolt: 48.8 < 58.75.
        {"one bolt", 1, kDefaultBoltSize, 10, 240, false, true, "螺栓抗剪不满足要求！\r连接板抗剪满足要求！"},
        // A 3 mm plate: 58750/(174·3) = 112.6, still within 125; 2 mm gives 168.8.
        {"3 mm plate", 3, kDefaultBoltSize, 3, 240, true, true, "螺栓、连接板抗剪均满足要求！"},
        {"2 mm plate", 3, kDefaultBoltSize, 2, 240, true, false,
         "螺栓抗剪满足要求！\r连接板抗剪不满足要求！"},
        // M16: Nbv = 0.9·0.35·100 = 31.5, 2·31.5 = 63 ≥ 58.75, net 240 − 36.
        {"two M16", 2, 0, 10, 240, true, true, "螺栓、连接板抗剪均满足要求！"},
        // Eleven holes of 22 mm take 242 mm of a 240 mm plate: no net section.
        {"holes wider than plate", 11, kDefaultBoltSize, 10, 240, true, false,
         "螺栓抗剪满足要求！\r连接板净宽（L－n×d0）不大于零，连接板抗剪不满足要求！"},
        // Exactly as wide as the holes: still no section to carry shear.
        {"net width zero", 10, kDefaultBoltSize, 10, 220, true, false,
         "螺栓抗剪满足要求！\r连接板净宽（L－n×d0）不大于零，连接板抗剪不满足要求！"},
    };
    for (const ConnectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectionInput in = opening();
        in.n = c.n;
        in.P = kBoltSizes[c.size].P;
        in.d0 = kBoltSizes[c.size].d0;
        in.t = c.t;
        in.L = c.L;
        const ConnectionResult r = checkConnection(in);
        EXPECT_EQ(r.boltsOk, c.boltsOk);
        EXPECT_EQ(r.plateOk, c.plateOk);
        EXPECT_TRUE(std::isfinite(r.tau));
        EXPECT_EQ(r.message, c.message);
    }
}

// A plate width beyond the single range (its net section infinite, its
// stress 0) or a denormal thickness (an infinite stress) is refused rather
// than passed or shown, and so is a joint without bolts or plate.
TEST(BeamConnection, RefusedInputs) {
    const struct {
        const char* name;
        void (*edit)(ConnectionInput&);
        const char* refusal;
    } cases[] = {
        {"plate beyond the single range", [](ConnectionInput& in) { in.L = plateWidth("1e39"); },
         vardel::num::kTooLargeText},
        {"denormal thickness", [](ConnectionInput& in) { in.t = plateThickness("1e-320"); },
         vardel::num::kTooSmallText},
        {"no bolts", [](ConnectionInput& in) { in.n = 0; }, "螺栓数 n 应满足 n ≥ 1，无法验算！"},
        {"negative bolt count", [](ConnectionInput& in) { in.n = -3; }, "螺栓数 n 应满足 n ≥ 1，无法验算！"},
        {"zero thickness", [](ConnectionInput& in) { in.t = plateThickness("0"); },
         "连接板厚度 t 应满足 t > 0，无法验算！"},
        {"negative thickness", [](ConnectionInput& in) { in.t = -10; },
         "连接板厚度 t 应满足 t > 0，无法验算！"},
        {"thickness NaN", [](ConnectionInput& in) { in.t = plateThickness("nan"); },
         "连接板厚度 t 应满足 t > 0，无法验算！"},
        {"empty width", [](ConnectionInput& in) { in.L = plateWidth(""); },
         "连接板宽度 L 应满足 L > 0，无法验算！"},
        {"width of minus infinity", [](ConnectionInput& in) { in.L = plateWidth("-inf"); },
         "连接板宽度 L 应满足 L > 0，无法验算！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectionInput in = opening();
        c.edit(in);
        const ConnectionResult r = checkConnection(in);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_FALSE(r.passed());
        EXPECT_EQ(r.message, "");
    }
    EXPECT_EQ(checkConnection(opening()).refusal, "");
}

// The support shear of a beam under uplift is negative: the bolts and the
// plate carry its size. 500 kN is beyond 146.4 kN of three bolts either way.
TEST(BeamConnection, ShearJudgedBySize) {
    for (const float V : {500.0f, -500.0f}) {
        ConnectionInput in = opening();
        in.V = V;
        const ConnectionResult r = checkConnection(in);
        EXPECT_FALSE(r.boltsOk) << V;
        EXPECT_FALSE(r.plateOk) << V;  // 500000/1740 = 287 over 125
    }
    ConnectionInput reversed = opening();
    reversed.V = -58.75f;
    const ConnectionResult r = checkConnection(reversed);
    EXPECT_TRUE(r.passed());
    EXPECT_NEAR(r.tau, -33.764, 0.001);
}

// The plate's shear strength drops with thickness: Q235 at 20 and 40 mm,
// Q345 at 16 and 25 mm; a thickness on a step keeps the higher value.
TEST(BeamConnection, PlateShearStrengthSteps) {
    const struct {
        Grade grade;
        double t;
        float fv;
    } cases[] = {
        {Grade::Q235, 10, 125}, {Grade::Q235, 20, 125}, {Grade::Q235, 20.5, 115}, {Grade::Q235, 30, 115},
        {Grade::Q235, 40, 115}, {Grade::Q235, 41, 110}, {Grade::Q345, 16, 185},   {Grade::Q345, 16.5, 175},
        {Grade::Q345, 25, 175}, {Grade::Q345, 26, 170},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plateShearStrength(c.grade, c.t), c.fv) << static_cast<int>(c.grade) << " t=" << c.t;
}

// Counts within ±32767 are rounded halves-to-even; beyond the range, and any
// text that is not wholly a number, give nothing (the dialog refuses them).
TEST(BeamConnection, BoltCountTexts) {
    const struct {
        const char* text;
        std::optional<int> n;
    } cases[] = {
        {"3", 3},
        {" 4 ", 4},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"32767", 32767},
        {"-32767", -32767},
        {"32766.6", 32767},
        {"32767.4", std::nullopt},
        {"40000", std::nullopt},
        {"-32768", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"3颗", std::nullopt},
        {"1E9", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(boltCount(c.text), c.n) << '"' << c.text << '"';
}

// Plate sizes are read as typed (a zero is refused by the check); the
// proposed width of a depth that is no finite number is left blank.
TEST(BeamConnection, PlateSizesAsTyped) {
    EXPECT_EQ(plateThickness("0"), 0);
    EXPECT_EQ(plateThickness(""), 0);
    EXPECT_EQ(plateWidth("abc"), 0.0f);
    EXPECT_EQ(plateThickness("12.5"), 12.5);
    EXPECT_EQ(plateWidth(" 240"), 240.0f);
    EXPECT_EQ(defaultPlateWidthText(""), "-60");
    for (const char* depth : {"1e400", "-inf", "nan"}) EXPECT_EQ(defaultPlateWidthText(depth), "") << depth;
}
